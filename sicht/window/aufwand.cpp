#include "aufwand.h"

#include "ui_aufwand.h"

#include "application.h"
#include "export.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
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

} // namespace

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
    connect(ui->bSchliessen, &QPushButton::clicked, this, &QWidget::close);
}

AufwandWindow::~AufwandWindow() = default;

void AufwandWindow::setCosts(CallCosts costs)
{
    m_costs = std::move(costs);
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
    // "von" past "bis" counts the same range the other way round.
    const std::int64_t from = std::min(ui->sbVon->value(), ui->sbBis->value());
    const std::int64_t to = std::max(ui->sbVon->value(), ui->sbBis->value());
    m_from = from;
    m_counts.clear();
    for (const CallCountSeries &s : m_costs.series)
        m_counts.push_back(s.calls(from, to));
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
    x->setTitleText(QStringLiteral("n"));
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
        log->setLabelFormat(QStringLiteral("%g"));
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
