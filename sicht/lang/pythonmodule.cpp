// The module's own lines: imports, the turtle's set-up, constants and the
// calls the text makes, as the call field takes them.

#include "pythonreader.h"

#include "quote.h"
#include "texts.h"

#include <cctype>

namespace python {

// Callers count on this not coming back: moduleOne ends with it and has no return value after it.
void Python::moduleRefused(std::size_t byte) const
{
    fail(texts::say("Python", "Auf der obersten Ebene nimmt Torvex nur Funktionen (def), Aufrufe wie "
                              "„print(fib(10))“, Konstanten wie „N = 10“ und import turtle"),
         byte);
}

// Takes the statement at lines[i], where `depth` is the level the surrounding block expects. The
// member `i` is the shared cursor: a simple line is stepped over here, while a def, a guard or a
// loop leaves that to the method it is handed to.
void Python::moduleStatement(int depth)
{
    const LogicalLine &line = lines[i];
    if (line.depth > depth)
        fail(texts::say("Python", "Diese Zeile ist eingerückt, ohne dass davor ein Block mit „:“ beginnt "
                                  "(unexpected indent)"),
             line.begin);
    const std::size_t start = line.begin, end = line.end;
    const std::string_view w = word(start, end);
    if (w == "def") {
        if (depth > 0)
            moduleRefused(start);
        function();
        return;
    }
    if (w == "if") {
        std::string condition;
        std::size_t colonAt = start + 2;
        // Collects the condition without its blanks, so that spacing does not matter: `__name__ ==
        // "__main__"` is compared as `__name__=="__main__"`. Any other condition is refused, and
        // so is this one inside another block.
        while (colonAt < end && r.blanked[colonAt] != ':')
            if (r.blanked[colonAt] != ' ' && r.blanked[colonAt] != '\t')
                condition += r.blanked[colonAt++];
            else
                ++colonAt;
        if (depth > 0 || (condition != "__name__==\"__main__\"" && condition != "__name__=='__main__'"))
            moduleRefused(start);
        moduleBody(start, skip(colonAt + 1, end), depth, {});
        return;
    }
    if (w == "for") {
        moduleLoop(depth);
        return;
    }
    moduleSimple(start, end, {});
    ++i;
}

// Reads what follows a header's colon, either the rest of the same line or an indented block. `at`
// is the first byte after the colon, and `loop` is set only when moduleLoop runs the body for one
// value.
void Python::moduleBody(std::size_t start, std::size_t at, int depth, const std::optional<LoopValue> &loop)
{
    const LogicalLine &header = lines[i];
    if (at < header.end) {
        moduleSimple(at, header.end, loop);
        ++i;
        return;
    }
    expectBlock(start, depth);
    // The cursor has to be past the header by now, since the header's own depth would end this
    // loop at once.
    while (i < lines.size() && lines[i].depth > depth) {
        if (loop) {
            // A loop body goes straight to moduleSimple, so the check for stray indentation that
            // moduleStatement makes has to be repeated here. It also means that no def, guard or
            // further loop is taken inside a loop.
            if (lines[i].depth > depth + 1)
                fail(texts::say("Python", "Diese Zeile ist eingerückt, ohne dass davor ein Block mit „:“ "
                                          "beginnt (unexpected indent)"),
                     lines[i].begin);
            moduleSimple(lines[i].begin, lines[i].end, loop);
            ++i;
        } else {
            moduleStatement(depth + 1);
        }
    }
}

// for i in range(a, b): print(f(i)) — a call for each i, 20 at most.
void Python::moduleLoop(int depth)
{
    const std::size_t start = lines[i].begin, end = lines[i].end;
    std::size_t at = skip(start + 3, end);
    const std::string variable = name(at, end, TRANSLATABLE("Python", "Name der Laufvariable"));
    if (word(at, end) != "in")
        fail(texts::say("Python", "„in“ erwartet: for i in range(…)") + reading::found(r.text, at), at);
    at = skip(at + 2, end);
    const std::size_t iterable = at;
    const auto range = readCall(r, at, end, false);
    if (!range || range->callee != "range" || range->arguments.empty() || range->arguments.size() > 3
        || !range->keywords.empty())
        moduleRefused(iterable);
    std::vector<mpz_class> bounds;
    for (const Expression &a : range->arguments) {
        // No loop value is passed, but constants are resolved: after N = 10, range(N) works like
        // range(10).
        const auto v = moduleLiteral(a, std::nullopt);
        if (!v || v->kind != K::Number)
            fail(texts::say("Python", "Eine Schleife auf oberster Ebene läuft nur zwischen festen ganzen Zahlen"),
                 a.position.byte);
        bounds.push_back(v->number);
    }
    // One argument is the end, two are start and end, and a third is the step. range(5, 0, -2)
    // gives from 5, to 0, step -2 and so runs for 5, 3 and 1.
    mpz_class from = bounds.size() > 1 ? bounds[0] : 0, to = bounds.size() > 1 ? bounds[1] : bounds[0],
              step = bounds.size() > 2 ? bounds[2] : 1;
    // Has to come before the loop below, where a step of 0 would never move v towards its end.
    if (step == 0)
        fail(texts::say("Python", "range(…) mit Schrittweite 0 (range() arg 3 must not be zero)"), iterable);
    at = colon(start, at, end);
    const std::size_t first = i;
    int made = 0;
    // The body is read afresh from the header for each value, with the cursor set back each time.
    // range(100) stops after 20 passes, for 0 to 19. After the last pass the cursor stands behind
    // the body.
    for (mpz_class v = from; (step > 0 ? v < to : v > to) && made < 20; v += step, ++made) {
        i = first;
        moduleBody(start, at, depth, LoopValue{variable, v.get_str()});
    }
    if (made == 0) { // the body is checked even where it never runs
        // The trial run with 0 reports errors in the body and moves the cursor past it. The calls
        // it adds must not remain, so both lists are cut back to the lengths they had before.
        const std::size_t before = pending.size(), calls = r.program.calls.size();
        i = first;
        moduleBody(start, at, depth, LoopValue{variable, "0"});
        pending.resize(before);
        r.program.calls.resize(calls);
    }
}

// A whole number, truth value, word or list of them, written out: what a
// module-level call passes, a constant's value.
std::optional<Expression> Python::moduleLiteral(const Expression &e, const std::optional<LoopValue> &loop) const
{
    Expression x;
    x.position = e.position;
    x.acts = false;
    switch (e.kind) {
    case K::Number:
    case K::Truth:
    case K::Word:
        x = e;
        x.acts = false;
        return x;
    case K::Negate:
        // Only a minus directly before a number counts: -5 is a literal, -N is not.
        if (e.operands[0].kind != K::Number)
            return std::nullopt;
        x.number = -e.operands[0].number;
        return x;
    case K::List:
        x.kind = K::List;
        for (const Expression &o : e.operands) {
            // One element that is no literal spoils the whole list. The loop value is handed down,
            // so [i, 2] works inside a loop.
            auto v = moduleLiteral(o, loop);
            if (!v)
                return std::nullopt;
            x.operands.push_back(std::move(*v));
        }
        return x;
    case K::Local:
        // Looked up before the constants, so a loop variable hides a constant of the same name
        // while its body is read.
        if (loop && e.name == loop->name) {
            x.number = mpz_class(loop->value, 10);
            return x;
        }
        if (const auto it = constants.find(e.name); it != constants.end()) {
            x = it->second;
            // The copy carries the place where the constant was set; an error about this use
            // should point here instead.
            x.position = e.position;
            return x;
        }
        // An unknown name is no error yet. The caller gets nothing back and chooses the message
        // that fits its own context.
        return std::nullopt;
    default: return std::nullopt;
    }
}

// As the call field takes it: 5, True, "otto" (\" and \\ escaped), [1, 2].
std::string Python::callText(const Expression &literal)
{
    switch (literal.kind) {
    case K::Truth: return literal.truth ? "True" : "False";
    case K::Word: {
        std::string out = "\"";
        // A word a"b comes out as "a\"b", quotes included. Only the quote and the backslash are
        // escaped, which is why moduleCall turns away control characters first.
        for (const char c : literal.name)
            out += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c);
        return out + "\"";
    }
    case K::List: {
        std::string out = "[";
        for (std::size_t k = 0; k < literal.operands.size(); ++k)
            out += (k > 0 ? ", " : "") + callText(literal.operands[k]);
        return out + "]";
    }
    default: return literal.number.get_str();
    }
}

// The call field takes one line: a word with a line break, a tab or another
// control character cannot stand in it.
static const Expression *unwritable(const Expression &literal)
{
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed and would
    // count as control characters.
    if (literal.kind == K::Word
        && std::any_of(literal.name.begin(), literal.name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return &literal;
    // Descends into lists, so a line break in a word deep inside nested lists is found too.
    for (const Expression &o : literal.operands)
        if (const Expression *bad = unwritable(o))
            return bad;
    return nullptr;
}

// f(3) at module level, alone, printed or assigned: one of the calls.
bool Python::moduleCall(const Expression &e, const std::optional<LoopValue> &loop)
{
    // False means that this is no plain call and leaves the refusal to the caller. A plain call
    // with an unsuitable argument fails right here.
    if (e.kind != K::Call || e.name.find('.') != std::string::npos)
        return false;
    std::string call = e.name + "(";
    for (std::size_t k = 0; k < e.operands.size(); ++k) {
        const auto v = moduleLiteral(e.operands[k], loop);
        if (!v)
            fail(texts::say("Python", "Ein Aufruf auf oberster Ebene nimmt als Argumente nur ganze Zahlen, "
                                      "True, False, Wörter, Listen davon und Konstanten wie N"),
                 e.operands[k].position.byte);
        if (unwritable(*v))
            fail(texts::say("Python", "Ein Wort mit Zeilenumbruch, Tabulator oder einem anderen Steuerzeichen "
                                      "nimmt Torvex als Argument auf oberster Ebene nicht: das Aufruffeld hat "
                                      "nur eine Zeile"),
                 e.operands[k].position.byte);
        call += (k > 0 ? ", " : "") + callText(*v);
    }
    // Noted together with the text of the call: its name, its place, how many definitions had been
    // read by then and how many arguments it passes. moduleLoop relies on both lists growing here
    // side by side when it undoes its trial run. With N = 3, f(N, "a") is stored as f(3, "a").
    pending.push_back({e.name, e.position.byte, r.program.definitions.size(), e.operands.size()});
    r.program.calls.push_back(call + ")");
    return true;
}

void Python::moduleSimple(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop)
{
    // One line can hold several statements, as in f(1); f(2). Each round starts at the offset
    // where moduleOne stopped.
    for (std::size_t at = skip(start, end); at < end; at = skip(at, end))
        at = moduleOne(at, end, loop);
}

// Handles one statement and returns the offset where reading goes on. The order of the tests
// matters: fixed words first, then print, then assignments, and what is left is read as an
// expression.
std::size_t Python::moduleOne(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop)
{
    const std::string_view w = word(start, end);
    std::size_t at = skip(start + w.size(), end);
    if (w == "pass")
        return finish(at, end, start, false);
    if (w == "import") {
        for (;;) {
            const std::size_t byte = at;
            const std::string module = name(at, end, TRANSLATABLE("Python", "Name eines Moduls"));
            if (module != "turtle" && module != "math")
                fail(refused(texts::fill(texts::say("Python", "Das Modul „%1“ (nur turtle und math gehen)"),
                                         {module})),
                     byte);
            std::string as = module;
            if (word(at, end) == "as") {
                at = skip(at + 2, end);
                as = name(at, end, TRANSLATABLE("Python", "Name"));
            }
            // The name the text will use is what counts: import turtle as t enters t, not turtle.
            // An import of math leaves nothing behind.
            if (module == "turtle")
                turtles.insert(as);
            if (at < end && r.blanked[at] == ',') {
                at = skip(at + 1, end);
                continue;
            }
            return finish(at, end, start, false);
        }
    }
    if (w == "from") {
        const std::size_t byte = at;
        const std::string module = name(at, end, TRANSLATABLE("Python", "Name eines Moduls"));
        if (module != "turtle" && module != "math")
            fail(refused(texts::fill(texts::say("Python", "Das Modul „%1“ (nur turtle und math gehen)"), {module})),
                 byte);
        if (word(at, end) != "import")
            fail(texts::say("Python", "„import“ erwartet") + reading::found(r.text, at), at);
        at = skip(at + 6, end);
        // From here on bare names such as forward can be the turtle's. The list of names after
        // import is skipped unread, so this holds for a single name as well as for *.
        if (module == "turtle")
            starImport = true;
        while (at < end && r.blanked[at] != ';')
            ++at;
        return at;
    }
    if (const auto message = refusedKeyword(w))
        fail(*message, start);
    if (!w.empty() && !isIdentifier(w) && !std::isdigit(static_cast<unsigned char>(w[0])))
        moduleRefused(start); // a keyword: while, return, …
    if (w == "print" && at < end && r.blanked[at] == '(') {
        std::size_t after = start;
        const auto call = readCall(r, after, end, true);
        if (!call)
            moduleRefused(start);
        // moduleCall also records the call, so the order of these tests decides what is added.
        // After x = f(2), print("a", x, f(3)) adds only f(3), because f(2) was recorded at the
        // assignment.
        for (const Expression &a : call->arguments)
            if (a.kind != K::Text && !moduleCall(a, loop)
                && !(a.kind == K::Local && variables.count(a.name)))
                fail(texts::say("Python", "Auf oberster Ebene druckt print(…) nur Aufrufe wie „print(fib(10))“ "
                                          "und Texte"),
                     a.position.byte);
        return finish(after, end, start, false);
    }
    // name = value
    if (!w.empty() && isIdentifier(w) && at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '=')) {
        const std::string target(w);
        std::size_t after = skip(at + 1, end);
        Expression value = readExpression(r, after, end);
        // Tested before the check for a second assignment, so a turtle or screen may be set again,
        // even in a loop. Every other assignment inside a loop is refused.
        if (value.kind == K::Call && (value.name == "Turtle" || value.name == "Screen"
                                      || value.name.ends_with(".Turtle") || value.name.ends_with(".Screen"))) {
            turtles.insert(target);
        } else if (loop || constants.count(target) || variables.count(target) || turtles.count(target)) {
            fail(texts::fill(texts::say("Python", "„%1“ wird hier ein zweites Mal gesetzt; Torvex nimmt "
                                                  "Konstanten, die einmal gesetzt werden"),
                             {target}),
                 start);
        } else if (const auto literal = value.kind != K::Local ? moduleLiteral(value, std::nullopt) : std::nullopt) {
            // The value is stored resolved, so later uses need no further lookup. A bare name on
            // the right is not taken: M = N is refused, while M = [N, 2] works.
            constants.emplace(target, *literal);
        } else if (moduleCall(value, loop)) {
            // The result is not known here, only that the name stands for a call already recorded.
            // That is enough for print(x), but x cannot be passed as an argument.
            variables.emplace(target, start);
        } else {
            moduleRefused(start);
        }
        return finish(after, end, start, false);
    }
    std::size_t after = start;
    Expression e = readExpression(r, after, end, true);
    if (e.kind == K::Text && e.operands.empty())
        return finish(after, end, start, false); // a docstring
    if (e.kind == K::Call) {
        const std::size_t dot = e.name.find('.');
        // For t.forward the owner is t and the method forward. Without a dot both are the whole
        // name, and then starImport decides whether it belongs to the turtle.
        const std::string owner = e.name.substr(0, dot), method = dot == std::string::npos ? e.name : e.name.substr(dot + 1);
        // Calls about the window are passed over without being recorded. A drawing call outside a
        // function is an error instead.
        if (windowWord(method) && (dot != std::string::npos ? turtles.count(owner) > 0 : starImport))
            return finish(after, end, start, false);
        if (turtleWord(method) && (dot != std::string::npos ? turtles.count(owner) > 0 : starImport))
            fail(texts::say("Python", "Die Schildkröte zeichnet hier außerhalb einer Funktion; Torvex zeigt, "
                                      "was Funktionen zeichnen: rufe sie hier nur auf"),
                 start);
        // Without the star import a bare forward(10) arrives here and counts as a call of the
        // text's own function. A dotted name is turned down by moduleCall and ends in the refusal
        // below.
        if (moduleCall(e, loop))
            return finish(after, end, start, false);
    }
    moduleRefused(start);
}

} // namespace python
