// Own definitions in the viewer's window: written in the editor, computed
// off the GUI thread and shown like the six; errors marked where they are;
// a long run cancelled; lesson files opened, saved whole and asked about
// before changes are lost; files that are no lesson opened without harm;
// a file that is not plain text shown, but not written over.

#include "arbeitsblatt.h"
#include "aufwand.h"
#include "calltree.h"
#include "editor.h"
#include "notation.h"
#include "sichtwindow.h"
#include "support.h"
#include "viewer.h"
#include "worksheetpdf.h"

#include <QAbstractItemView>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct OwnViewer : ViewerWindow {
    QString banner() { return find<QLabel>("lBanner")->text(); }
    DefinitionEditor *editor() { return find<DefinitionEditor>("editor"); }

    OwnViewer()
    {
        window.show();
        auto *list = find<QComboBox>("cbBeispiel");
        list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
    }
    // Types the definitions and the call, shows them, and waits for the run.
    bool show(const QString &definitions, const QString &call, int arithmetic = 0)
    {
        editor()->setPlainText(definitions);
        find<QComboBox>("cbAufruf")->setEditText(call);
        find<QComboBox>("cbRechnen")->setCurrentIndex(arithmetic);
        QTest::mouseClick(find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !window.computing(); }, 20000);
    }
    // "Speichern unter …", the file dialog answered with `file`.
    void saveAs(const QString &file)
    {
        QTimer answer;
        answer.callOnTimeout([&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->selectFile(file);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        answer.start(5);
        action(QStringLiteral("Speichern &unter …"))->trigger();
    }
    QAction *action(const QString &text)
    {
        for (QAction *a : window.findChildren<QAction *>())
            if (a->text() == text)
                return a;
        qFatal("no action %s", qPrintable(text));
    }
};

const QString ackermann = QStringLiteral("ack(m, n) = n + 1                       falls m = 0\n"
                                         "          = ack(m − 1, 1)               falls n = 0\n"
                                         "          = ack(m − 1, ack(m, n − 1))   sonst\n");

QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs `action`, cancelling the file dialog it may bring up; tells whether one came.
bool fileDialogCancelled(const std::function<void()> &action)
{
    bool came = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            came = true;
            dialog->reject();
        }
    });
    poll.start(5);
    action();
    return came;
}

} // namespace

class TestSichtOwn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shownLikeTheSix_data();
    void shownLikeTheSix();
    void errorsMarkedWhereTheyAre_data();
    void errorsMarkedWhereTheyAre();
    void endOfManyChildren();
    void neverEndingRunSteppedOn();
    void predictionsGiveNothingAway();
    void longRunCancelled();
    void drawingPreparedCancelled();
    void costOverN();
    void costOverLength();
    void costOfCode();
    void sheetOnAList();
    void slowCostCancelled();
    void pictureBesideTheTree();
    void codeFromClass();
    void languageLimits_data();
    void languageLimits();
    void lessonsSavedOpenAgain();
    void lessonOpenedEditedAndSaved();
    void everyExampleSavedOpensAgain();
    void unsavedChangesAsked();
    void examplesReplaceOnlyWhatIsSaved();
    void notALessonOpensWithTheMessage_data();
    void notALessonOpensWithTheMessage();
    void openedUnchanged_data();
    void openedUnchanged();
    void onlyPlainFilesOpened_data();
    void onlyPlainFilesOpened();
};

void TestSichtOwn::initTestCase()
{
    useTestSettings("tst_sicht_own");
}

void TestSichtOwn::init()
{
    QSettings().clear();
}

void TestSichtOwn::shownLikeTheSix_data()
{
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("arithmetic");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("banner");

    // Counts as a plain recursion counts them by running every call.
    QTest::newRow("Ackermann") << ackermann << "ack(2, 3)" << 0 << "9" << "44" << "";
    QTest::newRow("naive Fibonacci") << "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst" << "fib(20)" << 0
                                     << "6.765" << "13.529" << "";
    QTest::newRow("mutual recursion") << "gerade(n) = wahr falls n = 0; ungerade(n − 1) sonst\n"
                                         "ungerade(n) = falsch falls n = 0; gerade(n − 1) sonst"
                                      << "gerade(7)" << 0 << "falsch" << "8" << "";
    QTest::newRow("wraps in 32 bits")
        << "p(n) = 1 falls n = 0; 2 · p(n − 1) sonst" << "p(31)" << 1 << "-2.147.483.648" << "32"
        << "Überlauf: p(31) ist der erste Aufruf, dessen Wert nicht in 32 Bit passt. Er liefert -2.147.483.648, der "
           "wahre Wert ist 2.147.483.648.";
}

void TestSichtOwn::shownLikeTheSix()
{
    QFETCH(QString, definitions);
    QFETCH(QString, call);
    QFETCH(int, arithmetic);
    QFETCH(QString, result);
    QFETCH(QString, calls);
    QFETCH(QString, banner);
    OwnViewer v;
    QVERIFY(v.show(definitions, call, arithmetic));
    QVERIFY(v.window.walk());
    QCOMPARE(v.text("eInsgesamt"), calls);
    v.keys(Qt::Key_Right);
    QVERIFY(v.find<QListWidget>("lwStapel")->item(0)->text().startsWith(call));
    v.keys(Qt::Key_End);
    QCOMPARE(v.text("eErgebnis"), result);
    QCOMPARE(v.text("eAufrufe"), v.text("eInsgesamt"));
    QCOMPARE(v.banner(), banner);
    QCOMPARE(v.find("bUeberlauf")->isVisible(), !banner.isEmpty());
    // The memoised run beside it ends with the same value.
    v.find<QAbstractButton>("cbGedaechtnis")->click();
    QVERIFY(v.window.memoWalk() && v.window.memoWalk()->atEnd());
    QVERIFY(v.find<QLabel>("lGedaechtnis")->text().startsWith("Mit Gedächtnis: Schritt"));
}

void TestSichtOwn::errorsMarkedWhereTheyAre_data()
{
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<QString>("call");

    QTest::newRow("syntax") << "f(n) = 1 falls n = 0\n     = n · (f(n − 1) sonst\n" << "f(3)";
    QTest::newRow("unknown name") << "f(n) = g(n) sonst" << "f(1)";
    QTest::newRow("wrong number of arguments") << "f(n) = 1 falls n = 0; f(n − 1, 2) sonst" << "f(1)";
    QTest::newRow("no case applies at run time") << "f(n) = 1 falls n = 0; f(n − 1) falls n > 0" << "f(-1)";
    QTest::newRow("division by zero at run time") << "f(n) = 1 falls n = 0\n     = 10 div (n − 2) + f(n − 1) sonst"
                                                  << "f(4)";
}

void TestSichtOwn::errorsMarkedWhereTheyAre()
{
    QFETCH(QString, definitions);
    QFETCH(QString, call);
    OwnViewer v;
    QVERIFY(v.show(definitions, call));
    QVERIFY(v.editor()->hasErrorMark());
    TextError error;
    if (!parseProgram(definitions.toStdString(), &error)) {
        // Found in the text: the parser's message, and the cursor at its place.
        QCOMPARE(v.banner(), QString::fromStdString(error.message));
        QCOMPARE(std::size_t(v.editor()->textCursor().position()), error.position.utf16);
        QVERIFY(!v.window.walk());
        return;
    }
    // Found at run time: the calls up to it can be stepped through, and
    // the last one says what went wrong.
    QVERIFY(v.window.walk());
    QVERIFY(v.banner().contains(QStringLiteral("f(")));
    v.keys(Qt::Key_Right, 100);
    QVERIFY(v.window.walk()->failedHere());
    QCOMPARE(v.find<QLabel>("lAktuell")->text(), v.banner());
    // The mark goes with the text it was found in.
    v.editor()->appendPlainText(QStringLiteral("# geändert"));
    QVERIFY(!v.editor()->hasErrorMark());
}

// "Ende" on a call whose 301st child fails: the outline, the counters and
// the current step all at that child, and a step back at the one before.
void TestSichtOwn::endOfManyChildren()
{
    QString sum = QStringLiteral("g(1)");
    for (int k = 2; k <= 300; ++k)
        sum += QStringLiteral(" + g(%1)").arg(k);
    OwnViewer v;
    QVERIFY(v.show("f(n) = " + sum + " + h(n)\ng(k) = k\nh(n) = 1 div n", QStringLiteral("f(0)")));
    QVERIFY(v.window.walk());
    auto *outline = v.find<QTreeView>("tvGliederung");
    v.keys(Qt::Key_End);
    QVERIFY(v.window.walk()->failedHere());
    QCOMPARE(v.text("eAufrufe"), "302");
    QCOMPARE(v.text("eInsgesamt"), "302");
    QCOMPARE(v.find<QLabel>("lAktuell")->text(), v.banner());
    QVERIFY2(outline->currentIndex().data().toString().startsWith("h(0): Abbruch"),
             qPrintable(outline->currentIndex().data().toString()));
    QCOMPARE(outline->currentIndex().row(), 300);
    v.keys(Qt::Key_Left);
    QCOMPARE(outline->currentIndex().data().toString(), "g(300) = 300  (Basisfall)");
    QCOMPARE(v.text("eAufrufe"), "301");
}

void TestSichtOwn::neverEndingRunSteppedOn()
{
    OwnViewer v;
    QVERIFY(QTest::qWaitForWindowActive(&v.window));
    // Typed in the editor and shown from there.
    v.editor()->setFocus();
    QTest::keyClicks(v.editor(), QStringLiteral("f(n) = f(n) sonst"));
    v.find<QComboBox>("cbAufruf")->setEditText(QStringLiteral("f(1)"));
    QTest::keyClick(v.editor(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(!v.window.computing() && v.window.walk());
    QCOMPARE(v.editor()->toPlainText(), "f(n) = f(n) sonst");
    QVERIFY(v.banner().contains(QStringLiteral("f(1)")));
    QVERIFY(!v.find("bEnde")->isEnabled());
    v.keys(Qt::Key_Right, 500);
    QVERIFY(v.find("bVor")->isEnabled());
    QCOMPARE(v.text("eAufrufe"), "500");
    QVERIFY(!v.find("cbGedaechtnis")->isVisible() || !v.window.memoWalk());
}

// While predictions are asked for, a call not yet begun shows no
// arguments: ack(2, 1021) would give away what ack(3, 7) returns.
void TestSichtOwn::predictionsGiveNothingAway()
{
    OwnViewer v;
    v.find<QCheckBox>("cbVorhersage")->setChecked(true);
    QVERIFY(v.show(ackermann, "ack(3, 8)"));
    v.keys(Qt::Key_Right);
    auto *tree = v.find<CallTree>("tree");
    QString shown = tree->visibleText().join('\n');
    QVERIFY2(shown.contains("ack(3, 8)") && shown.contains("ack(…)") && !shown.contains("1021"),
             qPrintable(shown.left(400)));
    v.find<QCheckBox>("cbVorhersage")->setChecked(false);
    shown = tree->visibleText().join('\n');
    QVERIFY2(shown.contains("ack(2, 1021)"), qPrintable(shown.left(400)));
}

void TestSichtOwn::longRunCancelled()
{
    OwnViewer v;
    v.editor()->setPlainText(QStringLiteral("s(n) = 0 falls n = 0; n + s(n − 1) sonst"));
    v.find<QComboBox>("cbAufruf")->setEditText(QStringLiteral("s(100000000)"));
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QVERIFY(v.window.computing());
    // The window goes on answering, shows how far it got, and stops on request.
    QTRY_VERIFY(v.find("wRechnet")->isVisible());
    QTRY_VERIFY(v.find<QLabel>("lRechnet")->text().contains(QStringLiteral("verschiedene Aufrufe")));
    QTest::mouseClick(v.find<QPushButton>("bAbbrechen"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!v.window.computing(), 10000);
    QVERIFY(!v.find("wRechnet")->isVisible());
    QVERIFY2(v.banner().startsWith(QStringLiteral("Abgebrochen bei s(")), qPrintable(v.banner()));
    // What was computed until then can be looked at.
    QVERIFY(v.window.walk());
    v.keys(Qt::Key_Right, 3);
    QCOMPARE(v.text("eAufrufe"), "3");

    // Closing the window while it computes does not wait for the run.
    auto *again = new OwnViewer;
    again->editor()->setPlainText(QStringLiteral("s(n) = 0 falls n = 0; n + s(n − 1) sonst"));
    again->find<QComboBox>("cbAufruf")->setEditText(QStringLiteral("s(100000000)"));
    QTest::mouseClick(again->find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QVERIFY(again->window.computing());
    delete again;
}

// A drawing of millions of strokes is prepared beside the window, which
// says so; cancelled, the run stays to be looked at, and the picture says
// why there is none.
void TestSichtOwn::drawingPreparedCancelled()
{
    OwnViewer v;
    v.editor()->setPlainText(
        QStringLiteral("koch(n, l) = vor(l) falls n = 0; koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) "
                       "dann drehe(−120) dann koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) sonst"));
    v.find<QComboBox>("cbAufruf")->setEditText(QStringLiteral("koch(11, 300)"));
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QTRY_VERIFY(v.find<QLabel>("lRechnet")->text().startsWith(QStringLiteral("Bereite das Bild vor")));
    QTest::mouseClick(v.find<QPushButton>("bAbbrechen"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!v.window.computing(), 10000);
    QVERIFY(v.window.walk());
    QWidget *picture = v.find("picture");
    QVERIFY(picture->isVisible());
    QVERIFY2(picture->accessibleDescription().contains(QStringLiteral("abgebrochen")),
             qPrintable(picture->accessibleDescription()));
}

void TestSichtOwn::costOverN()
{
    OwnViewer v;
    QVERIFY(v.show(QStringLiteral("fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n"
                                  "fiba(n) = akku(n, 1, 1)\n"
                                  "akku(n, a, b) = b falls n ≤ 2; akku(n − 1, b, a + b) sonst\n"),
                   QStringLiteral("fib(10)")));
    QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
    auto *cost = v.window.findChild<AufwandWindow *>();
    QVERIFY(cost && cost->isVisible());
    // Its n are found and counted off the GUI thread.
    QVERIFY(cost->counting());
    QTRY_VERIFY(!cost->counting());
    QCOMPARE(cost->windowTitle(), "Aufwand von fib(n)");
    QVERIFY(cost->findChild<QLabel *>("lFormeln")->text().contains(
        "A_fib(n) = 1 falls n ≤ 2, A_fib(n) = A_fib(n − 1) + A_fib(n − 2) + 1 sonst"));
    // Counted as written: 2·F(n) − 1; with the table: 2n − 3; the
    // accumulator beside it: n.
    const QStringList csv = cost->csv();
    QCOMPARE(csv.value(0), "n;fib(n);fib(n) mit Gedächtnis;fiba(n)");
    QCOMPARE(csv.size(), 12);
    qint64 f1 = 1, f2 = 1; // F(n − 1), F(n − 2)
    for (int n = 0; n <= 10; ++n) {
        const qint64 fib = n <= 2 ? 1 : f1 + f2;
        if (n > 2) {
            f2 = f1;
            f1 = fib;
        }
        const QString row = QStringList{QString::number(n), QString::number(n <= 2 ? 1 : 2 * fib - 1),
                                        QString::number(n <= 2 ? 1 : 2 * n - 3), QString::number(n <= 2 ? 2 : n)}
                                .join(u';');
        QCOMPARE(csv.value(n + 1), row);
    }
}

// A list's cost is counted over its length: the axis says what n is, the
// note which list, and n runs from 0, an empty list and a list of one each
// a base case.
void TestSichtOwn::costOverLength()
{
    OwnViewer v;
    QVERIFY(v.show(QStringLiteral("quicksort(l) = l falls länge(l) ≤ 1\n"
                                  "    = quicksort([x für x in rest(l) falls x < erstes(l)]) + [erstes(l)] + "
                                  "quicksort([x für x in rest(l) falls x ≥ erstes(l)]) sonst\n"),
                   QStringLiteral("quicksort([38, 27, 43, 3, 9, 82])")));
    QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
    auto *cost = v.window.findChild<AufwandWindow *>();
    QVERIFY(cost && cost->isVisible());
    QTRY_VERIFY(!cost->counting());
    QCOMPARE(cost->windowTitle(), "Aufwand von quicksort(l)");
    const QChart *chart = cost->findChild<QChartView *>("chart")->chart();
    QCOMPARE(chart->axes(Qt::Horizontal).value(0)->titleText(), "n = Länge von l");
    const QString note = cost->findChild<QLabel *>("lHinweis")->text();
    QVERIFY2(note.contains("die Liste der Zahlen 1 bis n in fester Zufallsreihenfolge") && note.contains("für n = 6: ["),
             qPrintable(note));
    const QStringList csv = cost->csv();
    QCOMPARE(csv.value(0), "n;quicksort(l);quicksort(l) mit Gedächtnis");
    QCOMPARE(csv.size(), 12); // n = 0 to 10
    QCOMPARE(csv.value(1), "0;1;1");
    QCOMPARE(csv.value(2), "1;1;1");
}

// A definition each of whose calls raises 3 to the 2.600.000th: the n its
// runs end for take minutes to find. The cost window shows that it is
// searching, stops when closed, and goes safely with the main window.
// Code from class is counted over n as board definitions are.
void TestSichtOwn::costOfCode()
{
    OwnViewer v;
    QVERIFY(v.show(QStringLiteral("def fib(n):\n    if n < 2:\n        return n\n    return fib(n - 1) + fib(n - 2)\n"),
                   QStringLiteral("fib(10)")));
    QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
    auto *cost = v.window.findChild<AufwandWindow *>();
    QVERIFY(cost && cost->isVisible());
    QTRY_VERIFY(!cost->counting());
    const QStringList csv = cost->csv();
    QCOMPARE(csv.value(0), "n;fib(n);fib(n) mit Gedächtnis");
    // 2·F(n + 1) − 1 calls as written; with the table 2n − 1, each repeated
    // call looked up once.
    QCOMPARE(csv.value(1), "0;1;1");
    QCOMPARE(csv.value(3), "2;3;3");
    QCOMPARE(csv.value(11), "10;177;19");
}

void TestSichtOwn::slowCostCancelled()
{
    auto *v = new OwnViewer;
    QVERIFY(v->show(QStringLiteral("f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst"),
                    QStringLiteral("f(2)")));
    QTest::mouseClick(v->find<QPushButton>("bAufwand"), Qt::LeftButton);
    auto *cost = v->window.findChild<AufwandWindow *>();
    QVERIFY(cost && cost->isVisible() && cost->counting());
    QTRY_VERIFY(cost->findChild<QWidget *>("wZaehlt")->isVisible());
    QVERIFY(cost->findChild<QLabel *>("lZaehlt")->text().startsWith("Suche die n, für die jede Rechnung endet"));
    QCOMPARE(cost->windowTitle(), "Aufwand – Torvex");
    cost->close();
    QTRY_VERIFY_WITH_TIMEOUT(!cost->counting(), 60000);
    QVERIFY(cost->findChild<QLabel *>("lHinweis")->text().startsWith("Abgebrochen, bevor die n gefunden waren"));
    QCOMPARE(cost->csv(), QStringList({"n"}));

    // Asked again, it searches again; the main window goes while it does.
    QTest::mouseClick(v->find<QPushButton>("bAufwand"), Qt::LeftButton);
    QVERIFY(cost->isVisible() && cost->counting());
    QTest::qWait(300);
    delete v;
    QTest::qWait(50);
}

void TestSichtOwn::pictureBesideTheTree()
{
    OwnViewer v;
    auto *list = v.find<QComboBox>("cbBeispiel");
    list->setCurrentIndex(list->findText(QStringLiteral("Türme von Hanoi: die Züge")));
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QTRY_VERIFY(!v.window.computing() && v.window.walk());
    // The towers stand beside the tree and go with its steps, to the end.
    QWidget *picture = v.find("picture");
    QVERIFY(picture->isVisible());
    QVERIFY(picture->height() > 50);
    v.keys(Qt::Key_Right, 5);
    v.keys(Qt::Key_End);
    QVERIFY(v.window.walk()->atEnd());
    // A definition without moves or strokes has no picture, also where
    // another one of the text moves discs.
    QVERIFY(v.show(ackermann, QStringLiteral("ack(1, 1)")));
    QVERIFY(!picture->isVisible());
    QVERIFY(v.show(ackermann + "h(n) = 0 falls n = 0; h(n − 1) dann ziehe(1, 3) dann h(n − 1) sonst\n",
                   QStringLiteral("ack(1, 1)")));
    QVERIFY(!picture->isVisible());
}

// Python pasted is read as Python: its own call shown, its output in step
// with the calls below the tree, saved without a "zeige" line for the call
// the code makes itself, opened again as Python.
void TestSichtOwn::codeFromClass()
{
    QTemporaryDir dir;
    OwnViewer v;
    const QString hanoi = QStringLiteral("def hanoi(n, von, nach, ueber):\n"
                                         "    if n == 0:\n"
                                         "        return\n"
                                         "    hanoi(n - 1, von, ueber, nach)\n"
                                         "    print(\"Scheibe\", n, \"von\", von, \"nach\", nach)\n"
                                         "    hanoi(n - 1, ueber, nach, von)\n"
                                         "\n"
                                         "hanoi(3, 1, 3, 2)\n");
    QVERIFY(v.show(hanoi, QString()));
    QVERIFY2(v.window.walk(), qPrintable(v.banner()));
    QCOMPARE(v.find<QComboBox>("cbSchreibweise")->currentText(), QStringLiteral("Python"));
    QVERIFY(!v.find<QComboBox>("cbRechnen")->isEnabled());
    QCOMPARE(v.find<QComboBox>("cbAufruf")->currentText(), QStringLiteral("hanoi(3, 1, 3, 2)"));
    auto *output = v.find<QPlainTextEdit>("ptAusgabe");
    QVERIFY(output->isVisible());
    QCOMPARE(output->toPlainText(), QString());
    // The first move is printed once its call has returned to the print.
    const auto lines = [&] { return output->toPlainText().split('\n', Qt::SkipEmptyParts); };
    while (lines().isEmpty() && !v.window.walk()->atEnd())
        v.keys(Qt::Key_Right);
    QCOMPARE(lines(), QStringList{"Scheibe 1 von 1 nach 3"});
    QVERIFY(v.find<QListWidget>("lwStapel")->item(0)->text().startsWith("hanoi(3, 1, 3, 2): "));
    v.keys(Qt::Key_End);
    QCOMPARE(lines().size(), 7);
    QCOMPARE(lines().last(), QStringLiteral("Scheibe 1 von 1 nach 3"));
    QCOMPARE(lines().at(3), QStringLiteral("Scheibe 3 von 1 nach 3"));
    v.keys(Qt::Key_Home);
    QCOMPARE(output->toPlainText(), QString());

    const QString file = dir.filePath("hanoi.torvex");
    v.saveAs(file);
    QCOMPARE(QString::fromUtf8(bytesOf(file)), hanoi);
    OwnViewer again;
    QVERIFY(again.window.openLesson(file));
    QTRY_VERIFY(!again.window.computing() && again.window.walk());
    QCOMPARE(again.find<QComboBox>("cbSchreibweise")->currentText(), QStringLiteral("Python"));
    QVERIFY(!again.window.isWindowModified());

    // Java is recognised as it is pasted; the board's notation chosen by
    // hand stays chosen.
    v.editor()->setPlainText(QStringLiteral("static int f(int n) {\n    return n;\n}\n"));
    QCOMPARE(v.find<QComboBox>("cbSchreibweise")->currentText(), QStringLiteral("Java"));
    v.find<QComboBox>("cbSchreibweise")->setCurrentIndex(0);
    QVERIFY(v.find<QComboBox>("cbRechnen")->isEnabled());
    QVERIFY(v.show(ackermann, QStringLiteral("ack(1, 1)")));
    QVERIFY(!output->isVisible());
}

// Where Python or Java themselves would have stopped, the banner says so
// and names the call; the run goes on to its end.
void TestSichtOwn::languageLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("named");
    // python3 returns from s(998) and raises RecursionError for s(999):
    // the 1,000th call on the stack is s(200) below s(1199).
    QTest::newRow("Python") << "def s(n):\n    return 0 if n == 0 else n + s(n - 1)\n" << "s(1199)"
                            << "RecursionError";
    QTest::newRow("Python, just within") << "def s(n):\n    return 0 if n == 0 else n + s(n - 1)\n" << "s(998)"
                                         << QString();
    QTest::newRow("Java") << "static long s(long n) {\n    return n == 0 ? 0 : n + s(n - 1);\n}\n" << "s(12000)"
                          << "StackOverflowError";
    QTest::newRow("the board's notation") << "s(n) = 0 falls n = 0; n + s(n − 1) sonst\n" << "s(12000)" << QString();
}

void TestSichtOwn::languageLimits()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, named);
    OwnViewer v;
    QVERIFY(v.show(text, call));
    QVERIFY(v.window.walk() && v.window.walk()->ends());
    if (named.isEmpty()) {
        QVERIFY2(!v.banner().contains("Error"), qPrintable(v.banner()));
        return;
    }
    QVERIFY2(v.banner().contains(named), qPrintable(v.banner()));
    const QString deepest = named == "RecursionError" ? "s(200)" : "s(2001)";
    QVERIFY2(v.banner().contains(deepest), qPrintable(v.banner()));
}

// A lesson the program saves opens again: calls of a definition replaced
// since stay out of it. One only opened and shown is written back byte for
// byte, its comments and the places of its calls kept.
void TestSichtOwn::lessonsSavedOpenAgain()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("woche.torvex"));
    QVERIFY(write(file, "fak(n) = 1 falls n = 0; n · fak(n − 1) sonst\nzeige fak(5)\n"));
    OwnViewer v;
    QVERIFY(v.window.openLesson(file));
    QTRY_VERIFY(!v.window.computing());
    QVERIFY(v.show(QStringLiteral("fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst"), QStringLiteral("fib(6)")));
    QCOMPARE(v.find<QComboBox>("cbAufruf")->count(), 2);
    {
        BoxWatch watch;
        v.action(QStringLiteral("&Speichern"))->trigger();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(watch.boxes[0].text,
                 "Nicht mit gespeichert, weil keine Definition sie mehr ausführen kann: fak(5).");
    }
    QVERIFY2(!bytesOf(file).contains("fak"), bytesOf(file).constData());
    OwnViewer again;
    QVERIFY(again.window.openLesson(file));
    QTRY_VERIFY(!again.window.computing());
    QVERIFY2(again.banner().isEmpty(), qPrintable(again.banner()));
    QCOMPARE(again.find<QComboBox>("cbAufruf")->count(), 1);

    const QByteArray handWritten = "# Woche 2\n\n# Aufgabe 1: die Fakultät\nfak(n) = 1 falls n = 0; n · fak(n − 1) sonst\n"
                                   "zeige fak(5)\n\n# Aufgabe 2: Fibonacci\nfib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n"
                                   "# mit dem Baum\nzeige fib(6)\n";
    QVERIFY(write(file, handWritten));
    OwnViewer teacher;
    QVERIFY(teacher.window.openLesson(file));
    QTRY_VERIFY(!teacher.window.computing());
    teacher.keys(Qt::Key_Right, 2);
    teacher.action(QStringLiteral("&Speichern"))->trigger();
    QCOMPARE(bytesOf(file), handWritten);
    // Entf in the list of prepared calls takes one out of the lesson.
    auto *calls = teacher.find<QComboBox>("cbAufruf");
    calls->view()->setCurrentIndex(calls->model()->index(0, 0));
    QTest::keyClick(calls->view(), Qt::Key_Delete);
    QCOMPARE(calls->count(), 1);
    QVERIFY(teacher.window.isWindowModified());
    teacher.action(QStringLiteral("&Speichern"))->trigger();
    QCOMPARE(bytesOf(file), QByteArray(handWritten).replace("zeige fak(5)\n", ""));
    // An edit changes the line edited; a call put first with Strg+Up leads.
    QTextCursor line(teacher.editor()->document()->findBlockByNumber(3));
    line.movePosition(QTextCursor::EndOfBlock);
    line.insertText(QStringLiteral(" "));
    calls->addItem(QStringLiteral("fib(3)"));
    calls->view()->setCurrentIndex(calls->model()->index(1, 0));
    QTest::keyClick(calls->view(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(calls->itemText(0), "fib(3)");
    teacher.action(QStringLiteral("&Speichern"))->trigger();
    QCOMPARE(bytesOf(file), QByteArray(handWritten)
                                .replace("zeige fak(5)\n", "")
                                .replace("fak(n − 1) sonst\n", "fak(n − 1) sonst \n")
                                .replace("zeige fib(6)\n", "zeige fib(3)\nzeige fib(6)\n"));
}

// Every example, shown, saved and opened again, is the same lesson.
void TestSichtOwn::everyExampleSavedOpensAgain()
{
    QTemporaryDir dir;
    OwnViewer v;
    auto *list = v.find<QComboBox>("cbBeispiel");
    // The examples follow "Eigene Definition".
    for (int k = list->findText(QStringLiteral("Eigene Definition")) + 1; k < list->count(); ++k) {
        list->setCurrentIndex(k);
        const QString call = v.find<QComboBox>("cbAufruf")->currentText();
        QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
        QTRY_VERIFY(!v.window.computing());
        const QString file = dir.filePath(QStringLiteral("%1.torvex").arg(k));
        v.saveAs(file);
        QVERIFY2(QFile::exists(file), qPrintable(call));
        OwnViewer again;
        QVERIFY(again.window.openLesson(file));
        QTRY_VERIFY(!again.window.computing());
        QCOMPARE(again.banner(), v.banner());
        QCOMPARE(again.editor()->toPlainText(), v.editor()->toPlainText());
        QCOMPARE(again.find<QComboBox>("cbAufruf")->currentText(), call);
        QCOMPARE(again.text("eInsgesamt"), v.text("eInsgesamt"));
    }
}

void TestSichtOwn::lessonOpenedEditedAndSaved()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ackermann.torvex"));
    const QByteArray lesson = "# Ackermann\n" + ackermann.toUtf8()
                              + "\nzeige ack(2, 3)\nzeige ack(1, 2)\nrechne mit 64 Bit\n";
    QVERIFY(write(file, lesson));
    OwnViewer v;
    QVERIFY(v.window.openLesson(file));
    QTRY_VERIFY(!v.window.computing());
    // The first call is shown at once, in the lesson's arithmetic.
    QCOMPARE(v.window.windowTitle(), "ackermann.torvex[*] – Torvex – Rekursion sichtbar");
    QVERIFY(!v.window.isWindowModified());
    QCOMPARE(v.find<QComboBox>("cbAufruf")->count(), 2);
    QCOMPARE(v.find<QComboBox>("cbRechnen")->currentText(), "64 Bit");
    QCOMPARE(v.text("eInsgesamt"), "44");
    QCOMPARE(QSettings().value("zuletzt").toStringList().value(0), QFileInfo(file).absoluteFilePath());

    // A new call joins the prepared ones; the lesson now has changes.
    v.find<QComboBox>("cbAufruf")->setEditText(QStringLiteral("ack(0, 0)"));
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
    QTRY_VERIFY(!v.window.computing());
    QVERIFY(v.window.isWindowModified());
    // One of the six shows the program's title alone, without the mark;
    // back at the lesson, its changes are marked again.
    auto *examples = v.find<QComboBox>("cbBeispiel");
    const int own = examples->currentIndex();
    examples->setCurrentIndex(int(Function::Fib));
    QCOMPARE(v.window.windowTitle(), "Torvex – Rekursion sichtbar");
    QVERIFY(!v.window.isWindowModified());
    examples->setCurrentIndex(own);
    QVERIFY(v.window.isWindowModified());
    v.action(QStringLiteral("&Speichern"))->trigger();
    QVERIFY(!v.window.isWindowModified());
    QCOMPARE(bytesOf(file), "# Ackermann\n" + ackermann.toUtf8()
                                + "\nzeige ack(2, 3)\nzeige ack(1, 2)\nzeige ack(0, 0)\nrechne mit 64 Bit\n");

    // Opened again, it is the same lesson.
    OwnViewer again;
    QVERIFY(again.window.openLesson(file));
    QTRY_VERIFY(!again.window.computing());
    QCOMPARE(again.editor()->toPlainText(), v.editor()->toPlainText());
    QCOMPARE(again.find<QComboBox>("cbAufruf")->count(), 3);

    // A file that cannot be written leaves the lesson unsaved, and says so.
    v.editor()->appendPlainText(QStringLiteral("# mehr"));
    BoxWatch watch;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool denied = !QFile(dir.filePath("probe")).open(QIODevice::WriteOnly);
    v.action(QStringLiteral("&Speichern"))->trigger();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (denied) { // not as root
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY(v.window.isWindowModified());
    }
}

void TestSichtOwn::unsavedChangesAsked()
{
    OwnViewer v;
    v.editor()->setPlainText(ackermann);
    {
        // Kept: nothing is lost.
        BoxWatch watch(BoxWatch::press(QStringLiteral("Abbrechen")));
        v.action(QStringLiteral("&Neu"))->trigger();
        QCOMPARE(watch.boxes.size(), 1);
        QStringList buttons = watch.boxes[0].buttons;
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&Speichern", "&Verwerfen", "Abbrechen"}));
        QCOMPARE(watch.boxes[0].defaultButton, "&Speichern");
        QCOMPARE(v.editor()->toPlainText(), ackermann);
        QVERIFY(!v.window.close());
        QVERIFY(v.window.isVisible());
    }
    {
        BoxWatch watch(BoxWatch::press(QStringLiteral("&Verwerfen")));
        v.action(QStringLiteral("&Neu"))->trigger();
        QCOMPARE(watch.boxes.size(), 1);
        QCOMPARE(v.editor()->toPlainText(), QString());
    }
    // Nothing to lose, nothing asked.
    BoxWatch none;
    v.action(QStringLiteral("&Neu"))->trigger();
    QVERIFY(v.window.close());
    QVERIFY(none.boxes.isEmpty());
}

void TestSichtOwn::examplesReplaceOnlyWhatIsSaved()
{
    OwnViewer v;
    auto *list = v.find<QComboBox>("cbBeispiel");
    {
        BoxWatch none;
        list->setCurrentIndex(list->findText(QStringLiteral("Ackermann-Funktion")));
        QVERIFY(v.editor()->toPlainText().startsWith(QStringLiteral("ack(m, n)")));
        QCOMPARE(v.find<QComboBox>("cbAufruf")->currentText(), "ack(2, 3)");
        // An example not changed is left without asking.
        list->setCurrentIndex(list->findText(QStringLiteral("Binomialkoeffizient")));
        QVERIFY(none.boxes.isEmpty());
    }
    QVERIFY(v.editor()->toPlainText().startsWith(QStringLiteral("binom(")));
    // A changed one is asked about; kept, the list goes back to it.
    v.editor()->appendPlainText(QStringLiteral("# meine Notiz"));
    BoxWatch keep(BoxWatch::press(QStringLiteral("Abbrechen")));
    list->setCurrentIndex(list->findText(QStringLiteral("Ackermann-Funktion")));
    QCOMPARE(keep.boxes.size(), 1);
    QCOMPARE(list->currentText(), "Binomialkoeffizient");
    QVERIFY(v.editor()->toPlainText().endsWith(QStringLiteral("# meine Notiz")));
    // The six, and back: the text stays; the title names the lesson only beside it.
    QCOMPARE(v.window.windowTitle(), "Unbenannt[*] – Torvex – Rekursion sichtbar");
    list->setCurrentIndex(0);
    QVERIFY(!v.find("editor")->isVisible());
    QCOMPARE(v.window.windowTitle(), "Torvex – Rekursion sichtbar");
    list->setCurrentIndex(list->findText(QStringLiteral("Eigene Definition")));
    QVERIFY(v.editor()->toPlainText().endsWith(QStringLiteral("# meine Notiz")));
    QCOMPARE(keep.boxes.size(), 1);
}

void TestSichtOwn::notALessonOpensWithTheMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kept"); // saving goes back to the file

    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00\xff\xfe", 12) << "Zeile 1" << false;
    QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, 'a')
                               << "zu groß für eine Lektion (5.242.880 Bytes, höchstens 1.048.576)" << false;
    QTest::newRow("does not parse") << QByteArray("f(n) = (1 sonst\nzeige f(1)\n") << "Zeile 1, Spalte" << true;
    QTest::newRow("markup stays text") << QByteArray("<b>f</b>(n) = 1\n") << "Zeile 1" << true;
}

void TestSichtOwn::notALessonOpensWithTheMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lektion.torvex"));
    QVERIFY(write(file, bytes));
    OwnViewer v;
    QVERIFY(v.window.openLesson(file));
    QTRY_VERIFY(!v.window.computing());
    QVERIFY(!v.window.walk());
    QVERIFY2(v.banner().startsWith("lektion.torvex: "), qPrintable(v.banner()));
    QVERIFY2(v.banner().contains(message), qPrintable(v.banner()));
    QCOMPARE(v.find<QLabel>("lBanner")->textFormat(), Qt::PlainText);
    QCOMPARE(v.window.lessonFile().isEmpty(), !kept);
    if (bytes.size() < 100)
        QVERIFY(!v.editor()->toPlainText().isEmpty());
    // A file that is not there is said in a box.
    BoxWatch watch;
    QVERIFY(!v.window.openLesson(dir.filePath(QStringLiteral("fehlt.torvex"))));
    QCOMPARE(watch.boxes.size(), 1);
}

void TestSichtOwn::openedUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // the editor's text; null: repaired, whatever it is
    QTest::addColumn<bool>("repaired");

    const QString text = "# Ackermann, für 𝑚 ≥ 0\n" + ackermann + "\nzeige ack(2, 3)\n";
    const QString shown = "# Ackermann, für 𝑚 ≥ 0\n" + ackermann;
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &text) {
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(text));
    };
    QString windows = text;
    windows.replace(u'\n', QStringLiteral("\r\n"));
    QTest::newRow("UTF-8") << text.toUtf8() << shown << false;
    QTest::newRow("UTF-8 with byte-order mark") << encoded(QStringConverter::Utf8, text) << shown << false;
    QTest::newRow("UTF-16LE with byte-order mark, CR LF") << encoded(QStringConverter::Utf16LE, windows) << shown
                                                          << false;
    QTest::newRow("UTF-16BE with byte-order mark") << encoded(QStringConverter::Utf16BE, text) << shown << false;
    // Text the editor holds otherwise: a lone CR breaks the line, U+00A0 is a space.
    QTest::newRow("lone CR and no-break space")
        << QByteArray("f(n) = n\rg(n) =\xC2\xA0" "f(n)\n") << "f(n) = n\ng(n) = f(n)\n" << false;
    QByteArray noise(4096, 0);
    QRandomGenerator random(4711);
    for (char &b : noise)
        b = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << QString() << true;
}

void TestSichtOwn::openedUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(bool, repaired);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("n.torvex"));
    QVERIFY(write(file, bytes));
    OwnViewer v;
    BoxWatch watch;
    QVERIFY(v.window.openLesson(file));
    QTRY_VERIFY(!v.window.computing());
    if (repaired)
        QVERIFY(v.editor()->toPlainText().contains(QChar::ReplacementCharacter));
    else
        QCOMPARE(v.editor()->toPlainText(), shown);
    QVERIFY(!v.window.isWindowModified());
    if (repaired) {
        // Saving asks for a name; refused, the file stays as it is.
        QVERIFY2(v.banner().endsWith(QStringLiteral("„Speichern“ fragt nach einem neuen Namen.")),
                 qPrintable(v.banner()));
        QCOMPARE(v.window.lessonFile(), QString());
        QVERIFY(fileDialogCancelled([&] { v.action(QStringLiteral("&Speichern"))->trigger(); }));
    }
    // Nothing was changed, nothing is asked, nothing written.
    QVERIFY(v.window.close());
    QCOMPARE(watch.boxes.size(), 0);
    QCOMPARE(bytesOf(file), bytes);
}

void TestSichtOwn::onlyPlainFilesOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // empty: opened

    QTest::newRow("named pipe") << "pipe" << "ist keine gewöhnliche Datei";
    QTest::newRow("device") << "device" << "ist keine gewöhnliche Datei";
    QTest::newRow("directory") << "directory" << "ist ein Ordner";
    QTest::newRow("link to a lesson") << "link" << "";
}

void TestSichtOwn::onlyPlainFilesOpened()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("f.torvex"));
    QVERIFY(write(lesson, "f(n) = n\n"));
    QString name = dir.filePath(QStringLiteral("x.torvex"));
    if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else if (kind == "device")
        name = QStringLiteral("/dev/null");
    else if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.torvex")));
    else
        QVERIFY(QFile::link(lesson, name));
    // Should the pipe be opened after all, a writer comes and ends the
    // wait, so the test fails instead of hanging.
    std::atomic<bool> over = false;
    std::thread writer([&] {
        while (kind == "pipe" && !over) {
            const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    OwnViewer v;
    v.editor()->setPlainText(QStringLiteral("g(n) = n"));
    BoxWatch watch;
    const bool opened = v.window.openLesson(name);
    over = true;
    writer.join();
    QCOMPARE(opened, message.isEmpty());
    if (opened) {
        QCOMPARE(v.editor()->toPlainText(), "f(n) = n\n");
        QVERIFY(watch.boxes.isEmpty());
    } else {
        // Said in a box; the lesson before stays, the file is not remembered.
        QCOMPARE(watch.boxes.size(), 1);
        QVERIFY2(watch.boxes[0].text.contains(message), qPrintable(watch.boxes[0].text));
        QVERIFY(watch.boxes[0].text.contains(name));
        QCOMPARE(v.editor()->toPlainText(), "g(n) = n");
        QVERIFY(QSettings().value("zuletzt").toStringList().isEmpty());
    }
    // Among the recent files it cannot be chosen either.
    QSettings().setValue("zuletzt", QStringList{name});
    QMenu *recent = nullptr;
    for (QMenu *menu : v.window.findChildren<QMenu *>())
        if (menu->title() == "&Zuletzt geöffnet")
            recent = menu;
    QVERIFY(recent);
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().value(0)->isEnabled(), opened);
}


// Merge sort's worksheet from the window: its tasks take the list shown or
// parts of it, and both files are written.
void TestSichtOwn::sheetOnAList()
{
    OwnViewer v;
    QVERIFY(v.show(QStringLiteral("mische(a, b) = b falls a = []; a falls b = []\n"
                                  "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
                                  "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
                                  "sortiere(l) = l falls länge(l) ≤ 1\n"
                                  "    = mische(sortiere(teil(l, 0, länge(l) div 2)), "
                                  "sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n"),
                   QStringLiteral("sortiere([38, 27, 43, 3, 9, 82, 10, 3])")));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sortiere.pdf"));
    bool filled = false;
    QStringList said;
    QTimer answer;
    answer.callOnTimeout([&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said << box->text();
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<ArbeitsblattDialog *>(modal);
        if (!dialog || filled)
            return;
        filled = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("eDatei"))->setText(name);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bOk")), Qt::LeftButton);
    });
    answer.start(10);
    QTest::mouseClick(v.find<QPushButton>("bArbeitsblatt"), Qt::LeftButton);
    QTRY_VERIFY(filled);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // A sheet with fewer tasks than asked says so; none is not written.
    QVERIFY2(said.filter("keine Aufgabe").isEmpty(), qPrintable(said.join('\n')));
    for (const QString &file : {name, solutionFileName(name)}) {
        QFile pdf(file);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(file));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
}

QTEST_MAIN(TestSichtOwn)
#include "tst_sicht_own.moc"
