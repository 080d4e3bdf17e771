// Fuzzes own definitions: the notation, the interpreter and what the window
// asks of a run, with small limits so each input ends quickly. Properties:
// - any text parses or fails with a German message whose place lies in it;
// - a parsed text runs, in each arithmetic, to a value or an outcome with a
//   message, never a crash, a hang or an exception;
// - counts add up over the children of every call looked at, in the plain
//   and the memoised tree;
// - any bytes read as a lesson come back with a lesson or a message;
// - a run that moves towers or draws has a picture at every step looked
//   at, its moves or strokes so far never more than in all;
// - any text read as Python gives a sound statement tree or a placed message,
//   its words and lists of the shapes the interpreter takes, and lists
//   changed in place only where the function made them;
// - the same text read as Java gives a message at its place or a tree whose
//   slots, statement numbers and calls hold together.

#include "interpreter.h"
#include "lesson.h"
#include "picturemodel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void look(const InterpretedRun &run)
{
    std::vector<Call> todo{run.root()};
    for (int seen = 0; !todo.empty() && seen < 200; ++seen) {
        const Call c = todo.back();
        todo.pop_back();
        check(!run.text(c).empty());
        check(!run.definition(c).empty());
        check(run.branch(c) < run.definition(c).size());
        run.trueValue(c);
        run.failure(c);
        const Count calls = run.calls(c);
        Count sum = 1;
        bool finite = !calls.isInfinite();
        for (int i = 0; i < run.children(c); ++i) {
            const Call k = run.child(c, i);
            check(k.depth == c.depth + 1);
            check(run.pending(c, i).find("□") != std::string::npos || run.pending(c, i).size() >= 400);
            sum = sum + run.calls(k);
            todo.push_back(k);
        }
        if (finite && calls.isExact())
            check(sum == calls);
        if (run.valueText(c))
            check(finite && run.height(c));
    }
}

void picture(const InterpretedRun &run)
{
    const PictureModel model(run);
    if (!model.problem().empty())
        return;
    Walk walk(run);
    for (int step = 0; step < 200 && walk.forward(); ++step) {
        check(model.done(walk) <= model.total());
        const Towers towers = model.towers(walk);
        std::size_t discs = 0;
        for (const auto &on : towers.pegs)
            discs += on.size();
        check(model.kind() != Program::Picture::Towers || discs == std::size_t(model.discs()));
        model.pose(walk);
        const auto [first, end] = model.current(walk);
        check(first <= end);
        check(placeOf(run, model.pathOf(first)).number == Count(first));
    }
}

// ---- Python -----------------------------------------------------------------
// Any text read as Python gives a tree the interpreter can rely on, or a
// message placed in the text.

void pythonExpression(const Program &p, const Definition &d, const Expression &e, bool printed)
{
    using K = Expression::Kind;
    check(e.kind != K::Parameter && e.kind != K::Sequence && e.kind != K::Fraction && e.kind != K::Narrow);
    check(e.kind != K::Text || printed);
    check(e.kind != K::Local || e.index < d.variables.size());
    check(e.kind != K::Call || (e.index < p.definitions.size()
                                && p.definitions[e.index].parameters.size() == e.operands.size()));
    check(e.kind != K::Binary || (e.operands.size() >= 2 && e.chain.size() == e.operands.size() - 2));
    check(e.kind != K::Index || e.operands.size() == 2);
    check(e.kind != K::Slice || e.operands.size() == 3);
    check(e.kind != K::Word || e.operands.empty());
    check(e.kind != K::Comprehension || ((e.operands.size() == 2 || e.operands.size() == 3)
                                         && e.index >= d.parameters.size() && e.index < d.variables.size()));
    check(e.kind != K::Builtin
          || (e.builtin == Builtin::Range ? e.operands.size() == 3 : e.operands.size() == 1));
    check((e.kind != K::Min && e.kind != K::Max) || !e.operands.empty());
    bool acts = e.kind == K::Call || e.kind == K::Action;
    for (std::size_t i = 0; i < e.operands.size(); ++i) {
        const Expression &o = e.operands[i];
        // range(…) only as what a comprehension runs over.
        check(o.kind != K::Builtin || o.builtin != Builtin::Range || (e.kind == K::Comprehension && i == 1));
        pythonExpression(p, d, o, e.kind == K::Text);
        acts = acts || o.acts;
    }
    check(e.acts == acts);
}

void pythonStatement(const Program &p, const Definition &d, const Statement &s)
{
    using S = Statement::Kind;
    check(s.kind == S::Block || s.number < d.statements.size());
    check((s.kind != S::Assign && s.kind != S::ForRange && s.kind != S::ForEach && s.kind != S::SetItem)
          || s.index < d.variables.size());
    check(s.kind != S::ForRange || s.operands.size() == 3);
    // Only a list the function made changes in place: never a parameter's.
    check(s.kind != S::SetItem || (s.operands.size() == 1 && s.index >= d.parameters.size()));
    check(!(s.kind == S::Assign && s.op == Operator::Add && s.expression.kind == Expression::Kind::List)
          || s.index >= d.parameters.size());
    check(s.expression.kind != Expression::Kind::Builtin || s.expression.builtin != Builtin::Range);
    if (s.kind != S::Block && s.kind != S::Break && s.kind != S::Continue && s.kind != S::Print
        && s.kind != S::ForRange && !(s.kind == S::Return && !s.hasValue))
        pythonExpression(p, d, s.expression, false);
    for (const Expression &o : s.operands)
        pythonExpression(p, d, o, s.kind == S::Print);
    for (const auto *list : {&s.body, &s.otherwise, &s.step})
        for (const Statement &inner : *list)
            pythonStatement(p, d, inner);
}

void python(std::string_view text)
{
    TextError error;
    const auto program = parseProgram(text, Notation::Python, &error);
    if (!program) {
        check(error.message.rfind("Zeile ", 0) == 0);
        check(error.position.byte <= text.size());
        return;
    }
    check(program->notation == Notation::Python && !program->definitions.empty());
    for (const Definition &d : program->definitions) {
        check(d.cases.empty() && d.body && d.body->kind == Statement::Kind::Block);
        check(d.variables.size() >= d.parameters.size());
        check(!d.lines.empty() && d.position.byte < text.size());
        pythonStatement(*program, d, *d.body);
    }
}

// ---- Java -------------------------------------------------------------------
// The same bytes read as Java: a message whose place lies in the text, or a
// tree the interpreter may rely on (slots begin with the parameters, every
// statement numbered once, every call to a definition with its arguments).

void javaExpression(const Program &p, const Expression &e, std::size_t slots)
{
    check(e.kind != Expression::Kind::Parameter);
    if (e.kind == Expression::Kind::Local)
        check(e.index < slots);
    if (e.kind == Expression::Kind::Call)
        check(e.index < p.definitions.size() && e.operands.size() == p.definitions[e.index].parameters.size());
    if (e.kind == Expression::Kind::Binary)
        check(e.operands.size() >= 2 && e.chain.size() == e.operands.size() - 2);
    // Words and arrays: an element has its sequence and place, a part both ends.
    if (e.kind == Expression::Kind::Index)
        check(e.operands.size() == 2);
    if (e.kind == Expression::Kind::Slice)
        check(e.operands.size() == 3);
    if (e.kind == Expression::Kind::Builtin)
        check(e.operands.size() == (e.builtin == Builtin::Filled ? 2u : 1u));
    check(e.kind != Expression::Kind::Comprehension);
    bool acts = e.kind == Expression::Kind::Call;
    for (const Expression &o : e.operands) {
        javaExpression(p, o, slots);
        acts = acts || o.acts;
    }
    check(acts == e.acts);
}

void javaStatements(const Program &p, const Definition &d, const std::vector<Statement> &body, std::vector<bool> &seen)
{
    for (const Statement &s : body) {
        if (s.kind != Statement::Kind::Block) {
            check(s.number < seen.size() && !seen[s.number]);
            seen[s.number] = true;
        }
        if (s.kind == Statement::Kind::Assign || s.kind == Statement::Kind::ForRange
            || s.kind == Statement::Kind::ForEach || s.kind == Statement::Kind::SetItem)
            check(s.index < d.variables.size());
        // Only an array the method made is changed in place, never one it was given.
        if (s.kind == Statement::Kind::SetItem)
            check(s.index >= d.parameters.size() && s.operands.size() == 1);
        javaExpression(p, s.expression, d.variables.size());
        for (const Expression &o : s.operands)
            javaExpression(p, o, d.variables.size());
        javaStatements(p, d, s.body, seen);
        javaStatements(p, d, s.otherwise, seen);
        javaStatements(p, d, s.step, seen);
    }
}

void readsJava(std::string_view text)
{
    TextError error;
    const auto program = parseProgram(text, Notation::Java, &error);
    if (!program) {
        check(error.message.rfind("Zeile ", 0) == 0);
        check(error.position.byte <= text.size());
        return;
    }
    check(program->notation == Notation::Java && !program->definitions.empty());
    for (const Definition &d : program->definitions) {
        check(d.body && d.cases.empty() && d.parameterBits.size() == d.parameters.size());
        check(std::equal(d.parameters.begin(), d.parameters.end(), d.variables.begin()));
        std::vector<bool> seen(d.statements.size());
        javaStatements(*program, d, {*d.body}, seen);
        check(std::find(seen.begin(), seen.end(), false) == seen.end());
    }
    for (const std::string &call : program->calls)
        check(parseCall(*program, call, &error).has_value() || call.find("true") != std::string::npos
              || call.find("false") != std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    python(text);
    readsJava(text);

    const LessonFile lesson = readLesson(text);
    check(lesson.error || !lesson.lesson.definitions.empty());
    // A lesson edited and written over its file reads back as edited.
    if (lesson.faithful) {
        Lesson edited = lesson.lesson;
        if (choice & 1 && !edited.calls.empty())
            edited.calls.erase(edited.calls.begin());
        if (choice & 2)
            edited.calls.push_back("f(1)");
        if (choice & 4)
            std::reverse(edited.calls.begin(), edited.calls.end());
        if (choice & 8)
            edited.definitions += "g(n) = n\n";
        if (choice & 16)
            edited.definitions.erase(0, edited.definitions.find('\n') + 1);
        if (choice & 32)
            edited.arithmetic = edited.arithmetic ? std::nullopt : std::optional(Arithmetic::Bits32);
        check(readLesson(writeLesson(edited, text)).lesson == edited);
    }

    TextError error;
    const auto program = parseProgram(text, &error);
    if (!program) {
        check(error.message.rfind("Zeile ", 0) == 0);
        check(error.position.byte <= text.size());
        return 0;
    }
    // The definitions written out again read back to the same.
    const std::string again = programText(*program);
    const auto reread = parseProgram(again, &error);
    check(reread || error.message.find("tief") != std::string::npos || error.message.find("zu lang") != std::string::npos);
    if (reread)
        check(programText(*reread) == again);

    const Definition &d = program->definitions[choice % program->definitions.size()];
    CallRequest request;
    request.definition = choice % program->definitions.size();
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        request.arguments.emplace_back(long((choice >> (i % 8)) % 9) - 3);
        request.truths.push_back(false);
    }
    Limits limits;
    limits.distinctCalls = 3000;
    limits.depth = 400;
    limits.numberBits = 8192;
    limits.bytes = std::size_t(64) << 20;
    for (const Arithmetic a : {Arithmetic::Exact, Arithmetic::Bits32, Arithmetic::Bits64}) {
        auto interpreter = std::make_shared<Interpreter>(*program, a, limits);
        const Outcome &o = interpreter->run(request);
        check((o.kind == Outcome::Returned) == o.message.empty());
        if (interpreter->distinctCalls() == 0)
            continue;
        const InterpretedRun plain(interpreter), memo(interpreter, true);
        check(bool(plain.valueText(plain.root())) == (o.kind == Outcome::Returned));
        look(plain);
        look(memo);
        picture(plain);
        picture(memo);
    }
    return 0;
}
