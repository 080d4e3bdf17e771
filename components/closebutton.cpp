#include "closebutton.h"

#include "form.h"

#include <QCoreApplication>
#include <QStyle>

namespace {

constexpr QSize glyphSize(16, 16);

} // namespace

// Where the desktop names no icon theme, Qt looks in the base theme
// "hicolor", which holds programs' own icons and no window glyphs; reading
// its index of some thousand folders would be the dearest step of the whole
// start-up. The style is then asked with only the program's own resource
// folder to search (an empty list would mean the system's folders).
QIcon stockCloseGlyph(const QStyle *style)
{
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != u"hicolor")
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    const QStringList folders = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon glyph(style->standardIcon(QStyle::SP_DialogCloseButton).pixmap(glyphSize));
    QIcon::setThemeSearchPaths(folders);
    return glyph;
}

namespace {

// The glyph at the size the buttons show it, looked up once and shared: each
// lookup decodes it in three sizes. It goes with the application, as pixmaps
// must.
QIcon closeGlyph(const QStyle *style)
{
    static QIcon glyph;
    if (glyph.isNull()) {
        glyph = QIcon(stockCloseGlyph(style).pixmap(glyphSize));
        qAddPostRoutine([] { glyph = QIcon(); });
    }
    return glyph;
}

} // namespace

CloseButton::CloseButton(QWidget *parent)
    : QPushButton(parent)
{
    setText(QStringLiteral("&Close"));
    // Qt puts 4 pixels between the icon and the caption and centres both.
    setIcon(closeGlyph(style()));
    setIconSize(glyphSize);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CloseButton::closeWindow);
}

void CloseButton::closeWindow()
{
    auto *form = qobject_cast<Form *>(window());
    if (form && form->isShownModally())
        form->setModalResult(mrClose);
    else
        window()->close();
}
