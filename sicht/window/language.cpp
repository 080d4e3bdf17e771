/*
 * Picks German or English from the desktop's ordered list and swaps the one installed translator
 * to match. useLanguage also gives the texts module its translating function and separators.
 */
#include "language.h"

#include "texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

Language languageFor(const QStringList &uiLanguages)
{
    // The first match wins: for fr, en, de French is passed over and English returned.
    for (const QString &name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::German)
            return Language::German;
        if (language == QLocale::English)
            return Language::English;
    }
    return Language::German;
}

Language systemLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

namespace {

// Owned by the application, so it goes before Qt does.
QPointer<QTranslator> installed;

std::string translated(const char *context, const char *german)
{
    return QCoreApplication::translate(context, german).toStdString();
}

} // namespace

bool useLanguage(Language language)
{
    delete installed; // which also removes it
    installed = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    // German passes this on as constructed, replacing what an earlier English choice set.
    texts::Language said;
    if (language == Language::English) {
        // The viewer's own sentences; Qt speaks English by itself.
        loaded = installed->load(QStringLiteral(":/i18n/torvex-sicht_en.qm"));
        said.translate = translated;
        said.groupSeparator = ',';
        said.decimalSeparator = '.';
    } else {
        // Tries qtbase_de_DE first, then shorter names such as qtbase_de.
        loaded = installed->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    texts::setLanguage(said);
    if (!loaded) {
        // The QPointer becomes null with this, so the next call's delete does nothing.
        delete installed;
        return false;
    }
    return QCoreApplication::installTranslator(installed);
}
