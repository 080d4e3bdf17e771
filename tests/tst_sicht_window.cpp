// The call viewer's window, headless: a whole run stepped by keyboard, what
// the banner says for wrong, never-ending, failing and wrapping inputs, the
// outline kept right row by row, the largest inputs at once, the memoised
// run in step, guesses judged before values show, the view saved, and the
// large view for a projector with colours that read on it.

#include "aufwand.h"
#include "calltree.h"
#include "language.h"
#include "outline.h"
#include "palette.h"
#include "sichtwindow.h"
#include "support.h"
#include "viewer.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QSlider>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QAbstractButton>
#include <QPushButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeView>
#include <QXmlStreamReader>

#include <cmath>
#include <QScreen>
#include <QGroupBox>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QSlider>
#include <QToolTip>

namespace {

using Viewer = ViewerWindow;

// The outline's rows, depth first, indented by depth.
QStringList rows(const QAbstractItemModel &m, const QModelIndex &parent = {}, int depth = 0)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r) {
        const QModelIndex i = m.index(r, 0, parent);
        out << QString(depth, u' ') + i.data().toString();
        out << rows(m, i, depth + 1);
    }
    return out;
}

// What the outline should show: every call begun, in the same form.
QStringList expectedRows(const Walk &w)
{
    QStringList out;
    const Engine &run = w.run();
    std::vector<std::pair<Path, Call>> next{{{}, run.root()}};
    while (!next.empty()) {
        const auto [path, call] = next.back();
        next.pop_back();
        if (!w.begun(path))
            continue;
        QString text = QString::fromStdString(w.label(path, call));
        if (w.hasReturned(path) && run.isBaseCase(call))
            text += QStringLiteral("  (Basisfall)");
        out << QString(int(call.depth), u' ') + text;
        for (int k = run.children(call); k-- > 0;) {
            Path down = path;
            down.push(k);
            next.push_back({down, run.child(call, k)});
        }
    }
    return out;
}

// WCAG's contrast of two colours, from their relative luminance.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

class TestSichtWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fib5ByKeyboard();
    void banner_data();
    void banner();
    void outlineFollowsEveryStep();
    void treeByMouseAndKeys();
    void largestInputsAtOnce();
    void memoisedInStep();
    void predictFirst();
    void saves();
    void savesTheWholeTree();
    void anotherExampleForgetsTheRun();
    void costWindowOpens();
    void fitsSmallScreens();
    void screenReaderHearsTheTexts();
    void outlineRowsSpoken_data();
    void outlineRowsSpoken();
    void stepKeysWhereverTheFocusIs_data();
    void stepKeysWhereverTheFocusIs();
    void deepOutlineRowsInView();
    void treeShowsFocusAndStaysReadable();
    void smallTreesStayWhole();
    void memoBesideKeepsTheRoots();
    void qtTextsInGerman();
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void buttonsInTheirOwnFont();
    void longInputKeepsTheWindow_data();
    void longInputKeepsTheWindow();
    void longWayWrittenBack();
    void everyAccessKeyPress();
    void playsOnAndTheOutlineFollows();
    void largeViewFitsAProjector_data();
    void largeViewFitsAProjector();
    void largeViewBackAndRemembered();
    void coloursReadOnAProjector_data();
    void coloursReadOnAProjector();
};

void TestSichtWindow::initTestCase()
{
    useTestSettings("tst_sicht_window");
}

void TestSichtWindow::init()
{
    QSettings().clear();
}

void TestSichtWindow::fib5ByKeyboard()
{
    Viewer v;
    QVERIFY(v.open());
    QCOMPARE(v.window.windowTitle(), QString("Torvex – Rekursion sichtbar"));
    v.show(Function::Fib, "5");
    v.keys(Qt::Key_Right, 17);
    QCOMPARE(v.text("eErgebnis"), QString()); // Fib(5) has not returned yet
    QVERIFY(v.find("bVor")->isEnabled());
    v.keys(Qt::Key_Right);
    QCOMPARE(v.text("eErgebnis"), "5");
    QCOMPARE(v.text("eAufrufe"), "9");
    QCOMPARE(v.text("eInsgesamt"), "9 = 2·F(5) − 1");
    QVERIFY(!v.find("bVor")->isEnabled());
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(0)->text(), "Fertig: Fib(5) = 5.");
    const QAbstractItemModel *outline = v.find<QTreeView>("tvGliederung")->model();
    QCOMPARE(outline->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             "Aufruf Fib(5), Tiefe 1, 9 Aufrufe, gibt 5 zurück, aktueller Aufruf");

    // To the start and back to the end by keyboard.
    v.keys(Qt::Key_Home);
    QCOMPARE(v.text("eAufrufe"), "0");
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(0)->text(), "Noch kein Aufruf.");
    v.keys(Qt::Key_End);
    QCOMPARE(v.text("eErgebnis"), "5");
    v.keys(Qt::Key_Left);
    QCOMPARE(v.text("eErgebnis"), QString());
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(0)->text(), "Fib(5) = 3 + 2");
}

void TestSichtWindow::banner_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("toEnd");
    QTest::addColumn<QString>("banner");
    QTest::newRow("typed text stays plain, quoted in German")
        << int(Function::Fib) << "<b>5</b>" << "" << false
        << "„<b>5</b>“ für n ist keine ganze Zahl. Torvex meldet dazu: "
           "„\"<b>5</b>\" is an invalid integer“.";
    QTest::newRow("the second number is named")
        << int(Function::Potenz) << "2" << "zehn" << false
        << "„zehn“ für n ist keine ganze Zahl. Torvex meldet dazu: "
           "„\"zehn\" is an invalid integer“.";
    QTest::newRow("a typed number past 32 bits says what it became")
        << int(Function::Fib) << "4294967301" << "" << false
        << "n = „4294967301“ passt nicht in 32 Bit. Wie Torvex behält der Viewer beim Einlesen nur die unteren 32 "
           "Bit: 4.294.967.301 − 1 · 4.294.967.296 = 5. Gezeigt wird also Fib(5).";
    QTest::newRow("ggT of negatives: the definition's value and the divisor")
        << int(Function::ggT) << "-12" << "-18" << true
        << "Achtung: Nach dieser Definition gibt ggT(-12, -18) den Wert -18 zurück, der größte gemeinsame Teiler "
           "ist aber 6.";
    QTest::newRow("negative exponent")
        << int(Function::Potenz) << "2" << "-3" << false
        << "Achtung: Nach dieser Definition gibt Potenz(2, -3) den Wert 1 zurück, 2 hoch -3 ist aber 1/8.";
    QTest::newRow("Summe(0)") << int(Function::Summe) << "0" << "" << false
                              << "Achtung: Nach dieser Definition gibt Summe(0) den Wert 1 zurück, die Summe ohne "
                                 "Summanden ist aber 0.";
    QTest::newRow("Fib(-3): no base case first, the 32-bit curiosity last")
        << int(Function::Fib) << "-3" << "" << false
        << "Fib(-3) erreicht keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert, und jeder Aufruf "
           "ruft Fib(n − 1) mit noch kleinerem n auf. Ein echter Rechner bricht lange vorher ab, wenn der Stapel voll "
           "ist: Der größte Stapel, den Torvex einer Rekursion gibt, fasst hier etwa "
           + QString::fromStdString(grouped(std::uint64_t(*fibStackDepth())))
           + " geschachtelte Aufrufe. Nur in diesem Modell geht es weiter: In 32 Bit läuft das Argument nach "
             "2.147.483.646 geschachtelten Aufrufen über (auf Fib(-2147483648) folgt Fib(2147483647)), und die "
             "Rekursion endet nach ≈ 2,93 · 10^897.595.079 Aufrufen (eine Zahl mit 897.595.080 Stellen). Jeder Wert, "
             "den ein Aufruf mit n < 1 zurückgibt, ist aus übergelaufenen Summen gebaut (⚠).\n"
             "Überlauf: Fib(47) ist der erste Aufruf, dessen Wert nicht in 32 Bit passt. Er liefert -1.323.752.223, "
             "der wahre Wert ist 2.971.215.073.";
    QTest::newRow("ggT(2, -4) calls itself back")
        << int(Function::ggT) << "2" << "-4" << false
        << "Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer "
           "wieder auf. Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.";
    QTest::newRow("ggT(5, 0) divides by zero, once reached")
        << int(Function::ggT) << "5" << "0" << true
        << "ggT(5, 0) teilt durch 0 und bricht ab. Torvex meldet dazu: „Division by zero“.";
    QTest::newRow("Potenz(3, 20) wraps")
        << int(Function::Potenz) << "3" << "20" << false
        << "Überlauf: Potenz(3, 20) ist der erste Aufruf, dessen Wert nicht in 32 Bit passt. Er liefert -808.182.895, "
           "der wahre Wert ist 3.486.784.401.";
    QTest::newRow("Fib(12) is all shown") << int(Function::Fib) << "12" << "" << true << "";
}

void TestSichtWindow::banner()
{
    QFETCH(int, function);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, toEnd);
    QFETCH(QString, banner);
    Viewer v;
    QVERIFY(v.open());
    v.show(Function(function), a, b);
    if (toEnd)
        v.keys(Qt::Key_End);
    auto *label = v.find<QLabel>("lBanner");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->isVisible(), !banner.isEmpty());
    QCOMPARE(label->text(), banner);
    // The line of the definition marked, and read out, is the case the call
    // at hand took: a base case's line where it called nothing.
    if (toEnd) {
        const Walk &w = *v.window.walk();
        const Engine &run = w.run();
        const DefinitionLine line = run.definition(w.place().call)[run.branch(w.place().call)];
        const QString name = v.find<QLabel>("lDefinition")->accessibleName();
        QVERIFY2(name.contains("gewählter Fall: " + QString::fromStdString(line.text)), qPrintable(name));
        if (run.isBaseCase(w.place().call))
            QCOMPARE(line.kind, DefinitionLine::Base);
    }
}

void TestSichtWindow::outlineFollowsEveryStep()
{
    // One step at a time a row comes, goes or gets its value; the tester
    // checks every change the model announces, the rows are compared to
    // the calls begun.
    Viewer v;
    QVERIFY(v.open());
    auto *view = v.find<QTreeView>("tvGliederung");
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    v.show(Function::Fib, "6");
    const Walk &w = *v.window.walk();
    const auto check = [&] {
        QCOMPARE(rows(*view->model()), expectedRows(w));
        if (!w.atStart())
            QVERIFY(static_cast<const Outline *>(view->model())->pathAt(view->currentIndex()) == w.place().path);
    };
    while (!w.atEnd()) {
        v.keys(Qt::Key_Right);
        check();
    }
    for (int i = 0; i < 7; ++i) {
        v.keys(Qt::Key_Left);
        check();
    }
    v.keys(Qt::Key_Home);
    check();
    v.keys(Qt::Key_Right, 3);
    check();
    // Enter on a row goes to where that call begins.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(w.position(), Count(1));
}

void TestSichtWindow::treeByMouseAndKeys()
{
    Viewer v;
    QVERIFY(v.open());
    // Room for the whole tree whatever the fonts' widths.
    v.window.resize(1400, 900);
    v.show(Function::Fib, "5");
    v.keys(Qt::Key_End);
    auto *tree = v.find<CallTree>("tree");
    // A click on the box of Fib(4)'s second call, Fib(2), goes to where it
    // begins: the stack shows the way down to it.
    Path second;
    second.push(0);
    second.push(1);
    const CallTree::Shown *fib2 = shownAt(*tree, second);
    QVERIFY(fib2);
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->boxOf(*fib2).center().toPoint());
    QCOMPARE(v.window.walk()->position(), Count(9));
    QCOMPARE(v.find<QListWidget>("lwStapel")->count(), 3);
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(2)->text(), "Fib(2)");
    // Zoom about the middle keeps the middle where it is.
    tree->setFocus();
    const QPointF before = tree->boxOf(tree->shown()[0]).center();
    const double scale = tree->scale();
    QTest::keyClick(tree, Qt::Key_Plus);
    QCOMPARE(tree->scale(), 1.25 * scale);
    const QPointF middle(tree->width() / 2.0, tree->height() / 2.0);
    const double x = tree->boxOf(tree->shown()[0]).center().x();
    QCOMPARE(x - middle.x(), 1.25 * (before.x() - middle.x()));
    // The arrow keys move the view.
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(tree->boxOf(tree->shown()[0]).center().x(), x - 60);
}

void TestSichtWindow::largestInputsAtOnce()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "40");
    QCOMPARE(v.text("eInsgesamt"), "204.668.309 = 2·F(40) − 1");
    QCOMPARE(v.find<QLabel>("lSchritt")->text(), "Schritt 0 von 409.336.618");

    // The largest tree, two billion levels down by a typed way: the stack
    // shows its ends, the tree folds the levels between, and a step goes on.
    v.show(Function::Fib, "2147483647");
    auto *way = v.find<QLineEdit>("eWeg");
    way->setText("Fib(2147483647) -> ... -> Fib(5) -> Fib(3)");
    QTest::keyClick(way, Qt::Key_Return);
    QCOMPARE(v.find<QLabel>("lBanner")->text().left(9), "Überlauf:");
    QCOMPARE(way->text(), "Fib(2147483647) → … → Fib(5) → Fib(3)");
    QCOMPARE(v.text("eAufrufe"), "2.147.483.649");
    auto *stack = v.find<QListWidget>("lwStapel");
    QCOMPARE(stack->item(0)->text(), "Fib(2147483647) = □ + Fib(2147483645)");
    QCOMPARE(stack->item(1)->text(), "  … 2.147.483.583 weitere Aufrufe dazwischen …");
    QCOMPARE(stack->item(stack->count() - 2)->text(), "Fib(5) = 3 + □");
    QCOMPARE(stack->item(stack->count() - 1)->text(), "Fib(3)");
    const auto *tree = v.find<CallTree>("tree");
    QVERIFY(tree->shown().size() < 100);
    QVERIFY(std::any_of(tree->shown().begin(), tree->shown().end(),
                        [](const CallTree::Shown &s) { return s.kind == CallTree::Shown::Stretch; }));
    v.keys(Qt::Key_Right);
    QCOMPARE(stack->item(stack->count() - 1)->text(), "Fib(2)");
    v.keys(Qt::Key_Left);
    v.keys(Qt::Key_Left);
    QCOMPARE(stack->item(stack->count() - 1)->text(), "Fib(5) = 3 + Fib(3)");

    // A typed way that is wrong says why, as plain text.
    way->setText("Fib(2147483647) → <b>");
    QTest::keyClick(way, Qt::Key_Return);
    QVERIFY(v.find<QLabel>("lBanner")->text().startsWith("„<b>“ ist kein Aufruf"));
}

void TestSichtWindow::memoisedInStep()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "6");
    auto *memo = v.find<QCheckBox>("cbGedaechtnis");
    QVERIFY(memo->isVisible());
    memo->setChecked(true);
    auto *label = v.find<QLabel>("lGedaechtnis");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), "Mit Gedächtnis: Schritt 0 von 18, 9 Aufrufe; ohne Gedächtnis 15 Aufrufe.\nTabelle: noch leer");
    v.keys(Qt::Key_Right, 5); // Fib(6) Fib(5) Fib(4) Fib(3) Fib(2), and back from it
    v.keys(Qt::Key_Right);
    QCOMPARE(v.window.memoWalk()->position(), Count(6));
    v.keys(Qt::Key_Right, 12);
    // The memoised run is done after 18 steps, the plain one goes on.
    QCOMPARE(label->text(), "Mit Gedächtnis: Schritt 18 von 18, 9 Aufrufe; ohne Gedächtnis 15 Aufrufe.\n"
                            "Tabelle: F(1) = 1, F(2) = 1, "
                            "F(3) = 2, F(4) = 3, F(5) = 5, F(6) = 8");
    QVERIFY(!v.window.walk()->atEnd());
    v.keys(Qt::Key_Left, 10);
    QCOMPARE(v.window.memoWalk()->position(), Count(8));
    QCOMPARE(label->text(),
             "Mit Gedächtnis: Schritt 8 von 18, 9 Aufrufe; ohne Gedächtnis 15 Aufrufe.\nTabelle: F(1) = 1, F(2) = 1");
    // Only Fib has it.
    v.show(Function::Summe, "5");
    QVERIFY(!memo->isVisible());
    QVERIFY(!label->isVisible());
}

void TestSichtWindow::predictFirst()
{
    Viewer v;
    QVERIFY(v.open());
    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    v.show(Function::Fib, "3");
    v.keys(Qt::Key_Right, 2); // Fib(3), Fib(2)
    auto *tree = v.find<CallTree>("tree");
    auto *guess = v.find<QLineEdit>("eVorhersage");
    auto *verdict = v.find<QLabel>("lUrteil");
    QCOMPARE(verdict->textFormat(), Qt::PlainText);
    // The next step would show Fib(2)'s value: first the guess.
    v.keys(Qt::Key_Right);
    QCOMPARE(v.window.walk()->position(), Count(2));
    QCOMPARE(v.find<QLabel>("lbVorhersage")->text(), "Was gibt Fib(2) zurück?");
    QVERIFY(!tree->visibleText().join('\n').contains("= 1"));
    QTRY_VERIFY(guess->hasFocus());
    QTest::keyClicks(guess, "2");
    QTest::keyClick(guess, Qt::Key_Return);
    QCOMPARE(verdict->text(), "Falsch: Fib(2) gibt 1 zurück, nicht 2.");
    QCOMPARE(v.window.walk()->position(), Count(3));
    QVERIFY(tree->visibleText().join('\n').contains("Fib(2) = 1"));
    v.keys(Qt::Key_Right, 2); // Fib(1) begins; its return waits
    QCOMPARE(v.window.walk()->position(), Count(4));
    QTest::keyClicks(guess, "<i>eins</i>");
    QTest::keyClick(guess, Qt::Key_Return);
    QVERIFY(verdict->text().startsWith("„<i>eins</i>“ ist keine ganze Zahl"));
    QCOMPARE(v.window.walk()->position(), Count(4));
    guess->setText(" 1 ");
    QTest::keyClick(guess, Qt::Key_Return);
    QCOMPARE(verdict->text(), "Richtig: Fib(1) gibt 1 zurück.");
    QCOMPARE(v.window.walk()->position(), Count(5));
}

void TestSichtWindow::saves()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "5");
    v.keys(Qt::Key_Right, 7);
    QTemporaryDir dir;
    const QString png = dir.filePath("baum.png"), svg = dir.filePath("baum.svg"), pdf = dir.filePath("baum.pdf"),
                  txt = dir.filePath("baum.txt");
    for (const QString &file : {png, svg, pdf, txt})
        QCOMPARE(v.window.saveTo(file), QString());
    QVERIFY(!QImage(png).isNull());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY(!xml.hasError());
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    QVERIFY(bytes.startsWith("%PDF-") && bytes.contains("/Type /Page\n"));
    QFile text(txt);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(text.readAll());
    QVERIFY(lines.startsWith("Fib(5) …\n  Fib(4) …\n    Fib(3) …\n      Fib(2) = 1\n      Fib(1) = 1\n"
                             "    Fib(2) (noch nicht aufgerufen)\n"));
    QVERIFY(v.window.saveTo(dir.filePath("baum.doc")).contains(".png, .svg, .pdf oder .txt"));
}

// "Ganzer Baum" holds all 25 calls of Fib(7) where the view, large, shows a
// part: each box drawn in the PNG at twice its place, each call a line of
// the text.
void TestSichtWindow::savesTheWholeTree()
{
    Viewer v;
    v.window.resize(1024, 740);
    QVERIFY(v.open());
    QTest::keyClick(&v.window, Qt::Key_F9);
    v.show(Function::Fib, "7");
    v.keys(Qt::Key_End);
    QVERIFY(v.find<CallTree>("tree")->visibleText().size() < 25);
    QTemporaryDir dir;
    const QString png = dir.filePath("baum.png"), txt = dir.filePath("baum.txt");
    QCOMPARE(v.window.saveTo(png, SichtWindow::TreePart::Whole), QString());
    QCOMPARE(v.window.saveTo(txt, SichtWindow::TreePart::Whole), QString());
    const auto whole = v.find<CallTree>("tree")->wholeTree();
    QCOMPARE(whole->shown().size(), 25u);
    const QImage image(png);
    QCOMPARE(image.size(), whole->size() * 2);
    for (const CallTree::Shown &item : whole->shown()) {
        QCOMPARE(item.kind, CallTree::Shown::Box);
        // Inside its stroke, beside its text: the fill of a call returned.
        const QRectF box = whole->boxOf(item);
        const QColor fill = image.pixelColor((QPointF(box.left() + 4, box.center().y()) * 2).toPoint());
        QVERIFY2(fill != QColor(Qt::white) && fill.lightness() > 180,
                 qPrintable(QString::fromStdString(v.window.walk()->run().text(item.call))));
    }
    QFile text(txt);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(text.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines.first(), "Fib(7) = 13");
}

// Another example chosen: the old run's tree, stack and worksheet go with it.
void TestSichtWindow::anotherExampleForgetsTheRun()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "5");
    QVERIFY(v.window.walk());
    v.keys(Qt::Key_Right, 3);
    auto *list = v.find<QComboBox>("cbBeispiel");
    list->setCurrentIndex(int(Function::Potenz));
    QVERIFY(!v.window.walk());
    const auto *stack = v.find<QListWidget>("lwStapel");
    for (int i = 0; i < stack->count(); ++i)
        QVERIFY2(!stack->item(i)->text().contains("Fib"), qPrintable(stack->item(i)->text()));
    QVERIFY(!v.find<QLabel>("lDefinition")->text().contains("Fib"));
    // And from one of the six to an own example.
    v.show(Function::Potenz, "2", "3");
    QVERIFY(v.window.walk());
    list->setCurrentIndex(list->findText(QStringLiteral("Fibonacci-Zahlen")));
    QVERIFY(!v.window.walk());
}

void TestSichtWindow::costWindowOpens()
{
    // By its access key, for the example chosen, without a run shown; opened
    // again it shows the example chosen then.
    Viewer v;
    QVERIFY(v.open());
    QTest::keyClick(&v.window, Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(v.window.findChild<AufwandWindow *>()); // after the button's animation
    auto *cost = v.window.findChild<AufwandWindow *>();
    QVERIFY(QTest::qWaitForWindowExposed(cost));
    QCOMPARE(cost->windowTitle(), QStringLiteral("Aufwand von Fib(n)"));
    QTRY_VERIFY(!cost->counting());
    QCOMPARE(cost->csv().value(5), QStringLiteral("5;9;7;4"));
    v.find<QComboBox>("cbBeispiel")->setCurrentIndex(int(Function::Potenz));
    QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
    QCOMPARE(v.window.findChildren<AufwandWindow *>().size(), 1);
    QCOMPARE(cost->windowTitle(), QStringLiteral("Aufwand von Potenz(x, n)"));
    QTRY_VERIFY(!cost->counting());
    QCOMPARE(cost->csv().value(1), QStringLiteral("0;1"));
}

void TestSichtWindow::fitsSmallScreens()
{
    // 1024 × 768, or a 4K screen at 200 %: the window's least size fits
    // with room for a panel and the frame.
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Potenz, "2", "40");
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(true);
    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    const QSize least = v.window.minimumSizeHint();
    QVERIFY2(least.width() <= 1000 && least.height() <= 700,
             qPrintable(QString("%1 x %2").arg(least.width()).arg(least.height())));
}

// Each text that changes is read with what it says, not only with its
// caption.
void TestSichtWindow::screenReaderHearsTheTexts()
{
    Viewer v;
    QVERIFY(v.open());
    // A guess judged, then Fib below 1 with the memo beside.
    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    v.show(Function::Fib, "3");
    v.keys(Qt::Key_Right, 3);
    auto *guess = v.find<QLineEdit>("eVorhersage");
    QTRY_VERIFY(guess->hasFocus());
    QTest::keyClicks(guess, "7");
    QTest::keyClick(guess, Qt::Key_Return);
    v.show(Function::Fib, "-3");
    v.keys(Qt::Key_Right, 2);
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(true);
    v.keys(Qt::Key_Right);
    // A count known by its size reads as a number in a sentence.
    QCOMPARE(v.find<QLabel>("lSchritt")->text(),
             "Schritt 3 von ≈ 5,85 · 10^897.595.079 (eine Zahl mit 897.595.080 Stellen)");
    for (const char *name : {"lBanner", "lSchritt", "lGedaechtnis", "lUrteil", "lTiefe", "lAktuell"}) {
        auto *label = v.find<QLabel>(name);
        QVERIFY2(!label->text().isEmpty(), name);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QVERIFY2(face, name);
        QVERIFY2(face->text(QAccessible::Name).contains(label->text()), name);
    }
    QVERIFY(QAccessible::queryAccessibleInterface(v.find("lDefinition"))
                ->text(QAccessible::Name)
                .startsWith("Definition, gewählter Fall: Fib(n) = Fib(n − 1) + Fib(n − 2), sonst für Fib("));
    // Empty, the depth line says what it is, not the name of its box.
    v.show(Function::Fib, "x");
    QCOMPARE(QAccessible::queryAccessibleInterface(v.find("lTiefe"))->text(QAccessible::Name), "Tiefe: –");
}

// What a screen reader says for an outline row: the call, its depth, what
// it costs and how far it is.
void TestSichtWindow::outlineRowsSpoken_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("rows"); // the way down, row by row under the first call
    QTest::addColumn<QString>("spoken");
    QTest::newRow("base case just returned") << int(Function::Fib) << "5" << "" << 5 << QList<int>{0, 0, 0}
        << "Aufruf Fib(2), Tiefe 4, 1 Aufruf, gibt 1 zurück, Basisfall, aktueller Aufruf";
    QTest::newRow("caller still running") << int(Function::Fib) << "5" << "" << 5 << QList<int>{0}
        << "Aufruf Fib(4), Tiefe 2, 5 Aufrufe, läuft noch";
    QTest::newRow("never ends") << int(Function::ggT) << "2" << "-4" << 2 << QList<int>{}
        << "Aufruf ggT(2, -4), Tiefe 1, unendlich viele Aufrufe, läuft noch";
    QTest::newRow("too many to say every digit") << int(Function::Fib) << "200" << "" << 1 << QList<int>{}
        << "Aufruf Fib(200), Tiefe 1, ≈ 5,61 · 10^41 Aufrufe, läuft noch, aktueller Aufruf";
}

void TestSichtWindow::outlineRowsSpoken()
{
    QFETCH(int, function);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, steps);
    QFETCH(QList<int>, rows);
    QFETCH(QString, spoken);
    Viewer v;
    QVERIFY(v.open());
    v.show(Function(function), a, b);
    v.keys(Qt::Key_Right, steps);
    const QAbstractItemModel *outline = v.find<QTreeView>("tvGliederung")->model();
    QModelIndex at = outline->index(0, 0);
    for (int row : rows)
        at = outline->index(row, 0, at);
    QVERIFY(at.isValid());
    QCOMPARE(at.data(Qt::AccessibleTextRole).toString(), spoken);
}

void TestSichtWindow::stepKeysWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("steps");
    QTest::newRow("n field") << "eA" << int(Qt::Key_Right) << true;
    QTest::newRow("a read-only counter") << "eAufrufe" << int(Qt::Key_Right) << true;
    QTest::newRow("the result") << "eErgebnis" << int(Qt::Key_Left) << true;
    QTest::newRow("the stack") << "lwStapel" << int(Qt::Key_End) << true;
    QTest::newRow("the outline") << "tvGliederung" << int(Qt::Key_Home) << true;
    QTest::newRow("the tree") << "tree" << int(Qt::Key_Right) << true;
    QTest::newRow("the examples") << "cbBeispiel" << int(Qt::Key_Right) << true;
    QTest::newRow("the tempo") << "sTempo" << int(Qt::Key_End) << true;
    QTest::newRow("Weg: start in any field") << "eWeg" << int(Qt::Key_Home) << true;
    QTest::newRow("Weg keeps word moves") << "eWeg" << int(Qt::Key_Right) << false;
}

void TestSichtWindow::stepKeysWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, steps);
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "6");
    v.keys(Qt::Key_Right, 3);
    QWidget *target = v.window.findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const Count before = v.window.walk()->position();
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(v.window.walk()->position() != before, steps);
    QVERIFY(target->hasFocus());
    if (!steps) {
        // There the access keys step.
        QTest::keyClick(target, Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(v.window.walk()->position(), before + Count(1));
    }
}

void TestSichtWindow::deepOutlineRowsInView()
{
    // Sixty levels down the current row is still in sight, sideways too.
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Summe, "100");
    auto *way = v.find<QLineEdit>("eWeg");
    way->setText("Summe(100) → … → Summe(41)");
    QTest::keyClick(way, Qt::Key_Return);
    v.keys(Qt::Key_Right);
    auto *view = v.find<QTreeView>("tvGliederung");
    QCOMPARE(view->currentIndex().data().toString(), "Summe(40)");
    QTRY_VERIFY(view->isVisible());
    const QString text = view->currentIndex().data().toString();
    const auto inSight = [&] {
        const QRect row = view->visualRect(view->currentIndex());
        return row.left() >= 0 && row.left() + view->fontMetrics().horizontalAdvance(text) <= view->viewport()->width();
    };
    QTRY_VERIFY(inSight());
}

void TestSichtWindow::treeShowsFocusAndStaysReadable()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "20");
    auto *tree = v.find<CallTree>("tree");
    v.find("bVor")->setFocus();
    QTRY_VERIFY(!tree->hasFocus());
    const QImage without = tree->grab().toImage();
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    const QImage with = tree->grab().toImage();
    // A frame round the edge, where the calls are not drawn.
    QVERIFY(with.pixel(1, tree->height() / 2) != without.pixel(1, tree->height() / 2));
    // "0" shows all it can with the labels readable, folding the rest.
    QTest::keyClick(tree, Qt::Key_0);
    QVERIFY(tree->scale() >= 0.6); // labels at 8 pixels or more
    // A fold counts the calls below its box: Fib(20)'s 13.529 calls are
    // the boxes shown and what the folds hide.
    std::uint64_t sum = 0;
    const Engine &run = v.window.walk()->run();
    for (const CallTree::Shown &item : tree->shown()) {
        sum += 1;
        if (item.kind == CallTree::Shown::Folded) {
            const QString text = CallTree::foldText(run, item.call);
            sum += text.chopped(QString(" darunter").size()).remove('.').toULongLong();
        }
    }
    QCOMPARE(sum, 13529u);
}

void TestSichtWindow::smallTreesStayWhole()
{
    // 1024 × 768 with the memo table beside: both small trees stay whole
    // in view at every step.
    Viewer v;
    QVERIFY(v.open());
    v.window.resize(1024, 768);
    v.show(Function::Fib, "5");
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(true);
    for (const char *name : {"tree", "treeGedaechtnis"}) {
        auto *tree = v.find<CallTree>(name);
        QTRY_VERIFY(tree->isVisible());
    }
    const Walk &w = *v.window.walk();
    while (!w.atEnd()) {
        v.keys(Qt::Key_Right);
        for (const char *name : {"tree", "treeGedaechtnis"}) {
            auto *tree = v.find<CallTree>(name);
            for (const CallTree::Shown &item : tree->shown()) {
                QVERIFY2(item.kind == CallTree::Shown::Box, name);
                QVERIFY2(QRectF(tree->rect()).contains(tree->boxOf(item)),
                         qPrintable(QString(name) + " at step " + QString::fromStdString(w.position().text())));
            }
            QVERIFY(tree->scale() >= 0.6); // labels at 8 pixels or more
        }
    }
}

// Fib(7) is wider than its pane: with the memo table switched on beside
// it, both trees are laid out for their new panes: the tree is not cut at
// its root, and in both the current call stays in view.
void TestSichtWindow::memoBesideKeepsTheRoots()
{
    Viewer v;
    QVERIFY(v.open());
    v.window.resize(1024, 768);
    v.show(Function::Fib, "7");
    v.keys(Qt::Key_Right, 3);
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(true);
    QApplication::processEvents();
    auto *tree = v.find<CallTree>("tree");
    const QRectF root = tree->boxOf(tree->shown().front());
    QVERIFY(root.left() >= 0 && root.right() <= tree->width());
    for (const auto &[name, walk] : {std::pair{"tree", v.window.walk()}, {"treeGedaechtnis", v.window.memoWalk()}}) {
        const auto *shown = v.find<CallTree>(name);
        QTRY_VERIFY(shown->isVisible());
        const CallTree::Shown *current = shownAt(*shown, walk->place().path);
        QVERIFY2(current && QRectF(shown->rect()).contains(shown->boxOf(*current)), name);
    }
}

// English only where the desktop asks for it before German; any other
// language gets the viewer's own, German.
void TestSichtWindow::languageOfTheDesktop_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<Language>("spoken");
    QTest::newRow("German") << QStringList{"de-DE"} << Language::German;
    QTest::newRow("Austrian, English after") << QStringList{"de-AT", "en-US"} << Language::German;
    QTest::newRow("English") << QStringList{"en-GB"} << Language::English;
    QTest::newRow("plain en") << QStringList{"en"} << Language::English;
    QTest::newRow("French, then English") << QStringList{"fr-FR", "en-US", "de-DE"} << Language::English;
    QTest::newRow("French only") << QStringList{"fr-FR"} << Language::German;
    QTest::newRow("C locale") << QStringList{"C"} << Language::German;
    QTest::newRow("none") << QStringList{} << Language::German;
}

void TestSichtWindow::languageOfTheDesktop()
{
    QFETCH(QStringList, asked);
    QFETCH(Language, spoken);
    QCOMPARE(languageFor(asked), spoken);
}

void TestSichtWindow::qtTextsInGerman()
{
    // The file dialog and the standard buttons speak German.
    QVERIFY(useLanguage(Language::German));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), "Schließen");
}

// A button's caption is drawn in the button's font alone, with no symbol
// that font may lack (a school desktop may have only a few fonts); the
// player's keys show the style's icons instead, pause while playing.
void TestSichtWindow::buttonsInTheirOwnFont()
{
    Viewer v;
    QVERIFY(v.open());
    for (const QAbstractButton *button : v.window.findChildren<QAbstractButton *>()) {
        QFont own = button->font();
        own.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics metrics(own);
        for (const QChar c : button->text())
            QVERIFY2(metrics.inFont(c), qPrintable(button->objectName() + QStringLiteral(": ") + c));
    }
    for (const char *name : {"bAnfang", "bZurueck", "bAbspielen", "bVor", "bEnde"})
        QVERIFY2(!v.find<QPushButton>(name)->icon().isNull(), name);

    v.show(Function::Fib, QStringLiteral("20"));
    auto *play = v.find<QPushButton>("bAbspielen");
    const qint64 playing = play->icon().cacheKey();
    QTest::keyClick(&v.window, Qt::Key_F5);
    QCOMPARE(play->text(), QStringLiteral("&Anhalten"));
    QVERIFY(play->icon().cacheKey() != playing);
    QTest::keyClick(&v.window, Qt::Key_F5);
    QCOMPARE(play->text(), QStringLiteral("&Abspielen"));
}

// Whatever is typed, the window keeps its width within the screen: a
// message quotes a short piece of it and wraps; and a valid input after
// leaves the window as it was.
void TestSichtWindow::longInputKeepsTheWindow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted"); // as the message shows it
    QTest::newRow("32,767 digits in n") << "eA" << QString(32767, u'9') << "„" + QString(40, u'9') + "…“";
    QTest::newRow("a long word in n") << "eA" << QString(32767, u'W') << "„" + QString(40, u'W') + "…“";
    QTest::newRow("a long word as the way") << "eWeg" << QString(32767, u'W') << "„" + QString(40, u'W') + "…“";
    QTest::newRow("a long word as a guess") << "eVorhersage" << QString(32767, u'W') << "„" + QString(40, u'W') + "…“";
    QTest::newRow("a long number as a guess") << "eVorhersage" << QString(32767, u'7') << QString(40, u'7') + "….";
}

void TestSichtWindow::longInputKeepsTheWindow()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    Viewer v;
    QVERIFY(v.open());
    const QRect screen = v.window.screen()->availableGeometry();
    v.find<QCheckBox>("cbVorhersage")->setChecked(field == "eVorhersage");
    v.show(Function::Fib, "3");
    v.keys(Qt::Key_Right, 3); // Fib(2)'s return waits for a guess
    const int width = v.window.width();

    auto *edit = v.find<QLineEdit>(field.toLatin1().constData());
    edit->setText(typed);
    QCOMPARE(edit->text().size(), typed.size());
    QTest::keyClick(edit, Qt::Key_Return);
    const QLabel *message = v.find<QLabel>(field == "eVorhersage" ? "lUrteil" : "lBanner");
    QVERIFY2(message->text().contains(quoted), qPrintable(message->text().left(200)));
    QVERIFY(message->text().size() < 200);
    QApplication::processEvents();
    QVERIFY(screen.contains(v.window.frameGeometry()));
    QCOMPARE(v.window.width(), width);

    v.show(Function::Fib, "4");
    QApplication::processEvents();
    QCOMPARE(v.window.width(), width);
}

// A way as long as the field holds leads to its call, and what the field
// shows afterwards still does, though written out it would not fit.
void TestSichtWindow::longWayWrittenBack()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::ggT, "2", "-4");
    auto *way = v.find<QLineEdit>("eWeg");
    QString typed = "ggT(2,-4)";
    while (typed.size() + 11 <= way->maxLength())
        typed += typed.size() % 2 ? "->ggT(-4,2)" : "->ggT(2,-4)";
    typed.chop(11);
    QVERIFY(typed.size() > 32700);
    way->setText(typed);
    QCOMPARE(way->text(), typed);
    QTest::keyClick(way, Qt::Key_Return);
    QCOMPARE(v.find<QLabel>("lBanner")->text().left(24), "Die Rekursion endet nie:");
    const Path reached = v.window.walk()->place().path;
    QVERIFY(reached.depth() > 2900);
    std::string why;
    const auto again = v.window.walk()->run().parseWay(way->text().toStdString(), &why);
    QVERIFY2(again && *again == reached, why.c_str());

    // The tooltip of the call reached shows its way as the stack does.
    auto *tree = v.find<CallTree>("tree");
    const CallTree::Shown *box = shownAt(*tree, reached);
    QVERIFY(box);
    const QPoint at = tree->boxOf(*box).center().toPoint();
    QHelpEvent help(QEvent::ToolTip, at, tree->mapToGlobal(at));
    QApplication::sendEvent(tree, &help);
    const QString tip = QToolTip::text();
    QVERIFY2(tip.contains(" weitere Aufrufe dazwischen … → ") && tip.size() < 600, qPrintable(tip.left(600)));
}

// Access keys pressed faster than a button's click animation each take a
// step, forward and back.
void TestSichtWindow::everyAccessKeyPress()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "6");
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&v.window, Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(v.window.walk()->position(), Count(12));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&v.window, Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(v.window.walk()->position(), Count(7));
    QTest::qWait(300); // no animation left to add a step
    QCOMPARE(v.window.walk()->position(), Count(7));
}

// The fastest tempo plays on through thousands of steps, past the point
// where the outline starts afresh, which still shows the current call;
// with a guess asked, the player stops before the value shows.
void TestSichtWindow::playsOnAndTheOutlineFollows()
{
    Viewer v;
    QVERIFY(v.open());
    auto *view = v.find<QTreeView>("tvGliederung");
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *tempo = v.find<QSlider>("sTempo");
    tempo->setValue(tempo->maximum());
    v.show(Function::Fib, "25");
    QTest::keyClick(&v.window, Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(*v.window.walk()->position().small() > 9000, 60000);
    QTest::keyClick(&v.window, Qt::Key_F5);
    const Walk &w = *v.window.walk();
    const Count stopped = w.position();
    QTest::qWait(100);
    QCOMPARE(w.position(), stopped);
    QVERIFY(static_cast<const Outline *>(view->model())->pathAt(view->currentIndex()) == w.place().path);
    for (QModelIndex up = view->currentIndex().parent(); up.isValid(); up = up.parent())
        QVERIFY(view->isExpanded(up));

    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    QTest::keyClick(&v.window, Qt::Key_F5);
    QTRY_VERIFY(v.find<QLineEdit>("eVorhersage")->isEnabled());
    QCOMPARE(v.find<QPushButton>("bAbspielen")->text(), QStringLiteral("&Abspielen"));
    Walk next = w;
    QVERIFY(next.forward() && next.phase() == Walk::Phase::Returned);
}

void TestSichtWindow::largeViewFitsAProjector_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("predict");
    QTest::newRow("Fib(5) under way") << int(Function::Fib) << "5" << "" << false << false;
    QTest::newRow("the memo beside and a guess asked") << int(Function::Fib) << "5" << "" << true << true;
    QTest::newRow("two numbers, a long definition") << int(Function::Potenz) << "2" << "10" << false << false;
    QTest::newRow("a banner and an alarm") << int(Function::ggT) << "12" << "0" << false << false;
    QTest::newRow("counts known only by their size") << int(Function::Fib) << "-3" << "" << true << false;
    // An entry of the list past the six: an own definition, by its title.
    QTest::newRow("own definition, the editor beside") << -1 << "Ackermann-Funktion" << "" << true << false;
}

// At 1024 × 768, less a title bar, the large view shows every text at 24
// points or more, the tree's labels too, with nothing clipped or overlapping.
void TestSichtWindow::largeViewFitsAProjector()
{
    QFETCH(int, function);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, memo);
    QFETCH(bool, predict);
    Viewer v;
    v.window.resize(1024, 740);
    QVERIFY(v.open());
    QVERIFY(v.find("bGross")->toolTip().contains("(F9)"));
    QTest::keyClick(&v.window, Qt::Key_F9);
    QTRY_VERIFY(v.find<QPushButton>("bGross")->isChecked());
    v.find<QCheckBox>("cbVorhersage")->setChecked(predict);
    if (function < 0) {
        auto *list = v.find<QComboBox>("cbBeispiel");
        list->setCurrentIndex(list->findText(a));
        QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        QTRY_VERIFY(!v.window.computing() && v.window.walk());
    } else
        v.show(Function(function), a, b);
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(memo);
    v.keys(Qt::Key_End);
    v.keys(Qt::Key_Home);
    v.keys(Qt::Key_Right, 4);
    QApplication::processEvents();
    QCOMPARE(v.window.size(), QSize(1024, 740));
    const QStringList faults = crowded(&v.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    // The side panels scroll down, never sideways.
    auto *side = v.find<QScrollArea>("saRechts");
    QVERIFY(side->widget()->width() <= side->viewport()->width());
    for (const char *name : {"tree", "treeGedaechtnis"}) {
        const auto *tree = v.find<CallTree>(name);
        if (tree->isVisible())
            QVERIFY2(tree->scale() >= 1, name); // labels no smaller than the normal view's 12 pixels
    }
}

void TestSichtWindow::largeViewBackAndRemembered()
{
    const int normal = QFontInfo(QApplication::font()).pixelSize();
    {
        Viewer v;
        v.window.resize(1024, 740);
        QVERIFY(v.open());
        v.show(Function::Fib, "5");
        v.keys(Qt::Key_Right, 3);
        const QRect field = v.find("eWeg")->geometry();
        const QRect memo = v.find("cbGedaechtnis")->geometry();
        QVERIFY(!v.find<QPushButton>("bGross")->isChecked());
        QTest::keyClick(&v.window, Qt::Key_F9);
        QTRY_VERIFY(QFontInfo(v.find("lwStapel")->font()).pointSizeF() >= 24);
        // The boxes grow with the text, less: a screen still holds enough of them.
        QVERIFY(v.find<CallTree>("tree")->scale() > 1 && v.find<CallTree>("tree")->scale() * 12 < 32);
        // Back as it was, without a restart.
        QTest::mouseClick(v.find<QPushButton>("bGross"), Qt::LeftButton);
        QApplication::processEvents();
        for (const char *name : {"lwStapel", "tvGliederung", "lDefinition", "eAufrufe", "tree", "bVor", "lSchritt"})
            QVERIFY2(QFontInfo(v.find(name)->font()).pixelSize() == normal, name);
        QCOMPARE(v.find("eWeg")->geometry(), field);
        QCOMPARE(v.find("cbGedaechtnis")->geometry(), memo);
        QCOMPARE(v.find<QGroupBox>("gbStapel")->title(), "Aufrufstapel (oben der erste Aufruf, unten der aktuelle)");
        // The button's own key: it clicks once its press has shown.
        QTest::keyClick(&v.window, Qt::Key_F9);
        QTRY_VERIFY(v.find<QPushButton>("bGross")->isChecked());
    }
    // The next start comes up large, and normal once switched back.
    {
        Viewer v;
        QVERIFY(v.find<QPushButton>("bGross")->isChecked());
        QVERIFY(QFontInfo(v.find("lDefinition")->font()).pointSizeF() >= 24);
        v.find<QPushButton>("bGross")->click();
    }
    Viewer v;
    QVERIFY(!v.find<QPushButton>("bGross")->isChecked());
    QCOMPARE(QFontInfo(v.find("lDefinition")->font()).pixelSize(), normal);
}

void TestSichtWindow::coloursReadOnAProjector_data()
{
    QTest::addColumn<QRgb>("fore");
    QTest::addColumn<QRgb>("ground");
    for (const colours::Pair &pair : colours::pairs)
        QTest::newRow(pair.what) << pair.fore << pair.ground;
    // The window as it is shown, with the roles the style draws in.
    const SichtWindow window;
    const QPalette p = window.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const char *which = group == QPalette::Active ? " (aktiv)" : " (inaktiv)";
        const auto row = [&](const char *what, QPalette::ColorRole fore, QPalette::ColorRole ground) {
            QTest::newRow(qPrintable(what + QString::fromLatin1(which)))
                << p.color(group, fore).rgb() << p.color(group, ground).rgb();
        };
        row("Fenster: Text", QPalette::WindowText, QPalette::Window);
        row("Felder: Text", QPalette::Text, QPalette::Base);
        row("Felder: Platzhalter", QPalette::PlaceholderText, QPalette::Base);
        row("Knöpfe: Text", QPalette::ButtonText, QPalette::Button);
        row("Auswahl", QPalette::HighlightedText, QPalette::Highlight);
        row("Fokusrahmen", QPalette::Highlight, QPalette::Base);
        row("Tooltip", QPalette::ToolTipText, QPalette::ToolTipBase);
    }
}

// Every ink on every ground it is drawn on, 4.5 : 1 or more.
void TestSichtWindow::coloursReadOnAProjector()
{
    QFETCH(QRgb, fore);
    QFETCH(QRgb, ground);
    // The measure itself, at its known points.
    QCOMPARE(qRound(contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)) * 100), 2100);
    QCOMPARE(qRound(contrast(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)) * 100), 454);
    const double ratio = contrast(fore, ground);
    QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 on %2: %3 : 1")
                                          .arg(QColor(fore).name(), QColor(ground).name())
                                          .arg(ratio, 0, 'f', 2)));
}

TORVEX_TEST_MAIN(TestSichtWindow)
#include "tst_sicht_window.moc"
