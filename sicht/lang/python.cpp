// The Python reader: logical lines (pythonlines.cpp) read as statements
// here, their expressions in pythonexpressions.cpp; names and calls are
// resolved once the whole module is read (pythonnames.cpp), since a function
// may call one defined after it and read a constant set below it.

#include "python.h"

#include "pythonreader.h"

#include "quote.h"
#include "texts.h"

#include <cctype>
#include <limits>

namespace python {

// The program is moved out of the reader, so a reader can be read once.
Program Python::read()
{
    while (i < lines.size())
        moduleStatement(0);
    resolve();
    return std::move(r.program);
}

// A name where one must stand.
std::string Python::name(std::size_t &at, std::size_t end, const char *what)
{
    // `at` ends behind the name and the blanks after it, so callers can test r.blanked[at]
    // straight away. On failure it still points at the place to report. `what` is marked for
    // translation where it is written and translated here.
    const std::string_view w = word(at, end);
    if (w.empty() || !isIdentifier(w))
        fail(texts::fill(texts::say("Python", "%1 erwartet"), {texts::say("Python", what)}) + reading::found(r.text, at),
             at);
    at = skip(at + w.size(), end);
    return std::string(w);
}

// Numbers the statement within the current definition and notes its position under that number, so
// `d` must be set. Callers make a header before they read its body, which gives an `if` a smaller
// number than the statements inside it. Numbers are 16 bits wide: 65535 is the last that fits, and
// one more statement fails.
Statement Python::make(S kind, std::size_t byte)
{
    Statement s;
    s.kind = kind;
    s.position = r.at(byte);
    if (d->statements.size() > std::numeric_limits<std::uint16_t>::max())
        fail(texts::say("Python", "Die Funktion ist zu lang"), byte);
    s.number = std::uint16_t(d->statements.size());
    d->statements.push_back(s.position);
    return s;
}

// Where the statement ends: its line's end or a ";" before the next.
std::size_t Python::finish(std::size_t at, std::size_t end, std::size_t start, bool single)
{
    // Returns `end` or the byte after the ";". Anything else ends in a failure, and the tests run
    // from the most particular message to the most general, so their order decides what the user
    // reads.
    at = skip(at, end);
    if (at >= end)
        return end;
    const char c = r.blanked[at];
    if (c == ';')
        return at + 1;
    if (c == ',')
        fail(texts::say("Python", "Mehrere Werte mit Komma (ein Tupel) nimmt Torvex noch nicht"), at);
    // A single "=" this late means the left side was no target that assignment() takes, as in f(x)
    // = 3.
    if (c == '=' && (at + 1 >= end || r.blanked[at + 1] != '='))
        fail(texts::fill(texts::say("Python", "Hier steht „=“, links davon aber kein Name: „%1“ kann man nichts "
                                              "zuweisen"),
                         {quoted(start, at)}),
             at);
    if (const auto problem = characterProblem(r.text, at))
        fail(*problem, at);
    // A misspelt keyword leaves a name followed by an expression.
    const auto u = static_cast<unsigned char>(c);
    // `single` tells that the statement so far is one lone name, as in "retrun x". Bytes from 0x80
    // on belong to letters outside ASCII and can begin a name too.
    if (single && (std::isalnum(u) || c == '_' || u >= 0x80 || c == '(' || c == '-' || c == '"' || c == '\'')) {
        const std::string written(word(start, end));
        std::string best;
        // Starting at 3 lets distances up to 2 count as a misspelling. On a tie the word that
        // stands earlier in the list wins.
        std::size_t bestDistance = 3;
        for (const char *k : {"return", "while", "if", "elif", "else", "for", "def", "print", "pass", "break",
                              "continue", "import", "from", "in", "and", "or", "not"}) {
            const std::size_t dist = distance(written, k);
            if (dist < bestDistance)
                bestDistance = dist, best = k;
        }
        if (!best.empty())
            fail(texts::fill(texts::say("Python", "„%1“ ist kein Wort von Python, und danach steht noch etwas – "
                                                  "gemeint ist wohl „%2“ (invalid syntax)"),
                             {quoteTyped(written), best}),
                 start);
        fail(texts::fill(texts::say("Python", "Nach „%1“ steht noch etwas: fehlt ein Rechenzeichen, ein Komma "
                                              "oder eine Klammer? (invalid syntax)"),
                         {quoteTyped(written)}),
             at);
    }
    fail(texts::say("Python", "Hier endet die Anweisung, es folgt aber noch etwas (invalid syntax)")
             + reading::found(r.text, at),
         at);
}

// The edit distance between two words in bytes: inserting, deleting or replacing one costs 1 each.
// "whle" is 1 from "while"; "retrun" is 2 from "return", since swapped letters count as a deletion
// and an insertion.
std::size_t Python::distance(const std::string &a, std::string_view b)
{
    // Longer than any keyword by far; 99 is above the limit that finish accepts and saves the
    // table.
    if (a.size() > 20)
        return 99;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t k = 0; k <= b.size(); ++k)
        row[k] = k;
    for (std::size_t x = 1; x <= a.size(); ++x) {
        std::size_t diagonal = row[0];
        row[0] = x;
        for (std::size_t y = 1; y <= b.size(); ++y) {
            // One row stands for the whole table: before it is overwritten, row[y] is the value
            // from the row above, and `diagonal` keeps the one above and to the left for the next
            // column.
            const std::size_t up = row[y];
            row[y] = std::min({row[y] + 1, row[y - 1] + 1, diagonal + (a[x - 1] != b[y - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Past the ":" that ends a header begun at `start`.
std::size_t Python::colon(std::size_t start, std::size_t at, std::size_t end)
{
    // Returns the place after the colon and its blanks, which is `end` when the body is to follow
    // on indented lines and the first statement when it stands on the same line.
    at = skip(at, end);
    if (at < end && r.blanked[at] == ':')
        return skip(at + 1, end);
    // "if x = 1:" stops reading at the "=", so this is told apart from a missing colon.
    if (at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '='))
        fail(texts::say("Python", "Zum Vergleichen schreibt man „==“; ein einzelnes „=“ weist einen Wert zu"), at);
    if (const auto problem = characterProblem(r.text, at))
        fail(*problem, at);
    fail(texts::fill(texts::say("Python", "Nach „%1“ fehlt der Doppelpunkt (expected ':')"), {quoted(start, at)}),
         at);
}

// Moves `i` from the header to the first line of its block, which has to be indented deeper than
// the header. The quoted header leaves out its last character, the colon the message adds itself.
// Without a following line the failure points at the header's end.
void Python::expectBlock(std::size_t start, int depth)
{
    const LogicalLine &header = lines[i];
    ++i;
    if (i >= lines.size() || lines[i].depth <= depth)
        fail(texts::fill(texts::say("Python", "Nach „%1:“ fehlt der eingerückte Block, der dazugehört "
                                              "(expected an indented block)"),
                         {quoted(start, header.end - 1)}),
             i < lines.size() ? lines[i].begin : header.end);
}

// The body after a header's ":" at `at`: on the same line, or the
// lines indented below it.
void Python::body(std::size_t start, std::size_t at, int depth, int nesting, std::vector<Statement> &out)
{
    // `i` has to stand on the header when this is called and stands on the first line after the
    // body when it returns; the statement readers rely on that to look for "elif" or "else".
    // `depth` is the header's indentation, while `nesting` also grows along an elif chain.
    const LogicalLine &header = lines[i];
    if (at < header.end) {
        simpleStatements(at, header.end, out);
        ++i;
        return;
    }
    expectBlock(start, depth);
    block(depth + 1, nesting + 1, out);
}

// Reads statements until a line is indented less than `depth` or the text ends. The nesting limit
// bounds the recursion through statement and body.
void Python::block(int depth, int nesting, std::vector<Statement> &out)
{
    if (nesting > deepestStatements)
        fail(texts::say("Python", "Zu tief verschachtelt"), lines[i].begin);
    while (i < lines.size() && lines[i].depth >= depth) {
        // Blocks below a header are used up by that header's statement, so a deeper line met here
        // has no header of its own.
        if (lines[i].depth > depth)
            fail(texts::say("Python", "Diese Zeile ist eingerückt, ohne dass davor ein Block mit „:“ beginnt "
                                      "(unexpected indent)"),
                 lines[i].begin);
        statement(depth, nesting, out);
    }
}

void Python::simpleStatements(std::size_t at, std::size_t end, std::vector<Statement> &out)
{
    at = skip(at, end);
    // simple returns where the next statement begins, so "a = 1; b = 2" takes two rounds and a ";"
    // at the end of the line leaves nothing more to read.
    while (at < end) {
        at = simple(at, end, out);
        at = skip(at, end);
    }
}

// Reads one statement from line `i` and moves `i` past it. Compound statements do so through body;
// a line of simple statements is passed at the end of this function.
void Python::statement(int depth, int nesting, std::vector<Statement> &out)
{
    const LogicalLine &line = lines[i];
    const std::size_t start = line.begin, end = line.end;
    const std::string_view w = word(start, end);
    if (w == "if") {
        ifStatement(depth, nesting, out);
    } else if (w == "while") {
        Statement s = make(S::While, start);
        std::size_t at = start + 5;
        s.expression = readExpression(r, at, end);
        at = colon(start, at, end);
        // `loops` is raised just while the body is read, which is how simple knows whether "break"
        // and "continue" stand inside a loop.
        ++loops;
        body(start, at, depth, nesting, s.body);
        --loops;
        loopElse(depth);
        out.push_back(std::move(s));
    } else if (w == "for") {
        forStatement(depth, nesting, out);
    } else if (w == "elif" || w == "else") {
        fail(texts::fill(texts::say("Python", "„%1“ ohne „if“ davor auf derselben Einrückung"), {w}), start);
    } else if (w == "def") {
        fail(refused(texts::say("Python", "Eine Funktion in einer Funktion")), start);
    } else {
        simpleStatements(start, end, out);
        ++i;
    }
}

// Looks at the line after the loop's body. Without this an "else" there would get the message
// about a missing "if".
void Python::loopElse(int depth)
{
    if (i < lines.size() && lines[i].depth == depth && word(lines[i].begin, lines[i].end) == "else")
        fail(texts::say("Python", "„else“ nach einer Schleife nimmt Torvex nicht"), lines[i].begin);
}

// Reads if, elif and else as a flat chain first, then nests it: each elif becomes the single
// statement in the `otherwise` of the one before.
void Python::ifStatement(int depth, int nesting, std::vector<Statement> &out)
{
    std::vector<Statement> chain;
    // `keyword` is the length of the word to step over, 2 for "if" and 4 for "elif".
    std::size_t start = lines[i].begin, keyword = 2;
    for (;;) {
        const std::size_t end = lines[i].end;
        Statement s = make(S::If, start);
        std::size_t at = start + keyword;
        s.expression = readExpression(r, at, end);
        at = colon(start, at, end);
        body(start, at, depth, nesting + int(chain.size()), s.body);
        chain.push_back(std::move(s));
        // Once nested, each elif lies one level deeper than the one before, so the chain's length
        // counts against the same limit as blocks do.
        if (nesting + int(chain.size()) > deepestStatements)
            fail(texts::say("Python", "Zu viele „elif“ hintereinander"), start);
        if (i >= lines.size() || lines[i].depth != depth)
            break;
        start = lines[i].begin;
        const std::string_view w = word(start, lines[i].end);
        if (w == "elif") {
            keyword = 4;
            continue;
        }
        if (w == "else") {
            std::size_t at = skip(start + 4, lines[i].end);
            if (word(at, lines[i].end) == "if")
                fail(texts::say("Python", "Statt „else if“ schreibt man in Python „elif“"), start);
            at = colon(start, at, lines[i].end);
            // The else belongs to the last condition read. For if a, elif b, else c, the c goes
            // into b's `otherwise`.
            body(start, at, depth, nesting + int(chain.size()), chain.back().otherwise);
        }
        break;
    }
    // From the back, so that each statement already holds its own successors when it is moved.
    // With three links, the third goes into the second and then the second into the first; a lone
    // `if` skips the loop.
    for (std::size_t k = chain.size() - 1; k > 0; --k)
        chain[k - 1].otherwise.push_back(std::move(chain[k]));
    out.push_back(std::move(chain.front()));
}

void Python::forStatement(int depth, int nesting, std::vector<Statement> &out)
{
    const std::size_t start = lines[i].begin, end = lines[i].end;
    Statement s = make(S::ForRange, start);
    std::size_t at = skip(start + 3, end);
    // Kept because name() moves `at` on, while r.use needs the byte where the variable stands.
    const std::size_t target = at;
    const std::string variable = name(at, end, TRANSLATABLE("Python", "Name der Laufvariable"));
    if (at < end && r.blanked[at] == ',')
        fail(refused(texts::say("Python", "Mehrere Laufvariablen")), at);
    s.index = r.use(variable, target, true);
    if (word(at, end) != "in")
        fail(texts::say("Python", "„in“ erwartet: for i in range(…)") + reading::found(r.text, at), at);
    at = skip(at + 2, end);
    // Just "range" with a "(" after it counts; a variable called range is read like any other list
    // or word below.
    const std::size_t iterable = at;
    // for x in l: over a list or a word's characters; range(…) counts.
    const bool counts = word(at, end) == "range" && skip(at + 5, end) < end && r.blanked[skip(at + 5, end)] == '(';
    // readCall works on a copy of the place. If it finds no call to read, `at` still stands before
    // the expression and the loop is read as ForEach.
    std::size_t after = at;
    const auto range = counts ? readCall(r, after, end, false) : std::nullopt;
    if (range) {
        at = after;
        if (!range->keywords.empty())
            fail(texts::say("Python", "range(…) nimmt keine Schlüsselwort-Argumente"), range->keywordBytes.front());
        if (range->arguments.empty() || range->arguments.size() > 3)
            fail(texts::fill(texts::say("Python", "range(…) erwartet 1 bis 3 Argumente, nicht %1"),
                             {std::to_string(range->arguments.size())}),
                 iterable);
        // Stands for a start or step that was left out. It has no text of its own, so it borrows
        // the position of range, and `acts` is switched off.
        const auto number = [&](long v) {
            Expression e;
            e.number = v;
            e.position = range->position;
            e.acts = false;
            return e;
        };
        s.operands = range->arguments;
        // The operands end up as start, end and step. range(5) becomes 0, 5 and then 0, 5, 1;
        // range(2, 9) becomes 2, 9, 1. The second test has to follow the first, as a single
        // argument passes through both.
        if (s.operands.size() == 1)
            s.operands.insert(s.operands.begin(), number(0));
        if (s.operands.size() == 2)
            s.operands.push_back(number(1));
    } else {
        s.kind = S::ForEach;
        s.expression = readExpression(r, at, end);
    }
    at = colon(start, at, end);
    ++loops;
    body(start, at, depth, nesting, s.body);
    --loops;
    loopElse(depth);
    out.push_back(std::move(s));
}

// One simple statement from `start`; where the next one begins.
std::size_t Python::simple(std::size_t start, std::size_t end, std::vector<Statement> &out)
{
    // Tries the forms in a fixed order: keywords with a meaning here, refused ones, compound
    // headers, print, assignment, and last a bare expression. Each way out goes through finish or
    // fails, so the result is the start of the next statement or `end`.
    const std::string_view w = word(start, end);
    std::size_t at = start + w.size();
    if (w == "return") {
        Statement s = make(S::Return, start);
        at = skip(at, end);
        // A return without a value is marked by hasValue, which leaves the expression untouched.
        if (at >= end || r.blanked[at] == ';')
            s.hasValue = false;
        else
            s.expression = readExpression(r, at, end);
        out.push_back(std::move(s));
        return finish(at, end, start, false);
    }
    // Leaves no statement behind, so a block holding just "pass" has an empty body.
    if (w == "pass")
        return finish(at, end, start, false);
    if (w == "break" || w == "continue") {
        if (loops == 0)
            fail(texts::fill(texts::say("Python", "„%1“ steht außerhalb einer Schleife ('%1' outside loop)"), {w}),
                 start);
        out.push_back(make(w == "break" ? S::Break : S::Continue, start));
        return finish(at, end, start, false);
    }
    if (const auto message = refusedKeyword(w))
        fail(*message, start);
    if (w == "if" || w == "while" || w == "for" || w == "def" || w == "elif" || w == "else")
        fail(texts::fill(texts::say("Python", "„%1“ beginnt eine eigene Zeile; nach „:“ oder „;“ steht hier nur "
                                              "eine einfache Anweisung (invalid syntax)"),
                         {w}),
             start);
    // The "(" is required here, so print without one goes on to the assignment and expression
    // readers below.
    if (w == "print" && skip(at, end) < end && r.blanked[skip(at, end)] == '(')
        return print(start, end, out);
    if (const auto next = assignment(start, end, out))
        return *next;
    // assignment gave up, so the line is read again from its start, this time as an expression.
    at = start;
    Expression e = readExpression(r, at, end, true);
    // True when the expression is the first word and nothing else. For "retrun x" the reader stops
    // before x, and finish can then compare the word with the keywords.
    const bool single = e.kind == K::Local && at == skip(start + w.size(), end);
    if (e.kind == K::Text && e.operands.empty())
        return finish(at, end, start, false); // a string standing alone, as a comment
    // Something follows that does not belong to the expression; finish picks the message for it.
    if (at < end && r.blanked[at] != ';')
        return finish(at, end, start, single);
    // As a statement, a bare expression makes sense for a call alone: "f(n)" passes, "n + 1"
    // fails.
    if (e.kind != K::Call)
        fail(texts::say("Python", "Diese Zeile rechnet nur etwas aus und tut nichts damit – fehlt „return“ oder "
                                  "eine Zuweisung?"),
             start);
    // A turtle may own a method of any name, so its calls stay ordinary ones and are not rewritten
    // into a list change.
    if (const std::size_t dot = e.name.find('.'); dot != std::string::npos && e.name.substr(dot + 1) == "append"
                                                  && !turtles.count(e.name.substr(0, dot)))
        return append(std::move(e), start, at, end, out);
    Statement s = make(S::Evaluate, start);
    s.expression = std::move(e);
    out.push_back(std::move(s));
    return finish(at, end, start, false);
}

// r.append(x) as a statement: r += [x], checked with the function's other
// changes once its body is read.
std::size_t Python::append(Expression call, std::size_t start, std::size_t at, std::size_t end,
                           std::vector<Statement> &out)
{
    // The part before the first dot: "r" in "r.append".
    const std::string owner = call.name.substr(0, call.name.find('.'));
    if (call.operands.size() != 1)
        fail(texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                         {call.name, reading::arguments(1), std::to_string(call.operands.size())}),
             call.position.byte);
    if (!r.changes.empty() && r.changes.back().byte == call.position.byte)
        r.changes.pop_back(); // the expression's own, as if its value were used
    // Built as an assignment with the operator Add whose right side is a list of the one argument,
    // so r.append(3) is stored like r += [3]. The change is noted under its own kind, Append,
    // which lets checkChanges tell it from a written +=.
    Statement s = make(S::Assign, start);
    s.index = r.use(owner, start, true);
    s.op = Operator::Add;
    s.expression.kind = K::List;
    s.expression.position = call.position;
    s.expression.operands = std::move(call.operands);
    r.changes.push_back({Change::Kind::Append, owner, owner + ".append(…)", "append", start});
    out.push_back(std::move(s));
    return finish(at, end, start, false);
}

// The message for a keyword that is known but not taken, with a reason for each group. Nothing is
// returned for other words, and simple then goes on with its own tests.
std::optional<std::string> Python::refusedKeyword(std::string_view w) const
{
    if (w == "global" || w == "nonlocal")
        return refused(texts::fill(texts::say("Python", "„%1“ ändert eine Variable außerhalb der Funktion"), {w}));
    if (w == "try" || w == "except" || w == "finally" || w == "raise")
        return refused(texts::fill(texts::say("Python", "„%1“ behandelt Fehler"), {w}));
    if (w == "with")
        return refused(texts::say("Python", "„with“ öffnet Dateien und andere Dinge"));
    if (w == "class")
        return refused(texts::say("Python", "Eine Klasse („class“)"));
    if (w == "lambda")
        return refused(texts::say("Python", "„lambda“ macht eine Funktion zum Wert"));
    if (w == "yield" || w == "await" || w == "async")
        return refused(texts::fill(texts::say("Python", "„%1“ unterbricht eine Funktion"), {w}));
    if (w == "import" || w == "from")
        return refused(texts::say("Python", "„import“ in einer Funktion"));
    if (w == "del" || w == "assert")
        return refused(texts::fill(texts::say("Python", "„%1“"), {w}));
    return std::nullopt;
}

std::size_t Python::print(std::size_t start, std::size_t end, std::vector<Statement> &out)
{
    std::size_t at = start;
    const auto call = readCall(r, at, end, true);
    if (!call)
        fail(*builtin("print"), start);
    Statement s = make(S::Print, start);
    s.operands = std::move(call->arguments);
    // The keywords and their bytes run in parallel, so index k gives both the name and the place
    // to report. If sep or end is left out, the statement keeps its default.
    for (std::size_t k = 0; k < call->keywords.size(); ++k) {
        auto &[key, value] = call->keywords[k];
        if (key != "sep" && key != "end")
            fail(refused(texts::fill(texts::say("Python", "print(…, %1=…)"), {key})), call->keywordBytes[k]);
        // A text with operands is put together at run time, but separator and ending are stored as
        // plain strings, so one without any is required.
        if (value.kind != K::Text || !value.operands.empty())
            fail(texts::fill(texts::say("Python", "„%1=“ nimmt in Torvex nur einen festen Text wie \" \""), {key}),
                 call->keywordBytes[k]);
        (key == "sep" ? s.separator : s.ending) = value.name;
    }
    // PictureModel reads this flag: with it set, the printed lines are kept even for definitions
    // that draw nothing.
    r.program.prints = true;
    out.push_back(std::move(s));
    return finish(at, end, start, false);
}

namespace {

// What is certainly a list, whatever its names hold.
bool listShaped(const Expression &e)
{
    if (e.kind == K::List || e.kind == K::Comprehension)
        return true;
    if (e.kind == K::Choice)
        return listShaped(e.operands[1]) || listShaped(e.operands[2]);
    // One list among the operands is enough: [0] * n and l + [x] both give a list. A plain name
    // such as l + m answers false, since what it holds is not known here.
    if (e.kind == K::Binary && (e.op == Operator::Add || e.op == Operator::Multiply))
        return std::any_of(e.operands.begin(), e.operands.end(), listShaped);
    return false;
}

} // namespace

// Reads one name or element on the left of an assignment. On success `at` stands behind it; when
// nothing is returned `at` has not moved, and the caller can read the line as something else.
std::optional<Python::Target> Python::target(std::size_t &at, std::size_t end)
{
    const std::string_view w = word(at, end);
    if (w.empty() || !isIdentifier(w))
        return std::nullopt;
    Target t{std::string(w), at, std::nullopt, std::string(w)};
    const std::size_t next = skip(at + w.size(), end);
    if (next >= end || r.blanked[next] != '[') {
        at = next;
        return t;
    }
    // Read on a copy of the place, because whether r[i] is a target shows only in what follows it.
    std::size_t after = at;
    Expression e = readExpression(r, after, end);
    // An "=", a "," or an augmented sign makes it a target, while "==" is a comparison. `this->at`
    // is the member function, hidden here by the parameter of the same name.
    const bool assigns = after < end
                         && ((r.blanked[after] == '=' && !this->at(after, end, "==")) || r.blanked[after] == ','
                             || std::any_of(std::begin(augmented), std::end(augmented),
                                            [&](const auto &a) { return this->at(after, end, a.first); }));
    if (!assigns)
        return std::nullopt;
    // Asked after `assigns`, so that a slice is refused as a target but may stand in an
    // expression.
    if (e.kind == K::Slice)
        fail(texts::say("Python", "Einem Teil wie r[a:b] lässt sich nichts zuweisen: baue die Liste neu, etwa "
                                  "r = r[:a] + neu + r[b:]"),
             e.position.byte);
    // The list itself must be a plain name: in r[0][1] the first operand is an Index again, so it
    // is refused.
    if (e.kind != K::Index || e.operands[0].kind != K::Local)
        fail(texts::fill(texts::say("Python", "„%1“ lässt sich nichts zuweisen: nur einem Namen oder einem "
                                              "Element r[i] einer Liste, die die Funktion selbst anlegt"),
                         {quoted(at, after)}),
             at);
    t.written = std::string(trimmed(std::string_view(r.blanked).substr(at, after - at)));
    t.element = std::move(e);
    at = after;
    return t;
}

// r[i] = value, an element of a list the function made (checked once its
// body is read).
Statement Python::setItem(const Target &t, Expression value, std::size_t byte)
{
    // The statement holds the list's slot in `index`, the element's place as its one operand and
    // the new value in `expression`. The target's parts are copied, not moved, as an augmented
    // assignment also uses the element in its sum.
    Statement s = make(S::SetItem, byte);
    s.index = t.element->operands[0].index;
    s.operands.push_back(t.element->operands[1]);
    s.expression = std::move(value);
    r.changes.push_back({Change::Kind::SetItem, t.element->operands[0].name, quoteTyped(t.written) + " = …", "",
                         t.byte});
    return s;
}

// The names before an "=" or an augmented assignment, if it is one.
std::optional<std::size_t> Python::assignment(std::size_t start, std::size_t end, std::vector<Statement> &out)
{
    // Gives nothing when the line turns out to be no assignment, and simple then reads it as an
    // expression. With "a, b" and no "=" the names have not been taken up by r.use at that point,
    // because this happens after the "=" is seen.
    std::vector<Target> targets;
    std::size_t at = start;
    for (;;) {
        auto t = target(at, end);
        if (!t)
            return std::nullopt;
        targets.push_back(std::move(*t));
        if (at < end && r.blanked[at] == ',') {
            at = skip(at + 1, end);
            continue;
        }
        break;
    }
    // An annotation is read and dropped: x: int = 3 assigns, x: int only
    // makes x a variable of the function, as in Python.
    if (targets.size() == 1 && !targets[0].element && at < end && r.blanked[at] == ':' && !this->at(at, end, ":=")) {
        // Steps over the ":" and the annotation, so what follows is treated as if it had not been
        // there.
        ++at;
        skipExpression(r, at, end);
        if (at >= end || r.blanked[at] == ';') {
            r.use(targets[0].name, targets[0].byte, true);
            return finish(at, end, start, false);
        }
        if (r.blanked[at] != '=' || this->at(at, end, "=="))
            fail(texts::say("Python", "„=“ erwartet") + reading::found(r.text, at), at);
    }
    // An augmented sign needs a single target. With several, no "=" is found below and the line is
    // handed back.
    if (targets.size() == 1)
        for (const auto &[sign, op] : augmented)
            if (this->at(at, end, sign)) {
                at += sign.size();
                Expression value = readExpression(r, at, end);
                const Target &t = targets[0];
                if (t.element) {
                    // r[i] += x is r[i] = r[i] + x, the place computed twice.
                    if (calls(t.element->operands[1]))
                        fail(texts::say("Python", "Rechne den Index vorher in eine Variable: r[i] += x rechnet "
                                                  "ihn hier zweimal"),
                             t.element->operands[1].position.byte);
                    // Builds r[i] + x as the new value for r[i]. The element is copied into the
                    // sum since setItem still needs it as the target, and the index is therefore
                    // worked out twice at run time, which is why an index with a call in it was
                    // refused above.
                    Expression sum;
                    sum.kind = K::Binary;
                    sum.op = op;
                    sum.position = r.at(at - sign.size());
                    sum.operands.push_back(*t.element);
                    sum.operands.push_back(std::move(value));
                    out.push_back(setItem(t, std::move(sum), start));
                    return finish(at, end, start, false);
                }
                // For a plain name the operator stays in the statement: `op` with the right side
                // alone in `expression`, without a sum being built.
                Statement s = make(S::Assign, start);
                s.index = r.use(t.name, t.byte, true);
                s.op = op;
                // l += [x] changes the list l holds, where l += x of a number makes a new one.
                if (op == Operator::Add && listShaped(value))
                    r.changes.push_back({Change::Kind::Extend, t.name, t.name + " += […]", "", t.byte});
                s.expression = std::move(value);
                out.push_back(std::move(s));
                return finish(at, end, start, false);
            }
    if (targets.size() == 1 && at < end && std::string_view("&|^<>@").find(r.blanked[at]) != std::string_view::npos
        && r.blanked.find('=', at) < end && r.blanked.find('=', at) <= at + 3 && r.blanked[at + 1] != '='
        && r.blanked[at] != '<' && r.blanked[at] != '>')
        fail(texts::say("Python", "Bit-Operationen nimmt Torvex nicht"), at);
    // The last chance to be an assignment: an "=" that is not the first half of "==".
    if (!(at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '=')))
        return std::nullopt;
    const std::size_t equals = at;
    // "a, a = 1, 2" is refused. Elements are left out of the test, as r[i] and r[j] share a name
    // but may be different places.
    std::set<std::string> distinct;
    for (const Target &t : targets) {
        if (t.element)
            continue;
        if (!distinct.insert(t.name).second)
            fail(texts::fill(texts::say("Python", "„%1“ steht links zweimal"), {t.name}), t.byte);
        r.use(t.name, t.byte, true);
    }
    at = skip(equals + 1, end);
    std::vector<Expression> values;
    for (;;) {
        values.push_back(readExpression(r, at, end));
        // With one target the comma is left standing, so "x = 1, 2" reaches finish, which explains
        // that tuples are not taken.
        if (at < end && r.blanked[at] == ',' && targets.size() > 1) {
            at = skip(at + 1, end);
            continue;
        }
        break;
    }
    if (at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '='))
        fail(texts::say("Python", "Mehrere „=“ in einer Zuweisung nimmt Torvex nicht: schreibe eine Zeile je "
                                  "Variable"),
             at);
    if (values.size() != targets.size())
        fail(texts::fill(texts::say("Python", "Links stehen %1 Namen, rechts %2 Werte"),
                         {std::to_string(targets.size()), std::to_string(values.size())}),
             equals);
    // `byte` is where the statement is said to stand: the line's start for a single target, the
    // target itself for several.
    const auto assign = [&](const Target &t, Expression value, std::size_t byte) {
        if (t.element)
            return setItem(t, std::move(value), byte);
        Statement s = make(S::Assign, byte);
        s.index = r.use(t.name, t.byte, true);
        s.expression = std::move(value);
        return s;
    };
    if (targets.size() == 1) {
        out.push_back(assign(targets[0], std::move(values[0]), start));
        return finish(at, end, start, false);
    }
    // All right sides first, as Python does, each into a hidden slot.
    std::vector<std::size_t> hidden;
    // For a, b = b, a + b with a = 1 and b = 2, the hidden slots get 2 and 3, and then a and b
    // take them. Assigning directly would set a to 2 first and make b 4. The hidden name is the
    // target in parentheses, which no written name can equal.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        Statement s = make(S::Assign, values[k].position.byte);
        s.index = r.use("(" + targets[k].written + ")", targets[k].byte, true);
        hidden.push_back(s.index);
        s.expression = std::move(values[k]);
        out.push_back(std::move(s));
    }
    // Left to right, as in Python: in "i, r[i] = 2, 5" the index is worked out when i already
    // holds 2.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        Expression value;
        value.kind = K::Local;
        value.index = hidden[k];
        value.name = (*r.scope)[hidden[k]].name;
        value.position = r.at(targets[k].byte);
        out.push_back(assign(targets[k], std::move(value), targets[k].byte));
    }
    return finish(at, end, start, false);
}

// Reads the definition whose "def" line is line `i` and leaves `i` after its body. While the body
// is read, `d` and r.scope point at the new entries; make, r.use and the list checks work on them.
void Python::function()
{
    const LogicalLine &line = lines[i];
    const std::size_t start = line.begin, end = line.end;
    std::size_t at = skip(start + 3, end);
    Definition def;
    // The position of the name, not of "def"; the parameters and the block of the whole body use
    // it as well.
    def.position = r.at(at);
    def.name = name(at, end, TRANSLATABLE("Python", "Name der Funktion"));
    def.firstLine = r.at(start).line;
    if (at >= end || r.blanked[at] != '(')
        fail(texts::say("Python", "„(“ erwartet: def name(parameter):") + reading::found(r.text, at), at);
    at = skip(at + 1, end);
    // A comma before the closing parenthesis is fine: after it the loop finds ")" and ends.
    while (at < end && r.blanked[at] != ')') {
        if (r.blanked[at] == '*' || r.blanked[at] == '/')
            fail(refused(texts::say("Python", "Parameter mit * oder / (wie *args)")), at);
        const std::size_t byte = at;
        const std::string parameter = name(at, end, TRANSLATABLE("Python", "Parameter"));
        if (std::find(def.parameters.begin(), def.parameters.end(), parameter) != def.parameters.end())
            fail(texts::fill(texts::say("Notation", "Parameter „%1“ steht zweimal da"), {parameter}), byte);
        def.parameters.push_back(parameter);
        // Annotations of parameters, and of the result below, are stepped over without being kept.
        if (at < end && r.blanked[at] == ':') {
            ++at;
            skipExpression(r, at, end);
        }
        if (at < end && r.blanked[at] == '=')
            fail(refused(texts::say("Python", "Ein Parameter mit Vorgabewert (n=0)")), at);
        if (at < end && r.blanked[at] == ',') {
            at = skip(at + 1, end);
            continue;
        }
        if (at >= end || r.blanked[at] != ')')
            fail(texts::say("Python", "„,“ oder „)“ erwartet") + reading::found(r.text, at), at);
    }
    at = skip(at + 1, end);
    if (this->at(at, end, "->")) {
        at += 2;
        skipExpression(r, at, end);
    }
    at = colon(start, at, end);
    // The definition has to be in the program before its body is read, because make stores
    // positions in it through `d`. The pointer stays good since no other definition is added
    // meanwhile: statement refuses a function inside a function.
    r.program.definitions.push_back(std::move(def));
    d = &r.program.definitions.back();
    r.names.emplace_back();
    r.scope = &r.names.back();
    // Names of the function before must not be found in this one.
    r.scopeIndex.clear();
    // Taken up before anything else, so the parameters get the first slots in their order, and
    // r.parameters tells where they end.
    for (const std::string &p : d->parameters)
        r.use(p, d->position.byte, true);
    r.parameters = d->parameters.size();
    Statement all;
    all.kind = S::Block;
    all.position = d->position;
    r.changes.clear();
    // Depth 0 is that of the "def" line, so functions stand at the left margin and their body
    // begins at depth 1.
    body(start, at, 0, 0, all.body);
    // A docstring is a string standing alone: read and dropped already.
    d->body = std::move(all);
    // Waits for the whole body, because whether a list may be changed depends on the function's
    // other statements too; r.changes has gathered the places since it was cleared above.
    checkChanges(r, *d);
    // Cuts the function's source out of the text, from the start of the "def" line to the end of
    // the last line of its body. `i` is already past the body, so that line is lines[i - 1].
    const std::size_t from = r.text.rfind('\n', start == 0 ? 0 : start - 1);
    std::size_t to = r.text.find('\n', lines[i - 1].end);
    to = to == std::string_view::npos ? r.text.size() : to;
    std::string_view rest = r.text.substr(from == std::string_view::npos || start == 0 ? 0 : from + 1);
    // `rest` runs to the end of the text, so the difference of the two sizes is where it starts,
    // and `to` minus that is the length: a start of 10 and a `to` of 50 leave 40 bytes.
    rest = rest.substr(0, to - (r.text.size() - rest.size()));
    // Splits at line ends and drops a "\r" before them, so text with Windows line ends gives the
    // same lines. The last piece has no "\n" after it and ends the loop.
    for (;;) {
        const std::size_t cut = rest.find('\n');
        std::string piece(rest.substr(0, cut));
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        d->lines.push_back(std::move(piece));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    // The pointers lead into vectors that the next definition may move, so they are cleared once
    // this one is complete.
    r.scope = nullptr;
    d = nullptr;
}

} // namespace python

// Turns every outcome into a program or an error with its position. The readers report by
// throwing, and the exceptions end here. `error` may be null; the message then goes into a local
// that is thrown away.
std::optional<Program> parsePython(std::string_view text, TextError *error)
{
    TextError ignored;
    error = error ? error : &ignored;
    const auto report = [&](const std::string &message, std::size_t byte) {
        // A failure at the end of a line or of the text may name a byte past the last one, so it
        // is held to the text's size.
        const TextPosition p = reading::positionOf(text, std::min(byte, text.size()));
        *error = {where(p, message), p};
        return std::nullopt;
    };
    try {
        std::size_t bad = 0;
        // Length and encoding are checked before the text is split into lines, so the reader works
        // on valid UTF-8 of limited size.
        if (text.size() > largestText)
            return report(texts::fill(texts::say("Notation", "Text zu lang (höchstens %1 KiB)"),
                                      {std::to_string(largestText / 1024)}),
                          0);
        if (!reading::validUtf8(text, &bad))
            return report(texts::say("Notation", "kein gültiger UTF-8-Text"), bad);
        // Splitting into logical lines can fail as well and so stands inside the try.
        python::Python reader(text, python::logicalLines(text));
        return reader.read();
    } catch (const reading::Problem &p) {
        // The reader's own failures, with a message meant for the user and the byte it is about.
        // The handlers below have no place to name and report byte 0; bad_alloc has to stand
        // before std::exception, which would catch it too.
        return report(p.message, p.byte);
    } catch (const std::bad_alloc &) {
        return report(texts::say("Python", "Zu wenig Speicher, um diesen Text zu lesen"), 0);
    } catch (const std::exception &) { // a fault of the reader's, never to reach Qt
        return report(texts::say("Python", "Dieser Text lässt sich nicht lesen"), 0);
    }
}
