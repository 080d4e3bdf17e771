// Definitions written out as text again, in the notation's own signs, so
// that what is shown reads back as the same definitions.

#include "notation.h"

// Gives the binding strength that expressionText compares to decide on brackets; a higher number
// binds tighter. The gaps are in use: expressionText gives 0 to Choice, 3 to Not and 7 to Negate,
// so Not lies between And and the comparisons, Negate between Multiply and Power. Renumbering a
// level here means changing those numbers too.
int precedence(Operator op)
{
    switch (op) {
    case Operator::Or:
        return 1;
    case Operator::And:
        return 2;
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual:
    case Operator::In:
        return 4;
    case Operator::Add:
    case Operator::Subtract:
        return 5;
    case Operator::Multiply:
    case Operator::Div:
    case Operator::Mod:
    case Operator::Divide:
    case Operator::FloorDiv:
    case Operator::FloorMod:
        return 6;
    case Operator::Compare: // drawn as a method: a.compareTo(b)
        return 9;
    case Operator::Power:
        return 8;
    }
    return 0;
}

// The enumerator's value is the index into the table, so the texts have to stand in the order in
// which Operator declares its members. A new operator needs an entry at the same place in all
// three tables.
const char *operatorText(Operator op, Notation n)
{
    static const char *const board[] = {"+", "−", "·", "div", "mod", "^", "=", "≠", "<", "≤", ">", "≥",
                                        "und", "oder", "/", "div", "mod", "vergleiche", "in"};
    static const char *const python[] = {"+", "-", "*", "//", "%", "**", "==", "!=", "<", "<=", ">", ">=",
                                         "and", "or", "/", "//", "%", "compareTo", "in"};
    static const char *const java[] = {"+", "-", "*", "/", "%", "**", "==", "!=", "<", "<=", ">", ">=",
                                       "&&", "||", "/", "/", "%", "compareTo", "in"};
    const char *const *texts = n == Notation::Python ? python : n == Notation::Java ? java : board;
    return texts[std::size_t(op)];
}

const char *notationName(Notation n)
{
    return n == Notation::Python ? "Python" : n == Notation::Java ? "Java" : "Tafel";
}

// Compares with what notationName returns, so the two functions cannot drift apart. The match is
// exact, capitals included: "Python" is found, "python" gives nullopt.
std::optional<Notation> notationNamed(std::string_view name)
{
    for (const Notation n : {Notation::Board, Notation::Python, Notation::Java})
        if (name == notationName(n))
            return n;
    return std::nullopt;
}

const char *commandText(Command c)
{
    static const char *const texts[] = {"ziehe", "vor", "drehe", "hebe", "senke"};
    return texts[std::size_t(c)];
}

// Each case ends its own line, and the head is written once. The first case therefore follows the
// head on the same line, while a second one starts its line with " = ".
std::string programText(const Program &program)
{
    std::string out;
    for (const Definition &d : program.definitions) {
        out += d.name + "(";
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
            out += (i ? ", " : "") + d.parameters[i];
        out += ")";
        for (const Case &c : d.cases)
            out += " = " + expressionText(c.value) + (c.condition ? " falls " + expressionText(*c.condition) : "")
                   + "\n";
    }
    return out;
}

std::string quotedWord(std::string_view word, Notation n)
{
    // Python text takes single quotes unless the word has a single quote and no double one: it's
    // becomes "it's", while a word with both kinds stays in single quotes and has its single ones
    // escaped. The other notations get double quotes.
    const char q = n == Notation::Python && (word.find('\'') == word.npos || word.find('"') != word.npos) ? '\'' : '"';
    std::string text(1, q);
    for (const char c : word) {
        // The bytes of a non-ASCII character in UTF-8 are 0x80 and above, negative in a signed
        // char. Without the cast they would pass the test for control characters below instead of
        // being copied.
        const auto u = static_cast<unsigned char>(c);
        if (c == q || c == '\\')
            text += {'\\', c};
        else if (c == '\n')
            text += "\\n";
        else if (c == '\t')
            text += "\\t";
        else if (c == '\r')
            text += "\\r";
        else if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            text += n == Notation::Python ? "\\x" : "\\u00";
            text += hex[u >> 4];
            text += hex[u & 15];
        } else
            text += c;
    }
    return text + q;
}

std::string builtinText(Builtin b, Notation n)
{
    switch (b) {
    case Builtin::Length:
        return n == Notation::Board ? "länge" : n == Notation::Python ? "len" : "length()";
    case Builtin::First:
        return "erstes";
    case Builtin::Rest:
        return "rest";
    case Builtin::Last:
        return "letztes";
    case Builtin::Text:
        return n == Notation::Board ? "text" : n == Notation::Python ? "str" : "String.valueOf";
    case Builtin::Empty:
        return "isEmpty()";
    case Builtin::Range:
        return "range";
    case Builtin::Filled:
        return "new";
    }
    return {};
}

// GCC 12 at -O2 warns that "text" + std::string may copy overlapping memory
// (-Wrestrict), a known false alarm of that compiler inside std::string.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// The parts are the operands' finished texts in operand order; e supplies the kind, the name and
// which bounds are present. Except for lists, expressionText has already bracketed a binary first
// operand, so a dot or square bracket can follow parts[0] directly.
std::string sequenceText(const Expression &e, const std::vector<std::string> &parts, Notation n)
{
    using K = Expression::Kind;
    const auto joined = [&](std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < parts.size(); ++i)
            text += (i > from ? ", " : "") + parts[i];
        return text;
    };
    // Java's methods and fields stand after their object: s.length(), a.length.
    const bool method = n == Notation::Java && !e.name.empty() && e.name != "String.valueOf"
                        && e.name.rfind("Arrays.", 0) != 0;
    switch (e.kind) {
    case K::List:
        return n == Notation::Java ? "{" + joined(0) + "}" : "[" + joined(0) + "]";
    case K::Index:
        // A name such as charAt follows its object, giving s.charAt(i); without a name the bracket
        // form below gives a[i].
        if (method)
            return parts[0] + "." + e.name + "(" + parts[1] + ")";
        return parts[0] + "[" + parts[1] + "]";
    case K::Slice: {
        // An omitted bound is an operand of kind Nothing, not an absent one, so a slice needs
        // three operands. With only the upper bound 3, Python text reads l[:3].
        const bool from = e.operands[1].kind != K::Nothing, to = e.operands[2].kind != K::Nothing;
        if (n == Notation::Python)
            return parts[0] + "[" + (from ? parts[1] : "") + ":" + (to ? parts[2] : "") + "]";
        if (method)
            return parts[0] + "." + e.name + "(" + parts[1] + (to ? ", " + parts[2] : "") + ")";
        return (e.name.empty() ? std::string("teil") : e.name) + "(" + joined(0) + ")";
    }
    // For Filled, operand 0 is the starting value and operand 1 the length. The starting value's
    // text is not written, it only picks the type: a truth value gives new boolean[n], a 64-bit
    // one new long[n].
    case K::Builtin:
        // new int[n]: the type from the value the elements start with.
        if (e.builtin == Builtin::Filled)
            return std::string("new ")
                   + (e.operands[0].kind == K::Truth ? "boolean" : e.operands[0].bits == 64 ? "long" : "int") + "["
                   + parts[1] + "]";
        if (method)
            return parts[0] + "." + e.name;
        return (e.name.empty() ? builtinText(e.builtin, n) : e.name) + "(" + joined(0) + ")";
    case K::Comprehension:
        return "[" + parts[0] + (n == Notation::Board ? " für " : " for ") + e.name + " in " + parts[1]
               + (parts.size() > 2 ? (n == Notation::Board ? " falls " : " if ") + parts[2] : "") + "]";
    default:
        return {};
    }
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

std::string expressionText(const Expression &e, Notation n)
{
    using K = Expression::Kind;
    // Writes one operand, in brackets where it would otherwise be grouped differently. outer is
    // the strength of the surrounding construct, right tells whether the operand stands on its
    // right side.
    const auto operand = [n](const Expression &inner, int outer, bool right) {
        std::string text = expressionText(inner, n);
        if (inner.kind == K::Binary || inner.kind == K::Negate || inner.kind == K::Not || inner.kind == K::Choice) {
            const int p = inner.kind == K::Negate ? 7
                          : inner.kind == K::Not  ? 3
                          : inner.kind == K::Choice ? 0
                          : inner.name.empty()    ? precedence(inner.op)
                                                  : 9;
            // Powers group from the right, the others from the left.
            const bool power = inner.op == Operator::Power;
            // On equal strength the side decides. In a − (b − c) the inner 5 meets an outer 5 on
            // the right, so the brackets stay; in (a − b) − c they are dropped. For powers it is
            // the reverse: (a ^ b) ^ c keeps them, a ^ (b ^ c) loses them.
            if (p < outer || (p == outer && (right != power)))
                return "(" + text + ")";
        }
        return text;
    };
    switch (e.kind) {
    case K::Number:
        return e.number.get_str();
    case K::Fraction:
        return e.name;
    case K::Truth:
        return n == Notation::Python ? (e.truth ? "True" : "False")
               : n == Notation::Java ? (e.truth ? "true" : "false")
                                     : (e.truth ? "wahr" : "falsch");
    case K::Parameter:
    case K::Local:
        return e.name;
    case K::Nothing:
        return "None";
    case K::Text: {
        // Quoted as the language writes a string.
        std::string text = "\"";
        for (const char c : e.name)
            text += c == '"' || c == '\\' ? std::string{'\\', c} : c == '\n' ? std::string("\\n") : std::string{c};
        return text + "\"";
    }
    case K::Narrow:
        return std::string(e.bits == 32 ? "(int) " : "(long) ") + operand(e.operands[0], 7, true);
    case K::Choice:
        // The operands are condition, value if true, value otherwise; Python puts the first value
        // before the condition. Strength 1 for the first two places brackets a choice nested
        // there, as 0 < 1.
        if (n == Notation::Python)
            return operand(e.operands[1], 1, false) + " if " + operand(e.operands[0], 1, false) + " else "
                   + operand(e.operands[2], 0, true);
        return operand(e.operands[0], 1, false) + " ? " + operand(e.operands[1], 1, false) + " : "
               + operand(e.operands[2], 0, true);
    case K::Sequence: {
        std::string text;
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            text += (i ? " dann " : "") + expressionText(e.operands[i], n);
        return text;
    }
    case K::Action:
        if (e.operands.empty())
            return e.name;
        [[fallthrough]];
    case K::Call:
    case K::Abs:
    case K::Min:
    case K::Max: {
        std::string text = e.name + "(";
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            text += (i ? ", " : "") + expressionText(e.operands[i], n);
        return text + ")";
    }
    case K::Word:
        return quotedWord(e.name, n);
    case K::List:
    case K::Index:
    case K::Slice:
    case K::Builtin:
    case K::Comprehension: {
        std::vector<std::string> parts;
        // The loop must go by reference, since the first operand is recognised by its address. Its
        // brackets keep (a + b)[0] from turning into a + b[0]; list elements need none between
        // commas.
        for (const Expression &part : e.operands)
            parts.push_back(part.kind == K::Binary && &part == &e.operands[0] && e.kind != K::List
                                ? "(" + expressionText(part, n) + ")"
                                : expressionText(part, n));
        return sequenceText(e, parts, n);
    }
    case K::Negate:
        return (n == Notation::Board ? "−" : "-") + operand(e.operands[0], 7, true);
    case K::Not:
        // Java's ! binds tighter than a comparison, so 7 brackets it: !(a < b), as 4 < 7. With 3
        // the other notations write not a < b.
        return (n == Notation::Python ? "not " : n == Notation::Java ? "!" : "nicht ")
               + operand(e.operands[0], n == Notation::Java ? 7 : 3, true);
    case K::Binary: {
        if (!e.name.empty()) // a BigInteger method: a.add(b)
            return operand(e.operands[0], 9, false) + "." + e.name + "(" + expressionText(e.operands[1], n) + ")";
        // One Binary can hold a chain of more than two operands. linkOperator is asked for the
        // sign before each further operand, while the brackets go by e.op alone.
        std::string text = operand(e.operands[0], precedence(e.op), false);
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            text += std::string(" ") + operatorText(linkOperator(e, i), n) + " "
                    + operand(e.operands[i], precedence(e.op), true);
        return text;
    }
    }
    return {};
}
