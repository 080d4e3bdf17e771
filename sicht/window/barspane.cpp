/*
 * Turns the number lists of one call into rows of bars and paints them. A new run fixes the scale
 * once from its first call; each step then rebuilds the shown data from the run and the walk's
 * current place, and hands a screen reader the same data as text. Painting reads only that
 * prepared data, so a repaint asks nothing of the run. Rows with too many numbers for separate
 * bars are first reduced to a lowest and highest number per column.
 */
#include "barspane.h"

#include "focus.h"
#include "palette.h"
#include "windowshared.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

using windowshared::qs;

namespace {

// The parameters of the function a call's text names.
const std::vector<std::string> *parametersOf(const InterpretedRun &run, const std::string &callText)
{
    // Without a parenthesis, find gives npos and the whole text counts as the name.
    const std::string name = callText.substr(0, callText.find('('));
    for (const Definition &d : run.interpreter().program().definitions)
        if (d.name == name)
            return &d.parameters;
    return nullptr;
}

// A row's numbers as a screen reader is told them: the first dozen.
QString spoken(const BarsRow &row)
{
    // The count added after the cut is the whole list's, not the rest: twenty labelled numbers
    // read as twelve and then "… 20 Werte". A row without labels is told by its count alone.
    constexpr std::size_t most = 12;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(most, row.labels.size()); ++i)
        numbers << qs(row.labels[i]);
    if (row.heights.size() > numbers.size())
        numbers << BarsPane::tr("… %1 Werte").arg(row.heights.size());
    return numbers.isEmpty() ? BarsPane::tr("leer") : numbers.join(QStringLiteral(", "));
}

} // namespace

std::pair<double, double> barsScale(const InterpretedRun &run)
{
    // Starting from 0 keeps zero in the range: a list of 3 to 9 gives {0, 9}. Infinities and NaN
    // are skipped, as one of them would ruin the scale for every row.
    double low = 0, high = 0;
    for (const auto &[index, b] : run.bars(run.root()).arguments)
        for (const double h : b.heights)
            if (std::isfinite(h))
                low = std::min(low, h), high = std::max(high, h);
    return {low, high};
}

BarsShown barsAt(const InterpretedRun &run, const Walk &walk, std::pair<double, double> scale)
{
    BarsShown s;
    std::tie(s.low, s.high) = scale;
    // At the start there is no current call to ask for, so this has to come before place().
    if (walk.atStart()) {
        s.note = BarsPane::tr("Noch kein Aufruf.");
        return s;
    }
    const Place &at = walk.place();
    const std::string text = run.text(at.call);
    s.caption = qs(walk.label(at.path, at.call));
    const InterpretedRun::CallBars bars = run.bars(at.call);
    const auto *parameters = parametersOf(run, text);
    for (const auto &[index, b] : bars.arguments) {
        // The index is the argument's position counted from 0, so the fallback name adds 1: the
        // second argument is called "2".
        const QString name = parameters && index < parameters->size() ? qs((*parameters)[index])
                                                                       : QString::number(index + 1);
        s.rows.push_back(
            {name, BarsPane::tr("%1 – Länge %2").arg(name).arg(b.heights.size()), b.heights, b.labels, false});
    }
    // The value only once the walk has seen it.
    if (walk.hasReturned(at.path) && bars.value)
        s.rows.push_back({BarsPane::tr("Ergebnis"),
                          BarsPane::tr("Ergebnis – Länge %1").arg(bars.value->heights.size()), bars.value->heights,
                          bars.value->labels, true});
    // A call that takes no list but gives one shows this note until it has returned.
    if (s.rows.empty())
        s.note = BarsPane::tr("Dieser Aufruf bekommt keine Liste von Zahlen.");
    return s;
}

std::vector<BarsColumn> barsColumns(const std::vector<double> &heights, std::size_t columns)
{
    std::vector<BarsColumn> out;
    const std::size_t n = heights.size();
    if (n == 0 || columns == 0)
        return out;
    // No more columns than numbers, so each column holds at least one and the iterators below can
    // be dereferenced.
    columns = std::min(columns, n);
    out.reserve(columns);
    // Both bounds round up, so one column ends where the next begins: 5 numbers in 2 columns split
    // into indices 0 to 2 and 3 to 4.
    for (std::size_t c = 0; c < columns; ++c) {
        // Number i lies at i/n of the width: in column ⌊i·columns/n⌋.
        const std::size_t from = (n * c + columns - 1) / columns, to = (n * (c + 1) + columns - 1) / columns;
        const auto [low, high] = std::minmax_element(heights.begin() + std::ptrdiff_t(from),
                                                     heights.begin() + std::ptrdiff_t(to));
        out.push_back({*low, *high});
    }
    return out;
}

void paintBars(QPainter &p, QSizeF size, const BarsShown &shown, double u)
{
    p.fillRect(QRectF(QPointF(), size), QColor(colours::paper));
    const double margin = u * 8, line = u * 18;
    const QRectF inner(margin, margin, std::max(1.0, size.width() - 2 * margin),
                       std::max(1.0, size.height() - 2 * margin));
    p.setPen(QColor(colours::ink));
    const QFontMetricsF metrics(p.font());
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(shown.caption, Qt::ElideMiddle, inner.width()));
    // Returning here also keeps the divisions by the number of rows below from dividing by zero.
    if (shown.rows.empty()) {
        p.setPen(QColor(colours::hint));
        p.drawText(inner.adjusted(0, line, 0, 0), Qt::AlignCenter | Qt::TextWordWrap, shown.note);
        return;
    }
    // One scale for all the rows and the first call's lists, zero always in
    // it, so a list and its parts compare at a glance.
    double low = std::min(0.0, shown.low), high = std::max(0.0, shown.high);
    // At least 1, so a call whose lists are all empty still gives a finite slot width.
    std::size_t longest = 1;
    for (const BarsRow &r : shown.rows) {
        for (const double h : r.heights)
            if (std::isfinite(h))
                low = std::min(low, h), high = std::max(high, h);
        longest = std::max(longest, r.heights.size());
    }
    // With nothing but zeros the span would be 0 and the positions below would divide by it.
    const double span = high > low ? high - low : 1;
    // The rows' titles in a column of their own at the left, so a low pane
    // keeps its room for the bars.
    double titles = 0;
    for (const BarsRow &r : shown.rows)
        titles = std::max(titles, metrics.horizontalAdvance(r.title) + u * 8);
    titles = std::min(titles, inner.width() / 3);
    // Rows lower than a line of text have their bars alone.
    if ((inner.height() - line) / double(shown.rows.size()) < metrics.height())
        titles = 0;
    const QRectF area(inner.left() + titles, inner.top() + line, std::max(1.0, inner.width() - titles),
                      std::max(1.0, inner.height() - line));
    // The longest list sets the slot for all rows, so bars are equally wide throughout. With unit
    // 1, a width of 600 and 8 numbers, 75 is cut to 64; a row of 4 then takes 256 and starts 172
    // in, centred.
    const double slot = std::min(u * 64, area.width() / double(longest));
    const double rowHeight = area.height() / double(shown.rows.size());
    double top = area.top();
    for (const BarsRow &r : shown.rows) {
        // Texts under the bars where each fits its bar and the row has room.
        bool labelled = !r.labels.empty() && rowHeight >= line * 3;
        for (const std::string &l : r.labels)
            labelled = labelled && metrics.horizontalAdvance(qs(l)) <= slot - u;
        const double under = labelled ? line : 0;
        const double barsTop = top + u * 2, barsHeight = std::max(1.0, rowHeight - under - u * 4);
        // Measured down from the top: with high 6, low -2 and 80 pixels, zero lies at 60, the 6
        // reaches 0 and the -2 reaches 80.
        const double zero = barsTop + barsHeight * high / span;
        const auto y = [&](double h) { return barsTop + barsHeight * (high - h) / span; };
        p.setPen(QColor(colours::ink));
        if (titles > 0)
            p.drawText(QRectF(inner.left(), top, titles - u * 4, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(r.title, Qt::ElideRight, titles - u * 4));
        const QColor fill(r.result ? colours::barResult : colours::bar);
        const std::size_t n = r.heights.size();
        const double left = area.left() + (area.width() - slot * double(n)) / 2;
        if (slot >= 3) {
            // A gap between bars where they are wide enough for one.
            const double gap = slot >= u * 6 ? u : 0;
            for (std::size_t i = 0; i < n; ++i) {
                // A number that is not finite gets no bar but keeps its slot, so the ones after it
                // stay above their labels.
                const double h = std::isfinite(r.heights[i]) ? r.heights[i] : 0;
                p.fillRect(QRectF(QPointF(left + slot * double(i) + gap / 2, std::min(zero, y(h))),
                                  QPointF(left + slot * double(i + 1) - gap / 2, std::max(zero, y(h)))),
                           fill);
            }
        } else {
            // More numbers than pixels: each pixel column the span of its
            // numbers, reaching to zero.
            const double width = slot * double(n);
            // 1000 numbers at a slot of 0.6 give 600 columns of one pixel. 100 numbers at a slot
            // of 2 give only 100 columns, which is why the width of each is taken from the count
            // returned.
            const auto columns = barsColumns(r.heights, std::size_t(std::max(1.0, std::floor(width))));
            const double each = width / double(std::max<std::size_t>(1, columns.size()));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Clamping to zero on both sides makes a column of 3 to 7 a bar from 0 to 7, and
                // one of -4 to -1 a bar hanging from 0 to -4.
                const double a = std::isfinite(columns[c].high) ? std::max(0.0, columns[c].high) : 0;
                const double b = std::isfinite(columns[c].low) ? std::min(0.0, columns[c].low) : 0;
                p.fillRect(QRectF(QPointF(left + each * double(c), y(a)), QPointF(left + each * double(c + 1), y(b))),
                           fill);
            }
        }
        // The zero line, where negative numbers hang below it.
        if (low < 0)
            p.fillRect(QRectF(area.left(), zero, area.width(), std::max(1.0, u / 6)), QColor(colours::line));
        // Indexes the labels by the heights' count, so a row that has labels needs one for every
        // number.
        if (labelled) {
            p.setPen(QColor(colours::ink));
            for (std::size_t i = 0; i < n; ++i)
                p.drawText(QRectF(left + slot * double(i), barsTop + barsHeight + u * 2, slot, line),
                           Qt::AlignHCenter | Qt::AlignTop, qs(r.labels[i]));
        }
        top += rowHeight;
    }
}

BarsPane::BarsPane(QWidget *parent)
    : QWidget(parent)
{
    // Qt then no longer clears the background, so paintBars must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void BarsPane::setRun(const InterpretedRun *run, const Walk *walk)
{
    m_run = run;
    m_walk = walk;
    // Depends on the first call only, so it is worked out once here and not at each step.
    m_scale = run ? barsScale(*run) : std::pair<double, double>{};
    stepped();
}

void BarsPane::stepped()
{
    m_shown = m_run && m_walk ? barsAt(*m_run, *m_walk, m_scale) : BarsShown{};
    // Painted, the bars are no text a screen reader finds: it is told them.
    QStringList told;
    // Rows exist only when run and walk are both set and the walk has left its start, so both
    // pointers and place() can be used here.
    for (const BarsRow &r : m_shown.rows) {
        const QString call = qs(m_run->text(m_walk->place().call));
        told << (r.result ? tr("Ergebnis von %1: %2").arg(call, spoken(r))
                          : tr("Liste %1 von %2: %3").arg(r.name, call, spoken(r)));
    }
    setAccessibleDescription(told.isEmpty() ? m_shown.note : told.join(QStringLiteral("; ")));
    update();
}

double BarsPane::unit() const
{
    // QFontInfo gives the pixel size in use even for a font set in points: 18 pixels make 1.5, and
    // 9 still make 1.
    return std::max(1.0, QFontInfo(font()).pixelSize() / 12.0);
}

void BarsPane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBars(p, size(), m_shown, unit());
    // Drawn last, since paintBars fills the whole pane and would cover the frame.
    if (hasFocus())
        paintFocusFrame(p, *this);
}
