#pragma once

// The cost of a definition over n: the recurrence of its number of calls,
// its closed form, and the counts for a range of n as a table and as a chart
// on a logarithmic axis. It takes what it shows from CallCosts, whichever
// engine made them; the table is exact, the chart as exact as a picture is.
// Counting may take long: it runs off the GUI thread, shows how far it has
// come, and can be cancelled, as the main window's own runs can.

#include "callcounts.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThread;

namespace Ui {
class AufwandWindow;
}

class AufwandWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AufwandWindow(QWidget *parent = nullptr);
    ~AufwandWindow() override;

    // Shows the costs and counts them for their first range.
    void setCosts(CallCosts costs);
    // As setCosts with what `find` gives, where finding takes runs: own
    // definitions search the n their runs end for. `find` runs off the GUI
    // thread and is handed the Progress to watch; none from it: nothing
    // around the call can be counted.
    void findCosts(std::function<std::optional<CallCosts>(Progress *)> find);
    // Counts from `from` to `to`, kept within what every series is counted for.
    void setRange(std::int64_t from, std::int64_t to);
    // Costs being found or counts being counted, off the GUI thread.
    bool counting() const { return m_job != nullptr; }
    // As the key "Abbrechen": what is counted by then is shown, and said not to be all.
    void cancel();

    // The table as lines of CSV: a head, then n and every count in full.
    QStringList csv() const;
    // By the name's suffix, .png or .svg; the message of a failure, empty on success.
    QString saveChartTo(const QString &fileName) const;
    QString saveTableTo(const QString &fileName) const;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    struct Job;
    // Runs `work` on the job in a thread of its own, dropping the job under
    // way; `done` takes the job over on the GUI thread once the thread has ended.
    void start(std::shared_ptr<Job> job, std::function<void(Job &)> work, void (AufwandWindow::*done)(Job &));
    void ended(QThread *thread, void (AufwandWindow::*done)(Job &));
    void found(Job &job);
    void counted(Job &job);
    void showProgress();
    void measure();
    void showTable();
    void showChart();
    void chartClick();
    void tableClick();

    std::unique_ptr<Ui::AufwandWindow> ui;
    CallCosts m_costs;
    std::int64_t m_from = 1;
    std::vector<std::vector<Count>> m_counts; // per series, for n from m_from on
    QString m_stopped; // why the counts shown are not all that was asked for
    // The job whose result is to be shown, and every thread not yet ended
    // with its job, dropped ones too. A thread touches its job only, never
    // the window; the window waits for them all before it goes.
    std::shared_ptr<Job> m_job;
    std::vector<std::pair<QThread *, std::shared_ptr<Job>>> m_workers;
    QElapsedTimer m_started; // since the job began
    QTimer m_progressTimer;
};
