// The checks once a text is read, on the whole tree: a name is only known
// when every definition has been read.

#include "checks.h"

#include "texts.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace reading {

// ---- Checks after reading --------------------------------------------------

std::string arguments(std::size_t n)
{
    // The singular is a text of its own, so that zero and two or more share the other: "0
    // Argumente", "1 Argument", "3 Argumente".
    return n == 1 ? texts::say("Notation", "1 Argument")
                  : texts::fill(texts::say("Notation", "%1 Argumente"), {std::to_string(n)});
}

// Looks for the first comma with a digit directly on both sides and returns a hint to append to an
// error message; empty if there is none, so callers can append it unconditionally.
std::string decimalComma(std::string_view written)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Starts at 1 and stops before the last character, so both neighbours exist; texts shorter
    // than three characters skip the loop.
    for (std::size_t i = 1; i + 1 < written.size(); ++i) {
        if (written[i] != ',' || !digit(written[i - 1]) || !digit(written[i + 1]))
            continue;
        // Widens to the whole number around the comma, by at most 20 digits to each side so the
        // message stays short. For "12,5" the comma is at 2, from ends at 0 and to at 3.
        std::size_t from = i - 1, to = i + 1;
        while (from > 0 && digit(written[from - 1]) && i - from < 20)
            --from;
        while (to + 1 < written.size() && digit(written[to + 1]) && to - i < 20)
            ++to;
        std::string comma(written.substr(from, to + 1 - from)), point = comma;
        // The comma's place within the cut-out piece, not within the whole text.
        point[i - from] = '.';
        return texts::fill(texts::say("Notation", " – „%1“ sind hier zwei Zahlen; eine Dezimalzahl schreibt man mit Punkt: „%2“"),
                           {comma, point});
    }
    return {};
}

// Adds a hint when a definition differs from the name only in upper and lower case, as with Fib
// and fib; the first such definition is the one named.
std::string unknownFunction(const Program &program, const std::string &name)
{
    std::string message = texts::fill(texts::say("Notation", "unbekannte Funktion „%1“"), {name});
    // Works byte by byte, so a letter of several bytes in UTF-8, such as Ä, is not folded as one
    // letter. The unsigned char matters: tolower is undefined for negative values.
    const auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return t;
    };
    for (const Definition &d : program.definitions)
        if (lower(d.name) == lower(name))
            return message + texts::fill(texts::say("Notation", " – definiert ist „%1“"), {d.name});
    return message;
}

namespace {

// The functions of words and lists the board knows, unless a text defines
// its own of that name (länge is a classic exercise).
struct Known {
    const char *name;
    Expression::Kind kind;
    Builtin builtin;
    std::size_t arguments;
};
constexpr Known knownFunctions[] = {
    {"länge", Expression::Kind::Builtin, Builtin::Length, 1}, {"erstes", Expression::Kind::Builtin, Builtin::First, 1},
    {"rest", Expression::Kind::Builtin, Builtin::Rest, 1},    {"letztes", Expression::Kind::Builtin, Builtin::Last, 1},
    {"text", Expression::Kind::Builtin, Builtin::Text, 1},    {"teil", Expression::Kind::Slice, Builtin::Length, 3},
};

// A comprehension's variables in reach, innermost last, with their slots.
using Scope = std::vector<std::pair<std::string, std::size_t>>;

// Ties names to what they mean, in place and from the outside in. Afterwards index is a
// parameter's position, a variable's slot or a definition's number, depending on the kind, and
// acts tells whether a call or an action occurs in the expression. The first error is thrown as a
// Problem and leaves the tree partly resolved.
void resolve(Expression &e, const Program &program, Definition &d, Program::Picture *kind, Scope &scope)
{
    using K = Expression::Kind;
    switch (e.kind) {
    case K::Parameter: {
        // Searched from the back, so with nested comprehensions using the same name the inner
        // variable wins.
        for (auto s = scope.rbegin(); s != scope.rend(); ++s)
            if (s->first == e.name) {
                e.kind = K::Local;
                e.index = s->second;
                e.acts = false;
                return;
            }
        const auto it = std::find(d.parameters.begin(), d.parameters.end(), e.name);
        if (it == d.parameters.end()) {
            // A function's name without brackets gets a message of its own, as it is known but
            // used wrongly.
            if (program.find(e.name))
                throw Problem{texts::fill(texts::say("Notation", "„%1“ ist eine Funktion: Aufruf mit %1(…)"), {e.name}),
                              e.position.byte};
            throw Problem{texts::fill(texts::say("Notation", "unbekannter Name „%1“"), {e.name}), e.position.byte};
        }
        e.index = std::size_t(it - d.parameters.begin());
        break;
    }
    case K::Comprehension: {
        // Its source is outside its variable's reach; element and condition inside.
        resolve(e.operands[1], program, d, kind, scope);
        if (std::find(d.parameters.begin(), d.parameters.end(), e.name) != d.parameters.end())
            throw Problem{texts::fill(texts::say("Notation", "„%1“ ist schon ein Parameter: nimm einen anderen Namen"),
                                      {e.name}),
                          e.position.byte};
        // Slots begin with the parameters, so a parameter's position is its slot too. With f(a,
        // b), the first comprehension gets slot 2, the next slot 3, even if both use the same
        // name.
        if (d.variables.empty())
            d.variables = d.parameters;
        e.index = d.variables.size();
        d.variables.push_back(e.name);
        scope.emplace_back(e.name, e.index);
        resolve(e.operands[0], program, d, kind, scope);
        if (e.operands.size() > 2)
            resolve(e.operands[2], program, d, kind, scope);
        // Out of reach again, so that a neighbouring expression cannot see the variable.
        scope.pop_back();
        e.acts = false;
        for (const Expression &operand : e.operands)
            e.acts = e.acts || operand.acts;
        return;
    }
    case K::Call: {
        // The text's own definitions are asked first; the table of known functions counts only
        // where they have none of that name.
        const auto f = program.find(e.name);
        if (!f)
            for (const Known &k : knownFunctions)
                if (e.name == k.name) {
                    if (e.operands.size() != k.arguments)
                        throw Problem{texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                                                  {e.name, arguments(k.arguments), std::to_string(e.operands.size())}),
                                      e.position.byte};
                    // The call turns into another kind of node here; its operands are still
                    // resolved after the switch.
                    e.kind = k.kind;
                    e.builtin = k.builtin;
                    e.name.clear();
                    break;
                }
        if (e.kind != K::Call)
            break;
        if (!f)
            throw Problem{unknownFunction(program, e.name), e.position.byte};
        const std::size_t want = program.definitions[*f].parameters.size();
        if (e.operands.size() != want) {
            // Two whole numbers written with just a comma between them.
            std::string written;
            // With a wrong number of arguments, checks whether a decimal comma is to blame. In
            // f(1,5) the 1 stands at byte 2 and the 5 at 2 + 1 + 1 = 4, so just one byte lies
            // between them and the hint is added. With a space after the comma it is not.
            for (std::size_t i = 0; i + 1 < e.operands.size() && written.empty(); ++i) {
                const Expression &a = e.operands[i], &b = e.operands[i + 1];
                if (a.kind == Expression::Kind::Number && b.kind == Expression::Kind::Number && a.number >= 0
                    && b.number >= 0 && b.position.byte == a.position.byte + a.number.get_str().size() + 1)
                    written = decimalComma(a.number.get_str() + "," + b.number.get_str());
            }
            throw Problem{texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                                      {e.name, arguments(want), std::to_string(e.operands.size())})
                              + written,
                          e.position.byte};
        }
        e.index = *f;
        break;
    }
    case K::Abs:
        if (e.operands.size() != 1)
            throw Problem{texts::say("Notation", "„abs“ erwartet 1 Argument"), e.position.byte};
        break;
    case K::Min:
    case K::Max:
        if (e.operands.size() < 2)
            throw Problem{texts::fill(texts::say("Notation", "„%1“ erwartet mindestens 2 Argumente"), {e.name}),
                          e.position.byte};
        break;
    case K::Action: {
        const std::size_t want = e.command == Command::Move ? 2 : e.command == Command::PenUp || e.command == Command::PenDown ? 0 : 1;
        if (e.operands.size() != want)
            throw Problem{texts::fill(e.command == Command::Move
                                          ? texts::say("Notation", "„%1“ erwartet %2 (von, nach), nicht %3")
                                          : e.command == Command::Forward
                                          ? texts::say("Notation", "„%1“ erwartet %2 (Länge), nicht %3")
                                          : texts::say("Notation", "„%1“ erwartet %2 (Winkel), nicht %3"),
                                      {e.name, arguments(want), std::to_string(e.operands.size())}),
                          e.position.byte};
        const auto picture = e.command == Command::Move ? Program::Picture::Towers : Program::Picture::Turtle;
        // kind is shared by all definitions: the first action in the text settles the picture, and
        // a later one of the other sort is the one reported.
        if (*kind != Program::Picture::None && *kind != picture)
            throw Problem{
                texts::say(
                    "Notation",
                    "Ein Text zieht entweder Scheiben (ziehe) oder zeichnet (vor, drehe, hebe, senke), nicht beides"),
                e.position.byte};
        *kind = picture;
        break;
    }
    default:
        break;
    }
    // Set after the switch because the kind may have changed: a call turned into a known function
    // no longer counts by itself. A call to a definition counts whether or not that definition
    // moves or draws anything.
    e.acts = e.kind == K::Call || e.kind == K::Action;
    for (Expression &operand : e.operands) {
        resolve(operand, program, d, kind, scope);
        e.acts = e.acts || operand.acts;
    }
}

} // namespace

// Meant to run once on a freshly read tree: a second run would give the comprehensions new slots
// while their variables kept the old ones.
void check(Program &program)
{
    if (program.definitions.empty())
        throw Problem{
            texts::say("Notation", "Keine Definition: schreibe etwa „f(n) = 1 falls n = 0; n · f(n − 1) sonst“"),
            0};
    // Holds the first definition of each name, so the message can give its line while the error
    // points at the repetition.
    std::map<std::string, const Definition *> seen;
    for (const Definition &d : program.definitions) {
        const auto [it, fresh] = seen.emplace(d.name, &d);
        if (!fresh)
            throw Problem{texts::fill(texts::say("Notation", "„%1“ ist schon in Zeile %2 definiert"),
                                      {d.name, std::to_string(it->second->position.line)}),
                          d.position.byte};
    }
    Program::Picture kind = Program::Picture::None;
    // One scope serves all cases, as each comprehension removes its own variable and so leaves it
    // empty.
    Scope scope;
    for (Definition &d : program.definitions)
        for (Case &c : d.cases) {
            resolve(c.value, program, d, &kind, scope);
            if (c.condition)
                resolve(*c.condition, program, d, &kind, scope);
        }
    // Set only once everything has resolved; a Problem thrown earlier leaves it as it was.
    program.picture = kind;
}

} // namespace reading
