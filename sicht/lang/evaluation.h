#pragma once

// The evaluation of a call's body, shared: the run computes with it, and the
// window's replay draws children, actions and true values from it.

#include "interpreterstate.h"

#include <optional>
#include <string>
#include <vector>

namespace interp {

enum class Step { Value, Need, Stop };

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

    int width() const { return exact ? 0 : I.width(); }

    Step fail(std::string message, const TextPosition &p);
    Step body(Value &out, std::uint16_t &branch);
    Step eval(const Expression &e, Value &out);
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
};

} // namespace interp
