#include "picture.h"

#include "export.h"
#include "palette.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString count(std::uint64_t n)
{
    return QString::fromStdString(grouped(n));
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

} // namespace

PicturePane::PicturePane(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePane::setPicture(const PictureModel *model, const Walk *walk)
{
    m_model = model && model->problem().empty() ? model : nullptr;
    m_walk = walk;
    m_bounds = QRectF(0, 0, 0, 0);
    if (m_model && m_model->kind() == Program::Picture::Turtle) {
        double left = 0, right = 0, bottom = 0, top = 0;
        for (const Stroke &s : m_model->strokes()) {
            if (!s.drawn)
                continue;
            left = std::min({left, s.x1, s.x2});
            right = std::max({right, s.x1, s.x2});
            bottom = std::min({bottom, s.y1, s.y2});
            top = std::max({top, s.y1, s.y2});
        }
        m_bounds = QRectF(QPointF(left, bottom), QPointF(right, top));
    }
    m_problem = model ? QString::fromStdString(model->problem()) : QString();
    update();
}

void PicturePane::stepped()
{
    update();
}

double PicturePane::unit() const
{
    return std::max(1.0, QFontInfo(font()).pixelSize() / 12.0);
}

void PicturePane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintView(p, size());
}

void PicturePane::paintView(QPainter &p, QSizeF size) const
{
    p.fillRect(QRectF(QPointF(), size), QColor(colours::paper));
    p.setRenderHint(QPainter::Antialiasing);
    const double u = unit();
    if (!m_model || !m_walk) {
        p.setPen(QColor(colours::hint));
        p.drawText(QRectF(QPointF(), size).adjusted(u * 8, u * 8, -u * 8, -u * 8), Qt::AlignCenter | Qt::TextWordWrap,
                   m_problem.isEmpty() ? tr("Kein Bild: die Definitionen ziehen keine Scheiben und zeichnen nicht.")
                                       : m_problem);
        return;
    }
    const bool towers = m_model->kind() == Program::Picture::Towers;
    p.setPen(QColor(colours::ink));
    p.drawText(QRectF(u * 8, u * 4, size.width() - u * 16, u * 20), Qt::AlignLeft | Qt::AlignVCenter,
               (towers ? tr("Züge: %1 von %2") : tr("Schritte vor: %1 von %2"))
                   .arg(count(m_model->done(*m_walk)), count(m_model->total())));
    if (towers && m_model->towers(*m_walk).misplaced) {
        p.setPen(QColor(colours::alarm));
        p.drawText(QRectF(u * 8, u * 4, size.width() - u * 16, u * 20), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Eine größere Scheibe liegt auf einer kleineren."));
    }
    // Past the strokes listed the drawing stops: said, not left to look finished.
    if (!towers && m_model->strokesCut()) {
        p.setPen(QColor(colours::alarm));
        p.drawText(QRectF(u * 8, u * 4, size.width() - u * 16, u * 20), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Gezeichnet sind nur die ersten %1 Schritte vor.").arg(count(m_model->strokes().size())));
    }
    if (towers)
        paintTowers(p, size);
    else
        paintDrawing(p, size);
}

QTransform PicturePane::fitting(QSizeF size) const
{
    const double u = unit(), margin = u * 12, caption = u * 24;
    const double w = std::max(m_bounds.width(), 1e-9), h = std::max(m_bounds.height(), 1e-9);
    const double room = std::max(1.0, size.width() - 2 * margin), roomHigh = std::max(1.0, size.height() - 2 * margin - caption);
    double scale = std::min(room / w, roomHigh / h);
    if (m_bounds.width() == 0 && m_bounds.height() == 0)
        scale = 1;
    // Centred, y upwards as on paper.
    const double x0 = margin + (room - w * scale) / 2, y0 = caption + margin + (roomHigh + h * scale) / 2;
    return QTransform(scale, 0, 0, -scale, x0 - m_bounds.left() * scale, y0 + m_bounds.top() * scale);
}

void PicturePane::paintDrawing(QPainter &p, QSizeF size) const
{
    const QTransform t = fitting(size);
    const std::uint64_t done = m_model->done(*m_walk);
    const auto [first, end] = m_model->current(*m_walk);
    const auto &strokes = m_model->strokes();
    std::vector<QLineF> before, current;
    const std::size_t most = std::size_t(std::min<std::uint64_t>(done, strokes.size()));
    before.reserve(most);
    for (std::size_t i = 0; i < most; ++i) {
        const Stroke &s = strokes[i];
        if (!s.drawn)
            continue;
        const QLineF line(t.map(QPointF(s.x1, s.y1)), t.map(QPointF(s.x2, s.y2)));
        (s.call >= first && s.call < end ? current : before).push_back(line);
    }
    // Many strokes as hairlines: the painter's fast way, and wider lines
    // would only fill the gaps between them.
    const double u = unit();
    const auto width = [&](std::size_t lines, double wide) { return lines > 2000 ? 0.0 : u * wide; };
    p.setPen(QPen(QColor(colours::ink), width(strokes.size(), 1.2), Qt::SolidLine, Qt::RoundCap));
    p.drawLines(before.data(), int(before.size()));
    p.setPen(QPen(QColor(colours::highlight), width(current.size(), 2.6), Qt::SolidLine, Qt::RoundCap));
    p.drawLines(current.data(), int(current.size()));

    // The turtle: a small arrow where it stands, hollow with the pen up.
    const Pose pose = m_model->pose(*m_walk);
    const QPointF at = t.map(QPointF(pose.x, pose.y));
    const double a = pose.heading * M_PI / 180, r = u * 7;
    const QPointF tip = at + QPointF(std::cos(a), -std::sin(a)) * r;
    const QPointF left = at + QPointF(std::cos(a + 2.5), -std::sin(a + 2.5)) * r * 0.7;
    const QPointF right = at + QPointF(std::cos(a - 2.5), -std::sin(a - 2.5)) * r * 0.7;
    const QPointF arrow[] = {tip, left, right};
    p.setPen(QPen(QColor(colours::way), u));
    p.setBrush(pose.penDown ? QBrush(QColor(colours::way)) : Qt::NoBrush);
    p.drawPolygon(arrow, 3);
}

PicturePane::Stand PicturePane::standIn(QSizeF size) const
{
    const double u = unit(), caption = u * 24, margin = u * 12;
    Stand s;
    s.discs = std::max(1, m_model->discs());
    s.column = size.width() / m_model->pegs();
    s.base = size.height() - margin - u * 16; // room for the pegs' numbers below
    const double high = std::max(1.0, s.base - caption - margin);
    s.thick = std::min(u * 32, high / (s.discs + 1));
    return s;
}

std::vector<PicturePane::DiscShown> PicturePane::discsIn(QSizeF size, const Towers &towers) const
{
    std::vector<DiscShown> shown;
    const double u = unit();
    const auto [column, base, thick, discs] = standIn(size);
    const int pegs = int(towers.pegs.size());
    const double widest = column * 0.9, narrowest = std::min(column * 0.9, std::max(column * 0.15, u * 12));
    for (int peg = 0; peg < pegs; ++peg) {
        const double centre = column * (peg + 0.5);
        const auto &on = towers.pegs[std::size_t(peg)];
        for (std::size_t k = 0; k < on.size(); ++k) {
            const double share = discs > 1 ? double(on[k].size - 1) / (discs - 1) : 1.0;
            const double w = narrowest + (widest - narrowest) * share;
            shown.push_back({QRectF(centre - w / 2, base - thick * double(k + 1), w, thick), on[k]});
        }
    }
    return shown;
}

void PicturePane::paintTowers(QPainter &p, QSizeF size) const
{
    const Towers towers = m_model->towers(*m_walk);
    const auto [first, end] = m_model->current(*m_walk);
    const double u = unit(), margin = u * 12;
    const auto [column, base, thick, discs] = standIn(size);
    const int pegs = int(towers.pegs.size());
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
        p.setPen(Qt::NoPen);
    }
    for (const DiscShown &d : discsIn(size, towers)) {
        const bool moved = d.disc.movedBy != noCall;
        const bool now = moved && d.disc.movedBy >= first && d.disc.movedBy < end;
        const QRgb fill = now ? colours::current : moved ? colours::doneFill : colours::baseFill;
        const QRgb stroke = now ? colours::way : moved ? colours::doneStroke : colours::baseStroke;
        p.setPen(QPen(QColor(stroke), std::min(u * (now ? 2.5 : 1.2), thick / 4)));
        p.setBrush(QColor(fill));
        const double round = std::min(thick / 3, u * 4);
        p.drawRoundedRect(d.rect, round, round);
    }
}

std::optional<std::uint64_t> PicturePane::callAt(QPointF point) const
{
    if (!m_model || !m_walk)
        return std::nullopt;
    if (m_model->kind() == Program::Picture::Towers) {
        for (const DiscShown &d : discsIn(size(), m_model->towers(*m_walk)))
            if (d.rect.contains(point) && d.disc.movedBy != noCall)
                return d.disc.movedBy;
        return std::nullopt;
    }
    // The nearest stroke drawn so far, within a few pixels.
    const QTransform t = fitting(size());
    const auto &strokes = m_model->strokes();
    const std::size_t done = std::size_t(std::min<std::uint64_t>(m_model->done(*m_walk), strokes.size()));
    double best = unit() * 6;
    std::optional<std::uint64_t> found;
    for (std::size_t i = 0; i < done; ++i) {
        const Stroke &s = strokes[i];
        if (!s.drawn)
            continue;
        const double d = distanceToSegment(point, t.map(QPointF(s.x1, s.y1)), t.map(QPointF(s.x2, s.y2)));
        if (d <= best) {
            best = d;
            found = s.call;
        }
    }
    return found;
}

void PicturePane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const auto call = callAt(event->position()))
        emit callChosen(m_model->pathOf(*call));
}

QString PicturePane::saveTo(const QString &fileName, const QString &title) const
{
    const auto format = formatOf(fileName);
    if (!format || *format == ExportFormat::Text)
        return tr("Die Datei „%1“ hat keine der Endungen .png, .svg oder .pdf.").arg(fileName);
    return exportPicture([this](QPainter &p, QSizeF size) { paintView(p, size); }, size(), *format, fileName, title);
}
