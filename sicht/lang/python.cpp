// The Python reader: logical lines (pythonlines.cpp) read as statements
// here, their expressions in pythonexpressions.cpp; names and calls are
// resolved once the whole module is read, since a function may call one
// defined after it and read a constant set below it.

#include "python.h"

#include "pythonlines.h"
#include "pythonread.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>

namespace python {
namespace {

using K = Expression::Kind;
using S = Statement::Kind;

// If statements nested in each other's else (elif chains) and blocks.
constexpr int deepestStatements = 500;

struct TurtleWord {
    std::string_view word;
    Command command;
    bool negated;
};
constexpr TurtleWord turtleWords[] = {
    {"forward", Command::Forward, false}, {"fd", Command::Forward, false},   {"back", Command::Forward, true},
    {"bk", Command::Forward, true},       {"backward", Command::Forward, true}, {"left", Command::Turn, false},
    {"lt", Command::Turn, false},         {"right", Command::Turn, true},    {"rt", Command::Turn, true},
    {"penup", Command::PenUp, false},     {"pu", Command::PenUp, false},     {"up", Command::PenUp, false},
    {"pendown", Command::PenDown, false}, {"pd", Command::PenDown, false},   {"down", Command::PenDown, false},
};
constexpr std::string_view windowWords[] = {"speed",  "done",   "mainloop", "hideturtle", "ht",    "showturtle",
                                            "st",     "exitonclick", "bye", "tracer",     "update", "delay",
                                            "setup",  "title",  "bgcolor",  "shape"};

const TurtleWord *turtleWord(std::string_view w)
{
    for (const TurtleWord &t : turtleWords)
        if (t.word == w)
            return &t;
    return nullptr;
}
bool windowWord(std::string_view w)
{
    return std::find(std::begin(windowWords), std::end(windowWords), w) != std::end(windowWords);
}

struct Pending {
    std::string name;
    std::size_t byte;
    std::size_t known; // definitions read before it
    std::size_t arguments;
};

class Python {
public:
    Python(std::string_view text, LogicalLines lines) : r(text, std::move(lines.blanked)), lines(std::move(lines.lines))
    {
        r.program.notation = Notation::Python;
    }

    Program read()
    {
        while (i < lines.size())
            moduleStatement(0);
        resolve();
        return std::move(r.program);
    }

private:
    Reader r;
    std::vector<LogicalLine> lines;
    std::size_t i = 0; // the line being read
    Definition *d = nullptr;
    int loops = 0;
    // The module's own names.
    std::map<std::string, Expression> constants;
    std::map<std::string, std::size_t> variables;
    std::set<std::string> turtles;
    bool starImport = false;
    std::vector<Pending> pending;

    // ---- Small pieces ------------------------------------------------------

    std::size_t skip(std::size_t at, std::size_t end) const
    {
        while (at < end && (r.blanked[at] == ' ' || r.blanked[at] == '\t' || r.blanked[at] == '\f'))
            ++at;
        return at;
    }
    std::string_view word(std::size_t at, std::size_t end) const
    {
        return std::string_view(r.blanked).substr(at, wordLength(r.blanked, at, end));
    }
    bool at(std::size_t at, std::size_t end, std::string_view s) const
    {
        return at + s.size() <= end && std::string_view(r.blanked).substr(at, s.size()) == s;
    }
    [[noreturn]] void fail(const std::string &message, std::size_t byte) const { throw Problem{message, byte}; }
    std::string quoted(std::size_t from, std::size_t to) const
    {
        return quoteTyped(trimmed(std::string_view(r.blanked).substr(from, to - from)));
    }

    // A name where one must stand.
    std::string name(std::size_t &at, std::size_t end, const char *what)
    {
        const std::string_view w = word(at, end);
        if (w.empty() || !isIdentifier(w))
            fail(texts::fill(texts::say("Python", "%1 erwartet"), {texts::say("Python", what)}) + reading::found(r.text, at),
                 at);
        at = skip(at + w.size(), end);
        return std::string(w);
    }

    Statement make(S kind, std::size_t byte)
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
    std::size_t finish(std::size_t at, std::size_t end, std::size_t start, bool single)
    {
        at = skip(at, end);
        if (at >= end)
            return end;
        const char c = r.blanked[at];
        if (c == ';')
            return at + 1;
        if (c == ',')
            fail(texts::say("Python", "Mehrere Werte mit Komma (ein Tupel) nimmt Torvex noch nicht"), at);
        if (c == '=' && (at + 1 >= end || r.blanked[at + 1] != '='))
            fail(texts::fill(texts::say("Python", "Hier steht „=“, links davon aber kein Name: „%1“ kann man nichts "
                                                  "zuweisen"),
                             {quoted(start, at)}),
                 at);
        // A misspelt keyword leaves a name followed by an expression.
        const auto u = static_cast<unsigned char>(c);
        if (single && (std::isalnum(u) || c == '_' || u >= 0x80 || c == '(' || c == '-' || c == '"' || c == '\'')) {
            const std::string written(word(start, end));
            std::string best;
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

    static std::size_t distance(const std::string &a, std::string_view b)
    {
        if (a.size() > 20)
            return 99;
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t k = 0; k <= b.size(); ++k)
            row[k] = k;
        for (std::size_t x = 1; x <= a.size(); ++x) {
            std::size_t diagonal = row[0];
            row[0] = x;
            for (std::size_t y = 1; y <= b.size(); ++y) {
                const std::size_t up = row[y];
                row[y] = std::min({row[y] + 1, row[y - 1] + 1, diagonal + (a[x - 1] != b[y - 1])});
                diagonal = up;
            }
        }
        return row[b.size()];
    }

    // Past the ":" that ends a header begun at `start`.
    std::size_t colon(std::size_t start, std::size_t at, std::size_t end)
    {
        at = skip(at, end);
        if (at < end && r.blanked[at] == ':')
            return skip(at + 1, end);
        if (at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '='))
            fail(texts::say("Python", "Zum Vergleichen schreibt man „==“; ein einzelnes „=“ weist einen Wert zu"), at);
        fail(texts::fill(texts::say("Python", "Nach „%1“ fehlt der Doppelpunkt (expected ':')"), {quoted(start, at)}),
             at);
    }

    // ---- Function bodies ---------------------------------------------------

    // The body after a header's ":" at `at`: on the same line, or the
    // lines indented below it.
    void body(std::size_t start, std::size_t at, int depth, int nesting, std::vector<Statement> &out)
    {
        const LogicalLine &header = lines[i];
        if (at < header.end) {
            simpleStatements(at, header.end, out);
            ++i;
            return;
        }
        ++i;
        if (i >= lines.size() || lines[i].depth <= depth)
            fail(texts::fill(texts::say("Python", "Nach „%1:“ fehlt der eingerückte Block, der dazugehört "
                                                  "(expected an indented block)"),
                             {quoted(start, header.end - 1)}),
                 i < lines.size() ? lines[i].begin : header.end);
        block(depth + 1, nesting + 1, out);
    }

    void block(int depth, int nesting, std::vector<Statement> &out)
    {
        if (nesting > deepestStatements)
            fail(texts::say("Python", "Zu tief verschachtelt"), lines[i].begin);
        while (i < lines.size() && lines[i].depth >= depth) {
            if (lines[i].depth > depth)
                fail(texts::say("Python", "Diese Zeile ist eingerückt, ohne dass davor ein Block mit „:“ beginnt "
                                          "(unexpected indent)"),
                     lines[i].begin);
            statement(depth, nesting, out);
        }
    }

    void simpleStatements(std::size_t at, std::size_t end, std::vector<Statement> &out)
    {
        at = skip(at, end);
        while (at < end) {
            at = simple(at, end, out);
            at = skip(at, end);
        }
    }

    void statement(int depth, int nesting, std::vector<Statement> &out)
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

    void loopElse(int depth)
    {
        if (i < lines.size() && lines[i].depth == depth && word(lines[i].begin, lines[i].end) == "else")
            fail(texts::say("Python", "„else“ nach einer Schleife nimmt Torvex nicht"), lines[i].begin);
    }

    void ifStatement(int depth, int nesting, std::vector<Statement> &out)
    {
        std::vector<Statement> chain;
        std::size_t start = lines[i].begin, keyword = 2;
        for (;;) {
            const std::size_t end = lines[i].end;
            Statement s = make(S::If, start);
            std::size_t at = start + keyword;
            s.expression = readExpression(r, at, end);
            at = colon(start, at, end);
            body(start, at, depth, nesting + int(chain.size()), s.body);
            chain.push_back(std::move(s));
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
                body(start, at, depth, nesting + int(chain.size()), chain.back().otherwise);
            }
            break;
        }
        for (std::size_t k = chain.size() - 1; k > 0; --k)
            chain[k - 1].otherwise.push_back(std::move(chain[k]));
        out.push_back(std::move(chain.front()));
    }

    void forStatement(int depth, int nesting, std::vector<Statement> &out)
    {
        const std::size_t start = lines[i].begin, end = lines[i].end;
        Statement s = make(S::ForRange, start);
        std::size_t at = skip(start + 3, end);
        const std::size_t target = at;
        const std::string variable = name(at, end, TRANSLATABLE("Python", "Name der Laufvariable"));
        if (at < end && r.blanked[at] == ',')
            fail(refused(texts::say("Python", "Mehrere Laufvariablen")), at);
        s.index = r.use(variable, target, true);
        if (word(at, end) != "in")
            fail(texts::say("Python", "„in“ erwartet: for i in range(…)") + reading::found(r.text, at), at);
        at = skip(at + 2, end);
        const std::size_t iterable = at;
        const auto range = readCall(r, at, end, false);
        if (!range || range->callee != "range")
            fail(texts::say("Python", "„for“ läuft in Torvex nur über range(…); Listen und Texte nimmt Torvex noch "
                                      "nicht"),
                 iterable);
        if (!range->keywords.empty())
            fail(texts::say("Python", "range(…) nimmt keine Schlüsselwort-Argumente"), range->keywordBytes.front());
        if (range->arguments.empty() || range->arguments.size() > 3)
            fail(texts::fill(texts::say("Python", "range(…) erwartet 1 bis 3 Argumente, nicht %1"),
                             {std::to_string(range->arguments.size())}),
                 iterable);
        const auto number = [&](long v) {
            Expression e;
            e.number = v;
            e.position = range->position;
            e.acts = false;
            return e;
        };
        s.operands = range->arguments;
        if (s.operands.size() == 1)
            s.operands.insert(s.operands.begin(), number(0));
        if (s.operands.size() == 2)
            s.operands.push_back(number(1));
        at = colon(start, at, end);
        ++loops;
        body(start, at, depth, nesting, s.body);
        --loops;
        loopElse(depth);
        out.push_back(std::move(s));
    }

    // One simple statement from `start`; where the next one begins.
    std::size_t simple(std::size_t start, std::size_t end, std::vector<Statement> &out)
    {
        const std::string_view w = word(start, end);
        std::size_t at = start + w.size();
        if (w == "return") {
            Statement s = make(S::Return, start);
            at = skip(at, end);
            if (at >= end || r.blanked[at] == ';')
                s.hasValue = false;
            else
                s.expression = readExpression(r, at, end);
            out.push_back(std::move(s));
            return finish(at, end, start, false);
        }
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
        if (w == "print" && skip(at, end) < end && r.blanked[skip(at, end)] == '(')
            return print(start, end, out);
        if (const auto next = assignment(start, end, out))
            return *next;
        at = start;
        Expression e = readExpression(r, at, end, true);
        const bool single = e.kind == K::Local && at == skip(start + w.size(), end);
        if (e.kind == K::Text && e.operands.empty())
            return finish(at, end, start, false); // a string standing alone, as a comment
        if (at < end && r.blanked[at] != ';')
            return finish(at, end, start, single);
        if (e.kind != K::Call)
            fail(texts::say("Python", "Diese Zeile rechnet nur etwas aus und tut nichts damit – fehlt „return“ oder "
                                      "eine Zuweisung?"),
                 start);
        Statement s = make(S::Evaluate, start);
        s.expression = std::move(e);
        out.push_back(std::move(s));
        return finish(at, end, start, false);
    }

    std::optional<std::string> refusedKeyword(std::string_view w) const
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

    std::size_t print(std::size_t start, std::size_t end, std::vector<Statement> &out)
    {
        std::size_t at = start;
        const auto call = readCall(r, at, end, true);
        if (!call)
            fail(texts::say("Python", "print(…) gibt nichts zurück; es steht als eigene Zeile"), start);
        Statement s = make(S::Print, start);
        s.operands = std::move(call->arguments);
        for (std::size_t k = 0; k < call->keywords.size(); ++k) {
            auto &[key, value] = call->keywords[k];
            if (key != "sep" && key != "end")
                fail(refused(texts::fill(texts::say("Python", "print(…, %1=…)"), {key})), call->keywordBytes[k]);
            if (value.kind != K::Text || !value.operands.empty())
                fail(texts::fill(texts::say("Python", "„%1=“ nimmt in Torvex nur einen festen Text wie \" \""), {key}),
                     call->keywordBytes[k]);
            (key == "sep" ? s.separator : s.ending) = value.name;
        }
        r.program.prints = true;
        out.push_back(std::move(s));
        return finish(at, end, start, false);
    }

    // The names before an "=" or an augmented assignment, if it is one.
    std::optional<std::size_t> assignment(std::size_t start, std::size_t end, std::vector<Statement> &out)
    {
        std::vector<std::pair<std::string, std::size_t>> targets;
        std::size_t at = start;
        for (;;) {
            const std::string_view w = word(at, end);
            if (w.empty() || !isIdentifier(w))
                return std::nullopt;
            targets.emplace_back(std::string(w), at);
            at = skip(at + w.size(), end);
            if (at < end && r.blanked[at] == ',') {
                at = skip(at + 1, end);
                continue;
            }
            break;
        }
        static const std::pair<std::string_view, Operator> augmented[] = {
            {"+=", Operator::Add},         {"-=", Operator::Subtract},  {"*=", Operator::Multiply},
            {"//=", Operator::FloorDiv},   {"%=", Operator::FloorMod},  {"**=", Operator::Power},
            {"/=", Operator::Divide},
        };
        if (targets.size() == 1)
            for (const auto &[sign, op] : augmented)
                if (this->at(at, end, sign)) {
                    Statement s = make(S::Assign, start);
                    s.index = r.use(targets[0].first, targets[0].second, true);
                    s.op = op;
                    at += sign.size();
                    s.expression = readExpression(r, at, end);
                    out.push_back(std::move(s));
                    return finish(at, end, start, false);
                }
        if (targets.size() == 1 && at < end && std::string_view("&|^<>@").find(r.blanked[at]) != std::string_view::npos
            && r.blanked.find('=', at) < end && r.blanked.find('=', at) <= at + 3 && r.blanked[at + 1] != '='
            && r.blanked[at] != '<' && r.blanked[at] != '>')
            fail(texts::say("Python", "Bit-Operationen nimmt Torvex nicht"), at);
        if (!(at < end && r.blanked[at] == '=' && (at + 1 >= end || r.blanked[at + 1] != '=')))
            return std::nullopt;
        const std::size_t equals = at;
        std::set<std::string> distinct;
        for (const auto &[target, byte] : targets) {
            if (!distinct.insert(target).second)
                fail(texts::fill(texts::say("Python", "„%1“ steht links zweimal"), {target}), byte);
            r.use(target, byte, true);
        }
        at = skip(equals + 1, end);
        std::vector<Expression> values;
        for (;;) {
            values.push_back(readExpression(r, at, end));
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
        if (targets.size() == 1) {
            Statement s = make(S::Assign, start);
            s.index = r.use(targets[0].first, targets[0].second, true);
            s.expression = std::move(values[0]);
            out.push_back(std::move(s));
            return finish(at, end, start, false);
        }
        // All right sides first, as Python does, each into a hidden slot.
        std::vector<std::size_t> hidden;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            Statement s = make(S::Assign, values[k].position.byte);
            s.index = r.use("(" + targets[k].first + ")", targets[k].second, true);
            hidden.push_back(s.index);
            s.expression = std::move(values[k]);
            out.push_back(std::move(s));
        }
        for (std::size_t k = 0; k < targets.size(); ++k) {
            Statement s = make(S::Assign, targets[k].second);
            s.index = r.use(targets[k].first, targets[k].second, true);
            s.expression.kind = K::Local;
            s.expression.index = hidden[k];
            s.expression.name = (*r.scope)[hidden[k]].name;
            s.expression.position = s.position;
            out.push_back(std::move(s));
        }
        return finish(at, end, start, false);
    }

    // ---- Functions ---------------------------------------------------------

    void function()
    {
        const LogicalLine &line = lines[i];
        const std::size_t start = line.begin, end = line.end;
        std::size_t at = skip(start + 3, end);
        Definition def;
        def.position = r.at(at);
        def.name = name(at, end, TRANSLATABLE("Python", "Name der Funktion"));
        def.firstLine = r.at(start).line;
        if (at >= end || r.blanked[at] != '(')
            fail(texts::say("Python", "„(“ erwartet: def name(parameter):") + reading::found(r.text, at), at);
        at = skip(at + 1, end);
        while (at < end && r.blanked[at] != ')') {
            if (r.blanked[at] == '*' || r.blanked[at] == '/')
                fail(refused(texts::say("Python", "Parameter mit * oder / (wie *args)")), at);
            const std::size_t byte = at;
            const std::string parameter = name(at, end, TRANSLATABLE("Python", "Parameter"));
            if (std::find(def.parameters.begin(), def.parameters.end(), parameter) != def.parameters.end())
                fail(texts::fill(texts::say("Notation", "Parameter „%1“ steht zweimal da"), {parameter}), byte);
            def.parameters.push_back(parameter);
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
        r.program.definitions.push_back(std::move(def));
        d = &r.program.definitions.back();
        r.names.emplace_back();
        r.scope = &r.names.back();
        r.scopeIndex.clear();
        for (const std::string &p : d->parameters)
            r.use(p, d->position.byte, true);
        Statement all;
        all.kind = S::Block;
        all.position = d->position;
        const std::size_t first = i;
        body(start, at, 0, 0, all.body);
        // A docstring is a string standing alone: read and dropped already.
        d->body = std::move(all);
        const std::size_t from = r.text.rfind('\n', start == 0 ? 0 : start - 1);
        std::size_t to = r.text.find('\n', lines[i - 1].end);
        to = to == std::string_view::npos ? r.text.size() : to;
        std::string_view rest = r.text.substr(from == std::string_view::npos || start == 0 ? 0 : from + 1);
        rest = rest.substr(0, to - (r.text.size() - rest.size()));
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
        (void)first;
        r.scope = nullptr;
        d = nullptr;
    }

    // ---- The module's own lines --------------------------------------------

    [[noreturn]] void moduleRefused(std::size_t byte) const
    {
        fail(texts::say("Python", "Auf der obersten Ebene nimmt Torvex nur Funktionen (def), Aufrufe wie "
                                  "„print(fib(10))“, Konstanten wie „N = 10“ und import turtle"),
             byte);
    }

    void moduleStatement(int depth)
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

    struct LoopValue {
        std::string name;
        std::string value;
    };

    void moduleBody(std::size_t start, std::size_t at, int depth, const std::optional<LoopValue> &loop)
    {
        const LogicalLine &header = lines[i];
        if (at < header.end) {
            moduleSimple(at, header.end, loop);
            ++i;
            return;
        }
        ++i;
        if (i >= lines.size() || lines[i].depth <= depth)
            fail(texts::fill(texts::say("Python", "Nach „%1:“ fehlt der eingerückte Block, der dazugehört "
                                                  "(expected an indented block)"),
                             {quoted(start, header.end - 1)}),
                 i < lines.size() ? lines[i].begin : header.end);
        while (i < lines.size() && lines[i].depth > depth) {
            if (loop) {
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
    void moduleLoop(int depth)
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
            const auto v = moduleValue(a, std::nullopt);
            if (!v || *v == "True" || *v == "False")
                fail(texts::say("Python", "Eine Schleife auf oberster Ebene läuft nur zwischen festen ganzen Zahlen"),
                     a.position.byte);
            bounds.emplace_back(*v, 10);
        }
        mpz_class from = bounds.size() > 1 ? bounds[0] : 0, to = bounds.size() > 1 ? bounds[1] : bounds[0],
                  step = bounds.size() > 2 ? bounds[2] : 1;
        if (step == 0)
            fail(texts::say("Python", "range(…) mit Schrittweite 0 (range() arg 3 must not be zero)"), iterable);
        at = colon(start, at, end);
        const std::size_t first = i;
        int made = 0;
        for (mpz_class v = from; (step > 0 ? v < to : v > to) && made < 20; v += step, ++made) {
            i = first;
            moduleBody(start, at, depth, LoopValue{variable, v.get_str()});
        }
        if (made == 0) { // the body is checked even where it never runs
            const std::size_t before = pending.size(), calls = r.program.calls.size();
            i = first;
            moduleBody(start, at, depth, LoopValue{variable, "0"});
            pending.resize(before);
            r.program.calls.resize(calls);
        }
    }

    // A whole number or truth value written out, as the call field takes it.
    std::optional<std::string> moduleValue(const Expression &e, const std::optional<LoopValue> &loop) const
    {
        if (e.kind == K::Number)
            return e.number.get_str();
        if (e.kind == K::Truth)
            return std::string(e.truth ? "True" : "False");
        if (e.kind == K::Negate && e.operands[0].kind == K::Number)
            return mpz_class(-e.operands[0].number).get_str();
        if (e.kind == K::Local) {
            if (loop && e.name == loop->name)
                return loop->value;
            if (const auto it = constants.find(e.name); it != constants.end())
                return moduleValue(it->second, std::nullopt);
        }
        return std::nullopt;
    }

    // f(3) at module level, alone, printed or assigned: one of the calls.
    bool moduleCall(const Expression &e, const std::optional<LoopValue> &loop)
    {
        if (e.kind != K::Call || e.name.find('.') != std::string::npos)
            return false;
        std::string call = e.name + "(";
        for (std::size_t k = 0; k < e.operands.size(); ++k) {
            const auto v = moduleValue(e.operands[k], loop);
            if (!v)
                fail(texts::say("Python", "Ein Aufruf auf oberster Ebene nimmt als Argumente nur ganze Zahlen, "
                                          "True, False und Konstanten wie N"),
                     e.operands[k].position.byte);
            call += (k > 0 ? ", " : "") + *v;
        }
        pending.push_back({e.name, e.position.byte, r.program.definitions.size(), e.operands.size()});
        r.program.calls.push_back(call + ")");
        return true;
    }

    void moduleSimple(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop)
    {
        for (std::size_t at = skip(start, end); at < end; at = skip(at, end))
            at = moduleOne(at, end, loop);
    }

    std::size_t moduleOne(std::size_t start, std::size_t end, const std::optional<LoopValue> &loop)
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
            if (value.kind == K::Call && (value.name == "Turtle" || value.name == "Screen"
                                          || value.name.ends_with(".Turtle") || value.name.ends_with(".Screen"))) {
                turtles.insert(target);
            } else if (loop || constants.count(target) || variables.count(target) || turtles.count(target)) {
                fail(texts::fill(texts::say("Python", "„%1“ wird hier ein zweites Mal gesetzt; Torvex nimmt "
                                                      "Konstanten, die einmal gesetzt werden"),
                                 {target}),
                     start);
            } else if (moduleValue(value, std::nullopt) && value.kind != K::Local) {
                if (value.kind == K::Negate) {
                    Expression n = value.operands[0];
                    n.number = -n.number;
                    value = std::move(n);
                }
                value.acts = false;
                constants.emplace(target, std::move(value));
            } else if (moduleCall(value, loop)) {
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
            const std::string owner = e.name.substr(0, dot), method = dot == std::string::npos ? e.name : e.name.substr(dot + 1);
            if (windowWord(method) && (dot != std::string::npos ? turtles.count(owner) > 0 : starImport))
                return finish(after, end, start, false);
            if (turtleWord(method) && (dot != std::string::npos ? turtles.count(owner) > 0 : starImport))
                fail(texts::say("Python", "Die Schildkröte zeichnet hier außerhalb einer Funktion; Torvex zeigt, "
                                          "was Funktionen zeichnen: rufe sie hier nur auf"),
                     start);
            if (moduleCall(e, loop))
                return finish(after, end, start, false);
        }
        moduleRefused(start);
    }

    // ---- Resolving names and calls, once everything is read ----------------

    struct Resolved {
        std::vector<std::optional<std::size_t>> slots; // by provisional index
        const std::vector<Name> *names;
    };

    void resolve()
    {
        if (r.program.definitions.empty())
            fail(texts::say("Python", "Keine Funktion: schreibe etwa „def f(n):“ und darunter eingerückt ihren Körper"),
                 0);
        std::map<std::string, std::size_t> seen;
        for (const Definition &def : r.program.definitions) {
            const auto [it, fresh] = seen.emplace(def.name, def.position.line);
            if (!fresh)
                fail(texts::fill(texts::say("Notation", "„%1“ ist schon in Zeile %2 definiert"),
                                 {def.name, std::to_string(it->second)}),
                     def.position.byte);
        }
        for (const Pending &p : pending) {
            const auto f = r.program.find(p.name);
            if (!f)
                fail(builtin(p.name).value_or(reading::unknownFunction(r.program, p.name)), p.byte);
            if (*f >= p.known)
                fail(texts::fill(texts::say("Python", "„%1“ wird erst in Zeile %2 definiert; hier kennt Python es "
                                                      "noch nicht (NameError)"),
                                 {p.name, std::to_string(r.program.definitions[*f].position.line)}),
                     p.byte);
            checkCount(p.name, r.program.definitions[*f].parameters.size(), p.arguments, p.byte);
        }
        for (std::size_t k = 0; k < r.program.definitions.size(); ++k) {
            Definition &def = r.program.definitions[k];
            const std::vector<Name> &names = r.names[k];
            Resolved slots{{}, &names};
            for (std::size_t n = 0; n < names.size(); ++n) {
                const Name &x = names[n];
                if (n < def.parameters.size() || x.assigned) {
                    if (n >= def.parameters.size() && (constants.count(x.name) || variables.count(x.name) || turtles.count(x.name)))
                        fail(refused(texts::fill(texts::say("Python", "„%1“ ist außerhalb der Funktion gesetzt, und "
                                                                      "die Funktion setzt es hier neu"),
                                                 {x.name})),
                             x.firstAssign);
                    slots.slots.push_back(def.slots.size());
                    def.slots.push_back(x.name);
                    continue;
                }
                slots.slots.push_back(std::nullopt);
                if (constants.count(x.name))
                    continue;
                if (r.program.find(x.name))
                    fail(refused(texts::fill(texts::say("Python", "„%1“ ohne Klammern macht die Funktion zum Wert"),
                                             {x.name})),
                         x.firstUse);
                if (variables.count(x.name) || turtles.count(x.name))
                    fail(refused(texts::fill(texts::say("Python", "„%1“ ist eine Variable außerhalb der Funktion"),
                                             {x.name})),
                         x.firstUse);
                fail(texts::fill(texts::say("Python", "Unbekannter Name „%1“: er bekommt vorher nirgends einen Wert "
                                                      "(NameError)"),
                                 {x.name}),
                     x.firstUse);
            }
            resolveStatement(*def.body, slots);
        }
    }

    void checkCount(const std::string &name, std::size_t want, std::size_t given, std::size_t byte) const
    {
        if (want != given)
            fail(texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                             {name, reading::arguments(want), std::to_string(given)}),
                 byte);
    }

    // What a built-in function is, where Torvex does not take it.
    std::optional<std::string> builtin(const std::string &name) const
    {
        if (name == "input")
            return refused(texts::say("Python", "input() fragt nach einer Eingabe"));
        if (name == "open")
            return refused(texts::say("Python", "open() liest und schreibt Dateien"));
        if (name == "print")
            return texts::say("Python", "print(…) gibt nichts zurück; es steht als eigene Zeile");
        for (const char *b : {"int", "float", "str", "len", "range", "round", "pow", "sum", "list", "dict", "set",
                              "tuple", "sorted", "reversed", "map", "filter", "divmod", "bool", "type", "chr",
                              "ord", "hex", "bin", "isinstance", "enumerate", "zip", "eval", "exec", "id", "hash",
                              "iter", "next", "any", "all", "format", "repr", "super", "vars", "globals"})
            if (name == b)
                return texts::fill(texts::say("Python", "Die eingebaute Funktion „%1“ nimmt Torvex hier nicht"),
                                   {name});
        return std::nullopt;
    }

    void resolveStatement(Statement &s, const Resolved &slots)
    {
        if (s.kind == S::Assign || s.kind == S::ForRange)
            s.index = *slots.slots[s.index];
        bool acts = false;
        const auto expression = [&](Expression &e) {
            resolveExpression(e, slots);
            acts = acts || e.acts;
        };
        if (s.kind != S::Block && s.kind != S::Break && s.kind != S::Continue && s.kind != S::Print
            && s.kind != S::ForRange && !(s.kind == S::Return && !s.hasValue))
            expression(s.expression);
        else
            s.expression.acts = false; // unused
        for (Expression &e : s.operands)
            expression(e);
        for (auto *list : {&s.body, &s.otherwise, &s.step})
            for (Statement &inner : *list) {
                resolveStatement(inner, slots);
                acts = acts || inner.acts;
            }
        s.acts = acts;
    }

    void resolveExpression(Expression &e, const Resolved &slots)
    {
        if (e.kind == K::Local) {
            if (const auto slot = slots.slots[e.index]) {
                e.index = *slot;
            } else {
                const TextPosition p = e.position;
                e = constants.at(e.name);
                e.position = p;
            }
        } else if (e.kind == K::Call) {
            call(e);
        }
        e.acts = e.kind == K::Call || e.kind == K::Action;
        for (Expression &o : e.operands) {
            resolveExpression(o, slots);
            e.acts = e.acts || o.acts;
        }
    }

    void call(Expression &e)
    {
        const std::size_t dot = e.name.find('.');
        const std::size_t byte = e.position.byte;
        if (dot == std::string::npos) {
            if (const auto f = r.program.find(e.name)) {
                checkCount(e.name, r.program.definitions[*f].parameters.size(), e.operands.size(), byte);
                e.index = *f;
                return;
            }
            if (e.name == "abs") {
                if (e.operands.size() != 1)
                    fail(texts::say("Notation", "„abs“ erwartet 1 Argument"), byte);
                e.kind = K::Abs;
                return;
            }
            if (e.name == "min" || e.name == "max") {
                if (e.operands.size() < 2)
                    fail(texts::fill(texts::say("Notation", "„%1“ erwartet mindestens 2 Argumente"), {e.name}), byte);
                e.kind = e.name == "min" ? K::Min : K::Max;
                return;
            }
            if (starImport && turtleWord(e.name))
                return action(e, *turtleWord(e.name));
            if (const auto message = builtin(e.name))
                fail(*message, byte);
            fail(reading::unknownFunction(r.program, e.name), byte);
        }
        const std::string owner = e.name.substr(0, dot), method = e.name.substr(dot + 1);
        if (turtles.count(owner) && turtleWord(method))
            return action(e, *turtleWord(method));
        if (turtles.count(owner) && windowWord(method))
            fail(texts::fill(texts::say("Python", "„%1“ stellt das Fenster der Schildkröte ein und gehört auf die "
                                                  "oberste Ebene, nicht in eine Funktion"),
                             {e.name}),
                 byte);
        if (owner == "math")
            fail(refused(texts::fill(texts::say("Python", "„%1“ rechnet mit Kommazahlen"), {e.name})), byte);
        if (turtles.count(owner))
            fail(refused(texts::fill(texts::say("Python", "„%1“ ist keine Bewegung, die Torvex zeichnet (forward, "
                                                          "back, left, right, penup, pendown)"),
                                     {e.name})),
                 byte);
        fail(refused(texts::say("Python", "Methoden auf Werten (wie x.append(…))")), byte);
    }

    void action(Expression &e, const TurtleWord &word)
    {
        const std::size_t want = word.command == Command::Forward || word.command == Command::Turn ? 1 : 0;
        if (e.operands.size() != want)
            fail(texts::fill(word.command == Command::Forward ? texts::say("Notation", "„%1“ erwartet %2 (Länge), nicht %3")
                             : word.command == Command::Turn ? texts::say("Notation", "„%1“ erwartet %2 (Winkel), nicht %3")
                                                             : texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                             {e.name, reading::arguments(want), std::to_string(e.operands.size())}),
                 e.position.byte);
        e.kind = K::Action;
        e.command = word.command;
        if (word.negated) {
            Expression negated;
            negated.kind = K::Negate;
            negated.position = e.operands[0].position;
            negated.operands.push_back(std::move(e.operands[0]));
            e.operands[0] = std::move(negated);
        }
        r.program.picture = Program::Picture::Turtle;
    }
};

} // namespace
} // namespace python

std::optional<Program> parsePython(std::string_view text, TextError *error)
{
    TextError ignored;
    error = error ? error : &ignored;
    const auto report = [&](const std::string &message, std::size_t byte) {
        const TextPosition p = reading::positionOf(text, std::min(byte, text.size()));
        *error = {where(p, message), p};
        return std::nullopt;
    };
    try {
        std::size_t bad = 0;
        if (text.size() > largestText)
            return report(texts::fill(texts::say("Notation", "Text zu lang (höchstens %1 KiB)"),
                                      {std::to_string(largestText / 1024)}),
                          0);
        if (!reading::validUtf8(text, &bad))
            return report(texts::say("Notation", "kein gültiger UTF-8-Text"), bad);
        python::Python reader(text, python::logicalLines(text));
        return reader.read();
    } catch (const reading::Problem &p) {
        return report(p.message, p.byte);
    } catch (const std::bad_alloc &) {
        return report(texts::say("Python", "Zu wenig Speicher, um diesen Text zu lesen"), 0);
    }
}
