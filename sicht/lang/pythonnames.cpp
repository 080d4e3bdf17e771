// Names and calls resolved once the whole module is read: slots for
// variables, constants inlined, calls to their definitions, turtle words to
// actions.

#include "pythonreader.h"

#include "quote.h"
#include "texts.h"

#include <cctype>

namespace python {

// Turns the names and calls left open while reading into their final form, once each definition
// and module line is known. resolve() checks the module's pending calls, then walks the
// definitions: it gives each parameter and assigned name a slot, refuses other names that are no
// constant, and hands the body to resolveStatement(). From there resolveExpression() descends the
// tree, copying constants in, and call() and action() decide what a call means. On the way back
// up, `acts` is gathered from the innermost expression to the outermost statement. A problem is
// thrown through fail(), so the first one found ends the reading.
void Python::resolve()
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
        // `known` counts the definitions read before the call. With f at 0 and g at 1, a call
        // written between them has known = 1: f passes, g (1 >= 1) does not exist yet for Python.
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
        Resolved slots;
        for (std::size_t n = 0; n < names.size(); ++n) {
            const Name &x = names[n];
            // Parameters come first among the names and get a slot even if never assigned. For
            // names n (parameter), LIMIT (module constant) and s (assigned), and no variables yet,
            // the slots are 0, none and 1.
            if (n < def.parameters.size() || x.assigned) {
                // A comprehension's variable carries its plain name too, but lives in a slot of
                // its own, so it may share a name with something at module level.
                if (n >= def.parameters.size() && !x.bound
                    && (constants.count(x.name) || variables.count(x.name) || turtles.count(x.name)))
                    fail(refused(texts::fill(texts::say("Python", "„%1“ ist außerhalb der Funktion gesetzt, und "
                                                                  "die Funktion setzt es hier neu"),
                                             {x.name})),
                         x.firstAssign);
                slots.slots.push_back(def.variables.size());
                def.variables.push_back(x.name);
                continue;
            }
            // The empty entry keeps the slots in step with the provisional indexes, and tells
            // resolveExpression() to take the constant instead.
            slots.slots.push_back(std::nullopt);
            if (const auto c = constants.find(x.name); c != constants.end()) {
                // Set only after the module's first call: Python does not know it there yet.
                if (!pending.empty() && c->second.position.byte > pending.front().byte)
                    fail(texts::fill(texts::say("Python", "„%1“ wird erst in Zeile %2 gesetzt, nach dem ersten "
                                                          "Aufruf in Zeile %3 (NameError)"),
                                     {x.name, std::to_string(c->second.position.line),
                                      std::to_string(r.at(pending.front().byte).line)}),
                         x.firstUse);
                continue;
            }
            // From here on the name is refused in any case; these tests only choose the message
            // that explains it best.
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
        // Only now, with a slot entry for each of the function's names, can the provisional
        // indexes in the body be replaced.
        resolveStatement(*def.body, slots);
    }
}

// Shared by the module's pending calls and the calls inside bodies, so both report a wrong number
// of arguments in the same words.
void Python::checkCount(const std::string &name, std::size_t want, std::size_t given, std::size_t byte) const
{
    if (want != given)
        fail(texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                         {name, reading::arguments(want), std::to_string(given)}),
             byte);
}

// Rewrites the statement in place and must run once per statement: afterwards `index` counts in
// the definition's variables, and a second pass would look it up as a provisional index again.
void Python::resolveStatement(Statement &s, const Resolved &slots)
{
    // These kinds write to a variable, so their name must have a slot; the dereference relies on
    // that, as a module constant has none.
    if (s.kind == S::Assign || s.kind == S::ForRange || s.kind == S::ForEach || s.kind == S::SetItem)
        s.index = *slots.slots[s.index];
    bool acts = false;
    const auto expression = [&](Expression &e) {
        resolveExpression(e, slots);
        acts = acts || e.acts;
    };
    // The kinds excluded here have nothing to resolve in `expression`. What they hold in
    // `operands` or in nested statements is still visited below.
    if (s.kind != S::Block && s.kind != S::Break && s.kind != S::Continue && s.kind != S::Print
        && s.kind != S::ForRange && !(s.kind == S::Return && !s.hasValue))
        expression(s.expression);
    else
        s.expression.acts = false; // unused
    for (Expression &e : s.operands)
        expression(e);
    // An action anywhere inside marks the statements around it: an if whose else holds forward(10)
    // acts as a whole.
    for (auto *list : {&s.body, &s.otherwise, &s.step})
        for (Statement &inner : *list) {
            resolveStatement(inner, slots);
            acts = acts || inner.acts;
        }
    s.acts = acts;
}

void Python::resolveExpression(Expression &e, const Resolved &slots)
{
    if (e.kind == K::Local) {
        if (const auto slot = slots.slots[e.index]) {
            e.index = *slot;
        } else {
            // The constant's literal replaces the name, but keeps the place where the name is
            // used, so that the expression still points into the function and not to the module
            // line. The elements of a list keep their own places.
            const TextPosition p = e.position;
            e = constants.at(e.name);
            e.position = p;
        }
    } else if (e.kind == K::Call) {
        // Comes before the operands are visited, because action() may wrap one in a negation,
        // which the loop below must resolve too.
        call(e);
    } else if (e.kind == K::Comprehension) {
        e.index = *slots.slots[e.index];
    }
    // Judged by the kind call() has left: abs or len no longer count, while a call to a definition
    // counts whatever its body does. An operand that acts still carries over, as in abs(f(x)).
    e.acts = e.kind == K::Call || e.kind == K::Action;
    for (Expression &o : e.operands) {
        resolveExpression(o, slots);
        e.acts = e.acts || o.acts;
    }
}

void Python::call(Expression &e)
{
    const std::size_t dot = e.name.find('.');
    const std::size_t byte = e.position.byte;
    if (dot == std::string::npos) {
        // The program's own definitions come first, so a def named abs or forward hides the
        // built-in word. Unlike at module level, the order of definitions does not matter here: a
        // body may call a function defined further down.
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
            // One argument: the least or greatest element of a list.
            if (e.operands.empty())
                fail(texts::fill(texts::say("Notation", "„%1“ erwartet mindestens 1 Argument"), {e.name}), byte);
            e.kind = e.name == "min" ? K::Min : K::Max;
            return;
        }
        if (e.name == "len" || e.name == "str") {
            if (e.operands.size() != 1)
                fail(texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                                 {e.name, reading::arguments(1), std::to_string(e.operands.size())}),
                     byte);
            e.kind = K::Builtin;
            e.builtin = e.name == "len" ? Builtin::Length : Builtin::Text;
            return;
        }
        // A comprehension converts its range itself into Builtin::Range, so it never arrives here
        // as a call.
        if (e.name == "range")
            fail(texts::say("Python", "range(…) nimmt Torvex nur in „for i in range(…)“ und in einer Comprehension "
                                      "wie [i * i for i in range(n)]"),
                 byte);
        if (starImport && turtleWord(e.name))
            return action(e, *turtleWord(e.name));
        // Asked only after the built-ins taken above, so that it cannot refuse one of them.
        if (const auto message = builtin(e.name))
            fail(*message, byte);
        fail(reading::unknownFunction(r.program, e.name), byte);
    }
    // Split at the first dot: t.forward gives the owner t and the method forward.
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
    fail(methodRefused(method), byte);
}

void Python::action(Expression &e, const TurtleWord &word)
{
    // Each word marked `negated` in the table is a Forward or a Turn, so the count check also
    // guarantees the operand that is negated below.
    const std::size_t want = word.command == Command::Forward || word.command == Command::Turn ? 1 : 0;
    if (e.operands.size() != want)
        fail(texts::fill(word.command == Command::Forward ? texts::say("Notation", "„%1“ erwartet %2 (Länge), nicht %3")
                         : word.command == Command::Turn ? texts::say("Notation", "„%1“ erwartet %2 (Winkel), nicht %3")
                                                         : texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                         {e.name, reading::arguments(want), std::to_string(e.operands.size())}),
             e.position.byte);
    e.kind = K::Action;
    e.command = word.command;
    // There is no command for backward or right: back(50) becomes Forward with -50, right(90)
    // becomes Turn with -90.
    if (word.negated) {
        Expression negated;
        negated.kind = K::Negate;
        negated.position = e.operands[0].position;
        negated.operands.push_back(std::move(e.operands[0]));
        e.operands[0] = std::move(negated);
    }
    // A single action in one function is enough to make the whole program's picture a turtle
    // drawing.
    r.program.picture = Program::Picture::Turtle;
}

} // namespace python
