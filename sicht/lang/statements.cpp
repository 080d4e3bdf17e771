// The statements of Python and Java bodies, evaluated as the board's
// expressions are: run afresh after each child, replayed for the window.

#include "evaluation.h"

#include "texts.h"

namespace interp {

namespace {

// Loop rounds one evaluation of a body may make: past them it is taken
// for a loop that never ends.
constexpr std::uint64_t mostRounds = 100'000'000;

} // namespace

// `holds` is set only when Step::Value is returned. Java and Board accept nothing but a truth
// value; Python has its own rule below.
Step Eval::truth(const Expression &e, bool &holds)
{
    Value v;
    if (const Step s = eval(e, v); s != Step::Value)
        return s;
    if (const bool *t = std::get_if<bool>(&v)) {
        holds = *t;
        return Step::Value;
    }
    // Python decides on any number, word or list, and on None, as its "if" does.
    if (I.program.notation == Notation::Python) {
        const auto length = lengthOf(v);
        // A word or list holds if it isn't empty, a number if it isn't 0. None has no length and
        // is no number, so it comes out as false without a case of its own.
        holds = length ? *length != 0 : isNumber(v) && compare(v, std::int64_t(0)) != 0;
        return Step::Value;
    }
    return fail(texts::fill(texts::say("Interpreter", "Die Bedingung ergibt %1, keinen Wahrheitswert"),
                            {cut(text(v, I.program.notation), 40)}),
                e.position);
}

Step Eval::printed(const Expression &e, std::string &out)
{
    // A text without operands is a literal, and `out` becomes its characters. With operands it is
    // put together from pieces, each through this same method, so literals and values can
    // alternate. `out` is replaced, not added to.
    if (e.kind == Expression::Kind::Text) {
        if (e.operands.empty()) {
            out = e.name;
            return Step::Value;
        }
        out.clear();
        for (const Expression &part : e.operands) {
            std::string piece;
            if (const Step s = printed(part, piece); s != Step::Value)
                return s;
            out += piece;
        }
        return Step::Value;
    }
    Value v;
    if (const Step s = eval(e, v); s != Step::Value)
        return s;
    out = printedText(v, I.program.notation);
    return Step::Value;
}

Step Eval::loopRound()
{
    // `rounds` belongs to the evaluation, not to one loop, so nested loops add up: 1000 rounds of
    // a loop that makes 1000 itself come to more than a million.
    ++rounds;
    // A replay of the call that was cut stops where the first run did: with cutRounds at 5, it
    // ends as the sixth round is counted.
    if (replay && self == I.cutCall && rounds > I.cutRounds)
        return Step::Stop;
    // The mask lets a check through once in 1024 rounds, when the lowest ten bits are 0, so asking
    // costs little in a tight loop. A replay does not ask.
    if (!replay && (rounds & 0x3FF) == 0 && I.cancelRequested()) {
        cancelled = true;
        return Step::Stop;
    }
    if (rounds > mostRounds) {
        limit = true;
        // The message points at the statement being run, `at`; if that is no valid index, the
        // definition's own position is used instead.
        return fail(texts::fill(texts::say("Interpreter", "Mehr als %1 Schleifendurchläufe: endet die Schleife nie?"),
                                {grouped(mostRounds)}),
                    at < I.program.definitions[I.function(self)].statements.size()
                        ? I.program.definitions[I.function(self)].statements[at]
                        : I.program.definitions[I.function(self)].position);
    }
    return Step::Value;
}

namespace {

// The part of a statement evaluated here (a value, a condition, a loop's
// bounds): in a replay looking for a child, the part it is made in.
struct Part {
    // Made before a part is evaluated and asked afterwards through holds(). It must not be kept
    // across a loop's body and then asked, or a child made in the body would be put down to the
    // loop's own line.
    Eval &eval;
    const Statement &statement;
    std::vector<Value> before;
    std::size_t first;
    Part(Eval &e, const Statement &s)
        : eval(e)
        , statement(s)
        , first(e.children.size())
    {
        // Copying the frame costs time, so it happens only in a replay that looks for a child; -1
        // means none is sought. The copy has to be taken here, before the evaluation can change
        // the frame.
        if (e.holeChild != std::size_t(-1))
            before = e.frame;
    }
    // Whether the child looked for was made: the replay stops.
    bool holds()
    {
        // Children are numbered from 0, so child 2 exists once there are three: with two made, 2
        // <= 2 still says no.
        if (eval.holeChild == std::size_t(-1) || eval.children.size() <= eval.holeChild)
            return false;
        eval.holeIn = &statement;
        // Hands over the frame as it was before the part, which empties `before`. Asking
        // repeatedly is fine while the answer is no; after a yes the caller has to stop.
        eval.holeFrame = std::move(before);
        eval.holeFirst = first;
        return true;
    }
};

} // namespace

// An if's or a while's condition, in a replay perhaps where a child is made.
Step Eval::condition(const Statement &s, bool &holds)
{
    Part part(*this, s);
    const Step got = truth(s.expression, holds);
    // holds() is asked before the step is looked at, so a child found takes precedence even if the
    // evaluation ended in an error or a stop. The other statements keep the same order.
    return part.holds() ? Step::Stop : got;
}

// A loop's body once; `leave` where it returns or breaks out.
Step Eval::round(const Statement &s, Flow &flow, bool &leave)
{
    if (const Step step = exec(s.body, flow); step != Step::Value)
        return step;
    // Must be read before `flow` is reset below. A break or continue is used up by this loop and
    // becomes Next; a return stays, so that the loops and blocks around it end as well.
    leave = flow == Flow::Return || flow == Flow::Break;
    if (flow != Flow::Return)
        flow = Flow::Next;
    return Step::Value;
}

// Ends at the first statement that leaves `flow` at something other than Next, and passes that on
// to whoever called. An empty list leaves `flow` untouched, so callers have it at Next already.
Step Eval::exec(const std::vector<Statement> &list, Flow &flow)
{
    for (const Statement &s : list) {
        if (const Step step = exec(s, flow); step != Step::Value)
            return step;
        if (flow != Flow::Next)
            break;
    }
    return Step::Value;
}

Step Eval::exec(const Statement &s, Flow &flow)
{
    using K = Statement::Kind;
    flow = Flow::Next;
    // A block leaves `at` alone, so messages go on pointing at the last statement proper.
    if (s.kind != K::Block)
        at = s.number;
    switch (s.kind) {
    case K::Block:
        return exec(s.body, flow);
    case K::Assign: {
        Part part(*this, s);
        Value v;
        const Step got = eval(s.expression, v);
        if (part.holds())
            return Step::Stop;
        if (got != Step::Value)
            return got;
        if (s.op) {
            // Java's x += e: in the wider of the two, then back to x's width.
            Value sum;
            {
                const Width in(bits, std::max<int>(s.bits, s.expression.bits));
                if (const Step step
                    = arithmetic(*s.op, frame[s.index], v, sum, s.position, operatorText(*s.op, I.program.notation));
                    step != Step::Value)
                    return step;
            }
            const Width back(bits, s.bits);
            // Only a number is brought back to the variable's width, and only where the variable
            // has one; a word lengthened with += goes through unchanged. The inner braces end the
            // wider width first, so `back` alone is in force here.
            v = s.bits && width() && isNumber(sum) ? fixed(big(sum), s.position) : std::move(sum);
        }
        frame[s.index] = std::move(v);
        return Step::Value;
    }
    case K::If: {
        bool holds = false;
        if (const Step step = condition(s, holds); step != Step::Value)
            return step;
        // `flow` is passed through as the branch left it, so a break inside an if reaches the loop
        // around it.
        return exec(holds ? s.body : s.otherwise, flow);
    }
    case K::While:
        for (;;) {
            // Set again in each round, because the statements of the body have moved `at` on and
            // the condition belongs to this line.
            at = s.number;
            bool holds = false, leave = false;
            // Ends the loop for an error or a stop as well as for a condition that no longer
            // holds; in the last case the step is Step::Value and the run goes on after the loop.
            if (const Step step = condition(s, holds); step != Step::Value || !holds)
                return step;
            if (const Step step = round(s, flow, leave); step != Step::Value || leave)
                return step;
            // After continue too, Java's update comes.
            if (const Step step = exec(s.step, flow); step != Step::Value)
                return step;
            if (const Step step = loopRound(); step != Step::Value)
                return step;
        }
    case K::ForRange: {
        // range() takes its bounds once, as Python does.
        Value bound[3];
        // One Part covers all three bounds: the frame is kept as it was before the first, and
        // holds() is asked after each.
        Part part(*this, s);
        for (std::size_t i = 0; i < 3; ++i) {
            const Step got = eval(s.operands[i], bound[i]);
            if (part.holds())
                return Step::Stop;
            if (got != Step::Value)
                return got;
            // Fractions are refused, but whole numbers in any other form are accepted, so the
            // counting below uses compare() and arithmetic() rather than plain integers.
            if (!isNumber(bound[i]) || std::holds_alternative<Fraction>(bound[i]))
                return fail(texts::say("Interpreter", "range() verlangt ganze Zahlen"), s.operands[i].position);
        }
        const int direction = compare(bound[2], std::int64_t(0));
        if (direction == 0)
            return fail(texts::say("Interpreter", "range() mit der Schrittweite 0 (ValueError)"), s.operands[2].position);
        Value i = bound[0];
        // Multiplying by the direction lets one test serve both ways. Counting from 10 to 0 by -4:
        // 10, 6 and 2 lie above 0, 1 * -1 < 0, and go on; -2 gives -1 * -1 = 1 and ends it.
        while (compare(i, bound[1]) * direction < 0) {
            at = s.number;
            // The frame gets a copy while `i` keeps the count, so a body that assigns to its loop
            // variable does not change how many rounds follow.
            frame[s.index] = i;
            bool leave = false;
            if (const Step step = round(s, flow, leave); step != Step::Value || leave)
                return step;
            Value next;
            if (const Step step = arithmetic(Operator::Add, i, bound[2], next, s.position, "range"); step != Step::Value)
                return step;
            i = std::move(next);
            if (const Step step = loopRound(); step != Step::Value)
                return step;
        }
        return Step::Value;
    }
    case K::ForEach: {
        Value source;
        {
            // The braces end this Part, and with it the copy of the frame, before the body runs.
            Part part(*this, s);
            const Step got = eval(s.expression, source);
            if (part.holds())
                return Step::Stop;
            if (got != Step::Value)
                return got;
        }
        const auto length = lengthOf(source);
        if (!length)
            return fail(texts::fill(texts::say("Interpreter", "Durchlaufen lässt sich ein Wort oder eine Liste, nicht %1"),
                                    {text(source, I.program.notation)}),
                        s.expression.position);
        // The list as it was when the loop began, as the languages take it.
        for (std::size_t i = 0; i < *length; ++i) {
            at = s.number;
            // `source` holds on to the list throughout the loop. If the body sets an element of
            // the variable it came from, setElement() finds the list shared and writes to a copy,
            // so the length taken above stays right.
            frame[s.index] = elementOf(source, i);
            bool leave = false;
            if (const Step step = round(s, flow, leave); step != Step::Value || leave)
                return step;
            if (const Step step = loopRound(); step != Step::Value)
                return step;
        }
        return Step::Value;
    }
    case K::SetItem: {
        Part part(*this, s);
        Value where, v;
        Step got = eval(s.operands[0], where);
        if (got == Step::Value)
            got = eval(s.expression, v);
        if (part.holds())
            return Step::Stop;
        if (got != Step::Value)
            return got;
        // The slot itself is handed over, not a copy: setElement() may replace the whole list in
        // it, and a second holder would force it to copy.
        return setElement(frame[s.index], where, std::move(v), s);
    }
    case K::Return:
        if (s.hasValue) {
            Part part(*this, s);
            const Step got = eval(s.expression, returned);
            if (part.holds())
                return Step::Stop;
            if (got != Step::Value)
                return got;
        } else
            returned = std::monostate{};
        // Set only after the value was evaluated without a fault. From here each enclosing list,
        // round and loop ends in turn because `flow` isn't Next.
        flow = Flow::Return;
        return Step::Value;
    case K::Print: {
        Part part(*this, s);
        std::string line;
        for (std::size_t i = 0; i < s.operands.size(); ++i) {
            std::string piece;
            const Step got = printed(s.operands[i], piece);
            if (part.holds())
                return Step::Stop;
            if (got != Step::Value)
                return got;
            // The separator goes before every piece but the first: three pieces get two
            // separators, and a print without operands leaves just the ending.
            line += (i ? s.separator : std::string()) + piece;
        }
        // The operands are evaluated even when nothing is recorded, since they may make children
        // or fail. The text kept is cut at 2000 so that a long line cannot swell the record.
        if (happenings) {
            Happening h;
            h.kind = Happening::Print;
            h.text = cut(line + s.ending, 2000);
            happenings->push_back(std::move(h));
        }
        return Step::Value;
    }
    case K::Evaluate: {
        Part part(*this, s);
        Value ignored;
        const Step got = eval(s.expression, ignored);
        // The value is dropped; the expression is evaluated for the children it makes and the
        // errors it meets.
        return part.holds() ? Step::Stop : got;
    }
    case K::Break:
        // Only leaves a mark: the list of statements stops at it, and round() of the nearest loop
        // takes it up.
        flow = Flow::Break;
        return Step::Value;
    case K::Continue:
        flow = Flow::Continue;
        return Step::Value;
    }
    return Step::Value;
}

} // namespace interp
