#include "aufwand.h"

#include "ui_aufwand.h"

#include "application.h"
#include "export.h"

#include <QChart>
#include <QHideEvent>
#include <QLocale>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QThread>
#include <QValueAxis>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

QString digits(const Count &c)
{
    return c.isExact() ? qs(c.exact().get_str()) : qs(c.text());
}

// "1.346.268", as the viewer writes counts: "1,346,268" in English.
QString groupedDigits(const Count &c)
{
    if (!c.isExact())
        return qs(c.text());
    return qs(groupDigits(c.exact().get_str()));
}

QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The largest count a double holds, and so the log axis.
constexpr long double doubleDigits = std::numeric_limits<double>::max_exponent10;

// A tick every 1, 2 or 5 times a power of ten, about six along the axis.
double niceStep(double span)
{
    const double rough = std::max(1.0, span / 6);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * power >= rough)
            return f * power;
    return 10 * power;
}

// Every series for n from `from` to `to`, in blocks of rows, so that a
// count cancelled has whole rows: `last` is the last n of the rows so far.
// A recurrence counts from its start for each block, so the blocks double.
std::vector<std::vector<Count>> countRows(const std::vector<CallCountSeries> &series, std::int64_t from,
                                          std::int64_t to, Progress &progress, std::atomic<std::int64_t> &last)
{
    std::vector<std::vector<Count>> counts(series.size());
    for (std::int64_t first = from, size = 1; first <= to && !progress.cancel; first += size, size *= 2) {
        const std::int64_t end = std::min(to, first + size - 1);
        std::size_t rows = std::size_t(end - first + 1);
        for (std::size_t s = 0; s < series.size(); ++s) {
            std::vector<Count> block = series[s].calls(first, end, &progress);
            rows = std::min(rows, block.size());
            counts[s].insert(counts[s].end(), block.begin(), block.end());
        }
        if (rows < std::size_t(end - first + 1)) {
            for (auto &c : counts)
                c.resize(std::size_t(first - from) + rows);
            break;
        }
        last = end;
    }
    return counts;
}

} // namespace

// What a thread works on, shared with the window: a job dropped for a newer
// one lives on until its thread has seen that it is cancelled.
struct AufwandWindow::Job {
    Progress progress;
    // Set before the thread starts.
    bool finding = false;            // the costs, not yet counts
    std::int64_t from = 0, to = -1;  // the n to count
    std::atomic<std::int64_t> last;  // the last n counted in every series
    // The work's results, read once its thread has ended.
    std::optional<CallCosts> costs;
    std::vector<std::vector<Count>> counts;
    std::exception_ptr failure;
};

AufwandWindow::AufwandWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(new Ui::AufwandWindow)
{
    ui->setupUi(this);
    ui->chart->setRenderHint(QPainter::Antialiasing);
    ui->chart->chart()->legend()->setAlignment(Qt::AlignBottom);
    // The chart gets the room its legend needs; the table cuts long numbers.
    ui->splitter->setStretchFactor(0, 2);
    ui->splitter->setStretchFactor(1, 3);
    ui->splitter->setSizes({width() * 2 / 5, width() * 3 / 5});
    onEvent(ui->sbVon, &QSpinBox::valueChanged, this, &AufwandWindow::measure);
    onEvent(ui->sbBis, &QSpinBox::valueChanged, this, &AufwandWindow::measure);
    onEvent(ui->bDiagramm, &QPushButton::clicked, this, &AufwandWindow::chartClick);
    onEvent(ui->bTabelle, &QPushButton::clicked, this, &AufwandWindow::tableClick);
    onEvent(ui->bAbbrechen, &QPushButton::clicked, this, &AufwandWindow::cancel);
    onEvent(&m_progressTimer, &QTimer::timeout, this, &AufwandWindow::showProgress);
    connect(ui->bSchliessen, &QPushButton::clicked, this, &QWidget::close);
    ui->wZaehlt->hide();
    m_progressTimer.setInterval(100);
}

AufwandWindow::~AufwandWindow()
{
    // The threads are told to stop first, so they end together; the window
    // waits for them, as the main window waits for its run.
    for (const auto &[thread, job] : m_workers)
        job->progress.cancel = true;
    for (const auto &[thread, job] : m_workers) {
        thread->wait();
        delete thread;
    }
}

void AufwandWindow::start(std::shared_ptr<Job> job, std::function<void(Job &)> work,
                          void (AufwandWindow::*done)(Job &))
{
    cancel();
    m_job = job;
    // Nothing may unwind out of the thread: a failure is reported on the GUI thread.
    QThread *thread = QThread::create([job, work = std::move(work)] {
        try {
            work(*job);
        } catch (...) {
            job->failure = std::current_exception();
        }
    });
    m_workers.emplace_back(thread, job);
    // Queued to the window, so dropped with it.
    connect(thread, &QThread::finished, this, [this, thread, done] { invokeHandler([&] { ended(thread, done); }); });
    m_started.start();
    m_progressTimer.start();
    thread->start();
}

void AufwandWindow::ended(QThread *thread, void (AufwandWindow::*done)(Job &))
{
    const auto at
        = std::find_if(m_workers.begin(), m_workers.end(), [thread](const auto &w) { return w.first == thread; });
    const std::shared_ptr<Job> job = at->second;
    m_workers.erase(at);
    thread->wait();
    delete thread;
    // A job dropped for a newer one is not shown.
    if (job != m_job)
        return;
    m_job.reset();
    m_progressTimer.stop();
    ui->wZaehlt->hide();
    if (job->failure)
        std::rethrow_exception(job->failure);
    (this->*done)(*job);
}

void AufwandWindow::cancel()
{
    if (m_job)
        m_job->progress.cancel = true;
}

void AufwandWindow::hideEvent(QHideEvent *event)
{
    // Closed, or gone with the main window: nobody waits for the counts.
    // Minimised it goes on counting.
    if (!event->spontaneous())
        cancel();
    QWidget::hideEvent(event);
}

void AufwandWindow::showProgress()
{
    // Short counts come and go without a flicker.
    if (!m_job || m_started.elapsed() < 150)
        return;
    const Job &job = *m_job;
    if (job.finding)
        ui->lZaehlt->setText(tr("Suche die n, für die jede Rechnung endet … %1 verschiedene Aufrufe in der "
                                "laufenden Rechnung")
                                 .arg(qs(groupDigits(std::to_string(job.progress.calls.load())))));
    else if (job.last < job.from)
        ui->lZaehlt->setText(tr("Zähle die Aufrufe für n = %1 bis %2 …").arg(job.from).arg(job.to));
    else
        ui->lZaehlt->setText(tr("Zähle die Aufrufe für n = %1 bis %2 … bis n = %3 gezählt")
                                 .arg(job.from)
                                 .arg(job.to)
                                 .arg(job.last.load()));
    ui->wZaehlt->show();
}

void AufwandWindow::findCosts(std::function<std::optional<CallCosts>(Progress *)> find)
{
    // Nothing of what was shown before stays while the new costs are found.
    m_costs = {};
    m_counts.clear();
    m_stopped.clear();
    setWindowTitle(tr("Aufwand – Torvex"));
    ui->lTitel->clear();
    ui->lFormeln->clear();
    ui->sbVon->setEnabled(false);
    ui->sbBis->setEnabled(false);
    showTable();
    showChart();
    auto job = std::make_shared<Job>();
    job->finding = true;
    start(job, [find = std::move(find)](Job &j) { j.costs = find(&j.progress); }, &AufwandWindow::found);
}

void AufwandWindow::found(Job &job)
{
    if (job.costs)
        return setCosts(std::move(*job.costs));
    m_stopped = job.progress.cancel
        ? tr("Abgebrochen, bevor die n gefunden waren, für die jede Rechnung endet: nichts ist gezählt.")
        : tr("Für diesen Aufruf lässt sich der Aufwand über n nicht zählen: Sein letztes Argument ist weder eine "
             "ganze Zahl noch ein Wort oder eine Liste, oder schon die Aufrufe um 0 enden nicht.");
    showChart();
}

void AufwandWindow::setCosts(CallCosts costs)
{
    m_costs = std::move(costs);
    // The counts of what was shown before go at once: they are not these.
    m_counts.clear();
    m_stopped.clear();
    showTable();
    showChart();
    ui->sbVon->setEnabled(true);
    ui->sbBis->setEnabled(true);
    const QString title = qs(m_costs.title);
    setWindowTitle(tr("Aufwand von %1").arg(title));
    ui->lTitel->setText(tr("Wie viele Aufrufe %1 macht").arg(title));
    QStringList lines;
    for (const CallCountSeries &s : m_costs.series) {
        QStringList recurrence;
        for (const std::string &line : s.recurrence)
            recurrence << qs(line);
        lines << tr("%1: %2; geschlossen: %3")
                     .arg(qs(s.name), recurrence.join(QStringLiteral(", ")),
                          s.closedForm.empty() ? tr("keine Form bekannt") : qs(s.closedForm));
    }
    ui->lFormeln->setText(lines.join(u'\n'));
    // Only n that every series is counted for.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::min(), highest = std::numeric_limits<std::int64_t>::max();
    for (const CallCountSeries &s : m_costs.series) {
        lowest = std::max(lowest, s.lowest);
        highest = std::min(highest, s.highest);
    }
    const QSignalBlocker quietFrom(ui->sbVon), quietTo(ui->sbBis);
    ui->sbVon->setRange(int(lowest), int(highest));
    ui->sbBis->setRange(int(lowest), int(highest));
    setRange(m_costs.from, m_costs.to);
}

void AufwandWindow::setRange(std::int64_t from, std::int64_t to)
{
    {
        const QSignalBlocker quietFrom(ui->sbVon), quietTo(ui->sbBis);
        ui->sbVon->setValue(int(std::clamp<std::int64_t>(from, ui->sbVon->minimum(), ui->sbVon->maximum())));
        ui->sbBis->setValue(int(std::clamp<std::int64_t>(to, ui->sbBis->minimum(), ui->sbBis->maximum())));
    }
    measure();
}

void AufwandWindow::measure()
{
    // Before the costs are found there is no range to count.
    if (m_job && m_job->finding)
        return;
    // "von" past "bis" counts the same range the other way round.
    const std::int64_t from = std::min(ui->sbVon->value(), ui->sbBis->value());
    const std::int64_t to = std::max(ui->sbVon->value(), ui->sbBis->value());
    auto job = std::make_shared<Job>();
    job->from = from;
    job->to = to;
    job->last = from - 1;
    start(job, [series = m_costs.series](Job &j) { j.counts = countRows(series, j.from, j.to, j.progress, j.last); },
          &AufwandWindow::counted);
}

void AufwandWindow::counted(Job &job)
{
    m_from = job.from;
    m_counts = std::move(job.counts);
    // A count cancelled shows the rows it has, and says so.
    const std::size_t rows = m_counts.empty() ? 0 : m_counts.front().size();
    m_stopped.clear();
    if (!m_counts.empty() && rows < std::size_t(job.to - job.from + 1))
        m_stopped = rows == 0 ? tr("Abgebrochen, bevor ein n gezählt war.")
                              : tr("Abgebrochen: gezählt sind nur n = %1 bis %2.")
                                    .arg(job.from)
                                    .arg(job.from + std::int64_t(rows) - 1);
    showTable();
    showChart();
}

void AufwandWindow::showTable()
{
    QTableWidget *table = ui->twAufrufe;
    table->setUpdatesEnabled(false);
    table->clear();
    QStringList head{QStringLiteral("n")};
    for (const CallCountSeries &s : m_costs.series)
        head << qs(s.name);
    table->setColumnCount(int(head.size()));
    table->setHorizontalHeaderLabels(head);
    const int rows = m_counts.empty() ? 0 : int(m_counts.front().size());
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto *n = new QTableWidgetItem(QString::number(m_from + r));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(r, 0, n);
        for (std::size_t s = 0; s < m_counts.size(); ++s) {
            const Count &c = m_counts[s][std::size_t(r)];
            auto *item = new QTableWidgetItem(groupedDigits(c));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A long number is cut in its middle in the cell; the tip says how long.
            if (c.isExact() && c.log10() >= 15)
                item->setToolTip(tr("%1 Stellen").arg(digits(c).size()));
            table->setItem(r, int(s) + 1, item);
        }
    }
    table->verticalHeader()->hide();
    table->resizeColumnsToContents();
    // A column as wide as 24 digits at most: longer numbers are cut in their
    // middle, so both ends stay in sight; the CSV has every digit.
    const int widest = table->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000.000.000.000.000  "));
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, std::min(table->columnWidth(c), widest));
    table->setUpdatesEnabled(true);
}

void AufwandWindow::showChart()
{
    QChart *chart = ui->chart->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(tr("Aufrufe von %1 über n").arg(qs(m_costs.title)));
    // The axes' numbers grouped as every other number of the viewer:
    // 10.000.000, not 1e+07.
    chart->setLocale(qs(grouped(1000)).contains(u'.') ? QLocale(QLocale::German, QLocale::Germany)
                                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    chart->setLocalizeNumbers(true);

    // A count past a double's range has no place on a log axis: then all are
    // drawn by their logarithm on a linear one.
    long double least = std::numeric_limits<long double>::max(), most = 0;
    std::optional<std::int64_t> firstHuge;
    for (const auto &counts : m_counts)
        for (std::size_t i = 0; i < counts.size(); ++i) {
            least = std::min(least, counts[i].log10());
            most = std::max(most, counts[i].log10());
            if (counts[i].log10() >= doubleDigits && (!firstHuge || m_from + std::int64_t(i) < *firstHuge))
                firstHuge = m_from + std::int64_t(i);
        }
    const bool byLog = firstHuge.has_value();

    auto *x = new QValueAxis;
    // Of a word or list n is its length: the axis says so.
    x->setTitleText(m_costs.size.empty() ? QStringLiteral("n") : qs(m_costs.size));
    x->setLabelFormat(QStringLiteral("%d"));
    const std::int64_t last = m_from + std::int64_t(m_counts.empty() ? 0 : m_counts.front().size()) - 1;
    x->setRange(double(m_from), double(std::max(last, m_from + 1)));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(niceStep(double(last - m_from)));
    chart->addAxis(x, Qt::AlignBottom);

    QAbstractAxis *y;
    if (byLog) {
        auto *linear = new QValueAxis;
        linear->setTitleText(tr("Zehnerlogarithmus der Aufrufe"));
        linear->setLabelFormat(QStringLiteral("%d"));
        linear->setRange(std::floor(double(least)), std::ceil(double(most)));
        linear->applyNiceNumbers();
        y = linear;
    } else {
        auto *log = new QLogValueAxis;
        log->setTitleText(tr("Aufrufe (logarithmisch)"));
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%.0f"));
        log->setRange(1, std::pow(10.0, std::max(1.0, std::ceil(double(most)))));
        y = log;
    }
    chart->addAxis(y, Qt::AlignLeft);

    for (std::size_t s = 0; s < m_counts.size(); ++s) {
        auto *series = new QLineSeries;
        series->setName(qs(m_costs.series[s].name));
        QList<QPointF> points;
        for (std::size_t i = 0; i < m_counts[s].size(); ++i) {
            const Count &c = m_counts[s][i];
            const double value = byLog         ? double(c.log10())
                                 : c.isExact() ? c.exact().get_d()
                                               : double(std::pow(10.0L, c.log10()));
            points.append(QPointF(double(m_from + std::int64_t(i)), value));
        }
        series->replace(points);
        series->setPointsVisible(points.size() <= 40);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }

    QString note = qs(m_costs.note);
    if (!m_stopped.isEmpty())
        note = m_stopped + QString(note.isEmpty() ? "" : "\n") + note;
    if (byLog)
        note += QString(note.isEmpty() ? "" : "\n")
                + tr("Ab n = %1 sind die Aufrufe größer als die größte Gleitkommazahl (etwa 1,8 · 10^308), die "
                     "eine logarithmische Achse zeigen kann: das Diagramm zeigt deshalb ihren Zehnerlogarithmus, "
                     "die Tabelle die genauen Zahlen.")
                      .arg(QString::number(*firstHuge));
    ui->lHinweis->setText(note);
    ui->lHinweis->setVisible(!note.isEmpty());
}

QStringList AufwandWindow::csv() const
{
    QStringList head{QStringLiteral("n")};
    for (const CallCountSeries &s : m_costs.series)
        head << csvField(qs(s.name));
    QStringList lines{head.join(u';')};
    const std::size_t rows = m_counts.empty() ? 0 : m_counts.front().size();
    for (std::size_t r = 0; r < rows; ++r) {
        QStringList row{QString::number(m_from + std::int64_t(r))};
        for (const auto &counts : m_counts)
            row << digits(counts[r]);
        lines << row.join(u';');
    }
    return lines;
}

QString AufwandWindow::saveChartTo(const QString &fileName) const
{
    const auto format = formatOf(fileName);
    if (format != ExportFormat::Png && format != ExportFormat::Svg)
        return tr("Die Datei „%1“ hat keine der Endungen .png oder .svg.").arg(fileName);
    QGraphicsView *view = ui->chart;
    return exportPicture([view](QPainter &p, QSizeF size) { view->render(&p, QRectF(QPointF(), size)); },
                         view->viewport()->size(), *format, fileName, ui->chart->chart()->title());
}

QString AufwandWindow::saveTableTo(const QString &fileName) const
{
    return exportText(csv(), fileName);
}

void AufwandWindow::chartClick()
{
    const QString name = askSaveName(this, tr("Diagramm speichern"), tr("aufwand.png"),
                                     pictureFilter(ExportFormat::Png) + ";;" + pictureFilter(ExportFormat::Svg));
    if (!name.isEmpty())
        saveShowingFailure(this, [this, &name] { return saveChartTo(name); });
}

void AufwandWindow::tableClick()
{
    const QString name = askSaveName(this, tr("Tabelle speichern"), tr("aufwand.csv"), tr("CSV-Tabelle (*.csv)"));
    if (!name.isEmpty())
        saveShowingFailure(this, [this, &name] { return saveTableTo(name); });
}
