#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The family of fontconfig's best match, asked as Qt asks it for the
// stand-ins of a missing family: upright, in the user's language.
QString bestMatch(const QString &family)
{
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    const Pattern defaults(FcPatternCreate());
    FcChar8 *language = nullptr;
    if (defaults) {
        FcDefaultSubstitute(defaults.get());
        if (FcPatternGetString(defaults.get(), FC_LANG, 0, &language) == FcResultMatch)
            FcPatternAddString(pattern.get(), FC_LANG, language);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(name));
}

} // namespace

QString installedFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    const QString standIn = bestMatch(family);
    return installed.contains(standIn, Qt::CaseInsensitive) ? standIn : family;
}
