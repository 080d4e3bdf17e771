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

// Compared with the child count of the if node, which holds the first condition and the first
// branch besides the later ones. Each "else if" is stored inside the previous If's otherwise part,
// so this also bounds how deep the recursive walks over statements go for one chain.
constexpr std::size_t longestElseChain = 256;
// Bounds the recursion of markActs over a single expression. The root has depth 0, so depth 1000
// is still accepted and depth 1001 is refused with a Problem.
constexpr unsigned deepestTree = 1000;

// Sets acts from the leaves upwards: an expression acts if it is itself a Call or an Action, or if
// one of its operands acts. The recursive call stands before the "or", so an operand gets its own
// flag even when the result is already true.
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

// Declared ahead because the overloads for one statement and for a list of statements call each
// other.
bool markActs(std::vector<Statement> &statements);

// Gathers the flag of a statement from its expression, its operands and its nested lists. Depth
// starts again at 0 for each expression, so the limit applies to one expression and not to the
// nesting of statements.
void markActs(Statement &s)
{
    markActs(s.expression, 0);
    s.acts = s.expression.acts;
    for (Expression &o : s.operands) {
        markActs(o, 0);
        s.acts = s.acts || o.acts;
    }
    // The call has to stand left of "||". The other way round, short-circuiting would skip the
    // nested statements once s.acts is true and leave their flags unset.
    s.acts = markActs(s.body) || s.acts;
    s.acts = markActs(s.otherwise) || s.acts;
    s.acts = markActs(s.step) || s.acts;
}

// Marks every statement of the list and returns whether at least one acts; an empty list gives
// false.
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
    // Looks through parentheses, so ((true)) counts as true. Anything but the two literals, such
    // as 1 < 2, gives nullopt, and the callers then treat both outcomes as possible.
    if (n.is_type<jg::paren>())
        return constant(*n.children.front());
    if (n.is_type<jg::truth_true>())
        return true;
    if (n.is_type<jg::truth_false>())
        return false;
    return std::nullopt;
}

// "++" and "--" share the table with "+=" and "-=" because they are built as adding or subtracting
// the literal made by one(). An operator not listed here yields nullopt and is refused by the
// callers.
constexpr std::pair<std::string_view, Operator> compound[] = {
    {"+=", Operator::Add}, {"-=", Operator::Subtract}, {"*=", Operator::Multiply}, {"/=", Operator::Div},
    {"%=", Operator::Mod}, {"++", Operator::Add},      {"--", Operator::Subtract}};

std::optional<Operator> compoundOperator(std::string_view op)
{
    const auto it = std::find_if(std::begin(compound), std::end(compound), [&](const auto &c) { return c.first == op; });
    return it == std::end(compound) ? std::nullopt : std::optional(it->second);
}

// The int literal 1, which stands in as right operand for ++ and --. It takes the position of the
// sign, so that the operand has a place in the source.
Expression one(const TextPosition &at)
{
    Expression e = node(K::Number, at);
    e.number = 1;
    e.bits = 32;
    return e;
}

// How often slot `slot` is named in a statement: as a variable read or the one assigned.
std::size_t uses(const Expression &e, std::size_t slot)
{
    // The comparison yields 0 or 1 and starts the count; the operands add theirs.
    std::size_t n = e.kind == K::Local && e.index == slot;
    for (const Expression &o : e.operands)
        n += uses(o, slot);
    return n;
}
std::size_t uses(const Statement &s, std::size_t slot)
{
    // s.index is counted only for the kinds whose index is a variable slot. A compound assignment
    // such as i += 2 counts its target once, although it both reads and writes it.
    std::size_t n = uses(s.expression, slot)
                    + ((s.kind == S::Assign || s.kind == S::SetItem || s.kind == S::ForEach) && s.index == slot);
    for (const Expression &o : s.operands)
        n += uses(o, slot);
    for (const auto *part : {&s.body, &s.otherwise, &s.step})
        for (const Statement &c : *part)
            n += uses(c, slot);
    return n;
}

// What a Java print shows of a String made of parts: the parts' texts joined.
Expression printed(Expression e, bool joined)
{
    // A lone Word becomes Text. For a joined value the whole node becomes Text, with its chain
    // dropped and its position moved to the first part, and the Word parts directly below it
    // become Text too. A joined value therefore needs at least one operand.
    if (e.kind == K::Word) {
        e.kind = K::Text;
    } else if (joined) {
        e.kind = K::Text;
        e.chain.clear();
        e.position = e.operands.front().position;
        for (Expression &o : e.operands)
            if (o.kind == K::Word)
                o.kind = K::Text;
    }
    return e;
}

// Returns the Problem instead of throwing it, so that the callers write "throw" themselves and the
// end of the path shows there.
Problem unreachable(std::size_t byte)
{
    return Problem{texts::say("Java", "Diese Anweisung wird nie erreicht (unreachable statement): davor endet der Weg "
                                      "mit return, break, continue oder einer Schleife ohne Ende"),
                   byte};
}

} // namespace

std::string_view printMethod(const Reader &r, const Node &n)
{
    // The shape must match exactly: a postfix of the variable System, a selector "out" without
    // arguments, and a selector with a name and arguments. System.out.println(x) gives "println".
    // Other method names are returned as well, for statementExpression to refuse; an empty result
    // means this is no call on System.out.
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
    // The number is the index of the statement's position in d.statements and has to fit 16 bits.
    // With this check the highest number handed out is 65534.
    if (d.statements.size() >= 65535)
        throw Problem{texts::say("Java", "Zu viele Anweisungen in einer Methode"), byte};
    Statement s;
    s.kind = kind;
    s.position = r.places(byte);
    // Taken before the push, so the first statement gets 0. Numbers follow the order of calls to
    // make, which is why compound statements call it before they read their parts.
    s.number = std::uint16_t(d.statements.size());
    d.statements.push_back(s.position);
    return s;
}

// Reads statements into out and returns whether control can reach the end of the block. An empty
// block completes. Names declared inside leave the scope at the end, but their slots stay in
// d.variables, where a later variable of the same name takes them up again.
bool Body::block(const Node &n, std::vector<Statement> &out)
{
    const std::size_t mark = scope.size();
    bool completes = true;
    for (const auto &c : n.children) {
        if (c->is_type<jg::block_close>())
            break;
        // Asked before the next statement is read, so a return as the last statement is fine and
        // the first statement behind it is the one reported.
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
    // Passing true for alone refuses a bare declaration, as in if (c) int x = 1;. With braces,
    // statement hands over to block, which passes false again, so a declaration there is accepted.
    std::vector<Statement> out;
    *completes = statement(n, out, true);
    return out;
}

// Appends what n means to out and returns whether control can go on behind it. A nested block adds
// its statements straight to out: its braces matter for scope, but leave no node of their own in
// the tree.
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
        withIncrements(*n.children.at(0), out, true);
        return true;
    }
    if (n.is_type<jg::expression_statement>()) {
        withIncrements(*n.children.at(0), out, false);
        return true;
    }
    if (n.is_type<jg::foreach_statement>())
        return forEach(n, out);
    if (n.is_type<jg::if_statement>()) {
        if (n.children.size() > longestElseChain)
            throw Problem{texts::fill(texts::say("Java", "Zu viele „else if“ hintereinander (höchstens %1)"),
                                      {std::to_string(longestElseChain)}),
                          byte};
        // Made before the condition and branches are read, so the If has a lower number than the
        // statements inside it.
        Statement s = make(S::If, byte);
        s.expression = condition(*n.children.at(0)->children.at(0)).e;
        // What is assigned after it: what every branch that goes on assigns.
        const std::vector<bool> before = assigned;
        // Stays empty until a branch that goes on has been seen. Branches ending in return, break
        // or continue contribute nothing.
        std::optional<std::vector<bool>> after;
        // Keeps a slot as assigned only if every branch that goes on assigned it. After if (c) x =
        // 1; else return; x counts as assigned, because the second branch does not go on; after if
        // (c) x = 1; else y = 1; neither does.
        const auto join = [&](bool goesOn) {
            if (goesOn && !after) {
                after = assigned;
            } else if (goesOn) {
                // Branches may have declared variables of their own, so the two vectors can differ
                // in length. A slot that one side lacks counts as not assigned there.
                after->resize(std::max(after->size(), assigned.size()));
                for (std::size_t k = 0; k < after->size(); ++k)
                    (*after)[k] = (*after)[k] && k < assigned.size() && assigned[k];
            }
            // The next branch starts from the state before the if, not from what its neighbour
            // assigned.
            assigned = before;
        };
        bool completes = false, then = false;
        s.body = part(*n.children.at(1), &then);
        join(then);
        completes = then;
        bool hasElse = false;
        // Points to the innermost If of the chain, where the next else belongs. The pointer stays
        // valid because each otherwise list gets one If at most before last moves on into it, and
        // s itself is moved away only after the loop.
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
                // The search starts behind the four letters of "else". With "else" at byte 10 and
                // two spaces after it, at goes from 14 to 16, which is where "if" begins.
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
        // Without an else there is one more way on: all conditions false. The previous join has
        // put assigned back to the state before the if, so that state is merged as if it were a
        // branch. With an else this call merges nothing.
        join(!hasElse);
        if (after)
            assigned = *after;
        else
            assigned.assign(assigned.size(), true); // nothing goes on after it
        // Slots added inside the branches get an entry here, so that assigned again matches
        // d.variables in length. Their names are out of scope by now, and declaration clears the
        // entry if the slot is reused.
        assigned.resize(d.variables.size());
        out.push_back(std::move(s));
        return completes || !hasElse;
    }
    if (n.is_type<jg::while_statement>()) {
        Statement s = make(S::While, byte);
        const Node &test = *n.children.at(0)->children.at(0);
        s.expression = condition(test).e;
        const auto fixed = constant(test);
        // An unknown condition is nullopt, which is neither equal to false here nor to true below,
        // so it makes the body reachable and lets the loop end.
        if (fixed == false)
            throw unreachable(r.byteOf(*n.children.at(1)));
        // One entry per open loop, innermost last. A break sets it to true; it starts as false,
        // meaning that no break leaves this loop.
        loops.push_back(false);
        bool ignored = false;
        const std::vector<bool> before = assigned;
        s.body = part(*n.children.at(1), &ignored);
        // The body may not run at all, so what it assigns does not count behind the loop.
        assigned = before;
        assigned.resize(d.variables.size());
        const bool left = loops.back();
        loops.pop_back();
        out.push_back(std::move(s));
        // while (true) goes on only if a break leaves it. Without one, the statement behind it is
        // refused as unreachable by block.
        return fixed != true || left;
    }
    if (n.is_type<jg::for_statement>()) {
        // A for becomes a Block with the initial statements followed by a While that carries the
        // update in step. The mark is set before the header is read, so the loop's variables
        // vanish with the loop.
        const std::size_t mark = scope.size();
        // Made before the initial statements although it is placed behind them in the Block, so
        // the loop has the lower number, as "for" is written first. The Block itself takes no
        // number and only borrows the position.
        Statement loop = make(S::While, byte);
        Statement block;
        block.kind = S::Block;
        block.position = loop.position;
        const Node &init = *n.children.at(0), &test = *n.children.at(1), &update = *n.children.at(2);
        for (const auto &c : init.children)
            withIncrements(*c, block.body, c->is_type<jg::declaration>());
        // A missing condition counts as the constant true, so for (;;) without a break does not
        // complete, just like while (true).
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
        // Saved after the initial statements, which do run once in any case: what they assign
        // still counts behind the loop.
        const std::vector<bool> before = assigned;
        // Read before the body, as it is written, so its statements have lower numbers than those
        // of the body although they run after them.
        for (const auto &c : update.children)
            withIncrements(*c, loop.step, false);
        loops.push_back(false);
        bool ignored = false;
        loop.body = part(*n.children.at(3), &ignored);
        // Body and update may not run at all, so their assignments are dropped.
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
            // The value is read against the method's declared result type, as in an assignment to
            // a variable of that type.
            s.expression = valueOf(*n.children[0], m.result).e;
        }
        out.push_back(std::move(s));
        // Nothing behind a return is reachable: block refuses a following statement, and an if
        // leaves this branch out when it joins assignments.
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
        // Marks only the innermost loop. A continue leaves the mark alone, since it does not lead
        // out of the loop.
        if (isBreak)
            loops.back() = true;
        out.push_back(make(isBreak ? S::Break : S::Continue, byte));
        return false;
    }
    throw Problem{texts::say("Java", "Anweisung erwartet"), byte};
}

void Body::declaration(const Node &n, std::vector<Statement> &out)
{
    // Child 0 is the type shared by all declarators; the others are handled from left to right, so
    // a later one can use an earlier one, as in int a = 1, b = a;.
    for (std::size_t i = 1; i < n.children.size(); ++i) {
        const Node &declarator = *n.children[i];
        const Node &name = *declarator.children.at(0);
        const std::string written(r.written(name));
        // Brackets may follow the name, so the type is worked out for each declarator: in int a,
        // b[]; the first is an int and the second an array.
        const std::size_t dims = std::size_t(std::count_if(declarator.children.begin(), declarator.children.end(),
                                                           [](const auto &c) { return c->template is_type<jg::dims>(); }));
        const Type type = typeOf(r, *n.children.at(0), dims);
        if (type == Type::Void)
            throw Problem{texts::say("Java", "void ist kein Typ für eine Variable: nimm int, long, boolean oder "
                                             "BigInteger"),
                          r.byteOf(n)};
        if (visible(written))
            throw defined(written, r.byteOf(name));
        // A name no longer visible gives its slot to the new variable, so two loops one after the
        // other that both declare i share one slot. The check above makes sure that a slot still
        // in use is not taken. The search starts behind the parameters, which keep the first
        // slots.
        const auto slot = std::find(d.variables.begin() + long(d.parameters.size()), d.variables.end(), written);
        const std::size_t index = std::size_t(slot - d.variables.begin());
        if (slot == d.variables.end())
            d.variables.push_back(written);
        assigned.resize(d.variables.size());
        // A reused slot may still be marked from its earlier variable; the new one starts without
        // a value.
        assigned[index] = false;
        const Node &last = *declarator.children.back();
        // The last child is the initial value unless it is the name itself or a pair of brackets.
        const bool valued = declarator.children.size() > 1 && !last.is_type<jg::dims>();
        if (valued) {
            // The first statement stands at the start of the whole declaration, later ones at
            // their own name, so int a = 1, b = 2; gives two different positions.
            Statement s = make(S::Assign, i == 1 ? r.byteOf(n) : r.byteOf(name));
            s.index = index;
            s.bits = bitsOf(type);
            Typed t = valueOf(last, type);
            // An array value that is not fresh is noted with its slot and place; readBody passes
            // these notes on to checkInPlace with the body.
            if (isArray(type) && !t.fresh)
                shared.emplace(index, r.byteOf(last));
            s.expression = std::move(t.e);
            out.push_back(std::move(s));
            assigned[index] = true;
        }
        // A final variable without an initial value is not fixed, so that it can still be given
        // its value by a later assignment.
        const bool fixed = r.written(n).starts_with("final") && valued;
        // The name enters the scope only after its initial value has been read, so that value
        // cannot refer to the variable being declared.
        scope.push_back({written, index, type, fixed});
    }
}

// A statement that may hold i++ as an index: the increments done after it
// (++i before), where Java's order of evaluation and the tree's agree
// because the variable is named nowhere else in it.
void Body::withIncrements(const Node &n, std::vector<Statement> &out, bool declaring)
{
    std::vector<Increment> list;
    // Puts the previous list back even when reading throws; otherwise increments would go on
    // pointing to the local list after it is gone.
    struct Restore {
        std::vector<Increment> *&to;
        std::vector<Increment> *was;
        ~Restore() { to = was; }
    } restore{increments, increments};
    increments = &list;
    // The echoes belong to one statement: setItem adds a slot for each increment whose index
    // expression it copies.
    echoes.clear();
    const std::size_t mark = out.size();
    if (declaring)
        declaration(n, out);
    else
        statementExpression(n, out);
    increments = restore.was;
    if (list.empty())
        return;
    // The variable must be named exactly once, inside the index. In a[i++] = i it is named twice
    // and refused. In a[i++] += 2 the tree names it twice only because setItem copies the index;
    // one echo is taken off, 2 - 1 = 1, and it passes.
    for (const Increment &k : list) {
        std::size_t named = 0;
        for (std::size_t i = mark; i < out.size(); ++i)
            named += uses(out[i], k.slot);
        named -= std::size_t(std::count(echoes.begin(), echoes.end(), k.slot));
        if (named != 1 || out.size() != mark + 1) // int x = a[i++], y = …: one statement at a time
            throw Problem{texts::fill(texts::say("Java", "„%1“ wird hier um 1 verändert und kommt in derselben Anweisung "
                                                         "noch einmal vor: welchen Wert es dort hat, hinge von der "
                                                         "Reihenfolge ab, in der Java rechnet. Schreibe das „%2“ als "
                                                         "eigene Anweisung"),
                                      {d.variables[k.slot], k.op == Operator::Add ? "++" : "--"}),
                          k.byte};
    }
    // From here the statement is wrapped: x = a[++i] becomes { i += 1; x = a[i]; } and a[i++] = 5
    // becomes { a[i] = 5; i += 1; }. The steps are made after the statement has been read, so a
    // ++i step has a higher number than the statement it runs before.
    Statement block;
    block.kind = S::Block;
    block.position = out[mark].position;
    const auto step = [&](const Increment &k) {
        Statement s = make(S::Assign, k.byte);
        s.index = k.slot;
        s.op = k.op;
        s.bits = k.bits;
        s.expression = one(s.position);
        return s;
    };
    for (const Increment &k : list)
        if (k.pre)
            block.body.push_back(step(k));
    for (std::size_t i = mark; i < out.size(); ++i)
        block.body.push_back(std::move(out[i]));
    // The elements from mark on have been moved from and are dropped before the Block takes their
    // place.
    out.resize(mark);
    for (const Increment &k : list)
        if (!k.pre)
            block.body.push_back(step(k));
    out.push_back(std::move(block));
}

// Handles three shapes in turn: assignments and increments, printing through System.out, and a
// call whose result is ignored. Whatever is left is a mere value and refused.
void Body::statementExpression(const Node &n, std::vector<Statement> &out)
{
    const std::size_t byte = r.byteOf(n);
    const bool assignment = n.is_type<jg::assignment>();
    if (assignment || n.is_type<jg::post_increment>() || n.is_type<jg::pre_increment>()) {
        // In ++i the sign comes first, in i++ and i = x the target does.
        const Node &target = *n.children.at(n.is_type<jg::pre_increment>() ? 1 : 0);
        const Node &sign = *n.children.at(n.is_type<jg::pre_increment>() ? 0 : 1);
        if (target.is_type<jg::item_target>())
            return setItem(n, target, out);
        const std::string_view name = r.written(target);
        const Visible *v = visible(name);
        // v is used without a check right behind this block, so every way through it has to end in
        // a throw.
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
            Typed t = valueOf(*n.children.at(2), v->type);
            if (isArray(v->type) && !t.fresh)
                shared.emplace(v->slot, r.byteOf(*n.children.at(2)));
            s.expression = std::move(t.e);
            out.push_back(std::move(s));
            // Set after the right side has been read, so x = x + 1 on an x without a value is
            // still judged with x unassigned.
            assigned.at(v->slot) = true;
            return;
        }
        // A compound assignment or increment needs the old value, so the variable must already
        // have one. That is also why assigned needs no update below.
        readable(*v, r.byteOf(target));
        const auto known = compoundOperator(op);
        if (!known)
            throw Problem{refused(texts::fill(texts::say("Java", "Der Bitoperator „%1“"), {op})), r.byteOf(sign)};
        if (v->type == Type::Text && op == "+=") {
            // s += x joins, as s = s + x does.
            const Node &right = *n.children.at(2);
            Typed t = value(right);
            printable(t, r.byteOf(right));
            s.op = Operator::Add;
            s.expression = std::move(t.e);
            out.push_back(std::move(s));
            return;
        }
        if (v->type == Type::Char)
            throw charArithmetic(r.byteOf(sign));
        if (v->type != Type::Int && v->type != Type::Long)
            throw Problem{texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 (bad operand types)"),
                                      {op, typeName(v->type)})
                              + (v->type == Type::Big
                                     ? texts::say("Java", ": bei BigInteger schreibt man etwa x = x.add(y)")
                                     : std::string()),
                          r.byteOf(sign)};
        // i++ thus ends up as an Assign to i with Add and the literal 1, the same form as i += 1.
        s.op = *known;
        if (assignment) {
            // Java's compound assignment narrows by itself: int += long is fine.
            Typed t = value(*n.children.at(2));
            if (t.type == Type::Char)
                throw charArithmetic(r.byteOf(*n.children.at(2)));
            // valueOf is called for its more exact message; the general one below is thrown if it
            // accepts the value.
            if (t.type != Type::Int && t.type != Type::Long) {
                (void)valueOf(*n.children.at(2), Type::Long); // says why not
                throw Problem{texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 (bad operand types)"),
                                          {op, typeName(t.type)}),
                              r.byteOf(*n.children.at(2))};
            }
            s.expression = std::move(t.e);
        } else {
            s.expression = one(r.at(sign));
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
        // println() without arguments is allowed and prints just the line end, while print needs a
        // value.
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
            printable(t, r.byteOf(a));
            s.operands.push_back(printed(std::move(t.e), t.joined));
        }
        out.push_back(std::move(s));
        r.program.prints = true;
        return;
    }
    Typed t = value(n);
    // Only a call may stand alone. A Binary that carries a method name comes from something like
    // x.add(y); the name goes into the message to show how to keep the result.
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

// a[i] = x, a[i] += x, a[i]++: an element of an array the method made.
void Body::setItem(const Node &n, const Node &target, std::vector<Statement> &out)
{
    const Node &name = *target.children.at(0);
    // One index is supported: a[i] has two children, the name and the index, while a[i][j] has a
    // third and is refused.
    if (target.children.size() > 2)
        throw nested(r.byteOf(*target.children[2]));
    const std::string_view written = r.written(name);
    const Visible *v = visible(written);
    if (!v && written.find('.') != std::string_view::npos)
        throw Problem{refused(texts::fill(texts::say("Java", "Eine Zuweisung an das Feld „%1“"), {written})),
                      r.byteOf(name)};
    if (!v && r.constants.count(std::string(written)))
        throw unchangeable(written, r.byteOf(name));
    // As in statementExpression, this has to throw, because v is used right behind it.
    if (!v)
        (void)variable(name); // says it is unknown
    if (v->type == Type::Text)
        throw Problem{texts::say("Java", "Ein String ändert sich nie: setze einen neuen zusammen, etwa "
                                         "s = s.substring(0, i) + c + s.substring(i + 1)"),
                      r.byteOf(*target.children[1])};
    if (!isArray(v->type))
        throw Problem{texts::fill(texts::say("Java", "„[…]“ gibt es nur bei einem Array, hier steht %1 (array "
                                                     "required)"),
                                  {typeName(v->type)}),
                      r.byteOf(*target.children[1])};
    given(*v, r.byteOf(name));
    readable(*v, r.byteOf(name));
    const bool assignment = n.is_type<jg::assignment>();
    const Node &sign = *n.children.at(n.is_type<jg::pre_increment>() ? 0 : 1);
    const std::string_view op = r.written(sign);
    Statement s = make(S::SetItem, r.byteOf(n));
    s.index = v->slot;
    // Remembers how many increments were noted before the index is read, so that those the index
    // adds can be told apart below.
    const std::size_t counted = increments ? increments->size() : 0;
    // The index is read before the right side, the order in which Java evaluates them.
    s.operands.push_back(indexValue(*target.children[1]->children.at(0)).e);
    const Type type = elementOf(v->type);
    if (assignment && op == "=") {
        s.expression = valueOf(*n.children.at(2), type).e;
    } else {
        // a[i] op= x is a[i] = (its type) (a[i] op x), as Java has it.
        const auto known = compoundOperator(op);
        if (!known)
            throw Problem{refused(texts::fill(texts::say("Java", "Der Bitoperator „%1“"), {op})), r.byteOf(sign)};
        // Builds a[i] as a value to be the left operand, with a copy of the index expression. An
        // i++ in the index is thereby named twice in the tree although it is written once, and
        // each such slot goes into echoes for withIncrements to subtract.
        Expression current = node(K::Index, r.at(name));
        current.bits = bitsOf(type);
        Expression array = node(K::Local, r.at(name));
        array.index = v->slot;
        array.name = written;
        current.operands = {std::move(array), s.operands[0]};
        for (std::size_t k = counted; increments && k < increments->size(); ++k)
            echoes.push_back((*increments)[k].slot);
        // For a[i]++ and ++a[i] the right operand stays the int literal 1; only an assignment
        // replaces it.
        Typed right{one(r.at(sign)), Type::Int};
        if (assignment)
            right = value(*n.children.at(2));
        const std::size_t at = assignment ? r.byteOf(*n.children.at(2)) : r.byteOf(sign);
        Expression e = node(K::Binary, r.at(sign));
        e.op = *known;
        if (type == Type::Text && op == "+=") {
            printable(right, at);
            e.operands = {std::move(current), std::move(right.e)};
        } else {
            if (type == Type::Char || right.type == Type::Char)
                throw charArithmetic(at);
            const auto number = [](Type t) { return t == Type::Int || t == Type::Long; };
            if (!number(type) || !number(right.type))
                throw Problem{texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 (bad operand types)"),
                                          {op, typeName(number(type) ? right.type : type)}),
                              r.byteOf(sign)};
            // The sum is done in long if either side is long. For an int[] a, a[0] += 5L is
            // computed as long and then wrapped in a Narrow to int; for a long[] with an int on
            // the right the types agree and no Narrow is added.
            const Type wide = type == Type::Long || right.type == Type::Long ? Type::Long : Type::Int;
            e.bits = bitsOf(wide);
            e.operands = {std::move(current), std::move(right.e)};
            if (wide != type) {
                Expression narrow = node(K::Narrow, e.position);
                narrow.bits = bitsOf(type);
                narrow.operands.push_back(std::move(e));
                e = std::move(narrow);
            }
        }
        s.expression = std::move(e);
    }
    // Notes the slot of the array whose element is set, for checkInPlace at the end of readBody.
    changed.emplace(v->slot, r.byteOf(name));
    out.push_back(std::move(s));
}

// for (int x : a): the variable seen only in the body, the array read once.
bool Body::forEach(const Node &n, std::vector<Statement> &out)
{
    const Node &variable = *n.children.at(0), &source = *n.children.at(1);
    const Node &name = *variable.children.at(1);
    const std::string written(r.written(name));
    const std::size_t dims = std::size_t(std::count_if(variable.children.begin(), variable.children.end(),
                                                       [](const auto &c) { return c->template is_type<jg::dims>(); }));
    const Type type = typeOf(r, *variable.children.at(0), dims);
    Statement s = make(S::ForEach, r.byteOf(n));
    // Read before the loop variable enters the scope, so the array expression cannot refer to it.
    Typed over = value(source);
    valueOnly(over, r.byteOf(source));
    if (over.type == Type::Text)
        throw Problem{texts::say("Java", "Über einen String läuft for-each in Java nicht: for (char c : "
                                         "s.toCharArray()) läuft über seine Zeichen (for-each not applicable to "
                                         "expression type)"),
                      r.byteOf(source)};
    if (!isArray(over.type))
        throw Problem{texts::fill(texts::say("Java", "for-each läuft über ein Array, hier steht %1 (for-each not "
                                                     "applicable to expression type)"),
                                  {typeName(over.type)}),
                      r.byteOf(source)};
    // Checks that an element can be given to a variable of the declared type; nothing is added to
    // the tree for it.
    convert(r, elementOf(over.type), type, r.byteOf(variable));
    if (visible(written))
        throw defined(written, r.byteOf(name));
    // The same reuse of slots by name as in declaration.
    const auto slot = std::find(d.variables.begin() + long(d.parameters.size()), d.variables.end(), written);
    s.index = std::size_t(slot - d.variables.begin());
    if (slot == d.variables.end())
        d.variables.push_back(written);
    s.expression = std::move(over.e);
    const std::size_t mark = scope.size();
    assigned.resize(d.variables.size());
    // Saved before the loop variable is marked, so neither it nor what the body assigns counts
    // behind the loop, which an empty array skips entirely.
    const std::vector<bool> before = assigned;
    assigned[s.index] = true;
    scope.push_back({written, s.index, type, r.written(variable).starts_with("final")});
    loops.push_back(false);
    bool ignored = false;
    s.body = part(*n.children.at(2), &ignored);
    loops.pop_back();
    scope.resize(mark);
    assigned = before;
    assigned.resize(d.variables.size());
    out.push_back(std::move(s));
    // An array comes to an end, so the loop completes whether or not a break leaves it; the mark
    // in loops is therefore not asked.
    return true;
}

void readBody(Reader &r, Definition &d, const Method &m, const Node &block)
{
    Body body{r, d, m};
    // Parameter i takes slot i and has its value from the start. d.variables must already begin
    // with the parameters, since declaration starts its search behind them.
    for (std::size_t i = 0; i < d.parameters.size(); ++i)
        body.scope.push_back({d.parameters[i], i, m.parameters[i]});
    body.assigned.assign(d.parameters.size(), true);
    Statement top;
    top.kind = S::Block;
    top.position = r.at(block);
    const bool completes = body.block(block, top.body);
    // A void method may run off its end; any other must have no path that reaches it. A body
    // ending in while (true) without a break passes without a return.
    if (completes && m.result != Type::Void)
        throw Problem{texts::fill(texts::say("Java", "Am Ende von „%1“ fehlt ein „return“: Java verlangt, dass jeder "
                                                     "Weg durch die Methode einen Wert zurückgibt (missing return "
                                                     "statement)"),
                                  {d.name}),
                      r.byteOf(*block.children.back())};
    // Runs once the tree is complete, since a flag depends on everything nested below it.
    // checkInPlace comes last because it needs the stored body in d as well as the notes gathered
    // in body.
    markActs(top);
    d.body = std::move(top);
    checkInPlace(r, d, body);
}

} // namespace javareading
