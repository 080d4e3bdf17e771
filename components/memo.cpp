#include "memo.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {
constexpr int frameLine = 1;
}

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is drawn over the text area instead of around it: at display
    // scalings such as 150 % the text area, a window of its own, would round
    // onto the frame's pixels and cover them. The text keeps its place.
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(document()->documentMargin() + frameLine);
}

void Memo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    // At a fractional scaling an aliased line on the edge may round away:
    // draw it smooth, wholly inside the text box.
    if (devicePixelRatioF() != qRound(devicePixelRatioF())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0.5, 0.5);
    }
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = viewport()->rect();
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = frameLine;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}
