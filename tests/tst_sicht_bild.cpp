// Pictures of own definitions without a window: the actions in the notation
// (what reads, what is wrong and where, what a case with actions is worth,
// exact fractions), and the picture at a step against the run replayed
// call by call, as a plain program would draw it.

#include "examples.h"
#include "picturemodel.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Error messages and value texts come from the model as std::string; through this they become
// QString, whose startsWith and QCOMPARE show a readable difference when a row fails.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Returns null only where the text or the call does not parse. A run that fails, for instance by
// dividing by zero, still gives an interpreter, and only *error tells it from a good run. Callers
// that need a finished value therefore check both. *error is written on each way out, so a string
// used before can be passed again.
std::shared_ptr<Interpreter> compute(const std::string &text, const std::string &call, std::string *error,
                                     Arithmetic a = Arithmetic::Exact)
{
    TextError e;
    const auto program = parseProgram(text, &e);
    // In both returns the comma operator stores the message first and then yields nullptr, which
    // becomes an empty shared_ptr. The call is parsed against the program, so a text that does not
    // read has to leave here before parseCall dereferences it.
    if (!program)
        return *error = e.message, nullptr;
    const auto request = parseCall(*program, call, &e);
    if (!request)
        return *error = e.message, nullptr;
    // Held by shared_ptr because the tests hand it on to one or more InterpretedRun objects, with
    // and without remembered calls, after this function has returned.
    auto interpreter = std::make_shared<Interpreter>(*program, a);
    interpreter->run(*request);
    *error = interpreter->outcome().message;
    return interpreter;
}

// Looks an example up by its exact title. Data functions call this too, so a renamed example stops
// the whole program while rows are being set up, not just one row.
const Example &example(const char *title)
{
    for (const Example &e : examples())
        if (std::string(e.title) == title)
            return e;
    // qFatal does not return, so the missing return after it is never reached.
    qFatal("no example %s", title);
}

// The run made call by call: every action with the call that made it, and
// for each step how many actions were made before the step after it.
struct Replay {
    // Moves, strokes, turns and pen changes in the order they are made. Child entries are never
    // stored here; they are followed instead.
    std::vector<Happening> actions;
    // Runs parallel to actions: by[i] is the number of the call that made actions[i], counted from
    // 0 in the order the calls begin.
    std::vector<std::uint64_t> by;
    // Holds the start from the outset, so the first call's beginning gets index 1. Each call adds
    // two entries, its beginning and its return, which makes 1 + 2 · calls entries in the end. The
    // values count actions of any kind, turns and pen changes included.
    std::vector<std::size_t> doneAt{0}; // by step, 0 the start
};

// Lists the actions of a call found in the table together with those of the calls below it, as if
// it had been worked out again. All of them are booked on `drawer`, the remembered call, because
// the calls below it do not take place in this run and have no number of their own.
void expandAll(const InterpretedRun &run, Call c, std::uint64_t drawer, Replay &r)
{
    // c is a copy, so the caller's call stays remembered. The mark is cleared at each level, since
    // children met on the way down can be remembered as well and would otherwise not be opened.
    c.remembered = false;
    for (const Happening &h : run.happenings(c)) {
        if (h.kind == Happening::Child)
            expandAll(run, run.child(c, h.child), drawer, r);
        else
            r.actions.push_back(h), r.by.push_back(drawer);
    }
}

// Replays one call and appends its steps. A step's picture holds whatever is made until the next
// step, so its entry in doneAt is filled in late. For h = move, g, move, g, move with a g that
// does nothing, doneAt becomes 0, 1, 1, 2, 2, 3, 3: h's first move belongs to the step where h
// begins, the second to the first g's return, the third to the second g's return.
void replay(const InterpretedRun &run, const Call &c, std::uint64_t &number, Replay &r)
{
    // Taken before any child is visited, so the numbers follow the order in which calls begin: the
    // first call is 0, its first child 1. `number` is shared by reference through the whole
    // recursion.
    const std::uint64_t self = number++;
    // Entered: the step's picture grows until the next step.
    const std::size_t entered = r.doneAt.size();
    r.doneAt.push_back(0);
    // Writes through the index and not through a kept reference, because doneAt grows in the
    // recursion and may move its elements.
    const auto close = [&](std::size_t step) { r.doneAt[step] = r.actions.size(); };
    // The step whose picture is still growing: at first this call's beginning, later the return of
    // the child that came back last.
    std::size_t open = entered;
    // A remembered call makes no child calls and so has no steps between its beginning and its
    // return. Its whole drawing appears at the step where it begins.
    if (c.remembered) {
        expandAll(run, c, self, r);
    } else {
        for (const Happening &h : run.happenings(c)) {
            if (h.kind != Happening::Child) {
                r.actions.push_back(h);
                r.by.push_back(self);
                continue;
            }
            // The child's beginning is the next step, so the open one must be closed before the
            // recursion appends anything to actions.
            close(open);
            replay(run, run.child(c, h.child), number, r);
            // The child's last push was the entry for its return. Actions this call makes from
            // here on belong to that step, until the next child begins or the call ends.
            open = r.doneAt.size() - 1; // the child's return
        }
    }
    close(open);
    // Only a placeholder: the caller overwrites it when it closes this step, since what it does
    // after the child's return still counts there.
    r.doneAt.push_back(0); // the return
}

Replay replay(const InterpretedRun &run)
{
    Replay r;
    std::uint64_t number = 0;
    replay(run, run.root(), number, r);
    // The first call has no caller to close its return, so the last entry is set here to the full
    // number of actions.
    r.doneAt.back() = r.actions.size();
    return r;
}

} // namespace

class TestSichtBild : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order declared and takes the rows for a test from the slot of
    // the same name with _data behind it.
    void notation_data();
    void notation();
    void values_data();
    void values();
    void fractionsShown_data();
    void fractionsShown();
    void writtenAgain();
    void stackShowsActions();
    void pictureAtEveryStep_data();
    void pictureAtEveryStep();
    void examplesDraw_data();
    void examplesDraw();
    void largestAtOnce();
    void clickFindsTheCall();
    void largerOnSmaller();
    void noPicture_data();
    void noPicture();
    void preparingWatched_data();
    void preparingWatched();
    void largeTurns_data();
    void largeTurns();
};

void TestSichtBild::notation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // empty: reads

    // Rows with an empty error only have to parse. The others give the start of the message, with
    // line and column counted from 1.
    QTest::newRow("actions between calls") << "h(n) = 0 falls n = 0; h(n − 1) dann ziehe(1, 3) dann h(n − 1) sonst" << "";
    QTest::newRow("turtle with pen") << "t(n) = hebe dann vor(n) dann senke() dann drehe(−90)" << "";
    QTest::newRow("decimal and slash") << "t(l) = vor(l · 0.5 / 3)" << "";
    QTest::newRow("an action alone") << "t(n) = vor(n) falls n > 0\n     = drehe(1) sonst" << "";
    // The text is 18 characters long, so column 19 is the place just behind it, where the next
    // action was expected.
    QTest::newRow("dann at the end") << "t(n) = vor(n) dann" << "Zeile 1, Spalte 19: Ausdruck oder Aktion erwartet";
    QTest::newRow("move with one peg") << "h(n) = ziehe(1)" << "Zeile 1, Spalte 8: „ziehe“ erwartet 2 Argumente (von, nach), nicht 1";
    QTest::newRow("forward without length") << "t(n) = vor" << "Zeile 1, Spalte 11: „(“ erwartet";
    QTest::newRow("towers and turtle") << "t(n) = ziehe(1, 2) dann vor(1)"
                                       << "Zeile 1, Spalte 25: Ein Text zieht entweder Scheiben";
    // The expected text stops at the colon: this row fixes only where the error is reported, at
    // the word vor in column 12, and leaves the wording open.
    QTest::newRow("action inside an expression") << "t(n) = 1 + vor(2)" << "Zeile 1, Spalte 12:";
    QTest::newRow("action as a name") << "vor(n) = n" << "Zeile 1, Spalte 1: Definition erwartet";
    // The number ends before the point. The 1 stands in column 12, and the closing bracket is
    // missed in column 13, where the point is.
    QTest::newRow("point without digits") << "t(n) = vor(1.)" << "Zeile 1, Spalte 13: „)“ erwartet";
}

void TestSichtBild::notation()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    TextError e;
    const auto program = parseProgram(text.toStdString(), &e);
    if (error.isEmpty()) {
        QVERIFY2(program, e.message.c_str());
        return;
    }
    // For a broken text there must be no program at all, not one read up to the error.
    QVERIFY(!program);
    // Compares the beginning only, so rows may leave out the rest of a long message while still
    // fixing its position.
    QVERIFY2(q(e.message).startsWith(error), e.message.c_str());
}

// The value column serves two purposes: the exact result of the first call, or the beginning of
// the error message where the run fails. The arithmetic column is 0 for exact numbers, otherwise
// the number of bits.
void TestSichtBild::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("arithmetic");
    QTest::addColumn<QString>("value"); // or the start of the message

    // A case with actions is worth the number of its moves: ten discs take 2^10 − 1 = 1023.
    QTest::newRow("moves counted") << example("Türme von Hanoi: die Züge").text << "hanoi(10, 1, 3, 2)" << 0 << "1023";
    // For n = 2 the value is 2 because there are two steps forward. It is not their length, 2 + 1,
    // and the second counts although the pen is up; the turn and hebe add nothing.
    QTest::newRow("strokes counted, turns not") << "t(n) = drehe(90) dann vor(n) dann hebe dann vor(1)" << "t(2)" << 0
                                                << "2";
    QTest::newRow("exact thirds") << "f(n) = n / 3 + n / 6" << "f(1)" << 0 << "1/2";
    QTest::newRow("whole again") << "f(n) = n / 3 · 3" << "f(7)" << 0 << "7";
    QTest::newRow("decimal") << "f(n) = 0.25 · n" << "f(6)" << 0 << "3/2";
    QTest::newRow("fraction to a whole power") << "f(n) = (2 / 3) ^ n" << "f(3)" << 0 << "8/27";
    QTest::newRow("fraction compared") << "f(n) = 1 falls n / 2 < 0.6; 0 sonst" << "f(1)" << 0 << "1";
    // The values go 0, 1, 3, 7 for n = 0 to 3, each twice the one before plus 1, while the second
    // argument passes through 1, 1/2, 1/4 and 1/8.
    QTest::newRow("fractions as arguments, memoised")
        << "f(n, l) = 0 falls n = 0; f(n − 1, l / 2) + f(n − 1, l / 2) + 1 sonst" << "f(3, 1)" << 0 << "7";
    QTest::newRow("div stays whole") << "f(n) = (n / 2) div 1" << "f(1)" << 0 << "Zeile 1, Spalte 16: „div“ verlangt ganze Zahlen";
    QTest::newRow("divided by zero") << "f(n) = 1 / n" << "f(0)" << 0 << "Zeile 1, Spalte 10: Division durch null";
    QTest::newRow("slash in 32 bits") << "f(n) = n / 2" << "f(1)" << 32 << "Zeile 1, Spalte 10: „/“ gibt Brüche";
    QTest::newRow("decimal in 64 bits") << "f(n) = 0.5" << "f(1)" << 64 << "Zeile 1, Spalte 8: Dezimalzahlen nur";
    QTest::newRow("peg out of range") << "h(n) = ziehe(n, 2)" << "h(9)" << 0 << "Zeile 1, Spalte 14: „ziehe“ verlangt Stäbe";
    // Where the offending argument is itself an operation, the column points at its operator: the
    // slash in column 16, not the n in column 14. The rows with n = 1 below do the same with the
    // equals sign.
    QTest::newRow("peg a fraction") << "h(n) = ziehe(n / 2, 2)" << "h(1)" << 0 << "Zeile 1, Spalte 16: „ziehe“ verlangt Stäbe";
    QTest::newRow("length a truth") << "t(n) = vor(n = 1)" << "t(1)" << 0 << "Zeile 1, Spalte 14: „vor“ verlangt eine Zahl";
    QTest::newRow("dann on a truth") << "t(n) = vor(1) dann n = 1" << "t(1)" << 0 << "Zeile 1, Spalte 22: „dann“ zählt";
}

void TestSichtBild::values()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, arithmetic);
    QFETCH(QString, value);
    std::string error;
    const auto interpreter = compute(text.toStdString(), call.toStdString(), &error,
                                     arithmetic == 32 ? Arithmetic::Bits32 : arithmetic == 64 ? Arithmetic::Bits64
                                                                                              : Arithmetic::Exact);
    // Even the rows that expect a message must parse, so their errors come from the run and not
    // from the notation.
    QVERIFY(interpreter);
    // Neither kind of row can pass by mistake: an unexpected message does not start with the
    // number wanted, and an unexpected number does not equal the message wanted.
    if (!error.empty()) {
        QVERIFY2(q(error).startsWith(value), error.c_str());
        return;
    }
    const InterpretedRun run(interpreter);
    QCOMPARE(q(run.exactValue(run.root())), value);
}

// A fraction reads as a decimal where that ends soon: with a comma as a
// value, with a point inside a call, as the notation writes it.
void TestSichtBild::fractionsShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("child"); // the first call it makes, if any

    const QString g = "g(n, l) = l falls n = 0; g(n − 1, l / 5) sonst";
    // 108 / 5 = 21.6. The same fraction is written 21,6 as the value and 21.6 in the child's text,
    // where a comma already separates the arguments.
    QTest::newRow("a fifth") << g << "g(1, 108)" << "21,6" << "g(0, 21.6)";
    QTest::newRow("below one") << g << "g(2, 3)" << "0,12" << "g(1, 0.6)";
    // 1 / 5^6 = 0.000064 just fits into six decimal places. The next row, 1 / 128 = 0.0078125,
    // needs seven and so stays a fraction.
    QTest::newRow("six places") << g << "g(6, 1)" << "0,000064" << "g(5, 0.2)";
    QTest::newRow("seven places: the fraction") << "f(n) = n / 128" << "f(1)" << "1/128" << "";
    QTest::newRow("never ending: the fraction") << "f(n) = n / 3" << "f(1)" << "1/3" << "";
    // The definition uses the minus sign of the notation, while the value is shown with a plain
    // hyphen.
    QTest::newRow("negative") << "f(n) = −n / 4" << "f(5)" << "-1,25" << "";
    QTest::newRow("grouped") << "f(n) = n / 2" << "f(2469)" << "1.234,5" << "";
}

void TestSichtBild::fractionsShown()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, value);
    QFETCH(QString, child);
    std::string error;
    const auto interpreter = compute(text.toStdString(), call.toStdString(), &error, Arithmetic::Exact);
    QVERIFY2(interpreter && error.empty(), error.c_str());
    const InterpretedRun run(interpreter);
    // valueText gives an optional. With the substitute a missing text fails as a readable
    // comparison, where dereferencing an empty optional would be undefined.
    QCOMPARE(q(run.valueText(run.root()).value_or("(none)")), value);
    if (!child.isEmpty())
        QCOMPARE(q(run.text(run.child(run.root(), 0))), child);
}

// What the fuzzer relies on: definitions written out again read back the same.
void TestSichtBild::writtenAgain()
{
    // Writes a program out, reads that back and writes it out a second time. The two written texts
    // are compared, not the first with e.text, because an example may be spaced or broken
    // differently from what programText produces.
    for (const Example &e : examples()) {
        if (recognisedNotation(e.text) != Notation::Board)
            continue; // code from class is kept as written
        TextError error;
        const auto program = parseProgram(e.text, &error);
        QVERIFY2(program, error.message.c_str());
        const auto again = parseProgram(programText(*program), &error);
        QVERIFY2(again, error.message.c_str());
        QCOMPARE(programText(*again), programText(*program));
        // What kind of picture a program makes is found while parsing, so it must survive the way
        // through the text as well.
        QCOMPARE(again->picture, program->picture);
    }
}

// The stack shows a pending case with its actions, the children done as
// values, the one running as the hole.
void TestSichtBild::stackShowsActions()
{
    std::string error;
    const auto interpreter = compute(example("Koch-Kurve").text, "koch(2, 90)", &error);
    const InterpretedRun run(interpreter);
    // The second argument of pending is the child now running. With child 0 running nothing has
    // come back yet, so the later ones still appear as calls, with their arguments worked out: 90
    // / 3 = 30.
    QCOMPARE(q(run.pending(run.root(), 0)),
             QString("koch(2, 90) = □ dann drehe(60) dann koch(1, 30) dann drehe(-120) dann koch(1, 30) dann drehe(60) "
                     "dann koch(1, 30)"));
    // With the last child running, the three before it stand as their values. Each koch(1, 30)
    // draws four strokes and is therefore worth 4.
    QCOMPARE(q(run.pending(run.root(), 3)),
             QString("koch(2, 90) = 4 dann drehe(60) dann 4 dann drehe(-120) dann 4 dann drehe(60) dann □"));
    const auto hanoi = compute(example("Türme von Hanoi: die Züge").text, "hanoi(2, 1, 3, 2)", &error);
    const InterpretedRun towers(hanoi);
    QCOMPARE(q(towers.pending(towers.root(), 1)), QString("hanoi(2, 1, 3, 2) = 1 dann ziehe(1, 3) dann □"));
}

void TestSichtBild::pictureAtEveryStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("memoised");

    const char *hanoi = example("Türme von Hanoi: die Züge").text;
    QTest::newRow("hanoi 3") << hanoi << "hanoi(3, 1, 3, 2)" << false;
    QTest::newRow("hanoi 3, memoised") << hanoi << "hanoi(3, 1, 3, 2)" << true;
    // The starting discs have to be worked out from the moves: whenever a move takes from a peg, a
    // disc must be there. This row begins with peg 3 and uses peg 4, which neither hanoi row does.
    QTest::newRow("moves from pegs that start empty, four pegs")
        << "f(n) = ziehe(2, 4) dann ziehe(1, 2) falls n = 0; ziehe(3, 1) dann f(n − 1) dann ziehe(4, 3) dann f(n − 1) sonst"
        << "f(2)" << false;
    QTest::newRow("koch 2") << example("Koch-Kurve").text << "koch(2, 81)" << false;
    QTest::newRow("koch 2, memoised") << example("Koch-Kurve").text << "koch(2, 81)" << true;
    QTest::newRow("tree with the pen lifted") << example("Baum").text << "bild(3)" << false;
    QTest::newRow("sierpinski, memoised") << example("Sierpinski-Dreieck").text << "sierpinski(2, 8)" << true;
    // The length of the outer vor needs the value of t(n − 1), so the inner call draws its strokes
    // before the outer stroke is made. The pen changes also reach into the calls that follow them.
    QTest::newRow("actions inside arguments")
        << "t(n) = vor(1) falls n = 0; drehe(30) dann vor(t(n − 1) + 1) dann hebe dann t(n − 1) dann senke sonst"
        << "t(3)" << false;
}

// The picture at each step, computed from the calls' effects, against the
// run replayed call by call.
void TestSichtBild::pictureAtEveryStep()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(bool, memoised);
    std::string error;
    const auto interpreter = compute(text.toStdString(), call.toStdString(), &error);
    QVERIFY2(interpreter && error.empty(), error.c_str());
    const InterpretedRun run(interpreter, memoised);
    const PictureModel model(run);
    QCOMPARE(model.problem(), std::string());
    const Replay r = replay(run);
    // What a picture counts: moves, or steps forward; not turns.
    const auto counted = [&](std::size_t actions) {
        return std::uint64_t(std::count_if(r.actions.begin(), r.actions.begin() + std::ptrdiff_t(actions),
                                           [](const Happening &h) {
                                               return h.kind == Happening::Move || h.kind == Happening::Forward;
                                           }));
    };
    QCOMPARE(model.total(), counted(r.actions.size()));

    Walk walk(run);
    // Taken while the walk stands before the first call, so these are the discs as they are set
    // up. The towers of each later step are replayed from a copy of this.
    const Towers start = model.towers(walk);
    std::vector<Stroke> strokes;
    std::vector<std::uint64_t> makers; // of each stroke, the call's number
    Pose pose;
    // Draws the whole run as a plain turtle would: headings in degrees, a positive turn leading
    // from the x axis towards the y axis. Steps with the pen up are listed too, marked as not
    // drawn, because the model counts them as strokes.
    for (std::size_t i = 0; i < r.actions.size(); ++i) {
        const Happening &h = r.actions[i];
        if (h.kind == Happening::Forward) {
            const double a = pose.heading * M_PI / 180;
            const double x = pose.x + std::cos(a) * h.amount, y = pose.y + std::sin(a) * h.amount;
            strokes.push_back({pose.x, pose.y, x, y, pose.penDown});
            makers.push_back(r.by[i]);
            pose.x = x, pose.y = y;
        } else if (h.kind == Happening::Turn)
            pose.heading += h.amount;
        else if (h.kind == Happening::PenUp || h.kind == Happening::PenDown)
            pose.penDown = h.kind == Happening::PenDown;
    }
    if (model.kind() == Program::Picture::Turtle) {
        QCOMPARE(model.drawing().size(), strokes.size());
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const Stroke a = model.drawing().stroke(i), &b = strokes[i];
            // Compared with a tolerance because the model puts a picture together from the effects
            // of whole calls and this loop adds stroke by stroke, so the rounding differs.
            QVERIFY2(std::hypot(a.x1 - b.x1, a.y1 - b.y1) < 1e-9 && std::hypot(a.x2 - b.x2, a.y2 - b.y2) < 1e-9,
                     qPrintable(QString("stroke %1").arg(i)));
            QCOMPARE(model.callOf(i), makers[i]);
            QCOMPARE(a.drawn, b.drawn);
        }
    }

    // The walk and `step` advance together: the walk stands at the start for step 0 and moves on
    // at the end of each round. doneAt has one entry for each place it can stand at, the start and
    // the end included.
    for (std::size_t step = 0; step < r.doneAt.size(); ++step) {
        const std::size_t done = r.doneAt[step];
        QVERIFY2(model.done(walk) == counted(done), qPrintable(QString("step %1: %2 done, not %3")
                                                                   .arg(step).arg(model.done(walk)).arg(counted(done))));
        if (model.kind() == Program::Picture::Towers) {
            // Pegs are numbered from 1 in the notation and from 0 in the vector. The last element
            // of a peg is its top disc, so a move is a pop_back from one and a push_back onto
            // another.
            auto pegs = start.pegs;
            for (std::size_t i = 0; i < done; ++i) {
                Disc d = pegs[std::size_t(r.actions[i].from - 1)].back();
                pegs[std::size_t(r.actions[i].from - 1)].pop_back();
                // Only the latest move counts. A disc that has not moved yet keeps whatever
                // movedBy it had at the start, and the model must give the same.
                d.movedBy = r.by[i];
                pegs[std::size_t(r.actions[i].to - 1)].push_back(d);
            }
            const Towers t = model.towers(walk);
            QCOMPARE(t.moves, counted(done));
            for (std::size_t p = 0; p < pegs.size(); ++p) {
                QCOMPARE(t.pegs[p].size(), pegs[p].size());
                for (std::size_t k = 0; k < pegs[p].size(); ++k) {
                    QCOMPARE(t.pegs[p][k].size, pegs[p][k].size);
                    QCOMPARE(t.pegs[p][k].movedBy, pegs[p][k].movedBy);
                }
            }
        } else {
            // Worked out from the beginning at each step. That is slow, but it carries no state
            // from one step to the next, so an error at one step cannot hide in the following
            // ones.
            Pose expected;
            for (std::size_t i = 0; i < done; ++i) {
                const Happening &h = r.actions[i];
                if (h.kind == Happening::Forward) {
                    const double a = expected.heading * M_PI / 180;
                    expected.x += std::cos(a) * h.amount, expected.y += std::sin(a) * h.amount;
                } else if (h.kind == Happening::Turn)
                    expected.heading += h.amount;
                else if (h.kind != Happening::Child)
                    expected.penDown = h.kind == Happening::PenDown;
            }
            // The current call's strokes, done or to come, lie side by side.
            const auto [first, end] = model.current(walk);
            const auto [from, to] = model.currentStrokes(walk);
            // Checked both ways: a stroke lies in the half-open range from..to exactly if its
            // maker lies in first..end, the numbers of the current call and the calls below it. A
            // stroke too many fails as surely as one too few.
            for (std::size_t i = 0; i < makers.size(); ++i)
                QVERIFY2((first <= makers[i] && makers[i] < end) == (from <= i && i < to),
                         qPrintable(QString("step %1, stroke %2 of call %3, strokes %4 to %5")
                                        .arg(step).arg(i).arg(makers[i]).arg(from).arg(to)));
            const Pose p = model.pose(walk);
            QVERIFY(std::hypot(p.x - expected.x, p.y - expected.y) < 1e-9);
            // Headings may differ by whole turns. std::fmod keeps the sign of its first argument,
            // so 360 is added and the remainder taken again: −370 gives −10, then 350. A tiny
            // negative difference ends up just below 360, which is why the check accepts both
            // ends.
            const double turn = std::fmod(std::fmod(p.heading - expected.heading, 360) + 360, 360);
            QVERIFY2(turn < 1e-9 || turn > 360 - 1e-9, qPrintable(QString::number(p.heading)));
            QCOMPARE(p.penDown, expected.penDown);
        }
        walk.forward();
    }
}

void TestSichtBild::examplesDraw_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("drawn"); // strokes drawn, or moves
    QTest::addColumn<int>("value");

    // Four discs take 2^4 − 1 = 15 moves. The curves below follow in the same way: Koch at level 3
    // has 4^3 = 64 strokes, the snowflake three such sides, the dragon 2^8 = 256 and Hilbert 4^4 −
    // 1 = 255.
    QTest::newRow("hanoi") << "Türme von Hanoi: die Züge" << "hanoi(4, 1, 3, 2)" << 15 << 15;
    QTest::newRow("koch") << "Koch-Kurve" << "koch(3, 270)" << 64 << 64;
    QTest::newRow("snowflake") << "Kochsche Schneeflocke" << "flocke(3, 270)" << 3 * 64 << 3 * 64;
    // Each level three halves, with three steps between them, pen up.
    QTest::newRow("sierpinski") << "Sierpinski-Dreieck" << "sierpinski(3, 256)" << 81 << 81 + 3 * (1 + 3 + 9);
    // Drawn and counted strokes part here: 2^6 − 1 = 63 are drawn, and as many again are made with
    // the pen up.
    QTest::newRow("tree") << "Baum" << "bild(6)" << 63 << 2 * 63;
    QTest::newRow("dragon") << "Drachenkurve" << "drache(8, 1)" << 256 << 256;
    QTest::newRow("hilbert") << "Hilbert-Kurve" << "hilbert(4, 90)" << 255 << 255;
}

void TestSichtBild::examplesDraw()
{
    QFETCH(QString, title);
    QFETCH(QString, call);
    QFETCH(int, drawn);
    QFETCH(int, value);
    const Example &e = example(title.toUtf8().constData());
    // The expected numbers hold for this call only. If an example gets another call, the test
    // stops here and not with a puzzling count further down.
    QCOMPARE(q(e.call), call);
    std::string error;
    const auto interpreter = compute(e.text, e.call, &error, e.arithmetic);
    QVERIFY2(interpreter && error.empty(), error.c_str());
    const InterpretedRun run(interpreter);
    QCOMPARE(q(run.exactValue(run.root())), QString::number(value));
    const PictureModel model(run);
    Walk walk(run);
    walk.toEnd();
    if (model.kind() == Program::Picture::Towers) {
        const Towers t = model.towers(walk);
        QCOMPARE(t.moves, std::uint64_t(drawn));
        QCOMPARE(t.pegs.back().size(), std::size_t(4)); // all on peg 3
        QVERIFY(!t.misplaced);
        return;
    }
    int strokes = 0;
    // drawn(i) is a truth value and adds 1 for a stroke made with the pen down.
    for (std::size_t i = 0; i < model.drawing().size(); ++i)
        strokes += model.drawing().drawn(i);
    QCOMPARE(strokes, drawn);
    // Strokes with the pen up are counted by done, so at the end it equals the run's value and not
    // the number of strokes seen.
    QCOMPARE(model.done(walk), std::uint64_t(value));
}

// The largest pictures go to any step at once: a step's picture is composed
// from a few dozen effects, however many moves came before.
void TestSichtBild::largestAtOnce()
{
    std::string error;
    const auto interpreter = compute(example("Türme von Hanoi: die Züge").text, "hanoi(20, 1, 3, 2)", &error);
    QVERIFY(error.empty());
    const InterpretedRun run(interpreter);
    const PictureModel model(run);
    // 2^20 − 1 moves.
    QCOMPARE(model.total(), std::uint64_t(1'048'575));
    QCOMPARE(model.discs(), 20);
    Walk walk(run);
    walk.toEnd();
    Towers t = model.towers(walk);
    QCOMPARE(t.pegs[2].size(), std::size_t(20));
    // The front of a peg is its bottom disc, and the largest size equals the number of discs.
    QCOMPARE(t.pegs[2].front().size, 20);
    // The step where the middle move is made: the first half's root returns.
    Path firstHalf;
    // One leg down to child 0, the call that moves the upper 19 discs out of the way.
    firstHalf.push(0);
    QVERIFY(walk.moveToReturn(firstHalf));
    t = model.towers(walk);
    // The first half makes 2^19 − 1 moves. The first call's own move comes right after that return
    // and before the next call begins, so this step already includes it.
    QCOMPARE(t.moves, std::uint64_t(1) << 19);
    QCOMPARE(t.pegs[0].size(), std::size_t(0));
    QCOMPARE(t.pegs[1].size(), std::size_t(19));
    QCOMPARE(t.pegs[2].size(), std::size_t(1));
    QCOMPARE(t.pegs[2][0].size, 20);
    QCOMPARE(t.pegs[2][0].movedBy, std::uint64_t(0)); // by the first call

    const auto koch = compute(example("Koch-Kurve").text, "koch(7, 2187)", &error);
    const InterpretedRun kochRun(koch);
    const PictureModel kochModel(kochRun);
    // Seven levels with four parts each: 4^7 = 16384 strokes. With a length of 2187 = 3^7 each is
    // 1 long, and the curve must end 2187 along the x axis.
    QCOMPARE(kochModel.drawing().size(), std::size_t(16384));
    Walk kochWalk(kochRun);
    kochWalk.toEnd();
    const Pose end = kochModel.pose(kochWalk);
    QVERIFY(std::abs(end.x - 2187) < 1e-6 && std::abs(end.y) < 1e-6);
}

// A click on a stroke or a disc names the call that made it: its way down
// leads to a call whose number is the stroke's.
void TestSichtBild::clickFindsTheCall()
{
    std::string error;
    const auto interpreter = compute(example("Koch-Kurve").text, "koch(3, 27)", &error);
    for (const bool memoised : {false, true}) {
        const InterpretedRun run(interpreter, memoised);
        const PictureModel model(run);
        // The first stroke, one inside and the last of the 4^3 = 64.
        for (const std::size_t i : {std::size_t(0), std::size_t(5), std::size_t(63)}) {
            const std::uint64_t call = model.callOf(i);
            const Path way = model.pathOf(call);
            const Place place = placeOf(run, way);
            QCOMPARE(place.number, Count(call));
            // Without a table each stroke comes from a call at the very bottom, of length 27 / 3^3
            // = 1. With remembered calls a stroke may belong to a larger one that was found in the
            // table, so the text is not fixed there.
            if (!memoised)
                QCOMPARE(q(run.text(place.call)), QString("koch(0, 1)"));
            // At the step where that call begins, its stroke is highlighted.
            Walk walk(run);
            walk.moveTo(way);
            const auto [first, end] = model.current(walk);
            QVERIFY(first <= call && call < end);
            // Strokes count from 0, so number i is on the picture once more than i are done. That
            // holds already where the call begins, because a step includes the actions up to the
            // next one.
            QVERIFY(model.done(walk) > i);
        }
    }
}

// The moves are made as written; where one breaks the rule, the towers say so.
void TestSichtBild::largerOnSmaller()
{
    std::string error;
    // g does nothing but put two steps between the moves, so the walk can stop while the larger
    // disc lies on the smaller. The first two moves both take from peg 1, which makes two discs;
    // the third takes the larger one off again.
    const auto interpreter = compute("h(n) = ziehe(1, 2) dann g(n) dann ziehe(1, 2) dann g(n) dann ziehe(2, 3)\n"
                                     "g(n) = 0",
                                     "h(0)", &error);
    const InterpretedRun run(interpreter);
    const PictureModel model(run);
    QCOMPARE(model.discs(), 2);
    Walk walk(run);
    walk.forward(); // h begins: the small disc onto peg 2
    QVERIFY(!model.towers(walk).misplaced);
    walk.forward();
    walk.forward(); // g returns: the large one onto it
    Towers t = model.towers(walk);
    QCOMPARE(t.pegs[1].size(), std::size_t(2));
    // Index 1 is the top of peg 2, and the disc of size 2 lies there on the one of size 1.
    QCOMPARE(t.pegs[1][1].size, 2);
    QVERIFY(t.misplaced);
    walk.toEnd(); // and off again
    t = model.towers(walk);
    QVERIFY(!t.misplaced);
    QCOMPARE(t.pegs[2][0].size, 2);
}

void TestSichtBild::noPicture_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no actions") << "f(n) = n" << "f(1)" << "Diese Definitionen ziehen keine Scheiben";
    QTest::newRow("never ends") << "t(n) = vor(1) dann t(n)" << "t(1)" << "Ein Bild gibt es nur";
    QTest::newRow("fails") << "t(n) = vor(1) dann 1 / n" << "t(0)" << "Ein Bild gibt es nur";
    // Each of the 1001 moves takes another disc from peg 1 and none comes back, so as many discs
    // would be needed as there are moves.
    QTest::newRow("too many discs") << "h(n) = 0 falls n = 0; ziehe(1, 2) dann h(n − 1) sonst" << "h(1001)"
                                    << "Zu viele Scheiben";
}

void TestSichtBild::noPicture()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, problem);
    std::string error;
    const auto interpreter = compute(text.toStdString(), call.toStdString(), &error);
    // Only the parse is checked. Two of the rows have runs that fail or do not end, and the model
    // must cope with them.
    QVERIFY(interpreter);
    const InterpretedRun run(interpreter);
    const PictureModel model(run);
    QVERIFY2(q(model.problem()).startsWith(problem), model.problem().c_str());
    // A model without a picture must still answer: nothing done and no pegs, also after the walk
    // has moved on.
    Walk walk(run);
    walk.forward();
    QCOMPARE(model.done(walk), std::uint64_t(0));
    QVERIFY(model.towers(walk).pegs.empty());
}

void TestSichtBild::preparingWatched_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::newRow("drawing") << example("Koch-Kurve").text << "koch(5, 243)";
    QTest::newRow("towers") << example("Türme von Hanoi: die Züge").text << "hanoi(8, 1, 3, 2)";
}

// The window watches a picture prepared beside it: the strokes listed are
// counted, and a cancel leaves no picture, saying why.
void TestSichtBild::preparingWatched()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    std::string error;
    const auto interpreter = compute(text.toStdString(), call.toStdString(), &error);
    const InterpretedRun run(interpreter);
    Progress watched;
    const PictureModel model(run, 4'000'000, &watched);
    QCOMPARE(model.problem(), std::string());
    // Read after the constructor has returned, so the count is final and can be compared exactly.
    QCOMPARE(watched.strokes.load(), std::uint64_t(model.drawing().size()));

    Progress cancelled;
    // Set before the model is built, so the result does not depend on how fast the preparation
    // runs and no second thread is needed.
    cancelled.cancel = true;
    const PictureModel none(run, 4'000'000, &cancelled);
    QVERIFY2(q(none.problem()).contains("abgebrochen"), none.problem().c_str());
    QCOMPARE(none.drawing().size(), std::size_t(0));
    Walk walk(run);
    // At the end of the run a complete picture would show the most, so a part left over from the
    // cancelled preparation would be seen here.
    walk.toEnd();
    QCOMPARE(none.done(walk), std::uint64_t(0));
    QVERIFY(none.towers(walk).pegs.empty());
}

void TestSichtBild::largeTurns_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("degrees");

    QTest::newRow("right angle") << "90" << 90.0;
    // 10^30 leaves 280 when divided by 360, so the turn is 280 + 90 = 370, which is 10. As a
    // double 10^30 has neighbours about 10^14 apart: the 90 would be lost, so the whole turns must
    // go while the number is still exact.
    QTest::newRow("whole turns beyond a double's digits") << "10^30 + 90" << 10.0;
    QTest::newRow("negative, beyond a double's digits") << "−(10^30) − 90" << -10.0;
    QTest::newRow("a fraction past many turns") << "7 / 2 + 360 · 10^20" << 3.5;
}

// A turn by any number of degrees draws as that number less its whole turns.
void TestSichtBild::largeTurns()
{
    QFETCH(QString, angle);
    QFETCH(double, degrees);
    std::string error;
    // The angle is put into the definition as text, so it is worked out by the interpreter in
    // exact arithmetic. The argument n plays no part.
    const auto interpreter =
        compute("t(n) = drehe(" + angle.toStdString() + ") dann vor(1)", "t(0)", &error);
    QVERIFY2(interpreter && error.empty(), error.c_str());
    const InterpretedRun run(interpreter, false);
    const PictureModel model(run);
    QCOMPARE(model.drawing().size(), std::size_t(1));
    const Stroke s = model.drawing().stroke(0);
    const double a = degrees * M_PI / 180;
    // The single stroke has length 1, so its end less its start is the cosine and sine of the
    // heading.
    QVERIFY2(std::hypot(s.x2 - s.x1 - std::cos(a), s.y2 - s.y1 - std::sin(a)) < 1e-9,
             qPrintable(QString("%1 %2").arg(s.x2 - s.x1).arg(s.y2 - s.y1)));
}

// Runs the tests with a QCoreApplication and no window system. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSichtBild)
#include "tst_sicht_bild.moc"
