#pragma once

// The picture own definitions make, at one step, taken whole from the model
// and the walk and painted from that alone: so the pane paints it, and a
// copy is saved on a thread of its own while the walk goes on. The drawing
// itself is shared, never copied.

#include "picturemodel.h"

#include <QString>
#include <QTransform>

#include <memory>
#include <utility>
#include <vector>

class QImage;
class QPainter;
struct ExportProgress;

struct PictureFrame {
    Program::Picture kind = Program::Picture::None;
    QString problem; // why there is no picture, where kind is None
    double unit = 1; // a twelfth of the pane's font in pixels, at least 1
    std::uint64_t done = 0, total = 0;
    // The towers, and the current call's subtree by number.
    Towers towers;
    int pegs = 3, discs = 0;
    std::pair<std::uint64_t, std::uint64_t> calls;
    // The drawing, and the current call's strokes.
    std::shared_ptr<const Drawing> drawing;
    bool cut = false;
    std::pair<std::uint64_t, std::uint64_t> strokes;
    Pose pose;

    // Of the strokes made so far, those that stand out: the current call's.
    std::pair<std::uint64_t, std::uint64_t> marked() const;
    // Up to so many marked strokes are drawn wide; more, as fine lines.
    static constexpr std::uint64_t mostWide = 2000;
    bool markedWide() const { return marked().second - marked().first <= mostWide; }
};

PictureFrame frameOf(const PictureModel &model, const Walk &walk, double unit);

// Where the drawing's coordinates land in an area of `size`: fitted,
// centred below the caption, y upwards as on paper.
QTransform fitting(const PictureFrame &f, QSizeF size);

// How the strokes get into the picture: painted one by one, or from an image
// of the whole area already holding them (and the marked ones where they are
// not drawn wide), or not yet, a note saying they are being prepared.
struct StrokesFrom {
    enum How { Painted, Image, Preparing } how = Painted;
    const QImage *image = nullptr;
};

// Paints the frame into an area of `size`. Painted strokes go as lines, one
// per run drawn without lifting the pen, leaving out the points within half
// a device pixel of the last one kept: of millions of strokes a picture keeps
// only what can be seen. `progress`, where given, hears how far the strokes
// are, and its cancel stops them.
void paintFrame(QPainter &p, QSizeF size, const PictureFrame &f, StrokesFrom strokes = {},
                ExportProgress *progress = nullptr);

// The discs as painted: a rectangle per disc, with its mover.
struct DiscShown {
    QRectF rect;
    Disc disc;
};
std::vector<DiscShown> discsIn(const PictureFrame &f, QSizeF size);
