/*
 * Gives the numbers of calls that the six definitions make as n grows. callCosts picks title, note
 * and series for one function; a series holds its recurrence and closed form as display text, and
 * a function that counts only when asked for a range. byRecurrence steps through the numbers in
 * exact integers, while ggT's series runs the algorithm itself. Text and counting are separate, so
 * a changed formula must be changed in both.
 */
#include "callcounts.h"

#include "texts.h"

namespace {

// Past a few thousand the table's numbers have more digits than anyone reads.
constexpr std::int64_t highestN = 5000;
// ggT(F(n + 1), F(n)) while F(n + 1) fits 32 bits.
constexpr std::int64_t highestGcdN = 45;

// Counts by a recurrence from its start values: next(a(n − 1), a(n − 2)) for
// n ≥ lowest + start.size().
CallCountSeries byRecurrence(std::string name, std::vector<std::string> recurrence, std::string closedForm,
                             std::int64_t lowest, std::vector<mpz_class> start,
                             std::function<mpz_class(const mpz_class &, const mpz_class &)> next)
{
    CallCountSeries s{std::move(name), std::move(recurrence), std::move(closedForm), lowest, highestN, {}};
    // Quick enough not to look at the progress.
    s.calls = [lowest, start = std::move(start), next = std::move(next)](std::int64_t from, std::int64_t to,
                                                                         Progress *) {
        std::vector<Count> out;
        mpz_class before = 0, last = 0;
        // Counting starts at lowest even for a later `from`, since each value needs its
        // predecessors; only those from `from` on are kept. With start {1, 1} and a(n − 1) + a(n −
        // 2) + 1, n = 1 … 5 gives 1, 1, 3, 5, 9.
        for (std::int64_t n = lowest; n <= to; ++n) {
            const auto i = std::size_t(n - lowest);
            const mpz_class now = i < start.size() ? start[i] : next(last, before);
            before = last;
            last = now;
            if (n >= from)
                out.push_back(Count::exactly(now));
        }
        return out;
    };
    return s;
}

// "A(n) = n für n ≥ 1"
std::string when(const std::string &formula, const std::string &range)
{
    return texts::fill(texts::say("CallCounts", "%1 für %2"), {formula, range});
}

// The step for a definition with one recursive call: the call itself on top of its callee's count.
// The second value is there only to fit byRecurrence's signature.
mpz_class plusOne(const mpz_class &last, const mpz_class &)
{
    return last + 1;
}

// The dialogs' ggT on neighbouring Fibonacci numbers, its slowest inputs for
// their size (Lamé), counted by the viewer's run.
CallCountSeries gcdOfFibonacci()
{
    // The closed form starts at 2, because ggT(1, 1) for n = 1 already takes one call, not n − 1 =
    // 0.
    CallCountSeries s{"ggT(F(n + 1), F(n))",
                      {when("A(n) = A(n − 1) + 1", "n ≥ 3"), "A(1) = A(2) = 1"},
                      when("A(n) = n − 1", "n ≥ 2"),
                      1,
                      highestGcdN,
                      {}};
    s.calls = [](std::int64_t from, std::int64_t to, Progress *) {
        std::vector<Count> out;
        for (std::int64_t n = from; n <= to; ++n) {
            // The larger number goes first, so no call is spent on swapping. F(46) = 1836311903
            // still fits std::int32_t at n = 45, which keeps both casts exact. For n = 3 this runs
            // ggT(3, 2) and ggT(2, 1), two calls.
            const Run run({Function::ggT, std::int32_t(fibonacci(std::uint64_t(n + 1)).get_si()),
                           std::int32_t(fibonacci(std::uint64_t(n)).get_si())});
            out.push_back(run.calls(run.root()));
        }
        return out;
    };
    return s;
}

} // namespace

CallCosts callCosts(Function f)
{
    const std::string name = info(f).name;
    CallCosts costs;
    costs.title = name + (f == Function::Potenz ? "(x, n)" : f == Function::ggT ? "(m, n)" : "(n)");
    switch (f) {
    case Function::NFR:
    case Function::Summe:
    case Function::Quadratsumme:
        costs.series.push_back(byRecurrence(name, {when("A(n) = A(n − 1) + 1", "n ≥ 2"), when("A(n) = 1", "n ≤ 1")},
                                            when("A(n) = n", "n ≥ 1"), 1, {1}, plusOne));
        break;
    case Function::Potenz:
        costs.note = texts::say("CallCounts", "Die Zahl der Aufrufe hängt nur vom Exponenten n ab, nicht von x.");
        // The series begins at 0, as exponent 0 is already a base case: n = 0, 1, 2, 3 gives 1, 2,
        // 3, 4 calls.
        costs.series.push_back(byRecurrence(name, {when("A(n) = A(n − 1) + 1", "n ≥ 1"), when("A(n) = 1", "n ≤ 0")},
                                            when("A(n) = n + 1", "n ≥ 0"), 0, {1}, plusOne));
        break;
    case Function::Fib:
        costs.series.push_back(byRecurrence(
            name, {when("A(n) = A(n − 1) + A(n − 2) + 1", "n ≥ 3"), "A(1) = A(2) = 1"}, "A(n) = 2·F(n) − 1", 1, {1, 1},
            [](const mpz_class &a1, const mpz_class &a2) { return mpz_class(a1 + a2 + 1); }));
        // Fib(n − 2) is in the table once Fib(n − 1) has returned; below
        // Fib(4) nothing is there yet, and the base cases count alike.
        costs.series.push_back(byRecurrence(texts::say("CallCounts", "Fib mit Gedächtnis"),
                                            {when("G(n) = G(n − 1) + 2", "n ≥ 3"), "G(1) = G(2) = 1"},
                                            when("G(n) = 2n − 3", "n ≥ 2"), 1, {1, 1},
                                            [](const mpz_class &g1, const mpz_class &) { return mpz_class(g1 + 2); }));
        // For n = 5, FibA is called with 5, 4, 3 and 2, so K(5) = 4.
        costs.series.push_back(byRecurrence(texts::say("CallCounts", "Fib mit Akkumulator"),
                                            {when("K(n) = K(n − 1) + 1", "n ≥ 3"), "K(1) = K(2) = 1"},
                                            when("K(n) = n − 1", "n ≥ 2"), 1, {1, 1}, plusOne));
        costs.note = texts::say("CallCounts",
                                "Fib mit Akkumulator: FibA(n, a, b) = b, falls n ≤ 2, sonst "
                                "FibA(n − 1, b, a + b); Fib(n) = FibA(n, 1, 1).");
        break;
    case Function::ggT:
        costs.note = texts::say(
            "CallCounts",
            "ggT hat keine Rekursion in einer Größe n: die Zahl der Aufrufe hängt von m und n zugleich ab. "
            "Am meisten Aufrufe für ihre Größe brauchen benachbarte Fibonacci-Zahlen (Satz von Lamé); "
            "gezählt wird ggT(F(n + 1), F(n)), bis F(n + 1) nicht mehr in 32 Bit passt. "
            "Weil F(n) exponentiell wächst, wachsen die Aufrufe nur mit der Zahl der Stellen von m und n.");
        costs.series.push_back(gcdOfFibonacci());
        break;
    }
    // Every case above has added a series, so front() exists. Potenz starts at 0 and the others at
    // 1, while `to` keeps its default.
    costs.from = costs.series.front().lowest;
    return costs;
}
