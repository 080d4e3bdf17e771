#pragma once

// Own definitions computed at any size. Definitions are pure, so a call's
// value, its number of calls and its height follow from its arguments
// alone: each distinct call is computed once and kept in a table, and a
// count like fib(100)'s 708.449.696.358.523.830.149 calls is a sum, not a
// run. Calls go on a work stack of our own, never on the C++ stack, so a
// chain a million deep is just a long vector.
//
// A call's body is evaluated afresh after each child it had to compute, so
// a frame needs no state but its call: children already known come from the
// table. The same evaluation, replayed on a finished call, gives the window
// its children and pending operations without storing them.
//
// Interpreter does the work, which may take long (run it off the GUI
// thread, with Progress to watch and cancel it); InterpretedRun shows the
// result through Engine, plainly or as a memoised run would go. No Qt in
// here.

#include "engine.h"
#include "notation.h"
#include "progress.h"

#include <atomic>
#include <memory>

enum class Arithmetic { Exact, Bits32, Bits64 };
// "exakt", "32 Bit", "64 Bit"
const char *arithmeticName(Arithmetic a);

struct Limits {
    std::uint64_t distinctCalls = 200'000'000;
    std::uint64_t depth = 100'000'000;
    std::size_t bytes = 0;             // 0: a quarter of the machine's memory
    std::size_t numberBits = 1 << 22;  // the largest number in exact arithmetic
};

struct Outcome {
    enum Kind {
        Returned,
        NeverEnds, // a call equal to one on its own stack
        Failed,    // an error in a call: no case applies, division by zero, …
        Stopped,   // a limit was reached, or the run was cancelled
    };
    Kind kind = Returned;
    std::string message; // German, naming the call; empty where it returned
    // Where in the definitions an error lies, for the editor to mark.
    std::optional<TextPosition> position;
};

// The first operation that wrapped round its width, in the order the run
// made them.
struct FirstWrap {
    std::uint64_t call; // a Call's n
    TextPosition position;
    std::string trueValue;
    int bits = 64; // the width it wrapped in: Java's int 32, long 64
};

// Where Python or Java themselves would have stopped a recursion this deep
// (RecursionError, StackOverflowError), which Torvex runs on through.
struct LanguageLimit {
    std::uint64_t call; // a Call's n
    std::string message;
};

// What a call does, in order: an action, or one of its children (which
// does its own). Lengths and angles were exact fractions while computed;
// only here, for drawing, are they floating point.
struct Happening {
    enum Kind : std::uint8_t { Child, Move, Forward, Turn, PenUp, PenDown, Print };
    Kind kind = Child;
    int child = 0;       // of a Child: its index among the call's children
    int from = 0, to = 0; // of a Move: the pegs, from 1
    double amount = 0;   // of a Forward its length, of a Turn its degrees
    std::string text;    // of a Print: what it prints, its line end included
};

class Interpreter
{
public:
    Interpreter(Program program, Arithmetic arithmetic, Limits limits = {}, Progress *progress = nullptr);
    ~Interpreter();
    Interpreter(const Interpreter &) = delete;
    Interpreter &operator=(const Interpreter &) = delete;

    // Computes the call, once; long work, safe off the GUI thread. Where
    // the call cannot begin (an argument too wide) the outcome says so and
    // there are no calls to show: distinctCalls() is 0.
    const Outcome &run(const CallRequest &call);
    const Outcome &outcome() const;

    const Program &program() const;
    Arithmetic arithmetic() const;
    std::optional<FirstWrap> firstWrap() const;
    std::optional<LanguageLimit> languageLimit() const;
    std::uint64_t distinctCalls() const;
    // The repeating calls of a run that never ends, as n of a Call, the
    // first one again last.
    const std::vector<std::uint64_t> &cycle() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
    friend class InterpretedRun;
};

// A finished computation as the window sees it. `memoised`: as the same
// definitions run with a table of calls already computed, where a repeated
// call is a leaf marked remembered.
class InterpretedRun final : public Engine
{
public:
    explicit InterpretedRun(std::shared_ptr<const Interpreter> interpreter, bool memoised = false);

    const Interpreter &interpreter() const { return *m_interpreter; }
    bool memoised() const override { return m_memoised; }
    // The value in all its digits, for saving; valueText shortens it.
    std::string exactValue(const Call &c) const;
    // The call with its arguments whole, as typed (text() cuts long words
    // and lists in the middle, as a box shows them): for tooltips and saving.
    std::string wholeText(const Call &c) const override;
    // A word or list returned whole (up to a bound), a number as valueText.
    std::optional<std::string> wholeValue(const Call &c) const override;
    // The case the call takes, counted from 0 in its definition.
    std::size_t caseTaken(const Call &c) const;
    // Its actions and children in the order it makes them, replayed; of a
    // remembered call what the call it repeats did.
    std::vector<Happening> happenings(const Call &c) const;

    Call root() const override;
    std::string text(const Call &c) const override;
    int children(const Call &c) const override;
    Call descend(const Call &c, int index, std::uint64_t times) const override;
    Count passed(const Call &c, int index, std::uint64_t times) const override;
    Count calls(const Call &c) const override;
    std::optional<std::uint64_t> height(const Call &c) const override;
    std::optional<std::string> valueText(const Call &c) const override;
    bool wraps(const Call &c) const override;
    std::string trueValue(const Call &c) const override;
    bool fails(const Call &c) const override;
    std::string failure(const Call &c) const override;
    bool shortened(const Call &c, bool value) const override;
    std::vector<DefinitionLine> definition(const Call &c) const override;
    std::size_t branch(const Call &c) const override;
    std::string pending(const Call &c, int index) const override;
    std::string neverEnds() const override;
    std::optional<Path> failing() const override;
    std::optional<Path> firstWrapping() const override;
    // The way to the call at which the language would have stopped.
    std::optional<Path> languageLimitPath() const;

    // A list of numbers as bars: each number's height, and its text.
    struct Bars {
        std::vector<double> heights;
        std::vector<std::string> labels;
    };
    // The lists of numbers a call takes (by the parameter's place) and,
    // once it has returned, the one it gives. Words and other lists have no bars.
    struct CallBars {
        std::vector<std::pair<std::size_t, Bars>> arguments;
        std::optional<Bars> value;
    };
    CallBars bars(const Call &c) const;
    // Whether the first call takes or gives a list of numbers: a run a
    // pane of bars shows (merge sort, quicksort, a list's sum).
    bool hasBars() const;

private:
    // The way to where the call `id` is first made.
    Path wayTo(std::uint32_t id) const;
    std::string pendingStatement(const Call &c, int index) const;

    // The children of a call with their remembered marks, replayed.
    const std::vector<Call> &kids(const Call &c) const;

    std::shared_ptr<const Interpreter> m_interpreter;
    bool m_memoised;
    mutable std::vector<std::pair<Call, std::vector<Call>>> m_recent;
};
