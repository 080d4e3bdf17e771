// Lists of numbers as bars: the pane beside the tree only for runs that take
// or give them, the current call's lists at its entry and its result after
// its return, both ways and on a jump; a list of a hundred thousand numbers
// in pixel columns; and, in the window, tooltips, the stack and saved text
// with lists whole, and a list or word guessed before a return.

#include "barspane.h"
#include "examples.h"
#include "palette.h"
#include "picture.h"
#include "viewer.h"

#include "editor.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

const QString mergeSort = QString::fromUtf8(
    "mische(a, b) = b falls a = []; a falls b = []\n"
    "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
    "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
    "sortiere(l) = l falls länge(l) ≤ 1\n"
    "    = mische(sortiere(teil(l, 0, länge(l) div 2)), sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n");

struct Shown {
    std::shared_ptr<Interpreter> interpreter;
    std::unique_ptr<InterpretedRun> run;
    std::unique_ptr<Walk> walk;
};

Shown show(const std::string &text, const std::string &call)
{
    TextError error;
    const auto program = parseProgram(text, &error);
    if (!program)
        qFatal("%s", error.message.c_str());
    const auto request = parseCall(*program, call, &error);
    if (!request)
        qFatal("%s", error.message.c_str());
    Shown s;
    s.interpreter = std::make_shared<Interpreter>(*program, Arithmetic::Exact);
    s.interpreter->run(*request);
    s.run = std::make_unique<InterpretedRun>(s.interpreter);
    s.walk = std::make_unique<Walk>(*s.run);
    return s;
}

// A step's rows as "l: 3 1 2 | Ergebnis: 1 2 3".
QString rowsOf(const BarsShown &shown)
{
    QStringList rows;
    for (const BarsRow &r : shown.rows) {
        QStringList numbers;
        for (const double h : r.heights)
            numbers << QString::number(h);
        rows << r.name + ": " + numbers.join(' ');
    }
    return rows.join(" | ");
}

struct OwnViewer : ViewerWindow {
    OwnViewer()
    {
        window.show();
        auto *list = find<QComboBox>("cbBeispiel");
        list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
    }
    bool show(const QString &definitions, const QString &call)
    {
        find<DefinitionEditor>("editor")->setPlainText(definitions);
        find<QComboBox>("cbAufruf")->setEditText(call);
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !window.computing(); }, 20000) && window.walk();
    }
};

} // namespace

class TestSichtBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestSettings("tst_sicht_bars"); }
    void columns_data();
    void columns();
    void stepsWithTheWalk();
    void paneOnlyForListsOfNumbers_data();
    void paneOnlyForListsOfNumbers();
    void partsKeepTheirHeights();
    void hundredThousandPaint();
    void labelsWhereTheyFit();
    void wholeTextInTooltipsStackAndSaving();
    void listPredicted();
};

void TestSichtBars::columns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::newRow("fewer numbers than columns") << 5 << 100;
    QTest::newRow("as many") << 7 << 7;
    QTest::newRow("uneven share") << 1000 << 7;
    QTest::newRow("a hundred thousand") << 100000 << 613;
    QTest::newRow("one column") << 50 << 1;
}

// Every number lands in exactly one column, in order, and each column's
// span is that of its numbers.
void TestSichtBars::columns()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    std::vector<double> heights(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        heights[std::size_t(i)] = double((i * 7919) % 1009) - 300;
    const auto got = barsColumns(heights, std::size_t(columns));
    QCOMPARE(got.size(), std::size_t(std::min(count, columns)));
    // Rebuilt by brute force: column of number i, as a share of the width.
    std::vector<double> low(got.size(), 1e300), high(got.size(), -1e300);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const std::size_t c = i * got.size() / heights.size();
        low[c] = std::min(low[c], heights[i]);
        high[c] = std::max(high[c], heights[i]);
    }
    for (std::size_t c = 0; c < got.size(); ++c) {
        QCOMPARE(got[c].low, low[c]);
        QCOMPARE(got[c].high, high[c]);
    }
    QVERIFY(barsColumns({}, 10).empty());
}

// Merge sort of three: each call's list as it begins, its sorted list once
// it has returned, forward, back and on a jump.
void TestSichtBars::stepsWithTheWalk()
{
    Shown s = show(mergeSort.toStdString(), "sortiere([3, 1, 2])");
    BarsPane pane;
    pane.resize(400, 300);
    pane.setRun(s.run.get(), s.walk.get());
    QVERIFY(pane.shown().rows.empty());
    const QStringList expected{
        "l: 3 1 2",                           // sortiere([3, 1, 2]) begins
        "l: 3",                               // sortiere([3])
        "l: 3 | Ergebnis: 3",                 // returns
        "l: 1 2",                             // sortiere([1, 2])
        "l: 1",                               //
        "l: 1 | Ergebnis: 1",                 //
        "l: 2",                               //
        "l: 2 | Ergebnis: 2",                 //
        "a: 1 | b: 2",                        // mische([1], [2])
        "a:  | b: 2",                         // mische([], [2]): an empty list
        "a:  | b: 2 | Ergebnis: 2",           //
        "a: 1 | b: 2 | Ergebnis: 1 2",        //
        "l: 1 2 | Ergebnis: 1 2",             // sortiere([1, 2]) returns
        "a: 3 | b: 1 2",                      // mische([3], [1, 2])
    };
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(s.walk->forward());
        pane.stepped();
        QCOMPARE(rowsOf(pane.shown()), expected[i]);
    }
    for (int i = expected.size() - 2; i >= 0; --i) {
        QVERIFY(s.walk->back());
        pane.stepped();
        QCOMPARE(rowsOf(pane.shown()), expected[i]);
    }
    QVERIFY(s.walk->toEnd());
    pane.stepped();
    QCOMPARE(rowsOf(pane.shown()), "l: 3 1 2 | Ergebnis: 1 2 3");
    QVERIFY(pane.shown().rows.back().result);
    // A screen reader is told the lists.
    QCOMPARE(pane.accessibleDescription(),
             "Liste l von sortiere([3, 1, 2]): 3, 1, 2; Ergebnis von sortiere([3, 1, 2]): 1, 2, 3");
    std::string why;
    const auto way = s.run->parseWay("sortiere([3, 1, 2]) → sortiere([1, 2])", &why);
    QVERIFY2(way, why.c_str());
    s.walk->moveTo(*way);
    pane.stepped();
    QCOMPARE(rowsOf(pane.shown()), "l: 1 2");
}

void TestSichtBars::paneOnlyForListsOfNumbers_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<bool>("picture");
    QTest::newRow("merge sort") << "Mergesort" << true << false;
    QTest::newRow("a list's sum: numbers in, a number out") << "Summe einer Liste" << true << false;
    QTest::newRow("binary digits: a number in, a word out") << "Binärdarstellung" << false << false;
    QTest::newRow("words") << "Wort umkehren" << false << false;
    QTest::newRow("lists of words") << "Teilmengen" << false << false;
    QTest::newRow("numbers only") << "Fibonacci-Zahlen" << false << false;
    QTest::newRow("a drawing") << "Koch-Kurve" << false << true;
}

// Bars beside the tree where the first call takes or gives a list of
// numbers, never together with a picture; gone with the next run.
void TestSichtBars::paneOnlyForListsOfNumbers()
{
    QFETCH(QString, title);
    QFETCH(bool, bars);
    QFETCH(bool, picture);
    OwnViewer v;
    auto *list = v.find<QComboBox>("cbBeispiel");
    list->setCurrentIndex(list->findText(title));
    QVERIFY(list->currentIndex() >= 0);
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !v.window.computing(); }, 20000) && v.window.walk());
    QCOMPARE(v.find<BarsPane>("bars")->isVisible(), bars);
    QCOMPARE(v.find<PicturePane>("picture")->isVisible(), picture);
    QVERIFY(v.show(QStringLiteral("f(n) = n"), QStringLiteral("f(1)")));
    QVERIFY(!v.find<BarsPane>("bars")->isVisible());
}

// The tallest run of the bars' colour in any pixel column.
int tallestBar(const BarsPane &pane)
{
    QImage image(pane.size(), QImage::Format_RGB32);
    QPainter p(&image);
    paintBars(p, QSizeF(pane.size()), pane.shown(), pane.unit());
    p.end();
    int tallest = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = image.pixel(x, y) == QColor(colours::bar).rgb() ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    return tallest;
}

// A part of the list is drawn to the first call's scale: sortiere([1])'s bar
// a third as high as the 3 in sortiere([3, 1, 2]).
void TestSichtBars::partsKeepTheirHeights()
{
    Shown s = show(mergeSort.toStdString(), "sortiere([3, 1, 2])");
    BarsPane pane;
    pane.resize(900, 400);
    pane.setRun(s.run.get(), s.walk.get());
    s.walk->forward();
    pane.stepped();
    const int whole = tallestBar(pane);
    for (int i = 0; i < 4; ++i)
        s.walk->forward();
    pane.stepped();
    QCOMPARE(rowsOf(pane.shown()), "l: 1");
    const int part = tallestBar(pane);
    QVERIFY2(whole > 60 && std::abs(3 * part - whole) <= 3, qPrintable(QString("%1 %2").arg(whole).arg(part)));
}

// A hundred thousand numbers in a pane a few hundred pixels wide: every
// pixel column painted to the height of its largest number.
void TestSichtBars::hundredThousandPaint()
{
    // Made by halves, too long to type; f's return shows its list twice.
    Shown s = show("zahlen(a, b) = [] falls a > b; [5000] falls a = b und a = 77777\n"
                   "    = [(a · 7919) mod 1000] falls a = b\n"
                   "    = zahlen(a, (a + b) div 2) + zahlen((a + b) div 2 + 1, b) sonst\n"
                   "g(n) = f(zahlen(1, n))\n"
                   "f(l) = l\n",
                   "g(100000)");
    BarsPane pane;
    pane.resize(640, 480);
    pane.setRun(s.run.get(), s.walk.get());
    QVERIFY(s.walk->toEnd() && s.walk->back());
    pane.stepped();
    QCOMPARE(pane.shown().rows.size(), std::size_t(2));
    QCOMPARE(pane.shown().rows[0].heights.size(), std::size_t(100000));
    QVERIFY(pane.shown().rows[0].labels.empty());
    QImage image(pane.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        paintBars(p, QSizeF(pane.size()), pane.shown(), pane.unit());
    }
    // The one large number stands out as a column of the bar's colour
    // reaching high; the rest of the row is low.
    int tall = 0, inked = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool any = false;
        int top = image.height();
        for (int y = 0; y < image.height() / 2; ++y)
            if (image.pixel(x, y) == QColor(colours::bar).rgb())
                any = true, top = std::min(top, y);
        inked += any;
        tall += any && top < image.height() / 8;
    }
    QVERIFY2(inked > image.width() / 2, qPrintable(QString::number(inked)));
    QVERIFY2(tall >= 1 && tall <= 2, qPrintable(QString::number(tall)));
}

// Numbers under their bars only where each fits its bar.
void TestSichtBars::labelsWhereTheyFit()
{
    Shown s = show("f(l) = l", "f([5, 1234, 7])");
    BarsPane pane;
    pane.setRun(s.run.get(), s.walk.get());
    s.walk->forward();
    pane.stepped();
    const auto blackPixels = [&](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        paintBars(p, QSizeF(size), pane.shown(), pane.unit());
        p.end();
        // Below the bars, in the lower part: the labels' ink, not the bars' blue.
        int n = 0;
        for (int y = size.height() * 3 / 4; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                n += qRed(c) < 0x60 && qGreen(c) < 0x60 && qBlue(c) < 0x60;
            }
        return n;
    };
    QVERIFY(blackPixels(QSize(900, 300)) > 0);
    QCOMPARE(blackPixels(QSize(60, 300)), 0);
}

// A list longer than a box shows: whole in the tooltip, the stack's tooltip
// and the saved text, cut in the box.
void TestSichtBars::wholeTextInTooltipsStackAndSaving()
{
    OwnViewer v;
    QStringList numbers;
    for (int i = 0; i < 40; ++i)
        numbers << QString::number(100 + i);
    const QString whole = "[" + numbers.join(", ") + "]";
    QVERIFY(v.show(QStringLiteral("f(l) = g(l)\ng(l) = l"), "f(" + whole + ")"));
    v.keys(Qt::Key_Right, 3); // f, g, g returns
    auto *tree = v.find<CallTree>("tree");
    QString tip;
    for (int y = 0; y < tree->height() && tip.isEmpty(); y += 8)
        for (int x = 0; x < tree->width() && tip.isEmpty(); x += 8) {
            QHelpEvent help(QEvent::ToolTip, QPoint(x, y), tree->mapToGlobal(QPoint(x, y)));
            QCoreApplication::sendEvent(tree, &help);
            if (QToolTip::isVisible() && QToolTip::text().contains("g("))
                tip = QToolTip::text();
        }
    QVERIFY2(tip.contains("g(" + whole + ") = " + whole), qPrintable(tip));
    auto *stack = v.find<QListWidget>("lwStapel");
    QVERIFY(stack->item(0)->toolTip().contains("f(" + whole + ")"));
    QTemporaryDir dir;
    // Saved as text, whole or the part in view.
    for (const auto part : {SichtWindow::TreePart::Whole, SichtWindow::TreePart::View}) {
        const QString file = dir.filePath("baum.txt");
        QCOMPARE(v.window.saveTo(file, part), QString());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY2(text.contains("g(" + whole + ") = " + whole), qPrintable(text));
    }
}

// Before merge sort's first return, its list is guessed: right as a list
// however spaced, wrong with an element off.
void TestSichtBars::listPredicted()
{
    OwnViewer v;
    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    QVERIFY(v.show(mergeSort, QStringLiteral("sortiere([3, 1, 2])")));
    auto *guess = v.find<QLineEdit>("eVorhersage");
    auto *verdict = v.find<QLabel>("lUrteil");
    v.keys(Qt::Key_Right, 3); // sortiere([3, 1, 2]), sortiere([3]), its return asked
    QCOMPARE(v.window.walk()->position(), Count(2));
    QTest::keyClicks(guess, "[ 3 ]");
    QTest::keyClick(guess, Qt::Key_Return);
    QVERIFY2(verdict->text().startsWith("Richtig"), qPrintable(verdict->text()));
    QCOMPARE(v.window.walk()->position(), Count(3));
    v.keys(Qt::Key_Right, 3); // sortiere([1, 2]), sortiere([1]), asked
    QTest::keyClicks(guess, "[2]");
    QTest::keyClick(guess, Qt::Key_Return);
    QCOMPARE(verdict->text(), "Falsch: sortiere([1]) gibt [1] zurück, nicht [2].");
    QCOMPARE(v.window.walk()->position(), Count(6));
}

QTEST_MAIN(TestSichtBars)
#include "tst_sicht_bars.moc"
