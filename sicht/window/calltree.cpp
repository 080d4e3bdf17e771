#include "calltree.h"

#include "inttext.h"
#include "texts.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double minScale = 0.03, maxScale = 4;
constexpr double readableScale = 0.65;
// Large text for a projector scales the boxes up to this, and "0" fits
// them no smaller than the second: any larger, a screen holds too few
// boxes to follow a run by.
constexpr double largestUnit = 1.25, largeReadable = 1.0;
// A run this small may be shown whole at a smaller scale.
constexpr std::uint64_t smallRun = 400;
// The way to the current call: its first levels and its last are drawn,
// the ones between folded into one when there are more.
constexpr std::uint64_t topLevels = 4, bottomLevels = 10;
// Laid out at most; past it, more is folded.
constexpr std::size_t maxShown = 12'000;

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

CallTree::CallTree(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(200, 150);
}

QString CallTree::shortCount(const Count &count)
{
    if (count.isInfinite())
        return tr("unendlich viele");
    if (const auto n = count.small(); n && *n < 1'000'000'000'000)
        return qs(grouped(*n));
    const auto [leading, power] = leadingDigits(count.log10(), 3);
    const QString digits = QString::number(leading);
    return QStringLiteral("≈ ") + digits[0] + QChar::fromLatin1(texts::language().decimalSeparator) + digits.mid(1)
           + QStringLiteral(" · 10^") + qs(grouped(std::uint64_t(power)));
}

QString CallTree::foldText(const Engine &run, const Call &call, bool twoLines)
{
    // The folded call's own box is shown: the fold counts what is below it.
    const QString count = shortCount(run.calls(call).minus(1));
    return twoLines ? tr("%1\ndarunter").arg(count) : tr("%1 darunter").arg(count);
}

void CallTree::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    update();
}

void CallTree::setWalk(const Walk *walk)
{
    m_walk = walk;
    m_unfolded.clear();
    m_items.clear();
    m_scale = m_unit;
    m_moved = false;
    if (walk) {
        // Wide enough for the first calls' texts and values, and for any
        // 32-bit value where values wrap.
        const Engine &run = walk->run();
        QFont font = this->font();
        font.setPixelSize(12);
        const QFontMetricsF metrics(font);
        QStringList texts{qs(run.text(run.root()))};
        if (run.children(run.root()) > 0)
            texts << qs(run.text(run.child(run.root(), run.children(run.root()) - 1)));
        texts << tr("= %1  Basisfall").arg(1);
        // A base case may return the first call's value (ggT's does).
        const Call leaf = run.descend(run.root(), 0, run.height(run.root()).value_or(0));
        if (const auto v = run.valueText(leaf); v && run.isBaseCase(leaf))
            texts << tr("= %1  Basisfall").arg(qs(*v));
        if (const auto v = run.valueText(run.root()))
            texts << (run.memoised() ? tr("= %1  (Tabelle)") : QStringLiteral("= %1 ⚠")).arg(qs(*v));
        // Values grow with the argument: without wrapping the first call's is the widest.
        if (run.wraps(run.root()))
            texts << QStringLiteral("= -2.147.483.648 ⚠") << QStringLiteral("Fib(-2147483648)");
        if (const auto way = run.failing())
            texts << tr("„%1“").arg(qs(run.failure(callAt(run, *way))));
        double widest = 0;
        for (const QString &t : texts)
            widest = std::max(widest, metrics.horizontalAdvance(t));
        m_boxWidth = std::ceil(widest) + 14;
    }
    place();
    update();
}

void CallTree::place()
{
    // A small run is shown whole where it fits readable; any other opens
    // as far as fits at full size.
    const auto calls = m_walk ? m_walk->run().calls(m_walk->run().root()).small() : std::nullopt;
    for (const double scale : {readable(), m_unit}) {
        if (scale < m_unit && !(calls && *calls <= smallRun))
            continue;
        m_scale = scale;
        m_unfolded.clear();
        layout();
        if (!m_items.empty())
            m_offset = QPointF(width() / 2.0 - m_items[0].column * (m_boxWidth + columnGap) * m_scale, 16);
        unfoldToFit();
        if (keepWhole())
            return;
    }
    followCursor();
}

bool CallTree::keepWhole()
{
    if (m_moved || m_items.empty())
        return false;
    const auto [left, right, rows, folded, onlyBoxes] = extent();
    if (!onlyBoxes)
        return false;
    const double w = (right - left + 1) * (m_boxWidth + columnGap), h = (rows + 1) * rowHeight;
    const double scale = std::min({m_unit, (width() - 16) / w, (height() - 16) / h});
    if (scale < readable())
        return false;
    m_scale = scale;
    m_offset = QPointF(width() / 2.0 - (left + right) / 2 * (m_boxWidth + columnGap) * m_scale, 16);
    return true;
}

void CallTree::stepped()
{
    layout();
    if (!keepWhole())
        followCursor();
    if (cursorItem() >= 0) {
        const Place &at = m_walk->place();
        setAccessibleDescription(tr("Aktueller Aufruf: %1").arg(qs(m_walk->label(at.path, at.call))));
    }
    update();
}

void CallTree::layout()
{
    m_items.clear();
    if (!m_walk)
        return;
    const Engine &run = m_walk->run();
    const bool hasCursor = m_walk->phase() != Walk::Phase::Before;
    const Path cursor = hasCursor ? m_walk->place().path : Path{};
    const std::uint64_t depth = cursor.depth();
    // The levels of the way folded into one, [from, to).
    const bool stretch = hasCursor && depth > topLevels + bottomLevels + 1;
    const std::uint64_t from = topLevels, to = stretch ? depth - bottomLevels : 0;
    double nextColumn = 0;

    struct Visit {
        const CallTree *tree;
        const Engine &run;
        const Path &cursor;
        bool hasCursor, stretch;
        std::uint64_t from, to;
        double &nextColumn;
        std::vector<Shown> &items;

        int add(Shown::Kind kind, const Path &p, const Call &c, int parent, int row)
        {
            items.push_back({kind, p, c, 0, parent, row, 0});
            return int(items.size()) - 1;
        }

        void go(const Path &p, const Call &c, bool onPath, int parent, int row)
        {
            const int at = add(Shown::Box, p, c, parent, row);
            const int n = run.children(c);
            const bool isCursor = onPath && p.depth() == cursor.depth();
            const bool unfolded = (onPath && !isCursor) || tree->m_unfolded.count(p);
            if (n == 0 || !unfolded || items.size() >= maxShown) {
                if (n > 0)
                    items[std::size_t(at)].kind = Shown::Folded;
                items[std::size_t(at)].column = nextColumn++;
                return;
            }
            double first = 0, last = 0;
            for (int k = 0; k < n; ++k) {
                Path down = p;
                down.push(k);
                const bool childOnPath = onPath && !isCursor && cursor.at(p.depth()) == k;
                int childItem = int(items.size());
                if (childOnPath && stretch && down.depth() == from) {
                    // The levels between the way's top and bottom, as one.
                    childItem = add(Shown::Stretch, down, run.child(c, k), at, row + 1);
                    items.back().levels = to - from;
                    const Path below = cursor.first(to);
                    go(below, callAt(run, below), true, childItem, row + 2);
                    items[std::size_t(childItem)].column = items[std::size_t(childItem) + 1].column;
                } else
                    go(down, run.child(c, k), childOnPath, at, row + 1);
                (k == 0 ? first : last) = items[std::size_t(childItem)].column;
            }
            items[std::size_t(at)].column = n == 1 ? first : (first + last) / 2;
        }
    } visit{this, run, cursor, hasCursor, stretch, from, to, nextColumn, m_items};
    visit.go({}, run.root(), hasCursor, -1, 0);
}

QRectF CallTree::boxOf(const Shown &item) const
{
    const double x = m_offset.x() + item.column * (m_boxWidth + columnGap) * m_scale;
    const double y = m_offset.y() + item.row * rowHeight * m_scale;
    return {x - m_boxWidth * m_scale / 2, y, m_boxWidth * m_scale, boxHeight * m_scale};
}

QRectF CallTree::viewRect() const
{
    return QRectF(rect());
}

int CallTree::cursorItem() const
{
    if (!m_walk || m_walk->phase() == Walk::Phase::Before)
        return -1;
    const Path &cursor = m_walk->place().path;
    for (std::size_t i = m_items.size(); i-- > 0;)
        if (m_items[i].kind != Shown::Stretch && m_items[i].path == cursor)
            return int(i);
    return -1;
}

int CallTree::itemAt(QPointF at) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        QRectF box = boxOf(m_items[i]);
        if (m_items[i].kind == Shown::Folded)
            box.setBottom(box.bottom() + (foldHeight + foldTextHeight) * m_scale);
        if (box.contains(at))
            return int(i);
    }
    return -1;
}

void CallTree::keepAnchor(const Path &anchor, QPointF at)
{
    for (const Shown &item : m_items) {
        if (item.kind != Shown::Stretch && item.path == anchor) {
            m_offset += at - boxOf(item).center();
            return;
        }
    }
}

bool CallTree::fitsView() const
{
    double left = 0, right = 0;
    int rows = 0;
    for (const Shown &item : m_items) {
        left = std::min(left, item.column);
        right = std::max(right, item.column);
        rows = std::max(rows, item.row);
    }
    return (right - left + 1) * (m_boxWidth + columnGap) * m_scale <= width() - 16
           && (rows + 1) * rowHeight * m_scale <= height() - 16;
}

void CallTree::unfoldToFit(bool whole)
{
    if (!m_walk || m_items.empty())
        return;
    // Level by level from the top, while the whole width still fits.
    const int anchor = cursorItem() >= 0 ? cursorItem() : 0;
    const Path anchorPath = m_items[std::size_t(anchor)].path;
    const QPointF anchorAt = boxOf(m_items[std::size_t(anchor)]).center();
    while (m_items.size() < maxShown) {
        int row = -1;
        std::vector<Path> batch;
        for (const Shown &item : m_items) {
            if (item.kind != Shown::Folded || (row >= 0 && item.row > row))
                continue;
            if (item.row < row || row < 0) {
                batch.clear();
                row = item.row;
            }
            batch.push_back(item.path);
        }
        if (batch.empty())
            break;
        for (const Path &p : batch)
            m_unfolded.insert(p);
        layout();
        if (whole ? m_items.size() >= maxShown : !fitsView()) {
            for (const Path &p : batch)
                m_unfolded.erase(p);
            layout();
            break;
        }
    }
    keepAnchor(anchorPath, anchorAt);
}

void CallTree::unfoldAt(QPointF at)
{
    // The folded box nearest the pointer, where boxes are large enough to read.
    if (m_scale < textScale)
        return;
    int best = -1;
    double nearest = (m_boxWidth + columnGap) * m_scale * 1.5;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].kind != Shown::Folded)
            continue;
        const QPointF d = boxOf(m_items[i]).center() - at;
        if (std::hypot(d.x(), d.y()) < nearest) {
            nearest = std::hypot(d.x(), d.y());
            best = int(i);
        }
    }
    if (best < 0 || m_items.size() >= maxShown)
        return;
    const Path path = m_items[std::size_t(best)].path;
    const QPointF where = boxOf(m_items[std::size_t(best)]).center();
    m_unfolded.insert(path);
    layout();
    keepAnchor(path, where);
    prune();
}

void CallTree::prune()
{
    if (m_unfolded.size() < 4000)
        return;
    // Keep what leads to anything near the view.
    const QRectF near = viewRect().adjusted(-width(), -height(), width(), height());
    std::vector<bool> keep(m_items.size(), false);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!boxOf(m_items[i]).intersects(near))
            continue;
        for (int at = int(i); at >= 0 && !keep[std::size_t(at)]; at = m_items[std::size_t(at)].parent)
            keep[std::size_t(at)] = true;
    }
    std::set<Path> kept;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (keep[i] && m_unfolded.count(m_items[i].path))
            kept.insert(m_items[i].path);
    m_unfolded = std::move(kept);
    layout();
}

CallTree::Extent CallTree::extent() const
{
    Extent e;
    for (const Shown &item : m_items) {
        e.left = std::min(e.left, item.column);
        e.right = std::max(e.right, item.column);
        e.rows = std::max(e.rows, item.row);
        e.folded = e.folded || item.kind == Shown::Folded;
        e.onlyBoxes = e.onlyBoxes && item.kind == Shown::Box;
    }
    return e;
}

void CallTree::keepInView(const QRectF &box)
{
    const QRectF room = viewRect().adjusted(8, 8, -8, -8);
    if (room.contains(box))
        return;
    // Shift just enough, with room for a neighbour beside it and for a few
    // of its callers above it.
    const double side = std::min(room.width() / 2 - box.width() / 2, (m_boxWidth + columnGap) * m_scale);
    if (box.left() < room.left())
        m_offset.rx() += room.left() + side - box.left();
    else if (box.right() > room.right())
        m_offset.rx() -= box.right() - room.right() + side;
    // A tree as deep as the view is high keeps its root on top; a deeper
    // one moves just enough for a row below the box, or its caller above,
    // so as many of its callers as fit stay in sight.
    const double row = rowHeight * m_scale;
    if ((extent().rows + 1) * row <= room.height())
        m_offset.ry() = 16;
    else if (room.height() < 2 * row)
        m_offset.ry() += height() / 2.0 - box.center().y();
    else if (box.top() < room.top())
        m_offset.ry() += room.top() + std::min(row, room.height() - row) - box.top();
    else if (box.bottom() + row > room.bottom())
        m_offset.ry() -= box.bottom() + row - room.bottom();
}

void CallTree::followCursor()
{
    if (const int at = cursorItem(); at >= 0)
        keepInView(boxOf(m_items[std::size_t(at)]));
}

void CallTree::setPresenting(bool presenting)
{
    m_presenting = presenting;
    if (presenting) {
        followCursor();
        update();
    }
}

void CallTree::zoomAt(double factor, QPointF at)
{
    m_moved = true;
    const double next = std::clamp(m_scale * factor, minScale, maxScale * m_unit);
    m_offset = at + (m_offset - at) * (next / m_scale);
    m_scale = next;
    // Closer in, the box at the pointer opens; further out, as much as fits.
    if (factor > 1)
        unfoldAt(at);
    else
        unfoldToFit();
    if (m_presenting)
        followCursor();
    update();
}

void CallTree::panBy(QPointF delta)
{
    m_moved = true;
    m_offset += delta;
    update();
}

void CallTree::fit()
{
    if (m_items.empty())
        return;
    // Only as much as fits with its labels readable opens.
    m_moved = false;
    m_scale = std::min(m_scale, readable());
    unfoldToFit();
    const auto [left, right, rows, folded, onlyBoxes] = extent();
    const double w = (right - left + 1) * (m_boxWidth + columnGap), h = (rows + 1) * rowHeight;
    m_scale = std::clamp(std::min((width() - 16) / w, (height() - 16) / h), readable(), 1.5 * m_unit);
    m_offset = QPointF(width() / 2.0 - (left + right) / 2 * (m_boxWidth + columnGap) * m_scale,
                       (height() - h * m_scale) / 2 + 8);
    // Readable may be larger than the view: then the current call is what shows.
    followCursor();
    update();
}

std::unique_ptr<CallTree> CallTree::wholeTree() const
{
    if (!m_walk)
        return nullptr;
    auto tree = std::make_unique<CallTree>();
    tree->setFont(font());
    tree->setPalette(palette());
    tree->m_walk = m_walk;
    tree->m_boxWidth = m_boxWidth;
    tree->m_unfolded = m_unfolded;
    tree->m_scale = 1;
    tree->layout();
    tree->unfoldToFit(true);
    const auto [left, right, rows, folds, onlyBoxes] = tree->extent();
    constexpr double margin = 16;
    const double column = m_boxWidth + columnGap;
    tree->m_offset = QPointF(margin + m_boxWidth / 2 - left * column, margin);
    const double height = rows * rowHeight + boxHeight + (folds ? foldHeight + foldTextHeight : 0) + 2 * margin;
    tree->resize(int(std::ceil((right - left) * column + m_boxWidth + 2 * margin)), int(std::ceil(height)));
    return tree;
}

double CallTree::readable() const
{
    // Large text is for the back row: its boxes are drawn no smaller.
    return m_unit > 1 ? std::min(m_unit, largeReadable) : readableScale;
}

void CallTree::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The boxes' labels are laid out for 12 pixels; a larger font scales
    // the whole tree with it.
    m_unit = std::clamp(QFontInfo(font()).pixelSize() / 12.0, 1.0, largestUnit);
    setWalk(m_walk);
    if (m_walk)
        stepped();
}

void CallTree::resizeEvent(QResizeEvent *)
{
    // A view not moved by hand is laid out anew for its size: a pane
    // narrowed beside it would cut the tree where it was centred.
    if (!m_moved && m_walk)
        place();
    else
        followCursor();
    update();
}

void CallTree::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CallTree::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CallTree::wheelEvent(QWheelEvent *event)
{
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
    m_offset += event->pos() - m_dragFrom;
    m_dragged = true;
    m_moved = true;
    m_dragFrom = event->pos();
    update();
}

void CallTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(m_dragged, false))
        return update();
    if (!m_walk || event->button() != Qt::LeftButton)
        return;
    const int at = itemAt(event->position());
    if (at < 0)
        return;
    const Shown &item = m_items[std::size_t(at)];
    if (item.kind == Shown::Folded && event->position().y() > boxOf(item).bottom()) {
        // A click on the fold unfolds it, and the view is the user's.
        m_moved = true;
        m_unfolded.insert(item.path);
        const QPointF where = boxOf(item).center();
        const Path anchor = item.path;
        layout();
        keepAnchor(anchor, where);
        return update();
    }
    if (item.kind != Shown::Stretch)
        emit callChosen(item.path);
}

void CallTree::keyPressEvent(QKeyEvent *event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    constexpr double pan = 60;
    switch (event->key()) {
    case Qt::Key_Plus:
        return zoomAt(1.25, middle);
    case Qt::Key_Minus:
        return zoomAt(0.8, middle);
    case Qt::Key_0:
        return fit();
    case Qt::Key_Left:
        return panBy({pan, 0});
    case Qt::Key_Right:
        return panBy({-pan, 0});
    case Qt::Key_Up:
        return panBy({0, pan});
    case Qt::Key_Down:
        return panBy({0, -pan});
    default:
        return QWidget::keyPressEvent(event);
    }
}

bool CallTree::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !m_walk)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int at = itemAt(help->pos());
    if (at < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const Shown &item = m_items[std::size_t(at)];
    const Engine &run = m_walk->run();
    QStringList lines;
    if (item.kind == Shown::Stretch) {
        lines << tr("%1 Stufen des Stapels, hier zusammengefaltet").arg(qs(grouped(item.levels)));
    } else {
        lines << qs(m_walk->label(item.path, item.call, true));
        lines << tr("Aufrufe bis zur Rückkehr: %1").arg(qs(run.calls(item.call).text()));
        if (m_walk->hasReturned(item.path) && run.wraps(item.call)) {
            const QString truth = qs(run.trueValue(item.call));
            lines << (truth.isEmpty() ? tr("Übergelaufen: aus übergelaufenen Summen gebaut")
                                      : tr("Wahrer Wert: %1").arg(truth));
        } else if (m_walk->hasReturned(item.path) && !run.mathematicalValue(item.call).empty())
            lines << tr("Mathematisch: %1").arg(qs(run.mathematicalValue(item.call)));
        if (m_walk->hidesCallsNotBegun() && !m_walk->begun(item.path))
            lines << tr("Tiefe %1").arg(qs(grouped(item.call.depth + 1)));
        else
            lines << tr("Tiefe %1, Weg: %2").arg(qs(grouped(item.call.depth + 1)), qs(pathShown(run, item.path)));
    }
    QToolTip::showText(help->globalPos(), lines.join('\n').toHtmlEscaped().replace('\n', "<br>"), this);
    return true;
}
