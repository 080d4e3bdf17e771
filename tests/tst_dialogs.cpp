// The five calculation dialogs that report failures through the error
// report, each driven through its own controls.

#include "dialogset.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Only the beginning of the sentence, up to the limit: that number depends on the build, so
// reports are compared with startsWith().
const QString depthReport = QStringLiteral("Die Rekursionstiefe %1 übersteigt die Grenze von");

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dialogs_data();
    void dialogs();
    void depthLimitIsExact();
    void pastedTextCutAtTheLimit_data();
    void pastedTextCutAtTheLimit();

private:
    Opener opener;
    // Keyed by dialog name; the "dialog" column of the rows has to use the same names.
    QMap<QString, Controls> controls;
};

// Runs once, so the dialogs live through all rows. compute() therefore refills the inputs and
// resets the result field each time.
void TestDialogs::initTestCase()
{
    createDialogs(Application::instance());
    controls = dialogControls();
}

void TestDialogs::init()
{
    QVERIFY(opener.activate());
}

void TestDialogs::dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result"); // the result, or the start of the report
    QTest::addColumn<bool>("reported");

    // Two shorthands for the same four columns: row() expects a value in the result field,
    // report() a message box and an untouched result.
    auto row = [](const char *name, const char *dialog, QStringList inputs, QString result) {
        QTest::newRow(name) << dialog << inputs << result << false;
    };
    auto report = [](const char *name, const char *dialog, QStringList inputs, QString message) {
        QTest::newRow(name) << dialog << inputs << message << true;
    };
    const QString invalid = QStringLiteral("\"%1\" is an invalid integer.");
    const QString endless = QStringLiteral("Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer wieder auf.");

    // The values themselves are checked where the functions live; here each
    // dialog's fields, its stack and its failures.
    row("Summe: initial 0 gives 1", "Summe", {"0"}, "1");
    row("Summe: 100", "Summe", {"100"}, "5050");
    // 10000000 * 10000001 / 2 = 50000005000000; the point is that so deep a recursion has enough
    // stack.
    row("Summe: ten million levels", "Summe", {"10000000"}, "50000005000000");
    report("Summe: no number", "Summe", {"x"}, invalid.arg("x"));
    // The escape \000 ends after three octal digits, so the text is "1", NUL, "2". The length 3 is
    // given because the conversion would otherwise stop at the NUL.
    const QString withNul = QString::fromUtf8("1\0002", 3);
    report("Summe: the whole text, NUL and all", "Summe", {withNul}, invalid.arg(withNul));
    report("Summe: deepest input refused", "Summe", {"2147483647"}, depthReport.arg(2147483647));

    row("Quadratsumme: initial 0 gives 1", "Quadratsumme", {"0"}, "1");
    row("Quadratsumme: 10", "Quadratsumme", {"10"}, "385");
    // The true sum is 9223380536828333485, just above the largest signed 64-bit value,
    // 9223372036854775807. Less 2^64 it is the negative number expected here.
    row("Quadratsumme: first wrapping", "Quadratsumme", {"3024617"}, "-9223363536881218131");
    report("Quadratsumme: no number", "Quadratsumme", {"zwei"}, invalid.arg("zwei"));
    report("Quadratsumme: deepest input refused", "Quadratsumme", {"2147483647"}, depthReport.arg(2147483647));

    row("Fib: 10", "Fib", {"10"}, "55");
    row("Fib: 30", "Fib", {"30"}, "832040");
    report("Fib: no number", "Fib", {"f"}, invalid.arg("f"));
    report("Fib: initial 0 has no base case", "Fib", {"0"},
           "Fib(0) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert.");
    // The plain recursion with base cases 1 and 2 makes 2 * Fib(n) - 1 calls: for n = 51 that is 2
    // * 20365011074 - 1 = 40730022147.
    report("Fib: above the bound names the calls", "Fib", {"51"},
           "Fib(51) bräuchte 40730022147 Aufrufe. So lange rechnet dieses Programm nicht: "
           "Fib(n) wird bis n = 50 berechnet.");

    row("Potenz: initial 0^0 gives 1", "Potenz", {"0", "0"}, "1");
    row("Potenz: x first, n second", "Potenz", {"2", "10"}, "1024");
    // 2147483648 is one more than a signed 32-bit integer holds and wraps to the smallest one.
    row("Potenz: 2^31 wraps", "Potenz", {"2", "31"}, "-2147483648");
    // The exponent is odd, so the sign survives; the row is there for its depth.
    row("Potenz: a million levels", "Potenz", {"-1", "1000001"}, "-1");
    // Both texts are invalid, so the one named in the report shows which was converted first.
    report("Potenz: x is read first", "Potenz", {"a", "b"}, invalid.arg("a"));
    report("Potenz: n no number", "Potenz", {"2", "1.5"}, invalid.arg("1.5"));
    report("Potenz: deepest input refused", "Potenz", {"1", "2147483647"}, depthReport.arg(2147483647));

    row("ggT: (12, 18)", "ggT", {"12", "18"}, "6");
    row("ggT: (-4, -6) ends in n", "ggT", {"-4", "-6"}, "-6");
    report("ggT: initial (0, 0)", "ggT", {"0", "0"}, "Division by zero.");
    report("ggT: (0, 5)", "ggT", {"0", "5"}, "Division by zero.");
    // The report names both pairs of the cycle, whichever of them was entered.
    report("ggT: (2, -4) never ends", "ggT", {"2", "-4"}, endless);
    report("ggT: first number read first", "ggT", {"x", "y"}, invalid.arg("x"));
}

void TestDialogs::dialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QFETCH(bool, reported);

    const Outcome out = compute(controls[dialog], inputs);
    // Neither a calculation nor a failure may change what was typed.
    QCOMPARE(out.inputs, inputs);
    if (reported) {
        QVERIFY2(out.report.startsWith(result), qPrintable(out.report));
        // The text put there by compute() must still stand: a failing handler writes no result.
        QCOMPARE(out.result, QStringLiteral("previous"));
    } else {
        QCOMPARE(out.report, QString());
        QCOMPARE(out.result, result);
    }
}

void TestDialogs::depthLimitIsExact()
{
    // The refusal names the limit; the limit itself computes, one more does not.
    const Outcome refused = compute(controls["Summe"], {"2147483647"});
    const auto match = QRegularExpression(QStringLiteral("Grenze von (\\d+) Stufen")).match(refused.report);
    QVERIFY2(match.hasMatch(), qPrintable(refused.report));
    const qint64 limit = match.captured(1).toLongLong();
    qInfo("deepest Summe in this build: %lld levels", limit);
#ifndef TORVEX_SANITIZED
    // The row with ten million levels needs at least this much. Sanitized builds are exempt, as
    // their calls can take more stack.
    QVERIFY(limit >= 10'000'000);
#endif
    const Outcome atLimit = compute(controls["Summe"], {QString::number(limit)});
    QCOMPARE(atLimit.report, QString());
    // The sum formula gives the expected value without recursion. The limit lies below 2147483647,
    // which was refused, so the product fits into 64 bits.
    QCOMPARE(atLimit.result, QString::number(limit * (limit + 1) / 2));
    const Outcome beyond = compute(controls["Summe"], {QString::number(limit + 1)});
    QVERIFY(beyond.report.startsWith(depthReport.arg(limit + 1)));
}

// A single-line field holds 32,767 characters, as on the platform the
// program was first made for: pasting more is cut there, and the report on
// such a text is a box that fits the screen.
void TestDialogs::pastedTextCutAtTheLimit_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : {"NFR", "Summe", "Quadratsumme", "Fib", "Potenz", "ggT"})
        QTest::newRow(dialog) << dialog;
}

void TestDialogs::pastedTextCutAtTheLimit()
{
    QFETCH(QString, dialog);
    const Controls &c = controls[dialog];
    // The "x" comes after 40000 digits, so it disappears only if the text is cut at its end. The
    // 32767 digits left are still far too large for an integer, so pressing the button brings up a
    // report.
    QGuiApplication::clipboard()->setText(QString(40000, u'7') + "x");
    QSize boxSize;
    BoxWatch watch([&](QMessageBox *box) {
        // Measured before the box is answered, while it is still on the screen.
        boxSize = box->frameGeometry().size();
        BoxWatch::press(QStringLiteral("&OK"))(box);
    });
    QStringList texts;
    runModal(c.dialog, [&] {
        for (const QString &name : c.inputs) {
            auto *field = c.dialog->findChild<QLineEdit *>(name);
            field->setFocus();
            // The paste replaces the old content, so the field's whole length is free for it.
            field->selectAll();
            // Pasted with the keys, as a user would, so that the field's own limit does the
            // cutting.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            texts << field->text();
        }
        QTest::mouseClick(c.dialog->findChild<QPushButton *>(c.button), Qt::LeftButton);
        QTRY_COMPARE(watch.boxes.size(), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == c.dialog);
    });
    for (const QString &text : texts)
        QCOMPARE(text, QString(32767, u'7'));
    // The quoted text keeps its beginning and its end, and the sentence around it.
    const QString report = watch.boxes.first().text;
    // Of the 32767 digits the first 199 and the last 176 remain around the ellipsis, 376
    // characters between the quotes. The NFR dialog is checked only for its field and the size of
    // its box.
    if (dialog != "NFR")
        QVERIFY2(report.startsWith('"' + QString(199, u'7') + u'…' + QString(176, u'7') + "\" is an invalid integer.\n"),
                 qPrintable(report.left(500)));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(boxSize.width() <= screen.width() && boxSize.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(boxSize.width()).arg(boxSize.height())));
}

// initTestCase() hands Application::instance() to the dialogs, which works because the macro
// creates the application first.
TORVEX_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
