#include "stockicon.h"

// Where the desktop names no icon theme, Qt looks in the base theme
// "hicolor", which holds programs' own icons and no stock ones; reading its
// index of some thousand folders would be the dearest step of the whole
// start-up. The style is then asked with only the program's own resource
// folder to search (an empty list would mean the system's folders).
QIcon stockIcon(QStyle::StandardPixmap which, const QStyle *style)
{
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != u"hicolor")
        return style->standardIcon(which);
    const QStringList folders = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    const QIcon icon = style->standardIcon(which);
    QIcon::setThemeSearchPaths(folders);
    return icon;
}
