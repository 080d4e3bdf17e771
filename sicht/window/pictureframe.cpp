/*
 * Turns one step of a walk into a self-contained frame and paints that frame into an area of a
 * given size. frameOf gathers the numbers from the model and the walk; paintFrame then works from
 * the frame alone, clearing the area, painting towers or strokes, and putting the caption on top.
 * Positions come from two functions that mouse hits in the pane use as well, fitting for the
 * drawing and discsIn for the discs, so a click finds what was painted. Lengths scale with the
 * frame's unit, and the caption strip and margins are worked out alike in standIn and fitting.
 */
#include "pictureframe.h"

#include "export.h"
#include "palette.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString count(std::uint64_t n)
{
    return QString::fromStdString(grouped(n));
}

// How far the strokes painted so far are, of all there are to paint.
struct Tally {
    // May be null: add then only counts and does not stop the painting.
    ExportProgress *progress;
    std::uint64_t done = 0, total = 0;
    // False where the painting is to stop.
    bool add(std::uint64_t strokes)
    {
        done += strokes;
        if (!progress)
            return true;
        // The divisor is at least 1, so an empty drawing does not divide by zero. With 65536
        // strokes of 1000000 done this gives 65.
        progress->permille = int(std::min<std::uint64_t>(1000, done * 1000 / std::max<std::uint64_t>(1, total)));
        return !progress->cancel;
    }
};

// Strokes [from, to) with `pen`, a line per run drawn without lifting the
// pen, each point within half a device pixel of the last one kept left out
// but the run's last.
bool paintStrokes(QPainter &p, const QTransform &t, const Drawing &d, std::uint64_t from, std::uint64_t to,
                  const QPen &pen, Tally &tally)
{
    // A stroke i runs from point i to point i + 1, so the end must not pass the drawing's size or
    // at(i + 1) would read beyond the points.
    to = std::min<std::uint64_t>(to, d.size());
    if (from >= to)
        return true;
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QTransform device = p.deviceTransform();
    const double scale = std::sqrt(std::abs(device.determinant()));
    // Half a device pixel in the painter's own coordinates: a painter scaled by 2 gives 0.25. The
    // lower bound keeps a collapsed transform from dividing by zero.
    const double near = 0.5 / std::max(scale, 1e-12), nearSquared = near * near;
    const auto at = [&](std::uint64_t point) {
        const Drawing::Point q = d.points()[std::size_t(point)];
        return t.map(QPointF(q.x, q.y));
    };
    // Progress is told, and a cancel noticed, about every 65536 strokes inside a run, which bounds
    // the wait without slowing each stroke.
    constexpr std::uint64_t chunk = 1 << 16;
    std::uint64_t counted = from;
    QPolygonF line;
    for (std::uint64_t i = from; i < to;) {
        // A stroke made with the pen up ends the run before it and paints nothing, but still
        // counts for the tally, since counted stays behind i.
        if (!d.drawn(std::size_t(i))) {
            ++i;
            continue;
        }
        line.clear();
        QPointF kept = at(i), last = kept;
        line << kept;
        for (; i < to && d.drawn(std::size_t(i)); ++i) {
            last = at(i + 1);
            const QPointF step = last - kept;
            // Measured from the last point kept, not from the last one seen, so tiny steps add up
            // instead of vanishing: at a limit of 0.5, points at 0.2 and 0.4 are left out and 0.6
            // is kept.
            if (step.x() * step.x() + step.y() * step.y() >= nearSquared) {
                line << last;
                kept = last;
            }
            if (i - counted >= chunk) {
                // Stopped here, the run being gathered is not painted; runs finished earlier stay.
                if (!tally.add(i - counted))
                    return false;
                counted = i;
            }
        }
        // The run must end where the pen did, even if that point was too near to keep. A run that
        // goes nowhere gets its one point twice, so there is still a line to draw.
        if (kept != last || line.size() == 1)
            line << last;
        p.drawPolyline(line);
    }
    return tally.add(to - counted);
}

// Column is the width per peg, base the y of the ground's upper edge, thick a disc's height; discs
// is at least 1, so it can be divided by.
struct Stand {
    double column, base, thick;
    int discs;
};

// Where the towers stand: a column per peg, the ground, a disc's height.
Stand standIn(const PictureFrame &f, QSizeF size)
{
    const double u = f.unit, caption = u * 24, margin = u * 12;
    Stand s;
    s.discs = std::max(1, f.discs);
    s.column = size.width() / f.pegs;
    s.base = size.height() - margin - u * 16; // room for the pegs' numbers below
    const double high = std::max(1.0, s.base - caption - margin);
    // One height more than there are discs leaves the peg's tip showing above a full stack. At
    // unit 1, height 200 and 4 discs, base is 172, high is 136 and thick is 136 / 5 = 27.2.
    s.thick = std::min(u * 32, high / (s.discs + 1));
    return s;
}

void paintTowers(QPainter &p, QSizeF size, const PictureFrame &f)
{
    const auto [first, end] = f.calls;
    const double u = f.unit, margin = u * 12;
    const auto [column, base, thick, discs] = standIn(f, size);
    const int pegs = int(f.towers.pegs.size());
    // The pegs and the ground, then the discs on them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colours::line));
    p.drawRect(QRectF(margin, base, size.width() - 2 * margin, u * 3));
    for (int peg = 0; peg < pegs; ++peg) {
        const double centre = column * (peg + 0.5);
        p.setBrush(QColor(colours::line));
        p.drawRect(QRectF(centre - u * 2, base - thick * (discs + 1), u * 4, thick * (discs + 1)));
        p.setPen(QColor(colours::ink));
        p.drawText(QRectF(centre - column / 2, base + u * 3, column, u * 14), Qt::AlignCenter, QString::number(peg + 1));
        // The number needed a pen; left set, it would outline the next peg.
        p.setPen(Qt::NoPen);
    }
    for (const DiscShown &d : discsIn(f, size)) {
        const bool moved = d.disc.movedBy != noCall;
        // The range is half open: a disc stands out if the call that last moved it lies in the
        // current call's subtree.
        const bool now = moved && d.disc.movedBy >= first && d.disc.movedBy < end;
        const QRgb fill = now ? colours::current : moved ? colours::doneFill : colours::baseFill;
        const QRgb stroke = now ? colours::way : moved ? colours::doneStroke : colours::baseStroke;
        // The outline is held to a quarter of the disc's height, so with many thin discs the fill
        // still shows.
        p.setPen(QPen(QColor(stroke), std::min(u * (now ? 2.5 : 1.2), thick / 4)));
        p.setBrush(QColor(fill));
        const double round = std::min(thick / 3, u * 4);
        p.drawRoundedRect(d.rect, round, round);
    }
}

void paintDrawing(QPainter &p, QSizeF size, const PictureFrame &f, StrokesFrom strokes, ExportProgress *progress)
{
    const QTransform t = fitting(f, size);
    const Drawing &d = *f.drawing;
    const auto [first, end] = f.marked();
    const std::uint64_t made = std::min<std::uint64_t>(f.done, d.size());
    const double u = f.unit;
    // Many strokes as hairlines: the painter's fast way, and wider lines
    // would only fill the gaps between them.
    const QPen ink(QColor(colours::ink), d.size() > PictureFrame::mostWide ? 0.0 : u * 1.2, Qt::SolidLine,
                   Qt::RoundCap, Qt::RoundJoin);
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the scale.
    const QPen marked(QColor(colours::highlight), f.markedWide() ? u * 2.6 : 0.0, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin);
    switch (strokes.how) {
    case StrokesFrom::Painted: {
        Tally tally{progress, 0, made};
        // The three ranges cover the strokes made so far once, so the tally ends at its total. The
        // marked ones come last to lie over the ink. When stopped, the turtle is left out too.
        if (!paintStrokes(p, t, d, 0, first, ink, tally) || !paintStrokes(p, t, d, end, made, ink, tally)
            || !paintStrokes(p, t, d, first, end, marked, tally))
            return;
        break;
    }
    case StrokesFrom::Image: {
        // The image already holds the ink, and the marked strokes too unless they are wide; only
        // wide ones are added here.
        p.drawImage(QPointF(), *strokes.image);
        Tally tally{nullptr};
        if (f.markedWide())
            paintStrokes(p, t, d, first, end, marked, tally);
        break;
    }
    case StrokesFrom::Preparing:
        p.setPen(QColor(colours::hint));
        p.drawText(QRectF(QPointF(), size), Qt::AlignCenter,
                   QCoreApplication::translate("PicturePane", "Die Zeichnung wird vorbereitet …"));
        break;
    }

    // The turtle: a small arrow where it stands, hollow with the pen up.
    const QPointF at = t.map(QPointF(f.pose.x, f.pose.y));
    // The heading is in degrees, counterclockwise from the right. The sine is negated below
    // because y grows downwards in the area: heading 90 puts the tip straight above.
    const double a = f.pose.heading * M_PI / 180, r = u * 7;
    const QPointF tip = at + QPointF(std::cos(a), -std::sin(a)) * r;
    // The rear corners lie 2.5 radians, about 143 degrees, to either side of the tip and nearer
    // the centre, which makes the arrow slender.
    const QPointF left = at + QPointF(std::cos(a + 2.5), -std::sin(a + 2.5)) * r * 0.7;
    const QPointF right = at + QPointF(std::cos(a - 2.5), -std::sin(a - 2.5)) * r * 0.7;
    const QPointF arrow[] = {tip, left, right};
    p.setPen(QPen(QColor(colours::way), u));
    p.setBrush(f.pose.penDown ? QBrush(QColor(colours::way)) : Qt::NoBrush);
    p.drawPolygon(arrow, 3);
}

} // namespace

std::pair<std::uint64_t, std::uint64_t> PictureFrame::marked() const
{
    const std::uint64_t made = std::min<std::uint64_t>(done, drawing ? drawing->size() : 0);
    // Both ends are cut to what is made: strokes 10 to 50 with 30 made give 10 to 30, and 40 to 50
    // give the empty range 30 to 30. Without a drawing both are 0.
    return {std::min(strokes.first, made), std::min(strokes.second, made)};
}

PictureFrame frameOf(const PictureModel &model, const Walk &walk, double unit)
{
    PictureFrame f;
    f.unit = unit;
    if (!model.problem().empty()) {
        // The kind stays None, which makes paintFrame show this text and touch neither towers nor
        // drawing.
        f.problem = QString::fromStdString(model.problem());
        return f;
    }
    f.kind = model.kind();
    f.total = model.total();
    if (f.kind == Program::Picture::Towers) {
        f.towers = model.towers(walk);
        f.done = f.towers.moves;
        f.pegs = model.pegs();
        f.discs = model.discs();
        f.calls = model.current(walk);
    } else {
        const PictureModel::TurtleStep at = model.turtleAt(walk);
        // Shared ownership keeps the drawing alive for as long as a frame refers to it, also on a
        // saving thread.
        f.drawing = model.sharedDrawing();
        f.cut = model.strokesCut();
        f.done = at.done;
        f.strokes = at.strokes;
        f.pose = at.pose;
    }
    return f;
}

QTransform fitting(const PictureFrame &f, QSizeF size)
{
    const double u = f.unit, margin = u * 12, caption = u * 24;
    // The rectangle starts at the drawing's lowest y, so its height is positive and bounds.top()
    // means the drawing's bottom.
    const QRectF bounds =
        f.drawing ? QRectF(QPointF(f.drawing->left, f.drawing->bottom), QPointF(f.drawing->right, f.drawing->top))
                  : QRectF();
    const double w = std::max(bounds.width(), 1e-9), h = std::max(bounds.height(), 1e-9);
    const double room = std::max(1.0, size.width() - 2 * margin);
    const double roomHigh = std::max(1.0, size.height() - 2 * margin - caption);
    double scale = std::min(room / w, roomHigh / h);
    if (bounds.width() == 0 && bounds.height() == 0)
        scale = 1;
    // Centred, y upwards as on paper.
    const double x0 = margin + (room - w * scale) / 2, y0 = caption + margin + (roomHigh + h * scale) / 2;
    // At unit 1, a drawing from 0 to 100 both ways in an area of 424 by 448 gets scale 4: (0, 0)
    // lands at (12, 436) and (0, 100) at (12, 36), just below caption and margin.
    return QTransform(scale, 0, 0, -scale, x0 - bounds.left() * scale, y0 + bounds.top() * scale);
}

void paintFrame(QPainter &p, QSizeF size, const PictureFrame &f, StrokesFrom strokes, ExportProgress *progress)
{
    // The pane declares its painting opaque, so the whole area has to be filled before anything
    // else.
    p.fillRect(QRectF(QPointF(), size), QColor(colours::paper));
    p.setRenderHint(QPainter::Antialiasing);
    const double u = f.unit;
    if (f.kind == Program::Picture::None) {
        p.setPen(QColor(colours::hint));
        p.drawText(QRectF(QPointF(), size).adjusted(u * 8, u * 8, -u * 8, -u * 8), Qt::AlignCenter | Qt::TextWordWrap,
                   f.problem.isEmpty()
                       ? QCoreApplication::translate(
                           "PicturePane", "Kein Bild: die Definitionen ziehen keine Scheiben und zeichnen nicht.")
                       : f.problem);
        return;
    }
    const bool towers = f.kind == Program::Picture::Towers;
    if (towers)
        paintTowers(p, size, f);
    else
        paintDrawing(p, size, f, strokes, progress);
    const QRectF caption(u * 8, u * 4, size.width() - u * 16, u * 20);
    // Set anew, as the towers or the turtle leave their own pen behind.
    p.setPen(QColor(colours::ink));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
               (towers ? QCoreApplication::translate("PicturePane", "Züge: %1 von %2")
                       : QCoreApplication::translate("PicturePane", "Schritte vor: %1 von %2"))
                   .arg(count(f.done), count(f.total)));
    if (towers && f.towers.misplaced) {
        p.setPen(QColor(colours::alarm));
        p.drawText(caption, Qt::AlignRight | Qt::AlignVCenter,
                   QCoreApplication::translate("PicturePane", "Eine größere Scheibe liegt auf einer kleineren."));
    }
    // Past the strokes listed the drawing stops: said, not left to look finished.
    if (!towers && f.cut) {
        p.setPen(QColor(colours::alarm));
        p.drawText(caption, Qt::AlignRight | Qt::AlignVCenter,
                   QCoreApplication::translate("PicturePane", "Gezeichnet sind nur die ersten %1 Schritte vor.")
                       .arg(count(f.drawing->size())));
    }
}

std::vector<DiscShown> discsIn(const PictureFrame &f, QSizeF size)
{
    std::vector<DiscShown> shown;
    const double u = f.unit;
    const auto [column, base, thick, discs] = standIn(f, size);
    const int pegs = int(f.towers.pegs.size());
    // The smallest disc is at least 12 units wide so it can be seen and clicked, but not wider
    // than the largest.
    const double widest = column * 0.9, narrowest = std::min(column * 0.9, std::max(column * 0.15, u * 12));
    for (int peg = 0; peg < pegs; ++peg) {
        const double centre = column * (peg + 0.5);
        const auto &on = f.towers.pegs[std::size_t(peg)];
        for (std::size_t k = 0; k < on.size(); ++k) {
            // Size 1 gets the narrowest width and the largest size the widest; a lone disc is
            // widest. With column 100, unit 1 and 4 discs, size 2 has share 1/3 and width 15 + 75
            // / 3 = 40.
            const double share = discs > 1 ? double(on[k].size - 1) / (discs - 1) : 1.0;
            const double w = narrowest + (widest - narrowest) * share;
            // Index 0 is the lowest disc: its rectangle starts one height above base and so rests
            // on the ground.
            shown.push_back({QRectF(centre - w / 2, base - thick * double(k + 1), w, thick), on[k]});
        }
    }
    return shown;
}
