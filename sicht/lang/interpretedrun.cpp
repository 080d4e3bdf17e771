// The run as the window sees it: what the window asks of a finished run,
// answered from the table and by replaying the calls' bodies.

#include "interpreter.h"

#include "evaluation.h"

#include <algorithm>

// Answers questions about a run from its table of entries and by running single bodies again. A
// Call names an entry by n and adds its depth in the tree and whether it is only a lookup in the
// memo table. State, value and counts are read straight from the entry. The list of children comes
// from kids, which replays the body and keeps recent lists in m_recent; children, descend, passed,
// failing and wayTo find their way through it. The texts for a call in progress are drawn by Hole
// on a fresh Eval, so the table's values stand in for calls already made.
InterpretedRun::InterpretedRun(std::shared_ptr<const Interpreter> interpreter, bool memoised)
    : m_interpreter(std::move(interpreter))
    , m_memoised(memoised)
{
}

namespace {

const Entry &entryOf(const Interpreter::Impl &I, const Call &c)
{
    // n is used as an index without a check, so the root of a run that made no call (n is then
    // none) must not get here; hasBars and failing test for that first.
    return I.entries[std::size_t(c.n)];
}

} // namespace

namespace {

// The numbers of a list of numbers (an empty list too); none for anything else.
std::optional<InterpretedRun::Bars> barsOf(const Value &v, Notation n)
{
    const auto *l = std::get_if<List>(&v);
    if (!l)
        return std::nullopt;
    InterpretedRun::Bars bars;
    bars.heights.reserve(l->part->size);
    for (const Value &e : *l->part) {
        // One element that is not a number rules out the whole list, so [1, 2, x] gives no bars
        // rather than two.
        if (!isNumber(e))
            return std::nullopt;
        bars.heights.push_back(ratio(e).get_d());
    }
    // Texts only where bars are wide enough to carry them.
    if (l->part->size <= 64)
        for (const Value &e : *l->part)
            bars.labels.push_back(text(e, n));
    return bars;
}

} // namespace

std::string InterpretedRun::wholeText(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    const Definition &d = I.program.definitions[e.function];
    std::string s = d.name + "(";
    // A call's arguments lie side by side in the pool, one for each parameter: with e.args at 10
    // and two parameters they are pool[10] and pool[11].
    for (std::size_t i = 0; i < d.parameters.size(); ++i)
        s += (i ? ", " : "") + argumentText(I.pool[e.args + i], I.program.notation);
    return s + ")";
}

// Tells whether the short text of an argument, or of the value if asked for, leaves something out
// that wholeText or wholeValue would show.
bool InterpretedRun::shortened(const Call &c, bool value) const
{
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    // Only words and lists count; a number whose two texts differ does not. The :: is needed
    // because the member text() hides the free function here.
    const auto cutShown = [&](const Value &v) {
        return (std::holds_alternative<Word>(v) || std::holds_alternative<List>(v))
               && ::text(v, I.program.notation) != argumentText(v, I.program.notation);
    };
    const std::size_t arity = I.program.definitions[e.function].parameters.size();
    for (std::size_t i = 0; i < arity; ++i)
        if (cutShown(I.pool[e.args + i]))
            return true;
    // The value may be compared only once the call is Done; before that, or after a failure, only
    // the arguments decide.
    return value && e.state == State::Done && cutShown(e.value);
}

InterpretedRun::CallBars InterpretedRun::bars(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    CallBars out;
    const std::size_t arity = I.program.definitions[e.function].parameters.size();
    // Arguments without bars are skipped, so each entry carries its parameter's index: for the
    // arguments 7 and [1, 2] there is one entry, with index 1.
    for (std::size_t i = 0; i < arity; ++i)
        if (auto b = barsOf(I.pool[e.args + i], I.program.notation))
            out.arguments.emplace_back(i, std::move(*b));
    if (e.state == State::Done)
        out.value = barsOf(e.value, I.program.notation);
    return out;
}

bool InterpretedRun::hasBars() const
{
    // Without a root there is no entry to look at, and bars(root()) would index the table with
    // none.
    if (m_interpreter->d->root == none)
        return false;
    const CallBars b = bars(root());
    return !b.arguments.empty() || b.value;
}

Call InterpretedRun::root() const
{
    return {std::int64_t(m_interpreter->d->root), 0, false};
}

std::string InterpretedRun::text(const Call &c) const
{
    return m_interpreter->d->callText(std::uint32_t(c.n));
}

// The reference points into m_recent and holds only until a later call adds or drops a list there,
// so use it up or copy it before asking for other children.
const std::vector<Call> &InterpretedRun::kids(const Call &c) const
{
    // All three fields make the key: the depth goes into the children's own depth, and the same
    // entry has children when computed but none when remembered.
    for (auto &[call, list] : m_recent)
        if (call.n == c.n && call.depth == c.depth && call.remembered == c.remembered)
            return list;
    // Drops the list that was added first, not the one unused for longest; a hit above does not
    // move a list to the back.
    if (m_recent.size() >= 64)
        m_recent.erase(m_recent.begin());
    auto &I = *m_interpreter->d;
    std::vector<Call> list;
    // A remembered call only fetched a value and never ran its body, so its list stays empty.
    if (!c.remembered) {
        // The replay is wanted only for the children it records in order; the value and the branch
        // it finds are thrown away.
        Eval e(I, std::uint32_t(c.n), true);
        e.listing = true;
        Value ignored;
        std::uint16_t branch = 0;
        e.body(ignored, branch);
        for (std::size_t i = 0; i < e.children.size(); ++i) {
            const std::uint32_t id = e.children[i];
            // A child is computed here only if this call created its entry and this is its
            // earliest place in the list. With a memo table, children 5, 3, 5 all created here
            // give two full calls, and the second 5 is remembered. Without a table nothing is
            // remembered.
            const bool first = I.entries[id].creator == std::uint32_t(c.n)
                               && std::find(e.children.begin(), e.children.begin() + std::ptrdiff_t(i), id)
                                      == e.children.begin() + std::ptrdiff_t(i);
            list.push_back({std::int64_t(id), c.depth + 1, m_memoised && !first});
        }
    }
    m_recent.emplace_back(c, std::move(list));
    return m_recent.back().second;
}

// The same replay as in kids, with a list for the happenings attached. The result is not kept, so
// each request runs the body again.
std::vector<Happening> InterpretedRun::happenings(const Call &c) const
{
    std::vector<Happening> list;
    Eval e(*m_interpreter->d, std::uint32_t(c.n), true);
    e.happenings = &list;
    e.listing = true;
    Value ignored;
    std::uint16_t branch = 0;
    e.body(ignored, branch);
    return list;
}

int InterpretedRun::children(const Call &c) const
{
    return int(kids(c).size());
}

// Takes the child at index, then that one's child at index, and so on. The way may end early at a
// call with too few children, so compare depths to learn how many steps were made.
Call InterpretedRun::descend(const Call &c, int index, std::uint64_t times) const
{
    const auto &I = *m_interpreter->d;
    Call at = c;
    // Round a cycle as often as it fits in one go.
    if (!I.cycle.empty() && times > I.cycle.size()) {
        const auto onCycle = [&](std::uint64_t n) {
            // The last element is left out of the search, and of the period below: it closes the
            // circle and is not a further call.
            return std::find(I.cycle.begin(), I.cycle.end() - 1, n) != I.cycle.end() - 1;
        };
        bool same = true;
        // Jumping is right only if index is the last child of each call on the cycle, since that
        // is the child in which an unfinished call went on. Any other index would leave the cycle.
        for (std::size_t i = 0; i + 1 < I.cycle.size() && same; ++i)
            same = children({std::int64_t(I.cycle[i]), 0, false}) == index + 1;
        if (same && !m_memoised) {
            // The start may lie on a lead-in to the cycle; those steps are taken singly until a
            // call on the cycle is reached.
            while (times > 0 && !onCycle(std::uint64_t(at.n))) {
                at = kids(at)[std::size_t(index)];
                --times;
            }
            // Whole rounds end at the same entry, so only the depth changes. With a cycle of size
            // 4 and 100 steps left, the period is 3 and rounds is 33: the depth grows by 99 and
            // one step is left for the loop below.
            const std::uint64_t period = I.cycle.size() - 1, rounds = times / period;
            at.depth += rounds * period;
            times -= rounds * period;
        }
    }
    for (; times > 0; --times) {
        const Entry &e = entryOf(I, at);
        // The entry itself knows its first child, so going down the left edge needs no replay,
        // which matters on long ways.
        if (index == 0 && !at.remembered && e.firstChild != none) {
            // With a memo table, the first child is looked up where it was
            // made before, by another call.
            const bool remembered = m_memoised && I.entries[e.firstChild].creator != std::uint32_t(at.n);
            at = {std::int64_t(e.firstChild), at.depth + 1, remembered};
            continue;
        }
        const std::vector<Call> &list = kids(at);
        if (std::size_t(index) >= list.size())
            break; // a leaf: no way on
        at = list[std::size_t(index)];
    }
    return at;
}

// Adds up the calls in the subtrees left of the way that descend takes with the same arguments.
// With index 2 and 3 steps that is six subtrees; with index 0 nothing lies to the left. Unlike
// descend it does not stop at a leaf: each call on the way must have more than index children.
Count InterpretedRun::passed(const Call &c, int index, std::uint64_t times) const
{
    Count sum;
    Call at = c;
    for (std::uint64_t t = 0; t < times && index > 0; ++t) {
        const std::vector<Call> list = kids(at);
        for (int i = 0; i < index; ++i)
            sum = sum + calls(list[std::size_t(i)]);
        at = list[std::size_t(index)];
    }
    return sum;
}

Count InterpretedRun::calls(const Call &c) const
{
    // A lookup counts as the one call it is, however large the tree was where the value was
    // computed.
    if (c.remembered)
        return 1;
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    // A call still marked Running never came back, so its tree has no finite count. height answers
    // with nothing for the same reason.
    if (e.state == State::Running)
        return Count::infinite();
    if (m_memoised)
        return e.memoCalls;
    return e.calls.count();
}

std::optional<std::uint64_t> InterpretedRun::height(const Call &c) const
{
    if (c.remembered)
        return 0;
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state == State::Running)
        return std::nullopt;
    return m_memoised ? e.memoHeight : e.height;
}

// A remembered call is not treated apart: it shares the entry, and so the value, of the call that
// was computed.
std::optional<std::string> InterpretedRun::valueText(const Call &c) const
{
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state != State::Done)
        return std::nullopt;
    return ::text(e.value, m_interpreter->d->program.notation);
}

std::optional<std::string> InterpretedRun::wholeValue(const Call &c) const
{
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state != State::Done)
        return std::nullopt;
    // Only words and lists have a longer form, which argumentText gives; other values read the
    // same as in valueText.
    if (std::holds_alternative<Word>(e.value) || std::holds_alternative<List>(e.value))
        return argumentText(e.value, m_interpreter->d->program.notation);
    return ::text(e.value, m_interpreter->d->program.notation);
}

std::string InterpretedRun::exactValue(const Call &c) const
{
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state != State::Done)
        return {};
    if (const auto *m = std::get_if<mpz_class>(&e.value))
        return m->get_str();
    // As a quotient, not as a rounded decimal.
    if (const auto *f = std::get_if<Fraction>(&e.value))
        return f->q->get_str();
    return argumentText(e.value, m_interpreter->d->program.notation);
}

bool InterpretedRun::wraps(const Call &c) const
{
    return !c.remembered && entryOf(*m_interpreter->d, c).wraps;
}

std::string InterpretedRun::trueValue(const Call &c) const
{
    auto &I = *m_interpreter->d;
    // Remembered calls end here too, since wraps is false for them.
    if (!wraps(c))
        return {};
    // The body once more without a width, on the children's values.
    Eval e(I, std::uint32_t(c.n), true);
    // Lifts the width only for this body's own arithmetic. In 32 bits, 2147483647 + 1 stands in
    // the table as -2147483648 and gives 2147483648 here, but a child that wrapped still
    // contributes its wrapped value.
    e.exact = true;
    Value v;
    std::uint16_t branch = 0;
    // Without the width the body may end without a value; the empty string then means there is
    // none to show.
    if (e.body(v, branch) != Step::Value)
        return {};
    // Grouped, as the first wrap's true value is.
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return groupedValue(*n);
    return ::text(v, I.program.notation);
}

bool InterpretedRun::fails(const Call &c) const
{
    return !c.remembered && entryOf(*m_interpreter->d, c).state == State::Failed;
}

std::string InterpretedRun::failure(const Call &c) const
{
    // The run keeps a single message, so every call marked as failed answers with the same one.
    return fails(c) ? m_interpreter->outcome().message : std::string();
}

std::size_t InterpretedRun::caseTaken(const Call &c) const
{
    return entryOf(*m_interpreter->d, c).branch;
}

namespace {

// Searches the whole expression tree. Any call counts, also one to another function, so definition
// marks such a case Recursive as well.
bool hasCall(const Expression &e)
{
    if (e.kind == Expression::Kind::Call)
        return true;
    return std::any_of(e.operands.begin(), e.operands.end(), hasCall);
}


} // namespace

namespace {

// Cases written on one line, "fib(n) = 1 falls n ≤ 2; fib(n − 1) + … sonst":
// shown a case a line, so the one taken can stand out.
bool casesShareALine(const Definition &d)
{
    // Comparing neighbours is enough as long as the cases stand in source order.
    for (std::size_t i = 1; i < d.cases.size(); ++i)
        if (d.cases[i].position.line == d.cases[i - 1].position.line)
            return true;
    return false;
}

} // namespace

std::vector<DefinitionLine> InterpretedRun::definition(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Definition &d = I.program.definitions[entryOf(I, c).function];
    // A call in the condition makes a case recursive even if its value has none.
    const auto recursive = [](const Case &k) { return hasCall(k.value) || (k.condition && hasCall(*k.condition)); };
    std::vector<DefinitionLine> lines;
    if (d.body) {
        for (const std::string &line : d.lines)
            lines.push_back({line, DefinitionLine::Code});
        return lines;
    }
    if (casesShareALine(d)) {
        std::string head = d.name + "(";
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            head += (i ? ", " : "") + d.parameters[i];
        head += ") = ";
        for (std::size_t i = 0; i < d.cases.size(); ++i) {
            const Case &k = d.cases[i];
            // Later cases are indented by the length of the head, so the values stand below each
            // other: "fib(n) = " gives 9 spaces.
            std::string text = (i ? std::string(head.size(), ' ') : head) + expressionText(k.value);
            // "sonst" is written only where there is something to fall back from; a single case
            // without a condition stays bare.
            text += k.condition ? " falls " + expressionText(*k.condition) : d.cases.size() > 1 ? " sonst" : "";
            if (i + 1 < d.cases.size())
                text += ";";
            lines.push_back({text, recursive(k) ? DefinitionLine::Recursive : DefinitionLine::Base});
        }
        return lines;
    }
    for (const std::string &line : d.lines)
        lines.push_back({line, DefinitionLine::Base});
    for (const Case &k : d.cases) {
        const std::size_t at = std::size_t(k.position.line - d.firstLine);
        if (at < lines.size() && recursive(k))
            lines[at].kind = DefinitionLine::Recursive;
    }
    return lines;
}

// The index of the taken line within what definition returns. Both must choose between the three
// layouts by the same tests, or the wrong line stands out.
std::size_t InterpretedRun::branch(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    const Definition &d = I.program.definitions[e.function];
    // Here the entry's branch is a statement's index and must be turned into a line; an index past
    // the last statement falls back to the first line.
    if (d.body)
        return e.branch < d.statements.size() ? std::size_t(d.statements[e.branch].line - d.firstLine) : 0;
    if (casesShareALine(d))
        return e.branch;
    return std::size_t(d.cases[e.branch].position.line - d.firstLine);
}

namespace {

// The body drawn with the child being computed as "□": what went before it
// as values, what comes after it as written, with the arguments' values.
struct Hole {
    Eval &eval;
    // Which call to draw as the box, counted from 0 in the order in which the expression makes its
    // calls.
    std::size_t hole;
    // Calls met so far. It becomes hole + 1 once the box is placed, and from then on no call is
    // evaluated. pending reads it afterwards to see whether the box was in this expression.
    std::size_t seen = 0;
    Notation notation = Notation::Board;

    struct Drawn {
        std::string text;
        std::optional<Value> value;
        // How tightly the text binds, for setting parentheses: 9 never needs them, 0 is the
        // loosest.
        int precedence = 9;
    };

    // Draws the operands first, which also counts their calls, and evaluates the whole only if all
    // of them have values. So the box, which has none, keeps everything around it as text.
    Drawn draw(const Expression &e)
    {
        using K = Expression::Kind;
        switch (e.kind) {
        case K::Number:
        case K::Fraction: {
            // Through the evaluation: in a fixed width a number that does not
            // fit, or a decimal, has no value to compute with.
            const std::string written = e.kind == K::Number ? e.number.get_str() : e.name;
            Value v;
            if (eval.eval(e, v) == Step::Value)
                return {written, v};
            return {written, std::nullopt};
        }
        case K::Sequence: {
            std::vector<Drawn> parts;
            bool known = true;
            for (const Expression &part : e.operands) {
                parts.push_back(draw(part));
                known = known && parts.back().value;
            }
            if (known) {
                Value v;
                if (eval.eval(e, v) == Step::Value)
                    return shown(v);
            }
            std::string s;
            for (std::size_t i = 0; i < parts.size(); ++i)
                s += (i ? " dann " : "") + parts[i].text;
            return {s, std::nullopt, 0};
        }
        case K::Action: {
            // Shown as written with the arguments' values: what it does.
            std::string s = e.name;
            if (!e.operands.empty()) {
                s += "(";
                for (std::size_t i = 0; i < e.operands.size(); ++i) {
                    const Drawn a = draw(e.operands[i]);
                    s += (i ? ", " : "") + (a.value ? argumentText(*a.value) : a.text); // "vor(21.6)": as written, no parentheses
                }
                s += ")";
            }
            // An action yields no value, so a sequence holding one is always written out in parts.
            return {s, std::nullopt};
        }
        case K::Truth:
            return {expressionText(e, notation), Value(e.truth)};
        case K::Parameter:
            return shown(eval.arg(e.index));
        case K::Local:
            return shown(eval.frame[e.index]);
        case K::Nothing:
            return {"None", Value(std::monostate{})};
        case K::Text: {
            std::string s;
            if (e.operands.empty())
                return {expressionText(e, notation), std::nullopt};
            for (const Expression &part : e.operands)
                s += (s.empty() ? "" : " + ") + draw(part).text;
            return {s, std::nullopt, 5};
        }
        case K::Choice: {
            // Once the condition is known, only the side it chose.
            const Drawn condition = draw(e.operands[0]);
            // The other side is not even drawn: its calls were never made and must not be counted
            // in seen. With the box in the condition itself, both sides are written out.
            if (const bool *t = condition.value ? std::get_if<bool>(&*condition.value) : nullptr)
                return draw(e.operands[*t ? 1 : 2]);
            const Drawn yes = draw(e.operands[1]), no = draw(e.operands[2]);
            if (notation == Notation::Python)
                return {yes.text + " if " + condition.text + " else " + no.text, std::nullopt, 0};
            return {condition.text + " ? " + yes.text + " : " + no.text, std::nullopt, 0};
        }
        case K::Narrow: {
            Drawn inner = draw(e.operands[0]);
            if (inner.value) {
                Value v;
                if (eval.eval(e, v) == Step::Value)
                    return shown(v);
            }
            return {std::string(e.bits == 32 ? "(int) " : "(long) ") + (inner.precedence < 9 ? "(" + inner.text + ")" : inner.text),
                    std::nullopt, 7};
        }
        case K::Call:
        case K::Abs:
        case K::Min:
        case K::Max: {
            std::vector<Drawn> parts;
            bool known = true;
            for (const Expression &a : e.operands) {
                parts.push_back(draw(a));
                known = known && parts.back().value;
            }
            // The arguments are already drawn, so inner calls count before the outer one, as they
            // are made. For fib(n − 1) + fib(n − 2) with n = 5 and hole 1, the first call raises
            // seen to 1 and shows its value, the second becomes the box.
            if (e.kind == K::Call && known && seen <= hole) {
                if (seen++ == hole)
                    return {"□", std::nullopt};
            }
            // A call past the box is left as text even if its arguments are known: with hole 0 the
            // same line reads "□ + fib(3)".
            if (known && (e.kind != K::Call || seen <= hole)) {
                Value v;
                if (eval.eval(e, v) == Step::Value)
                    return shown(v);
            }
            std::string s = e.name + "(";
            for (std::size_t i = 0; i < parts.size(); ++i)
                s += (i ? ", " : "") + parts[i].text;
            return {s + ")", std::nullopt};
        }
        case K::Negate:
        case K::Not: {
            Drawn inner = draw(e.operands[0]);
            if (inner.value) {
                Value v;
                if (eval.eval(e, v) == Step::Value)
                    return shown(v);
            }
            const bool paren = inner.precedence < (e.kind == K::Not ? 3 : 7);
            const std::string body = paren ? "(" + inner.text + ")" : inner.text;
            const char *sign = e.kind == K::Negate ? (notation == Notation::Board ? "−" : "-")
                               : notation == Notation::Python ? "not "
                               : notation == Notation::Java   ? "!"
                                                              : "nicht ";
            return {sign + body, std::nullopt, e.kind == K::Not ? 3 : 7};
        }
        case K::Word:
            return shown(literalValue(e));
        case K::Comprehension: {
            // Its calls are made element by element: shown as its value once
            // all are made before the hole, else as written.
            const std::size_t before = eval.children.size();
            Value v;
            const Step got = eval.eval(e, v);
            const std::size_t made = eval.children.size() - before;
            // With hole 2 and seen 0, two calls leave the box further on and the value is shown; a
            // third call means the box is in here, and seen is set past it.
            if (got == Step::Value && seen + made <= hole) {
                seen += made;
                return shown(v);
            }
            seen = hole + 1;
            return {expressionText(e, notation), std::nullopt};
        }
        case K::List:
        case K::Index:
        case K::Slice:
        case K::Builtin: {
            std::vector<std::string> texts;
            bool known = true;
            for (const Expression &part : e.operands) {
                const Drawn d = draw(part);
                known = known && d.value;
                // Only the first operand needs parentheses, as what is indexed or sliced; the
                // others stand between brackets or commas.
                texts.push_back(d.precedence < 9 && &part == &e.operands[0] && e.kind != K::List ? "(" + d.text + ")"
                                                                                               : d.text);
            }
            if (known) {
                Value v;
                if (eval.eval(e, v) == Step::Value)
                    return shown(v);
            }
            return {sequenceText(e, texts, notation), std::nullopt};
        }
        case K::Binary:
            break;
        }
        const int p = precedence(e.op);
        const bool power = e.op == Operator::Power;
        const auto wrap = [&](const Drawn &d, bool isRight) {
            // At equal precedence the side that would regroup gets parentheses: the right one for
            // a − (b − c), but the left one for (a ^ b) ^ c, since powers group from the right.
            const bool paren = d.precedence < p || (d.precedence == p && isRight != power);
            return paren ? "(" + d.text + ")" : d.text;
        };
        // From the left, as computed: what is known so far as its value.
        Drawn left = draw(e.operands[0]);
        for (std::size_t i = 1; i < e.operands.size(); ++i) {
            const Operator op = linkOperator(e, i);
            const bool logical = op == Operator::And || op == Operator::Or;
            // A decided "und" or "oder" never looked at its right side.
            if (const bool *l = left.value ? std::get_if<bool>(&*left.value) : nullptr;
                l && logical && *l == (op == Operator::Or))
                return left;
            Drawn right = draw(e.operands[i]);
            if (left.value && right.value) {
                Value v;
                // If the left side did not decide, the result of "und" or "oder" is the right
                // side. Arithmetic that fails yields no value, and the link is written out
                // instead.
                if (logical ? std::holds_alternative<bool>(*left.value) && std::holds_alternative<bool>(*right.value)
                            : eval.arithmetic(op, *left.value, *right.value, v, linkPosition(e, i), operatorText(op, notation))
                                  == Step::Value) {
                    left = shown(logical ? *right.value : v);
                    continue;
                }
            }
            if (!e.name.empty()) // a BigInteger method
                left = {wrap(left, false) + "." + e.name + "(" + right.text + ")", std::nullopt, 9};
            else
                left = {wrap(left, false) + " " + operatorText(op, notation) + " " + wrap(right, true), std::nullopt, p};
        }
        return left;
    }

    Drawn shown(const Value &v) const
    {
        std::string s = text(v, notation);
        const bool negative = s.rfind('-', 0) == 0;
        // A negative number carries its own parentheses, so that it can follow an operator: 5 −
        // (-3).
        return {negative ? "(" + s + ")" : s, v, negative ? 7 : 9};
    }
};

} // namespace

std::string InterpretedRun::pending(const Call &c, int index) const
{
    auto &I = *m_interpreter->d;
    const auto id = std::uint32_t(c.n);
    const Definition &d = I.program.definitions[I.entries[id].function];
    // Which condition or value the child is in: the cases as they were
    // tried, counting the calls each made.
    std::size_t calls = 0;
    if (d.body)
        return pendingStatement(c, index);
    const std::string head = text(c) + " = ";
    for (const Case &kase : d.cases) {
        if (kase.condition) {
            Eval probe(I, id, true);
            probe.cheap = true;
            // The box's number is relative to this condition. If an earlier condition made 2
            // calls, child 3 is hole 1 here. The difference can't go below zero, because an index
            // under calls has already returned.
            Hole hole{probe, std::size_t(index) - calls, 0, I.program.notation};
            const Hole::Drawn drawn = hole.draw(*kase.condition);
            if (std::size_t(index) < calls + hole.seen)
                return cut(head + "… falls " + drawn.text, 400);
            calls += hole.seen;
            const bool *holds = drawn.value ? std::get_if<bool>(&*drawn.value) : nullptr;
            // Only a condition known to be true leads to its value; otherwise the next case is
            // tried, as in the run.
            if (!holds || !*holds)
                continue;
        }
        Eval probe(I, id, true);
        probe.cheap = true;
        Hole hole{probe, std::size_t(index) - calls, 0, I.program.notation};
        const Hole::Drawn drawn = hole.draw(kase.value);
        if (std::size_t(index) < calls + hole.seen)
            return cut(head + drawn.text, 400);
        // Once a case applies, later ones were never tried, so an index not found by now gets the
        // bare box below.
        break;
    }
    return head + "□";
}

// In a body of statements: the statement the child is made in, drawn with
// the variables as they were when it began ("fak(5): return 5 * □").
std::string InterpretedRun::pendingStatement(const Call &c, int index) const
{
    auto &I = *m_interpreter->d;
    const auto id = std::uint32_t(c.n);
    const std::string head = text(c) + ": ";
    Eval find(I, id, true);
    // Must be set before the body runs: the replay then notes the statement that makes this child,
    // the variables at its start and the number of its first child.
    find.holeChild = std::size_t(index);
    Value ignored;
    std::uint16_t branch = 0;
    find.body(ignored, branch);
    if (!find.holeIn)
        return head + "□";
    const Statement &s = *find.holeIn;
    Eval probe(I, id, true);
    probe.cheap = true;
    // A second Eval draws the statement, starting from the noted variables; those left in find
    // belong to the end of the replay.
    probe.frame = std::move(find.holeFrame);
    // Counted within the statement: if its first child is number 4, child 5 is hole 1.
    Hole hole{probe, std::size_t(index) - find.holeFirst, 0, I.program.notation};
    const Notation n = I.program.notation;
    const Definition &d = I.program.definitions[I.entries[id].function];
    using K = Statement::Kind;
    // Hides the member text(), which is why head is made above.
    std::string text;
    switch (s.kind) {
    case K::Assign:
        text = d.variables[s.index] + " " + (s.op ? std::string(operatorText(*s.op, n)) + "=" : "=") + " "
               + hole.draw(s.expression).text;
        break;
    case K::Return:
        text = "return " + hole.draw(s.expression).text;
        break;
    case K::If:
    case K::While: {
        const std::string word = s.kind == K::If ? "if" : "while";
        const std::string condition = hole.draw(s.expression).text;
        text = n == Notation::Python ? word + " " + condition + ":" : word + " (" + condition + ")";
        break;
    }
    case K::ForRange: {
        text = "for " + d.variables[s.index] + " in range(";
        // One Hole serves all operands in turn, so its count of calls runs on from one to the
        // next. The same holds for print.
        for (std::size_t i = 0; i < s.operands.size(); ++i)
            text += (i ? ", " : "") + hole.draw(s.operands[i]).text;
        text += "):";
        break;
    }
    case K::Print: {
        for (std::size_t i = 0; i < s.operands.size(); ++i)
            text += (i ? ", " : "") + hole.draw(s.operands[i]).text;
        text = (n == Notation::Java ? "System.out.println(" : "print(") + text + ")";
        break;
    }
    default:
        text = hole.draw(s.expression).text;
        break;
    }
    return cut(head + text, 400);
}

std::string InterpretedRun::neverEnds() const
{
    const Outcome &o = m_interpreter->outcome();
    return o.kind == Outcome::NeverEnds ? o.message : std::string();
}

std::optional<Path> InterpretedRun::failing() const
{
    const Outcome::Kind kind = m_interpreter->outcome().kind;
    if ((kind != Outcome::Failed && kind != Outcome::Stopped) || m_interpreter->distinctCalls() == 0)
        return std::nullopt;
    // The run stopped in the last call begun: each caller's last child.
    Path way;
    const auto &I = *m_interpreter->d;
    // If the open calls were kept, with one number for each step between them, these numbers are
    // the way: 1, 0 means the second child, then its first. No body needs replaying.
    if (!I.stack.empty() && I.doneBefore.size() + 1 == I.stack.size()) {
        for (const std::uint32_t done : I.doneBefore)
            way.push(int(done));
        return way;
    }
    Call at = root();
    // Otherwise follows the last child down until a call marked as failed. A leaf that did not
    // fail means there is no way to show.
    while (!fails(at)) {
        const int n = children(at);
        if (n == 0)
            return std::nullopt;
        way.push(n - 1);
        at = child(at, n - 1);
    }
    return way;
}

std::optional<Path> InterpretedRun::firstWrapping() const
{
    const auto wrap = m_interpreter->firstWrap();
    if (!wrap)
        return std::nullopt;
    return wayTo(std::uint32_t(wrap->call));
}

std::optional<Path> InterpretedRun::languageLimitPath() const
{
    const auto limit = m_interpreter->languageLimit();
    if (!limit)
        return std::nullopt;
    return wayTo(std::uint32_t(limit->call));
}

// Leads to the place where the entry was first computed, even if the same call turns up elsewhere
// in the tree.
Path InterpretedRun::wayTo(std::uint32_t id) const
{
    // Up by the calls that first made each, then down again by the same.
    const auto &I = *m_interpreter->d;
    std::vector<std::uint32_t> up;
    // Collects from the bottom up, without the root: if the root made 1 and 1 made 4, up is 4, 1
    // and is walked backwards.
    for (std::uint32_t at = id; at != I.root && at != none; at = I.entries[at].creator)
        up.push_back(at);
    Path way;
    Call at = root();
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        const std::vector<Call> list = kids(at);
        if (list.empty())
            break;
        std::size_t k = 0;
        // Remembered children are passed over, as nothing lies below them. The bound keeps k
        // inside the list, so without a match the last child is taken.
        while (k + 1 < list.size() && (list[k].n != std::int64_t(*it) || list[k].remembered))
            ++k;
        way.push(int(k));
        at = list[k];
    }
    return way;
}
