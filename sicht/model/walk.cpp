/*
 * Steps through a run's call tree in the order calls begin and return, and turns places in that
 * tree into text and back. A place is a path of legs, which placeOf and callAt replay from the
 * root through the Engine. Walk's current step is just a phase and a Place: forward and back move
 * it by one, moveToStep jumps by number, and counters, frames and labels are worked out from it on
 * demand. parsePath reads a typed way into a Path; pathText and pathShown write one.
 */
#include "walk.h"

#include "calls.h"

#include "exact.h"
#include "quote.h"
#include "texts.h"
#include "wrapping.h"

#include <algorithm>
#include <cctype>

Place placeOf(const Engine &run, const Path &path)
{
    Place place{path, run.root(), 0};
    for (const Path::Leg &leg : path.legs()) {
        // Each level down counts its caller, and the earlier siblings' calls.
        place.number = place.number + run.passed(place.call, leg.child, leg.times) + leg.times;
        // Moved last: passed() above needs the call the leg starts from.
        place.call = run.descend(place.call, leg.child, leg.times);
    }
    return place;
}

Call callAt(const Engine &run, const Path &path)
{
    Call c = run.root();
    for (const Path::Leg &leg : path.legs())
        c = run.descend(c, leg.child, leg.times);
    return c;
}

Walk::Walk(const Engine &run)
    : m_run(run)
    , m_failing(run.failing())
{
    // Each call has two steps, its beginning and its return. With 5 calls and the failing one at
    // depth 2, three never return: 10 − 3 = 7 steps.
    const Count calls = run.calls(run.root());
    // Every call returns, but the failing one and its callers.
    m_total = m_failing ? (calls * 2).minus(m_failing->depth() + 1) : calls * 2;
    m_place = placeOf(run, {});
}

// The place is rebuilt from the path, so its call and number match it after a move of any length.
void Walk::set(Phase phase, Path path)
{
    m_phase = phase;
    m_place = placeOf(m_run, path);
}

// Goes depth first: a call with two leaf calls takes six steps, namely it begins, the first leaf
// begins and returns, the second begins and returns, and it returns.
bool Walk::forward()
{
    const Call &c = m_place.call;
    Path path = m_place.path;
    switch (m_phase) {
    case Phase::Before:
        set(Phase::Entered, {});
        return true;
    case Phase::Entered:
        // The failing call never returns, so the walk stops here.
        if (m_run.fails(c))
            return false;
        // A leaf returns where it stands: path, call and number stay, so only the phase changes.
        if (m_run.children(c) > 0) {
            path.push(0);
            set(Phase::Entered, path);
        } else
            m_phase = Phase::Returned;
        return true;
    case Phase::Returned: {
        if (path.depth() == 0)
            return false;
        // The popped turn tells which child has just returned; its next sibling begins, or with
        // none left the caller returns.
        const int child = path.pop();
        const Call up = callAt(m_run, path);
        if (child + 1 < m_run.children(up)) {
            path.push(child + 1);
            set(Phase::Entered, path);
        } else
            set(Phase::Returned, path);
        return true;
    }
    }
    return false;
}

// Undoes forward: before a call began, its caller began (for a first child) or its previous
// sibling returned; before it returned, its last child returned or, for a leaf, it began itself.
bool Walk::back()
{
    Path path = m_place.path;
    switch (m_phase) {
    case Phase::Before:
        return false;
    case Phase::Entered:
        if (path.depth() == 0) {
            set(Phase::Before, {});
        } else if (const int child = path.pop(); child == 0) {
            set(Phase::Entered, path);
        } else {
            path.push(child - 1);
            set(Phase::Returned, path);
        }
        return true;
    case Phase::Returned:
        if (const int n = m_run.children(m_place.call); n > 0) {
            path.push(n - 1);
            set(Phase::Returned, path);
        } else
            m_phase = Phase::Entered;
        return true;
    }
    return false;
}

void Walk::toStart()
{
    set(Phase::Before, {});
}

bool Walk::toEnd()
{
    if (m_total.isInfinite())
        return false;
    if (m_failing)
        set(Phase::Entered, *m_failing);
    else
        set(Phase::Returned, {});
    return true;
}

void Walk::moveTo(const Path &path)
{
    set(Phase::Entered, path);
}

bool Walk::moveToReturn(const Path &path)
{
    const Place place = placeOf(m_run, path);
    // Checked before anything is assigned, so on false the walk stays where it was.
    if (!m_run.valueText(place.call) || m_run.calls(place.call).isInfinite())
        return false;
    m_phase = Phase::Returned;
    m_place = place;
    return true;
}

// Narrows from the root to the call that begins or returns at `step`. A call entered at step e
// with s calls in its subtree, itself included, covers steps e to e + 2s − 1. A failing run is
// refused, since its open calls lack the return this range counts on. On false the walk has not
// moved.
bool Walk::moveToStep(std::uint64_t step)
{
    const auto total = m_total.small();
    if (!total || step > *total || !ends())
        return false;
    if (step == 0) {
        toStart();
        return true;
    }
    // A step beside the one shown is one step, not a search from the top:
    // the memoised run beside a million-deep chain follows each step.
    if (const auto here = position().small()) {
        if (step == *here)
            return true;
        if (step == *here + 1)
            return forward();
        if (step + 1 == *here)
            return back();
    }
    // Down from the first call into the subtree whose steps hold it; along
    // first calls by halving, since their step ranges nest.
    Path path;
    Call c = m_run.root();
    std::uint64_t enter = 1; // the step that begins c
    // The total of steps fits 64 bits, so the count of a subtree does too and small() has a value.
    const auto size = [&](const Call &call) { return *m_run.calls(call).small(); };
    for (;;) {
        const std::uint64_t leave = enter + 2 * size(c) - 1;
        if (step == enter || step == leave) {
            set(step == enter ? Phase::Entered : Phase::Returned, path);
            return true;
        }
        // `low` is how many first calls down still hold the step. Each first call begins one step
        // after its caller, so the one `mid` levels down begins at enter + mid. Rounding mid up
        // keeps the loop moving when high is low + 1.
        std::uint64_t low = 0, high = *m_run.height(c);
        while (low < high) {
            const std::uint64_t mid = low + (high - low + 1) / 2;
            const Call below = m_run.descend(c, 0, mid);
            const bool holds = mid <= *m_run.height(c) && m_run.children(m_run.descend(c, 0, mid - 1)) > 0
                               && enter + mid <= step && step <= enter + mid + 2 * size(below) - 1;
            (holds ? low : high) = holds ? mid : mid - 1;
        }
        if (low > 0) {
            c = m_run.descend(c, 0, low);
            path.push(0, low);
            enter += low;
            continue;
        }
        // In a later child: past the earlier children's steps.
        std::uint64_t from = enter + 1;
        const std::uint64_t before = enter;
        // With two leaf calls under the root and step 5, the root covers 1 to 6 and the first leaf
        // 2 to 3, so low stayed 0. The second leaf covers 4 to 5 and is taken; the next round
        // finds step == leave.
        for (int k = 0; k < m_run.children(c); ++k) {
            const Call child = m_run.child(c, k);
            const std::uint64_t end = from + 2 * size(child) - 1;
            if (step <= end) {
                c = child;
                path.push(k);
                enter = from;
                break;
            }
            from = end + 1;
        }
        if (enter == before)
            return false; // not reached: the counts disagree
    }
}

bool Walk::atEnd() const
{
    if (m_total.isInfinite())
        return false;
    if (m_phase == Phase::Entered)
        return m_run.fails(m_place.call);
    return m_phase == Phase::Returned && m_place.path.depth() == 0;
}

Count Walk::position() const
{
    const Count &i = m_place.number;
    const std::uint64_t d = m_place.path.depth();
    switch (m_phase) {
    case Phase::Before:
        break;
    case Phase::Entered:
        // Before call i begin i calls, and all but its d callers returned.
        return (i * 2).minus(d) + 1;
    case Phase::Returned:
        // The last of the subtree's steps is this return. The second of two leaves under the root
        // has number 2 and depth 1: it begins at step 4 − 1 + 1 = 4 and returns at 4 − 1 + 2 = 5.
        return (i * 2).minus(d) + m_run.calls(m_place.call) * 2;
    }
    return 0;
}

Count Walk::callsSoFar() const
{
    switch (m_phase) {
    case Phase::Before:
        break;
    case Phase::Entered:
        return m_place.number + 1;
    case Phase::Returned:
        return m_place.number + m_run.calls(m_place.call);
    }
    return 0;
}

std::uint64_t Walk::depth() const
{
    switch (m_phase) {
    case Phase::Before:
        break;
    case Phase::Entered:
        return m_place.path.depth() + 1;
    case Phase::Returned:
        return m_place.path.depth();
    }
    return 0;
}

// Worked out from the place, not remembered while walking, so it also holds after a jump.
std::uint64_t Walk::deepestSoFar() const
{
    if (m_phase == Phase::Before)
        return 0;
    std::uint64_t deepest = m_place.path.depth() + 1;
    if (m_phase == Phase::Returned)
        deepest += m_run.height(m_place.call).value_or(0);
    // The first siblings passed on the way down are done; the first of a
    // leg reaches deepest, its argument being the largest.
    Call c = m_run.root();
    std::uint64_t d = 0;
    for (const Path::Leg &leg : m_place.path.legs()) {
        if (leg.child > 0) {
            const Call sibling = m_run.child(c, 0);
            // `c` lies d levels down and has stack depth d + 1, its child d + 2; the height adds
            // the levels below that.
            deepest = std::max(deepest, d + 2 + m_run.height(sibling).value_or(0));
        }
        c = m_run.descend(c, leg.child, leg.times);
        d += leg.times;
    }
    return deepest;
}

// Relies on Path's < following the order in which calls begin. Once a call has returned, its whole
// subtree has begun too, though those paths sort after it.
bool Walk::begun(const Path &path) const
{
    switch (m_phase) {
    case Phase::Before:
        return false;
    case Phase::Entered:
        return !(m_place.path < path);
    case Phase::Returned:
        return !(m_place.path < path) || m_place.path.leadsTo(path);
    }
    return false;
}

bool Walk::hasReturned(const Path &path) const
{
    if (m_phase == Phase::Before)
        return false;
    // What began earlier has returned, except the callers of the current place, which are still
    // open.
    const bool before = path < m_place.path && !path.leadsTo(m_place.path);
    return before || (m_phase == Phase::Returned && m_place.path.leadsTo(path));
}

bool Walk::failedHere() const
{
    return m_phase == Phase::Entered && m_run.fails(m_place.call);
}

std::string Walk::callText(const Path &path, const Call &call, bool whole) const
{
    std::string text = whole ? m_run.wholeText(call) : m_run.text(call);
    // The first call is exempt; for the others, cutting at the bracket turns "Fib(3)" into
    // "Fib(…)".
    if (m_hideNotBegun && path.depth() > 0 && !begun(path))
        text = text.substr(0, text.find('(')) + "(…)";
    return text;
}

std::string Walk::label(const Path &path, const Call &call, bool whole) const
{
    std::string text = callText(path, call, whole);
    if (hasReturned(path)) {
        if (const auto v = whole ? m_run.wholeValue(call) : m_run.valueText(call))
            text += " = " + *v;
    } else if (failedHere() && path == m_place.path)
        text = texts::fill(texts::say("Walk", "%1: Abbruch mit „%2“"), {text, m_run.failure(call)});
    return text;
}

std::vector<Frame> Walk::frames(std::uint64_t top, std::uint64_t *leftOut) const
{
    std::vector<Frame> out;
    if (leftOut)
        *leftOut = 0;
    if (m_phase == Phase::Before || (m_phase == Phase::Returned && m_place.path.depth() == 0))
        return out;
    const Path &path = m_place.path;
    // The open calls: down to the place, or to its caller once it returned.
    const std::uint64_t last = m_phase == Phase::Entered ? path.depth() : path.depth() - 1;

    // The operation frame `c` waits on while its child runs, or has just
    // received the value of.
    const auto operation = [&](std::uint64_t depth, const Call &c) {
        // Met only in phase Entered, as after a return the frames stop at the caller: the current
        // call waits on no child yet and shows just its text.
        if (depth == path.depth()) {
            std::string text = m_run.text(c);
            if (failedHere())
                text = texts::fill(texts::say("Walk", "%1: Abbruch mit „%2“"), {text, m_run.failure(c)});
            return text;
        }
        std::string text = m_run.pending(c, path.at(depth));
        // The caller of a call just returned shows its value in the slot.
        if (m_phase == Phase::Returned && depth + 1 == path.depth())
            if (const auto value = m_run.valueText(m_place.call); value)
                if (const auto at = text.rfind("□"); at != std::string::npos)
                    text.replace(at, std::string_view("□").size(), *value);
        return text;
    };

    // Down the legs to the frames shown.
    Call c = m_run.root();
    std::size_t leg = 0;
    std::uint64_t used = 0;
    // `c`, `leg` and `used` together keep how far down the frames have come, so each use goes on
    // where the last one stopped, even inside a leg or across several.
    const auto down = [&](std::uint64_t levels) {
        while (levels > 0) {
            const Path::Leg &l = path.legs()[leg];
            const std::uint64_t take = std::min(levels, l.times - used);
            c = m_run.descend(c, l.child, take);
            used += take;
            levels -= take;
            if (used == l.times)
                ++leg, used = 0;
        }
    };
    // With last = 9 and top = 4, from is 6: frames 0 and 6 to 9 are listed and 5 are left out.
    const std::uint64_t from = last + 1 > top ? last + 1 - top : 0;
    if (from > 0) {
        out.push_back({0, operation(0, c), m_run.wholeText(c)});
        if (leftOut)
            *leftOut = from - 1;
        down(from);
    }
    for (std::uint64_t d = from; d <= last; ++d) {
        out.push_back({d, operation(d, c), m_run.wholeText(c)});
        // After the last frame the legs may be used up, and down would read past them.
        if (d < last)
            down(1);
    }
    return out;
}

namespace {

// "Fib(39)", "ggT(12, 18)", or the bare numbers "39", "12, 18".
std::optional<Input> parseCall(const Run &run, const std::string &token)
{
    // A name, where given, must match the run's but for upper and lower case; bare numbers need
    // none.
    std::string rest = token;
    const std::string name = info(run.input().function).name;
    const auto open = rest.find('(');
    if (open != std::string::npos) {
        std::string head(trimmed(std::string_view(rest).substr(0, open)));
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char ch) { return std::tolower(ch); });
        std::string want = name;
        std::transform(want.begin(), want.end(), want.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (head != want || rest.back() != ')')
            return std::nullopt;
        // In "ggT(12, 18)" open is 3, so 11 − 3 − 2 = 6 characters remain: "12, 18".
        rest = rest.substr(open + 1, rest.size() - open - 2);
    }
    std::vector<std::int64_t> numbers;
    std::size_t at = 0;
    // With <= a trailing comma yields one more, empty part, which stoll rejects: "12," is no call.
    while (at <= rest.size()) {
        const std::size_t comma = std::min(rest.find(',', at), rest.size());
        const std::string part(trimmed(std::string_view(rest).substr(at, comma - at)));
        std::size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(part, &used);
        } catch (...) {
            return std::nullopt;
        }
        if (used != part.size() || v < INT32_MIN || v > INT32_MAX)
            return std::nullopt;
        numbers.push_back(v);
        at = comma + 1;
    }
    if (int(numbers.size()) != info(run.input().function).arity)
        return std::nullopt;
    // Starts from the run's own input, so whatever is not typed carries over; a function of one
    // argument keeps the run's b, which is why same() ignores it there.
    Input in = run.input();
    in.a = std::int32_t(numbers[0]);
    if (numbers.size() == 2)
        in.b = std::int32_t(numbers[1]);
    return in;
}

bool same(const Input &a, const Input &b)
{
    return a.a == b.a && (info(a.function).arity == 1 || a.b == b.b);
}

// Down by first calls from `c` until `target`; for Fib(1) the last step is
// a second call, as Fib(3) makes it.
std::optional<Path> firstCallsDown(const Run &run, const Call &c, const Input &target)
{
    Path way;
    const Function f = run.input().function;
    if (f == Function::ggT) {
        // A few dozen calls, or a cycle of two.
        Call at = c;
        for (int i = 0; i < 256 && run.children(at) > 0; ++i) {
            at = run.child(at, 0);
            way.push(0);
            if (same(run.arguments(at), target))
                return way;
        }
        return std::nullopt;
    }
    std::int64_t to = f == Function::Potenz ? target.b : target.a;
    if (f == Function::Potenz && target.a != run.input().a)
        return std::nullopt;
    // A Fib target of 0 or less is looked for 2^32 higher, −1 as 4294967295, and so is found only
    // where c.n is larger still.
    if (f == Function::Fib && to < 1)
        to += std::int64_t(1) << 32;
    if (to >= c.n)
        return std::nullopt;
    const std::int64_t bottom = f == Function::Fib ? 2 : f == Function::Potenz ? 0 : 1;
    // Each first call lowers n by 1, so one leg is enough: from 40 to 37 it is three first calls.
    if (to >= bottom) {
        way.push(0, std::uint64_t(c.n - to));
        return way;
    }
    // From n = 40, 37 first calls reach Fib(3), whose second call is Fib(1).
    if (f == Function::Fib && to == 1 && c.n >= 3) {
        way.push(0, std::uint64_t(c.n - 3));
        way.push(1);
        return way;
    }
    return std::nullopt;
}

} // namespace

std::optional<Path> Run::parseWay(const std::string &text, std::string *error) const
{
    return parsePath(*this, text, error);
}

// `path` and `at` advance together, `at` being the call reached so far. In "Fib(40) → … → Fib(37)
// → Fib(36)" the first token is only checked against the root, "…" sets skipping, Fib(37) adds
// three first calls, and Fib(36) must be called directly by Fib(37).
std::optional<Path> parsePath(const Run &run, const std::string &text, std::string *error)
{
    const auto fail = [&](const std::string &why) -> std::optional<Path> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const std::vector<std::string> tokens = wayTokens(text);
    const Call root = run.root();
    const std::string example = run.text(root) + " → …";
    if (tokens.size() == 1 && tokens[0].empty())
        return fail(
            texts::fill(texts::say("Walk", "Gib einen Weg ein, Aufrufe mit → dazwischen, etwa „%1“."), {example}));

    Path path;
    Call at = root;
    bool skipping = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string &token = tokens[i];
        if (token == "…" || token == "...") {
            if (i == 0)
                return fail(
                    texts::fill(texts::say("Walk", "Der Weg beginnt beim ersten Aufruf, %1."), {run.text(root)}));
            skipping = true;
            continue;
        }
        const auto call = parseCall(run, token);
        if (!call)
            return fail(
                texts::fill(texts::say("Walk", "„%1“ ist kein Aufruf wie „%2“."), {quoteTyped(token), run.text(root)}));
        if (i == 0) {
            if (!same(*call, run.arguments(root)))
                return fail(
                    texts::fill(texts::say("Walk", "Der Weg beginnt beim ersten Aufruf, %1."), {run.text(root)}));
            continue;
        }
        if (skipping) {
            const auto down = firstCallsDown(run, at, *call);
            if (!down)
                return fail(
                    texts::fill(texts::say("Walk", "Unter %1 kommt %2 nicht vor."), {run.text(at), callText(*call)}));
            for (const Path::Leg &leg : down->legs()) {
                path.push(leg.child, leg.times);
                at = run.descend(at, leg.child, leg.times);
            }
            skipping = false;
            continue;
        }
        const int n = run.children(at);
        int found = -1;
        std::string callees;
        // Of two callees with equal arguments the first is taken. The loop still runs to the end,
        // collecting the callees' names for the message below.
        for (int k = 0; k < n; ++k) {
            const Call child = run.child(at, k);
            if (found < 0 && same(run.arguments(child), *call))
                found = k;
            callees = k ? texts::fill(texts::say("Walk", "%1 und %2"), {callees, run.text(child)}) : run.text(child);
        }
        if (found < 0) {
            if (n == 0)
                return fail(texts::fill(texts::say("Walk", "%1 ruft nichts mehr auf."), {run.text(at)}));
            return fail(texts::fill(texts::say("Walk", "%1 ruft %2 nicht auf, nur %3."),
                                    {run.text(at), callText(*call), callees}));
        }
        path.push(found);
        at = run.child(at, found);
    }
    if (skipping)
        return fail(texts::say("Walk", "Nach „…“ fehlt der Aufruf, zu dem der Weg gehen soll."));
    return path;
}

namespace {

// A long run of first calls is what "…" stands for.
bool shortened(const Engine &run, const Path::Leg &leg)
{
    return leg.child == 0 && leg.times > 2 && run.firstCallsFollow();
}

} // namespace

std::string pathText(const Engine &run, const Path &path)
{
    std::string text = run.text(run.root());
    Call c = run.root();
    for (const Path::Leg &leg : path.legs()) {
        // Such a leg adds just "…" and its last call, however long it is; this is the form
        // parsePath reads back.
        if (shortened(run, leg)) {
            c = run.descend(c, 0, leg.times);
            text += " → … → " + run.text(c);
            continue;
        }
        for (std::uint64_t k = 0; k < leg.times; ++k) {
            c = run.child(c, leg.child);
            text += " → " + run.text(c);
        }
    }
    return text;
}

std::string pathShown(const Engine &run, const Path &path)
{
    constexpr std::uint64_t ends = 3;
    // Counts what pathText would write without building it: 1 for the first call, 2 for a
    // shortened leg, otherwise one for each level.
    std::uint64_t listed = 1;
    for (const Path::Leg &leg : path.legs())
        listed += shortened(run, leg) ? 2 : leg.times;
    if (listed <= 4 * ends)
        return pathText(run, path);
    // Every call of the way is listed where it is not shortened: listed
    // exceeds a dozen only where the way is deeper than that.
    const std::uint64_t last = path.depth();
    std::string text;
    for (std::uint64_t d = 0; d < ends; ++d)
        text += (d > 0 ? " → " : "") + run.text(callAt(run, path.first(d)));
    // The way has last + 1 calls, three of them shown at either end: at depth 19 that leaves 20 −
    // 6 = 14.
    text += texts::fill(texts::say("Walk", " → … %1 weitere Aufrufe dazwischen …"), {grouped(last + 1 - 2 * ends)});
    for (std::uint64_t d = last + 1 - ends; d <= last; ++d)
        text += " → " + run.text(callAt(run, path.first(d)));
    return text;
}
