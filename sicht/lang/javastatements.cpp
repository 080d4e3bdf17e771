// A Java method's body: statements numbered in the order they are written,
// variables in slots, and javac's rules of reachability, so that a method
// that may end without its return is refused as javac refuses it.

#include "javagrammar.h"
#include "javareading.h"

#include "texts.h"

#include <algorithm>

namespace javareading {

namespace jg = javagrammar;
using K = Expression::Kind;
using S = Statement::Kind;

namespace {

constexpr std::size_t longestElseChain = 256;
constexpr unsigned deepestTree = 1000;

void markActs(Expression &e, unsigned depth)
{
    if (depth > deepestTree)
        throw Problem{texts::say("Java", "Ausdruck zu tief geschachtelt"), e.position.byte};
    e.acts = e.kind == K::Call || e.kind == K::Action;
    for (Expression &o : e.operands) {
        markActs(o, depth + 1);
        e.acts = e.acts || o.acts;
    }
}

bool markActs(std::vector<Statement> &statements);

void markActs(Statement &s)
{
    markActs(s.expression, 0);
    s.acts = s.expression.acts;
    for (Expression &o : s.operands) {
        markActs(o, 0);
        s.acts = s.acts || o.acts;
    }
    s.acts = markActs(s.body) || s.acts;
    s.acts = markActs(s.otherwise) || s.acts;
    s.acts = markActs(s.step) || s.acts;
}

bool markActs(std::vector<Statement> &statements)
{
    bool acts = false;
    for (Statement &s : statements) {
        markActs(s);
        acts = acts || s.acts;
    }
    return acts;
}

// A condition javac takes as constant: true or false as written.
std::optional<bool> constant(const Node &n)
{
    if (n.is_type<jg::paren>())
        return constant(*n.children.front());
    if (n.is_type<jg::truth_true>())
        return true;
    if (n.is_type<jg::truth_false>())
        return false;
    return std::nullopt;
}

Problem unreachable(std::size_t byte)
{
    return Problem{texts::say("Java", "Diese Anweisung wird nie erreicht (unreachable statement): davor endet der Weg "
                                      "mit return, break, continue oder einer Schleife ohne Ende"),
                   byte};
}

} // namespace

std::string_view printMethod(const Reader &r, const Node &n)
{
    if (!n.is_type<jg::postfix>() || n.children.size() != 3 || !n.children[0]->is_type<jg::variable>()
        || r.written(*n.children[0]) != "System")
        return {};
    const Node &out = *n.children[1], &method = *n.children[2];
    if (!out.is_type<jg::selector>() || out.children.size() != 1 || r.written(*out.children[0]) != "out"
        || !method.is_type<jg::selector>() || method.children.size() != 2)
        return {};
    return r.written(*method.children[0]);
}

Statement Body::make(Statement::Kind kind, std::size_t byte)
{
    if (d.statements.size() >= 65535)
        throw Problem{texts::say("Java", "Zu viele Anweisungen in einer Methode"), byte};
    Statement s;
    s.kind = kind;
    s.position = r.places(byte);
    s.number = std::uint16_t(d.statements.size());
    d.statements.push_back(s.position);
    return s;
}

bool Body::block(const Node &n, std::vector<Statement> &out)
{
    const std::size_t mark = scope.size();
    bool completes = true;
    for (const auto &c : n.children) {
        if (c->is_type<jg::block_close>())
            break;
        if (!completes)
            throw unreachable(r.byteOf(*c));
        completes = statement(*c, out, false);
    }
    scope.resize(mark);
    return completes;
}

// A statement under if, else or a loop: its statements, a block's unwrapped.
std::vector<Statement> Body::part(const Node &n, bool *completes)
{
    std::vector<Statement> out;
    *completes = statement(n, out, true);
    return out;
}

bool Body::statement(const Node &n, std::vector<Statement> &out, bool alone)
{
    const std::size_t byte = r.byteOf(n);
    if (n.is_type<jg::block>())
        return block(n, out);
    if (n.is_type<jg::empty_statement>())
        return true;
    if (n.is_type<jg::declaration_statement>()) {
        if (alone)
            throw Problem{texts::say("Java", "Eine Deklaration steht hier nicht allein: setze geschweifte Klammern "
                                             "{ … } um sie (declaration not allowed here)"),
                          byte};
        declaration(*n.children.at(0), out);
        return true;
    }
    if (n.is_type<jg::expression_statement>()) {
        statementExpression(*n.children.at(0), out);
        return true;
    }
    if (n.is_type<jg::if_statement>()) {
        if (n.children.size() > longestElseChain)
            throw Problem{texts::fill(texts::say("Java", "Zu viele „else if“ hintereinander (höchstens %1)"),
                                      {std::to_string(longestElseChain)}),
                          byte};
        Statement s = make(S::If, byte);
        s.expression = condition(*n.children.at(0)->children.at(0)).e;
        // What is assigned after it: what every branch that goes on assigns.
        const std::vector<bool> before = assigned;
        std::optional<std::vector<bool>> after;
        const auto join = [&](bool goesOn) {
            if (goesOn && !after) {
                after = assigned;
            } else if (goesOn) {
                after->resize(std::max(after->size(), assigned.size()));
                for (std::size_t k = 0; k < after->size(); ++k)
                    (*after)[k] = (*after)[k] && k < assigned.size() && assigned[k];
            }
            assigned = before;
        };
        bool completes = false, then = false;
        s.body = part(*n.children.at(1), &then);
        join(then);
        completes = then;
        bool hasElse = false;
        Statement *last = &s;
        for (std::size_t i = 2; i < n.children.size(); ++i) {
            const Node &c = *n.children[i];
            bool branch = false;
            if (c.is_type<jg::else_part>()) {
                last->otherwise = part(*c.children.at(0), &branch);
                hasElse = true;
            } else {
                // "else if": the If stands at its "if".
                std::size_t at = r.byteOf(c) + 4;
                while (at < r.text.size() && r.text[at] != 'i')
                    ++at;
                Statement inner = make(S::If, at);
                inner.expression = condition(*c.children.at(0)->children.at(0)).e;
                inner.body = part(*c.children.at(1), &branch);
                last->otherwise.push_back(std::move(inner));
                last = &last->otherwise.back();
            }
            join(branch);
            completes = completes || branch;
        }
        join(!hasElse);
        if (after)
            assigned = *after;
        else
            assigned.assign(assigned.size(), true); // nothing goes on after it
        assigned.resize(d.variables.size());
        out.push_back(std::move(s));
        return completes || !hasElse;
    }
    if (n.is_type<jg::while_statement>()) {
        Statement s = make(S::While, byte);
        const Node &test = *n.children.at(0)->children.at(0);
        s.expression = condition(test).e;
        const auto fixed = constant(test);
        if (fixed == false)
            throw unreachable(r.byteOf(*n.children.at(1)));
        loops.push_back(false);
        bool ignored = false;
        const std::vector<bool> before = assigned;
        s.body = part(*n.children.at(1), &ignored);
        assigned = before;
        assigned.resize(d.variables.size());
        const bool left = loops.back();
        loops.pop_back();
        out.push_back(std::move(s));
        return fixed != true || left;
    }
    if (n.is_type<jg::for_statement>()) {
        const std::size_t mark = scope.size();
        Statement loop = make(S::While, byte);
        Statement block;
        block.kind = S::Block;
        block.position = loop.position;
        const Node &init = *n.children.at(0), &test = *n.children.at(1), &update = *n.children.at(2);
        for (const auto &c : init.children) {
            if (c->is_type<jg::declaration>())
                declaration(*c, block.body);
            else
                statementExpression(*c, block.body);
        }
        std::optional<bool> fixed = true;
        if (test.children.empty()) {
            loop.expression.kind = K::Truth;
            loop.expression.truth = true;
            loop.expression.position = loop.position;
        } else {
            loop.expression = condition(*test.children.front()).e;
            fixed = constant(*test.children.front());
            if (fixed == false)
                throw unreachable(r.byteOf(*n.children.at(3)));
        }
        const std::vector<bool> before = assigned;
        for (const auto &c : update.children)
            statementExpression(*c, loop.step);
        loops.push_back(false);
        bool ignored = false;
        loop.body = part(*n.children.at(3), &ignored);
        assigned = before;
        assigned.resize(d.variables.size());
        const bool left = loops.back();
        loops.pop_back();
        scope.resize(mark);
        block.body.push_back(std::move(loop));
        out.push_back(std::move(block));
        return fixed != true || left;
    }
    if (n.is_type<jg::return_statement>()) {
        Statement s = make(S::Return, byte);
        if (n.children.empty()) {
            if (m.result != Type::Void)
                throw Problem{texts::fill(texts::say("Java", "Nach „return“ fehlt der Wert: „%1“ gibt %2 zurück "
                                                             "(missing return value)"),
                                          {d.name, typeName(m.result)}),
                              byte};
            s.hasValue = false;
        } else {
            if (m.result == Type::Void)
                throw Problem{texts::fill(texts::say("Java", "„%1“ ist void und gibt keinen Wert zurück: hier steht nur "
                                                             "„return;“ (unexpected return value)"),
                                          {d.name}),
                              r.byteOf(*n.children[0])};
            s.expression = valueOf(*n.children[0], m.result).e;
        }
        out.push_back(std::move(s));
        return false;
    }
    if (n.is_type<jg::break_statement>() || n.is_type<jg::continue_statement>()) {
        const bool isBreak = n.is_type<jg::break_statement>();
        if (!n.children.empty())
            throw Problem{refused(texts::fill(texts::say("Java", "Die Sprungmarke „%1“ (label)"),
                                              {r.written(*n.children[0])})),
                          r.byteOf(*n.children[0])};
        if (loops.empty())
            throw Problem{isBreak ? texts::say("Java", "„break“ steht hier in keiner Schleife (break outside loop)")
                                  : texts::say("Java", "„continue“ steht hier in keiner Schleife (continue outside loop)"),
                          byte};
        if (isBreak)
            loops.back() = true;
        out.push_back(make(isBreak ? S::Break : S::Continue, byte));
        return false;
    }
    throw Problem{texts::say("Java", "Anweisung erwartet"), byte};
}

void Body::declaration(const Node &n, std::vector<Statement> &out)
{
    const Type type = typeOf(r, *n.children.at(0));
    if (type == Type::Void)
        throw Problem{texts::say("Java", "void ist kein Typ für eine Variable: nimm int, long, boolean oder BigInteger"),
                      r.byteOf(n)};
    for (std::size_t i = 1; i < n.children.size(); ++i) {
        const Node &declarator = *n.children[i];
        const Node &name = *declarator.children.at(0);
        const std::string written(r.written(name));
        for (const auto &c : declarator.children)
            if (c->is_type<jg::dims>())
                throw noArrays(r.byteOf(*c));
        if (visible(written))
            throw defined(written, r.byteOf(name));
        const auto slot = std::find(d.variables.begin() + long(d.parameters.size()), d.variables.end(), written);
        const std::size_t index = std::size_t(slot - d.variables.begin());
        if (slot == d.variables.end())
            d.variables.push_back(written);
        assigned.resize(d.variables.size());
        assigned[index] = false;
        if (declarator.children.size() > 1) {
            Statement s = make(S::Assign, i == 1 ? r.byteOf(n) : r.byteOf(name));
            s.index = index;
            s.bits = bitsOf(type);
            s.expression = valueOf(*declarator.children.back(), type).e;
            out.push_back(std::move(s));
            assigned[index] = true;
        }
        const bool fixed = r.written(n).starts_with("final") && declarator.children.size() > 1;
        scope.push_back({written, index, type, fixed});
    }
}

void Body::statementExpression(const Node &n, std::vector<Statement> &out)
{
    const std::size_t byte = r.byteOf(n);
    const bool assignment = n.is_type<jg::assignment>();
    if (assignment || n.is_type<jg::post_increment>() || n.is_type<jg::pre_increment>()) {
        const Node &target = *n.children.at(n.is_type<jg::pre_increment>() ? 1 : 0);
        const Node &sign = *n.children.at(n.is_type<jg::pre_increment>() ? 0 : 1);
        const std::string_view name = r.written(target);
        const Visible *v = visible(name);
        if (!v) {
            if (name.find('.') != std::string_view::npos || r.constants.count(std::string(name)))
                throw r.constants.count(std::string(name))
                    ? unchangeable(name, r.byteOf(target))
                    : Problem{refused(texts::fill(texts::say("Java", "Eine Zuweisung an das Feld „%1“"), {name})),
                              r.byteOf(target)};
            (void)variable(target); // says it is unknown
        }
        if (v->fixed)
            throw unchangeable(name, r.byteOf(target));
        Statement s = make(S::Assign, byte);
        s.index = v->slot;
        s.bits = bitsOf(v->type);
        const std::string_view op = r.written(sign);
        if (assignment && op == "=") {
            s.expression = valueOf(*n.children.at(2), v->type).e;
            out.push_back(std::move(s));
            assigned.at(v->slot) = true;
            return;
        }
        readable(*v, r.byteOf(target));
        static constexpr std::pair<std::string_view, Operator> compound[] = {
            {"+=", Operator::Add}, {"-=", Operator::Subtract}, {"*=", Operator::Multiply},
            {"/=", Operator::Div}, {"%=", Operator::Mod},      {"++", Operator::Add},
            {"--", Operator::Subtract}};
        const auto it = std::find_if(std::begin(compound), std::end(compound), [&](const auto &c) { return c.first == op; });
        if (it == std::end(compound))
            throw Problem{refused(texts::fill(texts::say("Java", "Der Bitoperator „%1“"), {op})), r.byteOf(sign)};
        if (v->type != Type::Int && v->type != Type::Long)
            throw Problem{texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 (bad operand types)"),
                                      {op, typeName(v->type)})
                              + (v->type == Type::Big
                                     ? texts::say("Java", ": bei BigInteger schreibt man etwa x = x.add(y)")
                                     : std::string()),
                          r.byteOf(sign)};
        s.op = it->second;
        if (assignment) {
            // Java's compound assignment narrows by itself: int += long is fine.
            Typed t = value(*n.children.at(2));
            if (t.type != Type::Int && t.type != Type::Long) {
                (void)valueOf(*n.children.at(2), Type::Long); // says why not
                throw Problem{texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 (bad operand types)"),
                                          {op, typeName(t.type)}),
                              r.byteOf(*n.children.at(2))};
            }
            s.expression = std::move(t.e);
        } else {
            s.expression.kind = K::Number;
            s.expression.number = 1;
            s.expression.bits = 32;
            s.expression.position = r.at(sign);
        }
        out.push_back(std::move(s));
        return;
    }
    if (const std::string_view method = printMethod(r, n); !method.empty()) {
        if (method != "println" && method != "print")
            throw Problem{texts::fill(texts::say("Java", "„System.out.%1“ kennt Torvex nicht; es kennt "
                                                         "System.out.println und System.out.print"),
                                      {method}),
                          r.byteOf(*n.children[2])};
        const Node &arguments = *n.children[2]->children[1];
        if (arguments.children.size() > 1 || (method == "print" && arguments.children.empty()))
            throw Problem{texts::fill(texts::say("Java", "System.out.%1 gibt genau einen Wert aus: Teile verbindet "
                                                         "man mit „+“"),
                                      {method}),
                          r.byteOf(*n.children[2])};
        Statement s = make(S::Print, byte);
        s.separator = "";
        s.ending = method == "println" ? "\n" : "";
        if (!arguments.children.empty()) {
            const Node &a = *arguments.children[0];
            Typed t = value(a);
            if (t.type == Type::Void)
                (void)valueOf(a, Type::Text); // says it gives nothing
            s.operands.push_back(std::move(t.e));
        }
        out.push_back(std::move(s));
        r.program.prints = true;
        return;
    }
    Typed t = value(n);
    if (t.e.kind != K::Call) {
        if (t.e.kind == K::Binary && !t.e.name.empty())
            throw Problem{texts::fill(texts::say("Java", "Das Ergebnis von „%1“ geht hier verloren: ein BigInteger "
                                                         "ändert sich nie, schreibe etwa x = x.%1(…)"),
                                      {t.e.name}),
                          byte};
        throw Problem{texts::say("Java", "Das ist keine Anweisung: ein Wert allein tut nichts (not a statement)"),
                      byte};
    }
    Statement s = make(S::Evaluate, byte);
    s.expression = std::move(t.e);
    out.push_back(std::move(s));
}

void readBody(Reader &r, Definition &d, const Method &m, const Node &block)
{
    Body body{r, d, m, {}, {}, {}};
    for (std::size_t i = 0; i < d.parameters.size(); ++i)
        body.scope.push_back({d.parameters[i], i, m.parameters[i]});
    body.assigned.assign(d.parameters.size(), true);
    Statement top;
    top.kind = S::Block;
    top.position = r.at(block);
    const bool completes = body.block(block, top.body);
    if (completes && m.result != Type::Void)
        throw Problem{texts::fill(texts::say("Java", "Am Ende von „%1“ fehlt ein „return“: Java verlangt, dass jeder "
                                                     "Weg durch die Methode einen Wert zurückgibt (missing return "
                                                     "statement)"),
                                  {d.name}),
                      r.byteOf(*block.children.back())};
    markActs(top);
    d.body = std::move(top);
}

} // namespace javareading
