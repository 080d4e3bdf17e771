#pragma once

// Walking through a recorded run one step at a time, a call or a return,
// and what each step shows: the current call, the frames on the stack with
// their pending operations, the branch of the definition, the counters.
// No Qt in here; the window only draws what this says.

#include "calls.h"
#include "exact.h"

#include <optional>
#include <string>
#include <vector>

// The definition of a function, line by line, and which line a call takes.
struct DefinitionLine {
    enum Kind { Base, Recursive, Stop };
    std::string text;
    Kind kind;
};
const std::vector<DefinitionLine> &definition(Function f);

struct Frame {
    std::uint32_t call;
    std::string text; // "Fib(5) = 3 + □"
};

class Walk
{
public:
    // Records at most `limit` calls; a run that does not end within them is
    // recorded in stages, up to Recording::stagedLimit.
    explicit Walk(const Input &input, std::uint32_t limit = Recording::callLimit);

    const Recording &recording() const { return m_recording; }
    const Input &input() const { return m_recording.input(); }

    // Steps done so far: 0 before the first call, steps() at the end.
    std::uint32_t position() const { return m_position; }
    std::uint32_t steps() const { return m_recording.steps(); }

    bool forward(); // false at the very end
    bool back();    // false at the start
    void toStart() { m_position = 0; }
    // To the end of what is recorded; there, a never-ending run is recorded
    // further first.
    void toEnd();
    void moveTo(std::uint32_t position);
    // To the step where a call begins.
    void moveToCall(std::uint32_t call);

    // Whether stepping on can record more of a run that has not ended.
    bool canGoOn() const;
    bool atEnd() const { return m_position == steps() && !canGoOn(); }

    // The call running now (none before the first call and after the last
    // return), and the call that has just returned (none unless the last
    // step was a return).
    std::uint32_t current() const;
    std::uint32_t justReturned() const;
    // Calls begun so far, and the stack's depth and deepest depth so far
    // (the first call has depth 1).
    std::uint32_t callsSoFar() const;
    std::uint32_t depth() const;
    std::uint32_t deepestSoFar() const;

    // The frames from the first call to the current one; of a deep stack
    // the first call and the `top` frames nearest the current one, with the
    // number of frames left out between them.
    std::vector<Frame> frames(std::uint32_t top, std::uint32_t *leftOut = nullptr) const;

    // The line of the definition the call takes; none while it is not known yet.
    std::optional<std::size_t> branch(std::uint32_t call) const;

    // A call as the tree and the outline show it: "Fib(3) = 2".
    std::string label(std::uint32_t call) const;
    bool isBaseCase(std::uint32_t call) const;
    // Visible at the current position: begun, and returned.
    bool begun(std::uint32_t call) const { return m_recording.enterStep(call) < m_position; }
    bool hasReturned(std::uint32_t call) const { return m_recording.leaveStep(call) < m_position; }
    bool wraps(std::uint32_t call) const;

    const std::optional<Wrap> &wrap() const { return m_wrap; }

    // Why the run never ends, in the dialogs' words; empty if it ends.
    std::string neverEnds() const;
    // The step the failure happens at, reached: its message.
    bool failedHere() const;

    // Totals as text: "9", "unendlich", "204668309".
    std::string totalCallsText() const;

    // What the student should know about where the recording stops; empty
    // while all is recorded.
    std::string limitText() const;

private:
    void recordFurther();

    std::uint32_t m_limit; // the most calls this run records
    Recording m_recording;
    std::uint32_t m_position = 0;
    std::optional<Wrap> m_wrap;
    std::optional<std::int32_t> m_threshold;
};

// "1.234.567", as German text groups digits.
std::string grouped(std::uint64_t n);
