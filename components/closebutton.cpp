#include "closebutton.h"

#include "form.h"

#include <QStyle>

CloseButton::CloseButton(QWidget *parent)
    : QPushButton(parent)
{
    setText(QStringLiteral("&Close"));
    // Qt puts 4 pixels between the icon and the caption and centres both.
    setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    setIconSize(QSize(16, 16));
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
