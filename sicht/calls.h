#pragma once

// A recorded run of one of the six recursive functions: every call and
// every return, in order, as the hook sees them while the dialogs' own
// function computes. No Qt in here.
//
// A run is recorded up to a budget of calls, so a recursion that never ends,
// or one too large to show, stops where the budget does; what lies beyond is
// said, never computed.

#include <cstdint>
#include <optional>
#include <string>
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

// One call's arguments: every argument of the six fits 32 bits (n! and the
// sums take what the text conversion gives).
struct Input {
    Function function = Function::Fib;
    std::int32_t a = 0;
    std::int32_t b = 0; // the second argument of Potenz and ggT
};

std::string callText(const Input &call); // "Potenz(2, 10)"

// How many calls a run that goes straight down makes: n for n!, the sums
// (1 for n <= 1), n + 1 for Potenz; none for Fib and ggT.
std::optional<std::uint64_t> chainCalls(const Input &in);

class Recording
{
public:
    // Most calls a run records, and the most a run that will not end
    // within that gets at first: stopping a run unwinds every open call,
    // about a microsecond each, so such a run is recorded further only as
    // the steps reach its end.
    static constexpr std::uint32_t callLimit = 4'000'000;
    static constexpr std::uint32_t firstBudget = 2'000;
    // How far such a run is followed: stopping it there takes a second.
    static constexpr std::uint32_t stagedLimit = 1'000'000;

    // Runs the function on `input`, recording at most `budget` calls; once
    // the function says it never ends, at most `endlessBudget`.
    static Recording record(const Input &input, std::uint32_t budget = callLimit,
                            std::uint32_t endlessBudget = firstBudget);

    enum class End {
        Returned, // the first call returned
        Cut,      // the budget ran out first
        Failed,   // a call threw (ggT's zero divisor)
    };

    static constexpr std::uint32_t none = 0xFFFFFFFF;

    struct Step {
        std::uint32_t call;
        bool leaving; // a return, else a call
    };

    const Input &input() const { return m_input; }
    End end() const { return m_end; }
    std::uint32_t budget() const { return m_budget; }
    // The budget that cut the run was the deepest stack this build allows.
    bool cutByDepth() const { return m_cutByDepth; }

    // Calls are numbered in the order they begin; 0 is the first call.
    std::uint32_t calls() const { return std::uint32_t(m_result.size()); }
    std::uint32_t steps() const { return m_chain ? calls() + m_chainLeaves : std::uint32_t(m_steps.size()); }
    Step step(std::uint32_t index) const;

    Input call(std::uint32_t i) const;
    std::uint32_t parent(std::uint32_t i) const;
    std::uint32_t depth(std::uint32_t i) const { return 2 * i - enterStep(i); }
    std::uint32_t enterStep(std::uint32_t i) const { return m_chain ? i : m_enterStep[i]; }
    std::uint32_t leaveStep(std::uint32_t i) const;
    bool returned(std::uint32_t i) const { return leaveStep(i) != none; }
    std::int64_t result(std::uint32_t i) const { return m_result[i]; }

    // Bytes the recording holds.
    std::size_t bytes() const;

    // Whether no call has had more than one child.
    bool chain() const { return m_chain; }

    // Children in the order they are called; a recorded child has begun.
    std::uint32_t firstChild(std::uint32_t i) const;
    std::uint32_t nextSibling(std::uint32_t i) const;
    std::uint32_t childIndex(std::uint32_t i) const; // 0 for the first child
    // Calls in i's subtree, i itself included (as far as recorded).
    std::uint32_t subtreeSize(std::uint32_t i) const;

    // The deepest call among the first `count` calls.
    std::uint32_t deepestOfFirst(std::uint32_t count) const;

    // Where the function said it never ends, and why (empty if it did not).
    const std::string &neverEnds() const { return m_neverEnds; }
    // A failure's message and the call it happened in (End::Failed).
    const std::string &failure() const { return m_failure; }
    std::uint32_t failedCall() const { return m_failedCall; }

private:
    friend struct Recorder;
    Input m_input;
    End m_end = End::Cut;
    std::uint32_t m_budget = 0;
    bool m_cutByDepth = false;
    // One entry per call, in the order the calls begin.
    std::vector<std::int32_t> m_a, m_b;
    std::vector<std::int64_t> m_result;
    // A run that goes straight down and back up (every one here but Fib and
    // the ggT that divides) is kept as a chain: call i is the parent of
    // i + 1, its depth is i, the returns come in reverse. Three million
    // calls then take 16 bytes each. The first call begun after a return
    // turns the chain into the general form below.
    bool m_chain = true;
    std::uint32_t m_chainLeaves = 0;
    std::uint32_t m_chainCalls = 0; // calls that were a chain before it turned
    void unchain();
    std::vector<std::uint32_t> m_parent, m_enterStep, m_leaveStep;
    // Running maximum of the depth past the chain, kept where it grows.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_deeper; // (call, depth)
    // A call begins: its number; it returns: its number with the top bit.
    std::vector<std::uint32_t> m_steps;
    std::string m_neverEnds, m_failure;
    std::uint32_t m_failedCall = none;
};
