// The large view, as a projector shows it: the window fits 1024 × 768
// whether started in it or switched to it, the tree takes most of it with
// labels readable from the back, the current call stays in view at every
// step and after every zoom, and the tools step aside until asked for.

#include "calltree.h"
#include "support.h"
#include "viewer.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QSettings>

namespace {

// 1024 × 768 less a title bar and a panel.
const QSize projector(984, 708);

// An example of the six, or an entry of the list past them by its title.
struct Example {
    int function; // -1: by title
    QString a, b;
};

void showExample(ViewerWindow &v, const Example &e)
{
    if (e.function >= 0)
        return v.show(Function(e.function), e.a, e.b);
    auto *list = v.find<QComboBox>("cbBeispiel");
    list->setCurrentIndex(list->findText(e.a));
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QTRY_VERIFY(!v.window.computing() && v.window.walk());
}

// The current call's box lies wholly in the tree's view.
bool currentInView(ViewerWindow &v, const char *name = "tree")
{
    const auto *tree = v.find<CallTree>(name);
    const Walk *walk = name == QByteArray("tree") ? v.window.walk() : v.window.memoWalk();
    if (walk->phase() == Walk::Phase::Before)
        return true;
    const CallTree::Shown *box = shownAt(*tree, walk->place().path);
    return box && QRectF(tree->rect()).contains(tree->boxOf(*box));
}

} // namespace

Q_DECLARE_METATYPE(Example)

class TestSichtLarge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestSettings("tst_sicht_large"); }
    void init() { QSettings().clear(); }
    void startedLargeFits_data();
    void startedLargeFits();
    void treeTakesTheRoom_data();
    void treeTakesTheRoom();
    void currentCallInView_data();
    void currentCallInView();
    void toolsStepAside();
};

void TestSichtLarge::startedLargeFits_data()
{
    QTest::addColumn<Example>("example");
    QTest::addColumn<bool>("tools");
    QTest::newRow("nothing shown yet") << Example{-2, {}, {}} << false;
    QTest::newRow("Fib(6)") << Example{int(Function::Fib), "6", {}} << false;
    QTest::newRow("Fib(6), the tools back") << Example{int(Function::Fib), "6", {}} << true;
    QTest::newRow("own definition, the editor back") << Example{-1, "Ackermann-Funktion", {}} << true;
}

// Remembered from the last lesson, the large view comes up within the
// screen, with nothing clipped, whatever is shown in it.
void TestSichtLarge::startedLargeFits()
{
    QFETCH(Example, example);
    QFETCH(bool, tools);
    QSettings().setValue("grossansicht", true);
    ViewerWindow v;
    QVERIFY(v.find<QPushButton>("bGross")->isChecked());
    QVERIFY(v.open());
    if (example.function > -2)
        showExample(v, example);
    if (tools)
        QTest::keyClick(&v.window, Qt::Key_F8);
    QCOMPARE(v.find<QPushButton>("bWerkzeuge")->isChecked(), tools);
    QApplication::processEvents();
    const QSize least = v.window.minimumSizeHint();
    QStringList wide;
    for (QWidget *w : v.window.findChildren<QWidget *>())
        if (w->isVisibleTo(&v.window) && w->minimumSizeHint().width() > 300)
            wide << w->objectName() + ":" + QString::number(w->minimumSizeHint().width());
    QVERIFY2(least.width() <= projector.width() && least.height() <= projector.height(),
             qPrintable(QString("%1 x %2; %3").arg(least.width()).arg(least.height()).arg(wide.join(' '))));
    v.window.resize(projector);
    QApplication::processEvents();
    QCOMPARE(v.window.size(), projector);
    const QStringList faults = crowded(&v.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
}

void TestSichtLarge::treeTakesTheRoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("boxes");
    QTest::newRow("1024 × 768") << projector << 4;
    QTest::newRow("1920 × 1080") << QSize(1880, 1020) << 12;
}

// Switched to while Fib(6) is under way: the tree has most of the window,
// and many boxes whole in view with labels no smaller than the normal
// view's, not one or two.
void TestSichtLarge::treeTakesTheRoom()
{
    QFETCH(QSize, size);
    QFETCH(int, boxes);
    ViewerWindow v;
    v.window.resize(size);
    QVERIFY(v.open());
    v.show(Function::Fib, "6");
    v.keys(Qt::Key_Right, 8);
    QTest::keyClick(&v.window, Qt::Key_F9);
    QApplication::processEvents();
    const auto *tree = v.find<CallTree>("tree");
    QVERIFY2(tree->width() >= size.width() / 2 && tree->height() >= size.height() / 2,
             qPrintable(QString("%1 x %2").arg(tree->width()).arg(tree->height())));
    QVERIFY(tree->scale() >= 1);
    int whole = 0;
    for (const CallTree::Shown &item : tree->shown())
        whole += QRectF(tree->rect()).contains(tree->boxOf(item));
    QVERIFY2(whole >= boxes, qPrintable(QString::number(whole)));
    QVERIFY(currentInView(v));
    // The stack and the counters in sight, not scrolled away.
    const auto *side = v.find<QScrollArea>("saRechts");
    for (const char *name : {"lwStapel", "eAufrufe", "eInsgesamt", "lTiefe", "eErgebnis"}) {
        const QWidget *w = v.find(name);
        const QRect at(w->mapTo(side->viewport(), QPoint()), w->size());
        QVERIFY2(side->viewport()->rect().contains(at), name);
    }
}

void TestSichtLarge::currentCallInView_data()
{
    QTest::addColumn<Example>("example");
    QTest::addColumn<bool>("memo");
    QTest::newRow("Fib(6)") << Example{int(Function::Fib), "6", {}} << false;
    QTest::newRow("Fib(7), the memo beside") << Example{int(Function::Fib), "7", {}} << true;
    QTest::newRow("Ackermann(2, 3)") << Example{-1, "Ackermann-Funktion", {}} << false;
}

// At 1024 × 768 the current call's box stays whole in view at every step,
// after each zoom in or out and after 0.
void TestSichtLarge::currentCallInView()
{
    QFETCH(Example, example);
    QFETCH(bool, memo);
    ViewerWindow v;
    v.window.resize(projector);
    QVERIFY(v.open());
    QTest::keyClick(&v.window, Qt::Key_F9);
    showExample(v, example);
    v.find<QCheckBox>("cbGedaechtnis")->setChecked(memo);
    auto *tree = v.find<CallTree>("tree");
    const Walk &walk = *v.window.walk();
    const auto where = [&] { return qPrintable(QString::fromStdString(walk.position().text())); };
    const Qt::Key zooms[] = {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_0};
    for (int step = 0; !walk.atEnd(); ++step) {
        v.keys(Qt::Key_Right);
        QVERIFY2(currentInView(v), where());
        if (memo)
            QVERIFY2(currentInView(v, "treeGedaechtnis"), where());
        if (step % 5 == 0) {
            QTest::keyClick(tree, zooms[step / 5 % std::size(zooms)]);
            QVERIFY2(currentInView(v), where());
        }
    }
}

// Shown to a class, the editor, the way, saving and the other tools step
// aside while a run is shown, F8 brings them back and takes them away;
// with nothing shown yet they are there, and the normal view has them all.
void TestSichtLarge::toolsStepAside()
{
    ViewerWindow v;
    v.window.resize(projector);
    QVERIFY(v.open());
    const char *tools[] = {"wEigene", "eWeg", "bSpeichern", "bArbeitsblatt", "gbGliederung", "sTempo", "cbBeispiel"};
    const auto shown = [&](bool expected) {
        for (const char *name : tools)
            if (v.find(name)->isVisible() != expected)
                return QString::fromLatin1(name);
        return QString();
    };
    QTest::keyClick(&v.window, Qt::Key_F9);
    auto *list = v.find<QComboBox>("cbBeispiel");
    list->setCurrentIndex(list->findText("Ackermann-Funktion"));
    QTRY_COMPARE(shown(true), QString());
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QTRY_VERIFY(!v.window.computing() && v.window.walk());
    QCOMPARE(shown(false), QString());
    // What stays: the steps, the stack, the counters, the keys back.
    for (const char *name : {"tree", "bVor", "lwStapel", "eAufrufe", "lDefinition", "bWerkzeuge", "bGross"})
        QVERIFY2(v.find(name)->isVisible(), name);
    QTest::keyClick(&v.window, Qt::Key_F8);
    QCOMPARE(shown(true), QString());
    QVERIFY(!v.find("lDefinition")->isVisible()); // the editor holds it
    QTest::keyClick(&v.window, Qt::Key_F8);
    QCOMPARE(shown(false), QString());
    // The normal view has every tool, and F8 does nothing there.
    QTest::keyClick(&v.window, Qt::Key_F9);
    QCOMPARE(shown(true), QString());
    QVERIFY(!v.find("bWerkzeuge")->isVisible());
    QTest::keyClick(&v.window, Qt::Key_F8);
    QCOMPARE(shown(true), QString());
}

TORVEX_TEST_MAIN(TestSichtLarge)
#include "tst_sicht_large.moc"
