// The call viewer's model without any window: that the tree it never builds
// holds exactly the calls the dialogs' functions make, that its closed forms
// give what the recursion gives, what a step shows, ways down typed as text,
// and the runs too large or too long to enumerate.

#include "calls.h"
#include "inttext.h"
#include "recursions.h"
#include "walk.h"
#include "wrapping.h"

#include <QTest>

#include <functional>

namespace {

// The model speaks std::string. A local variable called text hides this function in one of the
// tests, which then has to write ::text.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Functions of one argument leave b at 0. The dialogs' functions report such calls with b = 0 too,
// so the two can be compared directly.
Input in(Function f, std::int32_t a, std::int32_t b = 0)
{
    return {f, a, b};
}

// What the dialogs' functions do, through the hook: each call's arguments,
// depth and value in the order the calls begin.
struct Seen {
    Input call;
    // Counted from 0 for the first call.
    std::uint64_t depth;
    // Empty as long as the call is open, and for good if the recursion was left by an exception
    // before it returned.
    std::optional<std::int64_t> value;
};

// The hook passed to the dialogs' functions. They call enter when a call begins and leave with its
// result; here that becomes a flat list in the order of beginning, with a stack of the calls still
// open.
struct Watcher {
    Function f;
    std::vector<Seen> calls;
    // Indices into calls, the innermost call last. Indices stay good while calls grows; pointers
    // to its elements would not.
    std::vector<std::size_t> open;
    std::size_t budget = 100'000;
    struct Stop {
    };

    void enter(std::int64_t a, std::int64_t b = 0)
    {
        // Tested before anything is added, so calls never holds more than `budget` entries, and a
        // list of exactly that size may have been cut off. The comparison with the tree relies on
        // this.
        if (calls.size() == budget)
            throw Stop{};
        // Pushed first, so that size() − 1 is this call's depth: 0 for the first call, whose
        // caller does not exist.
        open.push_back(calls.size());
        calls.push_back({{f, std::int32_t(a), std::int32_t(b)}, open.size() - 1, std::nullopt});
    }
    // Passes the result through unchanged, so a function can return straight from the hook. The
    // functions return 32 or 64 bits, and the value is kept as 64 either way.
    template <class R>
    R leave(R result)
    {
        calls[open.back()].value = result;
        open.pop_back();
        return result;
    }
    // A function that finds it would recurse for ever says so here. Throwing leaves the recursion
    // with the calls seen so far still on record.
    void neverEnds(const std::string &) { throw Stop{}; }
};

// Runs the real function under the watcher. Both exceptions are expected: Stop when the budget is
// used up or the run would never end, DivisionByZero from ggT. In either case the calls begun so
// far are returned, those still open without a value.
std::vector<Seen> watch(const Input &input, std::size_t budget = 100'000)
{
    Watcher w{input.function, {}, {}, budget};
    try {
        switch (input.function) {
        case Function::NFR:
            NFR(input.a, w);
            break;
        case Function::Summe:
            Summe(input.a, w);
            break;
        case Function::Quadratsumme:
            Quadratsumme(input.a, w);
            break;
        case Function::Fib:
            Fib(input.a, w);
            break;
        case Function::Potenz:
            Potenz(input.a, input.b, w);
            break;
        case Function::ggT:
            ggT(input.a, input.b, w);
            break;
        }
    } catch (const Watcher::Stop &) {
    } catch (const DivisionByZero &) {
    }
    return w.calls;
}

// The tree in the order the calls begin, with each call's path, as far as
// `budget` calls.
struct Visited {
    Path path;
    Call call;
};
// Walks the tree with a stack of its own and not by recursion, so the depth of a run does not
// matter. The result is in the order calls begin, like that of watch, which lets the two be
// compared index by index.
std::vector<Visited> enumerate(const Run &run, std::size_t budget = 100'000)
{
    std::vector<Visited> out;
    std::vector<Visited> next{{{}, run.root()}};
    while (!next.empty() && out.size() < budget) {
        // Copied before pop_back, because the element is gone afterwards while its children are
        // still to be made from it.
        const Visited v = next.back();
        next.pop_back();
        out.push_back(v);
        // Pushed from the last child to the first, so the first one lies on top and is taken next
        // with everything below it.
        for (int k = run.children(v.call); k-- > 0;) {
            Path down = v.path;
            down.push(k);
            next.push_back({down, run.child(v.call, k)});
        }
    }
    return out;
}

// With the default of 100 the stacks in these tests that are compared whole stay unfolded; a
// smaller `top` gives the folded view.
QStringList frameTexts(const Walk &w, std::uint64_t top = 100)
{
    QStringList out;
    for (const Frame &f : w.frames(top))
        out << text(f.text);
    return out;
}

// Writes a path as legs of child index and repetitions: {{0, 9}} goes down nine first calls, {{1,
// 1}} to the second call of the first.
Path down(std::initializer_list<std::pair<int, std::uint64_t>> legs)
{
    Path p;
    for (auto [child, times] : legs)
        p.push(child, times);
    return p;
}

} // namespace

// Needed so that an Input can be a column of test data, which QTest keeps in its metatype system.
// It has to stand outside any namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Input)

class TestSichtCalls : public QObject
{
    Q_OBJECT

private slots:
    void treeIsTheRecursion_data();
    void treeIsTheRecursion();
    void closedFormsOverRanges();
    void trueValues_data();
    void trueValues();
    void wrapping_data();
    void wrapping();
    void definitionsOwnValues_data();
    void definitionsOwnValues();
    void typedNumbersThatWrap_data();
    void typedNumbersThatWrap();
    void stepsOfFib5_data();
    void stepsOfFib5();
    void everyStepBothWays();
    void deepStacks();
    void paths_data();
    void paths();
    void waysShownShort_data();
    void waysShownShort();
    void largeRuns();
    void fibBelowOneWrapsRound();
    void neverEnding();
    void zeroDivisor();
    void memoised();
};

void TestSichtCalls::treeIsTheRecursion_data()
{
    QTest::addColumn<QList<Input>>("inputs");
    // For Potenz the running number is the exponent and x the fixed base; for the other functions
    // it is the only argument. Both ends are included.
    const auto range = [](Function f, int from, int to, std::int32_t x = 0) {
        QList<Input> out;
        for (int n = from; n <= to; ++n)
            out << (f == Function::Potenz ? in(f, x, n) : in(f, n));
        return out;
    };
    // The range goes past 66, where the factorial contains 64 factors of two and its 64-bit value
    // becomes 0 and stays so.
    QTest::newRow("NFR, 21 on wraps") << range(Function::NFR, -2, 70);
    QTest::newRow("Summe") << range(Function::Summe, -2, 300);
    QTest::newRow("Quadratsumme") << range(Function::Quadratsumme, -2, 300);
    // Starts at 1 because Fib has no base case below that; smaller arguments have a test of their
    // own.
    QTest::newRow("Fib, 47 on wraps") << range(Function::Fib, 1, 20) + QList<Input>{in(Function::Fib, 48)};
    QList<Input> powers;
    // 65536 is there because its square is 2^32, which is 0 in 32 bits. The negative exponents
    // from −2 on end at once.
    for (const int x : {-3, -2, -1, 0, 1, 2, 3, 7, 65536})
        powers << range(Function::Potenz, -2, 40, x);
    QTest::newRow("Potenz") << powers;
    QList<Input> pairs;
    // All 225 pairs from −7 to 7 take in equal numbers, both signs and zero in either place.
    for (int m = -7; m <= 7; ++m)
        for (int n = -7; n <= 7; ++n)
            pairs << in(Function::ggT, m, n);
    // The lowest number with −1 is the one pair whose quotient does not fit into 32 bits. The next
    // two are the 46th and 45th Fibonacci numbers, which make the algorithm take the most steps
    // for their size.
    pairs << in(Function::ggT, INT32_MIN, -1) << in(Function::ggT, 1836311903, 1134903170)
          << in(Function::ggT, INT32_MIN, INT32_MAX);
    QTest::newRow("ggT: swaps, cycles, zero divisors") << pairs;
}

// Compares two independent sources call by call: the dialogs' own functions, watched, and the tree
// the model derives without running them.
void TestSichtCalls::treeIsTheRecursion()
{
    QFETCH(QList<Input>, inputs);
    for (const Input &input : inputs) {
        // Fib(48) is a tree too large to hold: its first calls.
        const std::size_t budget = input.function == Function::Fib && input.a > 30 ? 5000 : 100'000;
        const std::vector<Seen> seen = watch(input, budget);
        const Run run(input);
        // A cycle is watched up to where the function says it never ends.
        const bool cycles = !run.neverEnds().empty();
        // For a cycle the tree has no end, so exactly as many calls are enumerated as were
        // watched. Otherwise both sides get the same budget and must stop at the same size.
        const std::vector<Visited> tree = enumerate(run, cycles ? seen.size() : budget);
        const QString what = text(callText(input));
        QVERIFY2(seen.size() == tree.size(), qPrintable(what));
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Call &c = tree[i].call;
            QVERIFY2(run.arguments(c).a == seen[i].call.a && run.arguments(c).b == seen[i].call.b, qPrintable(what));
            // Together with the same order of beginning, equal depths at each place mean that the
            // two trees have the same shape.
            QCOMPARE(c.depth, seen[i].depth);
            // A call that returned returned what the closed forms say.
            if (seen[i].value)
                QCOMPARE(run.value(c), seen[i].value);
            // Its number is its place in the order calls begin.
            QCOMPARE(placeOf(run, tree[i].path).number, Count(i));
        }
        if (seen.size() == budget || cycles)
            continue; // a tree too large, or a cycle
        // Counts below each call against the calls enumerated below it.
        for (std::size_t i = 0; i < tree.size(); ++i) {
            std::size_t below = i + 1;
            std::uint64_t deepest = tree[i].call.depth;
            while (below < tree.size() && tree[below].call.depth > tree[i].call.depth)
                deepest = std::max(deepest, tree[below++].call.depth);
            QCOMPARE(run.calls(tree[i].call), Count(below - i));
            QCOMPARE(run.height(tree[i].call), std::optional<std::uint64_t>(deepest - tree[i].call.depth));
        }
        // A failing division ends the whole run, so nothing can begin after the failing call: it
        // is the last one in the list and has no value. In a run that succeeds the last call has
        // returned.
        QCOMPARE(run.fails(tree.back().call), !seen.back().value.has_value());
    }
}

void TestSichtCalls::closedFormsOverRanges()
{
    // Bottom up, each level as the definition computes it from the one
    // below: what the recursion returns, over ranges too deep to recurse in
    // a test, wraps included (Quadratsumme from 3024617 on).
    const Run summe(in(Function::Summe, 0)), squares(in(Function::Quadratsumme, 0)), fib(in(Function::Fib, 1));
    std::int64_t s = 1, q = 1;
    // s and q begin with the values for n = 1. The failure text is built only on a mismatch, which
    // keeps millions of rounds quick.
    for (std::int64_t n = 2; n <= 3'100'000; ++n) {
        s = wrapAdd(s, n);
        q = wrapAdd(wrapMul(n, n), q);
        if (summe.value({n, 0, false}) != s || squares.value({n, 0, false}) != q)
            QFAIL(qPrintable(QString("Summe or Quadratsumme of %1").arg(n)));
    }
    std::int32_t a = 1, b = 1; // Fib(n - 1), Fib(n)
    // The sum goes into a and is then swapped, so b holds the newest number. For n = 3: a = 1 + 1
    // = 2, after the swap a = 1 and b = 2, which is Fib(3).
    for (std::int64_t n = 3; n <= 3'000'000; ++n) {
        a = wrapAdd(a, b);
        std::swap(a, b);
        if (fib.value({n, 0, false}) != b)
            QFAIL(qPrintable(QString("Fib(%1)").arg(n)));
    }
    // Past the arguments' range the doubling holds: F(2^32) and F(2^32 - 1)
    // from F(2^31) and F(2^31 + 1).
    const auto F = [](std::uint64_t n) { return fibonacciLow(n); };
    // With h = F(k) and h1 = F(k + 1), F(2k) is h · (2 · h1 − h) and F(2k + 1) is h² + h1². The
    // arithmetic is unsigned, so it wraps modulo 2^32 as fibonacciLow's result does, and no
    // overflow is undefined.
    const std::uint32_t h = F(1u << 31), h1 = F((1u << 31) + 1);
    QCOMPARE(F(std::uint64_t(1) << 32), std::uint32_t(h * (2 * h1 - h)));
    QCOMPARE(F((std::uint64_t(1) << 32) + 1), std::uint32_t(h * h + h1 * h1));
    for (const std::int32_t x : {-3, 2, 3, 12345}) {
        // The base is part of the run and the exponent part of the call, so one Run serves all
        // exponents of a base.
        const Run power(in(Function::Potenz, x, 0));
        std::int32_t p = 1;
        // Far past the point where the values wrap. For base 2 they are 0 from exponent 32 on,
        // while odd bases never reach 0.
        for (std::int64_t n = 1; n <= 200'000; ++n) {
            p = wrapMul(p, x);
            if (power.value({n, 0, false}) != p)
                QFAIL(qPrintable(QString("Potenz(%1, %2)").arg(x).arg(n)));
        }
    }
    const Run factorial(in(Function::NFR, 0));
    std::int64_t f = 1;
    for (std::int64_t n = 2; n <= 100'000; ++n) {
        // From n = 66 on f is 0, and the closed form must say so too.
        f = wrapMul(f, n);
        QCOMPARE(factorial.value({n, 0, false}), std::optional<std::int64_t>(f));
    }
}

void TestSichtCalls::trueValues_data()
{
    QTest::addColumn<Input>("call");
    QTest::addColumn<QString>("text");
    // 10^39 has 40 digits, a 1 and thirteen groups of three zeros, and is written out. One digit
    // more and the text is shortened, as the next row shows.
    QTest::newRow("40 digits in full") << in(Function::Potenz, 10, 39) << "1" + QString(".000").repeated(13);
    QTest::newRow("41 digits abbreviated") << in(Function::Potenz, 10, 40) << "≈ 1,0000 · 10^40, 41 Stellen";
    QTest::newRow("negative") << in(Function::Potenz, -3, 101) << "≈ -1,5461 · 10^48, 49 Stellen";
    // 9999999^8 is about 9,999992 · 10^55. Rounding to five digits carries it up to 1,0000 ·
    // 10^56, yet the number of digits stays that of the number itself: 56, not 57.
    QTest::newRow("9,99999 rounds up to the next power") << in(Function::Potenz, 9999999, 8)
                                                         << "≈ 1,0000 · 10^56, 56 Stellen";
    // Past 4096 bits from the logarithm: the same text as from the number.
    QTest::newRow("2^3000000") << in(Function::Potenz, 2, 3000000) << "≈ 9,7049 · 10^903.089, 903.090 Stellen";
    // The exponent is odd, so the sign stays; it has to be kept apart from the logarithm, which
    // knows only the size.
    QTest::newRow("(-7)^2147483647")
        << in(Function::Potenz, -7, 2147483647) << "≈ -1,1025 · 10^1.814.834.221, 1.814.834.222 Stellen";
    QTest::newRow("F(50000)") << in(Function::Fib, 50000) << "≈ 1,0778 · 10^10.449, 10.450 Stellen";
    QTest::newRow("F(2147483647)") << in(Function::Fib, 2147483647)
                                   << "≈ 3,2543 · 10^448.797.539, 448.797.540 Stellen";
    QTest::newRow("5000!") << in(Function::NFR, 5000) << "≈ 4,2286 · 10^16.325, 16.326 Stellen";
    // 2147483647 · 2147483648 / 2, which has 19 digits and still fits into 64 bits.
    QTest::newRow("Summe(2147483647) in full") << in(Function::Summe, 2147483647) << "2.305.843.008.139.952.128";
    QTest::newRow("Quadratsumme(2147483647) in full")
        << in(Function::Quadratsumme, 2147483647) << "3.301.173.435.788.504.390.875.217.920";
}

void TestSichtCalls::trueValues()
{
    QFETCH(Input, call);
    QFETCH(QString, text);
    const Run run(call);
    // The column's local variable is also called text, hence the :: to reach the helper.
    QCOMPARE(::text(run.trueValue(run.root())), text);
}

void TestSichtCalls::wrapping_data()
{
    QTest::addColumn<Input>("input");
    // The smallest argument whose true value no longer fits the function's return type. Most
    // inputs lie above it, so the first wrapping call is found somewhere below the first call.
    QTest::addColumn<qint64>("threshold"); // 0: it never wraps
    QTest::addColumn<qint64>("fixed");     // what the first wrapping call returns
    QTest::addColumn<QString>("exact");
    QTest::newRow("NFR(21)") << in(Function::NFR, 30) << 21LL << -4249290049419214848LL << "51.090.942.171.709.440.000";
    // 2971215073 − 2^32 = −1323752223. The 64-bit functions are reduced by 2^64 in the same way.
    QTest::newRow("Fib(47)") << in(Function::Fib, 50) << 47LL << -1323752223LL << "2.971.215.073";
    QTest::newRow("Potenz(2, 31)") << in(Function::Potenz, 2, 40) << 31LL << -2147483648LL << "2.147.483.648";
    // (−2)^31 is exactly the lowest 32-bit number and still fits, so the threshold is one exponent
    // later than for base 2. There 2^32 leaves 0.
    QTest::newRow("Potenz(-2, 32)") << in(Function::Potenz, -2, 40) << 32LL << 0LL << "4.294.967.296";
    QTest::newRow("Potenz(3, 20)") << in(Function::Potenz, 3, 20) << 20LL << -808182895LL << "3.486.784.401";
    QTest::newRow("Quadratsumme(3024617)") << in(Function::Quadratsumme, 3024617) << 3024617LL
                                           << -9223363536881218131LL << "9.223.380.536.828.333.485";
    QTest::newRow("Potenz(1, n) never") << in(Function::Potenz, 1, 2147483647) << 0LL << 0LL << "";
    // Even the largest argument gives 2305843008139952128, which is below 2^63.
    QTest::newRow("Summe never, in 32-bit n") << in(Function::Summe, 2147483647) << 0LL << 0LL << "";
}

void TestSichtCalls::wrapping()
{
    QFETCH(Input, input);
    QFETCH(qint64, threshold);
    QFETCH(qint64, fixed);
    QFETCH(QString, exact);
    const Run run(input);
    if (threshold == 0) {
        QVERIFY(!run.wrapThreshold());
        QVERIFY(!run.wraps(run.root()));
        return;
    }
    QCOMPARE(run.wrapThreshold(), std::optional<std::int64_t>(threshold));
    // The call at the threshold lies on the way down by first calls.
    const Call at = run.descend(run.root(), 0, std::uint64_t(run.root().n - threshold));
    QVERIFY(run.wraps(at));
    // The call just below still fits, which shows that the threshold is the first wrapping call
    // and not merely one of them.
    QVERIFY(!run.wraps(run.child(at, 0)));
    QCOMPARE(run.value(at), std::optional<std::int64_t>(fixed));
    QCOMPARE(text(run.trueValue(at)), exact);
}

void TestSichtCalls::definitionsOwnValues_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<qint64>("value");      // what the definition gives
    QTest::addColumn<QString>("mathematical"); // empty where it agrees
    QTest::addColumn<uint>("line");         // the definition's line the first call takes
    // −12 is not less than −18, so nothing is swapped. The remainder −12 % −18 is −12, below zero,
    // and the definition returns its second argument, −18, where the greatest common divisor is 6.
    QTest::newRow("ggT of negatives ends on r < 0") << in(Function::ggT, -12, -18) << -18LL << "6" << 2u;
    QTest::newRow("ggT(-12, -4) swaps, then ends on r < 0") << in(Function::ggT, -12, -4) << -12LL << "4" << 0u;
    QTest::newRow("ggT(12, 18) is right") << in(Function::ggT, 12, 18) << 6LL << "" << 0u;
    QTest::newRow("ggT(18, 12) recurses") << in(Function::ggT, 18, 12) << 6LL << "" << 3u;
    // Potenz returns 1 for any exponent below zero, since its base case catches these too. The
    // mathematical value is shown wherever it differs, here as a fraction.
    QTest::newRow("negative exponent") << in(Function::Potenz, 2, -3) << 1LL << "1/8" << 0u;
    QTest::newRow("negative base, odd exponent") << in(Function::Potenz, -2, -3) << 1LL << "-1/8" << 0u;
    QTest::newRow("(-1)^-3") << in(Function::Potenz, -1, -3) << 1LL << "-1" << 0u;
    // The true value is 1 as well, so there is nothing to point out and the text stays empty.
    QTest::newRow("(-1)^-2 agrees") << in(Function::Potenz, -1, -2) << 1LL << "" << 0u;
    QTest::newRow("0^-1") << in(Function::Potenz, 0, -1) << 1LL << "nicht definiert" << 0u;
    QTest::newRow("huge denominator") << in(Function::Potenz, 10, -40) << 1LL
                                      << "1/(≈ 1,0000 · 10^40, 41 Stellen)" << 0u;
    QTest::newRow("x^0 agrees") << in(Function::Potenz, 7, 0) << 1LL << "" << 0u;
    QTest::newRow("Summe(0) is an empty sum") << in(Function::Summe, 0) << 1LL << "0" << 0u;
    QTest::newRow("Quadratsumme(-5)") << in(Function::Quadratsumme, -5) << 1LL << "0" << 0u;
    QTest::newRow("Summe(1) agrees") << in(Function::Summe, 1) << 1LL << "" << 0u;
    QTest::newRow("NFR(-1)") << in(Function::NFR, -1) << 1LL << "nicht definiert" << 0u;
    QTest::newRow("NFR(0) agrees") << in(Function::NFR, 0) << 1LL << "" << 0u;
}

void TestSichtCalls::definitionsOwnValues()
{
    QFETCH(Input, input);
    QFETCH(qint64, value);
    QFETCH(QString, mathematical);
    QFETCH(uint, line);
    const Run run(input);
    QCOMPARE(run.value(run.root()), std::optional<std::int64_t>(value));
    QCOMPARE(text(run.mathematicalValue(run.root())), mathematical);
    QCOMPARE(run.branch(run.root()), std::size_t(line));
    // A call that returns without calling takes a base case's line.
    const auto lines = definition(input.function);
    Walk w(run);
    // Makes sure that the run ends before the loop below follows first calls until a base case: in
    // a cycle it would never find one.
    QVERIFY(w.toEnd());
    // Goes down by first calls and checks at each that the line it takes is of the right kind:
    // recursive as long as the call makes another, a base case at the bottom.
    for (Call c = run.root();; c = run.child(c, 0)) {
        if (run.isBaseCase(c)) {
            QCOMPARE(lines[run.branch(c)].kind, DefinitionLine::Base);
            break;
        }
        QCOMPARE(lines[run.branch(c)].kind, DefinitionLine::Recursive);
    }
}

void TestSichtCalls::typedNumbersThatWrap_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("account"); // empty: it fits
    QTest::newRow("fits") << "  -2147483648" << "";
    QTest::newRow("one turn") << "4294967301" << "4.294.967.301 − 1 · 4.294.967.296 = 5";
    // 23 · 4294967296 = 98784247808, and 1215752191 is left, which is in range. The account names
    // the number of whole turns taken off.
    QTest::newRow("many turns") << "99999999999" << "99.999.999.999 − 23 · 4.294.967.296 = 1.215.752.191";
    QTest::newRow("just past the top") << "+2147483648" << "2.147.483.648 − 1 · 4.294.967.296 = -2.147.483.648";
    // Below the range the turns are added and not taken off, so the sign in front of them changes.
    QTest::newRow("below the bottom") << "-4294967301" << "-4.294.967.301 + 1 · 4.294.967.296 = -5";
    QTest::newRow("hexadecimal") << "0xFFFFFFFF" << "4.294.967.295 − 1 · 4.294.967.296 = -1";
    // The largest 64-bit number is 2^64 − 1. Taking off 2^32 turns of 2^32 leaves −1, so the count
    // of turns itself needs more than 32 bits.
    QTest::newRow("largest hexadecimal") << "$FFFFFFFFFFFFFFFF"
                                         << "18.446.744.073.709.551.615 − 4.294.967.296 · 4.294.967.296 = -1";
    QTest::newRow("binary with leading zeros") << "%000100000000000000000000000000000011"
                                               << "4.294.967.299 − 1 · 4.294.967.296 = 3";
}

void TestSichtCalls::typedNumbersThatWrap()
{
    QFETCH(QString, typed);
    QFETCH(QString, account);
    // As the dialogs convert it.
    const std::int32_t value = toInteger(typed.toStdString());
    const auto got = inputWrapAccount(typed.toStdString(), value);
    QCOMPARE(got ? text(*got) : QString(), account);
}

void TestSichtCalls::stepsOfFib5_data()
{
    // Positions count steps, and a step begins a call or returns from one. Of the columns, calls
    // says how many have begun, depth how many are open now and deepest the largest depth so far.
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
    // Fib(2) has returned: it leaves the stack, its 1 takes the place of the hole and the depth
    // falls, while deepest keeps its 4.
    QTest::newRow("its value fills the slot")
        << 5u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + Fib(1)"} << 4u << 3u << 4u;
    QTest::newRow("the second call of Fib(3)")
        << 6u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + □", "Fib(1)"} << 5u << 4u
        << 4u;
    QTest::newRow("both values in") << 7u << QStringList{"Fib(5) = □ + Fib(3)", "Fib(4) = □ + Fib(2)", "Fib(3) = 1 + 1"}
                                    << 5u << 3u << 4u;
    // Step 1 begins Fib(5), steps 2 to 11 are the five calls of Fib(4) beginning and returning,
    // and step 12 begins Fib(3). Seven calls have begun: 1 + 5 + 1.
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
    const Run run(in(Function::Fib, 5));
    Walk w(run);
    // Nine calls, each with a beginning and a return.
    QCOMPARE(w.steps(), Count(18));
    while (w.position() < Count(position))
        QVERIFY(w.forward());
    QCOMPARE(frameTexts(w), frames);
    QCOMPARE(w.callsSoFar(), Count(calls));
    QCOMPARE(w.depth(), depth);
    QCOMPARE(w.deepestSoFar(), deepest);
}

void TestSichtCalls::everyStepBothWays()
{
    // Fib(9) and a Potenz chain: forward to the end, counting; every call is
    // begun and returned exactly where the order of calls says; back again
    // through the same places.
    for (const Input &input : {in(Function::Fib, 9), in(Function::Potenz, 3, 6), in(Function::ggT, 89, 55)}) {
        const Run run(input);
        const std::vector<Visited> tree = enumerate(run);
        Walk w(run);
        std::vector<std::pair<Path, Walk::Phase>> places;
        std::uint64_t steps = 0;
        while (w.forward()) {
            ++steps;
            QCOMPARE(w.position(), Count(steps));
            places.emplace_back(w.place().path, w.phase());
            std::size_t begun = 0, returned = 0;
            // Counts over the enumerated tree what the walk works out from its position alone.
            // begun and hasReturned are asked for each call of the tree, also those not reached
            // yet.
            for (const Visited &v : tree) {
                begun += w.begun(v.path);
                returned += w.hasReturned(v.path);
            }
            QCOMPARE(Count(begun), w.callsSoFar());
            QCOMPARE(begun + returned, steps); // a step begins a call or returns from one
        }
        QVERIFY(w.atEnd());
        QCOMPARE(w.steps(), Count(steps));
        // Each step back must land on the place recorded one step earlier, in the same phase. The
        // loop stops at the first step; one more step back leads to the start, before any call.
        for (std::size_t i = places.size(); i-- > 1;) {
            QVERIFY(w.back());
            QVERIFY(w.place().path == places[i - 1].first && w.phase() == places[i - 1].second);
        }
        QVERIFY(w.back());
        QVERIFY(w.atStart() && !w.back());
    }
}

void TestSichtCalls::deepStacks()
{
    // Summe(10) at its base case: the first call, the three nearest, and six
    // frames counted between them; one step on, the value has come back.
    const Run ten(in(Function::Summe, 10));
    Walk w(ten);
    // Nine first calls down from Summe(10) stands at Summe(1), with all ten calls on the stack.
    w.moveTo(down({{0, 9}}));
    std::uint64_t leftOut = 0;
    QStringList texts;
    for (const Frame &f : w.frames(3, &leftOut))
        texts << text(f.text);
    QCOMPARE(texts, (QStringList{"Summe(10) = □ + 10", "Summe(3) = □ + 3", "Summe(2) = □ + 2", "Summe(1)"}));
    // Ten frames less the first and the three nearest. After the next step nine are open, so five
    // are left out.
    QCOMPARE(leftOut, 6u);
    QVERIFY(w.forward());
    texts.clear();
    for (const Frame &f : w.frames(3, &leftOut))
        texts << text(f.text);
    QCOMPARE(texts, (QStringList{"Summe(10) = □ + 10", "Summe(4) = □ + 4", "Summe(3) = □ + 3", "Summe(2) = 1 + 2"}));
    QCOMPARE(leftOut, 5u);

    // Two billion frames: the bottom of Summe(2147483647), its number, the
    // step counts and the frames shown, all without enumerating.
    const Run huge(in(Function::Summe, 2147483647));
    Walk deep(huge);
    // The path is one leg with a large count, so it costs no more than a short one.
    deep.moveTo(down({{0, 2147483646}}));
    QCOMPARE(text(huge.text(deep.place().call)), "Summe(1)");
    QCOMPARE(deep.depth(), 2147483647u);
    QCOMPARE(deep.callsSoFar(), Count(2147483647));
    // No call has returned yet, so the steps so far are just the calls begun.
    QCOMPARE(deep.position(), Count(2147483647));
    QVERIFY(deep.forward());
    QCOMPARE(frameTexts(deep, 2).last(), "Summe(2) = 1 + 2");
    QCOMPARE(deep.frames(2, &leftOut).size(), 3u);
    // After Summe(1) has returned 2147483646 frames are open, of which three are shown.
    QCOMPARE(leftOut, 2147483643u);
    QVERIFY(deep.toEnd());
    // Each call begins and returns once, so the end lies at twice the number of calls. The 64-bit
    // literal keeps the product from overflowing an int.
    QCOMPARE(deep.position(), Count(2 * 2147483647ull));
    QCOMPARE(text(huge.trueValue(deep.place().call)), "2.305.843.008.139.952.128");
    QCOMPARE(huge.value(deep.place().call), std::optional<std::int64_t>(2305843008139952128));
}

void TestSichtCalls::paths_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("number"); // the call's number, counted from 0
    const Input fib40 = in(Function::Fib, 40);
    // Fib(39) is call 1. Before its second child come the 2 · F(38) − 1 = 78176337 calls of
    // Fib(38), so Fib(37) is number 1 + 78176337 + 1 = 78176339.
    QTest::newRow("the example") << fib40 << "Fib(40) → Fib(39) → Fib(37)" << "Fib(40) → Fib(39) → Fib(37)" << ""
                                 << "78.176.339";
    QTest::newRow("ASCII arrows, bare numbers") << fib40 << "40 -> 39->37" << "Fib(40) → Fib(39) → Fib(37)" << ""
                                                << "78.176.339";
    QTest::newRow("… by first calls") << fib40 << "Fib(40) → … → Fib(2)" << "Fib(40) → … → Fib(2)" << "" << "38";
    // First calls end at Fib(2), a base case, so Fib(1) is reached only as the second call of
    // Fib(3). The text shown names that turn, since … alone stands for first calls.
    QTest::newRow("… to Fib(1), Fib(3)'s second") << fib40 << "fib(40) -> ... -> fib(1)"
                                                 << "Fib(40) → … → Fib(3) → Fib(1)" << "" << "";
    QTest::newRow("the first call only") << fib40 << " Fib(40) " << "Fib(40)" << "" << "0";
    QTest::newRow("not a callee") << fib40 << "Fib(40) → Fib(37)" << ""
                                  << "Fib(40) ruft Fib(37) nicht auf, nur Fib(39) und Fib(38)." << "";
    QTest::newRow("past a base case") << fib40 << "Fib(40) → … → Fib(2) → Fib(1)" << ""
                                      << "Fib(2) ruft nichts mehr auf." << "";
    QTest::newRow("another start") << fib40 << "Fib(39)" << "" << "Der Weg beginnt beim ersten Aufruf, Fib(40)." << "";
    QTest::newRow("not a call") << fib40 << "Fib(40) → Fob(39)" << "" << "„Fob(39)“ ist kein Aufruf wie „Fib(40)“."
                                << "";
    QTest::newRow("nothing") << fib40 << "" << ""
                             << "Gib einen Weg ein, Aufrufe mit → dazwischen, etwa „Fib(40) → …“." << "";
    QTest::newRow("… going nowhere") << fib40 << "Fib(40) → …" << ""
                                     << "Nach „…“ fehlt der Aufruf, zu dem der Weg gehen soll." << "";
    QTest::newRow("… upwards") << fib40 << "Fib(40) → … → Fib(41)" << "" << "Unter Fib(40) kommt Fib(41) nicht vor."
                               << "";
    QTest::newRow("Potenz") << in(Function::Potenz, 2, 10) << "Potenz(2, 10) → … → Potenz(2, 0)"
                            << "Potenz(2, 10) → … → Potenz(2, 0)" << "" << "10";
    QTest::newRow("ggT") << in(Function::ggT, 12, 18) << "ggT(12, 18) → ggT(18, 12) → ggT(12, 6)"
                         << "ggT(12, 18) → ggT(18, 12) → ggT(12, 6)" << "" << "2";
    // What was typed is quoted short, and what cannot be seen is written out.
    QTest::newRow("an invisible mark") << fib40 << QString::fromUtf8("Fib(40) → Fib(39)\u200F") << ""
                                       << QString::fromUtf8("„Fib(39)⟨U+200F⟩“ ist kein Aufruf wie „Fib(40)“.") << "";
    QTest::newRow("a no-break space") << fib40 << QString::fromUtf8("Fib(40) →\u00A0Fib(39)") << ""
                                      << QString::fromUtf8("„⟨U+00A0⟩Fib(39)“ ist kein Aufruf wie „Fib(40)“.") << "";
    QTest::newRow("a NUL") << fib40 << "Fib(40) → Fib(" + QString(QChar(0)) + "39)" << ""
                           << QString::fromUtf8("„Fib(⟨U+0000⟩39)“ ist kein Aufruf wie „Fib(40)“.") << "";
    // Of the 30000 characters 40 are quoted, followed by an ellipsis, so a pasted text cannot blow
    // up the message.
    QTest::newRow("a long word") << fib40 << "Fib(40) → " + QString(30000, u'x') << ""
                                 << QString::fromUtf8("„") + QString(40, u'x')
                                        + QString::fromUtf8("…“ ist kein Aufruf wie „Fib(40)“.")
                                 << "";
    // 2147483642 first calls lead to Fib(5), which is also its number. Fib(4) below it makes five
    // calls, so Fib(3) comes six later.
    QTest::newRow("the largest tree, deep down")
        << in(Function::Fib, 2147483647) << "Fib(2147483647) → … → Fib(5) → Fib(3)"
        << "Fib(2147483647) → … → Fib(5) → Fib(3)" << "" << "2.147.483.648";
}

void TestSichtCalls::paths()
{
    QFETCH(Input, input);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    QFETCH(QString, number);
    const Run run(input);
    std::string why;
    const auto path = parsePath(run, typed.toStdString(), &why);
    // Checked on success as well: a path that reads must leave the message empty.
    QCOMPARE(text(why), error);
    QCOMPARE(path.has_value(), !shown.isEmpty());
    if (!path)
        return;
    QCOMPARE(text(pathText(run, *path)), shown);
    // What it shows reads back as the same way.
    QVERIFY(parsePath(run, pathText(run, *path), nullptr) == path);
    if (!number.isEmpty())
        QCOMPARE(text(placeOf(run, *path).number.text()), number);
    // One step on and back from there.
    Walk w(run);
    w.moveTo(*path);
    const Count at = w.position();
    // A path leads to the place where a call begins, and its return at least is still to come, so
    // one step forward is possible from here.
    QVERIFY(w.forward());
    QVERIFY(w.back());
    QCOMPARE(w.position(), at);
    QVERIFY(w.place().path == *path);
}

// However deep the way, a tooltip shows a few calls of it and the number
// between, as the stack folds; short ways read as typed.
void TestSichtCalls::waysShownShort_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint64>("deeper"); // then this many first calls further down
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << in(Function::Fib, 40) << "Fib(40) → … → Fib(30) → Fib(28)" << quint64(0)
                           << "Fib(40) → … → Fib(30) → Fib(28)";
    // Eleven calls below the first make twelve, and these are still written in full.
    QTest::newRow("a dozen calls") << in(Function::ggT, 2, -4) << "ggT(2, -4)" << quint64(11)
                                   << "ggT(2, -4) → ggT(-4, 2) → ggT(2, -4) → ggT(-4, 2) → ggT(2, -4) → ggT(-4, 2) → "
                                      "ggT(2, -4) → ggT(-4, 2) → ggT(2, -4) → ggT(-4, 2) → ggT(2, -4) → ggT(-4, 2)";
    // 212298 calls in all. The first three and the last three are shown, which leaves 212292
    // between them.
    QTest::newRow("a never-ending run, deep") << in(Function::ggT, 2, -4) << "ggT(2, -4)" << quint64(212297)
                                              << "ggT(2, -4) → ggT(-4, 2) → ggT(2, -4) → … 212.292 weitere Aufrufe "
                                                 "dazwischen … → ggT(-4, 2) → ggT(2, -4) → ggT(-4, 2)";
    // Thirteen calls, one more than in the row above, are already folded: three, seven counted and
    // three.
    QTest::newRow("second calls all the way") << in(Function::Fib, 30)
                                              << "30 → 28 → 26 → 24 → 22 → 20 → 18 → 16 → 14 → 12 → 10 → 8 → 6"
                                              << quint64(0)
                                              << "Fib(30) → Fib(28) → Fib(26) → … 7 weitere Aufrufe dazwischen … "
                                                 "→ Fib(10) → Fib(8) → Fib(6)";
    // A long run of first calls is a single … and so needs no folding, however many calls it
    // covers.
    QTest::newRow("the deepest stack") << in(Function::Summe, 2147483647) << "Summe(2147483647)"
                                       << quint64(2147483646)
                                       << "Summe(2147483647) → … → Summe(1)";
}

void TestSichtCalls::waysShownShort()
{
    QFETCH(Input, input);
    QFETCH(QString, typed);
    QFETCH(quint64, deeper);
    QFETCH(QString, shown);
    const Run run(input);
    auto path = parsePath(run, typed.toStdString(), nullptr);
    QVERIFY(path);
    // Added to the parsed path directly, because a way of this length through a cycle could hardly
    // be typed. A count of 0 leaves the way as it was.
    path->push(0, deeper);
    QCOMPARE(text(pathShown(run, *path)), shown);
}

void TestSichtCalls::largeRuns()
{
    // Fib(40): the counts at once, exact.
    const Run forty(in(Function::Fib, 40));
    // The number of calls is 2 · F(40) − 1, with F(40) = 102334155.
    QCOMPARE(text(forty.calls(forty.root()).text()), "204.668.309");
    Walk w(forty);
    QCOMPARE(w.steps(), Count(409336618));
    QVERIFY(w.toEnd());
    // The leftmost way goes from Fib(40) down to Fib(2), which is 39 calls; every other way is
    // shorter.
    QCOMPARE(w.deepestSoFar(), 39u);
    // The last step is the first call's return, so the one before it is the return of its second
    // call, and by then all calls have begun.
    QVERIFY(w.back());
    QCOMPARE(text(pathText(forty, w.place().path)), "Fib(40) → Fib(38)");
    QCOMPARE(w.callsSoFar(), Count(204668309));

    // Past the exact counts: the same rounding as the dialogs' message.
    for (const std::int32_t n : {90'000, 90'001, 1'000'000, 2147483647}) {
        const Run run(in(Function::Fib, n));
        const QString count = text(run.calls(run.root()).text());
        // The comparison skips the five characters of "etwa " and takes the three of the leading
        // digits, such as 6,5. The viewer shows more digits, so only its beginning has to agree.
        const QString dialogs = text(fibCallsText(n)); // "etwa 6,5 · 10^448797539"
        QVERIFY2(count.startsWith("≈ " + dialogs.mid(5, 3)), qPrintable(count + " / " + dialogs));
        // The viewer groups the exponent's digits, the dialogs do not.
        QVERIFY2(QString(count).remove('.').contains(dialogs.mid(dialogs.indexOf(" · ")) + ","),
                 qPrintable(count + " / " + dialogs));
    }
    // Where counts turn approximate they still add up: the second child's
    // number is the first child's count plus one.
    const Run big(in(Function::Fib, 1'000'000));
    const Count second = placeOf(big, down({{1, 1}})).number;
    QVERIFY(!second.isExact());
    // The one to be added vanishes in numbers of this size, so the two logarithms are compared
    // with a tolerance instead of for equality.
    QVERIFY(qAbs(double(second.log10() - big.calls(big.child(big.root(), 0)).log10())) < 1e-12);
    QVERIFY(big.calls(big.child(big.root(), 1)) < second);
}

void TestSichtCalls::fibBelowOneWrapsRound()
{
    // Fib(0) has no base case, but its 32-bit argument wraps round: below
    // Fib(-2147483648) comes Fib(2147483647), and the run ends after all.
    const Run run(in(Function::Fib, 0));
    QCOMPARE(text(run.neverEnds()),
             "Fib(0) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert");
    QVERIFY(!run.calls(run.root()).isInfinite());
    Walk w(run);
    QVERIFY(w.ends());
    // The first step begins Fib(0) and each further one goes down by one, so step 30 begins
    // Fib(−29).
    for (int i = 0; i < 30; ++i)
        QVERIFY(w.forward());
    QCOMPARE(text(run.text(w.place().call)), "Fib(-29)");
    QCOMPARE(w.callsSoFar(), Count(30));
    const Path bottom = *parsePath(run, "Fib(0) → … → Fib(-2147483648) → Fib(2147483647)", nullptr);
    // From 0 down to −2147483648 there are 2^31 legs, and one more leads round to 2147483647.
    QCOMPARE(bottom.depth(), 2147483649u);
    w.moveTo(bottom);
    // The mark belongs to the call that works out an argument beyond the range, here the last but
    // one on the way. The call that receives the wrapped number does not carry it.
    QVERIFY(run.argumentWrapped(callAt(run, bottom.first(bottom.depth() - 1))));
    QVERIFY(!run.argumentWrapped(w.place().call));
    // Only first calls lead here, so the calls begun are the depth of the path plus the first
    // call.
    QCOMPARE(w.callsSoFar(), Count(2147483650));
    // The values it returns are F(n + 2^32) in 32 bits; none is a true value.
    QCOMPARE(run.value(run.root()), std::optional<std::int64_t>(std::int32_t(fibonacciLow(std::uint64_t(1) << 32))));
    QVERIFY(run.trueValue(run.root()).empty());
    // All of them wrapped: built from wrapped sums.
    QVERIFY(run.wraps(run.root()));
    // A real stack ends long before the argument wraps round.
    const auto stack = fibStackDepth();
    QVERIFY(stack);
    QVERIFY2(*stack > 1000 && *stack < 2147483648, qPrintable(QString::number(*stack)));
}

void TestSichtCalls::neverEnding()
{
    // ggT(2, -4) and ggT(-4, 2) call each other: followed as far as one likes.
    const Run run(in(Function::ggT, 7, -4));
    QCOMPARE(text(run.neverEnds()),
             "Die Rekursion endet nie: ggT(-4, 3) und ggT(3, -4) rufen einander immer wieder auf");
    Walk w(run);
    QVERIFY(!w.ends() && !w.toEnd());
    QVERIFY(w.steps().isInfinite());
    for (int i = 0; i < 5001; ++i)
        QVERIFY(w.forward());
    QCOMPARE(w.depth(), 5001u);
    // Call 1 is ggT(7, −4). From then on even steps are ggT(−4, 3) and odd ones ggT(3, −4), and
    // 5001 is odd.
    QCOMPARE(text(run.text(w.place().call)), "ggT(3, -4)");
    QVERIFY(!w.atEnd());
    QCOMPARE(run.branch(w.place().call), 3u);
    QCOMPARE(run.branch(run.child(w.place().call, 0)), 0u);
    const auto far = parsePath(run, "ggT(7, -4) → ggT(-4, 3) → ggT(3, -4)", nullptr);
    QVERIFY(far);
}

void TestSichtCalls::zeroDivisor()
{
    // 0 is less than 5, so the first call swaps, and ggT(5, 0) then divides by zero.
    const Run run(in(Function::ggT, 0, 5));
    Walk w(run);
    // ends() is false because the first call never returns, yet the walk has a last step: two
    // calls begin and none returns. That is the difference to a cycle, where toEnd() fails as
    // well.
    QVERIFY(!w.ends());
    QCOMPARE(w.steps(), Count(2));
    QVERIFY(w.toEnd());
    QVERIFY(w.atEnd() && w.failedHere() && !w.forward());
    QCOMPARE(frameTexts(w), (QStringList{"ggT(0, 5) = □", "ggT(5, 0): Abbruch mit „Division by zero“"}));
    QCOMPARE(text(w.label(w.place().path, w.place().call)), "ggT(5, 0): Abbruch mit „Division by zero“");
    QCOMPARE(run.branch(w.place().call), 1u);
    // A failure below leaves the callers without a value too, not just the call that divides.
    QVERIFY(!run.value(run.root()));
    QVERIFY(w.back());
    QVERIFY(!w.failedHere());
}

void TestSichtCalls::memoised()
{
    // The same Fib with a table: the second call finds its value, 2n - 3 calls.
    const Run run(in(Function::Fib, 6), true);
    QStringList calls;
    // Each call becomes one line: a space for each level, the call, a star if its value was found
    // in the table, and the value.
    for (const Visited &v : enumerate(run))
        calls << QString(int(v.call.depth), u' ') + text(run.text(v.call)) + (v.call.remembered ? "*" : "")
                     + "=" + QString::number(*run.value(v.call));
    QCOMPARE(calls, (QStringList{"Fib(6)=8", " Fib(5)=5", "  Fib(4)=3", "   Fib(3)=2", "    Fib(2)=1", "    Fib(1)=1",
                                 "   Fib(2)*=1", "  Fib(3)*=2", " Fib(4)*=3"}));
    QCOMPARE(run.calls(run.root()), Count(9));
    const std::vector<Visited> tree = enumerate(run);
    // Remembered calls are calls of their own with a number, although nothing lies below them, so
    // the numbering has no gaps.
    for (std::size_t i = 0; i < tree.size(); ++i)
        QCOMPARE(placeOf(run, tree[i].path).number, Count(i));
    const Run large(in(Function::Fib, 2147483647), true);
    // The same formula at the largest argument, 2n − 3, which could not be checked by enumerating.
    QCOMPARE(large.calls(large.root()), Count(2 * 2147483647ull - 3));
}

// Runs without any application object, as nothing here needs an event loop. The .moc file has to
// follow because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestSichtCalls)
#include "tst_sicht_calls.moc"
