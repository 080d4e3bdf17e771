#pragma once

// Lists of numbers as bars beside the tree, for a run that takes or gives
// them: the current call's lists as it begins, and once it has returned the
// list it gives below them, so a sort shows its parts going down and the
// sorted lists coming back up. A list wider than the pane in pixels is drawn
// a pixel column at a time, each column its lowest and highest number, so a
// list of a hundred thousand draws as fast as one of a hundred.

#include "interpreter.h"
#include "walk.h"

#include <QString>
#include <QWidget>

#include <vector>

// One list as shown: what it is, its numbers' heights, and their texts
// where the list is short enough to carry them.
struct BarsRow {
    QString name; // the parameter's, or "Ergebnis"
    QString title;
    std::vector<double> heights;
    std::vector<std::string> labels;
    bool result = false;
};

// What the pane shows at a step: the call, and its lists.
struct BarsShown {
    QString caption;
    std::vector<BarsRow> rows;
    QString note; // where there are no bars: why
    // The numbers the bars' scale takes in besides the rows' own: the first
    // call's, so a part keeps the heights it had in the whole.
    double low = 0, high = 0;
};

// `scale` the lowest and highest number the scale takes in.
BarsShown barsAt(const InterpretedRun &run, const Walk &walk, std::pair<double, double> scale = {0, 0});
// The lowest and highest number of the first call's lists.
std::pair<double, double> barsScale(const InterpretedRun &run);

// The lowest and highest number falling in each of `columns` equal columns
// of a list, in order.
struct BarsColumn {
    double low, high;
};
std::vector<BarsColumn> barsColumns(const std::vector<double> &heights, std::size_t columns);

// Paints what is shown into an area of `size`; `unit` a twelfth of the font
// in pixels.
void paintBars(QPainter &p, QSizeF size, const BarsShown &shown, double unit);

class BarsPane : public QWidget
{
    Q_OBJECT

public:
    explicit BarsPane(QWidget *parent = nullptr);

    // The run and walk shown, or none (nullptr); both outlive the pane's use
    // of them.
    void setRun(const InterpretedRun *run, const Walk *walk);
    // The walk has stepped: shows its call.
    void stepped();
    const BarsShown &shown() const { return m_shown; }
    // A twelfth of the pane's font in pixels, at least 1.
    double unit() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const InterpretedRun *m_run = nullptr;
    const Walk *m_walk = nullptr;
    std::pair<double, double> m_scale;
    BarsShown m_shown;
};
