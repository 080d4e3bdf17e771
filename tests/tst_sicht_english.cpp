// The call viewer in English: the window's texts and numbers, access keys
// that stay unique in the English set, and German again once switched back.

#include "arbeitsblatt.h"
#include "aufwand.h"
#include "calls.h"
#include "language.h"
#include "sichtwindow.h"
#include "support.h"
#include "viewer.h"
#include "worksheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

namespace {

// The step keys need the window active.
bool open(ViewerWindow &v)
{
    // Showing comes first because a hidden window cannot become active. The wait gives false when
    // the window does not get the focus in time, so callers put the result in a QVERIFY before
    // sending keys.
    v.window.show();
    v.window.activateWindow();
    return QTest::qWaitForWindowActive(&v.window);
}

// Works through the window's own controls, as a user would. Both fields are set on each call, so
// with b left out the second field is emptied of what an earlier call typed there.
void show(ViewerWindow &v, Function f, const QString &a, const QString &b = {})
{
    v.find<QComboBox>("cbBeispiel")->setCurrentIndex(int(f));
    v.find<QLineEdit>("eA")->setText(a);
    v.find<QLineEdit>("eB")->setText(b);
    QTest::mouseClick(v.find<QPushButton>("bAnzeigen"), Qt::LeftButton);
}

// Every access key of the window's visible controls and menus, once each
// it occurs.
QStringList accessKeys(QWidget &window)
{
    QStringList texts;
    // isVisibleTo asks whether a control would show once the window does, so the list is also
    // right for a dialog that has been built but not opened.
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&window))
            texts << b->text();
    // A label's ampersand makes an access key only when the label has a buddy to pass the focus
    // to; other labels are left out.
    for (const QLabel *l : window.findChildren<QLabel *>())
        if (l->buddy() && l->isVisibleTo(&window))
            texts << l->text();
    for (const QGroupBox *g : window.findChildren<QGroupBox *>())
        if (g->isVisibleTo(&window))
            texts << g->title();
    // Only the bar's own titles count: the entries inside a menu have keys that matter while that
    // menu is open.
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>())
        for (const QAction *menu : bar->actions())
            texts << menu->text();
    QStringList keys;
    // mnemonic turns "S&how" into Alt+H and gives an empty sequence for a text without a key.
    // Repeats stay in the list, since callers count them.
    for (const QString &text : texts)
        if (const QString key = QKeySequence::mnemonic(text).toString(); !key.isEmpty())
            keys << key;
    return keys;
}

} // namespace

// The language is set for the whole run, not for one window: initTestCase makes it English, and a
// test that changes it has to change it back. Each test builds its own window after the language
// is set.
class TestSichtEnglish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTestSettings("tst_sicht_english");
        QVERIFY(useLanguage(Language::English));
    }
    void cleanupTestCase() { useLanguage(Language::German); }

    // Fib(5) makes 2·5 − 1 = 9 calls, and each call is a step when it begins and one when it
    // returns, hence 18 steps.
    void fib5InEnglish()
    {
        ViewerWindow v;
        QVERIFY(open(v));
        QCOMPARE(v.window.windowTitle(), QStringLiteral("Torvex – Recursion made visible"));
        QCOMPARE(v.find<QPushButton>("bAnzeigen")->text(), QStringLiteral("S&how"));
        show(v, Function::Fib, "5");
        QCOMPARE(v.find<QLabel>("lSchritt")->text(), QStringLiteral("Step 0 of 18"));
        // Eighteen single steps end exactly on the last one, where the outermost call has returned
        // and the row at the tree's root carries the result.
        v.keys(Qt::Key_Right, 18);
        QCOMPARE(v.find<QLabel>("lSchritt")->text(), QStringLiteral("Step 18 of 18"));
        QCOMPARE(v.find<QLabel>("lAktuell")->text(), QStringLiteral("Fib(5) returns 5."));
        QCOMPARE(v.text("eInsgesamt"), QStringLiteral("9 = 2·F(5) − 1"));
        QCOMPARE(v.find<QTreeView>("tvGliederung")->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Call Fib(5), depth 1, 9 calls, returns 5, current call"));
        // Back at step 0 the stack list still has one row, a placeholder, so item(0) is there to
        // be read.
        v.keys(Qt::Key_Home);
        QCOMPARE(v.find<QListWidget>("lwStapel")->item(0)->text(), QStringLiteral("No call yet."));
        // The player's key tells its state in English both ways.
        auto *play = v.find<QPushButton>("bAbspielen");
        QCOMPARE(play->text(), QStringLiteral("&Play"));
        QTest::keyClick(&v.window, Qt::Key_F5);
        QCOMPARE(play->text(), QStringLiteral("&Pause"));
        QTest::keyClick(&v.window, Qt::Key_F5);
        QCOMPARE(play->text(), QStringLiteral("&Play"));
    }

    // Counts and values group in thousands with a comma, in the cost
    // window's table too; a wrong number is told in English, the typed
    // text still plain.
    void numbersAndBanner()
    {
        ViewerWindow v;
        QVERIFY(open(v));
        // Fib(20) is 6765, so there are 2·6765 − 1 = 13529 calls and twice as many steps, 27058:
        // large enough for the separator to appear in all three texts.
        show(v, Function::Fib, "20");
        v.keys(Qt::Key_End);
        QCOMPARE(v.text("eErgebnis"), QStringLiteral("6,765"));
        QCOMPARE(v.text("eInsgesamt"), QStringLiteral("13,529 = 2·F(20) − 1"));
        QCOMPARE(v.find<QLabel>("lSchritt")->text(), QStringLiteral("Step 27,058 of 27,058"));
        QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
        const auto *cost = v.window.findChild<AufwandWindow *>();
        QVERIFY(cost && cost->windowTitle().startsWith(QStringLiteral("Cost of ")));
        // The counting goes on after the window opens; the table is read only once it has ended,
        // or its last row could still change.
        QTRY_VERIFY(!cost->counting());
        const auto *table = cost->findChild<QTableWidget *>(QStringLiteral("twAufrufe"));
        const QString most = table->item(table->rowCount() - 1, 1)->text();
        QVERIFY2(most.contains(u',') && !most.contains(u'.'), qPrintable(most));
        // The typed text looks like markup on purpose: with the plain format checked below, the
        // tags appear as typed instead of making the word bold.
        show(v, Function::Potenz, "2", "<b>ten</b>");
        const auto *banner = v.find<QLabel>("lBanner");
        QCOMPARE(banner->textFormat(), Qt::PlainText);
        QCOMPARE(banner->text(), QStringLiteral("“<b>ten</b>” for n is not a whole number. Torvex says: "
                                                "“\"<b>ten</b>\" is an invalid integer”."));
        QCOMPARE(banner->accessibleName(), "Note: " + banner->text());
    }

    // No two visible controls share a key, with the six's numbers and with
    // own definitions, nor in the windows the main one opens.
    void accessKeysOnce()
    {
        constexpr int ownDefinition = 7; // the example list's entry after the six
        ViewerWindow v;
        QVERIFY(open(v));
        show(v, Function::Fib, "5");
        // The choice of example changes which controls are visible, so the keys are collected anew
        // for each.
        for (const int example : {int(Function::Fib), int(Function::Potenz), ownDefinition}) {
            v.find<QComboBox>("cbBeispiel")->setCurrentIndex(example);
            const QStringList keys = accessKeys(v.window);
            // This and the size check keep the loop below from passing on a list that is empty or
            // lacks the menus.
            QVERIFY(keys.contains(QStringLiteral("Alt+F"))); // the File menu
            QVERIFY(keys.size() > 15);
            for (const QString &k : keys)
                QVERIFY2(keys.count(k) == 1, qPrintable(k + " in " + keys.join(' ')));
        }
        // The cost window and the worksheet dialog, each on its own.
        show(v, Function::Fib, "5");
        QTest::mouseClick(v.find<QPushButton>("bAufwand"), Qt::LeftButton);
        auto *cost = v.window.findChild<AufwandWindow *>();
        QVERIFY(cost);
        // The dialog is never shown; accessKeys judges visibility relative to the window it is
        // given, so that does not matter.
        ArbeitsblattDialog sheet(sheetSource(Function::Fib));
        for (QWidget *window : {static_cast<QWidget *>(cost), static_cast<QWidget *>(&sheet)}) {
            const QStringList keys = accessKeys(*window);
            QVERIFY(keys.size() >= 5);
            for (const QString &k : keys)
                QVERIFY2(keys.count(k) == 1, qPrintable(k + " in " + window->windowTitle()));
        }
    }

    // Repeats the numbers of numbersAndBanner in German, where the point groups the thousands:
    // 6.765 and 27.058.
    void germanAgain()
    {
        QVERIFY(useLanguage(Language::German));
        {
            ViewerWindow v;
            QVERIFY(open(v));
            QCOMPARE(v.window.windowTitle(), QStringLiteral("Torvex – Rekursion sichtbar"));
            QCOMPARE(v.find<QPushButton>("bAnzeigen")->text(), QStringLiteral("Anzei&gen"));
            show(v, Function::Fib, "20");
            v.keys(Qt::Key_End);
            QCOMPARE(v.text("eErgebnis"), QStringLiteral("6.765"));
            QCOMPARE(v.find<QLabel>("lSchritt")->text(), QStringLiteral("Schritt 27.058 von 27.058"));
        }
        // The inner block has ended by now, so the German window is gone before the language
        // changes back for the class's other tests.
        QVERIFY(useLanguage(Language::English));
    }
};

TORVEX_TEST_MAIN(TestSichtEnglish)
#include "tst_sicht_english.moc"
