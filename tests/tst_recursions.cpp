// The six recursive functions without any window: a table each, so a wrong
// value points at the function. Then what a hook sees of their calls, the
// Fibonacci dialog's refusals, and the stack a deep recursion gets.

#include "deep.h"
#include "recursions.h"

#include <QTest>

#include <limits>

namespace {

// Writes every call as "f(args)" and its return as "=value", nested in
// brackets: Fib(3)[Fib(2)=1 Fib(1)=1]=2.
struct Transcript {
    QString name;
    QString text;
    // A stack with one flag per call still open: whether a nested call has been written for it
    // yet. Empty outside the outermost call.
    QList<bool> hasChildren;

    template <class... Args>
    void enter(Args... args)
    {
        // The first nested call opens its caller's bracket, a later one gets a blank. exchange()
        // reads the flag and sets it in one go: inside Fib(3), Fib(2) finds false and writes the
        // bracket, Fib(1) finds true and writes a blank.
        if (!hasChildren.isEmpty())
            text += std::exchange(hasChildren.last(), true) ? " " : "[";
        QStringList list;
        (list << ... << QString::number(args));
        text += name + "(" + list.join(", ") + ")";
        hasChildren << false;
    }
    template <class Result>
    Result leave(Result result)
    {
        // Ends the innermost open call, so each leave() needs its enter() before it. A call
        // without nested ones has no bracket to close.
        text += (hasChildren.takeLast() ? "]=" : "=") + QString::number(result);
        return result;
    }
    void neverEnds(const std::string &why) { text += " never ends: " + QString::fromStdString(why); }
};

// A transcript that stops the calls after five.
struct Stop {
};
// Its enter() hides the one in Transcript, while leave() and neverEnds() are inherited. A member
// template cannot be virtual, so this works only where the hook is passed as a Budget.
struct Budget : Transcript {
    int left = 5;
    template <class... Args>
    void enter(Args... args)
    {
        // Five calls find left at 5 down to 1; the sixth finds 0 and throws before its text is
        // written.
        if (left-- == 0)
            throw Stop{};
        Transcript::enter(args...);
    }
};

// Reads the text with its length, as UTF-8. Test functions with a local named message have to
// write ::message to reach this.
QString message(const Failure &f)
{
    return QString::fromUtf8(f.message().data(), qsizetype(f.message().size()));
}

constexpr qint64 i64min = std::numeric_limits<qint64>::min();
constexpr qint32 i32max = std::numeric_limits<qint32>::max();
constexpr qint32 i32min = std::numeric_limits<qint32>::min();

} // namespace

class TestRecursions : public QObject
{
    Q_OBJECT

private slots:
    void nfr_data();
    void nfr();
    void summe_data();
    void summe();
    void quadratsumme_data();
    void quadratsumme();
    void fib_data();
    void fib();
    void potenz_data();
    void potenz();
    void ggT_data();
    void ggT();
    void ggTFailures_data();
    void ggTFailures();
    void transcripts_data();
    void transcripts();
    void hookFollowsWhatNeverEnds();
    void fibRefusals_data();
    void fibRefusals();
    void deepStack();
};

void TestRecursions::nfr_data()
{
    // A row value must have the column's exact type, hence the LL below: QTest does not convert an
    // int to qint64.
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("result");
    QTest::newRow("base case 0") << 0LL << 1LL;
    QTest::newRow("base case 1") << 1LL << 1LL;
    QTest::newRow("negatives are base cases") << -3LL << 1LL;
    QTest::newRow("5") << 5LL << 120LL;
    QTest::newRow("20, the largest that fits") << 20LL << 2432902008176640000LL;
    // 21! = 51090942171709440000; less 3 * 2^64 that is the negative value expected here.
    QTest::newRow("21 wraps") << 21LL << -4249290049419214848LL;
}

void TestRecursions::nfr()
{
    QFETCH(qint64, n);
    QFETCH(qint64, result);
    QCOMPARE(NFR(n), result);
}

void TestRecursions::summe_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("result");
    QTest::newRow("base case 1") << 1LL << 1LL;
    QTest::newRow("0 gives 1, not 0") << 0LL << 1LL;
    QTest::newRow("negatives give 1") << -7LL << 1LL;
    QTest::newRow("smallest 64-bit input") << i64min << 1LL;
    QTest::newRow("2") << 2LL << 3LL;
    QTest::newRow("10") << 10LL << 55LL;
    QTest::newRow("100") << 100LL << 5050LL;
}

void TestRecursions::summe()
{
    QFETCH(qint64, n);
    QFETCH(qint64, result);
    QCOMPARE(Summe(n), result);
}

void TestRecursions::quadratsumme_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("result");
    QTest::newRow("base case 1") << 1LL << 1LL;
    QTest::newRow("0 gives 1") << 0LL << 1LL;
    QTest::newRow("negatives give 1") << -4LL << 1LL;
    QTest::newRow("3") << 3LL << 14LL;
    QTest::newRow("10") << 10LL << 385LL;
}

void TestRecursions::quadratsumme()
{
    QFETCH(qint64, n);
    QFETCH(qint64, result);
    QCOMPARE(Quadratsumme(n), result);
}

void TestRecursions::fib_data()
{
    QTest::addColumn<qint32>("n");
    QTest::addColumn<qint32>("result");
    QTest::newRow("base case 1") << 1 << 1;
    QTest::newRow("base case 2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("10") << 10 << 55;
    QTest::newRow("20") << 20 << 6765;
    QTest::newRow("30") << 30 << 832040;
}

void TestRecursions::fib()
{
    QFETCH(qint32, n);
    QFETCH(qint32, result);
    QCOMPARE(Fib(n), result);
}

void TestRecursions::potenz_data()
{
    QTest::addColumn<qint32>("x");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<qint32>("result");
    QTest::newRow("0^0 is 1") << 0 << 0 << 1;
    QTest::newRow("negative exponent gives 1") << 3 << -2 << 1;
    QTest::newRow("smallest exponent gives 1") << 3 << i32min << 1;
    QTest::newRow("2^10") << 2 << 10 << 1024;
    QTest::newRow("(-2)^3") << -2 << 3 << -8;
    QTest::newRow("0^5") << 0 << 5 << 0;
    QTest::newRow("2^30, last before wrapping") << 2 << 30 << 1073741824;
    QTest::newRow("2^31 wraps") << 2 << 31 << i32min;
    QTest::newRow("2^32 wraps to 0") << 2 << 32 << 0;
    QTest::newRow("3^19, last before wrapping") << 3 << 19 << 1162261467;
    // 3^20 = 3486784401; less 2^32 that is -808182895.
    QTest::newRow("3^20 wraps") << 3 << 20 << -808182895;
}

void TestRecursions::potenz()
{
    QFETCH(qint32, x);
    QFETCH(qint32, n);
    QFETCH(qint32, result);
    QCOMPARE(Potenz(x, n), result);
}

void TestRecursions::ggT_data()
{
    QTest::addColumn<qint32>("m");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<qint32>("result");
    QTest::newRow("(12, 18)") << 12 << 18 << 6;
    QTest::newRow("(18, 12)") << 18 << 12 << 6;
    QTest::newRow("coprime (7, 13)") << 7 << 13 << 1;
    QTest::newRow("equal (21, 21)") << 21 << 21 << 21;
    QTest::newRow("(1, 1000000)") << 1 << 1000000 << 1;
    // With negative arguments the result can be n itself, here -6, and not the greatest divisor 2.
    QTest::newRow("(-4, -6) ends in n") << -4 << -6 << -6;
    QTest::newRow("(4, -2) divides") << 4 << -2 << -2;
    // The quotient 2^31 does not fit in 32 bits; a plain remainder of this pair is undefined in
    // C++ and traps on common processors.
    QTest::newRow("(-2^31, -1) does not trap") << i32min << -1 << i32min;
    QTest::newRow("largest pair") << i32max << i32max - 1 << 1;
}

void TestRecursions::ggT()
{
    QFETCH(qint32, m);
    QFETCH(qint32, n);
    QFETCH(qint32, result);
    // The leading :: is needed because the test slot ggT() hides the function.
    QCOMPARE(::ggT(m, n), result);
}

void TestRecursions::ggTFailures_data()
{
    QTest::addColumn<qint32>("m");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<QString>("message");
    // Both orders give the same text: 2 % -4 is 2, which leads to ggT(-4, 2), and as -4 is less
    // than 2 that pair is swapped back to ggT(2, -4).
    const QString endless = "Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer wieder auf";
    QTest::newRow("(0, 0)") << 0 << 0 << "Division by zero";
    QTest::newRow("(5, 0)") << 5 << 0 << "Division by zero";
    QTest::newRow("(0, 5) after the swap") << 0 << 5 << "Division by zero";
    QTest::newRow("(2, -4) never ends") << 2 << -4 << endless;
    QTest::newRow("(-4, 2) never ends") << -4 << 2 << endless;
}

void TestRecursions::ggTFailures()
{
    QFETCH(qint32, m);
    QFETCH(qint32, n);
    QFETCH(QString, message);
    try {
        ::ggT(m, n);
        QFAIL("no failure");
    } catch (const Failure &f) {
        QCOMPARE(::message(f), message);
    }
}

void TestRecursions::transcripts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QList<qint64>>("args");
    QTest::addColumn<QString>("transcript");
    QTest::newRow("NFR(3)") << "NFR" << QList<qint64>{3} << "NFR(3)[NFR(2)[NFR(1)=1]=2]=6";
    QTest::newRow("Summe(3)") << "Summe" << QList<qint64>{3} << "Summe(3)[Summe(2)[Summe(1)=1]=3]=6";
    QTest::newRow("Summe(0) is a base case") << "Summe" << QList<qint64>{0} << "Summe(0)=1";
    QTest::newRow("Quadratsumme(3)") << "Quadratsumme" << QList<qint64>{3}
                                     << "Quadratsumme(3)[Quadratsumme(2)[Quadratsumme(1)=1]=5]=14";
    // C++ leaves open which operand of + is evaluated first, so this row pins down that the n - 1
    // branch is called before n - 2.
    QTest::newRow("Fib(5): n - 1 first") << "Fib" << QList<qint64>{5}
                                         << "Fib(5)[Fib(4)[Fib(3)[Fib(2)=1 Fib(1)=1]=2 Fib(2)=1]=3 "
                                            "Fib(3)[Fib(2)=1 Fib(1)=1]=2]=5";
    QTest::newRow("Potenz(2, 3)") << "Potenz" << QList<qint64>{2, 3}
                                  << "Potenz(2, 3)[Potenz(2, 2)[Potenz(2, 1)[Potenz(2, 0)=1]=2]=4]=8";
    // 12 is less than 18, so the pair is swapped; 18 % 12 = 6 leads to (12, 6), which divides
    // evenly, and the 6 is passed up unchanged.
    QTest::newRow("ggT(12, 18): swap, then remainders")
        << "ggT" << QList<qint64>{12, 18} << "ggT(12, 18)[ggT(18, 12)[ggT(12, 6)=6]=6]=6";
}

void TestRecursions::transcripts()
{
    QFETCH(QString, function);
    QFETCH(QList<qint64>, args);
    QFETCH(QString, transcript);
    Transcript t{function, {}, {}};
    // value() gives 0 for an argument the row does not have; the cast suits the functions that
    // take 32 bits.
    const auto a = [&](int i) { return qint32(args.value(i)); };
    if (function == "NFR")
        NFR(args[0], t);
    else if (function == "Summe")
        Summe(args[0], t);
    else if (function == "Quadratsumme")
        Quadratsumme(args[0], t);
    else if (function == "Fib")
        Fib(a(0), t);
    else if (function == "Potenz")
        Potenz(a(0), a(1), t);
    else
        ::ggT(a(0), a(1), t);
    QCOMPARE(t.text, transcript);
}

void TestRecursions::hookFollowsWhatNeverEnds()
{
    // A hook that does not refuse sees the calls go on; this one stops them
    // after five.
    Budget ggt{{"ggT", {}, {}}};
    QVERIFY_THROWS_EXCEPTION(Stop, ::ggT(2, -4, ggt));
    const QString why = " never ends: Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer "
                        "wieder auf";
    // The reason follows each of the three calls (2, -4), before the next call starts. The sixth
    // enter() throws before writing, so no bracket comes after the last reason, and no result is
    // shown because the exception skips leave().
    QCOMPARE(ggt.text, "ggT(2, -4)" + why + "[ggT(-4, 2)[ggT(2, -4)" + why + "[ggT(-4, 2)[ggT(2, -4)" + why);

    Budget fib{{"Fib", {}, {}}};
    QVERIFY_THROWS_EXCEPTION(Stop, Fib(0, fib));
    // No reason appears here, just the calls going down. The n - 2 branch is not reached, as n - 1
    // does not return.
    QCOMPARE(fib.text, QString("Fib(0)[Fib(-1)[Fib(-2)[Fib(-3)[Fib(-4)"));

    // The argument wraps, as the 32-bit arithmetic does, instead of overflowing.
    Budget bottom{{"Fib", {}, {}}};
    QVERIFY_THROWS_EXCEPTION(Stop, Fib(i32min, bottom));
    QCOMPARE(bottom.text, QString("Fib(-2147483648)[Fib(2147483647)[Fib(2147483646)[Fib(2147483645)[Fib(2147483644)"));
}

void TestRecursions::fibRefusals_data()
{
    QTest::addColumn<qint32>("n");
    QTest::addColumn<QString>("message"); // empty: computed
    const QString tooMany = "Fib(%1) bräuchte %2 Aufrufe. So lange rechnet dieses Programm nicht: "
                            "Fib(n) wird bis n = 50 berechnet";
    QTest::newRow("0 has no base case") << 0
        << "Fib(0) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert";
    QTest::newRow("negative") << -5
        << "Fib(-5) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert";
    QTest::newRow("1 computes") << 1 << QString();
    // Just the check is run, and it accepts 50; the 25172538049 calls of Fib(50) are not made.
    QTest::newRow("50, the bound, computes") << 50 << QString();
    // Computing Fib(n) takes twice its value less 1 calls: 2 * 20365011074 - 1 = 40730022147.
    QTest::newRow("51 names its calls exactly") << 51 << tooMany.arg(51).arg("40730022147");
    QTest::newRow("92, the last exact count") << 92 << tooMany.arg(92).arg("15080227609492692857");
    // About 2.44 * 10^19 calls, past the unsigned 64-bit maximum of about 1.84 * 10^19, so the
    // count is given rounded to two digits.
    QTest::newRow("93 rounded") << 93 << tooMany.arg(93).arg("etwa 2,4 · 10^19");
    // The count is about 9.96 * 10^107. Rounded to one decimal the mantissa becomes 10.0, which
    // has to be written as 1,0 with the exponent raised to 108.
    QTest::newRow("517 rounds up to the next power") << 517 << tooMany.arg(517).arg("etwa 1,0 · 10^108");
    QTest::newRow("1029 rounds up too") << 1029 << tooMany.arg(1029).arg("etwa 1,0 · 10^215");
    QTest::newRow("largest input") << i32max << tooMany.arg(i32max).arg("etwa 6,5 · 10^448797539");
}

void TestRecursions::fibRefusals()
{
    QFETCH(qint32, n);
    QFETCH(QString, message);
    try {
        checkFibInput(n);
        // Reached when the input was accepted, so it fails in a row that expects a refusal.
        QCOMPARE(QString(), message);
    } catch (const Failure &f) {
        QCOMPARE(::message(f), message);
    }
}

void TestRecursions::deepStack()
{
    // A quarter of the memory, at most 1 GiB: a 4 GiB machine is not put at risk.
    constexpr std::size_t GiB = std::size_t(1) << 30;
    // A quarter of 16 GiB would be 4 GiB and is capped, a quarter of 4 GiB just meets the cap, and
    // 2 GiB gives half a GiB.
    QCOMPARE(largestStack(16 * GiB), GiB);
    QCOMPARE(largestStack(4 * GiB), GiB);
    QCOMPARE(largestStack(2 * GiB), GiB / 2);

    // Where a level takes no stack (an optimiser made the recursion a loop),
    // every depth runs.
    const DeepRecursion flat([](std::int64_t) {});
    // The function given to flat ignores its depth, so its stack use does not grow with it.
    QCOMPARE(flat.bytesPerLevel(), std::size_t(0));
    QCOMPARE(flat.maxDepth(), std::numeric_limits<std::int64_t>::max());
    QCOMPARE(flat.run(i32max, [] { return 7; }), 7);

    // A real recursion has a limit, named in its refusal.
    const DeepRecursion summe([](std::int64_t depth) { keep(Summe(depth)); });
    // Has to hold before the next step: with 0 bytes per level maxDepth() would be the largest
    // int64, as for flat, and adding 1 would overflow.
    QVERIFY(summe.bytesPerLevel() > 0);
    try {
        // One past the limit is the smallest depth that must be refused.
        summe.run(summe.maxDepth() + 1, [] { return 0; });
        QFAIL("not refused");
    } catch (const DepthError &e) {
        QCOMPARE(message(e), QString("Die Rekursionstiefe %1 übersteigt die Grenze von %2 Stufen, die der "
                                     "Stapelspeicher dieses Programms fasst")
                                 .arg(summe.maxDepth() + 1)
                                 .arg(summe.maxDepth()));
    }
}

QTEST_APPLESS_MAIN(TestRecursions)
#include "tst_recursions.moc"
