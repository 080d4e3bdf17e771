#pragma once

// The call tree at any scale. Every call is a box with its arguments and,
// once it has returned, its value; calls not begun yet are drawn faint, the
// current one highlighted, base cases and wrapped values marked. A subtree
// too small to see is one folded box labelled with its number of calls; it
// unfolds as the view zooms in on it, as the steps go into it, or on a
// click. A stack too deep for the screen shows its top and bottom with the
// levels between folded into one. So Fib(2147483647) draws as fast as
// Fib(5): only what is shown is ever laid out.
//
// Zoom with the wheel or + and -, pan by dragging or with the arrow keys;
// 0 fits what is shown. A click on a box goes to its call.

#include "walk.h"

#include <QWidget>

#include <memory>
#include <set>
#include <vector>

class CallTree : public QWidget
{
    Q_OBJECT

public:
    explicit CallTree(QWidget *parent = nullptr);

    // A new run, or none; the walk outlives the view's use of it.
    void setWalk(const Walk *walk);
    // What to do while there is no run.
    void setPrompt(const QString &prompt);
    // The walk has stepped: redraw, unfold down to the current call and
    // bring it into view.
    void stepped();

    // The view as it stands, for saving: the visible part drawn into any
    // painter, and the calls in view as lines of text, words and lists whole.
    void paintView(QPainter &p, QSizeF size) const;
    QStringList visibleText() const;
    // The whole tree as it stands at this step, apart from the view and at
    // its labels' own size: every call, or past as many boxes as a view
    // lays out, the levels from the top that fit them with the rest
    // folded. Drawn by its paintView at its size(); none without a run.
    std::unique_ptr<CallTree> wholeTree() const;
    // Shown to a class: the current call stays in view after every zoom
    // too, not only after a step.
    void setPresenting(bool presenting);

    // For tests: the boxes shown and where.
    struct Shown {
        enum Kind { Box, Folded, Stretch };
        Kind kind;
        Path path;
        Call call;
        std::uint64_t levels = 0; // a stretch's folded levels
        int parent = -1;
        int row = 0;
        double column = 0;
    };
    const std::vector<Shown> &shown() const { return m_items; }
    QRectF boxOf(const Shown &item) const;
    double scale() const { return m_scale; }
    void zoomAt(double factor, QPointF at);
    void panBy(QPointF delta);
    // A compact count for a label: "78.176.337", "≈ 6,54 · 10^448.797.539".
    static QString shortCount(const Count &count);
    // What a fold says: the calls it hides, those below its call; under
    // the fold its noun goes on a line of its own.
    static QString foldText(const Engine &run, const Call &call, bool twoLines = false);

signals:
    // A click on a call's box.
    void callChosen(const Path &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Laid out for labels of 12 pixels, at scale 1.
    static constexpr double rowHeight = 74, boxHeight = 46, columnGap = 12, foldHeight = 16;
    // A fold's count is written under it, in the room its column has alone.
    static constexpr double foldTextHeight = 28;
    // Below this scale boxes are drawn without text.
    static constexpr double textScale = 0.45;

    // The first view of a run: whole where it fits readable, else from
    // the top as far as fits, the current call in view.
    void place();
    // Lays out what is shown: the unfolded calls, the way to the current
    // one, and folds for the rest.
    void layout();
    // Unfolds level by level while the whole tree fits the view, or
    // regardless, as far as boxes are laid out.
    void unfoldToFit(bool whole = false);
    // Unfolds the folded box nearest the point, as the view zooms in on it.
    void unfoldAt(QPointF at);
    bool fitsView() const;
    // The least scale at which labels count as readable.
    double readable() const;
    void keepAnchor(const Path &anchor, QPointF at);
    // Forgets unfolded calls far out of view once too many are shown.
    void prune();
    void fit();
    void keepInView(const QRectF &box);
    // The current call's box brought into view, where there is one.
    void followCursor();
    // A tree shown whole, not moved by hand, stays whole in view.
    bool keepWhole();
    // How far the laid-out items reach, in columns and rows.
    struct Extent {
        double left = 1e300, right = -1e300;
        int rows = 0;
        bool folded = false;   // a subtree lies folded under its call
        bool onlyBoxes = true; // no fold, no stretch of levels
    };
    Extent extent() const;
    int itemAt(QPointF at) const;
    int cursorItem() const;
    QRectF viewRect() const;

    const Walk *m_walk = nullptr;
    std::set<Path> m_unfolded;
    std::vector<Shown> m_items;
    double m_boxWidth = 120;
    double m_scale = 1.0;
    double m_unit = 1.0; // the font's size over the 12 pixels boxes are laid out for
    QPointF m_offset; // where column 0, row 0 lies on screen
    QPoint m_dragFrom;
    bool m_dragged = false;
    bool m_moved = false; // zoomed or panned by hand since the last fit
    bool m_presenting = false;
    QString m_prompt;
};
