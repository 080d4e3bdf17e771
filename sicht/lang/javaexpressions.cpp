// Java expressions typed as javac types them: every int or long operation
// carries the width it wraps at, a long operand widens, narrowing needs a
// cast, BigInteger computes only through its methods.

#include "javagrammar.h"
#include "javareading.h"

#include "texts.h"

#include <algorithm>
#include <cctype>

namespace javareading {

namespace jg = javagrammar;
using K = Expression::Kind;

namespace {

// Char and BigInteger are left out on purpose: the callers refuse both for arithmetic, each with
// its own message, so adding either here would let it slip into int and long operations.
bool numeric(Type t)
{
    return t == Type::Int || t == Type::Long;
}

// Anything that is not long counts as int here, so callers check both types with numeric() first.
// int with long gives long, int with int stays int.
Type wider(Type a, Type b)
{
    return a == Type::Long || b == Type::Long ? Type::Long : Type::Int;
}

// bits is the width the value wraps at: 32 or 64 for int and long, 0 for a BigInteger constant,
// which has no width.
Expression number(long value, std::uint8_t bits, const TextPosition &p)
{
    Expression e = node(K::Number, p);
    e.number = value;
    e.bits = bits;
    return e;
}

// Pass an operator node and nothing else: whatever matches none of the tests comes back as Or,
// without an error.
Operator operatorOf(const Node &n)
{
    if (n.is_type<jg::op_mul>()) return Operator::Multiply;
    if (n.is_type<jg::op_div>()) return Operator::Div;
    if (n.is_type<jg::op_mod>()) return Operator::Mod;
    if (n.is_type<jg::op_add>()) return Operator::Add;
    if (n.is_type<jg::op_sub>()) return Operator::Subtract;
    if (n.is_type<jg::op_le>()) return Operator::LessEqual;
    if (n.is_type<jg::op_ge>()) return Operator::GreaterEqual;
    if (n.is_type<jg::op_lt>()) return Operator::Less;
    if (n.is_type<jg::op_gt>()) return Operator::Greater;
    if (n.is_type<jg::op_eq>()) return Operator::Equal;
    if (n.is_type<jg::op_ne>()) return Operator::NotEqual;
    if (n.is_type<jg::op_and>()) return Operator::And;
    return Operator::Or;
}

// Gives the sentence without a place; the caller adds the byte of the operator. BigInteger is
// tested first because its message names the methods to use instead, which helps more than the two
// type names.
std::string badOperands(std::string_view op, Type a, Type b)
{
    if (a == Type::Big || b == Type::Big)
        return texts::fill(texts::say("Java", "„%1“ geht in Java nicht mit BigInteger: dafür hat BigInteger Methoden "
                                              "wie add, subtract, multiply, divide, mod und compareTo (bad operand types)"),
                           {op});
    return texts::fill(texts::say("Java", "„%1“ geht nicht mit %2 und %3 (bad operand types)"),
                       {op, typeName(a), typeName(b)});
}

// Builds the Problem but does not throw it, so each caller writes the throw itself and picks the
// byte to point at.
Problem signOnly(std::size_t byte)
{
    return Problem{texts::say("Java", "s.compareTo(t) gibt in Java den Abstand der ersten verschiedenen Zeichen, "
                                      "nicht nur -1, 0 oder 1: Torvex nimmt es nur im Vergleich mit 0, etwa "
                                      "„s.compareTo(t) < 0“"),
                   byte};
}

Problem unknownName(std::string_view name, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Java", "„%1“ ist hier unbekannt: keine Variable, kein Parameter und keine "
                                                  "Konstante dieses Namens (cannot find symbol)"),
                               {name}),
                   byte};
}

} // namespace

// Searches from the newest entry back, so the latest declaration of a name wins. The pointer leads
// into scope: use it before scope changes. nullptr means no local has this name, and callers then
// try the constants.
const Body::Visible *Body::visible(std::string_view name) const
{
    for (auto it = scope.rbegin(); it != scope.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

// assigned is indexed by slot. A slot beyond its end passes as assigned, so a variable is refused
// only where its entry exists and is false.
void Body::readable(const Visible &v, std::size_t byte) const
{
    if (v.slot < assigned.size() && !assigned[v.slot])
        throw Problem{texts::fill(texts::say("Java", "Die Variable „%1“ hat hier vielleicht noch keinen Wert: Java "
                                                     "verlangt, dass sie vorher auf jedem Weg einen bekommt (variable "
                                                     "might not have been initialized)"),
                                  {v.name}),
                      byte};
}

// For places that dictate a type, such as the arguments in call(). An array initializer has no
// type of its own and takes the wanted one, so it must be caught before value(), which ends in a
// refusal for it.
Typed Body::valueOf(const Node &n, Type wanted)
{
    if (n.is_type<jg::array_initializer>())
        return initializer(n, wanted);
    Typed t = value(n);
    valueOnly(t, r.byteOf(n));
    convert(r, t.type, wanted, r.byteOf(n));
    // Only the type label changes; no node is added to the tree. Where a long is wanted and a * b
    // is given with int operands, the product keeps its 32 bits and wraps there before it counts
    // as long, as in Java.
    t.type = wanted;
    return t;
}

Typed Body::condition(const Node &n)
{
    Typed t = value(n);
    valueOnly(t, r.byteOf(n));
    if (t.type != Type::Boolean)
        throw Problem{texts::fill(texts::say("Java", "Eine Bedingung ist ein Wahrheitswert (boolean), hier steht %1 "
                                                     "(incompatible types)"),
                                  {typeName(t.type)}),
                      r.byteOf(n)};
    return t;
}

// The strict entry: a String's compareTo whose sign flag is still set is refused here. Code that
// can still compare the result with 0 must call any() instead, as comparisons() and the
// parentheses case do.
Typed Body::value(const Node &n)
{
    Typed t = any(n);
    if (t.sign)
        throw signOnly(r.byteOf(n));
    return t;
}

// A value, where a String's compareTo may still be compared with 0.
Typed Body::any(const Node &n)
{
    // choice() takes the condition and both branches as children 0, 1 and 2, so a node of these
    // kinds has to arrive with all three.
    if (n.is_type<jg::expression>() || n.is_type<jg::conditional>())
        return choice(n);
    if (n.is_type<jg::disjunction>() || n.is_type<jg::conjunction>())
        return logic(n);
    if (n.is_type<jg::equality>() || n.is_type<jg::relation>())
        return comparisons(n);
    if (n.is_type<jg::sum>() || n.is_type<jg::product>())
        return arithmetic(n);
    if (n.is_type<jg::unary>())
        return unary(n);
    if (n.is_type<jg::postfix>())
        return postfix(n);
    // any() rather than value(), so that (s.compareTo(t)) < 0 passes: the sign flag has to survive
    // the parentheses until comparisons() sees the 0.
    if (n.is_type<jg::paren>())
        return any(*n.children.front());
    // Read as a literal without a minus. A minus directly before it is taken by unary(), which
    // then calls literal() itself and does not come through here.
    if (n.is_type<jg::integer>()) {
        Typed t;
        t.e = literal(r, n, false, &t.type);
        return t;
    }
    if (n.is_type<jg::string_literal>()) {
        Typed t{node(K::Word, r.at(n)), Type::Text};
        t.e.name = literalText(r, n);
        return t;
    }
    if (n.is_type<jg::character>()) {
        Typed t{node(K::Word, r.at(n)), Type::Char};
        t.e.name = literalText(r, n);
        if (characters(t.e.name) != 1)
            throw Problem{texts::say("Java", "Ein char ist genau ein Zeichen, etwa 'a'; mehrere Zeichen sind ein "
                                             "String: \"ab\""),
                          r.byteOf(n)};
        return t;
    }
    // valueOf() handles an initializer whose type is dictated before it calls value(), so one that
    // arrives here has no array type to take.
    if (n.is_type<jg::array_initializer>())
        throw Problem{texts::say("Java", "{ … } steht nur, wo ein Array deklariert wird: int[] a = {1, 2}; sonst "
                                         "schreibt man new int[]{1, 2} (illegal start of expression)"),
                      r.byteOf(n)};
    if (n.is_type<jg::truth_true>() || n.is_type<jg::truth_false>()) {
        Typed t{node(K::Truth, r.at(n)), Type::Boolean};
        t.e.truth = n.is_type<jg::truth_true>();
        return t;
    }
    if (n.is_type<jg::call>())
        return call(n, *n.children.at(0), *n.children.at(1));
    if (n.is_type<jg::variable>())
        return variable(n);
    if (n.is_type<jg::new_object>())
        return newObject(n);
    throw Problem{texts::say("Java", "Ausdruck erwartet"), r.byteOf(n)};
}

// Both branches go through value(), so a bare s.compareTo(t) in a branch is refused even if the
// whole choice is then compared with 0.
Typed Body::choice(const Node &n)
{
    Typed c = condition(*n.children.at(0));
    Typed a = value(*n.children.at(1)), b = value(*n.children.at(2));
    valueOnly(a, r.byteOf(*n.children[1]));
    valueOnly(b, r.byteOf(*n.children[2]));
    Type type = a.type;
    // Two numeric branches meet at the wider type: c ? 1 : 2L is long. The int branch keeps its
    // own expression, just the type of the whole changes. Other types must be the same on both
    // sides.
    if (numeric(a.type) && numeric(b.type))
        type = wider(a.type, b.type);
    else if (a.type != b.type)
        throw Problem{texts::fill(texts::say("Java", "Die Werte nach „?“ und nach „:“ haben verschiedene Typen: %1 und %2"),
                                  {typeName(a.type), typeName(b.type)}),
                      r.byteOf(*n.children[2])};
    Typed t{node(K::Choice, c.e.position), type};
    // Either branch may be the result, so it counts as fresh only if both are. With one array that
    // came from elsewhere, a change in place could reach that one.
    t.fresh = a.fresh && b.fresh;
    t.e.operands = {std::move(c.e), std::move(a.e), std::move(b.e)};
    return t;
}

// Builds one flat node for the whole run. Children alternate operand, sign, operand: a && b && c
// has five, which gives three operands, the first sign in op and the second in chain. Needs at
// least one sign.
Typed Body::logic(const Node &n)
{
    Typed t{node(K::Binary, {}), Type::Boolean};
    for (std::size_t i = 0; i < n.children.size(); i += 2) {
        Typed operand = value(*n.children[i]);
        valueOnly(operand, r.byteOf(*n.children[i]));
        // The sign before the operand, used in the message too. The first operand has none before
        // it and borrows the one after, at child 1.
        const Node *sign = i > 0 ? n.children[i - 1].get() : n.children.at(1).get();
        if (operand.type != Type::Boolean)
            throw Problem{texts::fill(texts::say("Java", "„%1“ verbindet Wahrheitswerte (boolean), hier steht %2 "
                                                         "(bad operand types)"),
                                      {r.written(*sign), typeName(operand.type)}),
                          r.byteOf(*n.children[i])};
        // The node's position is that of its first sign, known only once the second operand is
        // reached; later signs carry their own position in chain.
        if (i == 2) {
            t.e.op = operatorOf(*sign);
            t.e.position = r.at(*sign);
        } else if (i > 2) {
            t.e.chain.emplace_back(operatorOf(*sign), r.at(*sign));
        }
        t.e.operands.push_back(std::move(operand.e));
    }
    return t;
}

Typed Body::comparisons(const Node &n)
{
    // Each comparison wraps the ones before it in a new node, so a long row nests deeply. k
    // comparisons have 2k + 1 children, so the row is refused as soon as k reaches deepestNesting.
    if (n.children.size() > 2 * std::size_t(deepestNesting))
        throw Problem{texts::say("Java", "Zu viele Vergleiche hintereinander"), r.byteOf(n)};
    // any() keeps the sign flag for the check against 0 below. With a single child the flag is
    // handed on as it is, and the caller has to deal with it.
    Typed left = any(*n.children.at(0));
    if (n.children.size() == 1)
        return left;
    // A literal 0 of type int or long. A constant with the value 0 counts too, since variable()
    // puts its number in place of the name; BigInteger.ZERO does not, its type being Big.
    const auto zero = [](const Typed &t) { return t.e.kind == K::Number && t.e.number == 0 && numeric(t.type); };
    for (std::size_t i = 1; i + 1 < n.children.size(); i += 2) {
        const Node &sign = *n.children[i];
        if (sign.is_type<jg::instanceof_word>())
            break; // refused while reading
        Typed right = any(*n.children[i + 1]);
        valueOnly(left, r.byteOf(*n.children[i - 1]));
        // Both orders pass, s.compareTo(t) < 0 and 0 > s.compareTo(t). Two compareTo results
        // against each other are refused, since neither side is a 0.
        valueOnly(right, r.byteOf(*n.children[i + 1]));
        // s.compareTo(t) < 0: only the sign is asked, which Torvex has as Java has it.
        if ((left.sign && !zero(right)) || (right.sign && !zero(left)))
            throw signOnly(r.byteOf(*n.children[left.sign ? i - 1 : i + 1]));
        left.sign = right.sign = false;
        const Operator op = operatorOf(sign);
        const bool equality = op == Operator::Equal || op == Operator::NotEqual;
        // This and the next two cases would be refused by the fits test anyway or need a better
        // answer than bad operand types: they come first to name the method that compares values.
        if (left.type == Type::Big && right.type == Type::Big)
            throw Problem{equality ? texts::say("Java", "„==“ und „!=“ fragen bei BigInteger nur, ob es dasselbe Objekt "
                                                        "ist: vergleiche mit a.equals(b) oder a.compareTo(b)")
                                   : texts::say("Java", "BigInteger vergleicht man mit compareTo: "
                                                        "„a.compareTo(b) < 0“ heißt a < b"),
                          r.byteOf(sign)};
        if (equality && left.type == Type::Text && right.type == Type::Text)
            throw Problem{texts::say("Java", "„==“ und „!=“ fragen bei Strings nur, ob es dasselbe Objekt ist, nicht "
                                             "ob sie gleich lauten: vergleiche mit s.equals(t)"),
                          r.byteOf(sign)};
        if (equality && isArray(left.type) && left.type == right.type)
            throw Problem{texts::say("Java", "„==“ und „!=“ fragen bei Arrays nur, ob es dasselbe Objekt ist: "
                                             "Arrays.equals(a, b) vergleicht die Werte"),
                          r.byteOf(sign)};
        // A char against a number is legal Java but computes with the character's code, which is
        // outside the subset. A char against some other type falls through to badOperands.
        if ((left.type == Type::Char) != (right.type == Type::Char) && (numeric(left.type) || numeric(right.type)))
            throw charArithmetic(r.byteOf(sign));
        // Chars may be ordered as well as tested for equality, booleans only tested for equality.
        // In a < b < c the left side is already boolean at the second sign, so it is refused, as
        // in Java.
        const bool fits = (numeric(left.type) && numeric(right.type))
                          || (left.type == Type::Char && right.type == Type::Char)
                          || (equality && left.type == Type::Boolean && right.type == Type::Boolean);
        if (!fits)
            throw Problem{badOperands(r.written(sign), left.type, right.type), r.byteOf(sign)};
        Typed t{node(K::Binary, r.at(sign)), Type::Boolean};
        t.e.op = op;
        t.e.operands = {std::move(left.e), std::move(right.e)};
        // The result becomes the left side of the next round, so a row groups from the left.
        left = std::move(t);
    }
    return left;
}

// Reads from the left and keeps acc as the value so far. int or long operations of one width go
// flat into one node; a change of width starts a new node around the old one, because the earlier
// part must still wrap at its own width.
Typed Body::arithmetic(const Node &n)
{
    Typed acc = value(*n.children.at(0));
    // Starts false because acc may already be a Binary from below, such as the product in a * b +
    // c, which stays an operand of its own.
    bool run = false; // acc is a Binary made here, to continue
    for (std::size_t i = 1; i + 1 < n.children.size(); i += 2) {
        const Node &sign = *n.children[i];
        const Operator op = operatorOf(sign);
        Typed right = value(*n.children[i + 1]);
        if (acc.type == Type::Void)
            valueOnly(acc, r.byteOf(*n.children[i - 1]));
        if (right.type == Type::Void)
            valueOnly(right, r.byteOf(*n.children[i + 1]));
        // Tested before the number cases, for each sign anew, so the order decides as in Java: 1 +
        // 2 + "a" adds first and gives "3a", while "a" + 1 + 2 gives "a12".
        if (acc.type == Type::Text || right.type == Type::Text) {
            if (op != Operator::Add)
                throw Problem{texts::fill(texts::say("Java", "Mit Text (String) rechnet „%1“ nicht: nur „+“ hängt "
                                                             "Text an (bad operand types)"),
                                          {r.written(sign)}),
                              r.byteOf(sign)};
            printable(acc, r.byteOf(*n.children[i - 1]));
            printable(right, r.byteOf(*n.children[i + 1]));
            // A joined text takes further operands into the same node: "a" + 1 + 2 makes a node
            // from "a" and 1, then appends 2. Joining a parenthesised text this way is right too,
            // since the grouping of joins does not change the text.
            if (acc.joined) {
                acc.e.operands.push_back(std::move(right.e));
                acc.e.chain.emplace_back(Operator::Add, r.at(sign));
            } else {
                Typed t{node(K::Binary, r.at(sign)), Type::Text, true};
                t.e.op = Operator::Add;
                t.e.operands = {std::move(acc.e), std::move(right.e)};
                acc = std::move(t);
            }
            run = false;
            continue;
        }
        if (acc.type == Type::Char || right.type == Type::Char)
            throw charArithmetic(r.byteOf(sign));
        if (!numeric(acc.type) || !numeric(right.type))
            throw Problem{badOperands(r.written(sign), acc.type, right.type), r.byteOf(sign)};
        const Type type = wider(acc.type, right.type);
        // Extends the node only at equal width. For 2147483647 + 1 + 0L the first sum is a 32-bit
        // node, which wraps to -2147483648; the long operand then makes the type long, so a 64-bit
        // node is put around it. One shared node would give 2147483648.
        if (run && acc.type == type) {
            acc.e.operands.push_back(std::move(right.e));
            acc.e.chain.emplace_back(op, r.at(sign));
            continue;
        }
        Typed t{node(K::Binary, r.at(sign)), type};
        t.e.op = op;
        t.e.bits = bitsOf(type);
        t.e.operands = {std::move(acc.e), std::move(right.e)};
        acc = std::move(t);
        run = true;
    }
    return acc;
}

// The children are the prefixes in written order, then the operand. They are applied from the
// operand outwards: in -(int) x the cast comes first, then the minus.
Typed Body::unary(const Node &n)
{
    const std::size_t prefixes = n.children.size() - 1;
    if (prefixes > std::size_t(deepestNesting))
        throw Problem{texts::say("Java", "Zu viele Vorzeichen hintereinander"), r.byteOf(n)};
    const Node &inner = *n.children.back();
    std::size_t remaining = prefixes;
    Typed t;
    // 2147483648 alone is too large for an int, so the nearest minus has to go into the literal.
    // It is used up by that: for - -5 the literal is -5 and the one prefix that remains turns it
    // into 5. With parentheses between, inner is no integer node and this branch is skipped.
    if (inner.is_type<jg::integer>() && prefixes > 0 && n.children[prefixes - 1]->is_type<jg::negative>()) {
        // -2147483648 is one literal to javac.
        t.e = literal(r, inner, true, &t.type);
        t.e.position = r.at(*n.children[prefixes - 1]);
        --remaining;
    } else {
        t = value(inner);
    }
    // Counts down to 0 with the test before the decrement, since i is unsigned and must not go
    // below 0.
    for (std::size_t i = remaining; i-- > 0;) {
        const Node &sign = *n.children[i];
        const TextPosition at = r.at(sign);
        valueOnly(t, r.byteOf(inner));
        if (sign.is_type<jg::increment>())
            throw incrementAlone(r.byteOf(sign));
        if (sign.is_type<jg::cast>()) {
            const std::string_view to = r.written(*sign.children.at(0));
            if (sign.children.size() > 1 || (to != "int" && to != "long" && to != "boolean")) {
                if (to == "char" || t.type == Type::Char)
                    throw charArithmetic(r.byteOf(sign));
                (void)typeOf(r, sign); // refuses with what the type is
                throw Problem{texts::say("Java", "Ein Array wandelt Torvex nicht um: (int) und (long) wandeln Zahlen um"),
                              r.byteOf(sign)};
            }
            if (t.type == Type::Char)
                throw charArithmetic(r.byteOf(sign));
            const Type target = to == "int" ? Type::Int : to == "long" ? Type::Long : Type::Boolean;
            // boolean casts to boolean only; int and long cast either way.
            const bool fits = target == Type::Boolean ? t.type == Type::Boolean : numeric(t.type);
            if (!fits)
                throw Problem{texts::fill(texts::say("Java", "%1 lässt sich nicht mit (%2) umwandeln (incompatible types)"),
                                          {typeName(t.type), to}),
                              r.byteOf(sign)};
            // (long) on an int gets a node too, with 64 bits. The type matters for what follows:
            // (long) a * b multiplies at 64 bits, while (long) (a * b) wraps at 32 first. A cast
            // to boolean changes nothing and adds no node.
            if (target != Type::Boolean) {
                Expression e = node(K::Narrow, at);
                e.bits = bitsOf(target);
                e.operands.push_back(std::move(t.e));
                t.e = std::move(e);
            }
            t.type = target;
            t.joined = false;
            continue;
        }
        // With increments and casts dealt with above, a prefix that is neither minus nor plus is
        // taken for the !.
        const bool negative = sign.is_type<jg::negative>(), positive = sign.is_type<jg::positive>();
        if ((negative || positive) && t.type == Type::Char)
            throw charArithmetic(r.byteOf(sign));
        if ((negative || positive) && !numeric(t.type))
            throw Problem{t.type == Type::Big
                              ? texts::say("Java", "Ein Vorzeichen geht in Java nicht bei BigInteger: x.negate() ist -x")
                              : texts::fill(texts::say("Java", "Ein Vorzeichen braucht eine Zahl, hier steht %1"),
                                            {typeName(t.type)}),
                          r.byteOf(sign)};
        if (!negative && !positive && t.type != Type::Boolean)
            throw Problem{texts::fill(texts::say("Java", "„!“ verneint einen Wahrheitswert (boolean), hier steht %1"),
                                      {typeName(t.type)}),
                          r.byteOf(sign)};
        if (positive)
            continue;
        Expression e = node(negative ? K::Negate : K::Not, at);
        // Negation needs the width because it can overflow: in Java -Integer.MIN_VALUE is
        // Integer.MIN_VALUE again.
        e.bits = negative ? bitsOf(t.type) : 0;
        e.operands.push_back(std::move(t.e));
        t.e = std::move(e);
    }
    return t;
}

// Reads the head, then applies each index or selector to the result so far: a[i] goes to
// element(), .name to member(). The sign flag of a last compareTo is left set for the caller.
Typed Body::postfix(const Node &n)
{
    const std::size_t parts = n.children.size();
    if (parts > std::size_t(deepestNesting))
        throw Problem{texts::say("Java", "Zu viele Aufrufe hintereinander"), r.byteOf(n)};
    const Node &last = *n.children.back();
    if (last.is_type<jg::increment>())
        throw incrementAlone(r.byteOf(last));
    std::size_t i = 1;
    Typed t;
    const Node &head = *n.children.front();
    // A name followed by something is a class only if no local and no constant has it, so a local
    // hides a class of the same name, as in Java. staticMember() sets i to the first part it did
    // not read; for Math.abs(x) that is 2.
    if (head.is_type<jg::variable>() && !visible(r.written(head)) && !r.constants.count(std::string(r.written(head))))
        t = staticMember(n, &i);
    else
        t = value(head);
    for (; i < parts; ++i) {
        // Something follows a String's compareTo, so its result cannot be compared with 0 directly
        // any more.
        if (t.sign)
            throw signOnly(r.byteOf(n));
        t = n.children[i]->is_type<jg::index>() ? element(std::move(t), *n.children[i])
                                                : member(std::move(t), *n.children[i]);
    }
    return t;
}

// What is neither text nor array goes to bigMethod(), which also words the refusal for int,
// boolean and other values without methods.
Typed Body::member(Typed receiver, const Node &selector)
{
    valueOnly(receiver, r.byteOf(selector));
    if (receiver.type == Type::Text)
        return textMethod(std::move(receiver), selector);
    if (isArray(receiver.type))
        return arrayMember(std::move(receiver), selector);
    return bigMethod(std::move(receiver), selector);
}

// Math.abs(x), BigInteger.ONE, Integer.MAX_VALUE, Rekursion.fak(3): a class
// and what follows it; `used` the parts read.
Typed Body::staticMember(const Node &n, std::size_t *used)
{
    const Node &head = *n.children.front();
    std::string owner(r.written(head));
    // java.util.Arrays, java.math.BigInteger: the class written with its package.
    std::size_t first = 1;
    bool qualified = false;
    // For java.util.Arrays.sort(a) owner grows from java to java.util to java.util.Arrays, and
    // first ends at 3, the part with sort. The bound leaves at least one part over as the member;
    // a part with arguments is a call and ends the name.
    while (first + 1 < n.children.size() && (owner == "java" || owner == "java.util" || owner == "java.math"
                                             || owner == "java.lang")) {
        const Node &part = *n.children[first];
        if (!part.is_type<jg::selector>() || part.children.size() != 1)
            break;
        owner += "." + std::string(r.written(*part.children[0]));
        ++first;
    }
    // From here on the bare class name is compared. qualified remembers the package, because
    // Arrays written in full needs no import.
    if (owner.starts_with("java.")) {
        owner = owner.substr(owner.rfind('.') + 1);
        qualified = true;
    }
    const Node &selector = *n.children.at(first);
    if (!selector.is_type<jg::selector>())
        return variable(head); // says it is unknown
    const Node &member = *selector.children.at(0);
    const std::string name(r.written(member));
    // Null where the member has no parentheses, which tells Math.abs(x) from Integer.MAX_VALUE.
    // The list exists but is empty for a call without arguments.
    const Node *arguments = selector.children.size() > 1 ? selector.children[1].get() : nullptr;
    const TextPosition at = r.at(head);
    *used = first + 1;
    const auto unknown = [&](const std::string &known) {
        return Problem{texts::fill(texts::say("Java", "„%1.%2“ kennt Torvex nicht; es kennt %3"), {owner, name, known}),
                       r.byteOf(member)};
    };
    // Dereferences arguments, so call it only after a test that they are there.
    const auto argumentCount = [&](std::size_t want) {
        const std::size_t got = arguments->children.size();
        if (got != want)
            throw wrongCount(owner + "." + name, want, got, r.byteOf(member));
    };
    if (owner == "Math") {
        if (name == "pow")
            throw Problem{texts::say("Java", "Math.pow rechnet mit double, Kommazahlen, die gerundet werden; Torvex "
                                             "rechnet genau: nimm BigInteger und pow oder eine Schleife"),
                          r.byteOf(member)};
        if (!arguments || (name != "abs" && name != "min" && name != "max"))
            throw unknown(texts::say("Java", "Math.abs, Math.min und Math.max"));
        argumentCount(name == "abs" ? 1 : 2);
        Typed t{node(name == "abs" ? K::Abs : name == "min" ? K::Min : K::Max, at), Type::Int};
        t.e.name = owner + "." + name;
        for (const auto &a : arguments->children) {
            Typed v = value(*a);
            valueOnly(v, r.byteOf(*a));
            if (!numeric(v.type))
                throw Problem{texts::fill(texts::say("Java", "%1 rechnet mit int oder long, hier steht %2"),
                                          {t.e.name, typeName(v.type)}),
                              r.byteOf(*a)};
            // The first operand sets the type, the second can widen it: Math.max(1, 2L) goes from
            // int to long. The width is therefore set after the loop.
            t.type = t.e.operands.empty() ? v.type : wider(t.type, v.type);
            t.e.operands.push_back(std::move(v.e));
        }
        t.e.bits = bitsOf(t.type);
        return t;
    }
    if (owner == "BigInteger") {
        if (name == "valueOf" && arguments) {
            argumentCount(1);
            Typed v = value(*arguments->children[0]);
            valueOnly(v, r.byteOf(*arguments->children[0]));
            if (!numeric(v.type))
                throw Problem{texts::fill(texts::say("Java", "BigInteger.valueOf erwartet eine Zahl (long), hier steht %1"),
                                          {typeName(v.type)}),
                              r.byteOf(*arguments->children[0])};
            // No node is added: the number's expression is used as it stands, now typed
            // BigInteger. An int product inside valueOf(a * b) still wraps at 32 bits before it
            // gets there, as in Java.
            v.type = Type::Big;
            return v;
        }
        // -1 stands for an unknown name, which works because the known constants are all 0 or
        // more.
        const long value = name == "ONE" ? 1 : name == "ZERO" ? 0 : name == "TWO" ? 2 : name == "TEN" ? 10 : -1;
        if (arguments || value < 0)
            throw unknown(texts::say("Java", "BigInteger.valueOf, BigInteger.ZERO, ONE, TWO und TEN"));
        return {number(value, 0, at), Type::Big};
    }
    if (owner == "Arrays") {
        if (!qualified && !r.arraysImported)
            throw Problem{texts::say("Java", "Arrays steht in java.util: schreibe oben „import java.util.Arrays;“ "
                                             "(cannot find symbol)"),
                          r.byteOf(head)};
        return arrays(n, name, arguments, r.byteOf(member));
    }
    if (owner == "String") {
        if (name != "valueOf" || !arguments)
            throw unknown(texts::say("Java", "String.valueOf"));
        argumentCount(1);
        const Node &a = *arguments->children[0];
        Typed v = value(a);
        valueOnly(v, r.byteOf(a));
        printable(v, r.byteOf(a));
        // Text and char are both Word values already, so only the type changes. Other values are
        // turned into text by the built-in function.
        if (v.type == Type::Text || v.type == Type::Char)
            return {std::move(v.e), Type::Text};
        Typed t{node(K::Builtin, at), Type::Text};
        t.e.builtin = Builtin::Text;
        t.e.name = "String.valueOf";
        t.e.operands.push_back(std::move(v.e));
        return t;
    }
    if (owner == "Integer" || owner == "Long") {
        const bool max = name == "MAX_VALUE";
        if (arguments || (!max && name != "MIN_VALUE"))
            throw unknown(owner == "Integer" ? texts::say("Java", "Integer.MAX_VALUE und Integer.MIN_VALUE")
                                             : texts::say("Java", "Long.MAX_VALUE und Long.MIN_VALUE"));
        // Starts at 0 to carry the width, then gets its value from 2^(bits - 1). For int that is
        // 2^31 = 2147483648, so the maximum is 2147483647 and the minimum -2147483648. GMP
        // computes it because 2^63 does not fit a signed 64-bit number.
        Expression e = number(0, owner == "Integer" ? 32 : 64, at);
        mpz_class big;
        mpz_ui_pow_ui(big.get_mpz_t(), 2, e.bits - 1);
        e.number = max ? mpz_class(big - 1) : mpz_class(-big);
        return {std::move(e), owner == "Integer" ? Type::Int : Type::Long};
    }
    if (owner == "System") {
        if (name == "in")
            throw noInput(r.byteOf(head));
        if (name == "out" && n.children.size() > 2)
            throw Problem{texts::say("Java", "System.out.println gibt nichts zurück: es steht als eigene Anweisung"),
                          r.byteOf(head)};
        throw Problem{refused(texts::fill(texts::say("Java", "„System.%1“ hängt von mehr ab als den Argumenten"), {name})),
                      r.byteOf(member)};
    }
    // The class name is checked here and then dropped: methods and constants are looked up by
    // their own name alone, whichever of the classes is written before the dot.
    if (std::find(r.classes.begin(), r.classes.end(), owner) != r.classes.end()) {
        if (arguments)
            return call(n, member, *arguments);
        const auto constant = r.constants.find(name);
        if (constant == r.constants.end())
            throw unknownName(name, r.byteOf(member));
        Typed t{constant->second.value, constant->second.type};
        // The copy gets the place where it is used, so a later message points there and not at the
        // declaration.
        t.e.position = at;
        return t;
    }
    return variable(head); // says it is unknown
}

Typed Body::bigMethod(Typed receiver, const Node &selector)
{
    if (!selector.is_type<jg::selector>())
        throw Problem{texts::say("Java", "Ausdruck erwartet"), r.byteOf(selector)};
    const Node &member = *selector.children.at(0);
    const std::string name(r.written(member));
    valueOnly(receiver, r.byteOf(member));
    if (receiver.type != Type::Big)
        throw Problem{texts::fill(texts::say("Java", "Hier steht %1, ein einfacher Wert ohne Methoden: „.%2“ haben nur "
                                                     "Objekte wie BigInteger"),
                                  {typeName(receiver.type), name}),
                      r.byteOf(member)};
    struct Known {
        const char *name;
        K kind;
        Operator op;
        int arguments;
    };
    // op counts for the Binary rows alone; Add is a filler for min, max, negate and abs. mod and
    // remainder differ for negative numbers: -7 mod 3 is 2, the remainder is -1, hence FloorMod
    // and Mod. remainder shares Mod with the % of int and long.
    static constexpr Known known[] = {
        {"add", K::Binary, Operator::Add, 1},           {"subtract", K::Binary, Operator::Subtract, 1},
        {"multiply", K::Binary, Operator::Multiply, 1}, {"divide", K::Binary, Operator::Div, 1},
        {"mod", K::Binary, Operator::FloorMod, 1},      {"remainder", K::Binary, Operator::Mod, 1},
        {"pow", K::Binary, Operator::Power, 1},         {"compareTo", K::Binary, Operator::Compare, 1},
        {"equals", K::Binary, Operator::Equal, 1},      {"min", K::Min, Operator::Add, 1},
        {"max", K::Max, Operator::Add, 1},              {"negate", K::Negate, Operator::Add, 0},
        {"abs", K::Abs, Operator::Add, 0},
    };
    const auto it = std::find_if(std::begin(known), std::end(known), [&](const Known &k) { return name == k.name; });
    if (it == std::end(known) || selector.children.size() < 2)
        throw Problem{texts::fill(texts::say("Java", "Die BigInteger-Methode „%1“ kennt Torvex nicht; es kennt add, "
                                                     "subtract, multiply, divide, mod, remainder, pow, negate, abs, "
                                                     "compareTo, equals, min und max"),
                                  {name}),
                      r.byteOf(member)};
    const Node &arguments = *selector.children[1];
    if (arguments.children.size() != std::size_t(it->arguments))
        throw wrongCount(name, std::size_t(it->arguments), arguments.children.size(), r.byteOf(member));
    Typed t{node(it->kind, r.at(member)), Type::Big};
    t.e.op = it->op;
    t.e.name = name;
    // The receiver is the first operand, which matters for a.subtract(b), a.divide(b) and
    // a.pow(b).
    t.e.operands.push_back(std::move(receiver.e));
    if (it->arguments == 1) {
        const Node &a = *arguments.children[0];
        Typed v = value(a);
        valueOnly(v, r.byteOf(a));
        const Type want = name == "pow" ? Type::Int : Type::Big;
        // Legal Java, unlike the other mismatches, so it gets its own sentence before the general
        // type check.
        if (name == "equals" && v.type != Type::Big)
            throw Problem{texts::fill(texts::say("Java", "equals vergleicht hier BigInteger mit %1 und ergibt in Java "
                                                         "immer false: vergleiche mit BigInteger.valueOf(…) oder "
                                                         "BigInteger.ZERO"),
                                      {typeName(v.type)}),
                          r.byteOf(a)};
        // The types must match exactly; nothing is converted. a.add(1) is refused with a hint at
        // valueOf, and pow refuses a long exponent.
        if (v.type != want)
            throw Problem{texts::fill(texts::say("Java", "„%1“ erwartet %2, hier steht %3 (incompatible types)"),
                                      {name, typeName(want), typeName(v.type)})
                              + (want == Type::Big && numeric(v.type)
                                     ? texts::say("Java", ": BigInteger.valueOf(…) macht aus einer Zahl einen BigInteger")
                                     : std::string()),
                          r.byteOf(a)};
        t.e.operands.push_back(std::move(v.e));
    }
    // BigInteger's compareTo gives exactly -1, 0 or 1, unlike String's, so the sign flag stays
    // unset and the result may be used as an ordinary int.
    if (name == "compareTo")
        t.type = Type::Int;
    else if (name == "equals")
        t.type = Type::Boolean;
    return t;
}

// Methods are found by name alone, so there is one per name and no overloading. r.methods must
// already hold the signature when a call is read, or a method could not call itself.
Typed Body::call(const Node &n, const Node &name, const Node &arguments)
{
    const std::string called(r.written(name));
    const auto method = r.methods.find(called);
    if (method == r.methods.end())
        throw Problem{reading::unknownFunction(r.program, called), r.byteOf(name)};
    const Method &m = method->second;
    if (arguments.children.size() != m.parameters.size())
        throw wrongCount(called, m.parameters.size(), arguments.children.size(), r.byteOf(name));
    Typed t{node(K::Call, r.at(name)), m.result};
    t.e.name = called;
    t.e.index = m.definition;
    // Each argument is read against its parameter's type, so an int is accepted where the method
    // takes a long.
    for (std::size_t i = 0; i < m.parameters.size(); ++i)
        t.e.operands.push_back(valueOf(*arguments.children[i], m.parameters[i]).e);
    (void)n;
    return t;
}

// Locals come before constants, so a local hides a constant of the same name. A constant leaves no
// trace of its name in the tree: its value stands there with the type it was declared with.
Typed Body::variable(const Node &n)
{
    const std::string_view name = r.written(n);
    if (const Visible *v = visible(name)) {
        readable(*v, r.byteOf(n));
        Typed t{node(K::Local, r.at(n)), v->type};
        t.e.index = v->slot;
        t.e.name = name;
        return t;
    }
    const auto constant = r.constants.find(std::string(name));
    if (constant != r.constants.end()) {
        Typed t{constant->second.value, constant->second.type};
        t.e.position = r.at(n);
        return t;
    }
    throw unknownName(name, r.byteOf(n));
}

Typed Body::newObject(const Node &n)
{
    std::string type;
    // Puts a name written with its package back together, such as java.util.Scanner, from its
    // separate words.
    for (const auto &c : n.children)
        if (c->is_type<jg::type_word>() || c->is_type<jg::primitive>())
            type += (type.empty() ? "" : ".") + std::string(r.written(*c));
    const Node &last = *n.children.back();
    // What comes last tells an array from an object. Arrays must leave here, before the checks on
    // the type name, which would refuse new int[3] as an object.
    if (last.is_type<jg::array_size>() || last.is_type<jg::array_initializer>())
        return newArray(n);
    if (type == "Scanner" || type == "java.util.Scanner")
        throw noInput(r.byteOf(n));
    if (type != "BigInteger" && type != "java.math.BigInteger")
        throw Problem{refused(texts::fill(texts::say("Java", "„new %1(…)“ legt ein Objekt an"), {type})), r.byteOf(n)};
    const auto bad = [&] {
        return Problem{texts::say("Java", "new BigInteger(…) erwartet eine ganze Zahl in Anführungszeichen: "
                                          "new BigInteger(\"123\")"),
                       r.byteOf(n)};
    };
    if (last.children.size() != 1 || !last.children[0]->is_type<jg::string_literal>())
        throw bad();
    const std::string digits = unescaped(r.written(*last.children[0]));
    // Skips one sign. A text that is empty or just a sign then has size equal to from and is
    // refused; the length limit counts the sign too.
    const std::size_t from = !digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    if (digits.size() == from || digits.size() > 10000
        || !std::all_of(digits.begin() + long(from), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw bad();
    Expression e = node(K::Number, r.at(n));
    // The sign is cut off because GMP reads a leading minus but no plus. Base 10 is given so that
    // leading zeros do not switch to octal: "010" is ten.
    e.number = mpz_class(digits.substr(from), 10);
    // digits has at least one character here, as the check above refused the empty text.
    if (digits[0] == '-')
        e.number = -e.number;
    return {std::move(e), Type::Big};
}

} // namespace javareading
