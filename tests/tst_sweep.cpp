// Random and hostile texts into every input field of every dialog. Whatever
// is typed ends in a result, the factorial dialog's own messages or the
// error report, with the fields as they should be; nothing crashes or hangs.

#include "inttext.h"
#include "dialogset.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

namespace {

QStringList hostileTexts()
{
    // The padded entries sit on either side of a length boundary: 254 spaces plus "1" make 255
    // characters, 255 zeros plus "1" make 256.
    QStringList texts{
        "", " ", "\t", "-", "+", "$", "0x", "%", "&", "--1", "+-1", "-+1", "1 ", " 1", "\t-7",
        "1e9", "1.0", "1,0", "1_000", "0x7FFFFFFF", "-2147483648", "2147483647", "4294967295",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809",
        "99999999999999999999999", "$FFFFFFFFFFFFFFFFF", "%1010", "&777", "$FFFFFFFF",
        "-$80000000", "0", "1", "-1", "20", "21", "<b>1</b>", "&amp;", "<script>alert(1)</script>",
        "%s%s%n", "\\u0031", "１２", "٣", "ä", "😀", "\u202E12", "1\u00A0", "\u200B1",
        QString(300, u'1'), QString(254, u' ') + "1", QString(255, u'0') + "1", QString(1000, u'a'),
    };
    // Random texts from the characters that matter, the same every run.
    QRandomGenerator random(20261216);
    const QString alphabet = QStringLiteral("0123456789+-$%&xX abcdefABCDEF.,eä<>\t");
    for (int i = 0; i < 60; ++i) {
        QString text;
        // The length is drawn once, from 0 to 13, so an empty text can come up here too.
        for (int n = random.bounded(14); n > 0; --n)
            text += alphabet[random.bounded(int(alphabet.size()))];
        texts << text;
    }
    return texts;
}

// Gives the number the text converts to, or nothing when toInteger throws ConversionError. The
// sweep uses it only to decide what to skip, not to judge a result.
std::optional<qint32> valueOf(const QString &text)
{
    try {
        return toInteger(text.toStdString());
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

} // namespace

class TestSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sweep_data();
    void sweep();

private:
    Opener opener;
};

// Qt Test runs this once before the first data row, so all rows work on the same dialogs.
void TestSweep::initTestCase()
{
    createDialogs(Application::instance());
}

void TestSweep::sweep_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("field");
    // The deepest or longest inputs that still compute are left to the
    // dialogs' own tests; here they would only make the sweep slow.
    QTest::addColumn<qint64>("slowFrom");
    QTest::addColumn<qint64>("slowTo");
    // From 1 to 0 is an empty range: no value is both at least 1 and at most 0, so this row skips
    // nothing.
    QTest::newRow("Fakultät n") << "NFR" << 0 << qint64(1) << qint64(0);
    // Both ends are skipped, so the range stops at INT_MAX - 1 to keep INT_MAX itself in the
    // sweep.
    QTest::newRow("Summe n") << "Summe" << 0 << qint64(1'000'000) << qint64(INT_MAX - 1);
    QTest::newRow("Quadratsumme n") << "Quadratsumme" << 0 << qint64(1'000'000) << qint64(INT_MAX - 1);
    QTest::newRow("Fib n") << "Fib" << 0 << qint64(33) << qint64(50);
    QTest::newRow("Potenz x") << "Potenz" << 0 << qint64(1) << qint64(0);
    QTest::newRow("Potenz n") << "Potenz" << 1 << qint64(1'000'000) << qint64(INT_MAX - 1);
    QTest::newRow("ggT first") << "ggT" << 0 << qint64(1) << qint64(0);
    QTest::newRow("ggT second") << "ggT" << 1 << qint64(1) << qint64(0);
}

void TestSweep::sweep()
{
    QFETCH(QString, dialog);
    QFETCH(int, field);
    QFETCH(qint64, slowFrom);
    QFETCH(qint64, slowTo);

    const Controls controls = dialogControls()[dialog];
    const bool factorial = dialog == "NFR";
    const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));

    for (const QString &text : hostileTexts()) {
        // A text that doesn't convert has no value and is never skipped. In the Fib row 33 to 50
        // are left out, while 21 or 51 would still run.
        if (const auto value = valueOf(text); value && *value >= slowFrom && *value <= slowTo)
            continue;
        // The other fields hold a plain 3, so the outcome depends on the text under test.
        QStringList inputs(controls.inputs.size(), QStringLiteral("3"));
        inputs[field] = text;

        // A failing check returns from sweep(), so the remaining texts of that row are not tried.
        QVERIFY(opener.activate());
        const Outcome out = compute(controls, inputs);
        const QByteArray what = "text \"" + text.toUtf8() + '"';

        // Without a box the result must have the form of a decimal number; whether it is the right
        // number isn't checked here.
        if (out.boxes.isEmpty()) {
            QVERIFY2(decimal.match(out.result).hasMatch(), what + " gave " + out.result.toUtf8());
            QVERIFY2(out.inputs == inputs, what);
            continue;
        }
        QVERIFY2(out.boxes.size() == 1, what);
        QVERIFY2(out.result == "previous", what);
        if (factorial) {
            const QString message = out.boxes.first().text;
            QVERIFY2(message == "Der Eingabewert ist keine Zahl"
                         || message == "Der Zahlenwert liegt nicht im Intervall [0,20]", what);
            // After its message the factorial dialog's single input must be empty, whereas the
            // other dialogs must keep what was typed.
            QVERIFY2(out.inputs == QStringList{QString()}, what);
        } else {
            QVERIFY2(!out.report.startsWith("not an error report"), what + ": " + out.report.toUtf8());
            QVERIFY2(out.inputs == inputs, what);
        }
    }
}

TORVEX_TEST_MAIN(TestSweep)
#include "tst_sweep.moc"
