/*
 * Checks how toInteger() turns text into a 32-bit int and how decimalText() writes a 64-bit
 * number. The inputs are byte arrays, so a row can hold NUL or bytes outside ASCII, and they are
 * passed on as string views with their full length. QTest fills a table from the _data() slot and
 * then runs the slot of the same name once per row. conversion() checks the value or the mere fact
 * of a refusal, failureMessage() the exact wording of the ConversionError.
 */
#include "inttext.h"

#include <QTest>

class TestIntText : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void failureMessage_data();
    void failureMessage();
    void decimal_data();
    void decimal();
};

void TestIntText::conversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    // Not looked at where ok is false; the 0 in those rows is a filler.
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << QByteArray("42") << true << 42;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    // Blanks may come before the number, but not after it or inside it.
    QTest::newRow("leading blanks") << QByteArray("  42") << true << 42;
    QTest::newRow("leading tab") << QByteArray("\t42") << true << 42;
    QTest::newRow("trailing blank") << QByteArray("42 ") << false << 0;
    QTest::newRow("inner blank") << QByteArray("4 2") << false << 0;
    QTest::newRow("plus") << QByteArray("+7") << true << 7;
    QTest::newRow("blank after minus") << QByteArray("- 7") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-7") << false << 0;
    QTest::newRow("sign after prefix") << QByteArray("$-1") << false << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::newRow("only zeros") << QByteArray("000") << true << 0;
    QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
    QTest::newRow("digit separator") << QByteArray("1,000") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("trailing letters") << QByteArray("12abc") << false << 0;
    // The prefix chooses the base: $1F is 1 * 16 + 15 = 31, %101 is 4 + 1 = 5, &17 is 8 + 7 = 15.
    // A sign goes in front of the prefix, so -$1 converts and $-1 does not.
    QTest::newRow("dollar hex") << QByteArray("$1F") << true << 31;
    QTest::newRow("lower-case hex") << QByteArray("$1f") << true << 31;
    QTest::newRow("0x hex") << QByteArray("0x1F") << true << 31;
    QTest::newRow("0X hex") << QByteArray("0X1f") << true << 31;
    QTest::newRow("X hex") << QByteArray("X1F") << true << 31;
    QTest::newRow("x hex") << QByteArray("x1F") << true << 31;
    QTest::newRow("binary") << QByteArray("%101") << true << 5;
    QTest::newRow("octal") << QByteArray("&17") << true << 15;
    QTest::newRow("8 is no octal digit") << QByteArray("&8") << false << 0;
    QTest::newRow("2 is no binary digit") << QByteArray("%2") << false << 0;
    QTest::newRow("G is no hex digit") << QByteArray("$1G") << false << 0;
    QTest::newRow("negative hex") << QByteArray("-$1") << true << -1;
    QTest::newRow("hex zero") << QByteArray("$0") << true << 0;
    QTest::newRow("zeros after prefix") << QByteArray("0x0001") << true << 1;
    QTest::newRow("zero before 0x") << QByteArray("00x1") << false << 0;
    QTest::newRow("prefix alone") << QByteArray("$") << false << 0;
    QTest::newRow("0x alone") << QByteArray("0x") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks alone") << QByteArray("   ") << false << 0;
    QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa3") << false << 0;
    // The octal escape takes three digits, so the bytes are 1, NUL and 2. Without the length 3 the
    // constructor would stop at the NUL.
    QTest::newRow("NUL inside") << QByteArray("1\0002", 3) << false << 0;
    QTest::newRow("largest int32") << QByteArray("2147483647") << true << 2147483647;
    QTest::newRow("smallest int32") << QByteArray("-2147483648") << true << INT_MIN;
    // Values beyond 32 bits but within 64 keep their low 32 bits: 2^31 is $80000000 and becomes
    // INT_MIN, 2^32 has no low bit set and becomes 0, -2^31-1 ends in $7FFFFFFF and becomes
    // 2147483647.
    QTest::newRow("2^31 wraps") << QByteArray("2147483648") << true << INT_MIN;
    QTest::newRow("2^32 wraps to 0") << QByteArray("4294967296") << true << 0;
    QTest::newRow("below int32 wraps") << QByteArray("-2147483649") << true << 2147483647;
    QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("-$FFFFFFFF") << QByteArray("-$FFFFFFFF") << true << 1;
    QTest::newRow("largest int64") << QByteArray("9223372036854775807") << true << -1;
    // Decimal input is held to the signed 64-bit range, -2^63 included, while hex may fill all 64
    // bits. The low half of -2^63 is 0, hence the value in the next row.
    QTest::newRow("2^63 decimal") << QByteArray("9223372036854775808") << false << 0;
    QTest::newRow("-2^63 decimal") << QByteArray("-9223372036854775808") << true << 0;
    QTest::newRow("-2^63-1 decimal") << QByteArray("-9223372036854775809") << false << 0;
    QTest::newRow("2^64-1 hex") << QByteArray("$FFFFFFFFFFFFFFFF") << true << -1;
    QTest::newRow("2^64 hex") << QByteArray("$10000000000000000") << false << 0;
    QTest::newRow("20 digits") << QByteArray("99999999999999999999") << false << 0;
    // The length counts in bytes, leading blanks and zeros included: 255 pass, 256 are refused
    // although the value would be 9.
    QTest::newRow("254 blanks and 1") << QByteArray(254, ' ') + "1" << true << 1;
    QTest::newRow("255 bytes") << QByteArray(254, '0') + "9" << true << 9;
    QTest::newRow("256 bytes") << QByteArray(255, '0') + "9" << false << 0;
    QTest::newRow("300 blanks and 1") << QByteArray(300, ' ') + "1" << false << 0;
}

void TestIntText::conversion()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(int, value);

    const std::string_view view(text.constData(), size_t(text.size()));
    if (ok) {
        QCOMPARE(toInteger(view), value);
    } else {
        QVERIFY_THROWS_EXCEPTION(ConversionError, toInteger(view));
    }
}

void TestIntText::failureMessage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("letters") << QByteArray("12a");
    QTest::newRow("blanks kept") << QByteArray("  7 ");
    QTest::newRow("umlauts") << QByteArray("zwölf");
    QTest::newRow("300 bytes, not shortened") << QByteArray(299, '1') + "x";
    QTest::newRow("NUL inside, not cut there") << QByteArray("1\0002", 3);
}

void TestIntText::failureMessage()
{
    QFETCH(QByteArray, text);
    try {
        toInteger(std::string_view(text.constData(), size_t(text.size())));
        // Without this a missing exception would let the row pass.
        QFAIL("converted");
    } catch (const ConversionError &e) {
        const std::string &message = e.message();
        // Joined and compared by size, not as C strings, so the bytes after a NUL count too.
        QCOMPARE(QByteArray(message.data(), qsizetype(message.size())), '"' + text + "\" is an invalid integer");
    }
}

void TestIntText::decimal_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("negative") << qint64(-5) << QByteArray("-5");
    QTest::newRow("zero") << qint64(0) << QByteArray("0");
    QTest::newRow("20!") << qint64(2432902008176640000) << QByteArray("2432902008176640000");
    // Its magnitude 2^63 does not fit in qint64, so the sign cannot be split off by negating the
    // value.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808");
}

void TestIntText::decimal()
{
    QFETCH(qint64, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(decimalText(value)), text);
}

QTEST_APPLESS_MAIN(TestIntText)
#include "tst_inttext.moc"
