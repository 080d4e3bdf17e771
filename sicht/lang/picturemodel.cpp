/*
 * Computes what a run of own definitions draws, moves or prints as composable Effects, one for
 * each distinct call, so any step of a walk is reached by combining effects instead of replaying
 * the run. The constructor has computeEffects fill m_happenings and m_effects from the leaves up,
 * then takes the totals from the root's effect and has listStrokes write out strokes and printed
 * lines in order. Queries for a step go through upTo, which walks the path down and appends the
 * effects of finished siblings. callOf and pathOf descend the same tree by comparing stroke and
 * call counts. Calls are numbered in the order they start, the root being 0, and both append and
 * the descents rely on that numbering.
 */
#include "picturemodel.h"

#include "texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Effect = PictureModel::Effect;
using Ref = PictureModel::Ref;

// Past this many discs in play the towers are no picture any more.
constexpr std::uint32_t mostDiscs = 1000;
// Thrown by append from deep inside a composition and caught in the constructor, which turns it
// into m_problem.
struct TooManyDiscs {};

// Saturates instead of wrapping: a sum that overflows becomes noCall − 1, so a count too large for
// 64 bits stays huge rather than turning small.
std::uint64_t add(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum;
    return __builtin_add_overflow(a, b, &sum) ? noCall - 1 : sum;
}

// Exact at right angles, so a square closes and a Hilbert curve stays on
// its grid however long the turns compose.
void turnBy(double degrees, double *c, double *s)
{
    // fmod keeps the sign, so r lies strictly between −360 and 360. For −90 the quarter is −1, q
    // becomes (−1 + 4) % 4 = 3, and the tables give cosine 0 and sine −1.
    const double r = std::fmod(degrees, 360.0);
    const double quarter = r / 90.0;
    if (quarter == std::floor(quarter)) {
        static const double cosines[] = {1, 0, -1, 0}, sines[] = {0, 1, 0, -1};
        const int q = (int(quarter) % 4 + 4) % 4;
        *c = cosines[q];
        *s = sines[q];
        return;
    }
    const double radians = r * std::numbers::pi / 180.0;
    *c = std::cos(radians);
    *s = std::sin(radians);
}

// a, then b, whose calls are numbered from `shift` on.
void append(Effect &a, const Effect &b, std::uint64_t shift)
{
    // Works in place: `a` is what happened first and `b` is told relative to where `a` ended.
    // Throws TooManyDiscs when a peg would need or hold more than mostDiscs, which may leave `a`
    // half changed.
    a.actions = add(a.actions, b.actions);
    a.printed = add(a.printed, b.printed);
    double c, s;
    // b's displacement was computed with heading 0, so it is rotated by a's turn before it is
    // added: after a turn of 90, a step of dx = 10 adds 10 to dy. This has to come before a.turn
    // takes in b.turn.
    turnBy(a.turn, &c, &s);
    a.dx += c * b.dx - s * b.dy;
    a.dy += s * b.dx + c * b.dy;
    a.turn = std::fmod(a.turn + b.turn, 360.0);
    if (b.pen >= 0)
        a.pen = b.pen;

    // Turtle and print effects touch no peg and stop here. pops needs no test of its own, because
    // need is at least as large as pops.
    bool towers = false;
    for (int p = 1; p <= 8 && !towers; ++p)
        towers = b.need[p] || !b.pushes[p].empty();
    if (!towers)
        return;
    // b's discs were counted from the top of what a left; below what a put
    // on lies what a found there.
    std::vector<Ref> added[9];
    // All of b's discs are looked up before the loop below changes a.pushes and a.pops, since a
    // disc put on one peg may come from any other. Example: `a` moves 1 to 2 and `b` moves 2 to 3;
    // b's disc is index 0 of peg 2, which is a's disc from index 0 of peg 1, so together they move
    // 1 to 3.
    for (int p = 1; p <= 8; ++p)
        for (const Ref &r : b.pushes[p]) {
            const auto &on = a.pushes[r.peg];
            if (r.index < on.size()) {
                // index counts from the top while pushes is stored bottom first, hence the
                // reversal. The disc keeps its origin before `a`, but its last mover is now the
                // call in `b`.
                Ref d = on[on.size() - 1 - r.index];
                d.movedBy = add(r.movedBy, shift);
                added[p].push_back(d);
            } else {
                // Deeper than a's own discs: if `a` took 2 off this peg and put 1 on, index 3
                // after `a` is index 2 + (3 − 1) = 4 before it.
                const std::uint64_t index = std::uint64_t(a.pops[r.peg]) + (r.index - on.size());
                if (index >= mostDiscs)
                    throw TooManyDiscs{};
                added[p].push_back({r.peg, std::uint32_t(index), add(r.movedBy, shift)});
            }
        }
    for (int p = 1; p <= 8; ++p) {
        auto &on = a.pushes[p];
        // `b` first uses up the discs `a` left on top and reaches below them for the rest. With
        // a.pops 1, two discs put on by `a` and b.need 3, the peg must have held 1 + 1 = 2 discs
        // before `a`.
        if (b.need[p] > on.size()) {
            const std::uint64_t need = std::uint64_t(a.pops[p]) + (b.need[p] - on.size());
            if (need > mostDiscs)
                throw TooManyDiscs{};
            a.need[p] = std::max(a.need[p], std::uint32_t(need));
        }
        // Taking off more than `a` put on removes all of a's discs and digs on into the original
        // ones; otherwise just a's topmost go.
        if (b.pops[p] > on.size()) {
            a.pops[p] += std::uint32_t(b.pops[p] - on.size());
            on.clear();
        } else
            on.resize(on.size() - b.pops[p]);
        on.insert(on.end(), added[p].begin(), added[p].end());
        if (on.size() > mostDiscs)
            throw TooManyDiscs{};
    }
}

// Appends one happening of the call numbered `number` to `e`. It is told as if it stood alone,
// heading 0 and mover 0; append turns it into place and shifts the mover to `number`. Calls are
// left to the callers, which append the child's whole effect.
void act(Effect &e, const Happening &h, std::uint64_t number)
{
    Effect one;
    switch (h.kind) {
    case Happening::Child:
        return;
    case Happening::Move:
        one.actions = 1;
        one.need[h.from] = one.pops[h.from] = 1;
        // The moved disc is the one that lay on top of the source peg, index 0 before the move.
        one.pushes[h.to].push_back({std::uint8_t(h.from), 0, 0});
        break;
    case Happening::Forward:
        one.actions = 1;
        one.dx = h.amount;
        break;
    case Happening::Turn:
        one.turn = std::fmod(h.amount, 360.0);
        break;
    case Happening::PenUp:
    case Happening::PenDown:
        one.pen = h.kind == Happening::PenDown;
        break;
    case Happening::Print:
        one.printed = 1;
        break;
    }
    append(e, one, number);
}

// A call and its remembered twin need separate entries, since their movedBy numbers differ: n = 3
// gives 6 and 7.
std::int64_t keyOf(const Call &c)
{
    return c.n * 2 + c.remembered;
}

} // namespace

// m_ready says whether upTo can answer and m_problem why there is no picture. Both can be set
// together: definitions that print without drawing keep their problem text and still have effects
// and prints.
PictureModel::PictureModel(const InterpretedRun &run, std::uint64_t mostStrokes, Progress *progress)
    : m_run(run)
    , m_kind(run.interpreter().program().picture)
    , m_mostStrokes(mostStrokes)
{
    // With neither picture nor prints there is nothing to compute. With prints alone the work goes
    // on, so that totalPrints, prints and printsDone have their answers.
    const bool prints = run.interpreter().program().prints;
    if (m_kind == Program::Picture::None) {
        m_problem = texts::say("PictureModel", "Diese Definitionen ziehen keine Scheiben und zeichnen nicht.");
        if (!prints)
            return;
    }
    if (run.interpreter().outcome().kind != Outcome::Returned) {
        m_problem = texts::say("PictureModel", "Ein Bild gibt es nur für einen Aufruf, der endet.");
        return;
    }
    const std::string cancelled = texts::say("PictureModel", "Das Vorbereiten des Bildes ist abgebrochen.");
    try {
        if (!computeEffects(progress)) {
            m_effects.clear();
            m_problem = cancelled;
            return;
        }
    } catch (const TooManyDiscs &) {
        m_effects.clear();
        m_problem = texts::fill(texts::say("PictureModel", "Zu viele Scheiben für ein Bild (höchstens %1)."),
                                {std::to_string(mostDiscs)});
        return;
    }
    m_ready = true;
    const Effect &all = effect(run.root());
    m_total = all.actions;
    m_totalPrints = all.printed;
    if (m_kind == Program::Picture::Towers) {
        // need at the root is what each peg must hold at the start for every move to find a disc.
        // append bounds each peg alone, so the sum over the pegs is checked again here.
        for (int p = 1; p <= 8; ++p)
            m_discs += int(all.need[p]);
        if (m_discs > int(mostDiscs)) {
            m_ready = false;
            m_problem = texts::fill(texts::say("PictureModel", "Zu viele Scheiben für ein Bild (höchstens %1)."),
                                    {std::to_string(mostDiscs)});
            return;
        }
        if (prints && !listStrokes(progress))
            m_problem = cancelled;
    } else if (!listStrokes(progress)) {
        m_ready = false;
        m_problem = cancelled;
    }
}

// Keyed by n alone, so a remembered call finds the list of its first computation. at() throws for
// a call that computeEffects did not expand.
const std::vector<Happening> &PictureModel::happenings(const Call &c) const
{
    return m_happenings.at(c.n);
}

std::uint64_t PictureModel::count(const Call &c) const
{
    const Count n = m_run.calls(c);
    const auto small = n.small();
    return small ? *small : noCall - 1;
}

// Throws when the effect is not there, so callers must have checked m_ready or the walk's phase
// through upTo or m_problem.
const PictureModel::Effect &PictureModel::effect(const Call &c) const
{
    return m_effects.at(keyOf(c));
}

// From the leaves up, on a stack of our own: a chain of calls may be deep.
bool PictureModel::computeEffects(Progress *progress)
{
    // A call stays on the stack until the effects of all its children are known: the first visit
    // pushes the missing ones, a later visit combines them.
    std::vector<Call> todo{m_run.root()};
    for (std::uint64_t turn = 0; !todo.empty(); ++turn) {
        if (progress && turn % 4096 == 0 && progress->cancel)
            return false;
        const Call c = todo.back();
        // A call can be pushed more than once, for instance when two callers wait for it or one
        // caller uses it twice. Later copies are dropped here.
        if (m_effects.count(keyOf(c))) {
            todo.pop_back();
            continue;
        }
        if (c.remembered) {
            // A call found in the table does at once what it did the first time.
            const Call first{c.n, c.depth, false};
            if (!m_effects.count(keyOf(first))) {
                todo.push_back(first);
                continue;
            }
            Effect e = effect(first);
            // A remembered call starts no calls below it, so each disc it moves counts as moved by
            // the call itself, number 0 relative to its own start.
            for (auto &on : e.pushes)
                for (Ref &r : on)
                    r.movedBy = 0;
            m_effects.emplace(keyOf(c), std::move(e));
            todo.pop_back();
            continue;
        }
        auto &list = m_happenings[c.n];
        if (list.empty())
            list = m_run.happenings(c);
        bool ready = true;
        for (const Happening &h : list) {
            if (h.kind != Happening::Child)
                continue;
            const Call child = m_run.child(c, h.child);
            if (!m_effects.count(keyOf(child))) {
                todo.push_back(child);
                ready = false;
            }
        }
        if (!ready)
            continue;
        Effect e;
        // Relative to this call, which is 0, its first child is number 1. Children with 5 and 3
        // calls start at 1 and 6, and a third one would start at 9.
        std::uint64_t offset = 1;
        for (const Happening &h : list) {
            if (h.kind != Happening::Child) {
                act(e, h, 0);
                if (h.kind == Happening::Move)
                    m_pegs = std::max({m_pegs, h.from, h.to});
                continue;
            }
            const Call child = m_run.child(c, h.child);
            append(e, effect(child), offset);
            offset = add(offset, count(child));
        }
        m_effects.emplace(keyOf(c), std::move(e));
        todo.pop_back();
    }
    return true;
}

// The box grows for drawn strokes alone. It takes in the start point too, because pen-up steps may
// have carried the turtle outside the box without widening it. `from` has to be read before `to`
// becomes the last point.
void Drawing::add(Point to, bool drawn)
{
    if (drawn) {
        const Point from = m_points.back();
        left = std::min({left, from.x, to.x});
        right = std::max({right, from.x, to.x});
        bottom = std::min({bottom, from.y, to.y});
        top = std::max({top, from.y, to.y});
    }
    m_points.push_back(to);
    m_drawn.push_back(drawn);
}

// One point more than strokes, because point 0 exists before the first stroke.
void Drawing::reserve(std::size_t strokes)
{
    m_points.reserve(strokes + 1);
    m_drawn.reserve(strokes);
}

// The drawing once through, in the order the run makes it.
bool PictureModel::listStrokes(Progress *progress)
{
    struct Frame {
        Call call;
        const std::vector<Happening> *happenings;
        std::size_t next = 0;
    };
    Pose at;
    std::vector<Frame> stack;
    stack.push_back({m_run.root(), &happenings(m_run.root()), 0});
    // Towers and printing definitions list no strokes, so `most` is 0 for them and the walk serves
    // the printed lines alone.
    const std::uint64_t most = m_kind == Program::Picture::Turtle ? std::min(m_total, m_mostStrokes) : 0;
    const std::uint64_t mostLines = std::min(m_totalPrints, mostPrints);
    Drawing &d = *m_drawing;
    d.reserve(std::size_t(most));
    // Stops as soon as both lists are full, without walking the rest of the run.
    while (!stack.empty() && (d.size() < most || m_prints.size() < mostLines)) {
        Frame &f = stack.back();
        if (f.next == f.happenings->size()) {
            stack.pop_back();
            continue;
        }
        // The happening is copied and `next` moved on before a child is pushed: the push may move
        // the frames in memory and leave `f` dangling.
        const Happening h = (*f.happenings)[f.next++];
        switch (h.kind) {
        case Happening::Child: {
            Call child = m_run.child(f.call, h.child);
            // A remembered call repeats what its first did.
            child.remembered = false;
            stack.push_back({child, &happenings(child), 0});
            break;
        }
        case Happening::Print:
            if (m_prints.size() < mostLines)
                m_prints.push_back(h.text);
            break;
        case Happening::Forward: {
            // The strokes can be full while printed lines are still being collected; further steps
            // are then skipped.
            if (d.size() >= most)
                break;
            double c, s;
            turnBy(at.heading, &c, &s);
            at.x += c * h.amount;
            at.y += s * h.amount;
            d.add({at.x, at.y}, at.penDown);
            if (progress && d.size() % 65536 == 0) {
                progress->strokes = d.size();
                if (progress->cancel) {
                    // Replacing the drawing can destroy the one `d` refers to, so nothing may
                    // touch `d` afterwards and the function returns at once.
                    m_drawing = std::make_shared<Drawing>();
                    m_prints.clear();
                    return false;
                }
            }
            break;
        }
        case Happening::Turn:
            at.heading = std::fmod(at.heading + h.amount, 360.0);
            break;
        case Happening::PenUp:
        case Happening::PenDown:
            at.penDown = h.kind == Happening::PenDown;
            break;
        case Happening::Move:
            break;
        }
    }
    if (progress)
        progress->strokes = d.size();
    return true;
}

// Goes down the walk's path one call at a time, adding on each level what the caller did before
// the child on the way: its own actions and its finished earlier children. `number` is the number
// of the call `at`. Before the walk starts, or without effects, the result is empty.
PictureModel::Effect PictureModel::upTo(const Walk &walk, std::uint64_t *before) const
{
    Effect acc;
    if (before)
        *before = 0;
    if (!m_ready || walk.phase() == Walk::Phase::Before)
        return acc;
    const bool returned = walk.phase() == Walk::Phase::Returned;
    const std::uint64_t depth = walk.place().path.depth();
    Call at = m_run.root();
    std::uint64_t number = 0, step = 0;
    // A leg stands for `times` steps into the same child index, so a leg with child 0 and times 3
    // goes down three calls.
    for (const Path::Leg &leg : walk.place().path.legs())
        for (std::uint64_t t = 0; t < leg.times; ++t, ++step) {
            const bool last = step + 1 == depth;
            std::uint64_t offset = 1;
            Call next = at;
            std::uint64_t nextNumber = number;
            bool after = false; // past the child on the way
            for (const Happening &h : happenings(at)) {
                if (h.kind != Happening::Child) {
                    act(acc, h, number);
                    continue;
                }
                if (after)
                    break; // the caller's next child is still to come
                const Call child = m_run.child(at, h.child);
                const std::uint64_t childNumber = add(number, offset);
                offset = add(offset, count(child));
                if (h.child != leg.child) {
                    append(acc, effect(child), childNumber);
                    continue;
                }
                next = child;
                nextNumber = childNumber;
                // What has been added so far is just what came before the call at the step starts,
                // the begin of its strokes in the drawing's list.
                if (last && before)
                    *before = acc.actions;
                if (!(last && returned))
                    break;
                // The call at the step has returned: all it did, then what
                // its caller does before its next child.
                append(acc, effect(child), childNumber);
                after = true;
            }
            at = next;
            number = nextNumber;
        }
    // With no legs the loop above did nothing; a returned root has done the whole run.
    if (depth == 0 && returned) {
        append(acc, effect(at), 0);
        return acc;
    }
    if (!returned && at.remembered) {
        // Taken from the table: all it did, at once.
        append(acc, effect(at), number);
        return acc;
    }
    // The call has just been entered: its own actions up to its first child are shown at once.
    if (!returned)
        for (const Happening &h : happenings(at)) {
            if (h.kind == Happening::Child)
                break;
            act(acc, h, number);
        }
    return acc;
}

std::uint64_t PictureModel::printsDone(const Walk &walk) const
{
    return upTo(walk).printed;
}

std::uint64_t PictureModel::done(const Walk &walk) const
{
    return upTo(walk).actions;
}

Towers PictureModel::towers(const Walk &walk) const
{
    Towers t;
    if (m_kind != Program::Picture::Towers || !m_problem.empty())
        return t;
    const Effect &all = effect(m_run.root());
    // The first discs: the largest at the bottom of peg 1, the next ones
    // on the following pegs.
    std::vector<std::vector<Disc>> start(std::size_t(m_pegs) + 1);
    // Sizes are dealt downwards from m_discs: with 2 discs needed on peg 1 and 1 on peg 2, peg 1
    // gets 3 and 2 and peg 2 gets 1.
    int size = m_discs;
    for (int p = 1; p <= m_pegs; ++p)
        for (std::uint32_t i = 0; i < all.need[p]; ++i)
            start[std::size_t(p)].push_back({size--, noCall});
    const Effect e = upTo(walk);
    t.moves = e.actions;
    t.pegs.resize(std::size_t(m_pegs));
    for (int p = 1; p <= m_pegs; ++p) {
        auto &on = t.pegs[std::size_t(p - 1)];
        on = start[std::size_t(p)];
        // First what the moves took off the original pegs, then, in the next loop, what they put
        // on. Discs that stay keep noCall as their mover.
        on.resize(on.size() - std::min<std::size_t>(on.size(), e.pops[p]));
    }
    for (int p = 1; p <= m_pegs; ++p)
        for (const Ref &r : e.pushes[p]) {
            const auto &from = start[r.peg];
            if (r.index >= from.size())
                continue; // cannot be: the start holds what the moves need
            t.pegs[std::size_t(p - 1)].push_back({from[from.size() - 1 - r.index].size, r.movedBy});
        }
    for (const auto &on : t.pegs)
        for (std::size_t k = 1; k < on.size(); ++k)
            t.misplaced = t.misplaced || on[k].size > on[k - 1].size;
    return t;
}

namespace {

// The accumulated turn lies between −360 and 360, so −90 becomes 270. A pen of −1, not changed so
// far, counts as down, since the turtle starts with the pen down.
Pose poseOf(const Effect &e)
{
    Pose p;
    p.x = e.dx;
    p.y = e.dy;
    p.heading = e.turn < 0 ? e.turn + 360 : e.turn;
    p.penDown = e.pen != 0;
    return p;
}

} // namespace

Pose PictureModel::pose(const Walk &walk) const
{
    return poseOf(upTo(walk));
}

PictureModel::TurtleStep PictureModel::turtleAt(const Walk &walk) const
{
    TurtleStep s;
    std::uint64_t before = 0;
    const Effect e = upTo(walk, &before);
    s.done = e.actions;
    s.pose = poseOf(e);
    // The range covers all the strokes of the call at the step, including those still to come, so
    // it may end after `done`.
    if (m_problem.empty() && walk.phase() != Walk::Phase::Before)
        s.strokes = {before, add(before, effect(walk.place().call).actions)};
    return s;
}

std::pair<std::uint64_t, std::uint64_t> PictureModel::current(const Walk &walk) const
{
    if (walk.phase() == Walk::Phase::Before)
        return {0, 0};
    const auto first = walk.place().number.small();
    if (!first)
        return {0, 0};
    return {*first, add(*first, count(walk.place().call))};
}

std::pair<std::uint64_t, std::uint64_t> PictureModel::currentStrokes(const Walk &walk) const
{
    return turtleAt(walk).strokes;
}

// Down from the first call, past the children whose strokes all come before.
std::uint64_t PictureModel::callOf(std::uint64_t stroke) const
{
    Call at = m_run.root();
    std::uint64_t number = 0, before = 0;
    for (bool down = true; down && !at.remembered;) {
        down = false;
        std::uint64_t offset = 1;
        for (const Happening &h : happenings(at)) {
            if (h.kind == Happening::Forward) {
                // `before` counts the strokes made ahead of this happening and stays at or below
                // `stroke`, so the unsigned difference below cannot wrap. With children of 4 and 6
                // strokes, stroke 5 skips the first, as 5 is not below 4, and enters the second,
                // as 5 − 4 = 1 is below 6.
                if (before == stroke)
                    return number;
                ++before;
            }
            if (h.kind != Happening::Child)
                continue;
            const Call child = m_run.child(at, h.child);
            const std::uint64_t made = effect(child).actions;
            if (stroke - before < made) {
                at = child;
                number = add(number, offset);
                down = true;
                break;
            }
            offset = add(offset, count(child));
            before = add(before, made);
        }
    }
    return number;
}

// Each child owns the numbers from `first` up to `first` plus its number of calls. With children
// of 5 and 3 calls under the root, number 7 is not below 6 but below 9, so the way goes into the
// second child, which is number 6.
Path PictureModel::pathOf(std::uint64_t number) const
{
    Path way;
    Call at = m_run.root();
    std::uint64_t here = 0;
    while (here != number) {
        std::uint64_t first = add(here, 1);
        bool found = false;
        for (int k = 0, n = m_run.children(at); k < n && !found; ++k) {
            const Call child = m_run.child(at, k);
            const std::uint64_t calls = count(child);
            if (number < add(first, calls)) {
                way.push(k);
                at = child;
                here = first;
                found = true;
            } else
                first = add(first, calls);
        }
        // No child holds the number, for instance because it is past the end of the run; the way
        // found so far is returned.
        if (!found)
            break;
    }
    return way;
}
