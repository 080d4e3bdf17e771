/*
 * Reads definitions and calls in the board notation with a PEGTL grammar and builds their
 * expression trees. The actions share one Builder, a stack machine: finished expressions lie on a
 * stack, operators and open groups beside it, and the rule that closes a construct takes its parts
 * off and pushes the node made of them. Before parsing, a text is checked for length, UTF-8 and
 * nesting, in that order. A rule that is missing or a Problem thrown by an action ends the reading
 * and becomes a TextError with its place. Python and Java texts are recognised here but handed to
 * their own parsers.
 */
#include "notation.h"

#include "checks.h"
#include "grammar.h"
#include "java.h"
#include "python.h"
#include "quote.h"
#include "texts.h"

#include <tao/pegtl.hpp>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <regex>

namespace {

namespace pegtl = tao::pegtl;

using reading::Problem;
using reading::arguments;
using reading::check;

// What `must` says where its rule is missing.
template <class Rule>
constexpr const char *missing = nullptr;
// Gives one grammar rule its text by specialising missing; rules without a line here keep nullptr.
// The texts are keys: read and parseCall look up the translation when the error is reported.
#define MESSAGE(rule, text) \
    template <> \
    constexpr const char *missing<grammar::rule> = text
MESSAGE(expect_close, TRANSLATABLE("Notation", "„)“ erwartet"));
MESSAGE(expect_open, TRANSLATABLE("Notation", "„(“ erwartet"));
MESSAGE(expect_expression, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_unary, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_product, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_sum, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_negation, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_conjunction, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(exponent, TRANSLATABLE("Notation", "Exponent erwartet"));
MESSAGE(case_value, TRANSLATABLE("Notation", "Ausdruck erwartet"));
MESSAGE(expect_part, TRANSLATABLE("Notation", "Ausdruck oder Aktion erwartet (ziehe, vor, drehe, hebe, senke)"));
MESSAGE(expect_equals, TRANSLATABLE("Notation", "„=“ erwartet"));
MESSAGE(line_end, TRANSLATABLE("Notation", "Zeilenende, „falls“, „sonst“ oder „;“ erwartet"));
MESSAGE(end_of_text, TRANSLATABLE("Notation", "Definition erwartet, etwa „f(n) = …“"));
MESSAGE(call_name, TRANSLATABLE("Notation", "Aufruf erwartet, etwa „f(3)“"));
MESSAGE(end_of_call, TRANSLATABLE("Notation", "Nach dem Aufruf steht nichts mehr"));
MESSAGE(expect_argument, TRANSLATABLE("Notation", "Zahl, Wort oder Liste erwartet"));
MESSAGE(expect_bracket, TRANSLATABLE("Notation", "„]“ erwartet"));
MESSAGE(expect_quote, TRANSLATABLE("Notation", "Das Wort endet nicht: „\"“ fehlt am Ende (ein Wort steht auf einer Zeile)"));
MESSAGE(expect_closing_quote, TRANSLATABLE("Notation", "Das Wort endet nicht: „““ fehlt am Ende (ein Wort steht auf einer Zeile)"));
MESSAGE(expect_escape, TRANSLATABLE("Notation", "Nach „\\“ steht in einem Wort „\"“, „\\“, „n“ oder „t“"));
MESSAGE(expect_in, TRANSLATABLE("Notation", "„in“ erwartet: [x für x in liste]"));
MESSAGE(comprehension_variable, TRANSLATABLE("Notation", "Name erwartet: [x für x in liste]"));
#undef MESSAGE

// The form in which PEGTL's must_if asks for a rule's text.
struct Messages {
    template <class Rule>
    static constexpr const char *message = missing<Rule>;
};

// What PEGTL calls on the success and failure of each rule. The specialisations further down
// replace it for rules that open a group.
template <class Rule>
struct Control : pegtl::must_if<Messages, pegtl::normal, false>::control<Rule> {
};

// ---- Building the tree -----------------------------------------------------

constexpr unsigned deepestTree = 1000;

// The last place counted in characters: the next one, further on, is
// counted from there, so a long line costs no more than its length.
struct Counted {
    std::size_t byte = 0;
    // Counted from the start of the text, while column counts from the start of the line.
    std::size_t utf16 = 0;
    int column = 1;
};

// Nodes being built, and the unfinished groups they belong to.
struct Builder {
    // The whole text, not just the part being read: byte offsets from the parser index into it.
    // Must be set before parsing and outlive the builder.
    std::string_view text;
    mutable Counted counted; // a cache: here() reads the builder as const
    std::vector<Expression> operands;
    // The height of the tree at the same index in operands, 1 for a leaf. Whatever adds or removes
    // operands must do the same here.
    std::vector<unsigned> depths; // beside operands
    // Operators whose right side is still being read, the innermost last; operatorPositions runs
    // beside it.
    std::vector<Operator> operators;
    struct Group {
        // How many operands lay on the stack when the group began: those from this index on belong
        // to it.
        std::size_t operands;
        Expression::Kind kind;
        std::string name;
        TextPosition position;
        std::vector<TextPosition> signs; // prefixes, or the powers' "^"
        // Beside signs for prefixes: true for a negated truth, false for a minus. Powers leave it
        // empty.
        std::vector<bool> nots;
    };
    std::vector<Group> groups;
    std::vector<TextPosition> operatorPositions;
    // The definition being read.
    Program program;
    // Says whether one_case finds a value alone on the stack or a value with its condition above
    // it. Reset at the start of each case.
    bool hasCondition = false;
    TextPosition caseStart;
};

// A rule that began a group of prefixes or powers and then failed (an empty
// argument list tries an expression first) takes its group back.
template <class Rule>
struct DropsGroup : pegtl::must_if<Messages, pegtl::normal, false>::control<Rule> {
    // The rule must have pushed its group before it fails. Left behind, that group would be taken
    // for the enclosing one by whatever next looks at groups.back().
    template <class Input, class State>
    static void failure(const Input &, State &b)
    {
        b.groups.pop_back();
    }
};
template <> struct Control<grammar::unary> : DropsGroup<grammar::unary> {};
template <> struct Control<grammar::exponent> : DropsGroup<grammar::exponent> {};
template <> struct Control<grammar::negation> : DropsGroup<grammar::negation> {};
template <> struct Control<grammar::power> : DropsGroup<grammar::power> {};

// Makes the parser's byte offset and byte column, which starts at 1, into a place counted in
// characters and in UTF-16 units. In "ä+" the "+" is byte 2 with byte column 3; it gets column 2
// and utf16 1.
TextPosition at(std::string_view text, std::size_t byte, std::size_t line, std::size_t byteColumn,
               Counted *from = nullptr)
{
    TextPosition p;
    p.line = int(line);
    p.byte = byte;
    const std::size_t lineStart = byte - (byteColumn - 1);
    int column = 1;
    std::size_t i = lineStart, k = 0, units = 0;
    // The parser may go back and ask for an earlier place; the cache is of no use then and both
    // counts start over.
    if (from && from->byte <= byte) {
        k = from->byte;
        units = from->utf16;
        if (from->byte >= lineStart) { // on the same line
            i = from->byte;
            column = from->column;
        }
    }
    // Continuation bytes add nothing, so each character counts once whatever its length.
    for (; i < byte && i < text.size(); ++i)
        column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    p.column = column;
    for (; k < byte && k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        units += (c & 0xC0) != 0x80;
        units += c >= 0xF0; // outside the basic plane: a surrogate pair
    }
    p.utf16 = units;
    if (from)
        *from = {byte, units, column};
    return p;
}

} // namespace

// For errors that know just their byte. Goes through the text from the start to find the line; a
// byte past the end gives the place behind the last character.
TextPosition reading::positionOf(std::string_view text, std::size_t byte)
{
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
        if (text[i] == '\n')
            ++line, lineStart = i + 1;
    return at(text, byte, line, byte - lineStart + 1);
}

namespace {

using reading::positionOf;

// The place where the text matched by the rule begins. Line and byte column come from the input,
// which tracks them as it reads.
template <class Input>
TextPosition here(const Input &in, const Builder &b)
{
    const auto p = in.position();
    return at(b.text, p.byte, p.line, p.column, &b.counted);
}

// Nodes built in this file go through here, so depth is checked for each one before it can become
// part of a larger tree. It keeps operands and depths in step.
void push(Builder &b, Expression e, unsigned depth)
{
    // Parentheses are held to deepestNesting before this; what grows the tree
    // this deep is a long run of operators (1 + 1 + …), each a level.
    if (depth > deepestTree)
        throw Problem{
            texts::say("Notation", "Ausdruck zu lang: zu viele Rechenzeichen hintereinander (Klammern um Teile helfen)"),
            e.position.byte};
    b.operands.push_back(std::move(e));
    b.depths.push_back(depth);
}

// Needs an operand on the stack. What was read last comes off first, so of two operands the right
// one is popped before the left.
std::pair<Expression, unsigned> pop(Builder &b)
{
    std::pair<Expression, unsigned> top{std::move(b.operands.back()), b.depths.back()};
    b.operands.pop_back();
    b.depths.pop_back();
    return top;
}

void combine(Builder &b, Operator op, TextPosition position)
{
    auto [right, rightDepth] = pop(b);
    auto [left, leftDepth] = pop(b);
    // Left-grouping operators join a run of their precedence instead of
    // nesting it: (a + b) − c is a + b − c. Comparisons and "^" do not run.
    const int p = precedence(op);
    // 1 + 2 − 3: the first step makes a "+" node of 1 and 2, the second adds 3 to its operands and
    // "−" with its place to chain. So operands is one longer than chain plus the node's own op
    // makes.
    if (left.kind == Expression::Kind::Binary && precedence(left.op) == p && p != precedence(Operator::Equal)
        && p != precedence(Operator::Power)) {
        left.operands.push_back(std::move(right));
        left.chain.emplace_back(op, position);
        // The new operand lies one level below the joined node, whose own height otherwise stays:
        // a long run of "+" does not grow deeper with each term.
        push(b, std::move(left), std::max(leftDepth, rightDepth + 1));
        return;
    }
    Expression e;
    e.kind = Expression::Kind::Binary;
    e.op = op;
    e.position = position;
    e.operands.push_back(std::move(left));
    e.operands.push_back(std::move(right));
    push(b, std::move(e), std::max(leftDepth, rightDepth) + 1);
}

// The prefixes read before the last operand, innermost last.
void applyPrefixes(Builder &b)
{
    // The group goes even if it holds no signs; the operand then stays as it is.
    Builder::Group g = std::move(b.groups.back());
    b.groups.pop_back();
    // Goes from the sign nearest the operand outwards: in "− − 5" the second minus wraps the 5 and
    // the first wraps the result.
    for (std::size_t i = g.signs.size(); i-- > 0;) {
        auto [inner, depth] = pop(b);
        Expression e;
        e.kind = g.nots[i] ? Expression::Kind::Not : Expression::Kind::Negate;
        e.position = g.signs[i];
        e.operands.push_back(std::move(inner));
        push(b, std::move(e), depth + 1);
    }
}

// Rules without a specialisation below match without touching the builder.
template <class Rule>
struct Action : pegtl::nothing<Rule> {
};

// The operator waits on its own stack until its right side has been read; Combine then takes it
// off.
template <Operator op>
struct PushOperator {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.operators.push_back(op);
        b.operatorPositions.push_back(here(in, b));
    }
};
template <> struct Action<grammar::op_times> : PushOperator<Operator::Multiply> {};
template <> struct Action<grammar::op_div> : PushOperator<Operator::Div> {};
template <> struct Action<grammar::op_mod> : PushOperator<Operator::Mod> {};
template <> struct Action<grammar::op_plus> : PushOperator<Operator::Add> {};
template <> struct Action<grammar::op_divide> : PushOperator<Operator::Divide> {};
template <> struct Action<grammar::op_minus> : PushOperator<Operator::Subtract> {};
template <> struct Action<grammar::op_le> : PushOperator<Operator::LessEqual> {};
template <> struct Action<grammar::op_ge> : PushOperator<Operator::GreaterEqual> {};
template <> struct Action<grammar::op_ne> : PushOperator<Operator::NotEqual> {};
template <> struct Action<grammar::op_lt> : PushOperator<Operator::Less> {};
template <> struct Action<grammar::op_gt> : PushOperator<Operator::Greater> {};
template <> struct Action<grammar::op_eq> : PushOperator<Operator::Equal> {};
template <> struct Action<grammar::op_und> : PushOperator<Operator::And> {};
template <> struct Action<grammar::op_oder> : PushOperator<Operator::Or> {};

// Runs once an operator and its right side have matched, so the two top operands are its sides and
// the top operator is its own. As each such tail is combined at once, a run of equal operators
// groups from the left.
struct Combine {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        const Operator op = b.operators.back();
        const TextPosition position = b.operatorPositions.back();
        b.operators.pop_back();
        b.operatorPositions.pop_back();
        combine(b, op, position);
    }
};
template <> struct Action<grammar::product_tail> : Combine {};
template <> struct Action<grammar::sum_tail> : Combine {};
template <> struct Action<grammar::comparison_tail> : Combine {};
template <> struct Action<grammar::and_tail> : Combine {};
template <> struct Action<grammar::or_tail> : Combine {};

template <>
struct Action<grammar::number> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // A Problem thrown in an action leaves the parser at once and is caught in read or
        // parseCall, which turn its byte into a place.
        if (in.size() > 10000)
            throw Problem{texts::say("Notation", "Zahl zu lang"), in.position().byte};
        Expression e;
        e.position = here(in, b);
        e.number = mpz_class(in.string(), 10); // "09" is decimal, not octal
        push(b, std::move(e), 1);
    }
};

template <>
struct Action<grammar::decimal> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        if (in.size() > 10000)
            throw Problem{texts::say("Notation", "Zahl zu lang"), in.position().byte};
        Expression e;
        e.kind = Expression::Kind::Fraction;
        e.position = here(in, b);
        // The number as typed is kept beside its exact value.
        e.name = in.string();
        const std::size_t point = e.name.find('.');
        const std::string digits = e.name.substr(0, point) + e.name.substr(point + 1);
        mpz_class scale;
        // "2.50": the point is at 1, the length 4, so the scale is 10 to the power 4 − 1 − 1 = 2.
        // The digits without the point give 250, and 250/100 becomes 5/2.
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, e.name.size() - point - 1);
        e.fraction = mpq_class(mpz_class(digits, 10), scale);
        // GMP's rational arithmetic and comparisons expect lowest terms, which the constructor
        // does not see to.
        e.fraction.canonicalize();
        push(b, std::move(e), 1);
    }
};

template <bool value>
struct PushTruth {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        Expression e;
        e.kind = Expression::Kind::Truth;
        e.truth = value;
        e.position = here(in, b);
        push(b, std::move(e), 1);
    }
};
template <> struct Action<grammar::truth_true> : PushTruth<true> {};
template <> struct Action<grammar::truth_false> : PushTruth<false> {};

template <>
struct Action<grammar::variable> {
    // Any bare name in an expression becomes a Parameter node; this step does not look whether the
    // definition has such a parameter.
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        Expression e;
        e.kind = Expression::Kind::Parameter;
        e.name = in.string();
        e.position = here(in, b);
        push(b, std::move(e), 1);
    }
};

template <>
struct Action<grammar::call_head> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        std::string name = in.string();
        // The match runs on past the name, so it is cut at the first blank, tab, "(" or byte C2,
        // with which a no-break space begins in UTF-8.
        name = name.substr(0, name.find_first_of(" \t(\xC2"));
        // Opened before the arguments are read; CloseCall later takes what lies above this mark as
        // the arguments.
        b.groups.push_back({b.operands.size(), Expression::Kind::Call, name, here(in, b), {}, {}});
    }
};

template <>
struct Action<grammar::builtin_name> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        const std::string name = in.string();
        // Whatever is neither "abs" nor "min" becomes Max: a new name in the grammar rule needs
        // its own branch here.
        const auto kind = name == "abs" ? Expression::Kind::Abs
                          : name == "min" ? Expression::Kind::Min
                                          : Expression::Kind::Max;
        b.groups.push_back({b.operands.size(), kind, name, here(in, b), {}, {}});
    }
};

// Words other than the four compared give PenDown, so a new action word in the grammar must be
// added here as well.
Command commandOf(std::string_view word)
{
    return word == "ziehe" ? Command::Move
           : word == "vor" ? Command::Forward
           : word == "drehe" ? Command::Turn
           : word == "hebe" ? Command::PenUp
                            : Command::PenDown;
}

// Gathers a call, action or built-in function with its arguments. In 3 + f(1, 2) the 3 already
// lies on the stack when f opens its group with mark 1; 1 and 2 are moved into the node, the stack
// shrinks back to one, and the call is pushed on top of the 3.
struct CloseCall {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        Builder::Group g = std::move(b.groups.back());
        b.groups.pop_back();
        Expression e;
        e.kind = g.kind;
        // Must come before the name is moved out of the group below.
        if (e.kind == Expression::Kind::Action)
            e.command = commandOf(g.name);
        e.name = std::move(g.name);
        e.position = g.position;
        // Stays 0 without arguments, so such a call counts as a leaf of height 1.
        unsigned depth = 0;
        for (std::size_t i = g.operands; i < b.operands.size(); ++i) {
            e.operands.push_back(std::move(b.operands[i]));
            depth = std::max(depth, b.depths[i]);
        }
        b.operands.resize(g.operands);
        b.depths.resize(g.operands);
        push(b, std::move(e), depth + 1);
    }
};
template <> struct Action<grammar::call> : CloseCall {};
template <> struct Action<grammar::action_call> : CloseCall {};

template <>
struct Action<grammar::action_name> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.groups.push_back({b.operands.size(), Expression::Kind::Action, in.string(), here(in, b), {}, {}});
    }
};
template <>
struct Action<grammar::pen_name> {
    // Takes no arguments, so the node is made at once, without a group for CloseCall to close.
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        Expression e;
        e.kind = Expression::Kind::Action;
        e.name = in.string();
        e.command = commandOf(e.name);
        e.position = here(in, b);
        push(b, std::move(e), 1);
    }
};
template <>
struct Action<grammar::parts_begin> {
    // Marks where the parts of a case begin, so that case_value can count them.
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.groups.push_back({b.operands.size(), Expression::Kind::Sequence, {}, here(in, b), {}, {}});
    }
};
// One part stays as it is: a case without "dann" is read as before.
template <>
struct Action<grammar::case_value> {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        Builder::Group g = std::move(b.groups.back());
        b.groups.pop_back();
        // The one operand and its depth are already where they belong; only the group had to go.
        if (b.operands.size() - g.operands == 1)
            return;
        // Several parts become one Sequence node in the order they were written, so that one_case
        // finds a single value however many there were.
        Expression e;
        e.kind = Expression::Kind::Sequence;
        e.position = g.position;
        unsigned depth = 0;
        for (std::size_t i = g.operands; i < b.operands.size(); ++i) {
            e.operands.push_back(std::move(b.operands[i]));
            depth = std::max(depth, b.depths[i]);
        }
        b.operands.resize(g.operands);
        b.depths.resize(g.operands);
        push(b, std::move(e), depth + 1);
    }
};
template <> struct Action<grammar::builtin> : CloseCall {};

template <>
struct Action<grammar::prefix_begin> {
    // Opened whether or not a sign follows, so that the closing rule finds a group of its own. The
    // kind given here is not used: nots decides for each sign.
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.groups.push_back({b.operands.size(), Expression::Kind::Negate, {}, here(in, b), {}, {}});
    }
};
template <bool isNot>
struct Prefix {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // Goes into the innermost open group, which is the one prefix_begin opened for this
        // operand.
        b.groups.back().signs.push_back(here(in, b));
        b.groups.back().nots.push_back(isNot);
    }
};
template <> struct Action<grammar::minus_sign> : Prefix<false> {};
template <> struct Action<grammar::not_word> : Prefix<true> {};
struct ApplyPrefixes {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        applyPrefixes(b);
    }
};
// For these three rules the group ends in one of two ways: here if the rule matches, in DropsGroup
// if it fails. A rule added here needs its Control specialisation too.
template <> struct Action<grammar::unary> : ApplyPrefixes {};
template <> struct Action<grammar::exponent> : ApplyPrefixes {};
template <> struct Action<grammar::negation> : ApplyPrefixes {};

template <>
struct Action<grammar::power_begin> {
    // Like the prefixes' group, opened before it is known whether a "^" follows; with no signs the
    // action for power changes no operand.
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.groups.push_back({b.operands.size(), Expression::Kind::Binary, {}, here(in, b), {}, {}});
    }
};
template <>
struct Action<grammar::power_sign> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        b.groups.back().signs.push_back(here(in, b));
    }
};
// "^" groups from the right: 2^3^2 is 2^9.
template <>
struct Action<grammar::power> {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        Builder::Group g = std::move(b.groups.back());
        b.groups.pop_back();
        // For 2^3^2 the operands are 2, 3, 2 with two signs. The last sign joins 3 and 2, then the
        // first joins 2 with that result. combine does not merge powers into a run, so the nesting
        // stays.
        for (std::size_t i = g.signs.size(); i-- > 0;)
            combine(b, Operator::Power, g.signs[i]);
    }
};

template <>
struct Action<grammar::case_begin> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // Clears what the case before left behind; otherwise a case without a condition would pop
        // one operand too many.
        b.hasCondition = false;
        b.caseStart = here(in, b);
    }
};
template <>
struct Action<grammar::condition> {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        b.hasCondition = true;
    }
};
template <>
struct Action<grammar::one_case> {
    template <class Input>
    static void apply(const Input &, Builder &b)
    {
        Case c;
        // The condition is read after the value and so lies on top: popped in the other order, the
        // two would change places.
        if (b.hasCondition)
            c.condition = pop(b).first;
        c.value = pop(b).first;
        c.position = b.caseStart;
        Definition &d = b.program.definitions.back();
        // Noticed when the next case arrives: a case without a condition is fine as long as it is
        // the last.
        if (!d.cases.empty() && !d.cases.back().condition)
            throw Problem{texts::say("Notation", "Dieser Fall wird nie erreicht: der Fall davor hat keine Bedingung"),
                          c.position.byte};
        d.cases.push_back(std::move(c));
    }
};

template <>
struct Action<grammar::definition_name> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // Added to the program as soon as its name is read; parameters, cases and lines that
        // follow go to the last definition.
        Definition d;
        d.name = in.string();
        d.position = here(in, b);
        d.firstLine = d.position.line;
        b.program.definitions.push_back(std::move(d));
    }
};
template <>
struct Action<grammar::parameter> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        auto &parameters = b.program.definitions.back().parameters;
        const std::string name = in.string();
        // Compared within this one definition; the same name in another definition is no matter.
        if (std::find(parameters.begin(), parameters.end(), name) != parameters.end())
            throw Problem{texts::fill(texts::say("Notation", "Parameter „%1“ steht zweimal da"), {name}),
                          in.position().byte};
        parameters.push_back(name);
    }
};
template <>
struct Action<grammar::definition> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // The lines as written, from the name to the last case; a
        // definition begins at the start of a line.
        Definition &d = b.program.definitions.back();
        // A view of the text matched by the whole rule; each line is copied out of it, so the
        // definition does not depend on the text later.
        std::string_view rest(in.begin(), in.size());
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string line(rest.substr(0, end));
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            d.lines.push_back(std::move(line));
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        // The match can take in blank lines after the last case; they are not part of the
        // definition.
        while (!d.lines.empty() && d.lines.back().find_first_not_of(" \t") == std::string::npos)
            d.lines.pop_back();
    }
};

} // namespace

#include "notationwords.h"

namespace {

// Parentheses and brackets nested deeper than the parser's stack is meant to go.
std::optional<std::size_t> tooDeep(std::string_view text)
{
    // Round and square brackets share one count. Runs before the parser, whose recursion grows
    // with the nesting, and gives the byte of the first bracket too many. A closing bracket
    // without a partner leaves the count at 0 and is left to the parser to report.
    int depth = 0;
    bool comment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            comment = false;
        else if (c == '#')
            comment = true;
        else if (!comment && (c == '(' || c == '[') && ++depth > deepestNesting)
            return i;
        else if (!comment && (c == ')' || c == ']') && depth > 0)
            --depth;
    }
    return std::nullopt;
}

// A letter, digit or underscore: ASCII, or any character past it (ä, ß, …).
bool wordByte(char c)
{
    // std::isalnum is undefined for negative values, which char can have for bytes past ASCII,
    // hence the cast.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

} // namespace

std::string reading::found(std::string_view text, std::size_t byte)
{
    // The parser can stop right behind the last byte, so the end is checked before text[byte] is
    // read.
    if (byte >= text.size())
        return texts::say("Notation", ", gefunden: Textende");
    if (text[byte] == '\n' || text[byte] == '\r')
        return texts::say("Notation", ", gefunden: Zeilenende");
    std::size_t end = byte + 1;
    // Takes in the rest of a character of several bytes, so that the message does not show half of
    // an "ä".
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    // A word whole ("wenn", not „w“); any other character alone, an
    // invisible one written out as its code.
    if (std::isalpha(static_cast<unsigned char>(text[byte])))
        while (end < text.size() && wordByte(text[end]) && end - byte < 40)
            ++end;
    return texts::fill(texts::say("Notation", ", gefunden: „%1“"),
                       {quoteTyped(text.substr(byte, end - byte), end - byte)});
}

namespace {

using reading::found;

// What a student most likely meant where the text stops being read.
std::string hint(std::string_view text, std::size_t byte)
{
    if (byte >= text.size())
        return {};
    std::size_t end = byte;
    while (end < text.size() && wordByte(text[end]))
        ++end;
    // Empty if reading stopped at a sign instead of a letter or digit.
    const std::string_view word = text.substr(byte, end - byte);
    std::size_t before = byte;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t'))
        --before;
    // The last character before the place that is no blank. At the very start a "\n" stands in, as
    // if a line had just ended.
    const char previous = before > 0 ? text[before - 1] : '\n';
    const auto among = [&](std::initializer_list<std::string_view> words) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    // The checks from here on are tried in turn and the first that fits gives the hint, so their
    // order matters: a stray "wenn" is answered here before the general checks on the line's form
    // can claim it.
    if (among({"if", "else", "elif", "wenn", "sonnst", "fals", "then", "otherwise"}))
        return texts::say("Notation", " – Fälle schreibt man mit „falls“ und „sonst“: "
                                      "„1 falls n = 0; n · f(n − 1) sonst“");
    // A line of Python or Java says so by its first word.
    std::size_t line = text.rfind('\n', byte == 0 ? 0 : byte - 1);
    // The search starts one before byte, so a line end at byte itself still belongs to the line it
    // closes. At the start of the text, or with no line end before, the line begins at 0.
    line = line == std::string_view::npos || byte == 0 ? 0 : line + 1;
    const std::size_t lineStart = line;
    while (line < text.size() && (text[line] == ' ' || text[line] == '\t'))
        ++line;
    std::size_t first = line;
    while (first < text.size() && wordByte(text[first]))
        ++first;
    const std::string_view opening = text.substr(line, first - line);
    // Looks at the word where reading stopped and also at the one that opens the line, as reading
    // may have got past a "def" before it failed.
    if (among({"def", "return", "static", "public", "private", "int", "long", "void", "class"})
        || opening == "def" || opening == "static" || opening == "public" || opening == "class")
        return texts::say("Notation", " – das sieht nach Python oder Java aus; hier gilt die Schreibweise der Tafel: "
                                      "„f(n) = 1 falls n = 0; n · f(n − 1) sonst“");
    // A case on a line of its own without its "=" reads as a new definition.
    std::size_t afterWord = first;
    while (afterWord < text.size() && (text[afterWord] == ' ' || text[afterWord] == '\t'))
        ++afterWord;
    // Fits a line after the first that begins with a word but has no "(" behind it, such as "n
    // falls n > 0": it cannot be the head of a definition with parameters.
    if (lineStart > 0 && line < text.size() && wordByte(text[line])
        && (afterWord >= text.size() || text[afterWord] != '(')) {
        std::size_t lineEnd = text.find('\n', line);
        lineEnd = lineEnd == std::string_view::npos ? text.size() : lineEnd;
        std::string_view rest = text.substr(line, lineEnd - line);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.remove_suffix(1);
        return texts::fill(texts::say("Notation", " – eine weitere Zeile einer Definition beginnt mit „=“: „= %1“"),
                           {quoteTyped(rest)});
    }
    if (among({"x", "X"}))
        return texts::say("Notation", " – malnehmen schreibt man mit „·“ oder „*“");
    // before == byte means that no blank lies between: "2n" gets this hint, "2 n" does not.
    if (!word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) && before == byte
        && std::isdigit(static_cast<unsigned char>(previous)))
        return texts::say("Notation", " – zwischen Zahl und Name steht ein Malzeichen: „2 · n“ oder „2 * n“");
    // In "n == 0" the first "=" has been read as the comparison and reading stops at the second.
    if (text[byte] == '=' && previous == '=')
        return texts::say("Notation", " – ein einzelnes „=“ vergleicht schon: „n = 0“");
    // Someone typed "=<" or "=>": the "=" was read and the second sign is what stops the parser.
    if ((text[byte] == '<' || text[byte] == '>') && previous == '=')
        return text[byte] == '<' ? texts::say("Notation", " – „kleiner oder gleich“ schreibt man „≤“ oder „<=“")
                                 : texts::say("Notation", " – „größer oder gleich“ schreibt man „≥“ oder „>=“");
    if (text[byte] == ')') {
        // Counts from the first character of the line up to this ")". In "f(n) = n)" the one pair
        // cancels out, the sum is 0, and so nothing is open for the last one to close.
        int open = 0;
        for (std::size_t i = line; i < byte; ++i)
            open += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (open <= 0)
            return texts::say("Notation", " – eine „)“ zu viel: zu ihr gehört keine „(“");
    }
    if (text.substr(byte).starts_with("²") || text.substr(byte).starts_with("³"))
        return texts::say("Notation", " – Potenzen schreibt man mit „^“: „n ^ 2“");
    return {};
}

} // namespace

// *bad is set only where the answer is false, to the byte at which the refused character begins.
// NUL is refused as well.
bool reading::validUtf8(std::string_view text, std::size_t *bad)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The leading bits give the length: 110 is two bytes, 1110 three, 11110 four. A
        // continuation byte in first place fits none of them and gives 0.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = n > 0 && i + n <= text.size();
        for (std::size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ok || c == 0) {
            *bad = i;
            return false;
        }
        i += n;
    }
    return true;
}

namespace {

using reading::validUtf8;

// Parses text with Rule into state. On failure *error is filled and the state may hold half-built
// parts, so the caller must drop it. error must not be null.
template <class Rule, class State>
bool read(std::string_view text, State &state, TextError *error, const char *source)
{
    try {
        std::size_t bad = 0;
        // The order matters: the length bounds the work of the two checks after it, and the
        // nesting has to be known before the recursive parser starts.
        if (text.size() > largestText)
            throw Problem{texts::fill(texts::say("Notation", "Text zu lang (höchstens %1 KiB)"),
                                      {std::to_string(largestText / 1024)}),
                          0};
        if (!validUtf8(text, &bad))
            throw Problem{texts::say("Notation", "kein gültiger UTF-8-Text"), bad};
        if (const auto deep = tooDeep(text))
            throw Problem{texts::fill(texts::say("Notation", "Klammern zu tief geschachtelt (höchstens %1)"),
                                      {std::to_string(deepestNesting)}),
                          *deep};
        // Eager tracking keeps line and column up to date while reading, which here() needs in
        // each action. Both "\n" and "\r\n" end a line.
        pegtl::memory_input<pegtl::tracking_mode::eager, pegtl::eol::lf_crlf> in(text.data(), text.size(), source);
        pegtl::parse<Rule, Action, Control>(in, state);
        return true;
    } catch (const pegtl::parse_error &e) {
        // The exception brings the key from the MESSAGE list; it is translated here, and what was
        // found and a hint are added to it.
        const auto &p = e.positions().front();
        const TextPosition where = at(text, p.byte, p.line, p.column);
        *error = {texts::say("Notation", std::string(e.message()).c_str()) + found(text, p.byte) + hint(text, p.byte),
                  where};
    } catch (const Problem &p) {
        *error = {p.message, positionOf(text, p.byte)};
    }
    // Both handlers leave the bare message; the place is put in front once, for either.
    error->message = where(error->position, error->message);
    return false;
}

} // namespace

// readLesson cuts the place off again at the first ": ", so the place itself must not contain one.
std::string where(const TextPosition &p, const std::string &message)
{
    return texts::fill(texts::say("Notation", "Zeile %1, Spalte %2: %3"),
                       {std::to_string(p.line), std::to_string(p.column), message});
}

// The first definition of that name, or none. Names are compared byte for byte.
std::optional<std::size_t> Program::find(std::string_view name) const
{
    for (std::size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i].name == name)
            return i;
    return std::nullopt;
}

std::optional<Program> parseProgram(std::string_view text, Notation notation, TextError *error)
{
    switch (notation) {
    case Notation::Python:
        return parsePython(text, error);
    case Notation::Java:
        return parseJava(text, error);
    case Notation::Board:
        // The board notation goes on to the overload below, which uses the grammar of this file.
        break;
    }
    return parseProgram(text, error);
}

Notation recognisedNotation(std::string_view text)
{
    // By the first line that declares a function; a long line is no declaration.
    static const std::regex python(R"(^[ \t]*def[ \t]+[A-Za-z_]\w*[ \t]*\(.*\)[^:]*:.*)");
    // "static int f(int n) {" fits. "static int x = g(2);" does not: behind the closing
    // parenthesis neither ";" nor "=" may come before a "{".
    static const std::regex java(R"(^.*\bstatic\b.*\b[A-Za-z_]\w*[ \t]*\([^)]*\)[^{;=]*(\{.*)?$)");
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = text.find('\n', from);
        if (to == std::string_view::npos)
            to = text.size();
        const std::string_view line = text.substr(from, to - from);
        from = to + 1;
        // Lines of up to 400 bytes are tried. Longer ones are kept from std::regex, whose
        // recursion in common libraries grows with the length of the line.
        if (line.size() > 400)
            continue;
        const std::string l(line);
        if (std::regex_match(l, python))
            return Notation::Python;
        if (std::regex_match(l, java))
            return Notation::Java;
    }
    // Also the answer for an empty text and for one where no line fits either pattern.
    return Notation::Board;
}

std::optional<Program> parseProgram(std::string_view text, TextError *error)
{
    TextError ignored;
    // Callers may pass null; from here on error can be written to without asking.
    error = error ? error : &ignored;
    Builder b;
    b.text = text;
    if (!read<grammar::text>(text, b, error, "Definition"))
        return std::nullopt;
    try {
        // Runs after the whole text has been read, when all definitions are known. Its Problems
        // carry a byte in the same text, so they are placed like those of the parser.
        check(b.program);
    } catch (const Problem &p) {
        *error = {p.message, positionOf(text, p.byte)};
        error->message = where(error->position, error->message);
        return std::nullopt;
    }
    // A member of a local is not moved by a plain return; without std::move the whole program
    // would be copied.
    return std::move(b.program);
}

namespace {

// Being a Builder, it takes the same actions for arguments as a definition does. No group is
// opened for the call itself, so its arguments remain on the operand stack.
struct CallState : Builder {
    std::string name;
    TextPosition namePosition;
};

template <>
struct CallAction<grammar::call_name> {
    template <class Input>
    static void apply(const Input &in, CallState &s)
    {
        s.name = in.string();
        s.namePosition = here(in, s);
    }
};

} // namespace

// Reads one call and checks it against the program: the function must exist and the number of
// arguments must fit. Nothing is evaluated here.
std::optional<CallRequest> parseCall(const Program &program, std::string_view text, TextError *error)
{
    TextError ignored;
    error = error ? error : &ignored;
    CallState s;
    s.text = text;
    // Fills *error with the place in the call's text, both in words and as a position, and gives
    // the empty result to return.
    const auto fail = [&](const std::string &message, const TextPosition &p) {
        *error = {where(p, message), p};
        return std::nullopt;
    };
    try {
        std::size_t bad = 0;
        if (text.size() > 100000)
            return fail(texts::say("Notation", "Aufruf zu lang"), {});
        if (!validUtf8(text, &bad))
            return fail(texts::say("Notation", "kein gültiger UTF-8-Text"), positionOf(text, bad));
        if (const auto deep = tooDeep(text))
            return fail(texts::fill(texts::say("Notation", "Klammern zu tief geschachtelt (höchstens %1)"),
                                    {std::to_string(deepestNesting)}),
                        positionOf(text, *deep));
        pegtl::memory_input<pegtl::tracking_mode::eager> in(text.data(), text.size(), "Aufruf");
        pegtl::parse<grammar::call_text, CallAction, Control>(in, s);
    } catch (const pegtl::parse_error &e) {
        const auto &p = e.positions().front();
        return fail(texts::say("Notation", std::string(e.message()).c_str()) + found(text, p.byte),
                    at(text, p.byte, p.line, p.column));
    } catch (const Problem &p) {
        return fail(p.message, positionOf(text, p.byte));
    }
    const auto f = program.find(s.name);
    if (!f)
        return fail(reading::unknownFunction(program, s.name), s.namePosition);
    const std::size_t want = program.definitions[*f].parameters.size();
    // What is left on the stack after parsing is one operand for each argument.
    if (s.operands.size() != want)
        return fail(texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                                {s.name, arguments(want), std::to_string(s.operands.size())})
                        + reading::decimalComma(text),
                    s.namePosition);
    CallRequest request;
    request.definition = *f;
    for (Expression &a : s.operands) {
        // Three kinds of argument: a truth value, a number, and a literal, which here means
        // anything else.
        const bool truth = a.kind == Expression::Kind::Truth, literal = !truth && a.kind != Expression::Kind::Number;
        request.truths.push_back(truth);
        // arguments gets an entry in every case, to keep the indices equal: 1 or 0 for a truth
        // value, the number itself, or a 0 that holds the place of a literal.
        request.arguments.push_back(truth ? mpz_class(a.truth ? 1 : 0) : literal ? mpz_class(0) : a.number);
        if (literal) {
            // literals stays empty until the first literal comes and then has one slot per
            // argument. For f(3, "ab") arguments is 3, 0 and the word lies in literals[1].
            // Resizing again for a later literal changes nothing.
            request.literals.resize(s.operands.size());
            request.literals[request.arguments.size() - 1] = std::move(a);
        }
    }
    return request;
}
