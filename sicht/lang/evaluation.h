#pragma once

// The evaluation of a call's body, shared: the run computes with it, and the
// window's replay draws children, actions and true values from it.

#include "interpreterstate.h"

#include <optional>
#include <string>
#include <vector>

namespace interp {

enum class Step { Value, Need, Stop };
// How a statement ends: on to the next, or leaving its loop or its function.
enum class Flow { Next, Break, Continue, Return };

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
    bool cancelled = false; // a run asked to stop, between two operations

    // A replay that wants only the children and actions: a part that calls
    // nothing and whose value no call, action or condition uses is left
    // out, so a body of huge arithmetic lists its children at once.
    bool listing = false;
    bool needed = true; // the value being evaluated is used
    // A replay that draws: operations on huge numbers stay as written
    // rather than being made again where the window waits for them.
    bool cheap = false;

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

    // The width the operation at hand wraps at: a Java int or long its
    // own, else the run's.
    int bits = 0;
    int width() const { return exact ? 0 : bits ? bits : I.width(); }

    // A body of statements: its variables, parameters first, what it
    // returned, the statement it is at, and how many loop rounds it made
    // (a run stopped inside a loop is replayed no further).
    std::vector<Value> frame;
    Value returned;
    std::uint16_t at = 0;
    std::uint64_t rounds = 0;
    // A replay that looks for the statement in which child `holeChild` is
    // made stops after it: `holeIn` is the statement, `holeFrame` the
    // variables and `holeFirst` the children made before it began.
    std::size_t holeChild = std::size_t(-1);
    const Statement *holeIn = nullptr;
    std::vector<Value> holeFrame;
    std::size_t holeFirst = 0;

    Step fail(std::string message, const TextPosition &p);
    Step body(Value &out, std::uint16_t &branch);
    Step eval(const Expression &e, Value &out);
    Step exec(const Statement &s, Flow &flow);
    Step exec(const std::vector<Statement> &list, Flow &flow);
    Step loopRound();
    Step condition(const Statement &s, bool &holds);
    Step round(const Statement &s, Flow &flow, bool &leave);
    Step truth(const Expression &e, bool &holds);
    Step printed(const Expression &e, std::string &out);
    Step call(const Expression &e, Value &out);
    Step action(const Expression &e, Value &out);
    static int compare(const Value &a, const Value &b);
    void wrapped(const mpz_class &trueValue, const TextPosition &p);
    Value fixed(const mpz_class &exactValue, const TextPosition &p);
    Value fixed(__int128 exactValue, const TextPosition &p);
    Step tooLarge(const TextPosition &p);
    bool costly(Operator op, const Value &l, const Value &r) const;
    Step arithmetic(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign);
    Step fractions(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign);
    Step wrapping(Operator op, std::int64_t x, std::int64_t y, Value &out, const TextPosition &p);
    // Words and lists (sequences.cpp).
    Step sequence(const Expression &e, Value &out);
    Step onSequences(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign);
    Step place(const Value &v, std::size_t size, bool end, std::size_t &out, const TextPosition &p);
    Step setElement(Value &list, const Value &where, Value v, const Statement &s);
    Step tooLong(std::size_t size, const TextPosition &p);
    Step nested(const TextPosition &p);
    static bool sameValue(const Value &a, const Value &b);
    static std::optional<int> order(const Value &a, const Value &b);
};

// The width of the operation at hand while it lives.
struct Width {
    int &bits;
    int was;
    Width(int &b, int now)
        : bits(b)
        , was(b)
    {
        b = now;
    }
    ~Width() { bits = was; }
};

} // namespace interp
