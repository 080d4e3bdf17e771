#include "edit.h"

#include <QFocusEvent>

#include <utility>

Edit::Edit(QWidget *parent)
    : QLineEdit(parent)
{
    // As a single-line field of the platform the program was first made
    // for: typing or pasting more is cut there, so a report quoting the text
    // stays a box of a sensible size.
    setMaxLength(maxLength);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_selectOnRelease = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break; // the focus only comes back: leave the user's selection alone
    default:
        selectAll();
    }
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    m_selectOnRelease = false;
    QLineEdit::focusOutEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A drag has made a selection of its own; keep it.
    if (std::exchange(m_selectOnRelease, false) && !hasSelectedText())
        selectAll();
}
