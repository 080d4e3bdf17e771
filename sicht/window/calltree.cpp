#include "calltree.h"

#include "focus.h"

#include "inttext.h"
#include "palette.h"
#include "texts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double rowHeight = 74, boxHeight = 46, columnGap = 12, foldHeight = 16;
constexpr double minScale = 0.03, maxScale = 4;
// Below this scale boxes are drawn without text.
constexpr double textScale = 0.45, readableScale = 0.65;
// A fold's count is written under it, in the room its column has alone.
constexpr double foldTextHeight = 28;
// A run this small may be shown whole at a smaller scale.
constexpr std::uint64_t smallRun = 400;
// The way to the current call: its first levels and its last are drawn,
// the ones between folded into one when there are more.
constexpr std::uint64_t topLevels = 4, bottomLevels = 10;
// Laid out at most; past it, more is folded.
constexpr std::size_t maxShown = 12'000;

const QColor open(colours::openFill), done(colours::doneFill), base(colours::baseFill), hot(colours::current),
    wrappedFill(colours::wrappedFill), remembered(colours::rememberedFill), failed(colours::failedFill),
    path(colours::way), line(colours::line), faint(colours::faint), ink(colours::ink), alarmInk(colours::alarm),
    fold(colours::foldFill);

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
    // A small run is shown whole where it fits readable; any other opens
    // as far as fits at full size.
    const auto calls = walk ? walk->run().calls(walk->run().root()).small() : std::nullopt;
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
            break;
    }
    update();
}

bool CallTree::keepWhole()
{
    if (m_moved || m_items.empty())
        return false;
    double left = 1e300, right = -1e300;
    int rows = 0;
    for (const Shown &item : m_items) {
        if (item.kind != Shown::Box)
            return false;
        left = std::min(left, item.column);
        right = std::max(right, item.column);
        rows = std::max(rows, item.row);
    }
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
    if (const int at = cursorItem(); at >= 0 && !keepWhole()) {
        keepInView(boxOf(m_items[std::size_t(at)]));
    }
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

void CallTree::unfoldToFit()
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
        if (!fitsView()) {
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
    // Going down, room for the calls it makes below it.
    if (box.top() < room.top() || box.bottom() + rowHeight * m_scale > room.bottom())
        m_offset.ry() += height() / 3.0 - box.center().y();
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
    double left = 1e300, right = -1e300;
    int rows = 0;
    for (const Shown &item : m_items) {
        left = std::min(left, item.column);
        right = std::max(right, item.column);
        rows = std::max(rows, item.row);
    }
    const double w = (right - left + 1) * (m_boxWidth + columnGap), h = (rows + 1) * rowHeight;
    m_scale = std::clamp(std::min((width() - 16) / w, (height() - 16) / h), readable(), 1.5 * m_unit);
    m_offset = QPointF(width() / 2.0 - (left + right) / 2 * (m_boxWidth + columnGap) * m_scale,
                       (height() - h * m_scale) / 2 + 8);
    update();
}

double CallTree::readable() const
{
    // Large text is for the back row: it is not drawn smaller than asked.
    return m_unit > 1 ? m_unit : readableScale;
}

void CallTree::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The boxes' labels are laid out for 12 pixels; a larger font scales
    // the whole tree with it.
    m_unit = std::max(1.0, QFontInfo(font()).pixelSize() / 12.0);
    setWalk(m_walk);
    if (m_walk)
        stepped();
}

void CallTree::resizeEvent(QResizeEvent *)
{
    keepWhole();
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
        // A click on the fold unfolds it.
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
        lines << qs(m_walk->label(item.path, item.call));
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

void CallTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintView(p, size());
    // The keys act on the tree: say so.
    if (hasFocus())
        paintFocusFrame(p, *this);
}

void CallTree::paintView(QPainter &p, QSizeF size) const
{
    paintArea(p, QRectF(QPointF(0, 0), size));
}

QRectF CallTree::wholeRect() const
{
    if (!m_walk || m_items.empty())
        return rect();
    QRectF whole;
    for (const Shown &item : m_items)
        whole |= boxOf(item).adjusted(-columnGap * m_scale / 2, 0, columnGap * m_scale / 2,
                                      item.kind == Shown::Folded ? (foldHeight + foldTextHeight) * m_scale : 0);
    const double margin = 12 * m_scale;
    return whole.adjusted(-margin, -margin, margin, margin);
}

QSizeF CallTree::wholeSize() const
{
    return wholeRect().size();
}

void CallTree::paintWhole(QPainter &p, QSizeF) const
{
    const QRectF whole = wholeRect();
    p.save();
    p.translate(-whole.topLeft());
    paintArea(p, whole);
    p.restore();
}

void CallTree::paintArea(QPainter &p, const QRectF &view) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_walk) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(view.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   m_prompt);
        return;
    }
    const Walk &w = *m_walk;
    const Engine &run = w.run();
    const bool started = w.phase() != Walk::Phase::Before;
    const Path &cursor = w.place().path;
    QFont font = p.font();
    const bool withText = m_scale >= textScale;
    font.setPixelSize(std::max(1, int(std::lround(12 * m_scale))));
    p.setFont(font);
    const QRectF near = view.adjusted(-m_boxWidth * m_scale, -rowHeight * m_scale, 0, 0);

    // Lines first, under the boxes.
    for (const Shown &item : m_items) {
        if (item.parent < 0)
            continue;
        const QRectF box = boxOf(item), above = boxOf(m_items[std::size_t(item.parent)]);
        const QRectF span = box.united(above);
        if (!span.intersects(near))
            continue;
        const bool onPath = started && item.path.leadsTo(cursor);
        p.setPen(QPen(onPath ? path : line, onPath ? 2.5 : 1.2, item.kind == Shown::Stretch ? Qt::DotLine
                                                                                            : Qt::SolidLine));
        p.drawLine(QPointF(above.center().x(), above.bottom()), QPointF(box.center().x(), box.top()));
    }

    const int current = cursorItem();
    // Beside the current box once it has returned: a value other than the
    // true or the mathematical one says which that is.
    struct Note {
        QString text;
        QRectF box;
    } note;
    const auto noteOf = [](const Engine &run, const Call &call, const QRectF &box) -> Note {
        if (run.wraps(call)) {
            const std::string truth = run.trueValue(call);
            return {truth.empty() ? tr("⚠ aus übergelaufenen Summen") : tr("wahrer Wert: %1").arg(qs(truth)), box};
        }
        if (const std::string math = run.mathematicalValue(call); !math.empty())
            return {tr("mathematisch: %1").arg(qs(math)), box};
        return {};
    };
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Shown &item = m_items[i];
        const QRectF box = boxOf(item);
        if (!box.adjusted(0, 0, 0, (foldHeight + foldTextHeight) * m_scale).intersects(view))
            continue;
        if (item.kind == Shown::Stretch) {
            p.setPen(QPen(path, 1.5, Qt::DashLine));
            p.setBrush(fold);
            p.drawRoundedRect(box, 6 * m_scale, 6 * m_scale);
            if (withText) {
                p.setPen(ink);
                p.drawText(box, Qt::AlignCenter,
                           tr("⋮ %1 Stufen ⋮").arg(qs(grouped(item.levels))));
            }
            continue;
        }
        const bool begun = w.begun(item.path);
        const bool returned = begun && w.hasReturned(item.path);
        const bool failedHere = int(i) == current && w.failedHere();
        const bool wrapped = returned && run.wraps(item.call);
        QColor fill = !begun || !returned ? open
                      : item.call.remembered      ? remembered
                      : run.isBaseCase(item.call) ? base
                                                  : done;
        if (wrapped)
            fill = wrappedFill;
        if (int(i) == current)
            fill = hot;
        if (failedHere)
            fill = failed;
        if (item.kind == Shown::Folded) {
            // The subtree folded under its call.
            QPolygonF shape;
            const double x = box.center().x(), half = box.width() * 0.42, top = box.bottom();
            shape << QPointF(x - half * 0.35, top) << QPointF(x + half * 0.35, top)
                  << QPointF(x + half, top + foldHeight * m_scale) << QPointF(x - half, top + foldHeight * m_scale);
            p.setPen(QPen(begun ? line : faint, 1));
            p.setBrush(returned ? done : fold);
            p.drawPolygon(shape);
            if (withText) {
                // Under the fold, where nothing else is drawn, and narrow
                // enough for its column.
                const QString count = foldText(run, item.call, true);
                QFont small = font;
                int pixels = int(std::lround(11 * m_scale));
                small.setPixelSize(std::max(1, pixels));
                const double room = box.width() + columnGap * m_scale;
                while (pixels > 7 && QFontMetricsF(small).boundingRect(QRectF(), 0, count).width() > room)
                    small.setPixelSize(--pixels);
                p.setFont(small);
                p.setPen(begun ? ink : faint);
                p.drawText(QRectF(box.left() - columnGap * m_scale / 2, top + foldHeight * m_scale,
                                  box.width() + columnGap * m_scale, foldTextHeight * m_scale),
                           Qt::AlignCenter, count);
                p.setFont(font);
            }
        }
        const bool hotBox = int(i) == current;
        // The stroke carries the box's kind too: a pale fill fades on a projector.
        QColor stroke = !begun ? faint
                        : !returned ? QColor(colours::openStroke)
                        : item.call.remembered ? QColor(colours::rememberedStroke)
                        : run.isBaseCase(item.call) ? QColor(colours::baseStroke)
                                                    : QColor(colours::doneStroke);
        if (wrapped)
            stroke = alarmInk;
        if (failedHere)
            stroke = QColor(colours::failedStroke);
        p.setPen(QPen(hotBox ? path : stroke, hotBox ? 3 : begun && returned ? 1.5 : 1,
                      begun ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6 * m_scale, 6 * m_scale);
        if (!withText)
            continue;
        QString value;
        if (failedHere)
            value = tr("„%1“").arg(qs(run.failure(item.call)));
        else if (returned) {
            value = "= " + qs(run.valueText(item.call).value_or("0"));
            if (wrapped)
                value += QStringLiteral(" ⚠");
            else if (run.isBaseCase(item.call))
                value += tr("  Basisfall");
            else if (item.call.remembered)
                value += tr("  (Tabelle)");
        } else if (begun)
            value = QStringLiteral("…");
        p.setPen(wrapped ? alarmInk : begun ? ink : faint);
        const QRectF inner = box.adjusted(3, 2, -3, -2);
        p.drawText(QRectF(inner.left(), inner.top(), inner.width(), inner.height() / 2), Qt::AlignCenter,
                   qs(w.callText(item.path, item.call)));
        p.drawText(QRectF(inner.left(), inner.center().y(), inner.width(), inner.height() / 2), Qt::AlignCenter,
                   value);
        if (hotBox && returned)
            note = noteOf(run, item.call, box);
    }
    if (!note.text.isEmpty()) {
        // Over every box, on a ground of its own, where the view has room.
        QFont small = font;
        small.setPixelSize(std::max(1, int(std::lround(11 * m_scale))));
        p.setFont(small);
        const QFontMetricsF metrics(small);
        const double pad = 4 * m_scale;
        QRectF rect(0, 0, metrics.horizontalAdvance(note.text) + 2 * pad, metrics.height() + 2 * pad);
        const QRectF &box = note.box;
        rect.moveCenter(QPointF(box.right() + 6 * m_scale + rect.width() / 2, box.center().y()));
        if (rect.right() > view.right() && box.left() - 6 * m_scale - rect.width() >= view.left())
            rect.moveRight(box.left() - 6 * m_scale);
        else if (rect.right() > view.right()) {
            rect.moveTop(box.bottom() + 4 * m_scale);
            rect.moveLeft(std::max(view.left() + 2, view.right() - 2 - rect.width()));
        }
        p.setPen(QPen(alarmInk, 1));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xF0));
        p.drawRoundedRect(rect, 4 * m_scale, 4 * m_scale);
        p.setPen(alarmInk);
        p.drawText(rect, Qt::AlignCenter, note.text);
    }
}

QStringList CallTree::visibleText() const
{
    QStringList lines;
    if (!m_walk)
        return lines;
    const Engine &run = m_walk->run();
    const QRectF view = viewRect();
    for (const Shown &item : m_items) {
        if (!boxOf(item).intersects(view))
            continue;
        QString text = QString(item.row * 2, u' ');
        if (item.kind == Shown::Stretch) {
            lines << text + tr("⋮ %1 Stufen").arg(qs(grouped(item.levels)));
            continue;
        }
        text += qs(m_walk->label(item.path, item.call));
        if (!m_walk->begun(item.path))
            text += tr(" (noch nicht aufgerufen)");
        else if (!m_walk->hasReturned(item.path) && !m_walk->failedHere())
            text += " …";
        if (item.kind == Shown::Folded)
            text += tr(" [zusammengefaltet: %1]").arg(foldText(run, item.call));
        lines << text;
    }
    return lines;
}
