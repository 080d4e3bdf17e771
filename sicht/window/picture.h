#pragma once

// The picture own definitions make, beside the tree: the towers with their
// discs or the turtle's drawing, exactly as far as the walk has come. The
// current call's strokes, or the discs it moved, stand out; a click on a
// stroke or a disc chooses the call that made it. What it shows comes from
// a PictureModel, so any step of Hanoi with 20 discs or Koch at level 7 is
// drawn at once.

#include "picturemodel.h"

#include <QWidget>

#include <optional>

class PicturePane : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePane(QWidget *parent = nullptr);

    // A new picture of the walk's run, or none (nullptr); both outlive the
    // pane's use of them.
    void setPicture(const PictureModel *model, const Walk *walk);
    // The walk has stepped: redraw.
    void stepped();

    // The picture as it stands, drawn into any painter, for saving.
    void paintView(QPainter &p, QSizeF size) const;
    // Saves it as PNG, SVG or PDF by the name's suffix; a German message
    // where that fails, else empty.
    QString saveTo(const QString &fileName, const QString &title) const;

    // The call that made what is drawn at `point`, by its number: the
    // nearest stroke, or the disc there.
    std::optional<std::uint64_t> callAt(QPointF point) const;
    // Where a point of the drawing lands in the pane.
    QPointF toPane(double x, double y) const { return fitting(size()).map(QPointF(x, y)); }

signals:
    // A click on a stroke or a disc: the way to the call that made it.
    void callChosen(const Path &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Where the drawing's coordinates land in an area of `size`.
    QTransform fitting(QSizeF size) const;
    double unit() const;
    void paintTowers(QPainter &p, QSizeF size) const;
    void paintDrawing(QPainter &p, QSizeF size) const;
    // Where the towers stand: a column per peg, the ground, a disc's height.
    struct Stand {
        double column, base, thick;
        int discs;
    };
    Stand standIn(QSizeF size) const;
    // The discs as painted: a rectangle per disc, with its mover.
    struct DiscShown {
        QRectF rect;
        Disc disc;
    };
    std::vector<DiscShown> discsIn(QSizeF size, const Towers &towers) const;

    const PictureModel *m_model = nullptr;
    const Walk *m_walk = nullptr;
    QRectF m_bounds; // of every stroke drawn in the whole run
    QString m_problem;
};
