// Lists changed in place. Torvex shows every call with its arguments and
// computes with lists as values, so a function may change only a list it
// made itself: never one it was given, nor one another name, list or loop
// may hold too, where Python would show the change and Torvex would not.

#include "pythonread.h"

#include "texts.h"

#include <algorithm>

namespace python {

namespace {

using K = Expression::Kind;
using S = Statement::Kind;

struct Flow {
    const std::vector<Name> &names;
    // Per slot: where it is first assigned what may be a list held elsewhere
    // (a name, an element, a call's result); where its whole value is first
    // kept elsewhere; whether it is assigned at all.
    std::vector<std::optional<std::size_t>> aliased, shared;
    std::vector<bool> made;
    bool changed = false;

    explicit Flow(const std::vector<Name> &names)
        : names(names), aliased(names.size()), shared(names.size()), made(names.size())
    {
    }

    // A tuple assignment's hidden slot passes on what it was given.
    bool hidden(std::size_t slot) const { return names[slot].name.starts_with("("); }

    // A new list, or no list: nothing else holds what it gives.
    bool fresh(const Expression &e) const
    {
        switch (e.kind) {
        case K::Local: return hidden(e.index) && !aliased[e.index];
        case K::Index:
        case K::Call:
        case K::Min:
        case K::Max: return false;
        case K::Choice: return fresh(e.operands[1]) && fresh(e.operands[2]);
        case K::Binary: // "and" and "or" give one of their operands
            if (e.op == Operator::And || e.op == Operator::Or)
                return std::all_of(e.operands.begin(), e.operands.end(), [&](const Expression &o) { return fresh(o); });
            return true;
        default: return true;
        }
    }

    void assign(std::size_t slot, bool isFresh, std::size_t byte)
    {
        made[slot] = true;
        if (!isFresh && !aliased[slot]) {
            aliased[slot] = byte;
            changed = true;
        }
    }

    // Where a name's whole value is kept: in another name, in a list, as
    // what a loop runs over.
    void keep(const Expression &e, bool whole)
    {
        if (e.kind == K::Local && whole && !shared[e.index])
            shared[e.index] = e.position.byte;
        for (std::size_t i = 0; i < e.operands.size(); ++i) {
            bool w = false;
            switch (e.kind) {
            case K::List: w = true; break;
            case K::Comprehension: w = i == 0; break;
            case K::Choice: w = whole && i > 0; break;
            case K::Binary: w = whole && (e.op == Operator::And || e.op == Operator::Or); break;
            case K::Min:
            case K::Max: w = whole; break;
            default: break;
            }
            keep(e.operands[i], w);
        }
    }

    void walk(const std::vector<Statement> &body)
    {
        for (const Statement &s : body) {
            switch (s.kind) {
            case S::Assign:
                if (!s.op)
                    assign(s.index, fresh(s.expression), s.position.byte);
                keep(s.expression, !s.op);
                break;
            case S::ForEach:
                assign(s.index, false, s.position.byte);
                keep(s.expression, true);
                break;
            case S::ForRange: assign(s.index, true, s.position.byte); break;
            case S::SetItem: keep(s.expression, true); break;
            default: keep(s.expression, false); break;
            }
            for (const Expression &o : s.operands)
                keep(o, false);
            walk(s.body);
            walk(s.otherwise);
            walk(s.step);
        }
    }
};

} // namespace

std::string givenChanged(const std::string &written, const std::string &name)
{
    return texts::fill(texts::say("Python", "„%1“ ändert die Liste „%2“, mit der die Funktion aufgerufen wurde. "
                                            "Torvex zeigt jeden Aufruf mit seinen Argumenten; geändert wäre sie "
                                            "nicht mehr die Liste des Aufrufs. Lege eine neue Liste an und ändere "
                                            "die, etwa r = %2[:] oder r = %2 + [x]"),
                       {written, name});
}

void checkChanges(const Reader &r, const Definition &d)
{
    if (r.changes.empty())
        return;
    Flow flow(*r.scope);
    do {
        flow.changed = false;
        flow.walk(d.body->body);
    } while (flow.changed);
    for (const Change &c : r.changes) {
        const auto it = r.scopeIndex.find(c.key);
        if (it == r.scopeIndex.end())
            continue; // not a name of the function: refused when resolved
        const std::size_t slot = it->second;
        const std::string &name = (*r.scope)[slot].name;
        const auto line = [&](std::size_t byte) { return std::to_string(r.at(byte).line); };
        if (slot < d.parameters.size())
            throw Problem{givenChanged(c.written, name), c.byte};
        if (flow.aliased[slot])
            throw Problem{texts::fill(texts::say("Python", "„%1“ ändert „%2“, und „%2“ kann nach Zeile %3 eine "
                                                           "Liste halten, die auch anderswo steht, etwa eine, mit "
                                                           "der die Funktion aufgerufen wurde. Torvex zeigt jeden "
                                                           "Aufruf mit seinen Argumenten; ändern lässt sich nur eine "
                                                           "Liste, die die Funktion selbst anlegt: mit […], +, einem "
                                                           "Teil wie l[:] oder einer Comprehension"),
                                      {c.written, name, line(*flow.aliased[slot])}),
                          c.byte};
        if (flow.shared[slot])
            throw Problem{texts::fill(texts::say("Python", "„%1“ ändert „%2“, das in Zeile %3 auch anderswo "
                                                           "abgelegt wird (in einer Variable, einer Liste oder als "
                                                           "Liste einer Schleife): Python zeigte die Änderung dort "
                                                           "mit, Torvex rechnet mit Listen als Werten. Ändere eine "
                                                           "eigene Kopie, etwa r = %2[:]"),
                                      {c.written, name, line(*flow.shared[slot])}),
                          c.byte};
        if (c.kind == Change::Kind::Method)
            throw Problem{methodRefused(c.method), c.byte};
        if (c.kind == Change::Kind::AppendValue)
            throw Problem{texts::fill(texts::say("Python", "„%1“ gibt nichts zurück (None): r.append(x) steht "
                                                           "als eigene Zeile"),
                                      {c.written}),
                          c.byte};
        if (!flow.made[slot])
            throw Problem{texts::fill(texts::say("Python", "„%1“ ändert „%2“, das die Funktion nicht selbst als "
                                                           "Liste anlegt; ändern lässt sich nur eine eigene Liste, "
                                                           "etwa nach %2 = []"),
                                      {c.written, name}),
                          c.byte};
    }
}

} // namespace python
