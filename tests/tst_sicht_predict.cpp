// Judging a guessed return value: what counts as a number as a German
// student writes one, numbers beyond 64 bits, and the texts shown.

#include "predict.h"

#include <QTest>

#include <limits>

// Runs judge() over tables of typed guesses and compares the Verdict's kind, its text or both with
// what each row expects. The expected value is passed in three forms: as a qint64, as the string
// shown, or as a short shown string with the whole value behind it. Each slot ending in _data
// fills the table for the slot of the same name without that ending, which Qt Test then calls once
// per row. QFETCH finds columns by name and type, so both sides have to agree on them, and
// Verdict::Kind has to be a metatype to be stored in one.
Q_DECLARE_METATYPE(Verdict::Kind)

class TestSichtPredict : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<Verdict::Kind>("kind");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // The guess doubles as the row's tag, so rows with equal guesses, such as the two for
        // "-5", share a tag and differ only in value and kind.
        const auto row = [](const char *guess, qint64 value, Verdict::Kind kind) {
            QTest::newRow(guess) << QString::fromUtf8(guess) << value << kind;
        };
        row("5", 5, Verdict::Right);
        row(" \t5  ", 5, Verdict::Right);
        row("+5", 5, Verdict::Right);
        row("-5", -5, Verdict::Right);
        row("007", 7, Verdict::Right);
        // Zero has no sign: "-0" must equal 0.
        row("-0", 0, Verdict::Right);
        row("4", 5, Verdict::Wrong);
        row("-5", 5, Verdict::Wrong);
        row("5", -5, Verdict::Wrong);
        row("0", 1, Verdict::Wrong);
        // German grouping, regular or not at all.
        row("1.234.567", 1234567, Verdict::Right);
        row("1 234 567", 1234567, Verdict::Right);
        row("-12.345", -12345, Verdict::Right);
        row("1.234.567", 1234568, Verdict::Wrong);
        // In the rows for bad grouping the value is what remains once the separators are dropped,
        // here 123456. A reader that merely skipped dots would answer Right, so the row passes
        // only if the groups themselves are checked.
        row("1.23.456", 123456, Verdict::NotANumber);
        row("1234.567", 1234567, Verdict::NotANumber);
        row("1.2345", 12345, Verdict::NotANumber);
        row("1.5", 15, Verdict::NotANumber);
        row("1..234", 1234, Verdict::NotANumber);
        row("1.234.", 1234, Verdict::NotANumber);
        row(".234", 234, Verdict::NotANumber);
        // Dot and blank are each accepted as separator above, but not mixed within one number.
        row("1.234 567", 1234567, Verdict::NotANumber);
        row("1  234", 1234, Verdict::NotANumber);
        // The groups have a regular shape, one digit and then three, yet a leading group of 0 must
        // not be read as 125. Ungrouped leading zeros, as in "007", are fine.
        row("0.125", 125, Verdict::NotANumber);
        row("1,5", 15, Verdict::NotANumber);
        // Not numbers at all.
        row("abc", 0, Verdict::NotANumber);
        // The value is 0 here so that a reader which turns empty input into 0 would be caught
        // answering Right.
        row("", 0, Verdict::NotANumber);
        row("   ", 0, Verdict::NotANumber);
        row("-", 0, Verdict::NotANumber);
        row("--5", 5, Verdict::NotANumber);
        row("- 5", -5, Verdict::NotANumber);
        row("5-", 5, Verdict::NotANumber);
        row("5x", 5, Verdict::NotANumber);
        // The value is the one a hexadecimal reading would give, as 1000 is for the exponent in
        // the next row; neither notation may be accepted.
        row("0x10", 16, Verdict::NotANumber);
        row("1e3", 1000, Verdict::NotANumber);
        row("５", 5, Verdict::NotANumber);
        // At and beyond the ends of 64 bits: no wrapping, no overflow.
        row("9223372036854775807", max, Verdict::Right);
        row("9.223.372.036.854.775.807", max, Verdict::Right);
        row("-9223372036854775808", min, Verdict::Right);
        // One above the largest qint64. Clamping to the range would give max and a false Right.
        row("9223372036854775808", max, Verdict::Wrong);
        // The same guess against min: 2^63 wrapped into 64 signed bits is exactly min, so wrapping
        // would be caught here.
        row("9223372036854775808", min, Verdict::Wrong);
        row("-9223372036854775809", min, Verdict::Wrong);
        // This is 2^64 + 5, whose low 64 bits are 5.
        row("18446744073709551621", 5, Verdict::Wrong);
        row("99999999999999999999999999", max, Verdict::Wrong);
        // Longer than the 19 digits of max, but only by zeros, so the length of the input alone
        // can't decide that a number is out of range.
        row("0000000000000000000000000005", 5, Verdict::Right);
    }
    void kinds()
    {
        QFETCH(QString, guess);
        QFETCH(qint64, value);
        QFETCH(Verdict::Kind, kind);
        QCOMPARE(judge(guess.toStdString(), "Fib(5)", value).kind, kind);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        // The explicit qint64 is needed because Qt Test checks the streamed type against the
        // column's, and a plain 5000 would be an int.
        QTest::newRow("right") << "5.000" << qint64(5000) << "Richtig: Fib(5) gibt 5.000 zurück.";
        // The guess is quoted without the blanks around it.
        QTest::newRow("wrong") << " 4 " << qint64(5) << "Falsch: Fib(5) gibt 5 zurück, nicht 4.";
        QTest::newRow("negative, grouped") << "12" << qint64(-1323752223)
                                           << "Falsch: Fib(5) gibt -1.323.752.223 zurück, nicht 12.";
        QTest::newRow("not a number") << "  zwölf " << qint64(12)
                                      << "„zwölf“ ist keine ganze Zahl. Tippe den Wert ein, den Fib(5) zurückgibt.";
        // Blank input has the same kind as a word, but the text leaves out the sentence quoting
        // it, since there is nothing to quote.
        QTest::newRow("nothing") << "  " << qint64(5) << "Tippe den Wert ein, den Fib(5) zurückgibt.";
        // What was typed is quoted short, and what cannot be seen is written out.
        QTest::newRow("long number") << QString(32767, u'9') << qint64(5)
                                     << "Falsch: Fib(5) gibt 5 zurück, nicht " + QString(40, u'9') + "….";
        QTest::newRow("long word") << QString(32767, u'x') << qint64(5)
                                   << "„" + QString(40, u'x')
                                          + "…“ ist keine ganze Zahl. Tippe den Wert ein, den Fib(5) zurückgibt.";
        // Each ä takes two bytes in UTF-8, so a limit of 40 bytes would keep only 20 of them, and
        // an odd limit would split one.
        QTest::newRow("cut between characters, not bytes")
            << QString(41, u'ä') << qint64(5)
            << "„" + QString(40, u'ä') + "…“ ist keine ganze Zahl. Tippe den Wert ein, den Fib(5) zurückgibt.";
        // The boundary: 40 characters are quoted whole, without the ellipsis that 41 bring.
        QTest::newRow("exactly as many as are quoted")
            << QString(40, u'ä') << qint64(5)
            << "„" + QString(40, u'ä') + "“ ist keine ganze Zahl. Tippe den Wert ein, den Fib(5) zurückgibt.";
        // The right-to-left mark is neither trimmed nor ignored. It makes the guess no number, and
        // its code point in the text shows why something that looks like 5 was refused.
        QTest::newRow("invisible mark") << QString::fromUtf8("5\u200F") << qint64(5)
                                        << "„5⟨U+200F⟩“ ist keine ganze Zahl. Tippe den Wert ein, den Fib(5) zurückgibt.";
    }
    void texts()
    {
        QFETCH(QString, guess);
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(judge(guess.toStdString(), "Fib(5)", value).text), text);
    }

    // Own definitions' values as shown, of any size, or a truth value.
    void shownValues_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<Verdict::Kind>("kind");
        const auto row = [](const char *tag, const char *guess, const char *shown, Verdict::Kind kind) {
            QTest::newRow(tag) << QString::fromUtf8(guess) << QString::fromUtf8(shown) << kind;
        };
        row("past 64 bits, grouped", "708.449.696.358.523.830.149", "708.449.696.358.523.830.149", Verdict::Right);
        // The shown value carries dots and the guess none, so the two have to be compared as
        // numbers, not as strings.
        row("past 64 bits, plain", "708449696358523830149", "708.449.696.358.523.830.149", Verdict::Right);
        row("past 64 bits, last digit off", "708449696358523830150", "708.449.696.358.523.830.149", Verdict::Wrong);
        row("sign matters", "5", "-5", Verdict::Wrong);
        row("minus zero", "-0", "0", Verdict::Right);
        // Wrong and not NotANumber: the guess is a number, it just isn't the value.
        row("a truth value is no number", "1", "wahr", Verdict::Wrong);
    }
    void shownValues()
    {
        QFETCH(QString, guess);
        QFETCH(QString, shown);
        QFETCH(Verdict::Kind, kind);
        const Verdict v = judge(guess.toStdString(), "fib(100)", shown.toStdString());
        QCOMPARE(v.kind, kind);
        // Right and Wrong texts both name the value after " gibt ". The text for NotANumber
        // doesn't, so a row of that kind would fail here.
        QVERIFY2(QString::fromStdString(v.text).contains(" gibt " + shown + " zurück"), v.text.c_str());
    }

    // Words and lists by content, whole though shown cut.
    void wholeValues_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<Verdict::Kind>("kind");
        const auto row = [](const char *tag, const char *guess, const char *whole, Verdict::Kind kind) {
            QTest::newRow(tag) << QString::fromUtf8(guess) << QString::fromUtf8(whole) << kind;
        };
        row("list as shown", "[1, 2, 3]", "[1, 2, 3]", Verdict::Right);
        row("list without blanks", "[1,2,3]", "[1, 2, 3]", Verdict::Right);
        row("list with more blanks", " [ 1 ,  2,3 ] ", "[1, 2, 3]", Verdict::Right);
        row("list in another order", "[1, 3, 2]", "[1, 2, 3]", Verdict::Wrong);
        row("list one short", "[1, 2]", "[1, 2, 3]", Verdict::Wrong);
        row("digits run together", "[12, 3]", "[1, 2, 3]", Verdict::Wrong);
        row("empty list", "[ ]", "[]", Verdict::Right);
        // U+2212, the typographic minus, counts as the hyphen the value is written with.
        row("the typed minus", "[\u22127, 0]", "[-7, 0]", Verdict::Right);
        row("nested", "[[1, 2], [ ]]", "[[1, 2], []]", Verdict::Right);
        row("a list for a word", "[\"otto\"]", "\"otto\"", Verdict::Wrong);
        row("word in quotes", "\"otto\"", "\"otto\"", Verdict::Right);
        row("word in German quotes", "\u201Eotto\u201C", "\"otto\"", Verdict::Right);
        row("word without quotes", "otto", "\"otto\"", Verdict::Right);
        // Blanks are dropped between the items of a list but belong to a word, with or without
        // quotes.
        row("word's own blanks count", "ot to", "\"otto\"", Verdict::Wrong);
        row("word's blanks kept", "an na", "\"an na\"", Verdict::Right);
        row("blanks inside quotes count", "\"ot to\"", "\"otto\"", Verdict::Wrong);
        row("capitals count", "Otto", "\"otto\"", Verdict::Wrong);
        row("words in a list", "[\"a\",\"b\"]", "[\"a\", \"b\"]", Verdict::Right);
        row("a word's blank in a list", "[\"a b\"]", "[\"ab\"]", Verdict::Wrong);
        row("truth value", "wahr", "wahr", Verdict::Right);
        // Nothing typed stays NotANumber even where the value is a list.
        row("nothing typed", "  ", "[1]", Verdict::NotANumber);
    }
    void wholeValues()
    {
        QFETCH(QString, guess);
        QFETCH(QString, whole);
        QFETCH(Verdict::Kind, kind);
        // Shown cut as a box shows it; judged on the whole.
        const std::string shown = whole.size() > 6 ? whole.left(3).toStdString() + "…" : whole.toStdString();
        // Wholes of more than 6 characters are shown as their first 3 and an ellipsis: "[1, 2, 3]"
        // becomes "[1,…", while "otto" in its quotes has exactly 6 and stays. Judging by the shown
        // string would make the right list wrong.
        const Verdict v = judge(guess.toStdString(), "f(x)", shown, whole.toStdString());
        QCOMPARE(v.kind, kind);
        // The text for NotANumber asks for a value and doesn't name it, so there is nothing to
        // look for.
        if (kind != Verdict::NotANumber)
            QVERIFY2(QString::fromStdString(v.text).contains(" gibt " + QString::fromStdString(shown) + " zurück"),
                     v.text.c_str());
    }

    // A number's value keeps to the number's rules.
    void numbersStayNumbers()
    {
        // Compared as text "1.234" would differ from "1234"; because the whole is a number,
        // grouping is still accepted.
        QCOMPARE(judge("1.234", "f(x)", "1.234", "1234").kind, Verdict::Right);
        // A list typed for a number is NotANumber, whereas a list typed for a word is Wrong.
        QCOMPARE(judge("[5]", "f(x)", "5", "5").kind, Verdict::NotANumber);
    }
};

// No application object is created, which is enough as long as the tests only call judge() and
// need no event loop or widgets.
QTEST_APPLESS_MAIN(TestSichtPredict)
#include "tst_sicht_predict.moc"
