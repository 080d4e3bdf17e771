#include "interpreter.h"

#include "texts.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_set>
#include <variant>

namespace {

// A fraction, held apart so that every other value stays as small as
// before: a million calls' arguments are a million values.
struct Fraction {
    std::shared_ptr<const mpq_class> q;
    friend bool operator==(const Fraction &a, const Fraction &b) { return *a.q == *b.q; }
};

// A whole number, a truth value or, in drawings, a fraction. A number that
// fits 64 bits is always kept as one, and a fraction only where it is not
// whole, so equal calls hash alike; in a fixed width every number fits and
// none is a fraction.
using Value = std::variant<std::int64_t, bool, mpz_class, Fraction>;
static_assert(sizeof(Value) == sizeof(std::variant<std::int64_t, bool, mpz_class>), "a fraction must not widen every value");

Value canonical(const mpz_class &v)
{
    if (v.fits_slong_p())
        return std::int64_t(v.get_si());
    return v;
}

Value canonical(const mpq_class &v)
{
    if (v.get_den() == 1)
        return canonical(mpz_class(v.get_num()));
    return Fraction{std::make_shared<const mpq_class>(v)};
}

mpq_class ratio(const Value &v)
{
    if (const auto *f = std::get_if<Fraction>(&v))
        return *f->q;
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return mpq_class(mpz_class(static_cast<long>(*n)));
    return mpq_class(std::get<mpz_class>(v));
}

mpz_class big(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return mpz_class(static_cast<long>(*n));
    return std::get<mpz_class>(v);
}

bool isNumber(const Value &v)
{
    return !std::holds_alternative<bool>(v);
}

std::string text(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return groupedValue(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return *t ? "wahr" : "falsch";
    if (const auto *f = std::get_if<Fraction>(&v))
        return exactText(f->q->get_num()) + "/" + exactText(f->q->get_den());
    return exactText(std::get<mpz_class>(v));
}

// An argument as it is typed in a call: digits only, so a way can name it.
std::string argumentText(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (const auto *m = std::get_if<mpz_class>(&v); m && mpz_sizeinbase(m->get_mpz_t(), 10) <= 40)
        return m->get_str();
    if (const auto *f = std::get_if<Fraction>(&v); f && mpz_sizeinbase(f->q->get_num_mpz_t(), 10) <= 40
                                                    && mpz_sizeinbase(f->q->get_den_mpz_t(), 10) <= 40)
        return f->q->get_num().get_str() + "/" + f->q->get_den().get_str();
    return text(v);
}

std::size_t limbHash(const mpz_class &m)
{
    std::size_t h = std::size_t(sgn(m)) * 0x9e3779b97f4a7c15u;
    for (std::size_t i = 0; i < mpz_size(m.get_mpz_t()); ++i)
        h = (h ^ mpz_getlimbn(m.get_mpz_t(), mp_size_t(i))) * 0x100000001b3u;
    return h;
}

std::size_t hashOf(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::hash<std::int64_t>{}(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return *t ? 0x51ed27a9u : 0x2c1b3c6du;
    if (const auto *f = std::get_if<Fraction>(&v))
        return limbHash(f->q->get_num()) * 31 + limbHash(f->q->get_den());
    return limbHash(std::get<mpz_class>(v));
}

std::size_t bytesOf(const Value &v)
{
    if (const auto *m = std::get_if<mpz_class>(&v))
        return mpz_size(m->get_mpz_t()) * sizeof(mp_limb_t);
    if (const auto *f = std::get_if<Fraction>(&v))
        return sizeof(mpq_class) + (mpz_size(f->q->get_num_mpz_t()) + mpz_size(f->q->get_den_mpz_t())) * sizeof(mp_limb_t);
    return 0;
}

// A text cut to what a message can show.
std::string cut(std::string s, std::size_t most = 160)
{
    if (s.size() <= most)
        return s;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end) + "…";
}

// A count of calls: 64 bits while it fits, a Count past that.
struct Tally {
    std::uint64_t small = 0;
    std::unique_ptr<Count> large;

    Tally() = default;
    Tally(Tally &&) = default;
    Tally &operator=(Tally &&) = default;

    Count count() const { return large ? *large : Count(small); }
    void add(const Tally &other)
    {
        std::uint64_t sum;
        if (!large && !other.large && !__builtin_add_overflow(small, other.small, &sum)) {
            small = sum;
            return;
        }
        Count total = count() + other.count();
        if (!large)
            large = std::make_unique<Count>();
        *large = std::move(total);
    }
    void set(const Count &c)
    {
        if (auto s = c.small()) {
            small = *s;
            large.reset();
        } else
            large = std::make_unique<Count>(c);
    }
};

enum class State : std::uint8_t {
    Waiting, // made, not begun: the run stopped before
    Running, // on the stack
    Done,
    Failed,  // the call the run stopped in
    Stopped, // below it on the stack when the run stopped
};

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

struct Entry {
    std::uint64_t args;   // where its arguments begin in the pool
    Value value;
    Tally calls;          // in its subtree, itself included
    std::uint64_t memoCalls = 1;
    std::uint32_t function;
    std::uint32_t height = 0;
    std::uint32_t memoHeight = 0;
    std::uint32_t creator = none; // the call that first made it
    std::uint32_t firstChild = none;
    std::uint16_t branch = 0;
    State state = State::Waiting;
    bool wraps = false;
};

enum class Step { Value, Need, Stop };

} // namespace

struct Interpreter::Impl {
    Program program;
    Arithmetic arithmetic;
    Limits limits;
    Progress *progress;
    Outcome outcome;
    bool ran = false;

    // Deques: growing never moves what is there, nor needs room for two
    // copies of a million calls at once.
    std::deque<Entry> entries;
    std::deque<Value> pool;
    // The call being looked up, as the id `none`.
    std::vector<Value> probe;
    std::uint32_t probeFunction = 0;

    struct Hash {
        const Impl *impl;
        std::size_t operator()(std::uint32_t id) const
        {
            std::size_t h = impl->function(id) * 0x9e3779b97f4a7c15u;
            for (std::size_t i = 0, n = impl->arity(id); i < n; ++i)
                h = (h ^ hashOf(impl->arg(id, i))) * 0x100000001b3u + (h >> 29);
            return h;
        }
    };
    struct Equal {
        const Impl *impl;
        bool operator()(std::uint32_t x, std::uint32_t y) const
        {
            if (impl->function(x) != impl->function(y))
                return false;
            for (std::size_t i = 0, n = impl->arity(x); i < n; ++i)
                if (!(impl->arg(x, i) == impl->arg(y, i)))
                    return false;
            return true;
        }
    };
    std::unordered_set<std::uint32_t, Hash, Equal> table{64, Hash{this}, Equal{this}};

    std::vector<std::uint32_t> stack;
    // Scratch for evaluations, one at a time: the run's children, and
    // argument lists by nesting (a deque keeps the outer ones in place).
    std::vector<std::uint32_t> children;
    std::deque<std::vector<Value>> buffers;
    std::uint32_t root = none;
    std::uint32_t justDone = none;
    std::optional<FirstWrap> firstWrap;
    std::vector<std::uint64_t> cycle;
    std::size_t bigBytes = 0;

    Impl(Program p, Arithmetic a, Limits l, Progress *pr)
        : program(std::move(p))
        , arithmetic(a)
        , limits(l)
        , progress(pr)
    {
        if (limits.bytes == 0) {
            const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
            limits.bytes = pages > 0 && size > 0 ? std::size_t(pages) * std::size_t(size) / 4 : std::size_t(1) << 30;
        }
        limits.depth = std::min<std::uint64_t>(limits.depth, none - 1);
        limits.distinctCalls = std::min<std::uint64_t>(limits.distinctCalls, none - 1);
    }

    int width() const { return arithmetic == Arithmetic::Bits32 ? 32 : arithmetic == Arithmetic::Bits64 ? 64 : 0; }
    std::uint32_t function(std::uint32_t id) const { return id == none ? probeFunction : entries[id].function; }
    std::size_t arity(std::uint32_t id) const { return program.definitions[function(id)].parameters.size(); }
    const Value &arg(std::uint32_t id, std::size_t i) const { return id == none ? probe[i] : pool[entries[id].args + i]; }

    std::string callText(std::uint32_t id) const
    {
        const Definition &d = program.definitions[function(id)];
        std::string s = d.name + "(";
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            s += (i ? ", " : "") + argumentText(arg(id, i));
        return cut(s + ")");
    }

    // The entry of the call, made if it is new and `make` is set.
    std::optional<std::uint32_t> find(std::uint32_t f, std::vector<Value> &arguments, bool make)
    {
        // A parent evaluated again asks first for the child just finished.
        if (justDone != none && entries[justDone].function == f
            && std::equal(arguments.begin(), arguments.end(), pool.begin() + std::ptrdiff_t(entries[justDone].args)))
            return justDone;
        if (!make) {
            probeFunction = f;
            probe.swap(arguments);
            const auto it = table.find(none);
            probe.swap(arguments);
            if (it != table.end())
                return *it;
            return std::nullopt;
        }
        // Made at once, and taken back if the table has it: one lookup.
        const auto id = std::uint32_t(entries.size());
        const std::size_t start = pool.size();
        Entry e;
        e.function = f;
        e.args = start;
        for (Value &v : arguments)
            pool.push_back(std::move(v));
        entries.push_back(std::move(e));
        const auto [it, fresh] = table.insert(id);
        if (!fresh) {
            entries.pop_back();
            pool.resize(start);
            return *it;
        }
        for (std::size_t i = start; i < pool.size(); ++i)
            bigBytes += bytesOf(pool[i]);
        return id;
    }

    std::size_t bytes() const
    {
        return entries.size() * sizeof(Entry) + pool.size() * sizeof(Value)
               + table.size() * (2 * sizeof(void *) + 16) + table.bucket_count() * sizeof(void *)
               + stack.capacity() * sizeof(std::uint32_t) + bigBytes;
    }

    void run(const CallRequest &request);
    void stop(Outcome::Kind kind, std::string message, std::optional<TextPosition> position = std::nullopt);
    void settle(bool failedOnTop);
};

namespace {

// One evaluation of a call's body. In a run, it stops at the first child
// not computed yet; replayed on a computed call, it lists the children and
// can draw the expression with a hole.
struct Eval {
    Interpreter::Impl &I;
    std::uint32_t self;
    bool replay;
    bool exact = false; // a replay in unbounded arithmetic, for true values
    // Where the arguments lie in the pool, which may move as it grows.
    std::uint64_t argsAt;
    const Value &arg(std::size_t i) const { return I.pool[argsAt + i]; }

    // Children seen so far, in order, and what they add up to.
    std::vector<std::uint32_t> &children;
    std::vector<std::uint32_t> ownChildren;
    std::size_t nesting = 0;
    Tally calls;
    std::uint32_t height = 0;
    std::uint64_t memoCalls = 1;
    std::uint32_t memoHeight = 0;

    // Where a replay writes down the actions and children in order.
    std::vector<Happening> *happenings = nullptr;

    std::uint32_t need = none;
    std::string error;
    std::optional<TextPosition> errorAt;
    bool limit = false; // the error is a limit, not a fault of the definition
    bool cycles = false;

    Eval(Interpreter::Impl &impl, std::uint32_t call, bool isReplay)
        : I(impl)
        , self(call)
        , replay(isReplay)
        , argsAt(impl.entries[call].args)
        , children(isReplay ? ownChildren : impl.children)
    {
        calls.small = 1;
        children.clear();
    }

    int width() const { return exact ? 0 : I.width(); }

    Step fail(std::string message, const TextPosition &p)
    {
        error = std::move(message);
        errorAt = p;
        return Step::Stop;
    }

    Step body(Value &out, std::uint16_t &branch)
    {
        const Definition &d = I.program.definitions[I.function(self)];
        for (std::size_t i = 0; i < d.cases.size(); ++i) {
            const Case &c = d.cases[i];
            branch = std::uint16_t(i); // the case being tried, for a run that stops in it
            if (c.condition) {
                Value holds;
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
            return eval(c.value, out);
        }
        return fail(texts::say("Interpreter", "Kein Fall trifft zu"), d.position);
    }

    Step eval(const Expression &e, Value &out)
    {
        using K = Expression::Kind;
        switch (e.kind) {
        case K::Number:
            if (const int w = width(); w && mpz_sizeinbase(e.number.get_mpz_t(), 2) >= std::size_t(w))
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
                const Value sum = out;
                if (const Step s = arithmetic(Operator::Add, sum, v, out, part.position, "dann"); s != Step::Value)
                    return s;
            }
            return Step::Value;
        }
        case K::Action:
            return action(e, out);
        case K::Not: {
            if (const Step s = eval(e.operands[0], out); s != Step::Value)
                return s;
            const bool *t = std::get_if<bool>(&out);
            if (!t)
                return fail(texts::say("Interpreter", "„nicht“ verlangt einen Wahrheitswert"), e.position);
            out = !*t;
            return Step::Value;
        }
        case K::Negate: {
            Value v;
            if (const Step s = eval(e.operands[0], v); s != Step::Value)
                return s;
            return arithmetic(Operator::Subtract, std::int64_t(0), v, out, e.position, "−");
        }
        case K::Abs:
        case K::Min:
        case K::Max: {
            if (const Step s = eval(e.operands[0], out); s != Step::Value)
                return s;
            if (!isNumber(out))
                return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt Zahlen"), {e.name}), e.position);
            if (e.kind == K::Abs) {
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
                if ((compare(v, out) < 0) == (e.kind == K::Min) && compare(v, out) != 0)
                    out = std::move(v);
            }
            return Step::Value;
        }
        case K::Binary:
            break;
        }
        Value left, right;
        if (const Step s = eval(e.operands[0], left); s != Step::Value)
            return s;
        if (e.op == Operator::And || e.op == Operator::Or) {
            // Only as far as needed: "n = 0 oder f(n − 1)" makes no call at 0.
            const bool *l = std::get_if<bool>(&left);
            if (!l)
                return fail(
                    texts::fill(texts::say("Interpreter", "„%1“ verlangt Wahrheitswerte"), {operatorText(e.op)}),
                    e.position);
            if (*l == (e.op == Operator::Or)) {
                out = *l;
                return Step::Value;
            }
            if (const Step s = eval(e.operands[1], right); s != Step::Value)
                return s;
            if (!std::holds_alternative<bool>(right))
                return fail(
                    texts::fill(texts::say("Interpreter", "„%1“ verlangt Wahrheitswerte"), {operatorText(e.op)}),
                    e.position);
            out = std::move(right);
            return Step::Value;
        }
        if (const Step s = eval(e.operands[1], right); s != Step::Value)
            return s;
        return arithmetic(e.op, left, right, out, e.position, operatorText(e.op));
    }

    Step call(const Expression &e, Value &out)
    {
        // Argument lists reused level by level: a call costs no allocation.
        if (I.buffers.size() <= nesting)
            I.buffers.emplace_back();
        std::vector<Value> &values = I.buffers[nesting];
        values.clear();
        ++nesting;
        for (const Expression &a : e.operands) {
            Value v;
            if (const Step s = eval(a, v); s != Step::Value)
                return --nesting, s;
            values.push_back(std::move(v));
        }
        --nesting;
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
            need = id;
            return Step::Need;
        case State::Running:
            if (!replay)
                cycles = true, need = id;
            [[fallthrough]];
        default:
            if (replay)
                children.push_back(id);
            return Step::Stop;
        }
        out = child.value;
        const bool first = child.creator == self && std::find(children.begin(), children.end(), id) == children.end();
        children.push_back(id);
        if (happenings) {
            Happening h;
            h.child = int(children.size() - 1);
            happenings->push_back(h);
        }
        if (!replay) {
            calls.add(child.calls);
            height = std::max(height, child.height + 1);
            memoCalls += first ? child.memoCalls : 1;
            memoHeight = std::max(memoHeight, first ? child.memoHeight + 1 : 1);
        }
        return Step::Value;
    }

    // An action is worth what it counts: a move or a step forward 1.
    Step action(const Expression &e, Value &out)
    {
        Value values[2];
        for (std::size_t i = 0; i < e.operands.size() && i < 2; ++i)
            if (const Step s = eval(e.operands[i], values[i]); s != Step::Value)
                return s;
        Happening h;
        switch (e.command) {
        case Command::Move:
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
            h.amount = ratio(values[0]).get_d();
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
        if (happenings)
            happenings->push_back(h);
        out = std::int64_t(e.command == Command::Move || e.command == Command::Forward ? 1 : 0);
        return Step::Value;
    }

    static int compare(const Value &a, const Value &b)
    {
        const auto *x = std::get_if<std::int64_t>(&a), *y = std::get_if<std::int64_t>(&b);
        if (x && y)
            return (*x > *y) - (*x < *y);
        if (std::holds_alternative<Fraction>(a) || std::holds_alternative<Fraction>(b))
            return cmp(ratio(a), ratio(b));
        return cmp(big(a), big(b));
    }

    void wrapped(const mpz_class &trueValue, const TextPosition &p)
    {
        if (replay)
            return;
        I.entries[self].wraps = true;
        if (!I.firstWrap)
            I.firstWrap = FirstWrap{self, p, exactText(trueValue)};
    }

    // The result in the width: wrapped, and flagged where it had to be.
    Value fixed(const mpz_class &exactValue, const TextPosition &p)
    {
        const int w = width();
        const mpz_class top = mpz_class(1) << (w - 1);
        if (exactValue >= -top && exactValue < top)
            return std::int64_t(exactValue.get_si());
        wrapped(exactValue, p);
        // The low w bits, read as two's complement.
        mpz_class low;
        mpz_fdiv_r_2exp(low.get_mpz_t(), exactValue.get_mpz_t(), mp_bitcnt_t(w));
        if (low >= top)
            low -= top * 2;
        return std::int64_t(low.get_si());
    }

    Value fixed(__int128 exactValue, const TextPosition &p)
    {
        const int w = width();
        const __int128 top = __int128(1) << (w - 1);
        if (exactValue >= -top && exactValue < top)
            return std::int64_t(exactValue);
        const auto magnitude = static_cast<unsigned __int128>(exactValue < 0 ? -exactValue : exactValue);
        mpz_class m = mpz_class(static_cast<unsigned long>(std::uint64_t(magnitude >> 64))) << 64;
        m += mpz_class(static_cast<unsigned long>(std::uint64_t(magnitude)));
        return fixed(exactValue < 0 ? mpz_class(-m) : m, p);
    }

    Step tooLarge(const TextPosition &p)
    {
        limit = true;
        return fail(texts::fill(texts::say("Interpreter", "Zahl zu groß (über %1 Binärstellen)"),
                                {grouped(I.limits.numberBits)}),
                    p);
    }

    Step arithmetic(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign)
    {
        if (op == Operator::Equal || op == Operator::NotEqual) {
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
        default:
            break;
        }
        const auto *x = std::get_if<std::int64_t>(&l), *y = std::get_if<std::int64_t>(&r);
        if ((op == Operator::Div || op == Operator::Mod || op == Operator::Divide) && compare(r, std::int64_t(0)) == 0)
            return fail(texts::say("Interpreter", "Division durch null"), p);
        if (op == Operator::Divide && width())
            return fail(
                texts::fill(texts::say("Interpreter", "„/“ gibt Brüche: nur beim exakten Rechnen, nicht in %1 Bit"),
                            {std::to_string(width())}),
                p);
        if (op == Operator::Divide || std::holds_alternative<Fraction>(l) || std::holds_alternative<Fraction>(r))
            return fractions(op, l, r, out, p, sign);
        if (op == Operator::Power && compare(r, std::int64_t(0)) < 0)
            return fail(texts::say("Interpreter", "negativer Exponent"), p);
        if (width())
            return wrapping(op, *x, *y, out, p);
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
                return out = *y == -1 ? 0 : *x % *y, Step::Value;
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
        case Operator::Power: {
            if (a == 0 || a == 1 || a == -1) {
                v = a == -1 && mpz_odd_p(b.get_mpz_t()) ? -1 : (a == 0 && b != 0 ? 0 : 1);
                break;
            }
            if (!b.fits_ulong_p() || b.get_ui() > I.limits.numberBits / (bitsA - 1))
                return tooLarge(p);
            mpz_pow_ui(v.get_mpz_t(), a.get_mpz_t(), b.get_ui());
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
    Step fractions(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign)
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
            if (b.get_den() != 1)
                return fail(texts::say("Interpreter", "Der Exponent muss ganz sein"), p);
            if (a == 0 || b == 0) {
                v = b == 0 ? 1 : 0;
                break;
            }
            const mpz_class e = b.get_num();
            if (!e.fits_ulong_p() || e.get_ui() > I.limits.numberBits / std::max<std::size_t>(1, bits(a) - 2))
                return tooLarge(p);
            mpz_class num, den;
            mpz_pow_ui(num.get_mpz_t(), a.get_num_mpz_t(), e.get_ui());
            mpz_pow_ui(den.get_mpz_t(), a.get_den_mpz_t(), e.get_ui());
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

    Step wrapping(Operator op, std::int64_t x, std::int64_t y, Value &out, const TextPosition &p)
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
                mpz_class v;
                mpz_pow_ui(v.get_mpz_t(), mpz_class(static_cast<long>(x)).get_mpz_t(), static_cast<unsigned long>(y));
                out = fixed(v, p);
                break;
            }
            std::uint64_t result = 1, base = std::uint64_t(x);
            for (std::uint64_t n = std::uint64_t(y); n; n >>= 1, base *= base)
                if (n & 1)
                    result *= base;
            if (!replay && !I.entries[self].wraps) {
                I.entries[self].wraps = true;
                if (!I.firstWrap) {
                    // Exact while small enough to be worth the digits.
                    const long double digits = (long double)y * std::log10(std::fabs((long double)x));
                    mpz_class v;
                    if (digits < 1200)
                        mpz_pow_ui(v.get_mpz_t(), mpz_class(static_cast<long>(x)).get_mpz_t(),
                                   static_cast<unsigned long>(y));
                    I.firstWrap = FirstWrap{self, p, digits < 1200 ? exactText(v)
                                                                   : approximateText(digits, x < 0 && (y & 1))};
                }
            }
            const int w = width();
            out = w == 32 ? std::int64_t(std::int32_t(std::uint32_t(result))) : std::int64_t(result);
            break;
        }
        default:
            break;
        }
        return Step::Value;
    }
};

std::string cycleText(const Interpreter::Impl &I, const std::vector<std::uint64_t> &cycle)
{
    std::string s;
    const std::size_t n = cycle.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (n > 6 && i == 3) {
            s += texts::fill(texts::say("Interpreter", " → … (%1 Aufrufe)"), {grouped(n - 5)});
            i = n - 3;
            continue;
        }
        s += (i ? " → " : "") + I.callText(std::uint32_t(cycle[i]));
    }
    return s;
}

} // namespace

void Interpreter::Impl::run(const CallRequest &request)
{
    std::vector<Value> arguments;
    const Definition &d = program.definitions[request.definition];
    const int w = width();
    for (std::size_t i = 0; i < request.arguments.size(); ++i) {
        if (request.truths[i]) {
            arguments.emplace_back(request.arguments[i] != 0);
            continue;
        }
        const mpz_class &a = request.arguments[i];
        if (w && mpz_sizeinbase(a.get_mpz_t(), 2) >= std::size_t(w) && a != -(mpz_class(1) << (w - 1))) {
            outcome = {Outcome::Failed,
                       texts::fill(texts::say("Interpreter", "Das Argument %1 für „%2“ passt nicht in %3 Bit"),
                                   {cut(a.get_str(), 40), d.parameters[i], std::to_string(w)}),
                       std::nullopt};
            return;
        }
        if (mpz_sizeinbase(a.get_mpz_t(), 2) > limits.numberBits) {
            outcome = {Outcome::Stopped,
                       texts::fill(texts::say("Interpreter", "Das Argument für „%1“ ist zu groß"), {d.parameters[i]}),
                       std::nullopt};
            return;
        }
        arguments.push_back(canonical(a));
    }
    root = *find(std::uint32_t(request.definition), arguments, true);
    entries[root].state = State::Running;
    stack.push_back(root);
    std::uint64_t steps = 0;
    while (!stack.empty()) {
        const std::uint32_t top = stack.back();
        if ((steps++ & 0x3FF) == 0) {
            if (progress) {
                progress->calls.store(entries.size(), std::memory_order_relaxed);
                if (progress->cancel.load(std::memory_order_relaxed))
                    return stop(Outcome::Stopped,
                                texts::fill(texts::say("Interpreter", "Abgebrochen bei %1"), {callText(top)}));
            }
            if (bytes() > limits.bytes)
                return stop(
                    Outcome::Stopped,
                    texts::fill(texts::say("Interpreter", "Speichergrenze von %1 MiB erreicht: abgebrochen bei %2"),
                                {grouped(limits.bytes >> 20), callText(top)}));
        }
        Eval e(*this, top, false);
        Value value;
        std::uint16_t branch = 0;
        const Step s = e.body(value, branch);
        if (s == Step::Value) {
            Entry &done = entries[top];
            done.value = std::move(value);
            bigBytes += bytesOf(done.value);
            done.calls = std::move(e.calls);
            done.height = e.height;
            done.memoCalls = e.memoCalls;
            done.memoHeight = e.memoHeight;
            done.branch = branch;
            done.firstChild = e.children.empty() ? none : e.children.front();
            done.state = State::Done;
            justDone = top;
            stack.pop_back();
            continue;
        }
        if (s == Step::Need) {
            if (stack.size() >= limits.depth)
                return stop(
                    Outcome::Stopped,
                    texts::fill(
                        texts::say("Interpreter", "Tiefe %1 erreicht, ohne dass ein Basisfall kam: abgebrochen bei %2"),
                        {grouped(limits.depth), callText(top)}));
            if (entries.size() > limits.distinctCalls)
                return stop(
                    Outcome::Stopped,
                    texts::fill(texts::say("Interpreter", "Mehr als %1 verschiedene Aufrufe: abgebrochen bei %2"),
                                {grouped(limits.distinctCalls), callText(top)}));
            entries[top].branch = branch;
            entries[e.need].state = State::Running;
            entries[e.need].creator = top;
            stack.push_back(e.need);
            continue;
        }
        entries[top].branch = branch;
        if (e.cycles) {
            const auto from = std::find(stack.begin(), stack.end(), e.need);
            cycle.assign(from, stack.end());
            cycle.push_back(e.need);
            outcome
                = {Outcome::NeverEnds,
                   texts::fill(texts::say("Interpreter", "Endet nie: %1 – derselbe Aufruf wiederholt sich ohne Ende"),
                               {cycleText(*this, cycle)}),
                   std::nullopt};
            return;
        }
        std::string message
            = where(*e.errorAt, texts::fill(texts::say("Interpreter", "%1 in %2"), {e.error, callText(top)}));
        return stop(e.limit ? Outcome::Stopped : Outcome::Failed, std::move(message), e.errorAt);
    }
    outcome = {};
}

void Interpreter::Impl::stop(Outcome::Kind kind, std::string message, std::optional<TextPosition> position)
{
    outcome = {kind, std::move(message), position};
    settle(true);
}

// The calls still on the stack count what they began: their finished
// children and the unfinished one above them.
void Interpreter::Impl::settle(bool)
{
    for (std::size_t i = stack.size(); i-- > 0;) {
        const std::uint32_t id = stack[i];
        Eval e(*this, id, true);
        Value ignored;
        std::uint16_t branch = 0;
        e.body(ignored, branch);
        Tally calls;
        calls.small = 1;
        std::uint32_t height = 0, memoHeight = 0;
        std::uint64_t memoCalls = 1;
        for (std::size_t k = 0; k < e.children.size(); ++k) {
            const Entry &child = entries[e.children[k]];
            calls.add(child.calls);
            height = std::max(height, child.height + 1);
            const bool first = child.creator == id
                               && std::find(e.children.begin(), e.children.begin() + std::ptrdiff_t(k), e.children[k])
                                      == e.children.begin() + std::ptrdiff_t(k);
            memoCalls += first ? child.memoCalls : 1;
            memoHeight = std::max(memoHeight, first ? child.memoHeight + 1 : 1);
        }
        Entry &entry = entries[id];
        entry.calls = std::move(calls);
        entry.height = height;
        entry.memoCalls = memoCalls;
        entry.memoHeight = memoHeight;
        entry.branch = branch;
        entry.firstChild = e.children.empty() ? none : e.children.front();
        entry.state = i + 1 == stack.size() ? State::Failed : State::Stopped;
    }
}

const char *arithmeticName(Arithmetic a)
{
    switch (a) {
    case Arithmetic::Bits32:
        return "32 Bit";
    case Arithmetic::Bits64:
        return "64 Bit";
    case Arithmetic::Exact:
        break;
    }
    return "exakt";
}

Interpreter::Interpreter(Program program, Arithmetic arithmetic, Limits limits, Progress *progress)
    : d(std::make_unique<Impl>(std::move(program), arithmetic, limits, progress))
{
}

Interpreter::~Interpreter() = default;

const Outcome &Interpreter::run(const CallRequest &call)
{
    if (!d->ran) {
        d->ran = true;
        d->run(call);
        if (d->progress)
            d->progress->calls.store(d->entries.size());
    }
    return d->outcome;
}

const Outcome &Interpreter::outcome() const
{
    return d->outcome;
}
const Program &Interpreter::program() const
{
    return d->program;
}
Arithmetic Interpreter::arithmetic() const
{
    return d->arithmetic;
}
std::optional<FirstWrap> Interpreter::firstWrap() const
{
    return d->firstWrap;
}
std::uint64_t Interpreter::distinctCalls() const
{
    return d->entries.size();
}
const std::vector<std::uint64_t> &Interpreter::cycle() const
{
    return d->cycle;
}

// ---- The run as the window sees it ----------------------------------------

InterpretedRun::InterpretedRun(std::shared_ptr<const Interpreter> interpreter, bool memoised)
    : m_interpreter(std::move(interpreter))
    , m_memoised(memoised)
{
}

namespace {

const Entry &entryOf(const Interpreter::Impl &I, const Call &c)
{
    return I.entries[std::size_t(c.n)];
}

} // namespace

Call InterpretedRun::root() const
{
    return {std::int64_t(m_interpreter->d->root), 0, false};
}

std::string InterpretedRun::text(const Call &c) const
{
    return m_interpreter->d->callText(std::uint32_t(c.n));
}

const std::vector<Call> &InterpretedRun::kids(const Call &c) const
{
    for (auto &[call, list] : m_recent)
        if (call.n == c.n && call.depth == c.depth && call.remembered == c.remembered)
            return list;
    if (m_recent.size() >= 64)
        m_recent.erase(m_recent.begin());
    auto &I = *m_interpreter->d;
    std::vector<Call> list;
    if (!c.remembered) {
        Eval e(I, std::uint32_t(c.n), true);
        Value ignored;
        std::uint16_t branch = 0;
        e.body(ignored, branch);
        for (std::size_t i = 0; i < e.children.size(); ++i) {
            const std::uint32_t id = e.children[i];
            const bool first = I.entries[id].creator == std::uint32_t(c.n)
                               && std::find(e.children.begin(), e.children.begin() + std::ptrdiff_t(i), id)
                                      == e.children.begin() + std::ptrdiff_t(i);
            list.push_back({std::int64_t(id), c.depth + 1, m_memoised && !first});
        }
    }
    m_recent.emplace_back(c, std::move(list));
    return m_recent.back().second;
}

std::vector<Happening> InterpretedRun::happenings(const Call &c) const
{
    std::vector<Happening> list;
    Eval e(*m_interpreter->d, std::uint32_t(c.n), true);
    e.happenings = &list;
    Value ignored;
    std::uint16_t branch = 0;
    e.body(ignored, branch);
    return list;
}

int InterpretedRun::children(const Call &c) const
{
    return int(kids(c).size());
}

Call InterpretedRun::descend(const Call &c, int index, std::uint64_t times) const
{
    const auto &I = *m_interpreter->d;
    Call at = c;
    // Round a cycle as often as it fits in one go.
    if (!I.cycle.empty() && times > I.cycle.size()) {
        const auto onCycle = [&](std::uint64_t n) {
            return std::find(I.cycle.begin(), I.cycle.end() - 1, n) != I.cycle.end() - 1;
        };
        bool same = true;
        for (std::size_t i = 0; i + 1 < I.cycle.size() && same; ++i)
            same = children({std::int64_t(I.cycle[i]), 0, false}) == index + 1;
        if (same && !m_memoised) {
            while (times > 0 && !onCycle(std::uint64_t(at.n))) {
                at = kids(at)[std::size_t(index)];
                --times;
            }
            const std::uint64_t period = I.cycle.size() - 1, rounds = times / period;
            at.depth += rounds * period;
            times -= rounds * period;
        }
    }
    for (; times > 0; --times) {
        const Entry &e = entryOf(I, at);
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
    if (c.remembered)
        return 1;
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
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

std::optional<std::string> InterpretedRun::valueText(const Call &c) const
{
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state != State::Done)
        return std::nullopt;
    return ::text(e.value);
}

std::string InterpretedRun::exactValue(const Call &c) const
{
    const Entry &e = entryOf(*m_interpreter->d, c);
    if (e.state != State::Done)
        return {};
    if (const auto *m = std::get_if<mpz_class>(&e.value))
        return m->get_str();
    if (const auto *f = std::get_if<Fraction>(&e.value))
        return f->q->get_str();
    return argumentText(e.value);
}

bool InterpretedRun::wraps(const Call &c) const
{
    return !c.remembered && entryOf(*m_interpreter->d, c).wraps;
}

std::string InterpretedRun::trueValue(const Call &c) const
{
    auto &I = *m_interpreter->d;
    if (!wraps(c))
        return {};
    // The body once more without a width, on the children's values.
    Eval e(I, std::uint32_t(c.n), true);
    e.exact = true;
    Value v;
    std::uint16_t branch = 0;
    if (e.body(v, branch) != Step::Value)
        return {};
    // Grouped, as the first wrap's true value is.
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return groupedValue(*n);
    return ::text(v);
}

bool InterpretedRun::fails(const Call &c) const
{
    return !c.remembered && entryOf(*m_interpreter->d, c).state == State::Failed;
}

std::string InterpretedRun::failure(const Call &c) const
{
    return fails(c) ? m_interpreter->outcome().message : std::string();
}

std::size_t InterpretedRun::caseTaken(const Call &c) const
{
    return entryOf(*m_interpreter->d, c).branch;
}

namespace {

bool hasCall(const Expression &e)
{
    if (e.kind == Expression::Kind::Call)
        return true;
    return std::any_of(e.operands.begin(), e.operands.end(), hasCall);
}

} // namespace

std::vector<DefinitionLine> InterpretedRun::definition(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Definition &d = I.program.definitions[entryOf(I, c).function];
    std::vector<DefinitionLine> lines;
    for (const std::string &line : d.lines)
        lines.push_back({line, DefinitionLine::Base});
    for (const Case &k : d.cases) {
        const std::size_t at = std::size_t(k.position.line - d.firstLine);
        if (at < lines.size() && (hasCall(k.value) || (k.condition && hasCall(*k.condition))))
            lines[at].kind = DefinitionLine::Recursive;
    }
    return lines;
}

std::size_t InterpretedRun::branch(const Call &c) const
{
    const auto &I = *m_interpreter->d;
    const Entry &e = entryOf(I, c);
    const Definition &d = I.program.definitions[e.function];
    return std::size_t(d.cases[e.branch].position.line - d.firstLine);
}

namespace {

// The body drawn with the child being computed as "□": what went before it
// as values, what comes after it as written, with the arguments' values.
struct Hole {
    Eval &eval;
    std::size_t hole;
    std::size_t seen = 0;

    struct Drawn {
        std::string text;
        std::optional<Value> value;
        int precedence = 9;
    };

    Drawn draw(const Expression &e)
    {
        using K = Expression::Kind;
        switch (e.kind) {
        case K::Number:
            return {e.number.get_str(), canonical(e.number)};
        case K::Fraction:
            return {e.name, canonical(e.fraction)};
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
                    s += (i ? ", " : "") + (a.value ? text(*a.value) : a.text); // "drehe(-120)", no parentheses
                }
                s += ")";
            }
            return {s, std::nullopt};
        }
        case K::Truth:
            return {e.truth ? "wahr" : "falsch", Value(e.truth)};
        case K::Parameter:
            return shown(eval.arg(e.index));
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
            if (e.kind == K::Call && known && seen <= hole) {
                if (seen++ == hole)
                    return {"□", std::nullopt};
            }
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
            return {(e.kind == K::Not ? "nicht " : "−") + body, std::nullopt, e.kind == K::Not ? 3 : 7};
        }
        case K::Binary:
            break;
        }
        Drawn left = draw(e.operands[0]);
        // A decided "und" or "oder" never looked at its right side.
        if (const bool *l = left.value ? std::get_if<bool>(&*left.value) : nullptr;
            l && (e.op == Operator::And || e.op == Operator::Or) && *l == (e.op == Operator::Or))
            return left;
        Drawn right = draw(e.operands[1]);
        if (left.value && right.value) {
            Value v;
            if (eval.eval(e, v) == Step::Value)
                return shown(v);
        }
        const int p = precedence(e.op);
        const bool power = e.op == Operator::Power;
        const auto wrap = [&](const Drawn &d, bool isRight) {
            const bool paren = d.precedence < p || (d.precedence == p && isRight != power);
            return paren ? "(" + d.text + ")" : d.text;
        };
        return {wrap(left, false) + " " + operatorText(e.op) + " " + wrap(right, true), std::nullopt, p};
    }

    static Drawn shown(const Value &v)
    {
        std::string s = text(v);
        const bool negative = s.rfind('-', 0) == 0;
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
    const std::string head = text(c) + " = ";
    for (const Case &kase : d.cases) {
        if (kase.condition) {
            Eval probe(I, id, true);
            Hole hole{probe, std::size_t(index) - calls};
            const Hole::Drawn drawn = hole.draw(*kase.condition);
            if (std::size_t(index) < calls + hole.seen)
                return cut(head + "… falls " + drawn.text, 400);
            calls += hole.seen;
            const bool *holds = drawn.value ? std::get_if<bool>(&*drawn.value) : nullptr;
            if (!holds || !*holds)
                continue;
        }
        Eval probe(I, id, true);
        Hole hole{probe, std::size_t(index) - calls};
        const Hole::Drawn drawn = hole.draw(kase.value);
        if (std::size_t(index) < calls + hole.seen)
            return cut(head + drawn.text, 400);
        break;
    }
    return head + "□";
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
    Call at = root();
    while (!fails(at)) {
        const int n = children(at);
        if (n == 0)
            return std::nullopt;
        way.push(std::uint8_t(n - 1));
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

Path InterpretedRun::wayTo(std::uint32_t id) const
{
    // Up by the calls that first made each, then down again by the same.
    const auto &I = *m_interpreter->d;
    std::vector<std::uint32_t> up;
    for (std::uint32_t at = id; at != I.root && at != none; at = I.entries[at].creator)
        up.push_back(at);
    Path way;
    Call at = root();
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        const std::vector<Call> list = kids(at);
        if (list.empty())
            break;
        std::size_t k = 0;
        while (k + 1 < list.size() && (list[k].n != std::int64_t(*it) || list[k].remembered))
            ++k;
        way.push(std::uint8_t(k));
        at = list[k];
    }
    return way;
}
