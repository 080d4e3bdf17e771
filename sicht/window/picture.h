#pragma once

// The picture own definitions make, beside the tree: the towers with their
// discs or the turtle's drawing, exactly as far as the walk has come. The
// current call's strokes, or the discs it moved, stand out; a click on a
// stroke or a disc chooses the call that made it. What it shows comes from
// a PictureModel, so any step of Hanoi with 20 discs or Koch at level 12 is
// found at once; a drawing of many strokes is painted from a DrawingRaster
// made for the pane's size, on a thread of its own where it takes a moment.

#include "drawingraster.h"
#include "pictureframe.h"

#include <QImage>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class PictureSave;

class PicturePane : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePane(QWidget *parent = nullptr);
    ~PicturePane() override;

    // A new picture of the walk's run, or none (nullptr); both outlive the
    // pane's use of them.
    void setPicture(const PictureModel *model, const Walk *walk);
    // The walk has stepped: redraw.
    void stepped();

    // The picture as it stands now, to paint elsewhere or later.
    PictureFrame frame() const;
    // Saves it as PNG, SVG or PDF by the name's suffix, beside the window's
    // thread; the save belongs to the pane until taken over.
    PictureSave *save(const QString &fileName, const QString &title);

    // The call that made what is drawn at `point`, by its number: the
    // nearest stroke, or the disc there.
    std::optional<std::uint64_t> callAt(QPointF point) const;
    // Where a point of the drawing lands in the pane.
    QPointF toPane(double x, double y) const { return fitting(frame(), size()).map(QPointF(x, y)); }

    // Drawings of more strokes than this are painted from a raster; at
    // first those whose strokes are fine lines: a raster's lines are.
    void setRasterFrom(std::size_t strokes) { m_rasterFrom = strokes; }
    // The raster for the pane's size is still being made.
    bool preparing() const { return m_builder.joinable(); }

signals:
    // A click on a stroke or a disc: the way to the call that made it.
    void callChosen(const Path &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    double unit() const;
    bool rastered() const;
    // How the frame's strokes are painted: from the raster for the pane's
    // size where the drawing is large, once made.
    StrokesFrom strokesFrom(const PictureFrame &f);
    void startRaster(const PictureFrame &f, QSize pixels, const QTransform &toPixels);
    void stopRaster();

    const PictureModel *m_model = nullptr;
    const Walk *m_walk = nullptr;
    QString m_problem;

    std::size_t m_rasterFrom = PictureFrame::mostWide;
    std::shared_ptr<const DrawingRaster> m_raster;
    // The strokes made up to a step in ink, kept from one paint to the next
    // so a step changes only its own pixels; and it with the marked ones.
    QImage m_inked, m_shown;
    std::uint64_t m_inkedTo = 0;
    // A raster on its way, where it is made for which pixels, and its
    // thread, cancelled when no longer wanted; or the pixels for which none
    // could be made, the strokes then painted one by one.
    struct Target {
        QSize pixels;
        QTransform toPixels;
        bool operator==(const Target &) const = default;
    };
    std::optional<Target> m_building, m_failed;
    std::thread m_builder;
    std::shared_ptr<std::atomic<bool>> m_cancelBuild;
};
