#pragma once

#include <QLineEdit>

// Single-line edit field. Focus from the keyboard or the program selects the
// whole text, so typing replaces it; so does the first click into a field
// that got the focus by the mouse.
class Edit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int maxLength = 32767; // characters

    explicit Edit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_selectOnRelease = false;
};
