#include "drawingraster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::uint32_t never = std::numeric_limits<std::uint32_t>::max();

// A colour laid over paper with a pixel's cover, for each cover.
struct Blend {
    QRgb shade[256];
    Blend(QRgb paper, QRgb colour)
    {
        const auto mix = [](int a, int b, int cover) { return a + ((b - a) * cover + 127) / 255; };
        for (int c = 0; c < 256; ++c)
            shade[c] = qRgb(mix(qRed(paper), qRed(colour), c), mix(qGreen(paper), qGreen(colour), c),
                            mix(qBlue(paper), qBlue(colour), c));
    }
};

QRgb *pixelsOf(QImage &image)
{
    return reinterpret_cast<QRgb *>(image.bits());
}

} // namespace

std::pair<std::size_t, std::size_t> DrawingRaster::Visits::within(std::uint64_t from, std::uint64_t to) const
{
    const auto at = [&](std::uint64_t stroke) {
        const std::uint32_t s = std::uint32_t(std::min<std::uint64_t>(stroke, never));
        return std::size_t(std::lower_bound(start.begin(), start.end(), s) - start.begin());
    };
    return {at(from), std::max(at(from), at(to))};
}

// Along the longer axis a pixel at a time, split between the two pixels the
// line passes between, as a smoothed hairline is; a stroke shorter than a
// pixel touches the pixels about its middle.
template<class Touch>
void DrawingRaster::rasterize(std::size_t stroke, const Touch &touch) const
{
    const Drawing::Point a = m_drawing->points()[stroke], b = m_drawing->points()[stroke + 1];
    const QPointF p = m_toPixels.map(QPointF(a.x, a.y)), q = m_toPixels.map(QPointF(b.x, b.y));
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x()) || !std::isfinite(q.y()))
        return;
    const bool steep = std::abs(q.y() - p.y()) > std::abs(q.x() - p.x());
    double u0 = steep ? p.y() : p.x(), v0 = steep ? p.x() : p.y();
    double u1 = steep ? q.y() : q.x(), v1 = steep ? q.x() : q.y();
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int along = steep ? m_size.height() : m_size.width(), across = steep ? m_size.width() : m_size.height();
    // Columns whose middles the stroke passes, within the image; clamped
    // before they become integers.
    double first = std::ceil(u0 - 0.5), last = std::floor(u1 - 0.5);
    const bool shortOne = first > last;
    if (shortOne)
        first = last = std::floor((u0 + u1) / 2);
    first = std::max(first, 0.0);
    last = std::min(last, along - 1.0);
    if (first > last)
        return;
    const double slope = shortOne ? 0 : (v1 - v0) / (u1 - u0);
    for (int column = int(first); column <= int(last); ++column) {
        const double v = shortOne ? (v0 + v1) / 2 : v0 + slope * (column + 0.5 - u0);
        if (!(v > -1 && v < across + 1))
            continue;
        // Rounded as integers, not by the library: millions of times.
        const double above = v + 1.5; // positive, so truncating floors
        const int row = int(above) - 2;
        const double share = above - int(above);
        const int covers[2] = {int((1 - share) * 255 + 0.5), int(share * 255 + 0.5)};
        for (int k = 0; k < 2; ++k) {
            const int r = row + k;
            if (r < 0 || r >= across || covers[k] == 0)
                continue;
            const int x = steep ? r : column, y = steep ? column : r;
            touch(std::uint32_t(y) * std::uint32_t(m_size.width()) + std::uint32_t(x), std::uint8_t(covers[k]));
        }
    }
}

std::optional<DrawingRaster> DrawingRaster::build(std::shared_ptr<const Drawing> drawing, const QTransform &toPixels,
                                                  QSize size, const std::atomic<bool> &cancel)
{
    DrawingRaster r;
    r.m_drawing = std::move(drawing);
    r.m_toPixels = toPixels;
    r.m_size = size.expandedTo(QSize(1, 1));
    const std::uint64_t pixels = std::uint64_t(r.m_size.width()) * std::uint64_t(r.m_size.height());
    if (pixels >= never)
        return std::nullopt;
    r.m_cover.assign(std::size_t(pixels), 0);
    r.m_strokes = std::uint32_t(std::min<std::size_t>(r.m_drawing->size(), never - 1));
    // By pixel, the last stroke that touched it: a stroke touching it right
    // after goes on with the same visit.
    std::vector<std::uint32_t> last(std::size_t(pixels), never);
    for (std::uint32_t i = 0; i < r.m_strokes; ++i) {
        if (i % 1024 == 0 && cancel)
            return std::nullopt;
        if (!r.m_drawing->drawn(i))
            continue;
        r.rasterize(i, [&](std::uint32_t pixel, std::uint8_t cover) {
            r.m_cover[pixel] = std::max(r.m_cover[pixel], cover);
            const std::uint32_t seen = last[pixel];
            last[pixel] = i;
            if (seen == never) {
                r.m_first.start.push_back(i);
                r.m_first.pixel.push_back(pixel);
            } else if (seen + 1 < i && r.m_again.start.size() < mostRevisits) {
                r.m_again.start.push_back(i);
                r.m_again.pixel.push_back(pixel);
            }
        });
    }
    for (Visits *v : {&r.m_first, &r.m_again}) {
        v->start.shrink_to_fit();
        v->pixel.shrink_to_fit();
    }
    return r;
}

QImage DrawingRaster::blank(QRgb paper) const
{
    QImage image(m_size, QImage::Format_RGB32);
    image.fill(paper);
    return image;
}

void DrawingRaster::ink(QImage &image, std::uint64_t from, std::uint64_t to, QRgb paper, QRgb ink) const
{
    if (image.size() != m_size || from == to)
        return;
    QRgb *out = pixelsOf(image);
    // Only first visits: a pixel is inked from its first stroke on.
    const auto [first, end] = m_first.within(std::min(from, to), std::max(from, to));
    if (from < to) {
        const Blend blend(paper, ink);
        for (std::size_t k = first; k < end; ++k)
            out[m_first.pixel[k]] = blend.shade[m_cover[m_first.pixel[k]]];
    } else {
        for (std::size_t k = first; k < end; ++k)
            out[m_first.pixel[k]] = paper;
    }
}

// A pixel some stroke in [from, to) touches is visited by one of them first,
// or is in a visit begun before that goes on into `from`: then stroke `from`
// itself touches it. From the first stroke on, as at the end of a run, a
// pixel's first visit is enough.
void DrawingRaster::mark(QImage &image, std::uint64_t from, std::uint64_t to, QRgb paper, QRgb colour) const
{
    if (image.size() != m_size || from >= to)
        return;
    QRgb *out = pixelsOf(image);
    const Blend blend(paper, colour);
    for (const Visits *v : {&m_first, &m_again}) {
        if (from == 0 && v == &m_again)
            break;
        const auto [first, end] = v->within(from, to);
        for (std::size_t k = first; k < end; ++k)
            out[v->pixel[k]] = blend.shade[m_cover[v->pixel[k]]];
    }
    if (from < m_strokes && m_drawing->drawn(std::size_t(from)))
        rasterize(std::size_t(from),
                  [&](std::uint32_t pixel, std::uint8_t) { out[pixel] = blend.shade[m_cover[pixel]]; });
}
