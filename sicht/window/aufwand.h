#pragma once

// The cost of a definition over n: the recurrence of its number of calls,
// its closed form, and the counts for a range of n as a table and as a chart
// on a logarithmic axis. It takes what it shows from CallCosts, whichever
// engine made them; the table is exact, the chart as exact as a picture is.

#include "callcounts.h"

#include <QWidget>

#include <memory>

namespace Ui {
class AufwandWindow;
}

class AufwandWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AufwandWindow(QWidget *parent = nullptr);
    ~AufwandWindow() override;

    void setCosts(CallCosts costs);
    // Counts from `from` to `to`, kept within what every series is counted for.
    void setRange(std::int64_t from, std::int64_t to);

    // The table as lines of CSV: a head, then n and every count in full.
    QStringList csv() const;
    // By the name's suffix, .png or .svg; the message of a failure, empty on success.
    QString saveChartTo(const QString &fileName) const;
    QString saveTableTo(const QString &fileName) const;

private:
    void measure();
    void showTable();
    void showChart();
    void chartClick();
    void tableClick();

    std::unique_ptr<Ui::AufwandWindow> ui;
    CallCosts m_costs;
    std::int64_t m_from = 1;
    std::vector<std::vector<Count>> m_counts; // per series, for n from m_from on
};
