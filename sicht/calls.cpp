/*
 * Records a run of one recursive function and answers questions about it. The function runs on a
 * stack prepared for its depth, with a Recorder as its hook, which appends calls and returns to
 * the Recording until the run returns, fails or is cut. The data starts as a compact chain, where
 * parents and steps follow from a call's number; the first call begun after a return has them
 * written out. The queries serve both forms and rely on calls being numbered in the order they
 * begin.
 */
#include "calls.h"

#include "deep.h"
#include "recursions.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Marks a return in m_steps, so call numbers must stay below 2^31.
constexpr std::uint32_t leaveBit = 0x80000000;

// Thrown by Recorder::begin to unwind a run at its limit; it is no Failure, so runOn can tell the
// two ends apart.
struct Cut {
};

} // namespace

const std::vector<FunctionInfo> &functions()
{
    // The rows must keep the order of the enum, since info() uses the enum value as an index.
    static const std::vector<FunctionInfo> all{
        {Function::NFR, "NFR", "Fakultät: NFR(n) = n!", "n", 1, 64},
        {Function::Summe, "Summe", "Summe: 1 + 2 + … + n", "n", 1, 64},
        {Function::Quadratsumme, "Quadratsumme", "Quadratsumme: 1² + 2² + … + n²", "n", 1, 64},
        {Function::Fib, "Fib", "Fibonacci-Zahlen: Fib(n)", "n", 1, 32},
        {Function::Potenz, "Potenz", "Potenz: x hoch n", "x, n", 2, 32},
        {Function::ggT, "ggT", "Größter gemeinsamer Teiler: ggT(m, n)", "m, n", 2, 32},
    };
    return all;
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

// Declared outside the unnamed namespace, because Recording's friend declaration names the global
// Recorder. run is declared ahead as well, since runOn calls it.
struct Recorder;
namespace {
void run(const Input &in, Recorder &hook);
}

std::optional<std::uint64_t> chainCalls(const Input &in)
{
    switch (in.function) {
    case Function::NFR:
    case Function::Summe:
    case Function::Quadratsumme:
        // n = 5 makes the calls 5, 4, 3, 2, 1.
        return in.a <= 1 ? 1 : std::uint64_t(in.a);
    case Function::Potenz:
        // Potenz also calls itself with n = 0, so n = 10 makes 11 calls. Widening before the + 1
        // keeps the largest int from overflowing.
        return in.b <= 0 ? 1 : std::uint64_t(in.b) + 1;
    case Function::Fib:
    case Function::ggT:
        return std::nullopt;
    }
    return std::nullopt;
}

// The hook the viewer passes to the dialogs' functions: it writes each call
// and return into the recording, and stops the run by throwing once the
// budget is spent or the stack would not hold another level.
struct Recorder {
    Recording &r;
    std::uint32_t budget;
    std::uint32_t endlessBudget;
    std::uint32_t maxDepth;
    // Numbers of the calls begun but not returned, outermost first; its size is the depth of the
    // next call.
    std::vector<std::uint32_t> open;

    void begin(std::int32_t a, std::int32_t b)
    {
        // Checked before anything is written, so the call that breaks the limit leaves no trace.
        // The depth is named as the cause only if calls were left in the budget.
        if (r.calls() >= budget || open.size() >= maxDepth) {
            r.m_cutByDepth = open.size() >= maxDepth && r.calls() < budget;
            throw Cut{};
        }
        const std::uint32_t i = r.calls();
        const auto depth = std::uint32_t(open.size());
        r.m_a.push_back(a);
        if (info(r.m_input.function).arity == 2)
            r.m_b.push_back(b);
        // Holds the place until the call returns; calls() counts these entries.
        r.m_result.push_back(0);
        open.push_back(i);
        // In Fib(3), Fib(2) returns before Fib(1) begins, so Fib(1) ends the chain.
        if (r.m_chain && r.m_chainLeaves > 0)
            return r.unchain(); // writes this call too
        if (r.m_chain)
            return;
        r.m_parent.push_back(depth == 0 ? Recording::none : open[depth - 1]);
        r.m_enterStep.push_back(r.steps());
        r.m_leaveStep.push_back(Recording::none);
        // Only a new greatest depth is noted, so both halves of the pairs rise and deepestOfFirst
        // can search them.
        if (r.m_deeper.empty() || depth > r.m_deeper.back().second)
            r.m_deeper.emplace_back(i, depth);
        r.m_steps.push_back(i);
    }
    template <class N>
    void enter(N n)
    {
        // The narrowing loses nothing: the first argument comes from a 32-bit Input, and the
        // 64-bit functions only count down towards 1.
        begin(std::int32_t(n), 0);
    }
    void enter(std::int32_t a, std::int32_t b) { begin(a, b); }
    template <class Result>
    Result leave(Result value)
    {
        const std::uint32_t i = open.back();
        open.pop_back();
        r.m_result[i] = value;
        if (r.m_chain) {
            ++r.m_chainLeaves;
            return value;
        }
        r.m_leaveStep[i] = r.steps();
        r.m_steps.push_back(i | leaveBit);
        return value;
    }
    void neverEnds(const std::string &why)
    {
        // A cycle reports itself again on each round; the first reason is kept. Returning lets the
        // recursion go on until begin finds the lowered budget spent.
        if (r.m_neverEnds.empty())
            r.m_neverEnds = why;
        budget = std::min(budget, endlessBudget);
    }

    // Runs the function under this hook until it returns, fails or is cut.
    void runOn(const Input &in)
    {
        try {
            run(in, *this);
            r.m_end = Recording::End::Returned;
        } catch (const Cut &) {
            r.m_end = Recording::End::Cut;
        } catch (const Failure &f) {
            r.m_end = Recording::End::Failed;
            r.m_failure = f.message();
            // Unwinding does not pass through leave, so the call that threw is still the last one
            // open.
            r.m_failedCall = open.empty() ? Recording::none : open.back();
        }
    }
};

namespace {

void run(const Input &in, Recorder &hook)
{
    switch (in.function) {
    case Function::NFR:
        NFR(in.a, hook);
        break;
    case Function::Summe:
        Summe(in.a, hook);
        break;
    case Function::Quadratsumme:
        Quadratsumme(in.a, hook);
        break;
    case Function::Fib:
        Fib(in.a, hook);
        break;
    case Function::Potenz:
        Potenz(in.a, in.b, hook);
        break;
    case Function::ggT:
        ggT(in.a, in.b, hook);
        break;
    }
}

// A recursion each function never leaves, as deep as the probe asks: the
// stack one recorded level takes.
Input probeInput(Function f)
{
    switch (f) {
    case Function::NFR:
    case Function::Summe:
    case Function::Quadratsumme:
        return {f, 1 << 30, 0};
    case Function::Fib:
        // Below the base cases, the first inner call only goes further down.
        return {f, 0, 0};
    case Function::Potenz:
        return {f, 1, 1 << 30};
    case Function::ggT:
        // 2 % -4 is 2, so ggT(2, -4) calls ggT(-4, 2), which swaps back to ggT(2, -4).
        return {f, 2, -4};
    }
    return {};
}

const DeepRecursion &stackFor(Function f)
{
    // One entry per enum value, filled at the first use of that function; a reference handed out
    // stays good because an entry is not replaced.
    static std::array<std::optional<DeepRecursion>, 6> stacks;
    auto &stack = stacks[std::size_t(f)];
    if (!stack) {
        stack.emplace([f](std::int64_t depth) {
            Recording r;
            // All three limits equal the depth, so the probe is cut exactly there, and ggT's
            // neverEnds cannot shorten it.
            Recorder hook{r, std::uint32_t(depth), std::uint32_t(depth), std::uint32_t(depth), {}};
            hook.runOn(probeInput(f));
        });
    }
    return *stack;
}

} // namespace

Recording Recording::record(const Input &input, std::uint32_t budget, std::uint32_t endlessBudget)
{
    Recording r;
    r.m_input = input;
    r.m_budget = budget;
    const DeepRecursion &stack = stackFor(input.function);
    const auto maxDepth = std::uint32_t(std::min<std::int64_t>(stack.maxDepth(), budget));
    Recorder hook{r, budget, endlessBudget, maxDepth, {}};
    // A chain's length is known: room for it at once, not copied as it grows.
    if (const auto n = chainCalls(input)) {
        const std::size_t room = std::min<std::uint64_t>(*n, maxDepth);
        r.m_a.reserve(room);
        if (info(input.function).arity == 2)
            r.m_b.reserve(room);
        r.m_result.reserve(room);
        hook.open.reserve(room);
    }
    stack.run(maxDepth, [&] {
        hook.runOn(input);
        return 0;
    });
    // neverEnds may have lowered the budget during the run; the recording reports the one that
    // applied.
    r.m_budget = hook.budget;
    return r;
}

void Recording::unchain()
{
    // Every call but the newest, just begun, was part of the chain.
    const std::uint32_t n = calls() - 1;
    m_chain = false;
    m_chainCalls = n;
    for (std::uint32_t i = 0; i < n; ++i) {
        m_parent.push_back(i == 0 ? none : i - 1);
        m_enterStep.push_back(i);
        m_steps.push_back(i);
    }
    // The last m_chainLeaves calls have returned, innermost first. For Fib(3), n = 2 with one
    // return: call 1 left at step 2 * 2 - 1 - 1 = 2, call 0 is still open.
    for (std::uint32_t i = 0; i < n; ++i)
        m_leaveStep.push_back(i + m_chainLeaves >= n ? 2 * n - 1 - i : none);
    for (std::uint32_t k = 0; k < m_chainLeaves; ++k)
        m_steps.push_back((n - 1 - k) | leaveBit);
    // The chain's deepest call starts the running maximum, so a search past the chain finds an
    // entry.
    m_deeper.emplace_back(n - 1, n - 1);
    // The newest call, as the recorder would have written it.
    const std::uint32_t i = n;
    // Each return went up one level, and on the chain a call's number is its depth, so the parent
    // is depth - 1. In Fib(3) the new call has depth 2 - 1 = 1 and parent 0.
    const std::uint32_t depth = n - m_chainLeaves;
    m_parent.push_back(depth == 0 ? none : depth - 1);
    m_enterStep.push_back(std::uint32_t(m_steps.size()));
    m_leaveStep.push_back(none);
    if (depth > m_deeper.back().second)
        m_deeper.emplace_back(i, depth);
    m_steps.push_back(i);
}

std::size_t Recording::bytes() const
{
    // Counts capacity, not size, so room reserved but unused is included.
    const auto of = [](const auto &v) { return v.capacity() * sizeof(v[0]); };
    return of(m_a) + of(m_b) + of(m_result) + of(m_parent) + of(m_enterStep) + of(m_leaveStep) + of(m_deeper)
           + of(m_steps);
}

Recording::Step Recording::step(std::uint32_t index) const
{
    // With 3 calls, steps 0 to 2 begin calls 0 to 2, and steps 3 to 5 return from 2, 1, 0.
    if (m_chain)
        return index < calls() ? Step{index, false} : Step{2 * calls() - 1 - index, true};
    const std::uint32_t s = m_steps[index];
    return {s & ~leaveBit, (s & leaveBit) != 0};
}

std::uint32_t Recording::parent(std::uint32_t i) const
{
    if (m_chain)
        return i == 0 ? none : i - 1;
    return m_parent[i];
}

std::uint32_t Recording::leaveStep(std::uint32_t i) const
{
    if (m_chain)
        return i + m_chainLeaves >= calls() ? 2 * calls() - 1 - i : none;
    return m_leaveStep[i];
}

Input Recording::call(std::uint32_t i) const
{
    return {m_input.function, m_a[i], m_b.empty() ? 0 : m_b[i]};
}

// Each call of a finished subtree takes two steps: begun at step 3 and left at step 8, it holds (8
// - 3 + 1) / 2 = 3 calls.
std::uint32_t Recording::subtreeSize(std::uint32_t i) const
{
    // A call still open when the run stopped holds every call after it.
    return returned(i) ? (leaveStep(i) - enterStep(i) + 1) / 2 : calls() - i;
}

std::uint32_t Recording::firstChild(std::uint32_t i) const
{
    // Nothing begins between a call and its first child, so the child can only be the next number.
    return i + 1 < calls() && parent(i + 1) == i ? i + 1 : none;
}

std::uint32_t Recording::nextSibling(std::uint32_t i) const
{
    // The first call begun after i's subtree is a sibling, or belongs further up.
    const std::uint32_t j = i + subtreeSize(i);
    return j < calls() && parent(j) == parent(i) ? j : none;
}

std::uint32_t Recording::childIndex(std::uint32_t i) const
{
    if (parent(i) == none)
        return 0;
    std::uint32_t k = 0;
    for (std::uint32_t c = firstChild(parent(i)); c != i; c = nextSibling(c))
        ++k;
    return k;
}

std::uint32_t Recording::deepestOfFirst(std::uint32_t count) const
{
    if (count == 0)
        return 0;
    if (m_chain || count <= m_chainCalls)
        return count - 1;
    // The result is a depth, not a call number: that of the last entry at or before call count -
    // 1.
    auto it = std::upper_bound(m_deeper.begin(), m_deeper.end(), count - 1,
                               [](std::uint32_t c, const auto &entry) { return c < entry.first; });
    return std::prev(it)->second;
}
