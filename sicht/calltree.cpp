/*
 * Draws the calls of a Walk as a tree of boxes, one row for each depth, and lets the user pan,
 * zoom and choose a call. setWalk measures the boxes and gives the calls their columns from the
 * whole recording, so boxes keep their places while the walk steps through it. From then on the
 * view is just m_scale and m_offset: input and stepping change these and ask for a repaint.
 * Painting and hit testing both go through forEachInView and boxOf, so what can be clicked is what
 * is drawn. A chain has no column tables and stands in column 0.
 */
#include "calltree.h"

#include "walk.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sizes at scale 1; they are multiplied by m_scale where they are used.
constexpr double rowHeight = 74, boxHeight = 46, columnGap = 12;
constexpr double minScale = 0.02, maxScale = 4;

const QColor open(0xFF, 0xFF, 0xFF), done(0xE3, 0xF2, 0xE3), base(0xDB, 0xEA, 0xFE), hot(0xFF, 0xF0, 0xA8),
    wrappedFill(0xFD, 0xDD, 0xDD), failed(0xF8, 0xB4, 0xB4);

} // namespace

CallTree::CallTree(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(200, 150);
}

void CallTree::setWalk(const Walk *walk, bool keepView)
{
    m_walk = walk;
    if (walk) {
        // Wide enough for the widest call and value recorded.
        const Recording &r = walk->recording();
        // Compares lengths as text, so a minus sign counts: -100 is wider than 999.
        const auto chars = [](std::int64_t v) { return std::to_string(v).size(); };
        std::int64_t a = 0, b = 0, value = 0;
        for (std::uint32_t i = 0; i < r.calls(); ++i) {
            const Input call = r.call(i);
            if (chars(call.a) > chars(a))
                a = call.a;
            if (chars(call.b) > chars(b))
                b = call.b;
            if (r.returned(i) && chars(r.result(i)) > chars(value))
                value = r.result(i);
        }
        QFont font = this->font();
        font.setPixelSize(12);
        const QFontMetricsF metrics(font);
        const QString widestCall = QString::fromStdString(callText({walk->input().function, std::int32_t(a),
                                                                    std::int32_t(b)}));
        // Carries both marks, though a box shows at most one, so either fits.
        const QString widestValue = "= " + QString::number(value) + QStringLiteral("  Basisfall ⚠");
        m_boxWidth = std::ceil(std::max(metrics.horizontalAdvance(widestCall), metrics.horizontalAdvance(widestValue)))
                     + 12;
        m_columnWidth = m_boxWidth + columnGap;
    }
    m_column.clear();
    m_leavesBefore.clear();
    if (walk && !walk->recording().chain()) {
        const Recording &r = walk->recording();
        const std::uint32_t n = r.calls();
        m_column.assign(n, 0);
        // Entry i counts the leaves among calls 0 to i - 1; the extra last entry is the total,
        // which is the tree's width in columns.
        m_leavesBefore.assign(std::size_t(n) + 1, 0);
        for (std::uint32_t i = 0; i < n; ++i) {
            const bool leaf = r.firstChild(i) == Recording::none;
            if (leaf)
                m_column[i] = float(m_leavesBefore[i]);
            m_leavesBefore[i + 1] = m_leavesBefore[i] + (leaf ? 1 : 0);
        }
        // Children come after their parent: from the back, a parent sees
        // its children placed already.
        std::vector<float> firstChild(n, -1), lastChild(n, -1);
        for (std::uint32_t i = n; i-- > 0;) {
            // A parent stands midway between its outer children. In Fib(4) the leaves get columns
            // 0, 1, 2, so Fib(3) stands at 0.5 and Fib(4) at (0.5 + 2) / 2 = 1.25.
            if (r.firstChild(i) != Recording::none)
                m_column[i] = (firstChild[i] + lastChild[i]) / 2;
            const std::uint32_t p = r.parent(i);
            if (p != Recording::none) {
                // Going backwards, the child met first is the last one; firstChild is overwritten
                // until the true first child remains.
                if (lastChild[p] < 0)
                    lastChild[p] = m_column[i];
                firstChild[p] = m_column[i];
            }
        }
    }
    if (keepView)
        return update();
    // The whole width where it fits at a readable size; else the first call
    // in the middle.
    m_scale = 1;
    // m_offset is where the top centre of a box in column 0 at depth 0 lands in the widget.
    m_offset = QPointF(width() / 2.0, 16);
    if (!m_column.empty()) {
        const double columns = m_leavesBefore.back();
        const double readable = (width() - 16) / (columns * m_columnWidth);
        if (readable >= 0.6) {
            m_scale = std::min(1.0, readable);
            // Half the span to the left centres the tree: 5 columns 100 wide at scale 1 move it by
            // 200.
            m_offset.rx() -= (columns - 1) / 2 * m_columnWidth * m_scale;
        } else {
            m_offset.rx() -= m_column[0] * m_columnWidth;
        }
    }
    update();
}

void CallTree::stepped()
{
    if (m_walk) {
        // The call that has just returned, and the one it returned to.
        if (m_walk->justReturned() != Recording::none)
            keepInView(m_walk->justReturned());
        // The current call is brought into view last, so it wins if both do not fit. With no call
        // open, the one just returned takes its place.
        const std::uint32_t now = m_walk->current() != Recording::none ? m_walk->current() : m_walk->justReturned();
        if (now != Recording::none) {
            keepInView(now);
            setAccessibleDescription("Aktueller Aufruf: " + QString::fromStdString(m_walk->label(now)));
        }
    }
    update();
}

double CallTree::columnOf(std::uint32_t call) const
{
    // No table means a chain or no walk.
    return m_column.empty() ? 0 : m_column[call];
}

QRectF CallTree::boxOf(std::uint32_t call) const
{
    // The column gives the middle of the box, the depth its top edge. m_walk must be set.
    const double x = m_offset.x() + columnOf(call) * m_columnWidth * m_scale;
    const double y = m_offset.y() + m_walk->recording().depth(call) * rowHeight * m_scale;
    return {x - m_boxWidth * m_scale / 2, y, m_boxWidth * m_scale, boxHeight * m_scale};
}

void CallTree::keepInView(std::uint32_t call)
{
    const QRectF box = boxOf(call);
    const QRectF room = QRectF(rect()).adjusted(8, 8, -8, -8);
    if (room.contains(box))
        return;
    // Shift just enough, with room for a neighbour beside it and for a
    // few of its callers above it.
    const double side = std::min(room.width() / 2 - box.width() / 2, m_columnWidth * m_scale);
    if (box.left() < room.left())
        m_offset.rx() += room.left() + side - box.left();
    else if (box.right() > room.right())
        m_offset.rx() -= box.right() - room.right() + side;
    // Puts the box's middle a third of the way down. The repaint is left to the caller.
    if (box.top() < room.top() || box.bottom() > room.bottom())
        m_offset.ry() += height() / 3.0 - box.center().y();
}

void CallTree::zoomAt(double factor, QPointF at)
{
    const double next = std::clamp(m_scale * factor, minScale, maxScale);
    // Keeps the point under `at` in place: offset 100, at 300 and a doubled scale give 300 - 200 *
    // 2 = -100. It needs the old m_scale, and the clamped ratio, so the view does not drift at the
    // zoom limits.
    m_offset = at + (m_offset - at) * (next / m_scale);
    m_scale = next;
    update();
}

void CallTree::fitWidth()
{
    if (!m_walk)
        return;
    const double columns = m_leavesBefore.empty() ? 1 : double(m_leavesBefore.back());
    // Unlike the first view, this shrinks past a readable size, down to minScale, but does not
    // enlarge beyond 1.
    m_scale = std::clamp((width() - 16) / (columns * m_columnWidth), minScale, 1.0);
    m_offset = QPointF(width() / 2.0 - (columns - 1) / 2 * m_columnWidth * m_scale, 16);
    update();
}

void CallTree::resizeEvent(QResizeEvent *)
{
    update();
}

void CallTree::wheelEvent(QWheelEvent *event)
{
    // One usual wheel notch is 120 units, a factor of about 1.2; the same turn back undoes it.
    zoomAt(std::pow(1.0015, event->angleDelta().y()), event->position());
    event->accept();
}

void CallTree::mousePressEvent(QMouseEvent *event)
{
    m_dragFrom = event->pos();
    m_dragged = false;
    setFocus(Qt::MouseFocusReason);
}

void CallTree::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Moves by the distance since the last event, so m_dragFrom has to follow each time.
    m_offset += event->pos() - m_dragFrom;
    m_dragged = true;
    m_dragFrom = event->pos();
    update();
}

void CallTree::mouseReleaseEvent(QMouseEvent *event)
{
    // Clears the drag flag on the way out, whichever test ends the handler, so a pan does not also
    // choose a call.
    if (std::exchange(m_dragged, false) || !m_walk || event->button() != Qt::LeftButton)
        return;
    std::uint32_t hit = Recording::none;
    forEachInView([&](std::uint32_t call) {
        if (boxOf(call).contains(event->position()))
            hit = call;
    });
    if (hit != Recording::none)
        emit callChosen(hit);
}

void CallTree::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    constexpr double pan = 60;
    switch (event->key()) {
    case Qt::Key_Plus:
        // Zooming and fitting ask for the repaint themselves; the panning keys reach the update
        // below.
        return zoomAt(1.25, middle);
    case Qt::Key_Minus:
        return zoomAt(0.8, middle);
    case Qt::Key_0:
        return fitWidth();
    case Qt::Key_Left:
        // The tree moves against the arrow, as if the view moved with it.
        m_offset.rx() += pan;
        break;
    case Qt::Key_Right:
        m_offset.rx() -= pan;
        break;
    case Qt::Key_Up:
        m_offset.ry() += pan;
        break;
    case Qt::Key_Down:
        m_offset.ry() -= pan;
        break;
    default:
        // Keys not used here go to the base class, which passes them on to the parent widget.
        return QWidget::keyPressEvent(event);
    }
    update();
}

void CallTree::forEachInView(const std::function<void(std::uint32_t)> &visit) const
{
    const Recording &r = m_walk->recording();
    const std::uint32_t begun = m_walk->callsSoFar();
    const double row = rowHeight * m_scale, column = m_columnWidth * m_scale;
    const auto firstDepth = std::int64_t(std::floor(-m_offset.y() / row)) - 1;
    // Includes the row just below the widget, since the line from its parent can still reach into
    // view. Likewise the columns get a box width to spare on both sides.
    const auto lastDepth = std::int64_t(std::ceil((height() - m_offset.y()) / row));
    const double firstColumn = (-m_offset.x() - m_boxWidth * m_scale) / column;
    const double lastColumn = (width() - m_offset.x() + m_boxWidth * m_scale) / column;

    if (r.chain()) {
        // Call i stands at depth i.
        const std::int64_t from = std::max<std::int64_t>(0, firstDepth);
        const std::int64_t to = std::min<std::int64_t>(std::int64_t(begun) - 1, lastDepth);
        for (std::int64_t i = from; i <= to; ++i)
            visit(std::uint32_t(i));
        return;
    }
    // In the order the calls begin, passing over every subtree that lies
    // wholly out of view.
    for (std::uint32_t i = 0; i < begun;) {
        const std::uint32_t size = r.subtreeSize(i);
        const std::int64_t depth = r.depth(i);
        const double left = m_leavesBefore[i];
        // The subtree's leaves fill the columns from left to right. In Fib(4), call 1 holds 3
        // calls: from column 0 to 2 - 1 = 1.
        const double right = double(m_leavesBefore[std::min<std::size_t>(i + size, r.calls())]) - 1;
        if (depth > lastDepth || right < firstColumn || left > lastColumn) {
            // Descendants lie deeper and within the same columns, so they are out of view as well.
            i += size;
            continue;
        }
        // A call above the view is not visited, but its children may be in view, so only i moves
        // on.
        if (depth >= firstDepth)
            visit(i);
        ++i;
    }
}

void CallTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_walk || m_walk->position() == 0) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   m_walk ? QStringLiteral("Mit „Vor“ (Strg+Rechts) beginnt der erste Aufruf.")
                          : QStringLiteral("Wähle ein Beispiel, gib die Zahl ein und drücke „Anzeigen“."));
        return;
    }
    const Walk &w = *m_walk;
    const Recording &r = w.recording();
    const std::uint32_t current = w.current();
    const std::uint32_t returning = w.justReturned();

    QFont font = p.font();
    const bool withText = m_scale >= 0.45;
    // setPixelSize needs a value above 0, which rounding at small scales would not give.
    font.setPixelSize(std::max(1, int(std::lround(12 * m_scale))));
    p.setFont(font);

    const auto draw = [&](std::uint32_t i) {
        const QRectF box = boxOf(i);
        const std::uint32_t up = r.parent(i);
        // The child draws the line to its caller, so the line appears even if the caller's box is
        // out of view.
        if (up != Recording::none) {
            const QRectF above = boxOf(up);
            const bool onPath = i == current || i == returning;
            p.setPen(QPen(onPath ? QColor(0xC0, 0x70, 0x00) : QColor(0x99, 0x99, 0x99), onPath ? 2.5 : 1.2));
            p.drawLine(QPointF(above.center().x(), above.bottom()), QPointF(box.center().x(), box.top()));
        }
        const bool returned = w.hasReturned(i);
        const bool failedHere = w.failedHere() && i == r.failedCall();
        // Later cases win: a wrapped value hides the base case colour, and a failure hides both.
        // The highlight below covers all but a failure.
        QColor fill = returned ? (w.isBaseCase(i) ? base : done) : open;
        if (returned && w.wraps(i))
            fill = wrappedFill;
        if (failedHere)
            fill = failed;
        // Once the first call has returned no call is open, and the one just returned keeps the
        // highlight.
        const bool hotBox = i == current || (current == Recording::none && i == returning);
        p.setPen(QPen(hotBox ? QColor(0xC0, 0x70, 0x00) : QColor(0x55, 0x55, 0x55), hotBox ? 3 : 1));
        p.setBrush(hotBox && !failedHere ? hot : fill);
        p.drawRoundedRect(box, 6 * m_scale, 6 * m_scale);
        // Below scale 0.45 the text would be about 5 pixels high, so only boxes and lines are
        // drawn.
        if (!withText)
            return;
        QString value = QStringLiteral("…");
        if (failedHere)
            value = QString::fromStdString(r.failure());
        else if (returned) {
            value = "= " + QString::number(r.result(i));
            if (w.wraps(i))
                value += QStringLiteral(" ⚠");
            else if (w.isBaseCase(i))
                value += QStringLiteral("  Basisfall");
        }
        p.setPen(returned && w.wraps(i) ? QColor(0xB0, 0x00, 0x00) : QColor(0x10, 0x10, 0x10));
        const QRectF inner = box.adjusted(3, 2, -3, -2);
        p.drawText(QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2), Qt::AlignCenter,
                   QString::fromStdString(callText(r.call(i))));
        p.drawText(QRectF(inner.left(), inner.center().y(), inner.width(), inner.height() / 2), Qt::AlignCenter,
                   value);
        if (returned && w.wraps(i)) {
            // Both values: the true one beside the box.
            const QString exact = "wahrer Wert: " + QString::fromStdString(exactText(exactValue(r.call(i))));
            p.drawText(QRectF(box.right() + 6 * m_scale, box.top(), 600 * m_scale, box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, exact);
        }
    };

    forEachInView(draw);
}
