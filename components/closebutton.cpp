#include "closebutton.h"

#include "form.h"
#include "stockicon.h"

#include <QCoreApplication>
#include <QStyle>

namespace {

constexpr QSize glyphSize(16, 16);

// The style's stock glyph at the size the buttons show it, looked up once
// and shared: each lookup decodes it in three sizes. It goes with the
// application, as pixmaps must.
QIcon closeGlyph(const QStyle *style)
{
    static QIcon glyph;
    if (glyph.isNull()) {
        glyph = QIcon(stockIcon(QStyle::SP_DialogCloseButton, style).pixmap(glyphSize));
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
