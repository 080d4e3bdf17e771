#pragma once

// The calls one of the six recursive functions makes on one input, as a tree
// that is never built: each call's children, its number of calls below, its
// value and its depth follow from its arguments, by the definition and by
// closed forms. So Fib(2147483647), with more calls than atoms in the
// universe, is as easy to look at as Fib(5). No Qt in here.

#include "engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Function { NFR, Summe, Quadratsumme, Fib, Potenz, ggT };

struct FunctionInfo {
    Function function;
    const char *name;       // as the dialogs name it: "Fib"
    const char *title;      // what the student picks: "Fibonacci-Zahlen: Fib(n)"
    const char *parameters; // "n" or "x, n"
    int arity;
    int bits; // the width it computes in
};

const std::vector<FunctionInfo> &functions();
const FunctionInfo &info(Function f);

// What the student asks for: every argument of the six fits 32 bits, as the
// dialogs' text conversion gives it.
struct Input {
    Function function = Function::Fib;
    std::int32_t a = 0;
    std::int32_t b = 0; // the second argument of Potenz and ggT
};

std::string callText(const Input &call); // "Potenz(2, 10)"

// The definition of a function, line by line.
const std::vector<DefinitionLine> &definition(Function f);

// The six's calls: a Call's n is the size argument: n, Potenz's exponent.
// Fib's runs from 1 to 2^32: below 1 its 32-bit argument wraps round to the
// top (Fib(0) calls Fib(-1), …, Fib(-2147483648) calls Fib(2147483647)), so
// Fib(n) for n < 1 is the tree of n + 2^32. ggT's is the depth.
class Run final : public Engine
{
public:
    // `memoised` is for Fib only: the same recursion with a table of the
    // values computed so far, consulted before recursing.
    explicit Run(const Input &input, bool memoised = false);

    const Input &input() const { return m_input; }
    bool memoised() const override { return m_memoised; }
    Call root() const override;

    // The arguments the function is called with, as 32-bit numbers.
    Input arguments(const Call &c) const;
    std::string text(const Call &c) const override { return callText(arguments(c)); }

    // 0, 1 or 2 children.
    int children(const Call &c) const override;
    Call descend(const Call &c, int index, std::uint64_t times) const override;
    Count passed(const Call &c, int index, std::uint64_t times) const override;

    Count calls(const Call &c) const override;
    std::optional<std::uint64_t> height(const Call &c) const override;

    // What the call returns, in the function's width; none where it never
    // returns (ggT's cycle, its zero divisor).
    std::optional<std::int64_t> value(const Call &c) const;
    std::optional<std::string> valueText(const Call &c) const override;
    // The value as it would be in unbounded arithmetic, as text; empty where
    // there is none (Fib below 1, ggT, which never grows).
    std::string trueValue(const Call &c) const override;
    // The value has wrapped: the true one does not fit the width, or it is
    // built from wrapped sums (Fib whose argument has wrapped).
    bool wraps(const Call &c) const override;
    // The argument has wrapped (Fib below -2147483647).
    bool argumentWrapped(const Call &c) const;
    // "6" for ggT(-12, -18), "1/8" for Potenz(2, -3), "0" for Summe(0),
    // "nicht definiert".
    std::string mathematicalValue(const Call &c) const override;

    // The call throws: ggT with a zero divisor.
    bool fails(const Call &c) const override;
    std::string failure(const Call &c) const override;
    std::vector<DefinitionLine> definition(const Call &c) const override;
    // The line of the definition the call takes.
    std::size_t branch(const Call &c) const override;
    // "Fib(5) = □ + Fib(3)"
    std::string pending(const Call &c, int index) const override;

    // The first wrapping call on the way down, where there is one: the size
    // argument at which values stop fitting.
    std::optional<std::int64_t> wrapThreshold() const { return m_threshold; }

    // Why the run never ends, in the dialogs' words; empty if it ends.
    std::string neverEnds() const override;
    std::optional<Path> failing() const override;
    std::optional<Path> firstWrapping() const override;
    // ggT's calls follow no rule the reader sees at a glance.
    // Bare numbers too ("40 → 39"), "…" down to any call below.
    std::optional<Path> parseWay(const std::string &text, std::string *error) const override;
    bool firstCallsFollow() const override { return m_input.function != Function::ggT; }

private:
    Input m_input;
    bool m_memoised;
    std::optional<std::int64_t> m_threshold;
    // ggT's calls in order, made by the dialogs' own function; a cycle
    // repeats its last two for ever.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_gcd;
    bool m_gcdCycles = false, m_gcdFails = false;
    std::string m_cycle;
};

// A typed number that does not fit 32 bits keeps its low 32 bits, as the
// dialogs' conversion reads it: the account "4.294.967.301 − 1 · 4.294.967.296
// = 5" for `typed`, which converted to `value`; none where it fits.
std::optional<std::string> inputWrapAccount(std::string_view typed, std::int32_t value);

// How many nested Fib calls the largest stack the first program gives a
// recursion would hold, measured in the build at hand; none where a level
// takes no stack.
std::optional<std::int64_t> fibStackDepth();

// The smallest size argument whose true value no longer fits the function's
// width (for Potenz with base `base`); none where values never outgrow it.
std::optional<std::int32_t> firstWrappingArgument(Function f, std::int32_t base = 0);
