// Strings and arrays in the Java subset: String's methods, an array's
// length and elements, the arrays a method makes, java.util.Arrays. An
// array stays as it was given: Torvex shows every call with its arguments,
// so only an array the method made itself may change in place.

#include "javagrammar.h"
#include "javareading.h"

#include "texts.h"

#include <algorithm>

namespace javareading {

namespace jg = javagrammar;
using K = Expression::Kind;
using S = Statement::Kind;

namespace {

// Gives the Problem back rather than throwing it, so callers write the throw. The caller's half
// sentence fills %1, and the common reason and the ways out follow it.
Problem inPlace(const std::string &what, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Java", "%1: Torvex zeigt jeden Aufruf mit seinen Argumenten, und ein Array, "
                                                  "das an Ort und Stelle geändert wird, wäre nicht mehr das, mit dem "
                                                  "der Aufruf gemacht wurde. Ändern darf eine Methode nur Arrays, die "
                                                  "sie selbst anlegt: new int[n], new int[]{…}, "
                                                  "Arrays.copyOfRange(a, i, j) oder a.clone()"),
                               {what}),
                   byte};
}

// Checks the number of arguments against both bounds, each included; no list at all counts as
// none. The message names the bound that was missed: for substring, with 1 to 2, no argument
// reports 1 expected and three report 2.
void arguments(const Node *arguments, const std::string &name, std::size_t least, std::size_t most,
               std::size_t byte)
{
    const std::size_t got = arguments ? arguments->children.size() : 0;
    if (got < least || got > most)
        throw wrongCount(name, got < least ? least : most, got, byte);
}

} // namespace

// Parameters take the first slots, so with two of them slots 0 and 1 throw and slot 2, the first
// local, returns quietly. This looks only at the variable itself; a local that was handed a
// parameter's array is left to checkInPlace.
void Body::given(const Visible &v, std::size_t byte) const
{
    if (v.slot < d.parameters.size())
        throw inPlace(texts::fill(texts::say("Java", "„%1“ ist ein Array, das die Methode bekommen hat, und bleibt, "
                                                     "wie es ist"),
                                  {v.name}),
                      byte);
}

namespace {

// An array changed in place must keep one name: where a second would get
// it (b = a, or b = f(a) with f giving an array back), Java would show the
// change there too, Torvex not. Reading it whole elsewhere is fine, and so
// is what is returned, printed or dropped.
struct Aliases {
    // The three references are borrowed from the Reader and the Body, so an Aliases must not
    // outlive the check that makes it.
    const Reader &r;
    const std::map<std::size_t, std::size_t> &changed;
    // Known by the byte where the array's name stands, since a clone leaves no node of its own in
    // the expression.
    const std::set<std::size_t> &copies;

    // Goes down the expression, with whole telling whether an array read at this place stays
    // without a second name. The parent decides that for each operand, so a local's own node needs
    // to know nothing of what surrounds it.
    void expression(const Expression &e, bool whole) const
    {
        // Refuses only when all holds: the local is changed somewhere in the method, this place
        // would give it a second name, and it is not the receiver of a clone.
        if (e.kind == K::Local && changed.count(e.index) && !whole && !copies.count(e.position.byte))
            throw Problem{texts::fill(texts::say("Java", "„%1“ ändert die Methode an Ort und Stelle; hier bekäme es "
                                                         "einen zweiten Namen, und Java zeigte die Änderung auch dort, "
                                                         "Torvex nicht: nimm eine Kopie, %1.clone()"),
                                      {e.name}),
                          e.position.byte};
        // Calls carry only a definition's index, so the method is looked up by it. A result that
        // is an array might be the argument itself; an int or a String cannot be.
        bool keeps = false; // a call that may give an argument back
        if (e.kind == K::Call)
            for (const auto &[name, m] : r.methods)
                keeps = keeps || (m.definition == e.index && isArray(m.result));
        for (std::size_t i = 0; i < e.operands.size(); ++i) {
            // An element, a slice, a length or a comparison takes nothing of the array along, so
            // reading it whole is fine. With an array result, b = f(a) passes false down to a and
            // is refused, while return f(a) passes true. A choice hands its own place on to both
            // branches, but not to its condition. Any other kind, such as a list's elements,
            // counts as a second name.
            const bool read = (e.kind == K::Index || e.kind == K::Slice) ? i == 0
                              : e.kind == K::Call                        ? !keeps || whole
                              : e.kind == K::Choice                      ? i > 0 && whole // goes where the choice goes
                                                                         : e.kind == K::Builtin || e.kind == K::Binary;
            expression(e.operands[i], read);
        }
    }
    // Covers the nested lists too: a loop's or branch's body, the other branch and a loop's step.
    // One statement kind left out here would let a second name pass unnoticed.
    void statements(const std::vector<Statement> &list) const
    {
        for (const Statement &s : list) {
            // What is returned leaves the method, and what is merely evaluated is dropped, so
            // neither leaves a second name behind. For other kinds, such as b = a, the expression
            // starts with whole as false.
            expression(s.expression, s.kind == S::Return || s.kind == S::Evaluate); // f(a); keeps nothing
            for (const Expression &o : s.operands)
                expression(o, s.kind == S::Print);
            statements(s.body);
            statements(s.otherwise);
            statements(s.step);
        }
    }
};

} // namespace

// Has to run after the whole body is read: the change may stand before the line that hands the
// slot a foreign array, as in a loop, and only then are both maps complete.
void checkInPlace(const Reader &r, const Definition &d, const Body &body)
{
    // First check: a slot that is both changed and given a foreign array. Order in the text does
    // not count; either one alone is fine. The error stands at the change and names the line where
    // the array came in.
    for (const auto &[slot, byte] : body.changed) {
        const auto from = body.shared.find(slot);
        if (from == body.shared.end())
            continue;
        throw inPlace(texts::fill(texts::say("Java", "„%1“ hält vielleicht ein Array, das die Methode bekommen hat "
                                                     "(Zeile %2), und bleibt darum, wie es ist"),
                                  {d.variables[slot], std::to_string(r.places(from->second).line)}),
                      byte);
    }
    // Second check: no other name for a changed array. If nothing is changed in place, sharing
    // does no harm and the walk is left out.
    if (!body.changed.empty() && d.body)
        Aliases{r, body.changed, body.copies}.statements(d.body->body);
}

// Turns a String's method into a general node: length and isEmpty into Builtin, charAt into Index,
// substring into Slice, equals and compareTo into Binary. The receiver comes in already read and
// is moved into the new node as its first operand. Each branch checks the number of arguments
// before it reads any, as the argument lambda indexes the list unchecked.
Typed Body::textMethod(Typed s, const Node &selector)
{
    const Node &member = *selector.children.at(0);
    const std::string name(r.written(member));
    const std::size_t byte = r.byteOf(member);
    // Null when no parentheses were written, which is how s.length differs from s.length().
    const Node *list = selector.children.size() > 1 ? selector.children[1].get() : nullptr;
    if (!list)
        throw Problem{name == "length"
                          ? texts::say("Java", "Bei einem String ist length eine Methode: s.length()")
                          : texts::fill(texts::say("Java", "Ein String hat kein Feld „%1“ (cannot find symbol)"), {name}),
                      byte};
    const auto argument = [&](std::size_t i, Type want) { return valueOf(*list->children[i], want).e; };
    // Copied now, because the branches move s.e away and still need its position.
    const TextPosition at = s.e.position;
    if (name == "length" || name == "isEmpty") {
        arguments(list, name, 0, 0, byte);
        Typed t{node(K::Builtin, at), name == "length" ? Type::Int : Type::Boolean};
        t.e.builtin = name == "length" ? Builtin::Length : Builtin::Empty;
        t.e.name = name + "()";
        t.e.operands.push_back(std::move(s.e));
        return t;
    }
    if (name == "charAt") {
        arguments(list, name, 1, 1, byte);
        Typed t{node(K::Index, at), Type::Char};
        t.e.name = name;
        // In braces the operands are evaluated from left to right, so the receiver stays operand 0
        // and the index operand 1, the order element uses for a[i] and Aliases counts on.
        t.e.operands = {std::move(s.e), argument(0, Type::Int)};
        return t;
    }
    if (name == "substring") {
        arguments(list, name, 1, 2, byte);
        Typed t{node(K::Slice, at), Type::Text};
        t.e.name = name;
        // A Slice has three operands in any case. For s.substring(1) the end is a Nothing node,
        // which stands for the end of the word; the start is read either way.
        t.e.operands = {std::move(s.e), argument(0, Type::Int),
                        list->children.size() > 1 ? argument(1, Type::Int) : node(K::Nothing, r.at(*list))};
        return t;
    }
    if (name == "equals" || name == "compareTo") {
        arguments(list, name, 1, 1, byte);
        const Node &a = *list->children[0];
        // Read without a wanted type, so that equals with an int can say what is wrong before any
        // conversion refuses it in more general words.
        Typed other = value(a);
        valueOnly(other, r.byteOf(a));
        if (name == "equals" && other.type != Type::Text)
            throw Problem{texts::fill(texts::say("Java", "equals vergleicht hier einen String mit %1 und ergibt in "
                                                         "Java immer false: ein String ist nur einem String gleich"),
                                      {typeName(other.type)}),
                          r.byteOf(a)};
        // Matters for compareTo only; for equals the type is known to be Text by now.
        convert(r, other.type, Type::Text, r.byteOf(a));
        Typed t{node(K::Binary, r.at(member)), name == "compareTo" ? Type::Int : Type::Boolean};
        t.e.op = name == "equals" ? Operator::Equal : Operator::Compare;
        // Marks the number as good for its sign alone: s.compareTo(t) < 0 means the same as in
        // Java, the number itself may not.
        t.sign = name == "compareTo";
        t.e.name = name;
        t.e.operands = {std::move(s.e), std::move(other.e)};
        return t;
    }
    if (name == "toCharArray") {
        // Only to be run over: for (char c : s.toCharArray()) runs over the word.
        arguments(list, name, 0, 0, byte);
        // No node is made: the word itself stays the expression and only its type changes.
        // arrayMember and element look for Chars to name the reading as if it were done on the
        // String.
        s.type = Type::Chars;
        return s;
    }
    throw Problem{texts::fill(texts::say("Java", "Die String-Methode „%1“ kennt Torvex nicht; es kennt length, charAt, "
                                                 "substring, equals, isEmpty und compareTo"),
                              {name}),
                  byte};
}

// Handles what follows the dot after an array. length is a field and clone a method, so the
// parentheses decide as much as the name does.
Typed Body::arrayMember(Typed a, const Node &selector)
{
    const Node &member = *selector.children.at(0);
    const std::string name(r.written(member));
    const std::size_t byte = r.byteOf(member);
    const bool called = selector.children.size() > 1;
    if (name == "length" && !called) {
        Typed t{node(K::Builtin, a.e.position), Type::Int};
        t.e.builtin = Builtin::Length;
        t.e.name = a.type == Type::Chars ? "length()" : "length"; // s.toCharArray().length is s.length()
        t.e.operands.push_back(std::move(a.e));
        return t;
    }
    if (name == "clone" && called) {
        arguments(selector.children[1].get(), name, 0, 0, byte);
        // The expression comes back unchanged, with no node for the copy. Two marks carry the
        // meaning instead: fresh for whoever stores it, and the entry in copies for Aliases.
        a.fresh = true; // a copy: changing it leaves the original as it was
        // Only a local's name needs the entry, since Aliases refuses no other kind of node. It is
        // keyed by place, not slot: b = a.clone() passes while b = a further on is still refused.
        if (a.e.kind == K::Local)
            copies.insert(a.e.position.byte);
        return a;
    }
    // A length that gets here had parentheses, as the field was dealt with above.
    throw Problem{name == "length"
                      ? texts::say("Java", "Bei einem Array steht length ohne Klammern: a.length")
                      : texts::fill(texts::say("Java", "Ein Array hat kein „%1“; Torvex kennt a.length, a.clone(), "
                                                       "Arrays.copyOfRange(a, i, j), Arrays.toString(a) und "
                                                       "Arrays.equals(a, b)"),
                                    {name}),
                  byte};
}

// Handles Arrays.name(…), with list null if no parentheses follow; that case falls through to the
// last message. copyOfRange becomes a Slice like substring, toString a Builtin and equals a
// Binary, so none of them needs a node kind of its own.
Typed Body::arrays(const Node &n, const std::string &name, const Node *list, std::size_t byte)
{
    const auto array = [&](std::size_t i) {
        const Node &a = *list->children[i];
        Typed t = value(a);
        valueOnly(t, r.byteOf(a));
        // What toCharArray gives is a word underneath, so of the methods here only copyOfRange, a
        // slice, may take it.
        if (!isArray(t.type) || (t.type == Type::Chars && name != "copyOfRange"))
            throw Problem{texts::fill(texts::say("Java", "Arrays.%1 erwartet ein Array, hier steht %2"),
                                      {name, typeName(t.type)}),
                          r.byteOf(a)};
        return t;
    };
    const TextPosition at = r.at(n);
    if (list && name == "copyOfRange") {
        arguments(list, "Arrays." + name, 3, 3, byte);
        Typed a = array(0);
        // The slice keeps the type of its source: from a long[] comes a long[]. It is fresh, so a
        // local holding it may be changed in place.
        Typed t{node(K::Slice, at), a.type};
        t.e.name = "Arrays.copyOfRange";
        t.fresh = true;
        t.e.operands = {std::move(a.e), valueOf(*list->children[1], Type::Int).e,
                        valueOf(*list->children[2], Type::Int).e};
        return t;
    }
    if (list && name == "toString") {
        arguments(list, "Arrays." + name, 1, 1, byte);
        Typed t{node(K::Builtin, at), Type::Text};
        t.e.builtin = Builtin::Text;
        t.e.name = "Arrays.toString";
        t.e.operands.push_back(array(0).e);
        return t;
    }
    if (list && name == "equals") {
        arguments(list, "Arrays." + name, 2, 2, byte);
        Typed a = array(0), b = array(1);
        // Both sides must be of the very same type; an int[] and a long[] are refused, not
        // converted.
        if (a.type != b.type)
            throw Problem{texts::fill(texts::say("Java", "Arrays.equals vergleicht zwei Arrays desselben Typs, hier "
                                                         "stehen %1 und %2"),
                                      {typeName(a.type), typeName(b.type)}),
                          r.byteOf(*list->children[1])};
        Typed t{node(K::Binary, at), Type::Boolean};
        t.e.op = Operator::Equal;
        t.e.operands = {std::move(a.e), std::move(b.e)};
        return t;
    }
    // Known by name only to give a better reason for refusing them; they are not carried out.
    static constexpr std::string_view changing[] = {"sort", "fill", "setAll", "parallelSort", "parallelSetAll",
                                                    "parallelPrefix"};
    if (list && !list->children.empty()
        && std::find(std::begin(changing), std::end(changing), name) != std::end(changing)) {
        const Node &a = *list->children[0];
        // If the first argument is a plain variable, given gets to speak first: for a parameter it
        // throws that the array belongs to the caller. For a local it returns and the general
        // message below follows.
        if (a.is_type<jg::variable>())
            if (const Visible *v = visible(r.written(a)); v && isArray(v->type))
                given(*v, r.byteOf(a));
        throw Problem{texts::fill(texts::say("Java", "Arrays.%1 ändert ein Array an Ort und Stelle; das nimmt Torvex "
                                                     "nicht: es kennt von Arrays copyOfRange, toString und equals"),
                                  {name}),
                      byte};
    }
    throw Problem{texts::fill(texts::say("Java", "„Arrays.%1“ kennt Torvex nicht; es kennt Arrays.copyOfRange, "
                                                 "Arrays.toString und Arrays.equals"),
                              {name}),
                  byte};
}

// Reads one element, a[i]. A String and anything else that is no array are refused in separate
// words, since s[i] has an obvious replacement. The element's type follows from the array's: a
// long[] gives Long and 64 bits, a boolean[] gives Boolean and 0.
Typed Body::element(Typed sequence, const Node &index)
{
    const std::size_t byte = r.byteOf(index);
    valueOnly(sequence, byte);
    if (sequence.type == Type::Text)
        throw Problem{texts::say("Java", "Ein Zeichen eines Strings liest s.charAt(i), nicht s[i] (array required, "
                                         "but String found)"),
                      byte};
    if (!isArray(sequence.type))
        throw Problem{texts::fill(texts::say("Java", "„[…]“ gibt es nur bei einem Array, hier steht %1 (array "
                                                     "required)"),
                                  {typeName(sequence.type)}),
                      byte};
    const Type type = elementOf(sequence.type);
    Typed t{node(K::Index, sequence.e.position), type};
    t.e.bits = bitsOf(type);
    if (sequence.type == Type::Chars)
        t.e.name = "charAt"; // s.toCharArray()[i] is s.charAt(i)
    // The position was taken from sequence.e above, before it is moved here. indexValue runs after
    // that and may record an increment.
    t.e.operands = {std::move(sequence.e), indexValue(*index.children.at(0)).e};
    return t;
}

// Reads an index, with i++ and ++i as the special case. Then the node is the plain variable and
// the change goes to increments for the statement to carry out. With i at 3, a[i++] reads a[3] and
// i becomes 4 afterwards; a[++i] has i raised first and reads a[4].
Typed Body::indexValue(const Node &n)
{
    const Node *variable = nullptr, *sign = nullptr;
    bool pre = false;
    // The increment must be the whole index: for i++ a postfix of exactly variable and sign, for
    // ++i a unary of sign and variable. a[i++ + 1] has another shape and is read as an ordinary
    // value.
    if (n.children.size() == 2 && n.is_type<jg::postfix>() && n.children[0]->is_type<jg::variable>()
        && n.children[1]->is_type<jg::increment>()) {
        variable = n.children[0].get();
        sign = n.children[1].get();
    } else if (n.children.size() == 2 && n.is_type<jg::unary>() && n.children[0]->is_type<jg::increment>()
               && n.children[1]->is_type<jg::variable>()) {
        variable = n.children[1].get();
        sign = n.children[0].get();
        pre = true;
    }
    // increments is null where the statement at hand allows none; the index then goes the ordinary
    // way, as any other expression does.
    if (!variable || !increments)
        return valueOf(n, Type::Int);
    const std::string_view name = r.written(*variable);
    const Visible *v = visible(name);
    // A constant is not in scope, so it is looked for by itself; otherwise it would be reported as
    // unknown rather than as unchangeable.
    if (!v && r.constants.count(std::string(name)))
        throw unchangeable(name, r.byteOf(*variable));
    // This call has to throw: the lines below use v without asking again.
    if (!v)
        (void)this->variable(*variable); // says it is unknown
    if (v->fixed)
        throw unchangeable(name, r.byteOf(*variable));
    // An increment reads the variable before it writes it, so it must hold a value already. The
    // conversion then asks for an int, as for any index.
    readable(*v, r.byteOf(*variable));
    convert(r, v->type, Type::Int, r.byteOf(*variable));
    increments->push_back({v->slot, pre, r.written(*sign) == "++" ? Operator::Add : Operator::Subtract, 32,
                           r.byteOf(*sign)});
    Typed t{node(K::Local, r.at(*variable)), Type::Int};
    t.e.index = v->slot;
    t.e.name = name;
    return t;
}

// Makes a List from { … }, where array is the type the place asks for, since the braces name none
// themselves. Each element is converted as in an assignment, so in a long[] the 1 is read as a
// long. Empty braces give a list without operands.
Typed Body::initializer(const Node &n, Type array)
{
    if (!isArray(array))
        throw Problem{texts::fill(texts::say("Java", "{ … } gibt die Werte eines Arrays an, hier wird %1 verlangt "
                                                     "(illegal initializer)"),
                                  {typeName(array)}),
                      r.byteOf(n)};
    Typed t{node(K::List, r.at(n)), array};
    t.fresh = true;
    for (const auto &c : n.children) {
        // An array within an array is refused here, before valueOf would have to make sense of the
        // braces.
        if (c->is_type<jg::array_initializer>())
            throw nested(r.byteOf(*c));
        t.e.operands.push_back(valueOf(*c, elementOf(array)).e);
    }
    return t;
}

// Reads new with brackets: sizes collects each pair, empty or not, and values the braces, if
// present. The grammar gives at least one pair after the type unless arguments stand there, so a
// node with arguments must not be sent here: sizes[0] is used unchecked.
Typed Body::newArray(const Node &n)
{
    std::vector<const Node *> sizes;
    const Node *values = nullptr;
    for (const auto &c : n.children) {
        if (c->is_type<jg::array_size>())
            sizes.push_back(c.get());
        else if (c->is_type<jg::array_initializer>())
            values = c.get();
    }
    if (sizes.size() > 1)
        throw nested(r.byteOf(*sizes[1]));
    // The node holds only the element type's name, so one pair of brackets is added: int becomes
    // int[].
    const Type array = typeOf(r, n, 1);
    const bool sized = !sizes[0]->children.empty();
    // Exactly one of size and values has to be there. Both are refused here, neither is refused
    // below, and what gets past is new int[n].
    if (values && sized)
        throw Problem{texts::say("Java", "Bei new int[…]{…} steht entweder die Größe oder die Werte: new int[n] oder "
                                         "new int[]{1, 2} (array creation with both dimension expression and "
                                         "initialization is illegal)"),
                      r.byteOf(*sizes[0])};
    if (values)
        return initializer(*values, array);
    if (!sized)
        throw Problem{texts::say("Java", "new int[] braucht die Größe oder die Werte: new int[n] oder new int[]{1, 2} "
                                         "(array dimension missing)"),
                      r.byteOf(*sizes[0])};
    if (array == Type::TextArray)
        throw Problem{texts::say("Java", "new String[n] füllt das Array mit null, keinem Wort – das nimmt Torvex "
                                         "nicht: schreibe die Wörter hin, new String[]{\"a\", \"b\"}"),
                      r.byteOf(n)};
    const TextPosition at = r.at(n);
    // What each element starts as: a Truth for a boolean[], a Number otherwise, left at the node's
    // own default value. Its width is the element's, so new long[5] is Filled with a Number of 64
    // bits and the count 5.
    Expression start = node(array == Type::BooleanArray ? K::Truth : K::Number, at);
    start.bits = bitsOf(elementOf(array));
    Typed t{node(K::Builtin, at), array};
    t.fresh = true;
    t.e.builtin = Builtin::Filled;
    // The order is first the value, then the count. The count is converted to int, so a long size
    // is refused as javac does.
    t.e.operands = {std::move(start), valueOf(*sizes[0]->children[0], Type::Int).e};
    return t;
}

} // namespace javareading
