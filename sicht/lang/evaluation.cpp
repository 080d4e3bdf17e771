/*
 * Works out what one call of an interpreted program is worth by walking the expression tree of its
 * definition. `body` runs the statement body or the first fitting case, `eval` descends the tree,
 * and `arithmetic` hands an operation on to sequence, fraction, fixed-width or exact whole-number
 * code. A nested call is looked up in the interpreter's shared entries: a finished one gives its
 * value at once, a waiting one ends the run with Step::Need and its id in `need`. Step::Stop ends
 * a run as well, with or without a message in `error`. A replay records `children` and
 * `happenings` again but leaves counts and wrap flags alone.
 */
#include "evaluation.h"
#include "wide.h"

#include "texts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace interp {

namespace {

// Makes a value needed while it lives: what a call, an action or a
// decision takes is never left out.
struct Needing {
    // A reference, so the flag has to outlive the guard. `was` keeps the outer setting, which lets
    // guards nest: an inner one ending under an outer one leaves the flag true.
    bool &flag;
    bool was;
    explicit Needing(bool &f)
        : flag(f)
        , was(f)
    {
        f = true;
    }
    ~Needing() { flag = was; }
};

// Runs of "und" and "oder" are kept out of the shortcut in `eval`, because their operands' values
// decide which later operands, and so which calls, are reached.
bool logical(const Expression &e)
{
    return e.kind == Expression::Kind::Binary && (e.op == Operator::And || e.op == Operator::Or);
}

} // namespace

// Returns Stop so that callers can write `return fail(...)`. Stop alone is no proof of a mistake:
// a cancelled run, a cheap run meeting a costly operation and a cut replay return it without
// setting `error`.
Step Eval::fail(std::string message, const TextPosition &p)
{
    error = std::move(message);
    errorAt = p;
    return Step::Stop;
}

// Leaves in `branch` where the run was, also when it ends without a value; `out` counts only if
// the step is Value.
Step Eval::body(Value &out, std::uint16_t &branch)
{
    const Definition &d = I.program.definitions[I.function(self)];
    if (d.body) {
        // Every variable starts as nothing, and the parameters take the first slots. This needs
        // `variables` to be at least as long as `parameters`.
        frame.assign(d.variables.size(), Value(std::monostate{}));
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            frame[i] = arg(i);
        // Cleared first, so that a body which sets no result hands out nothing rather than a value
        // left from before.
        returned = std::monostate{};
        // A variable's value may decide later: none is left out.
        const Needing all(needed);
        Flow flow = Flow::Next;
        const Step s = exec(*d.body, flow);
        branch = at;
        if (s == Step::Value)
            out = std::move(returned);
        return s;
    }
    // A board definition's comprehensions keep their variables in a frame.
    if (!d.variables.empty()) {
        frame.assign(d.variables.size(), Value(std::monostate{}));
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            frame[i] = arg(i);
    }
    // Cases are tried in order and the first that holds wins; one without a condition always does,
    // so any case after it is out of reach.
    for (std::size_t i = 0; i < d.cases.size(); ++i) {
        const Case &c = d.cases[i];
        branch = std::uint16_t(i); // the case being tried, for a run that stops in it
        if (c.condition) {
            Value holds;
            // The condition must be worked out in full even when the value may be left out. The
            // guard ends with this block, before `needed` is set for the chosen value.
            const Needing decides(needed);
            if (const Step s = eval(*c.condition, holds); s != Step::Value)
                return s;
            const bool *t = std::get_if<bool>(&holds);
            if (!t)
                return fail(texts::fill(texts::say("Interpreter", "Die Bedingung ergibt %1, keinen Wahrheitswert"),
                                        {cut(text(holds), 40)}),
                            c.condition->position);
            if (!*t)
                continue;
        }
        branch = std::uint16_t(i);
        // When listing, the value's own arithmetic may be skipped, and `eval` then visits the
        // parts that act and may return 0 in place of the result.
        needed = !listing;
        return eval(c.value, out);
    }
    // Reached when every condition was false, or when there are no cases; the message points at
    // the definition, since no single case is to blame.
    return fail(texts::say("Interpreter", "Kein Fall trifft zu"), d.position);
}

Step Eval::eval(const Expression &e, Value &out)
{
    using K = Expression::Kind;
    // With the value not needed, only operands marked `acts` are visited, in their order. In f(n −
    // 1) + n · n the product is passed over, while the call is still made and its argument worked
    // out in full, since a call gets past this test and sets `needed` below.
    if (!needed && e.kind != K::Call && e.kind != K::Action && !logical(e)) {
        for (const Expression &part : e.operands) {
            Value ignored;
            if (part.acts)
                if (const Step s = eval(part, ignored); s != Step::Value)
                    return s;
        }
        // Fills `out` with some number; it is not the expression's value, and the loop above
        // throws such results away.
        out = std::int64_t(0);
        return Step::Value;
    }
    const Needing decides(needed); // "und" and "oder" go by their values
    const Width own(bits, e.bits);
    switch (e.kind) {
    // A width of 0 means exact calculation, without a limit. At 32 bits, 2147483647 takes 31 bits
    // and passes, 2147483648 takes 32 and is refused, and −2147483648 takes 32 as well but is let
    // through by the second test, as the size ignores the sign.
    case K::Number:
        // Java's Integer.MIN_VALUE is a number too, the one negative that fits.
        if (const int w = width(); w && mpz_sizeinbase(e.number.get_mpz_t(), 2) >= std::size_t(w)
                                   && e.number != -(mpz_class(1) << (w - 1)))
            return fail(texts::fill(texts::say("Interpreter", "Die Zahl %1 passt nicht in %2 Bit"),
                                    {cut(e.number.get_str(), 40), std::to_string(w)}),
                        e.position);
        out = canonical(e.number);
        return Step::Value;
    case K::Truth:
        out = e.truth;
        return Step::Value;
    case K::Parameter:
        out = arg(e.index);
        return Step::Value;
    case K::Call:
        return call(e, out);
    case K::Fraction:
        if (width())
            return fail(
                texts::fill(texts::say("Interpreter", "Dezimalzahlen nur beim exakten Rechnen, nicht in %1 Bit"),
                            {std::to_string(width())}),
                e.position);
        out = canonical(e.fraction);
        return Step::Value;
    case K::Sequence: {
        out = std::int64_t(0);
        for (const Expression &part : e.operands) {
            Value v;
            if (const Step s = eval(part, v); s != Step::Value)
                return s;
            if (!isNumber(v))
                return fail(
                    texts::fill(texts::say("Interpreter", "„dann“ zählt Zahlen zusammen, nicht „%1“"), {text(v)}),
                    part.position);
            // Copied because `arithmetic` takes its operands by reference and writes to `out`,
            // which would otherwise be its left operand too.
            const Value sum = out;
            if (const Step s = arithmetic(Operator::Add, sum, v, out, part.position, "dann"); s != Step::Value)
                return s;
        }
        return Step::Value;
    }
    case K::Action:
        return action(e, out);
    case K::Local:
        out = frame[e.index];
        return Step::Value;
    case K::Nothing:
        out = std::monostate{};
        return Step::Value;
    case K::Choice: {
        bool holds = false;
        if (const Step s = truth(e.operands[0], holds); s != Step::Value)
            return s;
        // Only the chosen operand is evaluated here, so calls and actions in the other one do not
        // happen.
        return eval(e.operands[holds ? 1 : 2], out);
    }
    case K::Narrow: {
        Value v;
        if (const Step s = eval(e.operands[0], v); s != Step::Value)
            return s;
        if (!isNumber(v) || std::holds_alternative<Fraction>(v))
            return fail(texts::say("Interpreter", "Nur ganze Zahlen lassen sich umwandeln"), e.position);
        // In a width the value is cut to it and the loss is flagged: at 32 bits 2147483648 becomes
        // −2147483648. In exact calculation it passes unchanged.
        out = width() ? fixed(big(v), e.position) : v;
        return Step::Value;
    }
    case K::Text:
        return fail(texts::say("Interpreter", "Ein Text lässt sich nur ausgeben"), e.position);
    case K::Not: {
        if (const Step s = eval(e.operands[0], out); s != Step::Value)
            return s;
        const bool *t = std::get_if<bool>(&out);
        if (!t)
            return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt einen Wahrheitswert"),
                                    {I.program.notation == Notation::Python ? "not"
                                     : I.program.notation == Notation::Java ? "!"
                                                                            : "nicht"}),
                        e.position);
        out = !*t;
        return Step::Value;
    }
    case K::Negate: {
        Value v;
        if (const Step s = eval(e.operands[0], v); s != Step::Value)
            return s;
        // Worked out as 0 − v, so that negating the smallest number of a width wraps and is
        // flagged like any other overflow, and in exact calculation grows past 64 bits.
        return arithmetic(Operator::Subtract, std::int64_t(0), v, out, e.position, "−");
    }
    case K::Abs:
    case K::Min:
    case K::Max: {
        if (const Step s = eval(e.operands[0], out); s != Step::Value)
            return s;
        // Python's max(l): the greatest element of one list.
        if (const auto *l = std::get_if<List>(&out); l && e.kind != K::Abs && e.operands.size() == 1) {
            // Copied because `l` points into `out`, which is overwritten from here on.
            const List list = *l;
            if (list.part->size == 0)
                return fail(texts::fill(texts::say("Interpreter", "„%1“ einer leeren Liste gibt es nicht"), {e.name}),
                            e.position);
            // The first element is also compared with itself below, so even a list of one is
            // refused if its element has no order. Equal elements keep the earlier one.
            out = list.part->begin()[0];
            for (const Value &v : *list.part) {
                const auto c = order(v, out);
                if (!c)
                    return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Werte, die sich vergleichen lassen"), {e.name}),
                                e.position);
                if ((e.kind == K::Min && *c < 0) || (e.kind == K::Max && *c > 0))
                    out = v;
            }
            return Step::Value;
        }
        if (!isNumber(out))
            return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Zahlen"), {e.name}), e.position);
        if (e.kind == K::Abs) {
            // Zero and positive numbers stay as they are. In a width the smallest number wraps
            // back to itself: abs(−2147483648) at 32 bits is again −2147483648, and flagged.
            if (compare(out, std::int64_t(0)) >= 0)
                return Step::Value;
            const Value v = out;
            return arithmetic(Operator::Subtract, std::int64_t(0), v, out, e.position, "abs");
        }
        for (std::size_t i = 1; i < e.operands.size(); ++i) {
            Value v;
            if (const Step s = eval(e.operands[i], v); s != Step::Value)
                return s;
            if (!isNumber(v))
                return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Zahlen"), {e.name}),
                            e.operands[i].position);
            // For Min the new value must be smaller, for Max not smaller; the second test keeps a
            // tie from replacing the earlier value. Max of 5 and 5 gives false == false, and only
            // the inequality stops the move.
            if ((compare(v, out) < 0) == (e.kind == K::Min) && compare(v, out) != 0)
                out = std::move(v);
        }
        return Step::Value;
    }
    case K::Word:
    case K::List:
    case K::Index:
    case K::Slice:
    case K::Builtin:
    case K::Comprehension:
        return sequence(e, out);
    case K::Binary:
        break;
    }
    // A run from the left, in a loop: its length costs no stack.
    Value left, right, v;
    if (const Step s = eval(e.operands[0], left); s != Step::Value)
        return s;
    // `left` carries the result so far: in a − b + c it is a, then a − b, then the whole. Link i
    // is the operator standing before operand i.
    for (std::size_t i = 1; i < e.operands.size(); ++i) {
        const Operator op = linkOperator(e, i);
        const TextPosition &at = linkPosition(e, i);
        if (op == Operator::And || op == Operator::Or) {
            // Only as far as needed: "n = 0 oder f(n − 1)" makes no call at 0.
            const bool *l = std::get_if<bool>(&left);
            if (!l)
                return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Wahrheitswerte"), {operatorText(op, I.program.notation)}),
                            at);
            // True before "oder" and false before "und" settle the result: for "und" with a false
            // left, false == false ends the loop and `left` stays the answer.
            if (*l == (op == Operator::Or))
                break; // a run of "oder" or of "und" is decided
            if (const Step s = eval(e.operands[i], right); s != Step::Value)
                return s;
            if (!std::holds_alternative<bool>(right))
                return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Wahrheitswerte"), {operatorText(op, I.program.notation)}),
                            at);
            // The left side was true under "und" or false under "oder", so the right side alone is
            // now the result.
            left = std::move(right);
            continue;
        }
        if (const Step s = eval(e.operands[i], right); s != Step::Value)
            return s;
        // BigInteger's mod, unlike remainder, wants a positive modulus.
        if (e.name == "mod" && isNumber(right) && compare(right, std::int64_t(0)) <= 0)
            return fail(texts::say("Interpreter", "mod verlangt einen positiven Teiler (ArithmeticException)"), at);
        if (const Step s = arithmetic(op, left, right, v, at, operatorText(op, I.program.notation)); s != Step::Value)
            return s;
        left = std::move(v);
    }
    out = std::move(left);
    return Step::Value;
}

// Gives a call's value if its entry is done; otherwise it ends the run, telling by Need or Stop
// whether a pending entry is in the way. The same call made twice is recorded twice in `children`.
Step Eval::call(const Expression &e, Value &out)
{
    // A replay of the call `I.cutCall` ends once `cutChildren` children are recorded, which shows
    // the run as it stood at that point.
    const auto cut = [&] { return replay && self == I.cutCall && children.size() >= I.cutChildren; };
    if (cut())
        return Step::Stop;
    // Argument lists reused level by level: a call costs no allocation.
    if (I.buffers.size() <= nesting)
        I.buffers.emplace_back();
    // The reference is held while nested calls may append to `buffers`, so that container has to
    // keep references to its elements valid when it grows, as a deque does.
    std::vector<Value> &values = I.buffers[nesting];
    values.clear();
    // Raised while the arguments are worked out, so that in f(g(x)) the inner call fills a buffer
    // of its own and not the half-filled one of f. Every way out has to lower it again.
    ++nesting;
    for (const Expression &a : e.operands) {
        Value v;
        if (const Step s = eval(a, v); s != Step::Value)
            return --nesting, s;
        values.push_back(std::move(v));
    }
    --nesting;
    // Asked again, since calls among the arguments may have added the children that reach the
    // limit.
    if (cut())
        return Step::Stop;
    const auto found = I.find(std::uint32_t(e.index), values, !replay);
    if (!found) // a replay of a call that never got this far
        return Step::Stop;
    const std::uint32_t id = *found;
    Entry &child = I.entries[id];
    switch (child.state) {
    case State::Done:
        break;
    case State::Waiting:
        if (replay)
            return Step::Stop;
        // Names the entry that has to be finished before this run can get past this call.
        need = id;
        return Step::Need;
    case State::Running:
        // The entry is still being worked out, so the call depends on its own result, directly or
        // through others. It is noted as a cycle, and the run stops without a message here.
        if (!replay)
            cycles = true, need = id;
        [[fallthrough]];
    default:
        // A replay still records the child it could not get past, so the last of `children` is
        // where the run ended.
        if (replay)
            children.push_back(id);
        return Step::Stop;
    }
    out = child.value;
    // Has to be settled before the child is appended, or it would find itself. The full memo cost
    // counts once, for the creator's first use; any other use costs 1. If f(3) created f(2), then
    // f(4) = f(3) + f(2) adds the whole cost of f(3) but just 1 for f(2).
    const bool first = child.creator == self && std::find(children.begin(), children.end(), id) == children.end();
    children.push_back(id);
    if (happenings) {
        Happening h;
        // The index of the child just appended, which places the call in order among the moves and
        // drawing steps in `happenings`.
        h.child = int(children.size() - 1);
        happenings->push_back(h);
    }
    if (!replay) {
        calls.add(child.calls);
        // `calls` and `height` take the child's full numbers at every use, as if nothing were
        // remembered; the memo counterparts below tell first use from reuse.
        height = std::max(height, child.height + 1);
        memoCalls += first ? child.memoCalls : 1;
        memoHeight = std::max(memoHeight, first ? child.memoHeight + 1 : 1);
    }
    return Step::Value;
}

// An action is worth what it counts: a move or a step forward 1.
Step Eval::action(const Expression &e, Value &out)
{
    Value values[2];
    for (std::size_t i = 0; i < e.operands.size() && i < 2; ++i)
        if (const Step s = eval(e.operands[i], values[i]); s != Step::Value)
            return s;
    Happening h;
    switch (e.command) {
    case Command::Move:
        // A fraction, a truth value or a number beyond 64 bits is no std::int64_t and is refused
        // together with pegs outside 1 to 8.
        for (std::size_t i = 0; i < 2; ++i) {
            const auto *peg = std::get_if<std::int64_t>(&values[i]);
            if (!peg || *peg < 1 || *peg > 8)
                return fail(texts::fill(texts::say("Interpreter", "„ziehe“ verlangt Stäbe von 1 bis 8, nicht „%1“"),
                                        {cut(text(values[i]), 40)}),
                            e.operands[i].position);
            (i ? h.to : h.from) = int(*peg);
        }
        h.kind = Happening::Move;
        break;
    case Command::Forward:
    case Command::Turn:
        if (!isNumber(values[0]))
            return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt eine Zahl, nicht „%2“"),
                                    {commandText(e.command), cut(text(values[0]), 40)}),
                        e.operands[0].position);
        h.kind = e.command == Command::Forward ? Happening::Forward : Happening::Turn;
        if (e.command == Command::Turn) {
            // Whole turns taken off exactly, as fmod would in doubles: past
            // 2^53 a double no longer holds the degrees that are left.
            mpq_class degrees = ratio(values[0]);
            mpz_class turns;
            // num/den divided by 360 is num / (den · 360), cut toward zero so that the rest keeps
            // its sign: −810 degrees are −2 turns and leave −90.
            mpz_tdiv_q(turns.get_mpz_t(), degrees.get_num_mpz_t(), mpz_class(degrees.get_den() * 360).get_mpz_t());
            degrees -= turns * 360;
            h.amount = degrees.get_d();
        } else {
            h.amount = ratio(values[0]).get_d();
        }
        // A length too large for a double turns infinite in the conversion and is refused here,
        // before it can reach a drawing.
        if (!std::isfinite(h.amount))
            return fail(texts::say("Interpreter", "Die Zahl ist für eine Zeichnung zu groß"),
                        e.operands[0].position);
        break;
    case Command::PenUp:
        h.kind = Happening::PenUp;
        break;
    case Command::PenDown:
        h.kind = Happening::PenDown;
        break;
    }
    // Arguments are checked whether or not anyone is recording, so a run without `happenings`
    // reports the same mistakes.
    if (happenings)
        happenings->push_back(h);
    // Turns and pen commands are worth 0, so a sequence, which adds up its parts, counts the moves
    // or steps: a turn, then a step forward gives 1.
    out = std::int64_t(e.command == Command::Move || e.command == Command::Forward ? 1 : 0);
    return Step::Value;
}

// Tells the order by the sign of the result. Both values have to be numbers, which callers make
// sure of first; two 64-bit numbers are compared without subtracting, as a difference could
// overflow.
int Eval::compare(const Value &a, const Value &b)
{
    const auto *x = std::get_if<std::int64_t>(&a), *y = std::get_if<std::int64_t>(&b);
    if (x && y)
        return (*x > *y) - (*x < *y);
    if (std::holds_alternative<Fraction>(a) || std::holds_alternative<Fraction>(b))
        return cmp(ratio(a), ratio(b));
    return cmp(big(a), big(b));
}

// Flags the call's entry each time but keeps the exact result of the first wrap only. A replay
// changes neither, since it repeats a calculation already noted.
void Eval::wrapped(const mpz_class &trueValue, const TextPosition &p)
{
    if (replay)
        return;
    I.entries[self].wraps = true;
    if (!I.firstWrap)
        I.firstWrap = FirstWrap{self, p, exactText(trueValue), width()};
}

// The result in the width: wrapped, and flagged where it had to be.
Value Eval::fixed(const mpz_class &exactValue, const TextPosition &p)
{
    const int w = width();
    // Needs a width above 0. At 32 bits `top` is 2147483648, and the range runs from −`top` to
    // `top` − 1.
    const mpz_class top = mpz_class(1) << (w - 1);
    if (exactValue >= -top && exactValue < top)
        return int64Of(exactValue);
    wrapped(exactValue, p);
    // The low w bits, read as two's complement.
    mpz_class low;
    // The floored remainder is never negative, also for negative input. At 32 bits 2147483648
    // stays as it is, reaches `top` and becomes −2147483648; −2147483649 leaves 2147483647, which
    // is kept.
    mpz_fdiv_r_2exp(low.get_mpz_t(), exactValue.get_mpz_t(), mp_bitcnt_t(w));
    if (low >= top)
        low -= top * 2;
    return int64Of(low);
}

Value Eval::fixed(__int128 exactValue, const TextPosition &p)
{
    const int w = width();
    const __int128 top = __int128(1) << (w - 1);
    if (exactValue >= -top && exactValue < top)
        return std::int64_t(exactValue);
    // Sums, products and quotients of two 64-bit numbers stay far inside 128 bits, so the negation
    // cannot overflow. The magnitude then goes over in two halves of 64 bits.
    const auto magnitude = static_cast<unsigned __int128>(exactValue < 0 ? -exactValue : exactValue);
    mpz_class m = wide(std::uint64_t(magnitude >> 64)) << 64;
    m += wide(std::uint64_t(magnitude));
    return fixed(exactValue < 0 ? mpz_class(-m) : m, p);
}

// Sets `limit` besides the message, which tells a number past the size limit from a mistake in the
// program.
Step Eval::tooLarge(const TextPosition &p)
{
    limit = true;
    return fail(texts::fill(texts::say("Interpreter", "Zahl zu groß (über %1 Binärstellen)"),
                            {grouped(I.limits.numberBits)}),
                p);
}

// Larger than a pending expression is worth computing again for: such a
// number would be shown by its length anyway.
constexpr std::size_t drawnBits = 1 << 16;

// Judges by operand sizes alone, before anything is calculated. Both have to be numbers, as the
// last std::get throws on another kind.
bool Eval::costly(Operator op, const Value &l, const Value &r) const
{
    const auto bits = [](const Value &v) -> std::size_t {
        if (const auto *m = std::get_if<mpz_class>(&v))
            return mpz_sizeinbase(m->get_mpz_t(), 2);
        if (const auto *f = std::get_if<Fraction>(&v))
            return mpz_sizeinbase(f->q->get_num_mpz_t(), 2) + mpz_sizeinbase(f->q->get_den_mpz_t(), 2);
        const std::int64_t n = std::get<std::int64_t>(v);
        // Negated as unsigned, because the smallest std::int64_t has no positive counterpart.
        return std::size_t(std::bit_width(n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n)));
    };
    switch (op) {
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Div:
    case Operator::Mod:
        return bits(l) + bits(r) > drawnBits;
    case Operator::Power: {
        // 0, 1 and −1 to any power are cheap; else about bits × exponent.
        const auto *e = std::get_if<std::int64_t>(&r);
        // The exponent is compared on its own first, so the product after it cannot overflow. 3
        // has 2 bits: 3 ^ 1000 gives 2000 and is cheap, 3 ^ 40000 gives 80000 and is over 65536.
        return bits(l) > 1 && (!e || *e > std::int64_t(drawnBits) || (*e > 0 && std::size_t(*e) * bits(l) > drawnBits));
    }
    default:
        return false;
    }
}

// The order of the tests matters: sequences and nothing are dealt with before numbers are
// demanded, and zero divisors and negative exponents are refused before `fractions` and
// `wrapping`, which rely on that.
Step Eval::arithmetic(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign)
{
    // Between any two operations, however large: a cancelled run stops
    // within one of them.
    if (!replay && I.cancelRequested()) {
        cancelled = true;
        return Step::Stop;
    }
    if (cheap && isNumber(l) && isNumber(r) && costly(op, l, r))
        return Step::Stop;
    if (op == Operator::In || lengthOf(l) || lengthOf(r))
        return onSequences(op, l, r, out, p, sign);
    if (op == Operator::Equal || op == Operator::NotEqual) {
        const bool noneL = std::holds_alternative<std::monostate>(l), noneR = std::holds_alternative<std::monostate>(r);
        if (noneL || noneR) {
            // Nothing equals only nothing, and comparing it with another value is no mistake: for
            // "nothing ≠ 3", false == false gives true.
            out = (noneL && noneR) == (op == Operator::Equal);
            return Step::Value;
        }
        if (isNumber(l) != isNumber(r))
            return fail(
                texts::fill(texts::say("Interpreter", "„%1“ vergleicht eine Zahl mit einem Wahrheitswert"), {sign}),
                p);
        const bool same = isNumber(l) ? compare(l, r) == 0 : std::get<bool>(l) == std::get<bool>(r);
        out = same == (op == Operator::Equal);
        return Step::Value;
    }
    if (!isNumber(l) || !isNumber(r))
        return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Zahlen, nicht „%2“"),
                                {sign, text(isNumber(l) ? r : l)}),
                    p);
    switch (op) {
    case Operator::Less:
        out = compare(l, r) < 0;
        return Step::Value;
    case Operator::LessEqual:
        out = compare(l, r) <= 0;
        return Step::Value;
    case Operator::Greater:
        out = compare(l, r) > 0;
        return Step::Value;
    case Operator::GreaterEqual:
        out = compare(l, r) >= 0;
        return Step::Value;
    case Operator::Compare:
        out = std::int64_t(compare(l, r));
        return Step::Value;
    default:
        break;
    }
    const auto *x = std::get_if<std::int64_t>(&l), *y = std::get_if<std::int64_t>(&r);
    // The one test for a zero divisor, ahead of every path that divides; the paths below do not
    // test again.
    if ((op == Operator::Div || op == Operator::Mod || op == Operator::Divide || op == Operator::FloorDiv
         || op == Operator::FloorMod)
        && compare(r, std::int64_t(0)) == 0)
        return fail(texts::say("Interpreter", "Division durch null"), p);
    if (op == Operator::Divide && width())
        return fail(
            texts::fill(texts::say("Interpreter", "„/“ gibt Brüche: nur beim exakten Rechnen, nicht in %1 Bit"),
                        {std::to_string(width())}),
            p);
    // Before the fractions: 0.5 ^ (−1) is refused as 2 ^ (−1) is, not taken for a huge power.
    if (op == Operator::Power && compare(r, std::int64_t(0)) < 0)
        return fail(texts::say("Interpreter", "negativer Exponent"), p);
    // Division goes this way even for two whole numbers, since 1 / 2 is not whole.
    if (op == Operator::Divide || std::holds_alternative<Fraction>(l) || std::holds_alternative<Fraction>(r))
        return fractions(op, l, r, out, p, sign);
    // Both pointers are used unchecked: in a width, numbers have to be held as std::int64_t, which
    // is what `fixed` returns.
    if (width())
        return wrapping(op, *x, *y, out, p);
    // An operation that would overflow breaks out of the switch and is done again below with
    // numbers of any length.
    if (x && y) { // 64 bits while they fit, without overflowing
        std::int64_t v;
        switch (op) {
        case Operator::Add:
            if (!__builtin_add_overflow(*x, *y, &v))
                return out = v, Step::Value;
            break;
        case Operator::Subtract:
            if (!__builtin_sub_overflow(*x, *y, &v))
                return out = v, Step::Value;
            break;
        case Operator::Multiply:
            if (!__builtin_mul_overflow(*x, *y, &v))
                return out = v, Step::Value;
            break;
        case Operator::Div:
            if (!(*y == -1 && *x == std::numeric_limits<std::int64_t>::min()))
                return out = *x / *y, Step::Value; // toward zero
            break;
        case Operator::Mod:
            // The remainder by −1 is 0, given directly because the smallest number % −1 overflows
            // in the division behind it.
            return out = *y == -1 ? 0 : *x % *y, Step::Value;
        case Operator::FloorDiv:
            if (!(*y == -1 && *x == std::numeric_limits<std::int64_t>::min())) {
                const std::int64_t q = *x / *y;
                // C++ cuts toward zero, so 1 is taken off where there is a rest and the signs
                // differ: −7 by 2 gives −3 with rest −1, hence −4.
                return out = q - ((*x % *y != 0) && ((*x < 0) != (*y < 0))), Step::Value;
            }
            break;
        case Operator::FloorMod: {
            if (*y == -1)
                return out = std::int64_t(0), Step::Value;
            const std::int64_t m = *x % *y;
            // The rest takes the divisor's sign: −7 by 2 leaves −1, and −1 + 2 = 1. The sum cannot
            // overflow, as its parts have opposite signs.
            return out = m != 0 && ((m < 0) != (*y < 0)) ? m + *y : m, Step::Value;
        }
        default:
            break;
        }
    }
    const mpz_class a = big(l), b = big(r);
    mpz_class v;
    const std::size_t bitsA = mpz_sizeinbase(a.get_mpz_t(), 2), bitsB = mpz_sizeinbase(b.get_mpz_t(), 2);
    switch (op) {
    case Operator::Add:
        v = a + b;
        break;
    case Operator::Subtract:
        v = a - b;
        break;
    case Operator::Multiply:
        // A product has as many bits as both factors together, or one fewer, so its size is known
        // before the work is done.
        if (bitsA + bitsB > I.limits.numberBits)
            return tooLarge(p);
        v = a * b;
        break;
    case Operator::Div:
        mpz_tdiv_q(v.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case Operator::Mod:
        mpz_tdiv_r(v.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case Operator::FloorDiv:
        mpz_fdiv_q(v.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case Operator::FloorMod:
        mpz_fdiv_r(v.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        break;
    case Operator::Power: {
        if (a == 0 || a == 1 || a == -1) {
            // These bases never grow, so any exponent is allowed, however long. 0 ^ 0 is 1.
            v = a == -1 && mpz_odd_p(b.get_mpz_t()) ? -1 : (a == 0 && b != 0 ? 0 : 1);
            break;
        }
        // Bounded by the limit, the exponent is far within a C long.
        if (!fitsUint64(b) || uint64Of(b) > I.limits.numberBits / (bitsA - 1))
            return tooLarge(p);
        // Here |a| is at least 2, so `bitsA` − 1 is not 0, and each factor adds at least that many
        // bits. With a limit of 1000 bits, 10 has 4 bits and exponents up to 333 get here; 10 ^
        // 333 has 1107 bits and is refused by the check after the switch.
        mpz_pow_ui(v.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(uint64Of(b)));
        break;
    }
    default:
        break;
    }
    if (mpz_sizeinbase(v.get_mpz_t(), 2) > I.limits.numberBits)
        return tooLarge(p);
    out = canonical(v);
    return Step::Value;
}

// Exact fractions, for lengths and angles; div and mod stay whole.
Step Eval::fractions(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign)
{
    const mpq_class a = ratio(l), b = ratio(r);
    const auto bits = [](const mpq_class &q) {
        return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
    };
    mpq_class v;
    switch (op) {
    case Operator::Add:
        v = a + b;
        break;
    case Operator::Subtract:
        v = a - b;
        break;
    case Operator::Multiply:
        if (bits(a) + bits(b) > I.limits.numberBits)
            return tooLarge(p);
        v = a * b;
        break;
    case Operator::Divide:
        if (bits(a) + bits(b) > I.limits.numberBits)
            return tooLarge(p);
        v = a / b;
        break;
    case Operator::Power: {
        // A fraction may stand as the exponent only if its denominator is 1.
        if (b.get_den() != 1)
            return fail(texts::say("Interpreter", "Der Exponent muss ganz sein"), p);
        if (a == 0 || b == 0) {
            v = b == 0 ? 1 : 0;
            break;
        }
        const mpz_class e = b.get_num();
        // Numerator and denominator together take at least 2 bits, so the subtraction cannot go
        // below 0; the maximum keeps the divisor at 1 for a base of 1 or −1.
        if (!fitsUint64(e) || uint64Of(e) > I.limits.numberBits / std::max<std::size_t>(1, bits(a) - 2))
            return tooLarge(p);
        mpz_class num, den;
        const auto n = static_cast<unsigned long>(uint64Of(e));
        mpz_pow_ui(num.get_mpz_t(), a.get_num_mpz_t(), n);
        mpz_pow_ui(den.get_mpz_t(), a.get_den_mpz_t(), n);
        v = mpq_class(num, den);
        v.canonicalize();
        break;
    }
    default:
        return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt ganze Zahlen"), {sign}), p);
    }
    if (bits(v) > I.limits.numberBits)
        return tooLarge(p);
    out = canonical(v);
    return Step::Value;
}

// Calculates exactly in 128 bits and lets `fixed` cut the result to the width and flag it. Expects
// what `arithmetic` has checked: a divisor other than 0 and an exponent not below 0.
Step Eval::wrapping(Operator op, std::int64_t x, std::int64_t y, Value &out, const TextPosition &p)
{
    switch (op) {
    case Operator::Add:
        out = fixed(__int128(x) + y, p);
        break;
    case Operator::Subtract:
        out = fixed(__int128(x) - y, p);
        break;
    case Operator::Multiply:
        out = fixed(__int128(x) * y, p);
        break;
    case Operator::Div: // only the smallest number by -1 leaves the width
        out = fixed(__int128(x) / y, p);
        break;
    case Operator::Mod:
        out = y == -1 ? 0 : x % y;
        break;
    case Operator::Power: {
        if (x == 0 || x == 1 || x == -1) {
            out = std::int64_t(x == -1 && (y & 1) ? -1 : (x == 0 && y != 0 ? 0 : 1));
            break;
        }
        // |x| >= 2: past 64 factors it has left any width.
        if (y <= 64) {
            // At most 64 factors of 64 bits, small enough to calculate exactly and leave the
            // wrapping to `fixed`.
            mpz_class v;
            mpz_pow_ui(v.get_mpz_t(), wide(std::int64_t(x)).get_mpz_t(), static_cast<unsigned long>(y));
            out = fixed(v, p);
            break;
        }
        // Squares and multiplies in unsigned numbers, which wrap modulo 2^64 and so keep the true
        // low 64 bits. For an exponent of 65, binary 1000001, the result takes x and x^64.
        std::uint64_t result = 1, base = std::uint64_t(x);
        for (std::uint64_t n = std::uint64_t(y); n; n >>= 1, base *= base)
            if (n & 1)
                result *= base;
        // `fixed` is not called on this path, so the wrap is noted here; with |x| at least 2 and
        // more than 64 factors it is certain.
        if (!replay && !I.entries[self].wraps) {
            I.entries[self].wraps = true;
            if (!I.firstWrap) {
                // Exact while small enough to be worth the digits.
                const long double digits = (long double)y * std::log10(std::fabs((long double)x));
                mpz_class v;
                if (digits < 1200)
                    mpz_pow_ui(v.get_mpz_t(), wide(std::int64_t(x)).get_mpz_t(),
                               static_cast<unsigned long>(y));
                I.firstWrap = FirstWrap{self, p,
                                        digits < 1200 ? exactText(v) : approximateText(digits, x < 0 && (y & 1)),
                                        width()};
            }
        }
        const int w = width();
        // Only 32 is told apart; any other width keeps the full 64 bits, so a further width would
        // need a cut of its own here.
        out = w == 32 ? std::int64_t(std::int32_t(std::uint32_t(result))) : std::int64_t(result);
        break;
    }
    default:
        break;
    }
    return Step::Value;
}

} // namespace interp
