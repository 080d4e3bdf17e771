#pragma once

// The call tree: every call begun so far a box with its arguments and, once
// it has returned, its value; base cases marked, wrapped values flagged, the
// current call highlighted. Children stand left to right in the order they
// are called. Zoom with the wheel or + and -, pan by dragging or with the
// arrow keys; 0 shows the whole width. A click on a box goes to its call.
// Only what lies in view is drawn, so millions of calls cost no more than a
// screenful.

#include <QWidget>

#include <cstdint>
#include <functional>

#include <vector>

class Walk;

class CallTree : public QWidget
{
    Q_OBJECT

public:
    explicit CallTree(QWidget *parent = nullptr);

    // A new run, or the same recorded further (keeping zoom and place):
    // the layout is computed once for all its recorded calls.
    void setWalk(const Walk *walk, bool keepView = false);
    // The walk has stepped: redraw, and bring the current call into view.
    void stepped();

    double scale() const { return m_scale; }
    // Where a call's box stands, in the widget's coordinates.
    QRectF boxOf(std::uint32_t call) const;

signals:
    // A click on a call's box.
    void callChosen(std::uint32_t call);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double columnOf(std::uint32_t call) const;
    // The calls begun so far whose boxes lie in view.
    void forEachInView(const std::function<void(std::uint32_t)> &visit) const;
    void zoomAt(double factor, QPointF at);
    void fitWidth();
    void keepInView(std::uint32_t call);

    const Walk *m_walk = nullptr;
    // Column of each call; a leaf takes the next column, a parent stands
    // over the middle of its children. Empty for a chain: all in column 0.
    std::vector<float> m_column;
    // Leaves among the calls before each call, so a subtree's columns are
    // known without visiting it.
    std::vector<std::uint32_t> m_leavesBefore;
    double m_boxWidth = 120, m_columnWidth = 132;
    double m_scale = 1.0;
    QPointF m_offset; // where column 0, depth 0 lies on screen
    QPoint m_dragFrom;
    bool m_dragged = false;
};
