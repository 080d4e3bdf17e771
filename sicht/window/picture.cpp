#include "picture.h"

#include "focus.h"

#include "export.h"
#include "palette.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A raster whose strokes touch up to so many pixels, one after another, is
// made at once, in a few milliseconds; others on a thread of its own.
constexpr double rasterAtOnce = 2e6;

// Whether the strokes touch at most rasterAtOnce pixels, counted as a
// raster counts them, a pixel a column or row of the longer side.
bool small(const Drawing &d, const QTransform &toPixels)
{
    const double scale = std::abs(toPixels.m11());
    double pixels = 0;
    for (std::size_t i = 0; i < d.size() && pixels <= rasterAtOnce; ++i) {
        const Drawing::Point a = d.points()[i], b = d.points()[i + 1];
        pixels += 1 + std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) * scale;
    }
    return pixels <= rasterAtOnce;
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
    // Chosen by a click for copying; the keys have nothing else to do here.
    setFocusPolicy(Qt::ClickFocus);
}

PicturePane::~PicturePane()
{
    stopRaster();
}

void PicturePane::setPicture(const PictureModel *model, const Walk *walk)
{
    stopRaster();
    m_raster.reset();
    m_failed.reset();
    m_inked = m_shown = QImage();
    m_inkedTo = 0;
    m_model = model && model->problem().empty() ? model : nullptr;
    m_walk = walk;
    m_problem = model ? QString::fromStdString(model->problem()) : QString();
    // Painted, it is no text a screen reader finds.
    setAccessibleDescription(m_problem);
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

PictureFrame PicturePane::frame() const
{
    if (!m_model || !m_walk) {
        PictureFrame f;
        f.unit = unit();
        f.problem = m_problem;
        return f;
    }
    return frameOf(*m_model, *m_walk, unit());
}

void PicturePane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const PictureFrame f = frame();
    paintFrame(p, size(), f, strokesFrom(f));
    // Copying takes the picture now, not the tree.
    if (hasFocus())
        paintFocusFrame(p, *this);
}

StrokesFrom PicturePane::strokesFrom(const PictureFrame &f)
{
    if (f.kind != Program::Picture::Turtle || f.drawing->size() <= m_rasterFrom)
        return {};
    const qreal ratio = devicePixelRatioF();
    const Target want{(QSizeF(size()) * ratio).toSize(), fitting(f, size()) * QTransform::fromScale(ratio, ratio)};
    if (m_failed == want)
        return {};
    if (!m_raster || m_raster->size() != want.pixels || m_raster->toPixels() != want.toPixels) {
        if (m_building != want)
            startRaster(f, want.pixels, want.toPixels);
        if (!m_raster || m_building)
            return {m_failed == want ? StrokesFrom::Painted : StrokesFrom::Preparing};
    }
    // Ink to the step from what the last paint left, or afresh where that
    // is less.
    const auto made = std::min<std::uint64_t>(f.done, f.drawing->size());
    const std::uint64_t change = made > m_inkedTo ? made - m_inkedTo : m_inkedTo - made;
    if (m_inked.size() != want.pixels || made < change) {
        m_inked = m_raster->blank(colours::paper);
        m_inkedTo = 0;
    }
    m_raster->ink(m_inked, m_inkedTo, made, colours::paper, colours::ink);
    m_inkedTo = made;
    m_inked.setDevicePixelRatio(ratio);
    if (f.markedWide())
        return {StrokesFrom::Image, &m_inked};
    // Marked as fine lines, pixel by pixel, over a copy.
    m_shown = m_inked;
    const auto [first, end] = f.marked();
    m_raster->mark(m_shown, first, end, colours::paper, colours::highlight);
    return {StrokesFrom::Image, &m_shown};
}

void PicturePane::startRaster(const PictureFrame &f, QSize pixels, const QTransform &toPixels)
{
    stopRaster();
    m_raster.reset();
    m_inked = m_shown = QImage();
    m_inkedTo = 0;
    const auto made = [this, pixels, toPixels](std::optional<DrawingRaster> raster) {
        if (raster)
            m_raster = std::make_shared<const DrawingRaster>(std::move(*raster));
        else
            m_failed = Target{pixels, toPixels};
    };
    if (small(*f.drawing, toPixels)) {
        const std::atomic<bool> never = false;
        try {
            made(DrawingRaster::build(f.drawing, toPixels, pixels, never));
        } catch (const std::bad_alloc &) {
            made(std::nullopt);
        }
        return;
    }
    m_building = Target{pixels, toPixels};
    m_cancelBuild = std::make_shared<std::atomic<bool>>(false);
    m_builder = std::thread([this, drawing = f.drawing, pixels, toPixels, cancel = m_cancelBuild, made] {
        // Nothing may escape a thread: a raster that does not fit in memory
        // is none, the strokes then painted one by one.
        auto raster = std::make_shared<std::optional<DrawingRaster>>();
        try {
            *raster = DrawingRaster::build(drawing, toPixels, pixels, *cancel);
        } catch (...) {
            raster->reset();
        }
        if (*cancel)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, raster, cancel, made] {
                // Wanted no more: the thread was stopped after it sent this.
                if (*cancel)
                    return;
                m_builder.join();
                m_building.reset();
                made(std::move(*raster));
                update();
            },
            Qt::QueuedConnection);
    });
}

void PicturePane::stopRaster()
{
    if (m_builder.joinable()) {
        *m_cancelBuild = true;
        m_builder.join();
    }
    m_building.reset();
}

std::optional<std::uint64_t> PicturePane::callAt(QPointF point) const
{
    const PictureFrame f = frame();
    if (f.kind == Program::Picture::Towers) {
        for (const DiscShown &d : discsIn(f, size()))
            if (d.rect.contains(point) && d.disc.movedBy != noCall)
                return d.disc.movedBy;
        return std::nullopt;
    }
    if (f.kind != Program::Picture::Turtle)
        return std::nullopt;
    // The nearest stroke drawn so far, within a few pixels; of strokes
    // drawn over each other the last.
    const QTransform t = fitting(f, size());
    const Drawing &d = *f.drawing;
    const std::size_t made = std::size_t(std::min<std::uint64_t>(f.done, d.size()));
    const double near = unit() * 6;
    double best = near;
    std::optional<std::size_t> found;
    // Of millions of strokes only those near the point in the drawing's own
    // coordinates are measured in the pane's.
    const QPointF at = t.inverted().map(point);
    const double reach = near / std::max(std::abs(t.m11()), 1e-300);
    const auto &points = d.points();
    for (std::size_t i = 0; i < made; ++i) {
        const Drawing::Point a = points[i], b = points[i + 1];
        if (std::min(a.x, b.x) - reach > at.x() || std::max(a.x, b.x) + reach < at.x()
            || std::min(a.y, b.y) - reach > at.y() || std::max(a.y, b.y) + reach < at.y() || !d.drawn(i))
            continue;
        const double distance = distanceToSegment(point, t.map(QPointF(a.x, a.y)), t.map(QPointF(b.x, b.y)));
        if (distance <= best) {
            best = distance;
            found = i;
        }
    }
    if (!found)
        return std::nullopt;
    return m_model->callOf(*found);
}

void PicturePane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const auto call = callAt(event->position()))
        emit callChosen(m_model->pathOf(*call));
}

PictureSave *PicturePane::save(const QString &fileName, const QString &title)
{
    // A copy of what is shown now: the walk may go on meanwhile.
    const PictureFrame f = frame();
    const auto paint = [f](QPainter &p, QSizeF area, ExportProgress &progress) {
        paintFrame(p, area, f, {}, &progress);
    };
    return new PictureSave(paint, size(), fileName, title, this);
}
