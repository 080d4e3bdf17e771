/*
 * Steps through a recorded run of one of six recursive functions and turns each position into the
 * texts and numbers to show. The position counts the steps done, so the step last taken has index
 * position − 1, and the current call, the depth and the counters are read off that one step. Calls
 * are numbered in the order they begin, which makes a call and all calls below it one unbroken
 * range. A run too long for its first budget is recorded again with a larger one when stepping
 * goes on at its end, and positions and call numbers stay valid.
 */
#include "walk.h"

#include "recursions.h"
#include "wrapping.h"

#include <algorithm>

namespace {

// A negative operand gets brackets: a pending product with x = -3 reads "□ · (-3)".
std::string number(std::int64_t v)
{
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

std::string slot(const std::optional<std::int64_t> &v)
{
    return v ? std::to_string(*v) : "□";
}

// Below 1 both recursive calls only move further away from the base cases n = 1 and n = 2.
bool isFibWithoutBase(const Input &in)
{
    return in.function == Function::Fib && in.a < 1;
}

} // namespace

// Works from the right, so a dot put in does not shift the places still to come: in 1234567 the
// dots go in at 4, then at 1. Stopping at i > 0 keeps 123 from starting with a dot.
std::string grouped(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), ".");
    return digits;
}

// The value of `f` picks the row, so the rows must keep the order of Function's values. The lines
// within a row must keep their order too, because branch() returns their indices.
const std::vector<DefinitionLine> &definition(Function f)
{
    using L = DefinitionLine;
    static const std::vector<std::vector<DefinitionLine>> lines{
        {{"NFR(n) = 1, falls n ≤ 1", L::Base}, {"NFR(n) = NFR(n − 1) · n, sonst", L::Recursive}},
        {{"Summe(n) = 1, falls n ≤ 1", L::Base}, {"Summe(n) = Summe(n − 1) + n, sonst", L::Recursive}},
        {{"Quadratsumme(n) = 1, falls n ≤ 1", L::Base},
         {"Quadratsumme(n) = n · n + Quadratsumme(n − 1), sonst", L::Recursive}},
        {{"Fib(n) = 1, falls n = 1 oder n = 2", L::Base}, {"Fib(n) = Fib(n − 1) + Fib(n − 2), sonst", L::Recursive}},
        {{"Potenz(x, n) = 1, falls n ≤ 0", L::Base}, {"Potenz(x, n) = Potenz(x, n − 1) · x, sonst", L::Recursive}},
        {{"ggT(m, n) = ggT(n, m), falls m < n", L::Recursive},
         {"Fehler „Division by zero“, falls n = 0", L::Stop},
         {"ggT(m, n) = n, falls n ein Teiler von m ist", L::Base},
         {"ggT(m, n) = ggT(n, m mod n), sonst", L::Recursive}},
    };
    return lines[std::size_t(f)];
}

namespace {

// All of a run that ends within the limit; of any other the first calls.
std::uint32_t firstBudget(const Input &input, std::uint32_t limit)
{
    // Fib(60) makes 3 · 10^12 calls already; F(n) of a large n is huge.
    if (input.function == Function::Fib && (input.a < 1 || input.a > 60))
        return std::min(limit, Recording::firstBudget);
    const auto total = totalCalls(input); // none for ggT: few calls, or it never ends
    // Without a known total the run gets the whole limit at once, and so has no later stage.
    const bool endsWithin = !total || *total <= limit;
    return endsWithin ? limit : std::min(limit, Recording::firstBudget);
}

} // namespace

// stagedLimit bounds only a run whose first budget is below the limit. A run given the whole limit
// has budget and m_limit equal, which makes canGoOn() false from the start.
Walk::Walk(const Input &input, std::uint32_t limit)
    : m_limit(firstBudget(input, limit) < limit ? std::min(limit, Recording::stagedLimit) : limit)
    , m_recording(Recording::record(input, firstBudget(input, limit), std::min(limit, Recording::firstBudget)))
{
    m_wrap = firstWrap(m_recording);
    // For Potenz the first argument is x, which stays the same in every call, so one threshold
    // serves the whole run and recordFurther() need not renew it.
    m_threshold = firstWrappingArgument(input.function, input.a);
}

// A larger budget of calls does not help a run that was cut by its depth.
bool Walk::canGoOn() const
{
    return m_recording.end() == Recording::End::Cut && !m_recording.cutByDepth()
           && m_recording.budget() < m_limit;
}

void Walk::recordFurther()
{
    // Multiplied in 64 bits, since eight times the budget may not fit in 32. With a budget of
    // 1,000 and an m_limit of 50,000 the stages are 8,000 and then 50,000.
    const std::uint32_t budget = std::min<std::uint64_t>(m_limit, std::uint64_t(m_recording.budget()) * 8);
    // The same function on the same input makes the same calls: the steps
    // already seen stay where they are.
    m_recording = Recording::record(input(), budget, budget);
    // The longer recording may reach a wrap that the shorter one stopped before.
    m_wrap = firstWrap(m_recording);
}

bool Walk::forward()
{
    if (m_position == steps() && canGoOn())
        recordFurther();
    if (m_position == steps())
        return false;
    ++m_position;
    return true;
}

bool Walk::back()
{
    if (m_position == 0)
        return false;
    --m_position;
    return true;
}

// From anywhere before the end this only jumps there; called again at the end, it records the next
// stage and goes to the end of that.
void Walk::toEnd()
{
    if (m_position == steps() && canGoOn())
        recordFurther();
    m_position = steps();
}

void Walk::moveTo(std::uint32_t position)
{
    m_position = std::min(position, steps());
}

// One more than the step's index, so that the beginning of the call counts as done and current()
// gives this call.
void Walk::moveToCall(std::uint32_t call)
{
    moveTo(m_recording.enterStep(call) + 1);
}

// After a return the caller runs again. The first call has no caller, so its return leaves none.
std::uint32_t Walk::current() const
{
    if (m_position == 0)
        return Recording::none;
    const auto step = m_recording.step(m_position - 1);
    return step.leaving ? m_recording.parent(step.call) : step.call;
}

std::uint32_t Walk::justReturned() const
{
    if (m_position == 0)
        return Recording::none;
    const auto step = m_recording.step(m_position - 1);
    return step.leaving ? step.call : Recording::none;
}

// On a return the call's whole subtree has begun, the call itself included. In Fib(3), when call
// 1, Fib(2), returns, 1 + 1 = 2 calls have begun; when call 0 returns, 0 + 3 = 3.
std::uint32_t Walk::callsSoFar() const
{
    if (m_position == 0)
        return 0;
    const auto step = m_recording.step(m_position - 1);
    return step.leaving ? step.call + m_recording.subtreeSize(step.call) : step.call + 1;
}

// The recording counts depth from 0. A call just begun is on the stack and adds 1, one that has
// returned is off it, so the return of the first call gives 0.
std::uint32_t Walk::depth() const
{
    if (m_position == 0)
        return 0;
    const auto step = m_recording.step(m_position - 1);
    return m_recording.depth(step.call) + (step.leaving ? 0 : 1);
}

std::uint32_t Walk::deepestSoFar() const
{
    const std::uint32_t n = callsSoFar();
    return n == 0 ? 0 : m_recording.deepestOfFirst(n) + 1;
}

std::optional<std::size_t> Walk::branch(std::uint32_t call) const
{
    const Recording &r = m_recording;
    const Input in = r.call(call);
    const bool gcd = in.function == Function::ggT;
    // A run is cut as a call begins: the last call recorded, still open,
    // was calling it.
    const bool callingUnrecorded = r.end() == Recording::End::Cut && call + 1 == r.calls() && !r.returned(call);
    if (r.firstChild(call) != Recording::none || callingUnrecorded)
        return gcd ? (in.a < in.b ? 0 : 3) : 1;
    if (r.end() == Recording::End::Failed && r.failedCall() == call)
        return 1;
    if (r.returned(call))
        return gcd ? 2 : 0;
    return std::nullopt;
}

// Having no child is not enough: the last call of a cut run has none either, but is still open.
bool Walk::isBaseCase(std::uint32_t call) const
{
    return m_recording.returned(call) && m_recording.firstChild(call) == Recording::none;
}

// Compares the argument that counts down, which is the exponent b for Potenz and a otherwise.
bool Walk::wraps(std::uint32_t call) const
{
    if (!m_threshold || !hasReturned(call))
        return false;
    const Input in = m_recording.call(call);
    return (in.function == Function::Potenz ? in.b : in.a) >= *m_threshold;
}

bool Walk::failedHere() const
{
    return m_recording.end() == Recording::End::Failed && m_position == steps() && m_position > 0;
}

std::string Walk::label(std::uint32_t call) const
{
    std::string text = callText(m_recording.call(call));
    if (hasReturned(call))
        text += " = " + std::to_string(m_recording.result(call));
    else if (failedHere() && call == m_recording.failedCall())
        text += ": " + m_recording.failure();
    return text;
}

// `top` must be at least 1, so that the loop below sets `child` before the part for a deep stack
// uses it.
std::vector<Frame> Walk::frames(std::uint32_t top, std::uint32_t *leftOut) const
{
    const Recording &r = m_recording;
    std::vector<Frame> out;
    if (leftOut)
        *leftOut = 0;
    const std::uint32_t last = current();
    if (last == Recording::none)
        return out;

    // The operation a call waits on while `child` runs, or has just
    // received its value.
    const auto operation = [&](std::uint32_t f, std::uint32_t child) {
        const Input in = r.call(f);
        // The value shows only once the child's return lies behind the position, though the
        // recording knows it earlier.
        const bool filled = r.leaveStep(child) < m_position;
        const std::optional<std::int64_t> value = filled ? std::optional(r.result(child)) : std::nullopt;
        std::string op;
        switch (in.function) {
        case Function::NFR:
            op = slot(value) + " · " + number(in.a);
            break;
        case Function::Summe:
            op = slot(value) + " + " + number(in.a);
            break;
        case Function::Quadratsumme:
            op = number(wrapMul<std::int64_t>(in.a, in.a)) + " + " + slot(value);
            break;
        case Function::Fib:
            // While Fib(4) runs, Fib(5) waits on "□ + Fib(3)"; while Fib(3) runs, on "3 + □", the
            // 3 being the first child's result.
            if (r.childIndex(child) == 0)
                op = slot(value) + " + Fib(" + std::to_string(wrapAdd(in.a, -2)) + ")";
            else
                op = std::to_string(r.result(r.firstChild(f))) + " + " + slot(value);
            break;
        case Function::Potenz:
            op = slot(value) + " · " + number(in.a);
            break;
        case Function::ggT:
            op = slot(value);
            break;
        }
        return callText(in) + " = " + op;
    };

    // Upwards from the current call, then turned round.
    std::uint32_t child = justReturned();
    // After a return `child` is the call that has just ended, so the top frame shows its value
    // filled in. After a beginning it is none, and the top frame is the bare call.
    std::uint32_t f = last;
    while (f != Recording::none && out.size() < top) {
        std::string text;
        if (child != Recording::none)
            text = operation(f, child);
        else if (failedHere() && f == r.failedCall())
            text = callText(r.call(f)) + ": " + r.failure();
        else
            text = callText(r.call(f));
        out.push_back({f, text});
        child = f;
        f = r.parent(f);
    }
    if (f != Recording::none) {
        // The first call still heads the stack; what lies between is counted.
        if (leftOut)
            *leftOut = r.depth(child) - 1;
        const std::uint32_t root = 0;
        std::uint32_t onPath = r.firstChild(root);
        // Finds the child of the first call that leads to the frames shown, by skipping each
        // sibling whose range ends before `child`. Under Fib(5), call 1 covers 1 to 5, so call 7
        // belongs to the next sibling, call 6.
        while (child >= onPath + r.subtreeSize(onPath))
            onPath = r.nextSibling(onPath);
        out.push_back({root, operation(root, onPath)});
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string Walk::neverEnds() const
{
    if (isFibWithoutBase(input()))
        return fibNoBaseCaseMessage(input().a);
    return m_recording.neverEnds();
}

// The order matters: a run recorded whole has its count at hand, and a run without end must be
// ruled out before a total is worked out. A total too large for grouped() goes to exactText().
std::string Walk::totalCallsText() const
{
    const Recording &r = m_recording;
    if (r.end() != Recording::End::Cut)
        return grouped(r.calls());
    if (!neverEnds().empty())
        return "unendlich viele";
    // F(n) of a large n has millions of digits: the dialogs' rounded count.
    if (input().function == Function::Fib && input().a > 100'000)
        return fibCallsText(input().a);
    if (const auto total = totalCalls(input()))
        return total->fits_ulong_p() ? grouped(total->get_ui()) : exactText(*total);
    return "mehr als " + grouped(r.calls());
}

// Stays empty while canGoOn(), because the end of a stage is not yet the end of what can be shown.
std::string Walk::limitText() const
{
    const Recording &r = m_recording;
    if (r.end() != Recording::End::Cut || canGoOn())
        return {};
    if (r.cutByDepth())
        return "Hier endet die Aufzählung: Tiefer als " + grouped(r.calls())
               + " Stufen reicht der Stapelspeicher dieses Programms nicht.";
    std::string text = "Hier endet die Aufzählung: Mehr als " + grouped(m_limit)
                       + " Aufrufe zeigt dieses Programm nicht einzeln.";
    if (neverEnds().empty())
        text += " " + callText(input()) + " macht insgesamt " + totalCallsText() + " Aufrufe.";
    return text;
}
