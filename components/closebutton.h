#pragma once

#include <QPushButton>

// The close button every window carries: stock caption and glyph. In a
// window shown modally it sets the modal result to close (11); elsewhere it
// closes its window.
class CloseButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CloseButton(QWidget *parent = nullptr);

private:
    void closeWindow();
};
