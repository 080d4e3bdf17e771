#pragma once

// Walking through a run one step at a time, a call or a return, anywhere in
// its tree: what each step shows, the current call, the frames on the stack
// with their pending operations, the counters. A place in the tree is a way
// down from the first call, kept as runs of equal turns, so a stack two
// billion frames deep takes a few bytes. No Qt in here; the window only
// draws what this says.

#include "engine.h"

#include <optional>
#include <string>
#include <vector>

// The call a path leads to, its number in the order the calls begin (the
// first call is 0) and its depth, computed from the legs.
struct Place {
    Path path;
    Call call;
    Count number;
};
Place placeOf(const Engine &run, const Path &path);
// Only the call, without counting.
Call callAt(const Engine &run, const Path &path);

struct Frame {
    std::uint64_t depth;
    std::string text; // "Fib(5) = 3 + □"
    std::string call; // the frame's call with its arguments whole, for a tooltip
};

class Walk
{
public:
    explicit Walk(const Engine &run);

    const Engine &run() const { return m_run; }

    enum class Phase {
        Before,   // no step yet
        Entered,  // the last step began the call at the place
        Returned, // the last step was its return
    };
    Phase phase() const { return m_phase; }
    // The call the last step began or returned from.
    const Place &place() const { return m_place; }

    bool forward(); // false at the very end
    bool back();    // false at the start
    void toStart();
    // After the last return; not for a run that never ends.
    bool toEnd();
    // To the step where the call at `path` begins.
    void moveTo(const Path &path);
    // To the step where it returns; not for a call that never returns.
    bool moveToReturn(const Path &path);
    // To step `step` (0 before the first) of a run whose steps fit 64 bits.
    bool moveToStep(std::uint64_t step);

    bool atStart() const { return m_phase == Phase::Before; }
    bool atEnd() const;
    bool ends() const { return !m_total.isInfinite() && !m_failing; }

    // Steps done so far and in all: 0 before the first call.
    Count position() const;
    Count steps() const { return m_total; }
    // Calls begun so far.
    Count callsSoFar() const;
    Count totalCalls() const { return m_run.calls(m_run.root()); }
    // The stack's depth (the first call has depth 1) and the deepest so far.
    std::uint64_t depth() const;
    std::uint64_t deepestSoFar() const;

    // Where a call stands relative to the current step.
    bool begun(const Path &path) const;
    bool hasReturned(const Path &path) const;
    // The step reached the failing call: its message stands.
    bool failedHere() const;

    // The frames from the first call to the current one; of a deep stack
    // the first call and the `top` frames nearest the current one, with the
    // number of frames left out between them.
    std::vector<Frame> frames(std::uint64_t top, std::uint64_t *leftOut = nullptr) const;

    // A call as the tree shows it: "Fib(3) = 2" once it has returned;
    // `whole` with its words and lists uncut, as tooltips and saved text have it.
    std::string label(const Path &path, const Call &call, bool whole = false) const;
    // The call's text; while predictions are asked for, of a call not yet
    // begun only its name ("mc(…)"): its arguments may be the values asked.
    std::string callText(const Path &path, const Call &call, bool whole = false) const;
    void hideCallsNotBegun(bool hide) { m_hideNotBegun = hide; }
    bool hidesCallsNotBegun() const { return m_hideNotBegun; }

private:
    void set(Phase phase, Path path);

    const Engine &m_run;
    std::optional<Path> m_failing;
    Phase m_phase = Phase::Before;
    bool m_hideNotBegun = false;
    Place m_place;
    Count m_total;
};

class Run;

// A path typed as the calls on the way down: "Fib(40) → Fib(39) → Fib(37)".
// "…" between two calls goes down by first calls until the next one. The
// error says what is wrong, in German.
std::optional<Path> parsePath(const Run &run, const std::string &text, std::string *error);
// The way down as text, the first two and last two calls with "…" between
// where it is long.
std::string pathText(const Engine &run, const Path &path);
// The way as a tooltip shows it: as pathText where that lists a dozen calls
// or fewer, else the first and last calls with the number of calls between
// them, as the stack folds its middle. Built from the legs, never call by
// call, so a way two billion calls deep costs no more than a short one.
std::string pathShown(const Engine &run, const Path &path);
