// The call viewer's window, headless: a whole run stepped by keyboard, what
// the banner says for wrong, never-ending, failing and wrapping inputs, and
// the outline kept right, row by row, while the steps go back and forth.

#include "calltree.h"
#include "outline.h"
#include "sichtwindow.h"
#include "support.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>

namespace {

struct Viewer {
    SichtWindow window;

    template <class T = QWidget>
    T *find(const char *name)
    {
        auto *w = window.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    QString text(const char *name) { return find<QLineEdit>(name)->text(); }

    bool open()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    void show(Function f, const QString &a, const QString &b = {})
    {
        find<QComboBox>("cbBeispiel")->setCurrentIndex(int(f));
        find<QLineEdit>("eA")->setText(a);
        find<QLineEdit>("eB")->setText(b);
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    }
    void keys(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&window, key, Qt::ControlModifier);
    }
};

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
    for (std::uint32_t c = 0; c < w.callsSoFar(); ++c) {
        QString text = QString::fromStdString(w.label(c));
        if (w.hasReturned(c) && w.isBaseCase(c))
            text += QStringLiteral("  (Basisfall)");
        out << QString(int(w.recording().depth(c)), u' ') + text;
    }
    return out;
}

} // namespace

class TestSichtWindow : public QObject
{
    Q_OBJECT

private slots:
    void fib5ByKeyboard();
    void banner_data();
    void banner();
    void outlineFollowsEveryStep();
    void treeByMouseAndKeys();
};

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
    QCOMPARE(v.find<QLabel>("lInsgesamt")->text(), "9 = 2·F(5) − 1");
    QVERIFY(!v.find("bVor")->isEnabled());
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(0)->text(), "Fertig: Fib(5) = 5.");
    const QAbstractItemModel *outline = v.find<QTreeView>("tvGliederung")->model();
    QCOMPARE(outline->index(0, 0).data(Qt::AccessibleTextRole).toString(), "Aufruf Fib(5), Tiefe 1, gibt 5 zurück");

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
    QTest::newRow("typed text stays plain") << int(Function::Fib) << "<b>5</b>" << "" << false
                                            << "\"<b>5</b>\" is an invalid integer";
    QTest::newRow("Fib(-3) has no base case")
        << int(Function::Fib) << "-3" << "" << true
        << "Die Rekursion endet nie. Fib(-3) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 "
           "definiert. Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.";
    QTest::newRow("ggT(2, -4) calls itself back")
        << int(Function::ggT) << "2" << "-4" << true
        << "Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer "
           "wieder auf. Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.";
    QTest::newRow("ggT(5, 0) divides by zero, once reached") << int(Function::ggT) << "5" << "0" << true
                                                              << "ggT(5, 0): Division by zero";
    QTest::newRow("Potenz(3, 20) wraps")
        << int(Function::Potenz) << "3" << "20" << false
        << "Überlauf: Potenz(3, 20) liefert -808182895, der wahre Wert 3486784401 passt nicht in 32 Bit. Dort "
           "geschieht es zum ersten Mal.";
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
        const std::uint32_t now = w.current() != Recording::none ? w.current() : w.justReturned();
        if (now != Recording::none) {
            QCOMPARE(static_cast<const Outline *>(view->model())->callAt(view->currentIndex()), now);
        }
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
    QCOMPARE(w.position(), 1u);
}

void TestSichtWindow::treeByMouseAndKeys()
{
    Viewer v;
    QVERIFY(v.open());
    v.show(Function::Fib, "5");
    v.keys(Qt::Key_End);
    auto *tree = v.find<CallTree>("tree");
    // A click on the box of Fib(4)'s second child Fib(2), the sixth call,
    // goes to where it begins: the stack shows the way down to it.
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->boxOf(5).center().toPoint());
    QCOMPARE(v.window.walk()->position(), 9u);
    QCOMPARE(v.find<QListWidget>("lwStapel")->count(), 3);
    QCOMPARE(v.find<QListWidget>("lwStapel")->item(2)->text(), "Fib(2)");
    // Zoom about the middle keeps the middle where it is.
    tree->setFocus();
    const QPointF before = tree->boxOf(0).center();
    const double scale = tree->scale();
    QTest::keyClick(tree, Qt::Key_Plus);
    QCOMPARE(tree->scale(), 1.25 * scale);
    const QPointF middle(tree->width() / 2.0, tree->height() / 2.0);
    const double x = tree->boxOf(0).center().x();
    QCOMPARE(x - middle.x(), 1.25 * (before.x() - middle.x()));
    // The arrow keys move the view.
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(tree->boxOf(0).center().x(), x - 60);
}

TORVEX_TEST_MAIN(TestSichtWindow)
#include "tst_sicht_window.moc"
