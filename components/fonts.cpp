#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "x11.h"

QString installedFamily(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    const QString standIn = systemStandIn(family);
    // With neither installed, the requested name goes back unchanged.
    return installed.contains(standIn, Qt::CaseInsensitive) ? standIn : family;
}
