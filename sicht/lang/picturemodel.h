#pragma once

// The picture own definitions make as they run: the towers with their discs
// after the moves so far, or the turtle's drawing. Any step is found without
// replaying: each distinct call's net effect (for the towers the discs it
// takes off each peg and the ones it puts on, for the turtle its strokes as
// a count, its displacement and turn as one rigid motion, and its pen) is
// computed once, like its number of calls; the picture at a step composes
// the effects of the finished earlier siblings and the callers' own actions
// on the way down. Only the drawing's strokes are listed once, in order, so
// a step draws the first so many, and a call's strokes lie side by side in
// that list. No Qt in here.
//
// At a step the picture shows what the run did before its next call or
// return: entering a call shows the actions it makes before its first
// child, a return those its caller makes before the next child.

#include "interpreter.h"
#include "walk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One step forward of the turtle, drawn or with the pen up.
struct Stroke {
    double x1, y1, x2, y2;
    bool drawn;
};

// The turtle's strokes in the order it makes them. Each begins where the one
// before ends, so n strokes are n + 1 points and a bit each for the pen: a
// third of the memory of strokes kept whole, which counts at millions.
class Drawing
{
public:
    struct Point {
        double x, y;
    };

    std::size_t size() const { return m_points.size() - 1; }
    bool drawn(std::size_t i) const { return m_drawn[i]; }
    Stroke stroke(std::size_t i) const
    {
        return {m_points[i].x, m_points[i].y, m_points[i + 1].x, m_points[i + 1].y, drawn(i)};
    }
    // Stroke i goes from point i to point i + 1; point 0 is the origin.
    const std::vector<Point> &points() const { return m_points; }

    // The smallest box holding the origin and every stroke drawn.
    double left = 0, bottom = 0, right = 0, top = 0;

    // A stroke from the last point to `to`.
    void add(Point to, bool drawn);
    void reserve(std::size_t strokes);

private:
    std::vector<Point> m_points{{0, 0}};
    std::vector<bool> m_drawn;
};

// Where the turtle stands: heading in degrees, 0 to the right, turning
// left; y upwards.
struct Pose {
    double x = 0, y = 0, heading = 0;
    bool penDown = true;
};

constexpr std::uint64_t noCall = ~std::uint64_t(0);

struct Disc {
    int size;            // 1 the smallest
    std::uint64_t movedBy; // the call that last moved it, or noCall
};

struct Towers {
    std::vector<std::vector<Disc>> pegs; // each bottom first; peg 1 first
    std::uint64_t moves = 0;             // done so far
    bool misplaced = false;              // a larger disc lies on a smaller one
};

class PictureModel
{
public:
    // Computes every distinct call's effect once; `run` must outlive it.
    // A drawing lists at most `mostStrokes` of its strokes. Millions of calls
    // or strokes take a moment: `progress` (may be null) counts the strokes,
    // and its cancel leaves no picture.
    explicit PictureModel(const InterpretedRun &run, std::uint64_t mostStrokes = 4'000'000,
                          Progress *progress = nullptr);

    Program::Picture kind() const { return m_kind; }
    // Why there is no picture, in German; empty where there is one.
    const std::string &problem() const { return m_problem; }

    // Moves or steps forward in the whole run, and done at the walk's step.
    std::uint64_t total() const { return m_total; }
    std::uint64_t done(const Walk &walk) const;

    // The towers at the walk's step: they begin with as many discs on each
    // peg as the moves take from it, the largest at the bottom of peg 1.
    Towers towers(const Walk &walk) const;
    int pegs() const { return m_pegs; }
    int discs() const { return m_discs; }

    // The drawing's steps in order, the first `done(walk)` of them made at
    // the step; cut at the most the model lists (strokesCut says so). Never
    // changes, so it may be read from any thread while the model lives, or
    // kept longer through sharedDrawing.
    const Drawing &drawing() const { return *m_drawing; }
    std::shared_ptr<const Drawing> sharedDrawing() const { return m_drawing; }
    bool strokesCut() const { return m_drawing->size() < m_total; }
    Pose pose(const Walk &walk) const;
    // The call that made stroke i, by number; below a remembered call the
    // remembered call.
    std::uint64_t callOf(std::uint64_t stroke) const;

    // The calls of the current call's subtree, by number: [first, end).
    std::pair<std::uint64_t, std::uint64_t> current(const Walk &walk) const;
    // The strokes they make, all of them, done or not: [first, end).
    std::pair<std::uint64_t, std::uint64_t> currentStrokes(const Walk &walk) const;
    // What done, pose and currentStrokes say, found in one way down: a
    // drawing as deep as it is long takes as long as its depth to go down.
    struct TurtleStep {
        std::uint64_t done = 0;
        Pose pose;
        std::pair<std::uint64_t, std::uint64_t> strokes;
    };
    TurtleStep turtleAt(const Walk &walk) const;
    // The way to the call numbered `number`, for a click on what it made.
    Path pathOf(std::uint64_t number) const;

    // What the functions print (Python's print, Java's println), in order,
    // as many prints as they make and the first `mostPrints` of them
    // listed; done at the walk's step. Kept for a run that prints, even
    // where it has no picture.
    std::uint64_t totalPrints() const { return m_totalPrints; }
    const std::vector<std::string> &prints() const { return m_prints; }
    std::uint64_t printsDone(const Walk &walk) const;
    static constexpr std::uint64_t mostPrints = 100'000;

    // An effect, composable; public for the helpers in picturemodel.cpp.
    struct Ref {
        std::uint8_t peg;      // the disc was at `index` from the top of
        std::uint32_t index;   // peg `peg` before the effect
        std::uint64_t movedBy; // relative to the effect's first call
    };
    struct Effect {
        std::uint64_t actions = 0;
        std::uint64_t printed = 0; // lines, or parts of lines, printed
        // The turtle.
        double dx = 0, dy = 0, turn = 0;
        std::int8_t pen = -1; // -1 unchanged, 0 up, 1 down
        // The towers, pegs 1 to 8 at 1 to 8: discs taken off each peg at
        // most at any moment and in the end, and those put on, bottom first.
        std::uint32_t need[9] = {}, pops[9] = {};
        std::vector<Ref> pushes[9];
    };

private:
    const Effect &effect(const Call &c) const;
    // Both false where cancelled.
    bool computeEffects(Progress *progress);
    bool listStrokes(Progress *progress);
    // What the run did up to the walk's step, from its start; `before`,
    // where given, hears how much of it came before the call at the step.
    Effect upTo(const Walk &walk, std::uint64_t *before = nullptr) const;
    std::uint64_t count(const Call &c) const;
    // What a call does, replayed once for every distinct call.
    const std::vector<Happening> &happenings(const Call &c) const;

    const InterpretedRun &m_run;
    Program::Picture m_kind;
    std::string m_problem;
    std::uint64_t m_total = 0;
    std::uint64_t m_totalPrints = 0;
    std::vector<std::string> m_prints;
    bool m_ready = false; // every call's effect is known
    std::uint64_t m_mostStrokes;
    int m_pegs = 3, m_discs = 0;
    std::shared_ptr<Drawing> m_drawing = std::make_shared<Drawing>();
    // By a call's n, twice and once more where remembered.
    std::unordered_map<std::int64_t, Effect> m_effects;
    std::unordered_map<std::int64_t, std::vector<Happening>> m_happenings;
};
