#pragma once

// A drawing of millions of strokes, painted at any step in about the time
// its pixels take, not its strokes. Built once for a size of the pane: the
// pixels each stroke touches, kept as visits in the order the strokes are
// drawn (a visit: strokes one after another in the same pixel, so the
// thousands of strokes of a Koch curve that fall into one pixel are one
// visit). The strokes up to a step are then the visits begun before it, and
// going a step on or back changes only the pixels between. Lines one pixel
// wide, smoothed at their edges. A pixel's later visits count only for
// marking a call's strokes; past mostRevisits of them (strokes across the
// whole picture, millions of times) later ones are left out, and a mark may
// miss a pixel drawn before.

#include "picturemodel.h"

#include <QImage>
#include <QTransform>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class DrawingRaster
{
public:
    static constexpr std::size_t mostRevisits = 8'000'000;

    // The strokes of `drawing` where `toPixels` puts them in an image of
    // `size` pixels; none where `cancel` was set meanwhile. May run on any
    // thread; a drawing of more than 4.294.967.295 strokes is drawn in part.
    static std::optional<DrawingRaster> build(std::shared_ptr<const Drawing> drawing, const QTransform &toPixels,
                                              QSize size, const std::atomic<bool> &cancel);

    QSize size() const { return m_size; }
    const QTransform &toPixels() const { return m_toPixels; }

    // An image of the size with nothing drawn.
    QImage blank(QRgb paper) const;
    // Brings `image` from showing the strokes [0, from) in `ink` to showing
    // [0, to), changing only the pixels between.
    void ink(QImage &image, std::uint64_t from, std::uint64_t to, QRgb paper, QRgb ink) const;
    // Paints the pixels of strokes [from, to) over `image` in `colour`.
    void mark(QImage &image, std::uint64_t from, std::uint64_t to, QRgb paper, QRgb colour) const;

private:
    // The pixels a stroke touches and how much of each, for
    // `touch(pixel, cover)`; the same pixels however often asked.
    template<class Touch>
    void rasterize(std::size_t stroke, const Touch &touch) const;

    // Visits in the order their strokes are drawn: the stroke each begins
    // with, ascending, and its pixel.
    struct Visits {
        std::vector<std::uint32_t> start, pixel;
        // Those beginning within the strokes [from, to): [first, end).
        std::pair<std::size_t, std::size_t> within(std::uint64_t from, std::uint64_t to) const;
    };
    // Each pixel's first visit, and the others.
    Visits m_first, m_again;

    std::shared_ptr<const Drawing> m_drawing;
    QTransform m_toPixels;
    QSize m_size;
    std::uint32_t m_strokes = 0; // those rastered
    // By pixel: how much the strokes cover it, at most.
    std::vector<std::uint8_t> m_cover;
};
