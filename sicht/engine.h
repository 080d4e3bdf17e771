#pragma once

// What the tree, the stack, the walk and the exports need of a run, so that
// they do not learn which engine computed it: the six functions by their
// closed forms (Run), or own definitions by the interpreter. A call is a
// small handle whose children, counts and value the engine gives on demand;
// no tree is ever built. No Qt in here.

#include "calls.h"

#include <optional>
#include <string>
#include <vector>

class Engine
{
public:
    virtual ~Engine() = default;

    virtual Call root() const = 0;
    // "ack(2, 3)"
    virtual std::string text(const Call &c) const = 0;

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

    // Why the run never ends, in German; empty if it ends.
    virtual std::string neverEnds() const = 0;

    bool isBaseCase(const Call &c) const { return children(c) == 0 && !fails(c) && !c.remembered; }
};
