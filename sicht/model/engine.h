#pragma once

// What the tree, the stack, the walk and the exports need of a run, so that
// they do not learn which engine computed it: the six functions by their
// closed forms (Run), or own definitions by the interpreter. A call is a
// small handle whose children, counts and value the engine gives on demand;
// no tree is ever built. No Qt in here.

#include "exact.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A line of a definition.
struct DefinitionLine {
    // Code: a line of a Python or Java function, shown as written.
    enum Kind { Base, Recursive, Stop, Code };
    std::string text;
    Kind kind;
};

// One call in the tree.
struct Call {
    // What the engine knows the call by (see Run and InterpretedRun).
    std::int64_t n = 0;
    std::uint64_t depth = 0; // the first call has depth 0
    bool remembered = false; // a memoised run found it in its table
};

// Which child was taken at each level on the way down from the first call.
class Path
{
public:
    // The child's index as the engine counts it: a call may have hundreds.
    struct Leg {
        int child;
        std::uint64_t times;
        friend bool operator==(const Leg &, const Leg &) = default;
    };

    std::uint64_t depth() const { return m_depth; }
    const std::vector<Leg> &legs() const { return m_legs; }
    void push(int child, std::uint64_t times = 1);
    int pop(); // the child the last level took
    int last() const { return m_legs.back().child; }
    // The child taken from depth d to d + 1.
    int at(std::uint64_t d) const;
    // The way to depth d.
    Path first(std::uint64_t d) const;
    // This way leads to `other` or to one of its callers.
    bool leadsTo(const Path &other) const { return m_depth <= other.m_depth && other.first(m_depth) == *this; }

    friend bool operator==(const Path &, const Path &) = default;
    // Preorder: a call comes before its children, an earlier sibling's
    // subtree before a later one.
    friend bool operator<(const Path &a, const Path &b);

private:
    std::vector<Leg> m_legs;
    std::uint64_t m_depth = 0;
};
// A way two billion calls deep is mostly legs: keep them small.
static_assert(sizeof(Path::Leg) <= 2 * sizeof(std::uint64_t));

// The calls of a typed way, split at each arrow ("→" or "->"), trimmed.
std::vector<std::string> wayTokens(const std::string &text);

class Engine
{
public:
    virtual ~Engine() = default;

    virtual Call root() const = 0;
    // "ack(2, 3)"
    virtual std::string text(const Call &c) const = 0;
    // The same with long words and lists whole (up to a bound), where text()
    // cuts them in the middle as a box has room for: for tooltips and saving.
    virtual std::string wholeText(const Call &c) const { return text(c); }

    // Children in the order they are called: arguments left to right, an
    // inner call before the call that uses it.
    virtual int children(const Call &c) const = 0;
    Call child(const Call &c, int index) const { return descend(c, index, 1); }
    // The call reached by taking child `index` `times` over.
    virtual Call descend(const Call &c, int index, std::uint64_t times) const = 0;
    // Calls made in the earlier siblings passed on such a way down.
    virtual Count passed(const Call &c, int index, std::uint64_t times) const = 0;

    // Calls in c's subtree, c itself included; infinite where it never ends.
    virtual Count calls(const Call &c) const = 0;
    // Levels below c, to its deepest call; none where it never ends.
    virtual std::optional<std::uint64_t> height(const Call &c) const = 0;

    // What the call returns, as shown ("8189", "wahr"); none where it never
    // returns.
    virtual std::optional<std::string> valueText(const Call &c) const = 0;
    // The same with a long word or list whole, up to a bound.
    virtual std::optional<std::string> wholeValue(const Call &c) const { return valueText(c); }
    // The value wrapped round its width; the true one as text.
    virtual bool wraps(const Call &c) const = 0;
    virtual std::string trueValue(const Call &c) const = 0;

    // The call stops the run: an error, or a limit reached there.
    virtual bool fails(const Call &c) const = 0;
    virtual std::string failure(const Call &c) const = 0;

    // The lines of the definition the call follows, and which it takes.
    virtual std::vector<DefinitionLine> definition(const Call &c) const = 0;
    virtual std::size_t branch(const Call &c) const = 0;

    // The operation the call waits on while its child `index` runs, with
    // "□" for that child: "ack(2, 3) = ack(1, □)".
    virtual std::string pending(const Call &c, int index) const = 0;

    // Repeated calls are found in a table, leaves marked remembered.
    virtual bool memoised() const = 0;

    // Why the run never ends, in German; empty if it ends.
    virtual std::string neverEnds() const = 0;

    // The way to the call the run stopped in, by an error or a limit: the
    // last call begun, the calls above it never return. None where no call
    // fails.
    virtual std::optional<Path> failing() const = 0;
    // The way to the first call whose value wraps, in the order calls
    // return; none where no value wraps.
    virtual std::optional<Path> firstWrapping() const = 0;

    // Where the definition gives something other than the mathematical
    // value, that value as text; empty where both agree or nothing is known.
    virtual std::string mathematicalValue(const Call &) const { return {}; }
    // Whether text(), or with `value` valueText() too, leaves out part of a
    // long word or list (the window's boxes show them cut in the middle).
    virtual bool shortened(const Call &, bool /*value*/) const { return false; }
    // A way typed as calls with "→" between, "…" going down by first calls
    // to the next one named; the error says what is wrong, in German.
    virtual std::optional<Path> parseWay(const std::string &text, std::string *error) const;
    // A long run of first calls can be written "…": each call in it follows
    // from the one before by a rule the reader sees.
    virtual bool firstCallsFollow() const { return true; }

    bool isBaseCase(const Call &c) const { return children(c) == 0 && !fails(c) && !c.remembered; }
};
