/*
 * Answers questions about the call tree of a built-in function without building that tree. Run's
 * constructor fixes the input, finds where results start to wrap and, for ggT, runs the algorithm
 * to record its calls. A Call is then just a number n, a depth and a remembered flag: root makes
 * the first, descend moves down from it, and arguments turns it back into 32-bit input. Values,
 * counts and heights come from formulas in n, or from the recorded list for ggT, so trees far too
 * large to walk can still be shown.
 */
#include "calls.h"
#include "wide.h"

#include "deep.h"
#include "recursions.h"
#include "texts.h"
#include "wrapping.h"

#include <cmath>
#include <map>

namespace {

// Added to a Fib argument below 1: counting down passes −2^31, comes round at 2^31 − 1 and goes on
// to 2, so Fib(0) is treated as n = 2^32.
constexpr std::int64_t fibWrapAround = std::int64_t(1) << 32;
// Past this n, F(n) has more bits than a Count keeps exactly.
constexpr std::int64_t exactFibLimit = 90'000;
// True values up to this many bits are computed; larger ones are known by
// their logarithm, which is all the text shows of them.
constexpr double exactValueBits = 4096;

// The dialogs' ggT, watched: each call's arguments in order; a cycle stops it.
struct GcdCalls {
    // References into the Run being built, so the calls recorded so far survive when an exception
    // unwinds the recursion.
    std::vector<std::pair<std::int32_t, std::int32_t>> &calls;
    std::string &cycle;
    struct Stop {
    };
    void enter(std::int32_t m, std::int32_t n) { calls.emplace_back(m, n); }
    std::int32_t leave(std::int32_t result) { return result; }
    void neverEnds(const std::string &why)
    {
        cycle = why;
        throw Stop{};
    }
};

mpz_class power(std::int64_t x, std::uint64_t n)
{
    mpz_class v;
    mpz_pow_ui(v.get_mpz_t(), wide(x).get_mpz_t(), static_cast<unsigned long>(n));
    return v;
}

// True values small enough to compute, for finding where wrapping begins.
mpz_class smallExact(Function f, std::int32_t base, std::int64_t n)
{
    const mpz_class m = wide(n);
    mpz_class v;
    switch (f) {
    case Function::NFR:
        mpz_fac_ui(v.get_mpz_t(), static_cast<unsigned long>(std::max<std::int64_t>(n, 1)));
        return v;
    case Function::Summe:
        return n <= 1 ? mpz_class(1) : mpz_class(m * (m + 1) / 2);
    case Function::Quadratsumme:
        return n <= 1 ? mpz_class(1) : mpz_class(m * (m + 1) * (2 * m + 1) / 6);
    case Function::Fib:
        return fibonacci(std::uint64_t(std::max<std::int64_t>(n, 1)));
    case Function::Potenz:
        return n <= 0 ? mpz_class(1) : power(base, std::uint64_t(n));
    case Function::ggT:
        break;
    }
    return 0;
}

// GCC 12 at -O2 warns that "text" + std::string may copy overlapping memory
// (-Wrestrict), a known false alarm of that compiler inside std::string.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// A negative operand in brackets: "□ · (-2)".
std::string bracketed(std::int64_t v)
{
    if (v >= 0)
        return groupedValue(v);
    return "(" + groupedValue(v) + ")";
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// The two's complement range reaches one further below zero than above: in 32 bits −2^31 fits but
// 2^31 does not.
bool fits(const mpz_class &value, int bits)
{
    const mpz_class top = mpz_class(1) << (bits - 1);
    return value >= -top && value < top;
}

} // namespace

const std::vector<FunctionInfo> &functions()
{
    // info() indexes this table with the enum value, so the rows must keep the enum's order. A row
    // ends with its number of arguments and the width in bits that firstWrappingArgument tests
    // against.
    static const std::vector<FunctionInfo> all{
        {Function::NFR, "NFR", TRANSLATABLE("Calls", "Fakultät: NFR(n) = n!"), "n", 1, 64},
        {Function::Summe, "Summe", TRANSLATABLE("Calls", "Summe: 1 + 2 + … + n"), "n", 1, 64},
        {Function::Quadratsumme, "Quadratsumme", TRANSLATABLE("Calls", "Quadratsumme: 1² + 2² + … + n²"), "n", 1, 64},
        {Function::Fib, "Fib", TRANSLATABLE("Calls", "Fibonacci-Zahlen: Fib(n)"), "n", 1, 32},
        {Function::Potenz, "Potenz", TRANSLATABLE("Calls", "Potenz: x hoch n"), "x, n", 2, 32},
        {Function::ggT, "ggT", TRANSLATABLE("Calls", "Größter gemeinsamer Teiler: ggT(m, n)"), "m, n", 2, 32},
    };
    return texts::inLanguage(all, [](std::vector<FunctionInfo> &table) {
        for (FunctionInfo &f : table)
            f.title = texts::kept("Calls", f.title);
    });
}

const FunctionInfo &info(Function f)
{
    return functions()[std::size_t(f)];
}

std::string callText(const Input &call)
{
    std::string text = std::string(info(call.function).name) + "(" + std::to_string(call.a);
    if (info(call.function).arity == 2)
        text += ", " + std::to_string(call.b);
    return text + ")";
}

const std::vector<DefinitionLine> &definition(Function f)
{
    using L = DefinitionLine;
    // One row per function in the enum's order. Within a row the order counts as well: branch()
    // returns a position in it, so a line moved here needs the same move there.
    static const std::vector<std::vector<DefinitionLine>> lines{
        {{TRANSLATABLE("Calls", "NFR(n) = 1, falls n ≤ 1"), L::Base},
         {TRANSLATABLE("Calls", "NFR(n) = NFR(n − 1) · n, sonst"), L::Recursive}},
        {{TRANSLATABLE("Calls", "Summe(n) = 1, falls n ≤ 1"), L::Base},
         {TRANSLATABLE("Calls", "Summe(n) = Summe(n − 1) + n, sonst"), L::Recursive}},
        {{TRANSLATABLE("Calls", "Quadratsumme(n) = 1, falls n ≤ 1"), L::Base},
         {TRANSLATABLE("Calls", "Quadratsumme(n) = n · n + Quadratsumme(n − 1), sonst"), L::Recursive}},
        {{TRANSLATABLE("Calls", "Fib(n) = 1, falls n = 1 oder n = 2"), L::Base},
         {TRANSLATABLE("Calls", "Fib(n) = Fib(n − 1) + Fib(n − 2), sonst"), L::Recursive}},
        {{TRANSLATABLE("Calls", "Potenz(x, n) = 1, falls n ≤ 0"), L::Base},
         {TRANSLATABLE("Calls", "Potenz(x, n) = Potenz(x, n − 1) · x, sonst"), L::Recursive}},
        {{TRANSLATABLE("Calls", "ggT(m, n) = ggT(n, m), falls m < n"), L::Recursive},
         {TRANSLATABLE("Calls", "Fehler „Division by zero“, falls n = 0"), L::Stop},
         {TRANSLATABLE("Calls", "ggT(m, n) = n, falls der Rest r von m : n nicht positiv ist (r ≤ 0)"), L::Base},
         {TRANSLATABLE("Calls", "ggT(m, n) = ggT(n, r), sonst"), L::Recursive}},
    };
    return texts::inLanguage(lines, [](std::vector<std::vector<DefinitionLine>> &table) {
        for (auto &function : table)
            for (DefinitionLine &line : function)
                line.text = texts::say("Calls", line.text.c_str());
    })[std::size_t(f)];
}

// Explains a typed number that lost its upper bits on the way to 32 bits: 4294967301 with value 5
// reads as the number − 1 · 2^32 = 5. Empty where nothing was lost or no digits can be read.
std::optional<std::string> inputWrapAccount(std::string_view typed, std::int32_t value)
{
    // The text has converted, so it is blanks, a sign, a radix prefix and
    // digits that fit 64 bits.
    std::size_t i = typed.find_first_not_of(" \t");
    if (i == typed.npos)
        return std::nullopt;
    const bool negative = typed[i] == '-';
    if (typed[i] == '-' || typed[i] == '+')
        ++i;
    int radix = 10;
    if (typed.substr(i, 2) == "0x" || typed.substr(i, 2) == "0X")
        radix = 16, i += 2;
    else if (i < typed.size() && (typed[i] == '$' || typed[i] == 'x' || typed[i] == 'X'))
        radix = 16, ++i;
    else if (i < typed.size() && typed[i] == '%')
        radix = 2, ++i;
    else if (i < typed.size() && typed[i] == '&')
        radix = 8, ++i;
    mpz_class number;
    if (number.set_str(std::string(typed.substr(i)), radix) != 0)
        return std::nullopt;
    if (negative)
        number = -number;
    // Whole turns of 2^32 between number and value. −4294967295 became 1, which is minus one turn
    // and is shown as + 1 · 2^32.
    const mpz_class turns = (number - wide(std::int64_t(value))) / (mpz_class(1) << 32);
    if (turns == 0)
        return std::nullopt;
    return exactText(number) + (turns > 0 ? " − " : " + ") + exactText(abs(turns)) + " · "
        + grouped(std::uint64_t(1) << 32) + " = " + groupedValue(value);
}

std::optional<std::int64_t> fibStackDepth()
{
    // Down Fib's first calls, as Fib below 1 goes, to a given depth.
    struct Dive {
        std::int64_t left;
        struct Bottom {
        };
        void enter(std::int32_t)
        {
            // With left = 3, three calls pass and the fourth throws, which unwinds the stack from
            // the wanted depth.
            if (left-- == 0)
                throw Bottom{};
        }
        std::int32_t leave(std::int32_t v) { return v; }
    };
    static const DeepRecursion stack([](std::int64_t depth) {
        Dive dive{depth};
        try {
            keep(Fib(0, dive));
        } catch (const Dive::Bottom &) {
        }
    });
    if (stack.bytesPerLevel() == 0)
        return std::nullopt;
    return stack.maxDepth();
}

std::optional<std::int32_t> firstWrappingArgument(Function f, std::int32_t base)
{
    if (f == Function::ggT || (f == Function::Potenz && base >= -1 && base <= 1))
        return std::nullopt;
    static std::map<std::pair<Function, std::int32_t>, std::optional<std::int32_t>> known;
    // Only Potenz depends on base; the others share key 0 and are searched once, whatever base is
    // passed.
    const auto key = std::make_pair(f, f == Function::Potenz ? base : 0);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    const int bits = info(f).bits;
    const auto fitsAt = [&](std::int64_t n) { return fits(smallExact(f, base, n), bits); };
    // The values grow with the argument from 1 on: double until one does not
    // fit, then halve the gap.
    std::int64_t low = 1, high = 2;
    // low fits throughout, and the loop ends at a high that does not. For NFR in 64 bits 16 fits
    // and 32 does not; then 24, 20, 22 and 21 are tried, which leaves low = 20 and high = 21.
    while (fitsAt(high)) {
        low = high;
        high *= 2;
        if (high > 0x7FFFFFFF) {
            // Arguments are 32-bit, so nothing above 2^31 − 1 matters. Summe ends here: its sum up
            // to that n is below 2^61 and fits 64 bits.
            if (fitsAt(0x7FFFFFFF))
                return known[key] = std::nullopt;
            high = 0x7FFFFFFF;
        }
    }
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (fitsAt(mid) ? low : high) = mid;
    }
    // In 32 bits this gives 47 for Fib, 31 for Potenz with base 2, and 32 with base −2, since
    // (−2)^31 = −2^31 still fits.
    return known[key] = std::int32_t(high);
}

// The flag is dropped for every function but Fib, so the other methods may test m_memoised alone.
Run::Run(const Input &input, bool memoised)
    : m_input(input)
    , m_memoised(memoised && input.function == Function::Fib)
{
    const Function f = input.function;
    if (f != Function::ggT)
        m_threshold = firstWrappingArgument(f, input.a);
    if (f == Function::ggT) {
        GcdCalls hook{m_gcd, m_cycle};
        try {
            ggT(input.a, input.b, hook);
        } catch (const GcdCalls::Stop &) {
            // ggT(m, n) calls ggT(n, r), which swaps to ggT(r, n), and so on.
            m_gcdCycles = true;
            // The pair is copied, since emplace_back may move the list. After (7, −3), with r = 1,
            // the pairs (−3, 1) and (1, −3) are added; they repeat without end, and arguments()
            // relies on them being the last two.
            const auto [m, n] = m_gcd.back();
            const std::int32_t r = m % n; // n < 0 and n != -1 here
            m_gcd.emplace_back(n, r);
            m_gcd.emplace_back(r, n);
        } catch (const DivisionByZero &) {
            // The last recorded call is then the one that divided by zero; fails() and failing()
            // go by that.
            m_gcdFails = true;
        }
    }
}

// The n of a Call is what the function counts down: the exponent for Potenz, the argument for the
// other chains and Fib, and for ggT merely the depth.
Call Run::root() const
{
    switch (m_input.function) {
    case Function::Fib:
        return {m_input.a < 1 ? m_input.a + fibWrapAround : m_input.a, 0, false};
    case Function::Potenz:
        return {m_input.b, 0, false};
    case Function::ggT:
        return {0, 0, false};
    default:
        return {m_input.a, 0, false};
    }
}

Input Run::arguments(const Call &c) const
{
    Input in = m_input;
    switch (m_input.function) {
    case Function::Potenz:
        in.b = std::int32_t(c.n);
        break;
    case Function::ggT: {
        const std::size_t size = m_gcd.size();
        // Past the recorded calls only a cycle goes on, alternating between the last two pairs.
        // With 3 pairs recorded, depth 3 gives index 1 and depth 4 index 2.
        const std::size_t at = c.depth < size ? std::size_t(c.depth) : size - 2 + std::size_t((c.depth - size) % 2);
        in.a = m_gcd[at].first;
        in.b = m_gcd[at].second;
        break;
    }
    default:
        in.a = std::int32_t(c.n); // Fib's n past 2^31 - 1 as its 32-bit argument
        break;
    }
    return in;
}

int Run::children(const Call &c) const
{
    switch (m_input.function) {
    case Function::Fib:
        return c.remembered || c.n <= 2 ? 0 : 2;
    case Function::Potenz:
        return c.n <= 0 ? 0 : 1;
    case Function::ggT:
        return m_gcdCycles || c.depth + 1 < m_gcd.size() ? 1 : 0;
    default:
        return c.n <= 1 ? 0 : 1;
    }
}

// Goes `times` steps at once, taking the child with the same index each time, so a jump over
// millions of levels costs one subtraction.
Call Run::descend(const Call &c, int index, std::uint64_t times) const
{
    Call next = c;
    next.depth += times;
    if (m_input.function == Function::ggT)
        next.n = std::int64_t(next.depth);
    else if (m_input.function == Function::Fib && index == 1) {
        next.n -= 2 * std::int64_t(times);
        // In the memoised run the second call finds the value the first
        // one computed, except below Fib(3), where nothing has been.
        next.remembered = m_memoised && c.n >= 4;
    } else
        next.n -= std::int64_t(times);
    return next;
}

// Counts the calls in the first children's subtrees that are passed over when second children are
// taken. From Fib(5), two such steps pass Fib(4) with 5 calls and Fib(2) with 1; the formula gives
// 2 · (5 − 1) − 2 = 6. The memoised run has just one such subtree, as a remembered call has no
// children.
Count Run::passed(const Call &c, int index, std::uint64_t times) const
{
    if (index == 0 || times == 0)
        return 0;
    // Only Fib has second children.
    if (m_memoised)
        return calls(child(c, 0));
    // Σ over j < t of 2·F(n - 1 - 2j) - 1 = 2·(F(n) - F(n - 2t)) - t.
    const std::int64_t n = c.n, low = n - 2 * std::int64_t(times);
    if (n <= exactFibLimit)
        return Count::exactly(2 * (fibonacci(std::uint64_t(n)) - fibonacci(std::uint64_t(low)))
                              - wide(std::uint64_t(times)));
    // F(low) / F(n), taken from the logarithms because the numbers themselves are too long to
    // compute here. 1 − ratio then scales 2 · F(n); the subtracted `times` is too small to show.
    const long double ratio = std::pow(10.0L, fibonacciLog10(std::uint64_t(std::max<std::int64_t>(low, 1)))
                                                  - fibonacciLog10(std::uint64_t(n)));
    return Count::about(std::log10(2.0L) + fibonacciLog10(std::uint64_t(n)) + std::log10(1 - ratio));
}

// The call itself counts too. Fib(6) makes 2 · 8 − 1 = 15 calls, but only 2 · 6 − 3 = 9 in the
// memoised run.
Count Run::calls(const Call &c) const
{
    switch (m_input.function) {
    case Function::Fib:
        if (children(c) == 0)
            return 1;
        if (m_memoised)
            return std::uint64_t(2 * c.n - 3);
        if (c.n <= exactFibLimit)
            return Count::exactly(2 * fibonacci(std::uint64_t(c.n)) - 1);
        return Count::about(std::log10(2.0L) + fibonacciLog10(std::uint64_t(c.n)));
    case Function::Potenz:
        return std::uint64_t(c.n <= 0 ? 1 : c.n + 1);
    case Function::ggT:
        if (m_gcdCycles)
            return Count::infinite();
        return std::uint64_t(m_gcd.size() - c.depth);
    default:
        return std::uint64_t(c.n <= 1 ? 1 : c.n);
    }
}

// Levels below this call on its longest way: Fib(5) goes on to 4, 3 and 2, so 3. A cycle has no
// height.
std::optional<std::uint64_t> Run::height(const Call &c) const
{
    switch (m_input.function) {
    case Function::Fib:
        return children(c) == 0 ? 0 : std::uint64_t(c.n - 2);
    case Function::ggT:
        if (m_gcdCycles)
            return std::nullopt;
        return m_gcd.size() - 1 - c.depth;
    default:
        return *calls(c).small() - 1;
    }
}

// The result as fixed-width arithmetic gives it, without recursion. Wrapping is a remainder modulo
// 2^32 or 2^64, so cutting once at the end gives the same as wrapping at each step.
std::optional<std::int64_t> Run::value(const Call &c) const
{
    switch (m_input.function) {
    case Function::NFR: {
        // n! modulo 2^64; from 66! on it has 64 factors of two.
        std::uint64_t v = 1;
        for (std::int64_t i = 2; i <= std::min<std::int64_t>(c.n, 66); ++i)
            v *= std::uint64_t(i);
        return std::int64_t(v); // modular since C++20
    }
    case Function::Summe: {
        if (c.n <= 1)
            return 1;
        const auto n = static_cast<unsigned __int128>(c.n);
        return std::int64_t(std::uint64_t(n * (n + 1) / 2));
    }
    case Function::Quadratsumme: {
        if (c.n <= 1)
            return 1;
        // The division must come before the cut to 64 bits, and near n = 2^31 the product needs
        // about 94 bits. For n = 3: 3 · 4 · 7 / 6 = 14.
        const auto n = static_cast<unsigned __int128>(c.n);
        return std::int64_t(std::uint64_t(n * (n + 1) * (2 * n + 1) / 6));
    }
    case Function::Fib:
        return std::int32_t(fibonacciLow(std::uint64_t(c.n)));
    case Function::Potenz: {
        // Squares x and multiplies in the powers for the set bits of n: 3^5 takes 3 and 81 and
        // gives 243. Unsigned, because signed overflow would be undefined. For n ≤ 0 the loop is
        // skipped and 1 remains.
        std::uint32_t v = 1, x = std::uint32_t(m_input.a);
        for (std::int64_t n = c.n; n > 0; n >>= 1, x *= x)
            if (n & 1)
                v *= x;
        return std::int32_t(v);
    }
    case Function::ggT:
        if (m_gcdCycles || m_gcdFails)
            return std::nullopt;
        return m_gcd.back().second; // every call hands the last one's value back
    }
    return std::nullopt;
}

std::optional<std::string> Run::valueText(const Call &c) const
{
    if (const auto v = value(c))
        return groupedValue(*v);
    return std::nullopt;
}

bool Run::argumentWrapped(const Call &c) const
{
    return m_input.function == Function::Fib && c.n > 0x7FFFFFFF;
}

bool Run::wraps(const Call &c) const
{
    return (m_threshold && c.n >= *m_threshold) || argumentWrapped(c);
}

// What mathematics gives where the definition's answer differs, else empty. Summe(0), say, returns
// 1, but a sum of no terms is 0.
std::string Run::mathematicalValue(const Call &c) const
{
    const Input in = arguments(c);
    switch (m_input.function) {
    case Function::NFR:
        return in.a < 0 ? texts::say("Calls", "nicht definiert") : "";
    case Function::Summe:
    case Function::Quadratsumme:
        return in.a <= 0 ? "0" : ""; // a sum of no terms
    case Function::Potenz: {
        if (in.b >= 0 || in.a == 1 || (in.a == -1 && in.b % 2 == 0))
            return {};
        if (in.a == 0)
            return texts::say("Calls", "nicht definiert");
        if (in.a == -1)
            return "-1";
        // x^-k = 1 / x^k, its sign in front.
        std::string power = trueValue({-std::int64_t(in.b), c.depth, false});
        // For x = −2 and n = −3, trueValue gives −8; its minus is taken out and put before the
        // fraction: -1/8.
        const bool negative = in.a < 0 && in.b % 2 != 0;
        if (negative)
            power.erase(power.find('-'), 1);
        if (power.starts_with("≈"))
            power = "(" + power + ")";
        return (negative ? "-1/" : "1/") + power;
    }
    case Function::ggT: {
        const auto v = value(c);
        if (!v)
            return {};
        // Each call on the way has the same divisor, so the first input serves for all. ggT(−4,
        // −2) swaps to ggT(−2, −4) and returns −4, whereas GMP's gcd is never negative and gives
        // 2.
        const mpz_class divisor = gcd(mpz_class(static_cast<long>(m_input.a)), mpz_class(static_cast<long>(m_input.b)));
        return divisor == wide(std::int64_t(*v)) ? "" : exactText(divisor);
    }
    case Function::Fib:
        break;
    }
    return {};
}

std::string Run::trueValue(const Call &c) const
{
    const std::int64_t n = c.n;
    switch (m_input.function) {
    case Function::NFR:
        if (n <= 400) // 400! has 2,886 bits
            return exactText(smallExact(Function::NFR, 0, n));
        return approximateText(std::lgamma((long double)n + 1) / std::log(10.0L));
    case Function::Summe:
    case Function::Quadratsumme:
        return exactText(smallExact(m_input.function, 0, n));
    case Function::Fib:
        if (argumentWrapped(c))
            return {};
        // F(n) has about 0.694 · n bits, so values up to n = 5899 are written out.
        if (n * 0.6943 <= exactValueBits)
            return exactText(fibonacci(std::uint64_t(n)));
        return approximateText(fibonacciLog10(std::uint64_t(n)));
    case Function::Potenz: {
        const std::int32_t x = m_input.a;
        // Bases −1, 0 and 1 are settled before the logarithm, which is not finite for 0. 10^1233
        // is still written out, 10^1234 is not. The absolute value is taken in floating point, as
        // 2^31 does not fit std::int32_t.
        if (n <= 0 || x == 1 || x == 0 || x == -1 || n * std::log2(std::abs(double(x))) <= exactValueBits)
            return exactText(smallExact(Function::Potenz, x, n));
        return approximateText(n * std::log10(std::abs((long double)x)), x < 0 && n % 2 == 1);
    }
    case Function::ggT:
        break;
    }
    return {};
}

bool Run::fails(const Call &c) const
{
    return m_gcdFails && c.depth + 1 == m_gcd.size();
}

std::string Run::failure(const Call &c) const
{
    return fails(c) ? "Division by zero" : "";
}

std::vector<DefinitionLine> Run::definition(const Call &) const
{
    return ::definition(m_input.function);
}

// The equation of a waiting call, with □ for the result it waits for. Fib(5) shows □ + Fib(3)
// during its first child and 3 + □ during its second, when the first value is known.
std::string Run::pending(const Call &c, int index) const
{
    const Input in = arguments(c);
    std::string op;
    switch (in.function) {
    case Function::NFR:
    case Function::Summe:
        op = std::string("□") + (in.function == Function::NFR ? " · " : " + ") + bracketed(in.a);
        break;
    case Function::Quadratsumme:
        // Squared in 64 bits, as 46341² = 2147488281 already exceeds std::int32_t.
        op = bracketed(wrapMul<std::int64_t>(in.a, in.a)) + " + □";
        break;
    case Function::Fib:
        if (index == 0)
            op = "□ + Fib(" + std::to_string(wrapAdd(in.a, -2)) + ")";
        else
            op = groupedValue(*value(child(c, 0))) + " + □";
        break;
    case Function::Potenz:
        op = "□ · " + bracketed(in.a);
        break;
    case Function::ggT:
        op = "□";
        break;
    }
    return text(c) + " = " + op;
}

// Position in definition() of the line this call follows. ggT's tests keep the order of its lines,
// so 0 is ruled out before the remainder is taken; −1 is set apart because −2^31 % −1 overflows.
std::size_t Run::branch(const Call &c) const
{
    if (m_input.function != Function::ggT)
        return children(c) == 0 ? 0 : 1;
    const Input in = arguments(c);
    if (in.a < in.b)
        return 0;
    if (in.b == 0)
        return 1;
    // As the dialogs' ggT: a remainder of 0 or below ends it.
    const std::int32_t r = in.b == -1 ? 0 : in.a % in.b;
    return r <= 0 ? 2 : 3;
}

std::optional<Path> Run::failing() const
{
    if (!m_gcdFails)
        return std::nullopt;
    // The failing call is the last recorded one, size − 1 steps below the root; no steps where the
    // input itself fails, as in ggT(5, 0).
    Path way;
    way.push(0, m_gcd.size() - 1);
    return way;
}

std::optional<Path> Run::firstWrapping() const
{
    const Call top = root();
    if (!m_threshold || top.n < *m_threshold)
        return std::nullopt;
    // Values grow down the first calls' way: the deepest wrapping one there
    // returns first.
    Path way;
    // From Fib(50) with threshold 47 this goes three first calls down, to Fib(47).
    way.push(0, std::uint64_t(top.n - *m_threshold));
    return way;
}

std::string Run::neverEnds() const
{
    if (m_gcdCycles)
        return m_cycle;
    // Tests the typed argument, since root() has already turned it into a large positive n that
    // looks like an ordinary one.
    if (m_input.function == Function::Fib && m_input.a < 1)
        return fibNoBaseCaseMessage(m_input.a);
    return {};
}
