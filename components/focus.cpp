#include "focus.h"

#include <QPainter>

#include <QLineEdit>
#include <QWidget>

void giveFocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    // The focus event may come later, when the window manager activates the
    // window; select now so the field is ready whenever it arrives.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
}

QWidget *firstInTabOrder(const QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
    return nullptr;
}

void restoreFocus(QWidget *control)
{
    if (!control)
        return;
    control->activateWindow();
    control->setFocus(Qt::ActiveWindowFocusReason);
}

void paintFocusFrame(QPainter &p, const QWidget &pane)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pane.palette().color(QPalette::Highlight), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(pane.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    p.restore();
}
