// The call viewer's model without any window: that a recording holds exactly
// the calls the dialogs' functions make, where a run wraps first, what a
// step shows, and that a run which never ends can be followed as far as one
// likes.

#include "recursions.h"
#include "walk.h"

#include <QTest>

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The recording written out as tst_recursions writes a hook's transcript:
// Fib(3)[Fib(2)=1 Fib(1)=1]=2; a failure as "!message".
QString transcript(const Recording &r)
{
    QString out;
    QList<bool> hasChildren;
    for (std::uint32_t s = 0; s < r.steps(); ++s) {
        const auto step = r.step(s);
        if (step.leaving) {
            out += (hasChildren.takeLast() ? "]=" : "=") + QString::number(r.result(step.call));
            continue;
        }
        if (!hasChildren.isEmpty())
            out += std::exchange(hasChildren.last(), true) ? " " : "[";
        out += text(callText(r.call(step.call)));
        hasChildren << false;
    }
    if (r.end() == Recording::End::Failed)
        out += "!" + text(r.failure());
    return out;
}

Input in(Function f, std::int32_t a, std::int32_t b = 0)
{
    return {f, a, b};
}

QStringList frameTexts(const Walk &w, std::uint32_t top = 100)
{
    QStringList out;
    for (const Frame &f : w.frames(top))
        out << text(f.text);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Input)

class TestSichtCalls : public QObject
{
    Q_OBJECT

private slots:
    void recordsTheDialogsCalls_data();
    void recordsTheDialogsCalls();
    void firstWrap_data();
    void firstWrap();
    void stepsOfFib5_data();
    void stepsOfFib5();
    void deepStackShowsItsEnds();
    void branches();
    void neverEnding_data();
    void neverEnding();
    void zeroDivisor();
    void pastTheLimit();
    void exactTexts_data();
    void exactTexts();
};

void TestSichtCalls::recordsTheDialogsCalls_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("calls");
    QTest::newRow("NFR(3)") << in(Function::NFR, 3) << "NFR(3)[NFR(2)[NFR(1)=1]=2]=6";
    QTest::newRow("NFR(-1) is a base case") << in(Function::NFR, -1) << "NFR(-1)=1";
    QTest::newRow("Summe(3)") << in(Function::Summe, 3) << "Summe(3)[Summe(2)[Summe(1)=1]=3]=6";
    QTest::newRow("Quadratsumme(3)") << in(Function::Quadratsumme, 3)
                                     << "Quadratsumme(3)[Quadratsumme(2)[Quadratsumme(1)=1]=5]=14";
    QTest::newRow("Fib(5): n - 1 first") << in(Function::Fib, 5)
                                         << "Fib(5)[Fib(4)[Fib(3)[Fib(2)=1 Fib(1)=1]=2 Fib(2)=1]=3 "
                                            "Fib(3)[Fib(2)=1 Fib(1)=1]=2]=5";
    QTest::newRow("Potenz(2, 3)") << in(Function::Potenz, 2, 3)
                                  << "Potenz(2, 3)[Potenz(2, 2)[Potenz(2, 1)[Potenz(2, 0)=1]=2]=4]=8";
    QTest::newRow("Potenz(-2, 1)") << in(Function::Potenz, -2, 1) << "Potenz(-2, 1)[Potenz(-2, 0)=1]=-2";
    QTest::newRow("ggT(12, 18): swap, then remainders")
        << in(Function::ggT, 12, 18) << "ggT(12, 18)[ggT(18, 12)[ggT(12, 6)=6]=6]=6";
    QTest::newRow("ggT(0, 5) divides by zero after the swap")
        << in(Function::ggT, 0, 5) << "ggT(0, 5)[ggT(5, 0)!Division by zero";
}

void TestSichtCalls::recordsTheDialogsCalls()
{
    QFETCH(Input, input);
    QFETCH(QString, calls);
    const Recording r = Recording::record(input);
    QCOMPARE(transcript(r), calls);
    // Each call's depth, as the steps nest it.
    std::uint32_t open = 0;
    for (std::uint32_t s = 0; s < r.steps(); ++s) {
        const auto step = r.step(s);
        if (step.leaving)
            --open;
        else
            QCOMPARE(r.depth(step.call), open++);
    }
}

void TestSichtCalls::firstWrap_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("call"); // empty: it never wraps
    QTest::addColumn<qint64>("fixed");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<bool>("recorded"); // returned within the recording
    QTest::newRow("NFR(20) fits") << in(Function::NFR, 20) << "" << 0LL << "" << false;
    QTest::newRow("NFR(21) wraps") << in(Function::NFR, 21) << "NFR(21)" << -4249290049419214848LL
                                   << "51090942171709440000" << true;
    QTest::newRow("Fib(46) fits") << in(Function::Fib, 46) << "" << 0LL << "" << false;
    QTest::newRow("Fib(47) wraps past the recorded calls")
        << in(Function::Fib, 47) << "Fib(47)" << -1323752223LL << "2971215073" << false;
    QTest::newRow("Fib(50) wraps first in Fib(47)")
        << in(Function::Fib, 50) << "Fib(47)" << -1323752223LL << "2971215073" << false;
    QTest::newRow("Potenz(2, 30) fits") << in(Function::Potenz, 2, 30) << "" << 0LL << "" << false;
    QTest::newRow("Potenz(2, 31) wraps") << in(Function::Potenz, 2, 31) << "Potenz(2, 31)" << -2147483648LL
                                         << "2147483648" << true;
    QTest::newRow("Potenz(2, 40) wraps first at 31") << in(Function::Potenz, 2, 40) << "Potenz(2, 31)"
                                                     << -2147483648LL << "2147483648" << true;
    QTest::newRow("Potenz(-2, 31) fits") << in(Function::Potenz, -2, 31) << "" << 0LL << "" << false;
    QTest::newRow("Potenz(-2, 32) wraps") << in(Function::Potenz, -2, 32) << "Potenz(-2, 32)" << 0LL
                                          << "4294967296" << true;
    QTest::newRow("Potenz(3, 19) fits") << in(Function::Potenz, 3, 19) << "" << 0LL << "" << false;
    QTest::newRow("Potenz(3, 20) wraps") << in(Function::Potenz, 3, 20) << "Potenz(3, 20)" << -808182895LL
                                         << "3486784401" << true;
    QTest::newRow("Potenz(1, 2^31 - 1) never wraps") << in(Function::Potenz, 1, 2147483647) << "" << 0LL << ""
                                                     << false;
    QTest::newRow("Quadratsumme(3024617) wraps, three million calls")
        << in(Function::Quadratsumme, 3024617) << "Quadratsumme(3024617)" << -9223363536881218131LL
        << "9223380536828333485" << true;
}

void TestSichtCalls::firstWrap()
{
    QFETCH(Input, input);
    QFETCH(QString, call);
    QFETCH(qint64, fixed);
    QFETCH(QString, exact);
    QFETCH(bool, recorded);
    // Past the calls recorded the wrap is located all the same; only
    // Quadratsumme needs its three million.
    const Walk w(input, input.function == Function::Quadratsumme ? Recording::callLimit : 100'000);
    if (call.isEmpty()) {
        QVERIFY(!w.wrap());
        return;
    }
    QVERIFY(w.wrap());
    QCOMPARE(text(callText(w.wrap()->call)), call);
    QCOMPARE(w.wrap()->fixed, fixed);
    QCOMPARE(text(exactText(w.wrap()->exact)), exact);
    const std::uint32_t at = w.wrap()->callNumber;
    QCOMPARE(at != Recording::none && w.recording().returned(at), recorded);
    if (recorded) {
        // The value shown is the one the function returned, and the calls
        // below it, returned before it, did not wrap.
        QCOMPARE(w.recording().result(at), fixed);
        const std::uint32_t child = w.recording().firstChild(at);
        if (child != Recording::none)
            QCOMPARE(mpz_class(w.recording().result(child)), exactValue(w.recording().call(child)));
    }
}

void TestSichtCalls::stepsOfFib5_data()
{
    QTest::addColumn<uint>("position");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<uint>("calls");
    QTest::addColumn<uint>("depth");
    QTest::addColumn<uint>("deepest");
    QTest::newRow("before the first call") << 0u << QStringList{} << 0u << 0u << 0u;
    QTest::newRow("the first call") << 1u << QStringList{"Fib(5)"} << 1u << 1u << 1u;
    QTest::newRow("down to a base case")
        << 4u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = □ + Fib(1)", "Fib(2)"} << 4u
        << 4u << 4u;
    QTest::newRow("its value fills the slot")
        << 5u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + Fib(1)"} << 4u << 3u << 4u;
    QTest::newRow("the second call of Fib(3)")
        << 6u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + □", "Fib(1)"} << 5u << 4u
        << 4u;
    QTest::newRow("both values in") << 7u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + 1"}
                                    << 5u << 3u << 4u;
    QTest::newRow("the right half begins") << 12u << QStringList{"Fib(5) = 3 + □", "Fib(3)"} << 7u << 2u << 4u;
    QTest::newRow("the end: 9 calls, the stack empty") << 18u << QStringList{} << 9u << 0u << 4u;
}

void TestSichtCalls::stepsOfFib5()
{
    QFETCH(uint, position);
    QFETCH(QStringList, frames);
    QFETCH(uint, calls);
    QFETCH(uint, depth);
    QFETCH(uint, deepest);
    Walk w(in(Function::Fib, 5));
    QCOMPARE(w.steps(), 18u);
    while (w.position() < position)
        QVERIFY(w.forward());
    QCOMPARE(frameTexts(w), frames);
    QCOMPARE(w.callsSoFar(), calls);
    QCOMPARE(w.depth(), depth);
    QCOMPARE(w.deepestSoFar(), deepest);
    // Back and forth again lands on the same step.
    if (position > 0) {
        QVERIFY(w.back());
        QVERIFY(w.forward());
        QCOMPARE(frameTexts(w), frames);
    }
}

void TestSichtCalls::deepStackShowsItsEnds()
{
    // Summe(10) at its base case: the first call, the three nearest, and six
    // frames counted between them.
    Walk w(in(Function::Summe, 10));
    w.moveTo(10);
    std::uint32_t leftOut = 0;
    QStringList texts;
    for (const Frame &f : w.frames(3, &leftOut))
        texts << text(f.text);
    QCOMPARE(texts, (QStringList{"Summe(10) = □ + 10", "Summe(3) = □ + 3", "Summe(2) = □ + 2", "Summe(1)"}));
    QCOMPARE(leftOut, 6u);
    w.moveTo(11);
    texts.clear();
    for (const Frame &f : w.frames(3, &leftOut))
        texts << text(f.text);
    QCOMPARE(texts, (QStringList{"Summe(10) = □ + 10", "Summe(4) = □ + 4", "Summe(3) = □ + 3", "Summe(2) = 1 + 2"}));
    QCOMPARE(leftOut, 5u);
}

void TestSichtCalls::branches()
{
    const Walk fib(in(Function::Fib, 3)); // Fib(3)[Fib(2) Fib(1)]
    QCOMPARE(fib.branch(0), std::optional<std::size_t>(1));
    QCOMPARE(fib.branch(1), std::optional<std::size_t>(0));
    QVERIFY(fib.isBaseCase(2) && !fib.isBaseCase(0));
    const Walk gcd(in(Function::ggT, 12, 18)); // swap, remainder, divides
    QCOMPARE(gcd.branch(0), std::optional<std::size_t>(0));
    QCOMPARE(gcd.branch(1), std::optional<std::size_t>(3));
    QCOMPARE(gcd.branch(2), std::optional<std::size_t>(2));
    const Walk zero(in(Function::ggT, 5, 0));
    QCOMPARE(zero.branch(0), std::optional<std::size_t>(1));
    QCOMPARE(text(definition(Function::ggT)[1].text), "Fehler „Division by zero“, falls n = 0");
    // The last call of a run cut short was about to call the next.
    const Walk endless(in(Function::ggT, 2, -4), 5); // ggT(2, -4) ggT(-4, 2) ggT(2, -4) ...
    QCOMPARE(endless.recording().calls(), 5u);
    QCOMPARE(endless.branch(3), std::optional<std::size_t>(0));
    QCOMPARE(endless.branch(4), std::optional<std::size_t>(3));
}

void TestSichtCalls::neverEnding_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("deeper"); // the call 5000 levels down
    QTest::newRow("Fib(0): no base case below 1")
        << in(Function::Fib, 0) << "Fib(0) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert"
        << "Fib(-5000)";
    QTest::newRow("Fib(-3)") << in(Function::Fib, -3)
                             << "Fib(-3) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert"
                             << "Fib(-5003)";
    QTest::newRow("ggT(2, -4): two calls call each other")
        << in(Function::ggT, 2, -4)
        << "Die Rekursion endet nie: ggT(-4, 2) und ggT(2, -4) rufen einander immer wieder auf" << "ggT(2, -4)";
}

void TestSichtCalls::neverEnding()
{
    QFETCH(Input, input);
    QFETCH(QString, why);
    QFETCH(QString, deeper);
    Walk w(input);
    QCOMPARE(text(w.neverEnds()), why);
    QCOMPARE(text(w.totalCallsText()), "unendlich viele");
    // Well past the first recording: every step one call further down.
    for (std::uint32_t i = 0; i < 5001; ++i)
        QVERIFY(w.forward());
    QCOMPARE(w.depth(), 5001u);
    QCOMPARE(w.callsSoFar(), 5001u);
    QCOMPARE(text(callText(w.recording().call(w.current()))), deeper);
    QVERIFY(w.limitText().empty());
    // To the end goes to what is recorded, and records further on the next.
    w.toEnd();
    const std::uint32_t end = w.position();
    QVERIFY(end > 5001);
    w.toEnd();
    QVERIFY(w.position() > end);
}

void TestSichtCalls::zeroDivisor()
{
    Walk w(in(Function::ggT, 0, 5));
    w.toEnd();
    QVERIFY(w.atEnd() && w.failedHere());
    QCOMPARE(text(w.recording().failure()), "Division by zero");
    QCOMPARE(frameTexts(w), (QStringList{"ggT(0, 5) = □", "ggT(5, 0): Division by zero"}));
    QCOMPARE(text(w.label(1)), "ggT(5, 0): Division by zero");
    QVERIFY(w.back());
    QVERIFY(!w.failedHere());
    QCOMPARE(text(w.label(0)), "ggT(0, 5)");
}

void TestSichtCalls::pastTheLimit()
{
    // Past the limit the walk stops and says so, with the whole count.
    Walk w(in(Function::Fib, 20), 1000);
    QCOMPARE(w.recording().calls(), 1000u);
    QCOMPARE(text(w.totalCallsText()), "13.529");
    QCOMPARE(text(w.limitText()), "Hier endet die Aufzählung: Mehr als 1.000 Aufrufe zeigt dieses Programm nicht "
                                  "einzeln. Fib(20) macht insgesamt 13.529 Aufrufe.");
    // A run that never ends stops at the limit too.
    Walk endless(in(Function::Fib, 0), 20'000);
    while (endless.forward()) {
    }
    QCOMPARE(endless.callsSoFar(), 20'000u);
    QVERIFY(endless.atEnd());
    QCOMPARE(text(endless.limitText()), "Hier endet die Aufzählung: Mehr als 20.000 Aufrufe zeigt dieses Programm "
                                        "nicht einzeln.");
    w.toEnd();
    QVERIFY(w.atEnd());
    QVERIFY(!w.forward());
}

void TestSichtCalls::exactTexts_data()
{
    QTest::addColumn<Input>("call");
    QTest::addColumn<QString>("text");
    QTest::newRow("40 digits in full") << in(Function::Potenz, 10, 39) << "1" + QString(39, u'0');
    QTest::newRow("41 digits abbreviated") << in(Function::Potenz, 10, 40) << "≈ 1,0000 · 10^40, 41 Stellen";
    QTest::newRow("negative") << in(Function::Potenz, -3, 101) << "≈ -1,5461 · 10^48, 49 Stellen";
    QTest::newRow("2^3000000, from the binary form") << in(Function::Potenz, 2, 3000000)
                                                     << "≈ 9,7049 · 10^903089, 903090 Stellen";
    QTest::newRow("9,99999 rounds up to the next power") << in(Function::Potenz, 9999999, 8)
                                                         << "≈ 1,0000 · 10^56, 56 Stellen";
}

void TestSichtCalls::exactTexts()
{
    QFETCH(Input, call);
    QFETCH(QString, text);
    QCOMPARE(::text(exactText(exactValue(call))), text);
}

QTEST_APPLESS_MAIN(TestSichtCalls)
#include "tst_sicht_calls.moc"
