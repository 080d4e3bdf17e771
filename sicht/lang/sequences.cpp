// Words and lists in a body: literals, places and parts, the built-in
// functions, comprehensions, joining and comparing, and the statements
// that go through a list or set an element of one the function made.

#include "evaluation.h"

#include "texts.h"

#include <algorithm>

namespace interp {

namespace {

// A word or a list, with its length, seen alike.
struct Sequence {
    // One of the two pointers is set and the other null, as sequenceOf() makes it; size(), at()
    // and part() test only `word` and otherwise go straight through `list`. Both are borrowed from
    // a Value, so a Sequence must not outlive the Value it was taken from.
    const Word *word = nullptr;
    const List *list = nullptr;
    std::size_t size() const { return word ? word->part->size : list->part->size; }
    Value at(std::size_t i) const { return elementOf(word ? Value(*word) : Value(*list), i); }
    // Takes a start and a size, not a start and an end: part(1, 2) of "abcd" is "bc". Neither is
    // checked here; callers bring them into range first.
    Value part(std::size_t from, std::size_t size) const
    {
        return word ? Value(partOf(*word, from, size)) : Value(partOf(*list, from, size));
    }
};

// Points into `v` without copying, so `v` has to stay alive and unchanged while the result is in
// use. That is why callers keep the evaluated value in a local variable beside it. Numbers, truth
// values and None give no Sequence.
std::optional<Sequence> sequenceOf(const Value &v)
{
    if (const auto *w = std::get_if<Word>(&v))
        return Sequence{w, nullptr};
    if (const auto *l = std::get_if<List>(&v))
        return Sequence{nullptr, l};
    return std::nullopt;
}

// "eine Zahl", "ein Wort", …: what a message says a value is.
std::string kindOf(const Value &v)
{
    if (std::holds_alternative<Word>(v))
        return texts::say("Interpreter", "ein Wort");
    if (std::holds_alternative<List>(v))
        return texts::say("Interpreter", "eine Liste");
    if (std::holds_alternative<bool>(v))
        return texts::say("Interpreter", "ein Wahrheitswert");
    if (std::holds_alternative<std::monostate>(v))
        return texts::say("Interpreter", "nichts (None)");
    // Whatever none of the tests above caught is called a number, so a new kind of value needs its
    // own test before this line.
    return texts::say("Interpreter", "eine Zahl");
}

// Sorts values into the groups that onSequences() lets be compared for equality. The different
// forms of a number share 0, so a whole number and a fraction belong together; only equality of
// the results matters, not their size.
int family(const Value &v)
{
    if (std::holds_alternative<Word>(v))
        return 1;
    if (std::holds_alternative<List>(v))
        return 2;
    if (std::holds_alternative<bool>(v))
        return 3;
    if (std::holds_alternative<std::monostate>(v))
        return 4;
    return 0;
}

// The most elements or characters one value may have: its making alone
// could otherwise pass the memory a run may use before it is checked.
std::size_t mostElements(std::size_t bytes)
{
    // Half of the byte limit, counted in Values. If a Value took 32 bytes, a limit of 64000 would
    // allow 64000 / 64 = 1000 elements. Words are held to the same count, although a character is
    // smaller than a Value.
    return bytes / (2 * sizeof(Value));
}

} // namespace

// Numbers are compared by what they amount to, so two forms of the same number are equal; other
// values must agree in kind and content. It never fails, which lets the search in a list run over
// mixed elements.
bool Eval::sameValue(const Value &a, const Value &b)
{
    if (isNumber(a) && isNumber(b))
        return compare(a, b) == 0;
    return a == b;
}

// Words by their characters, lists element by element; none where two
// values cannot be put in order.
std::optional<int> Eval::order(const Value &a, const Value &b)
{
    // The result is negative, 0 or positive, and no value means "not comparable", which
    // onSequences() turns into an error. Both sides must be of the same kind, as nothing is
    // converted here.
    if (isNumber(a) && isNumber(b))
        return compare(a, b);
    if (const auto *x = std::get_if<Word>(&a))
        if (const auto *y = std::get_if<Word>(&b)) {
            // view().compare() promises only a sign, not a size. Reducing it to -1, 0 or 1 matters
            // because Operator::Compare hands this number to the program as its result.
            const int c = x->part->view().compare(y->part->view());
            return (c > 0) - (c < 0);
        }
    if (const auto *x = std::get_if<bool>(&a))
        if (const auto *y = std::get_if<bool>(&b))
            return int(*x) - int(*y);
    const auto *x = std::get_if<List>(&a), *y = std::get_if<List>(&b);
    if (!x || !y)
        return std::nullopt;
    const ListPart &l = *x->part, &r = *y->part;
    // The first pair that differs decides, and later pairs are not looked at. [1, "a"] against [2,
    // 3] gives -1 from the first pair, though "a" and 3 have no order; [1, "a"] against [1, 3]
    // reaches that pair and gives none.
    for (std::size_t i = 0; i < l.size && i < r.size; ++i) {
        const auto c = order(l[i], r[i]);
        if (!c || *c)
            return c;
    }
    // With all common places equal, the shorter list comes first: for [1, 2] and [1, 2, 0] this is
    // 0 - 1 = -1. Two empty lists skip the loop and give 0.
    return (l.size > r.size) - (l.size < r.size);
}

// `limit` is set beside the message, as nested() and loopRound() do, so that running into a bound
// can be told from an ordinary error in the program. `size` is the size asked for and serves the
// message alone.
Step Eval::tooLong(std::size_t size, const TextPosition &p)
{
    limit = true;
    return fail(texts::fill(texts::say("Interpreter", "Zu lang für den Speicher: %1 Werte"), {grouped(size)}), p);
}

Step Eval::nested(const TextPosition &p)
{
    limit = true;
    return fail(texts::fill(texts::say("Interpreter", "Listen mehr als %1 Stufen tief ineinander"), {grouped(deepestList)}),
                p);
}

// An operation with a word or list on one side at least.
Step Eval::onSequences(Operator op, const Value &l, const Value &r, Value &out, const TextPosition &p, const char *sign)
{
    // Inside the switch, `return` means the operation is settled, while `break` means the two
    // sides do not fit and leads to the messages at the end. A new case has to keep to this, and
    // must set `out` before it returns Step::Value.
    const Notation n = I.program.notation;
    switch (op) {
    case Operator::Equal:
    case Operator::NotEqual:
        // Outside Python, comparing values of different families is an error; in Python they are
        // simply unequal.
        if (family(l) != family(r) && !(isNumber(l) && isNumber(r)) && n != Notation::Python)
            break;
        // One comparison serves both operators. For "ab" != [1] in Python, sameValue() is false
        // and so is op == Equal; false == false gives true.
        out = sameValue(l, r) == (op == Operator::Equal);
        return Step::Value;
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual:
    case Operator::Compare: {
        // One call to order() answers all five operators. Where it finds no order, the break leads
        // to the error rather than to false, in Python too.
        const auto c = order(l, r);
        if (!c)
            break;
        out = op == Operator::Compare     ? Value(std::int64_t(*c))
              : op == Operator::Less      ? Value(*c < 0)
              : op == Operator::LessEqual ? Value(*c <= 0)
              : op == Operator::Greater   ? Value(*c > 0)
                                          : Value(*c >= 0);
        return Step::Value;
    }
    case Operator::In: {
        if (const auto *list = std::get_if<List>(&r)) {
            // No family check here: an element of another kind just doesn't match, so looking for
            // "a" in [1, 2] is false and not an error. An empty list gives false.
            out = std::any_of(list->part->begin(), list->part->end(), [&](const Value &e) { return sameValue(e, l); });
            return Step::Value;
        }
        const auto *word = std::get_if<Word>(&r), *part = std::get_if<Word>(&l);
        if (!word || !part)
            break;
        // Looks for the left word as a connected piece of the right one: "bc" is in "abcd", "bd"
        // is not. The empty word is found in every word, the empty one included.
        out = word->part->view().find(part->part->view()) != std::u32string_view::npos;
        return Step::Value;
    }
    case Operator::Add: {
        const auto *x = std::get_if<Word>(&l), *y = std::get_if<Word>(&r);
        // Java joins a word with anything, written as Java writes it.
        if (n == Notation::Java && (x || y)) {
            // This branch has to come before the plain joining of words and lists, since for Java
            // it also takes a word joined with a list, a number or None. The order of the two
            // appends keeps the left side in front: "n=" and 5 give "n=5".
            std::u32string joinedText = characters(printedText(l, n));
            joinedText += characters(printedText(r, n));
            if (joinedText.size() > mostElements(I.limits.bytes))
                return tooLong(joinedText.size(), p);
            out = makeWord(std::move(joinedText));
            return Step::Value;
        }
        if (x && y) {
            // The size is known from the parts, so it is checked before joined() makes anything.
            // Lists below follow the same order.
            const std::size_t size = x->part->size + y->part->size;
            if (size > mostElements(I.limits.bytes))
                return tooLong(size, p);
            out = joined(*x, *y);
            return Step::Value;
        }
        const auto *a = std::get_if<List>(&l), *b = std::get_if<List>(&r);
        if (!a || !b)
            break;
        // Nothing to join: the other list as it is, shared.
        if (b->part->size == 0 || a->part->size == 0) {
            // Sharing is harmless because setElement() changes a list in place only when nobody
            // else holds it, and otherwise writes to a copy. If both are empty, the left one is
            // returned.
            out = b->part->size == 0 ? l : r;
            return Step::Value;
        }
        const std::size_t size = a->part->size + b->part->size;
        if (size > mostElements(I.limits.bytes))
            return tooLong(size, p);
        // Joining puts elements side by side and adds no level, so a depth of exactly deepestList
        // passes here. Where a value is put into a list, the test is >= instead, as that adds one.
        if (std::max(a->part->depth, b->part->depth) > deepestList)
            return nested(p);
        out = joined(*a, *b);
        return Step::Value;
    }
    case Operator::Multiply: {
        // Python's "ab" * 3 and [0] * n.
        const bool left = sequenceOf(l).has_value();
        // The count may stand on either side, 3 * "ab" as well as "ab" * 3. If both sides are
        // words or lists, `times` is the right one, holds no whole number, and the test below
        // rejects the pair.
        const Value &times = left ? r : l, &what = left ? l : r;
        const auto *k = std::get_if<std::int64_t>(&times);
        const auto s = sequenceOf(what);
        if (!k || !s || n == Notation::Java)
            break;
        // Nothing repeated is nothing, however often.
        const std::size_t count = *k < 0 || s->size() == 0 ? 0 : std::size_t(*k);
        // Dividing the bound instead of multiplying the sizes keeps the test itself from
        // overflowing. With a bound of 1000 and a word of 3 characters, 334 repeats are too many,
        // as 1000 / 3 is 333. The size for the message is multiplied only where it fits, and
        // otherwise given as the largest std::size_t. An empty word or list has a count of 0 and
        // skips the test, which also avoids dividing by 0.
        if (s->size() && count > mostElements(I.limits.bytes) / s->size())
            return tooLong(count > std::size_t(-1) / std::max<std::size_t>(s->size(), 1) ? std::size_t(-1) : count * s->size(), p);
        if (s->word) {
            std::u32string repeated;
            repeated.reserve(count * s->size());
            for (std::size_t i = 0; i < count; ++i)
                repeated += s->word->part->view();
            out = makeWord(std::move(repeated));
        } else {
            std::vector<Value> repeated;
            repeated.reserve(count * s->size());
            for (std::size_t i = 0; i < count; ++i)
                repeated.insert(repeated.end(), s->list->part->begin(), s->list->part->end());
            out = makeList(std::move(repeated));
        }
        return Step::Value;
    }
    default:
        break;
    }
    // Reached only through `break`. Equality and membership speak of comparing; the other
    // operators, the ordering ones included, say that the two sides do not fit together.
    if (op == Operator::Equal || op == Operator::NotEqual || op == Operator::In)
        return fail(texts::fill(texts::say("Interpreter", "„%1“: %2 und %3 lassen sich nicht vergleichen"),
                                {sign, kindOf(l), kindOf(r)}),
                    p);
    // Only adding gets a hint, and only in Python and Board, whose functions for turning a number
    // into a word differ in name. Java needs none for words, as it joins them with anything. The
    // hint is translated where it is used below; an empty one leaves %4 blank.
    const char *hint = op != Operator::Add ? ""
                       : n == Notation::Python ? TRANSLATABLE("Interpreter", " – str(n) macht aus einer Zahl ein Wort")
                       : n == Notation::Board  ? TRANSLATABLE("Interpreter", " – text(n) macht aus einer Zahl ein Wort")
                                               : "";
    return fail(texts::fill(texts::say("Interpreter", "„%1“: %2 und %3 passen nicht zusammen%4"),
                            {sign, kindOf(l), kindOf(r), *hint ? texts::say("Interpreter", hint) : std::string()}),
                p);
}

// A place in a word or list: whole, from 0; Python counts back from the end
// for a negative one.
Step Eval::place(const Value &v, std::size_t size, bool end, std::size_t &out, const TextPosition &p)
{
    // Truth values and fractions are refused along with words and lists: only a std::int64_t
    // counts as a place.
    const auto *i = std::get_if<std::int64_t>(&v);
    if (!i)
        return fail(texts::fill(texts::say("Interpreter", "Eine Stelle ist eine ganze Zahl, nicht %1"), {kindOf(v)}), p);
    const auto signedSize = std::int64_t(size);
    // `at` is the place after counting back, while *i stays as written for the messages. With size
    // 5 in Python, -2 becomes 3 and is accepted; -6 becomes -1 and is refused as "-6". The sum
    // cannot overflow, as a size is added only to a negative number.
    std::int64_t at = *i;
    if (I.program.notation == Notation::Python && at < 0)
        at += signedSize;
    // `end` asks for a boundary between elements rather than an element, so the size itself is
    // allowed too. In a word of 4 characters, 4 is no element but may end a part.
    if (at >= 0 && (end ? at <= signedSize : at < signedSize)) {
        out = std::size_t(at);
        return Step::Value;
    }
    // Has its own message because the general one would offer "0 bis -1" for an element of an
    // empty list.
    if (size == 0)
        return fail(texts::fill(texts::say("Interpreter", "Stelle %1 gibt es nicht: leer (Länge 0)"), {groupedValue(*i)}), p);
    return fail(texts::fill(texts::say("Interpreter", "Stelle %1 gibt es nicht: erlaubt sind 0 bis %2"),
                            {groupedValue(*i), groupedValue(signedSize - (end ? 0 : 1))}),
                p);
}

// Evaluates the kinds of expression that make or take apart words and lists. Operands go through
// eval(), and a step other than Step::Value is passed on at once, so `out` is filled only on
// success.
Step Eval::sequence(const Expression &e, Value &out)
{
    using K = Expression::Kind;
    const Notation n = I.program.notation;
    switch (e.kind) {
    case K::Word:
        out = makeWord(characters(e.name));
        return Step::Value;
    case K::List: {
        std::vector<Value> elements;
        elements.reserve(e.operands.size());
        for (const Expression &part : e.operands) {
            Value v;
            if (const Step s = eval(part, v); s != Step::Value)
                return s;
            // A list is one level deeper than its deepest element, so an element already at
            // deepestList would take the new list past it. The position is that of the element,
            // not of the whole list.
            if (listDepth(v) >= deepestList)
                return nested(part.position);
            elements.push_back(std::move(v));
        }
        out = makeList(std::move(elements));
        return Step::Value;
    }
    case K::Index:
    case K::Slice: {
        Value whole;
        if (const Step s = eval(e.operands[0], whole); s != Step::Value)
            return s;
        // Operand 0 is the word or list, and operands 1 and 2 land in bounds[0] and bounds[1], so
        // there must be no more than three. They are evaluated before `whole` is tested, so an
        // error in a bound is reported before "not a word or list".
        Value bounds[2];
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            if (const Step s = eval(e.operands[i], bounds[i - 1]); s != Step::Value)
                return s;
        const auto seq = sequenceOf(whole);
        if (!seq)
            return fail(texts::fill(texts::say("Interpreter", "Stellen hat nur ein Wort oder eine Liste, nicht %1"),
                                    {kindOf(whole)}),
                        e.position);
        const std::size_t size = seq->size();
        if (e.kind == K::Index) {
            std::size_t at = 0;
            if (const Step s = place(bounds[0], size, false, at, e.operands[1].position); s != Step::Value)
                return s;
            out = seq->at(at);
            return Step::Value;
        }
        // Starts as the whole range; a bound that is None leaves its end as it is. So a part from
        // 2 with no end, in a word of 5 characters, runs from 2 to 5.
        std::size_t from = 0, to = size;
        for (std::size_t k = 0; k < 2; ++k) {
            if (std::holds_alternative<std::monostate>(bounds[k]))
                continue;
            std::size_t &bound = k ? to : from;
            // Python's parts are never out of range: they are cut to the word.
            if (n == Notation::Python && std::holds_alternative<std::int64_t>(bounds[k])) {
                const std::int64_t b = std::get<std::int64_t>(bounds[k]), s = std::int64_t(size);
                // A negative bound counts from the end, then both ends are cut to 0..size. With
                // size 5, -2 becomes 3, -9 becomes -4 and then 0, and 9 becomes 5. A bound that is
                // no whole number does not come here but goes on to place(), which reports it.
                bound = std::size_t(std::clamp<std::int64_t>(b < 0 ? b + s : b, 0, s));
                continue;
            }
            if (const Step s = place(bounds[k], size, true, bound, e.operands[k + 1].position); s != Step::Value)
                return s;
        }
        // Both ends are valid by now but may be in the wrong order. Python gets an empty part:
        // from 3 to 1 sets `to` to 3, and the size below is 3 - 3 = 0. Without this, to - from
        // would wrap round to a huge std::size_t.
        if (from > to) {
            if (n != Notation::Python)
                return fail(texts::fill(texts::say("Interpreter", "Ein Teil von Stelle %1 bis %2 gibt es nicht"),
                                        {grouped(from), grouped(to)}),
                            e.position);
            to = from;
        }
        out = seq->part(from, to - from);
        return Step::Value;
    }
    case K::Builtin: {
        // All arguments are evaluated, left to right, before the function is chosen, so their
        // errors come before those of the function itself.
        std::vector<Value> values(e.operands.size());
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            if (const Step s = eval(e.operands[i], values[i]); s != Step::Value)
                return s;
        // The name serves the messages below: the one in the expression if it has one, otherwise
        // the notation's usual spelling of the function.
        const std::string name = e.name.empty() ? builtinText(e.builtin, n) : e.name;
        if (e.builtin == Builtin::Text) {
            // A word is passed on as it is; writing it out again could only cost time. Board
            // writes other values as arguments, the other notations as they would be printed.
            out = std::holds_alternative<Word>(values[0]) ? values[0]
                                                          : Value(makeWord(characters(
                                                              n == Notation::Board ? argumentText(values[0], n)
                                                                                   : printedText(values[0], n))));
            return Step::Value;
        }
        if (e.builtin == Builtin::Filled) {
            const auto *count = std::get_if<std::int64_t>(&values[1]);
            if (!count)
                return fail(texts::say("Interpreter", "Die Länge eines Feldes ist eine ganze Zahl"), e.position);
            if (*count < 0)
                return fail(texts::fill(texts::say("Interpreter", "Ein Feld der Länge %1 gibt es nicht (NegativeArraySizeException)"),
                                        {groupedValue(*count)}),
                            e.position);
            // The cast is sound only because negative counts were refused above; -1 would
            // otherwise turn into the largest unsigned number. The check comes before the vector
            // is made, so a huge length is never allocated.
            if (std::uint64_t(*count) > mostElements(I.limits.bytes))
                return tooLong(std::size_t(*count), e.position);
            out = makeList(std::vector<Value>(std::size_t(*count), values[0]));
            return Step::Value;
        }
        if (e.builtin == Builtin::Range) {
            for (const Value &v : values)
                if (!std::holds_alternative<std::int64_t>(v))
                    return fail(texts::say("Interpreter", "range() verlangt ganze Zahlen"), e.position);
            const std::int64_t from = std::get<std::int64_t>(values[0]), to = std::get<std::int64_t>(values[1]),
                               step = std::get<std::int64_t>(values[2]);
            if (step == 0)
                return fail(texts::say("Interpreter", "range() mit der Schrittweite 0 (ValueError)"), e.position);
            // Worked out in 128 bits because the distance between two std::int64_t can exceed 64.
            // A span of 0 or less means the range runs the wrong way or nowhere, and gives an
            // empty list.
            const __int128 span = step > 0 ? __int128(to) - from : __int128(from) - to;
            // Division rounded up. range(0, 10, 3) has span 10, (10 + 3 - 1) / 3 = 4: 0, 3, 6, 9.
            // range(10, 0, -4) gives (10 + 4 - 1) / 4 = 3: 10, 6, 2. The step is widened before
            // its sign is turned, since the smallest std::int64_t has no positive counterpart.
            const __int128 count = span <= 0 ? 0 : (span + (step > 0 ? step : -__int128(step)) - 1) / (step > 0 ? step : -__int128(step));
            if (count > __int128(mostElements(I.limits.bytes)))
                return tooLong(std::size_t(std::min<__int128>(count, __int128(std::size_t(-1)))), e.position);
            std::vector<Value> numbers;
            numbers.reserve(std::size_t(count));
            // `k` is 128 bits wide so that k * step cannot overflow; each number lies between
            // `from` and `to`, so it fits when cast back.
            for (__int128 k = 0; k < count; ++k)
                numbers.emplace_back(std::int64_t(from + k * step));
            out = makeList(std::move(numbers));
            return Step::Value;
        }
        const auto seq = sequenceOf(values[0]);
        if (!seq)
            return fail(texts::fill(texts::say("Interpreter", "„%1“ verlangt ein Wort oder eine Liste, nicht %2"),
                                    {name, kindOf(values[0])}),
                        e.position);
        const std::size_t size = seq->size();
        // Length and Empty are answered first because they also hold for something empty. The
        // functions after the switch need at least one element, and without the test on size, size
        // - 1 would wrap round.
        switch (e.builtin) {
        case Builtin::Length:
            out = std::int64_t(size);
            return Step::Value;
        case Builtin::Empty:
            out = size == 0;
            return Step::Value;
        default:
            break;
        }
        if (size == 0)
            return fail(texts::fill(texts::say("Interpreter", "„%1“ von etwas Leerem gibt es nicht"), {name}),
                        e.position);
        // What is neither First nor Last gives everything after the first element: "abc" becomes
        // "bc", and a single element leaves an empty part. A new built-in function needs its own
        // branch before this line, or it would be taken for that one.
        out = e.builtin == Builtin::First ? seq->at(0)
              : e.builtin == Builtin::Last ? seq->at(size - 1)
                                           : seq->part(1, size - 1);
        return Step::Value;
    }
    case K::Comprehension: {
        // Operand 1 is what is gone through, operand 0 the element to make, and operand 2, if
        // present, the condition. `source` is evaluated once and kept here for the whole loop,
        // since `seq` points into it.
        Value source;
        if (const Step s = eval(e.operands[1], source); s != Step::Value)
            return s;
        const auto seq = sequenceOf(source);
        if (!seq)
            return fail(texts::fill(texts::say("Interpreter", "Durchlaufen lässt sich ein Wort oder eine Liste, nicht %1"),
                                    {kindOf(source)}),
                        e.operands[1].position);
        std::vector<Value> elements;
        for (std::size_t i = 0; i < seq->size(); ++i) {
            // The element goes into its slot in the frame before the condition and the element
            // expression are evaluated, as both may read it.
            frame[e.index] = seq->at(i);
            if (e.operands.size() > 2) {
                bool holds = false;
                if (const Step s = truth(e.operands[2], holds); s != Step::Value)
                    return s;
                if (!holds)
                    continue;
            }
            Value v;
            if (const Step s = eval(e.operands[0], v); s != Step::Value)
                return s;
            if (listDepth(v) >= deepestList)
                return nested(e.operands[0].position);
            elements.push_back(std::move(v));
            if (const Step s = loopRound(); s != Step::Value)
                return s;
        }
        out = makeList(std::move(elements));
        return Step::Value;
    }
    default:
        break;
    }
    // For a kind of expression not handled above: it stops without a message.
    return Step::Stop;
}

// list[where] = v, for a list the function made itself.
Step Eval::setElement(Value &list, const Value &where, Value v, const Statement &s)
{
    auto *l = std::get_if<List>(&list);
    if (!l)
        return fail(texts::fill(texts::say("Interpreter", "Ein Element setzen lässt sich nur in einer Liste, nicht in %1"),
                                {kindOf(list)}),
                    s.position);
    std::size_t at = 0;
    // The old list must already have this place: setting an element never lengthens a list, and in
    // Python -1 means the last one.
    if (const Step got = place(where, l->part->size, false, at, s.operands[0].position); got != Step::Value)
        return got;
    if (listDepth(v) >= deepestList)
        return nested(s.expression.position);
    const ListPart &p = *l->part;
    // Sharing is possible at two levels: others may hold this ListPart, or other parts may lie
    // over the same items. Both counts must be 1 before anything is changed in place. Since `v` is
    // held while this is tested, putting a list into itself counts as shared and is copied, so no
    // list can come to contain itself.
    if (l->part.use_count() == 1 && p.all.use_count() == 1) {
        // Only this frame sees the list: changing it changes no other value.
        const_cast<ListPart &>(p).depth = std::max(p.depth, listDepth(v) + 1);
        // `where` counts from the start of this part, the items from the start of the store
        // beneath it: place 1 of a part beginning at 4 is items[5]. The depth had to be taken from
        // `v` before, because this line moves `v` away.
        p.all->items[p.from + at] = std::move(v);
        p.all->changed = true; // its sums no longer hold
        return Step::Value;
    }
    // Copies just the elements of this part, not the whole store beneath it. The copy must be
    // finished before `list` is assigned, as `p` refers to the old list and may vanish with it.
    std::vector<Value> copy(p.begin(), p.end());
    copy[at] = std::move(v);
    list = makeList(std::move(copy));
    return Step::Value;
}

} // namespace interp
