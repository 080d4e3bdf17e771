// The cost window, headless: its table against the viewer's own runs, the
// stated formulas against counted recursions, the chart's axis past a
// double's range, the CSV, and the files it saves read back.

#include "aufwand.h"
#include "calls.h"
#include "progress.h"
#include "support.h"

#include <QChartView>
#include <QFile>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <chrono>
#include <thread>

namespace {

// The window counts off the GUI thread: its table is there once it is done.
void counted(AufwandWindow &window)
{
    if (!QTest::qWaitFor([&] { return !window.counting(); }, 30000))
        qFatal("still counting");
}

struct Shown {
    AufwandWindow window;

    Shown(Function f, std::int64_t from, std::int64_t to)
    {
        window.setCosts(callCosts(f));
        window.setRange(from, to);
        window.resize(900, 600);
        window.show();
        counted(window);
    }
    QTableWidget *table() { return window.findChild<QTableWidget *>(QStringLiteral("twAufrufe")); }
    QChart *chart() { return window.findChild<QChartView *>(QStringLiteral("chart"))->chart(); }
    // A cell's number without its grouping dots.
    QString cell(int row, int column) { return table()->item(row, column)->text().remove(u'.'); }
};

// Fib by an accumulator, counting its calls.
std::int64_t fibA(std::int64_t n, std::int64_t a, std::int64_t b, std::int64_t &calls)
{
    ++calls;
    return n <= 2 ? b : fibA(n - 1, b, a + b, calls);
}

QString countText(const Count &c)
{
    return QString::fromStdString(c.exact().get_str());
}

} // namespace

class TestSichtAufwand : public QObject
{
    Q_OBJECT

private slots:
    void tableAgreesWithTheRuns_data();
    void tableAgreesWithTheRuns();
    void formulasAgreeWithCountedRecursions();
    void pastADoublesRangeTheChartShowsLogarithms();
    void csv();
    void savedFilesReadBack();
    void countedOffTheGuiThreadAndCancelled();
};

void TestSichtAufwand::tableAgreesWithTheRuns_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("memoised");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("NFR") << int(Function::NFR) << 1 << false << 1 << 60;
    QTest::newRow("Summe") << int(Function::Summe) << 1 << false << 1 << 60;
    QTest::newRow("Quadratsumme") << int(Function::Quadratsumme) << 1 << false << 1 << 60;
    QTest::newRow("Potenz from its base case n = 0") << int(Function::Potenz) << 1 << false << 0 << 60;
    QTest::newRow("Fib") << int(Function::Fib) << 1 << false << 1 << 120;
    QTest::newRow("Fib with a memo, as the viewer counts it") << int(Function::Fib) << 2 << true << 1 << 120;
    QTest::newRow("Fib past a double's range, every digit") << int(Function::Fib) << 1 << false << 1470 << 1480;
}

void TestSichtAufwand::tableAgreesWithTheRuns()
{
    QFETCH(int, function);
    QFETCH(int, column);
    QFETCH(bool, memoised);
    QFETCH(int, from);
    QFETCH(int, to);
    const auto f = Function(function);
    Shown shown(f, from, to);
    QCOMPARE(shown.table()->rowCount(), to - from + 1);
    for (int n = from; n <= to; ++n) {
        // Potenz counts the same for every base.
        const Run run(Input{f, f == Function::Potenz ? 3 : n, n}, memoised);
        const int row = n - from;
        QCOMPARE(shown.cell(row, 0), QString::number(n));
        QCOMPARE(shown.cell(row, column), countText(run.calls(run.root())));
    }
}

void TestSichtAufwand::formulasAgreeWithCountedRecursions()
{
    // The accumulator version as its note defines it: value and calls.
    const std::vector<Count> accumulator = callCosts(Function::Fib).series.at(2).calls(1, 40, nullptr);
    for (std::int64_t n = 1; n <= 40; ++n) {
        std::int64_t calls = 0;
        QCOMPARE(fibA(n, 1, 1, calls), std::int64_t(fibonacci(std::uint64_t(n)).get_si()));
        QCOMPARE(accumulator[std::size_t(n - 1)], Count(std::uint64_t(calls)));
    }
    // ggT on neighbouring Fibonacci numbers: n − 1 calls, up to the last that fits 32 bits.
    const CallCountSeries gcd = callCosts(Function::ggT).series.at(0);
    QCOMPARE(gcd.highest, 45);
    const std::vector<Count> counts = gcd.calls(1, 45, nullptr);
    QCOMPARE(counts.front(), Count(1));
    for (std::int64_t n = 2; n <= 45; ++n)
        QCOMPARE(counts[std::size_t(n - 1)], Count(std::uint64_t(n - 1)));
}

void TestSichtAufwand::pastADoublesRangeTheChartShowsLogarithms()
{
    Shown small(Function::Fib, 1, 30);
    QVERIFY(qobject_cast<QLogValueAxis *>(small.chart()->axes(Qt::Vertical).value(0)));
    auto *naive = static_cast<QLineSeries *>(small.chart()->series().at(0));
    QCOMPARE(naive->at(29), QPointF(30, 2 * 832040 - 1));
    QVERIFY(small.window.findChild<QLabel *>(QStringLiteral("lHinweis"))->text().startsWith("Fib mit Akkumulator:"));

    // 2·F(n) − 1 passes 1,8 · 10^308 first at n = 1475.
    QVERIFY(2 * fibonacci(1474) - 1 < mpz_class("1" + std::string(308, '0')));
    Shown large(Function::Fib, 1400, 1500);
    QVERIFY(qobject_cast<QValueAxis *>(large.chart()->axes(Qt::Vertical).value(0)));
    naive = static_cast<QLineSeries *>(large.chart()->series().at(0));
    const double log1500 = double(callCosts(Function::Fib).series[0].calls(1500, 1500, nullptr)[0].log10());
    QCOMPARE(naive->at(100), QPointF(1500, log1500));
    QVERIFY(large.window.findChild<QLabel *>(QStringLiteral("lHinweis"))->text().contains("Ab n = 1475 sind"));
}

void TestSichtAufwand::csv()
{
    Shown fib(Function::Fib, 1, 5);
    QCOMPARE(fib.window.csv(), QStringList({"n;Fib;Fib mit Gedächtnis;Fib mit Akkumulator", "1;1;1;1", "2;1;1;1",
                                            "3;3;3;2", "4;5;5;3", "5;9;7;4"}));
    // "von" past "bis" is the same range.
    fib.window.setRange(5, 1);
    counted(fib.window);
    QCOMPARE(fib.window.csv().size(), 6);
    Shown gcd(Function::ggT, 44, 45);
    QCOMPARE(gcd.window.csv(), QStringList({"n;ggT(F(n + 1), F(n))", "44;43", "45;44"}));
    // Beyond the 45 that fit, the range stops.
    gcd.window.setRange(1, 100);
    counted(gcd.window);
    QCOMPARE(gcd.window.csv().last(), "45;44");

    // Another source of counts, its name quoted where it holds a separator.
    CallCountSeries own{"f \"neu\"; eigen", {"A(n) = A(n − 1) + 2n − 1"}, "A(n) = n²", 0, 10, {}};
    own.calls = [](std::int64_t from, std::int64_t to, Progress *) {
        std::vector<Count> out;
        for (std::int64_t n = from; n <= to; ++n)
            out.emplace_back(std::uint64_t(n * n));
        return out;
    };
    AufwandWindow window;
    window.setCosts({"f(n)", {}, {own}, 2, 3});
    counted(window);
    QCOMPARE(window.csv(), QStringList({"n;\"f \"\"neu\"\"; eigen\"", "2;4", "3;9"}));
}

void TestSichtAufwand::savedFilesReadBack()
{
    Shown shown(Function::Fib, 1, 25);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QCoreApplication::processEvents(); // the chart lays out its legend late
    QTemporaryDir dir;
    const QString png = dir.filePath("aufwand.png"), svg = dir.filePath("aufwand.svg"),
                  csv = dir.filePath("aufwand.csv");
    QCOMPARE(shown.window.saveChartTo(png), QString());
    QCOMPARE(shown.window.saveChartTo(svg), QString());
    QCOMPARE(shown.window.saveTableTo(csv), QString());

    const QSize view = shown.window.findChild<QChartView *>(QStringLiteral("chart"))->viewport()->size();
    QCOMPARE(QImage(png).size(), view * 2);
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    QString text;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            text += xml.text();
    QVERIFY(!xml.hasError());
    QVERIFY(text.contains("Aufrufe von Fib(n) über n"));
    QVERIFY2(text.contains("Fib mit Gedächtnis"), qPrintable(text));
    // The log axis in German numbers, as the table has them.
    QVERIFY2(text.contains("100.000") && !text.contains("e+"), qPrintable(text));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(csvFile.readAll()), shown.window.csv().join(u'\n') + u'\n');

    QVERIFY(shown.window.saveChartTo(dir.filePath("aufwand.pdf")).contains(".png oder .svg"));
    QVERIFY(shown.window.saveTableTo(dir.filePath("fehlt/aufwand.csv")).contains("lässt sich nicht schreiben"));
}

void TestSichtAufwand::countedOffTheGuiThreadAndCancelled()
{
    // A series slow to count, as own definitions can be: n² each, 20 ms an n,
    // stopping where it is cancelled.
    CallCountSeries slow{"q(n)", {"A(n) = 1"}, "", 0, 1000, {}};
    slow.calls = [](std::int64_t from, std::int64_t to, Progress *progress) {
        std::vector<Count> out;
        for (std::int64_t n = from; n <= to && !(progress && progress->cancel); ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            out.emplace_back(std::uint64_t(n * n));
        }
        return out;
    };
    AufwandWindow window;
    window.resize(900, 600);
    window.setCosts({"q(n)", {}, {slow}, 0, 3});
    window.show();
    // Counted in a thread of its own: the window is there at once, the table once counted.
    QVERIFY(window.counting());
    counted(window);
    QCOMPARE(window.csv(), QStringList({"n;q(n)", "0;0", "1;1", "2;4", "3;9"}));
    auto *note = window.findChild<QLabel *>(QStringLiteral("lHinweis"));
    QVERIFY(!note->text().contains("Abgebrochen"));

    // A long count shows how far it has come, and stops on request with the
    // rows it has, said to be not all.
    window.setRange(0, 1000);
    QVERIFY(window.counting());
    auto *progress = window.findChild<QWidget *>(QStringLiteral("wZaehlt"));
    auto *said = window.findChild<QLabel *>(QStringLiteral("lZaehlt"));
    QTRY_VERIFY(progress->isVisible() && said->text().contains("gezählt"));
    QVERIFY2(said->text().startsWith("Zähle die Aufrufe für n = 0 bis 1000 … bis n = "), qPrintable(said->text()));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("bAbbrechen")), Qt::LeftButton);
    counted(window);
    QVERIFY(!progress->isVisible());
    const QStringList partial = window.csv();
    QVERIFY(partial.size() > 1 && partial.size() < 1002);
    QVERIFY2(note->text().startsWith(QStringLiteral("Abgebrochen: gezählt sind nur n = 0 bis %1.")
                                         .arg(partial.size() - 2)),
             qPrintable(note->text()));
    const qsizetype last = partial.size() - 2;
    QCOMPARE(partial.last(), QStringLiteral("%1;%2").arg(last).arg(last * last));

    // A new range counts anew, dropping the count under way.
    window.setRange(0, 1000);
    window.setRange(2, 3);
    counted(window);
    QCOMPARE(window.csv(), QStringList({"n;q(n)", "2;4", "3;9"}));
    QVERIFY(!note->text().contains("Abgebrochen"));

    // Closed while counting, it stops and says so.
    window.setRange(0, 1000);
    QVERIFY(window.counting());
    window.close();
    counted(window);
    QVERIFY(note->text().startsWith("Abgebrochen"));

    // Gone while counting, it stops and its threads end with it: under the
    // sanitizers, no thread touches the window afterwards.
    auto *gone = new AufwandWindow;
    gone->setCosts({"q(n)", {}, {slow}, 0, 1000});
    gone->show();
    QVERIFY(gone->counting());
    QTest::qWait(100);
    delete gone;
    QTest::qWait(50); // any event left for it would come now
}

TORVEX_TEST_MAIN(TestSichtAufwand)
#include "tst_sicht_aufwand.moc"
