/*
 * Uses the factorial dialog as a user would: types into e_n, presses the compute button and reads
 * e_ausgabe or the message box that appears. init() gives each test function and data row a fresh
 * dialog over the activated opener window, and cleanup() deletes it. runModal() shows the dialog,
 * runs the given checks while it is open and ends it with mrClose, while BoxWatch records the
 * message boxes. A refused input must empty the input field and leave the last result standing.
 */
#include "support.h"
#include "u_nfakult.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString notANumber = QStringLiteral("Der Eingabewert ist keine Zahl");
const QString outOfRange = QStringLiteral("Der Zahlenwert liegt nicht im Intervall [0,20]");
}

class TestNFakult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstShowing();
    void compute_data();
    void compute();
    void emptiedInputFailsAgain();
    void enterAndEscPressNothing();
    void reopenKeepsTextsPlaceAndFocus();
    void closeBoxCancels();

private:
    QLineEdit *field(const char *name) { return dialog->findChild<QLineEdit *>(name); }
    QPushButton *button(const char *name) { return dialog->findChild<QPushButton *>(name); }
    Tf_nfakult *dialog = nullptr;
    Opener opener;
};

void TestNFakult::init()
{
    QVERIFY(opener.activate());
    dialog = new Tf_nfakult;
}

void TestNFakult::cleanup()
{
    delete dialog;
}

void TestNFakult::firstShowing()
{
    runModal(dialog, [&] {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Fakultät"));
        QCOMPARE(dialog->pos(), QPoint(1253, 248));
        QCOMPARE(dialog->size(), QSize(546, 226));
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(QApplication::focusWidget(), field("e_n"));
        // The whole text is selected, so the first key typed replaces the 0; compute() and
        // reopenKeepsTextsPlaceAndFocus() build on that.
        QCOMPARE(field("e_n")->selectedText(), QStringLiteral("0"));
        QCOMPARE(field("e_ausgabe")->text(), QStringLiteral("0"));
        QCOMPARE(dialog->findChild<QPlainTextEdit *>("Memo1")->toPlainText().split(u'\n'), (QStringList{
            "Hinweis: Der Datentyp für n! ist ordinal auf",
            "INT64 festgelegt. Für diese Zahl steht also",
            "maximal 8 Byte (mit Vorzeichen) Stackspeicher",
            "zur Verfügung. Der Wertebereich liegt also zwischen",
            "-2^63 bis +2^63-1.",
        }));
        QCOMPARE(button("BitBtn1")->geometry(), QRect(400, 120, 128, 32));
        QCOMPARE(button("BitBtn1")->fontInfo().pixelSize(), 19);
    });
}

void TestNFakult::compute_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");  // empty when a message is expected
    QTest::addColumn<QString>("message");

    QTest::newRow("0! is 1") << "0" << "1" << "";
    QTest::newRow("1! is 1") << "1" << "1" << "";
    QTest::newRow("5!") << "5" << "120" << "";
    // 21! is about 5.1 * 10^19, past the qint64 maximum of about 9.2 * 10^18, so 20 is the bound.
    QTest::newRow("20!, the largest") << "20" << "2432902008176640000" << "";
    QTest::newRow("hex input") << "$A" << "3628800" << "";
    // The number is cut to its low 32 bits before the range is checked: 2^32 + 20 counts as 20 and
    // passes, 2^31 turns into -2^31 and is refused.
    QTest::newRow("2^32 wraps to 0") << "4294967296" << "1" << "";
    QTest::newRow("2^32+20 wraps to 20") << "4294967316" << "2432902008176640000" << "";
    QTest::newRow("21 out of range") << "21" << "" << outOfRange;
    QTest::newRow("-1 out of range") << "-1" << "" << outOfRange;
    QTest::newRow("2^31 wraps negative") << "2147483648" << "" << outOfRange;
    QTest::newRow("letters") << "abc" << "" << notANumber;
    QTest::newRow("empty") << "" << "" << notANumber;
    QTest::newRow("blank after number") << "5 " << "" << notANumber;
    QTest::newRow("markup") << "<b>1</b>" << "" << notANumber;
    QTest::newRow("300 digits") << QString(300, u'1') << "" << notANumber;
}

void TestNFakult::compute()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, message);

    // Has to exist before the click, which is what brings up the box.
    BoxWatch watch;
    runModal(dialog, [&] {
        // A marker: replaced by a result, still there after a refusal.
        field("e_ausgabe")->setText(QStringLiteral("previous"));
        // The first showing selects the "0", so typing replaces it.
        QTest::keyClick(field("e_n"), Qt::Key_Delete);
        // In the empty row this types nothing; Delete has already cleared the field.
        QTest::keyClicks(field("e_n"), input);
        QTest::mouseClick(button("b_Berechne_nFakult"), Qt::LeftButton);

        if (message.isEmpty()) {
            QCOMPARE(field("e_ausgabe")->text(), result);
            QCOMPARE(field("e_n")->text(), input);
            QVERIFY(watch.boxes.isEmpty());
            // Leaves the lambda alone; runModal() still ends the dialog.
            return;
        }
        QCOMPARE(watch.boxes.size(), 1);
        const SeenBox &box = watch.boxes.first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, QStringLiteral("tst_nfakult")); // the program file's name
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.owner, dialog->windowHandle());
        QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
        QCOMPARE(box.defaultButton, QStringLiteral("&OK"));
        QCOMPARE(field("e_n")->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), field("e_n")); // once the box has gone
        QCOMPARE(field("e_ausgabe")->text(), QStringLiteral("previous"));
    });
}

void TestNFakult::emptiedInputFailsAgain()
{
    BoxWatch watch;
    runModal(dialog, [&] {
        field("e_n")->setText(QStringLiteral("21"));
        button("b_Berechne_nFakult")->click();
        // The first refusal has emptied the field, so this press fails on empty text and not on 21
        // again.
        button("b_Berechne_nFakult")->click();
    });
    QCOMPARE(watch.boxes.size(), 2);
    QCOMPARE(watch.boxes[0].text, outOfRange);
    QCOMPARE(watch.boxes[1].text, notANumber);
}

void TestNFakult::enterAndEscPressNothing()
{
    BoxWatch watch;
    const int result = runModal(dialog, [&] {
        // A valid input, so a key that did press the compute button would show as 120 in place of
        // 0.
        field("e_n")->setText(QStringLiteral("5"));
        for (QWidget *target : {static_cast<QWidget *>(field("e_n")),
                                static_cast<QWidget *>(button("b_Berechne_nFakult")),
                                static_cast<QWidget *>(button("BitBtn1"))}) {
            target->setFocus();
            // Return is the main key and Enter the one on the keypad; Qt reports them as different
            // keys.
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(dialog->isVisible());
        // No key has ended the dialog, so the mrClose checked below comes from runModal().
        QCOMPARE(dialog->modalResult(), int(mrNone));
        QCOMPARE(field("e_ausgabe")->text(), QStringLiteral("0"));
    });
    QCOMPARE(result, int(mrClose));
    QVERIFY(watch.boxes.isEmpty());
}

void TestNFakult::reopenKeepsTextsPlaceAndFocus()
{
    runModal(dialog, [&] {
        // Replaces the selected 0, so the field holds 7 and the result is 7! = 5040.
        QTest::keyClicks(field("e_n"), QStringLiteral("7"));
        QTest::mouseClick(button("b_Berechne_nFakult"), Qt::LeftButton);
        // Away from the designed place, so a second showing that went back to 1253, 248 would be
        // noticed.
        dialog->move(100, 120);
    });
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(opener.isActiveWindow()); // the focus goes back where it was
    runModal(dialog, [&] {
        QCOMPARE(dialog->pos(), QPoint(100, 120));
        QCOMPARE(field("e_n")->text(), QStringLiteral("7"));
        QCOMPARE(field("e_ausgabe")->text(), QStringLiteral("5040"));
        // The mouse click left the focus on this button; a second showing must not move it back to
        // e_n.
        QTRY_COMPARE(QApplication::focusWidget(), button("b_Berechne_nFakult"));
    });
}

void TestNFakult::closeBoxCancels()
{
    // Fires inside showModal(). Closing the window counts as mrCancel, unlike the mrClose of the
    // dialog's own end through runModal().
    QTimer::singleShot(0, dialog, [&] { dialog->close(); });
    QCOMPARE(dialog->showModal(), int(mrCancel));
    QVERIFY(!dialog->isVisible());
    // cleanup() deletes the dialog, so deleting it on close as well would free it twice.
    QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));
}

TORVEX_TEST_MAIN(TestNFakult)
#include "tst_nfakult.moc"
