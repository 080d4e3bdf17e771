// The call tree drawn: into the window, or into any painter for saving,
// and the calls in view as text.

#include "calltree.h"

#include "focus.h"

#include "inttext.h"
#include "palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Turns the items already laid out in m_items into lines, boxes and text, asking the walk and its
// engine for the state of each call and changing nothing in the view itself. paintEvent hands the
// window's painter to paintView, which can serve any other painter as well; visibleText goes
// through the same items and writes lines instead. Painting goes in passes, first connecting
// lines, then boxes with their folds, then one note, so that later passes cover earlier ones.
// Items name their parents by index into m_items, so the list must be complete before either is
// called.
const QColor open(colours::openFill), done(colours::doneFill), base(colours::baseFill), hot(colours::current),
    wrappedFill(colours::wrappedFill), remembered(colours::rememberedFill), failed(colours::failedFill),
    path(colours::way), line(colours::line), faint(colours::faint), ink(colours::ink), alarmInk(colours::alarm),
    fold(colours::foldFill);

// Reads the bytes as UTF-8, as fromStdString does.
QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Repaints the whole view whatever region the event names; the focus frame comes last so that no
// box covers it.
void CallTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintView(p, size());
    // The keys act on the tree: say so.
    if (hasFocus())
        paintFocusFrame(p, *this);
}

// The size is the area to cull against and to place the note in, so a caller may pass one other
// than the window's. The painter comes back with its font, pen, brush and antialiasing hint
// changed.
void CallTree::paintView(QPainter &p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF view(QPointF(0, 0), size);
    // Without a walk there is nothing to ask about calls, so this must return before the pointer
    // is dereferenced below.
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
    // A pixel size must be above zero: at scale 0.04, 12 * 0.04 = 0.48 rounds to 0 and is raised
    // to 1.
    font.setPixelSize(std::max(1, int(std::lround(12 * m_scale))));
    p.setFont(font);
    const QRectF near = view.adjusted(-m_boxWidth * m_scale, -rowHeight * m_scale, 0, 0);

    // Lines first, under the boxes.
    for (const Shown &item : m_items) {
        // The root has parent -1, which as an unsigned index would lie far outside the list.
        if (item.parent < 0)
            continue;
        const QRectF box = boxOf(item), above = boxOf(m_items[std::size_t(item.parent)]);
        // The test takes both boxes together, so a line crossing the view is drawn even when the
        // boxes at its two ends lie outside.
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
    // A wrapped value comes first, and where no true value can be given the note speaks of
    // overflowed sums. The empty Note at the end means nothing to say; its empty text keeps the
    // last step from drawing.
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
        // A fold and its count hang below the box, 16 + 28 = 44 pixels at scale 1. With the box
        // alone tested, they would vanish as soon as the box left the top of the view.
        if (!box.adjusted(0, 0, 0, (foldHeight + foldTextHeight) * m_scale).intersects(view))
            continue;
        // A stretch stands for many levels, not one call, so it is finished before any question
        // about a call's state.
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
        // Later choices win: returned state, then wrapped, then current, then failed. A current
        // call with a wrapped value is thus filled as current, and its ⚠ and alarm-coloured text
        // still tell of the wrap.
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
            // A trapezoid widening downwards: for a box 120 wide at scale 1, half is 50.4, so the
            // top edge is about 35 wide and the lower one about 101.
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
                // Shrinks the count a pixel at a time until its wider line fits the column, but
                // not below 7. At scale 0.6 it starts at 7, as 6.6 rounds up, and the loop does
                // not run.
                while (pixels > 7 && QFontMetricsF(small).boundingRect(QRectF(), 0, count).width() > room)
                    small.setPixelSize(--pixels);
                p.setFont(small);
                p.setPen(begun ? ink : faint);
                p.drawText(QRectF(box.left() - columnGap * m_scale / 2, top + foldHeight * m_scale,
                                  box.width() + columnGap * m_scale, foldTextHeight * m_scale),
                           Qt::AlignCenter, count);
                // The call and value below need the label font again.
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
        // The current box takes the colour of the way and the thickest pen, 3 against 1.5 for
        // returned calls and 1 for the rest; dashes mark calls not begun.
        p.setPen(QPen(hotBox ? path : stroke, hotBox ? 3 : begun && returned ? 1.5 : 1,
                      begun ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6 * m_scale, 6 * m_scale);
        // Leaving here also skips the note, so none appears at scales without text.
        if (!withText)
            continue;
        QString value;
        // The value line stays empty for a call not begun. A returned one gets at most one mark,
        // the wrap before the others.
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
        // Only kept for now: boxes later in the list would cover a note drawn here.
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
        // Tried to the right first, then left, then below. With a view 800 wide and a box from 600
        // to 720 at scale 1, a note 150 wide would end at 876, so it goes left and ends at 594. In
        // a view 300 wide with the box from 90 to 210 neither side has room, so it goes below,
        // starting at 300 - 2 - 150 = 148.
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

// Lines follow the order of m_items, and only items whose own box meets the window's view count.
// Without a walk the list is empty.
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
        // Two spaces for each row, so an item in row 3 is indented by six.
        QString text = QString(item.row * 2, u' ');
        if (item.kind == Shown::Stretch) {
            lines << text + tr("⋮ %1 Stufen").arg(qs(grouped(item.levels)));
            continue;
        }
        text += qs(m_walk->label(item.path, item.call, true));
        // Once the current call has failed, no open call gets the dots.
        if (!m_walk->begun(item.path))
            text += tr(" (noch nicht aufgerufen)");
        else if (!m_walk->hasReturned(item.path) && !m_walk->failedHere())
            text += " …";
        // The one-line form of the fold's text, as each entry is a single line.
        if (item.kind == Shown::Folded)
            text += tr(" [zusammengefaltet: %1]").arg(foldText(run, item.call));
        lines << text;
    }
    return lines;
}
