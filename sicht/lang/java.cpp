// Reading a Java text: PEGTL's parse tree of the grammar, then the classes,
// constants and methods in it, each method's body typed as javac types it,
// and the calls main makes.

#include "java.h"

#include "javagrammar.h"
#include "javareading.h"
#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>


namespace {

namespace pegtl = tao::pegtl;
namespace jg = javagrammar;
using namespace javareading;

// ---- Reading with PEGTL ----------------------------------------------------

// How deep statements and expressions nest while being read.
struct Depth {
    // The two counters are limited separately, each by deepestNesting.
    int statements = 0;
    int expressions = 0;
};

// What `must` found missing, for the sentence that says so.
struct Missing {
    // Still untranslated; syntaxError looks up the translation when it builds the sentence.
    const char *message;
    // Where the parser stood when it gave up. syntaxError may move the place it reports to an
    // earlier one.
    std::size_t byte;
    bool semicolon = false; // points at the end of what stands before
    char closes = 0;        // ')' or '}': may point at the one it closes
    bool unclosed = false;  // a comment or string: points at its start
};

// The default for rules without a sentence of their own: a null message, for which Raise puts in a
// general one.
template <class Rule>
struct Expectation {
    static constexpr const char *message = nullptr;
};
// Each line below specialises Expectation for one grammar rule. A rule that is used with `must`
// but has no line here is reported as an unexpected character.
#define EXPECT(rule, text) \
    template <> \
    struct Expectation<jg::rule> { \
        static constexpr const char *message = text; \
    }
EXPECT(expect_expression, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_unary, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_product, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_sum, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_relation, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_equality, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_conjunction, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_conditional, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_close, TRANSLATABLE("Java", "„)“ erwartet"));
EXPECT(expect_bracket, TRANSLATABLE("Java", "„]“ erwartet"));
EXPECT(expect_colon, TRANSLATABLE("Java", "„:“ erwartet: nach „a ? b“ folgt „: c“"));
EXPECT(expect_member, TRANSLATABLE("Java", "Nach dem Punkt steht ein Name"));
EXPECT(expect_statement, TRANSLATABLE("Java", "Anweisung erwartet"));
EXPECT(expect_semicolon, TRANSLATABLE("Java", "Hier fehlt das Semikolon „;“ am Ende der Anweisung"));
EXPECT(expect_block_close, TRANSLATABLE("Java", "Anweisung oder „}“ erwartet"));
EXPECT(expect_condition_open, TRANSLATABLE("Java", "Die Bedingung steht in Klammern, etwa „if (n == 0)“"));
EXPECT(expect_for_open, TRANSLATABLE("Java", "„(“ erwartet: for (int i = 0; i < n; i++)"));
EXPECT(expect_initial, TRANSLATABLE("Java", "Ausdruck erwartet"));
EXPECT(expect_initializer_close, TRANSLATABLE("Java", "„}“ erwartet: die Werte des Arrays stehen durch Kommas getrennt in { … }"));
EXPECT(declarator, TRANSLATABLE("Java", "Name einer Variablen erwartet"));
EXPECT(parameter_name, TRANSLATABLE("Java", "Name des Parameters erwartet, etwa „int n“"));
EXPECT(parameter, TRANSLATABLE("Java", "Parameter erwartet, etwa „int n“"));
EXPECT(expect_body, TRANSLATABLE("Java", "„{“ erwartet: hier beginnt der Rumpf der Methode"));
EXPECT(expect_member_part, TRANSLATABLE("Java", "Methode erwartet, etwa „static int fak(int n) { … }“"));
EXPECT(expect_class_open, TRANSLATABLE("Java", "„{“ erwartet: hier beginnt die Klasse"));
EXPECT(expect_class_close, TRANSLATABLE("Java", "Methode oder „}“ erwartet"));
EXPECT(end_of_text, TRANSLATABLE("Java", "Klasse oder Methode erwartet, etwa „static int fak(int n) { … }“"));
EXPECT(comment_end, TRANSLATABLE("Java", "Der Kommentar „/*“ endet nie: es fehlt „*/“"));
EXPECT(string_end, TRANSLATABLE("Java", "Der Text endet nicht in dieser Zeile: es fehlt das schließende „\"“"));
#undef EXPECT

// PEGTL calls raise when a rule under `must` does not match. Throwing Missing instead of PEGTL's
// own error carries the place and the hints that syntaxError needs to choose its sentence.
template <class Rule>
struct Raise : pegtl::normal<Rule> {
    template <class Input, class... States>
    [[noreturn]] static void raise(const Input &in, States &&...)
    {
        const char *message = Expectation<Rule>::message;
        Missing m{message ? message : TRANSLATABLE("Java", "Unerwartetes Zeichen"), in.position().byte};
        // These flags depend on the rule's type, so a rule that is renamed or split in the grammar
        // must be changed here too, or its error loses its better position.
        m.semicolon = std::is_same_v<Rule, jg::expect_semicolon>;
        m.closes = std::is_same_v<Rule, jg::expect_close> ? ')'
                   : std::is_same_v<Rule, jg::expect_block_close> || std::is_same_v<Rule, jg::expect_class_close>
                       ? '}'
                       : 0;
        m.unclosed = std::is_same_v<Rule, jg::comment_end> || std::is_same_v<Rule, jg::string_end>;
        throw m;
    }
};

// The control class handed to the parser. Rules whose depth is counted get specialisations below,
// and these must still derive from Raise to keep the error sentences.
template <class Rule>
struct Control : Raise<Rule> {
};

// Counts how deep one kind of rule is nested while the parser descends, which it does on the C++
// stack; without a bound, a long row of opening brackets could exhaust it. start adds a level, and
// success or failure takes it back.
template <class Rule, int Depth::*count>
struct Nesting : Raise<Rule> {
    template <class Input>
    static void start(const Input &in, Depth &d)
    {
        // A nesting of exactly deepestNesting levels is still read, the next level is refused. The
        // exception ends the whole parse, so the counter need not be put back.
        if (++(d.*count) > deepestNesting)
            throw Problem{texts::fill(texts::say("Java", "Zu tief geschachtelt (höchstens %1 Ebenen)"),
                                      {std::to_string(deepestNesting)}),
                          in.position().byte};
    }
    template <class Input>
    static void success(const Input &, Depth &d)
    {
        --(d.*count);
    }
    template <class Input>
    static void failure(const Input &, Depth &d)
    {
        --(d.*count);
    }
};
template <> struct Control<jg::statement> : Nesting<jg::statement, &Depth::statements> {};
// Expressions, conditionals and array initializers share one counter, so any mix of them nested in
// each other adds up to the same limit.
template <> struct Control<jg::expression> : Nesting<jg::expression, &Depth::expressions> {};
template <> struct Control<jg::conditional> : Nesting<jg::conditional, &Depth::expressions> {};
template <> struct Control<jg::array_initializer> : Nesting<jg::array_initializer, &Depth::expressions> {};

// Constructs refused as soon as they are read, so the first one in the text
// is the one named.
template <class Rule>
struct Action : pegtl::nothing<Rule> {
};
// Takes a function, not a text, so that the sentence is looked up when the construct is met. PEGTL
// runs an action as soon as its rule matches, even inside an alternative it might still give up,
// so a refused rule must match only where the construct is really meant.
template <const char *(*say)()>
struct Refuse {
    template <class Input>
    static void apply(const Input &in, Depth &)
    {
        throw Problem{say(), in.position().byte};
    }
};
// Makes a function that fetches the sentence and an Action that throws it. Both are named after
// the rule, so a rule can be listed just once.
#define REFUSE(rule, sentence) \
    inline const char *refuse_##rule() { return texts::kept("Java", sentence); } \
    template <> \
    struct Action<jg::rule> : Refuse<refuse_##rule> {}
REFUSE(floating, TRANSLATABLE("Java", "Eine Kommazahl ist in Java ein double, der gerundet wird; Torvex rechnet genau, mit ganzen "
                 "Zahlen: nimm int, long oder BigInteger"));
REFUSE(complement, TRANSLATABLE("Java", "Bitoperatoren (~, &, |, ^, <<, >>) nimmt Torvex nicht: es rechnet mit + - * / %"));
REFUSE(generic, TRANSLATABLE("Java", "Generics („<…>“) nimmt Torvex nicht: es zeigt Funktionen über int, long, boolean und BigInteger"));
REFUSE(method_reference, TRANSLATABLE("Java", "Methodenreferenzen (::) nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein "
                         "von ihren Argumenten abhängt"));
REFUSE(instanceof_word, TRANSLATABLE("Java", "instanceof fragt nach der Klasse eines Objekts – das nimmt Torvex nicht: es zeigt "
                        "Funktionen, deren Ergebnis allein von ihren Argumenten abhängt"));
REFUSE(null_word, TRANSLATABLE("Java", "null, kein Objekt, nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein von ihren "
                  "Argumenten abhängt"));
REFUSE(this_word, TRANSLATABLE("Java", "this und super meinen ein Objekt – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis "
                  "allein von ihren Argumenten abhängt; schreibe static-Methoden"));
REFUSE(throws_clause, TRANSLATABLE("Java", "throws kündigt Ausnahmen (exceptions) an – das nimmt Torvex nicht: es zeigt Funktionen, "
                      "deren Ergebnis allein von ihren Argumenten abhängt"));
REFUSE(nested_class, TRANSLATABLE("Java", "Eine Klasse, ein interface oder enum in einer Klasse nimmt Torvex nicht: es zeigt "
                     "static-Methoden, deren Ergebnis allein von ihren Argumenten abhängt"));
REFUSE(inheritance, TRANSLATABLE("Java", "Vererbung (extends, implements) nimmt Torvex nicht: es zeigt static-Methoden, deren Ergebnis "
                    "allein von ihren Argumenten abhängt"));
#undef REFUSE
template <>
struct Action<jg::untyped_method> {
    template <class Input>
    static void apply(const Input &in, Depth &)
    {
        std::string name = in.string();
        // The rule matches more than the name, so the text is cut at the first blank, bracket or
        // slash, the slash because a comment may follow the name. "fak (int n)" gives "fak".
        name = name.substr(0, name.find_first_of(" \t\r\n(/"));
        throw Problem{texts::fill(texts::say("Java", "Vor „%1“ fehlt der Ergebnistyp, etwa „static int %1(…)“ "
                                                     "(return type required)"),
                                  {name}),
                      in.position().byte};
    }
};
template <>
struct Action<jg::label> {
    template <class Input>
    static void apply(const Input &in, Depth &)
    {
        std::string name = in.string();
        // Cut like a method's name, but at the colon: "aussen: for" gives "aussen".
        name = name.substr(0, name.find_first_of(" \t\r\n:/"));
        throw Problem{refused(texts::fill(texts::say("Java", "Die Sprungmarke „%1“ (label)"), {name})),
                      in.position().byte};
    }
};
template <>
struct Action<jg::refused_word> {
    template <class Input>
    static void apply(const Input &in, Depth &)
    {
        const std::string word = in.string();
        const std::size_t byte = in.position().byte;
        if (word == "do")
            throw Problem{texts::say("Java", "do … while nimmt Torvex nicht: schreibe die Schleife mit while"), byte};
        // case and default are answered like switch itself, since a student has to rewrite the
        // whole construct.
        if (word == "switch" || word == "case" || word == "default")
            throw Problem{texts::say("Java", "switch nimmt Torvex nicht: schreibe die Fälle mit if und else if"), byte};
        if (word == "try" || word == "throw")
            throw Problem{refused(texts::say("Java", "Ausnahmen (exceptions) mit try, catch und throw")), byte};
        if (word == "synchronized")
            throw Problem{refused(texts::say("Java", "synchronized, für mehrere Threads,")), byte};
        if (word == "assert")
            throw Problem{refused(texts::say("Java", "assert, eine Prüfung zur Laufzeit,")), byte};
        // Whatever word is left is taken for a class, interface or enum. A new word in the
        // grammar's rule needs a test of its own above this line.
        throw Problem{refused(texts::say("Java", "Eine Klasse, ein interface oder enum in einer Methode")), byte};
    }
};

// Decides which rules become nodes. A rule not listed leaves no node, and its children move up to
// its parent. The code below picks children by position, so adding or removing a rule here shifts
// those positions. The folded rules vanish where they have a single child: a plain 5 arrives as an
// integer node, while -5 stays a unary node with the sign and the number as its two children.
template <class Rule>
using Selector = pegtl::parse_tree::selector<
    Rule,
    pegtl::parse_tree::store_content::on<
        jg::type_word, jg::primitive, jg::dims, jg::ellipsis, jg::type, jg::integer, jg::string_literal, jg::character,
        jg::array_initializer, jg::item_target, jg::foreach_statement, jg::foreach_variable,
        jg::truth_true, jg::truth_false, jg::paren, jg::call, jg::call_name, jg::variable, jg::arguments,
        jg::array_size, jg::new_object, jg::member, jg::selector, jg::index, jg::increment, jg::negative,
        jg::positive, jg::not_sign, jg::cast, jg::op_mul, jg::op_div, jg::op_mod, jg::op_add, jg::op_sub, jg::op_le,
        jg::op_ge, jg::op_lt, jg::op_gt, jg::op_eq, jg::op_ne, jg::op_and, jg::op_or, jg::instanceof_word, jg::block,
        jg::block_close, jg::condition, jg::if_statement, jg::else_if, jg::else_part, jg::while_statement,
        jg::for_statement, jg::for_init, jg::for_condition, jg::for_update, jg::return_statement,
        jg::break_statement, jg::continue_statement, jg::jump_label, jg::empty_statement, jg::declaration_statement,
        jg::declaration, jg::declarator, jg::declared, jg::expression_statement, jg::assignment, jg::target,
        jg::assign_op, jg::post_increment, jg::pre_increment, jg::modifier, jg::method, jg::method_name,
        jg::parameters, jg::parameter, jg::parameter_name, jg::field, jg::class_member, jg::loose_member,
        jg::class_declaration, jg::class_name, jg::import_declaration, jg::imported>,
    // A statement is selected, though always folded, so that its depth is counted.
    pegtl::parse_tree::fold_one::on<jg::statement, jg::expression, jg::conditional, jg::disjunction, jg::conjunction,
                                    jg::equality, jg::relation, jg::sum, jg::product, jg::unary, jg::postfix>>;

// ---- Saying what is wrong --------------------------------------------------

// Walks the text as Java's tokens lie, past comments, strings and
// characters, up to `byte`: the bracket `close` would close there, and
// where the last token before it ends. A brace closed on a line indented
// less than its own stands for the one a student forgot to close: the
// brace meant for an outer block closed it instead.
struct Scan {
    std::optional<std::size_t> opener;
    // Only the first such brace is kept, and it counts only if some brace is still open at the end
    // of the scan.
    std::optional<std::size_t> misplaced;
    std::optional<std::size_t> unclosed; // a comment or string never closed
    // Stays 0 if no token comes before the place.
    std::size_t lastEnd = 0;
};
// Walks once from the start of the text, keeping a stack of the open brackets of the one kind
// asked for. Callers that want only lastEnd or unclosed may pass either bracket.
Scan scan(std::string_view text, std::size_t byte, char close)
{
    const char open = close == ')' ? '(' : '{';
    // Gives the number of blanks and tabs before the place's line begins its text, a tab counting
    // as one, and tells through `first` whether the place itself begins that text.
    const auto indent = [&](std::size_t at, bool *first) {
        // At 0 there is nothing before to search, and at - 1 would wrap round to the largest
        // number.
        const std::size_t line = at == 0 ? 0 : text.rfind('\n', at - 1) + 1; // npos + 1 is 0
        std::size_t k = line;
        while (k < at && (text[k] == ' ' || text[k] == '\t'))
            ++k;
        *first = k == at;
        return k - line;
    };
    std::vector<std::size_t> opened;
    Scan s;
    for (std::size_t i = 0; i < byte && i < text.size();) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // A comment in the last line has no line break after it; min turns npos into the end
            // of the text.
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos)
                s.unclosed = i;
            // An unclosed comment swallows the rest, so the scan ends here.
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '"' || c == '\'') {
            std::size_t k = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. That step can carry k past the end of the text, which is why the test below
            // uses >=.
            while (k < text.size() && text[k] != c && text[k] != '\n')
                k += text[k] == '\\' ? 2 : 1;
            if (k >= text.size() || text[k] != c)
                s.unclosed = i;
            // An unclosed string ends with its line, and the scan goes on in the next one.
            i = std::min(k + 1, text.size());
            s.lastEnd = i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            if (c == open) {
                opened.push_back(i);
            } else if (c == close && !opened.empty()) {
                bool closerFirst = false, ignored = false;
                // Say an if at indent 4 opens a brace that is never closed, and the method's own
                // brace at indent 0 comes next. It closes the if's brace on the stack, and as 0 <
                // 4 the if's brace is noted as the misplaced one. closerFirst is tested last
                // because the call to indent sets it.
                if (close == '}' && !s.misplaced && indent(i, &closerFirst) < indent(opened.back(), &ignored)
                    && closerFirst)
                    s.misplaced = opened.back();
                opened.pop_back();
            }
            // Every other character moves the end of the last token on by one; blanks and comments
            // leave it where it is.
            s.lastEnd = ++i;
        }
    }
    // The misplaced brace goes before the one left open: the latter is often an outer brace whose
    // closer was used up further in.
    if (!opened.empty())
        s.opener = s.misplaced ? s.misplaced : opened.back();
    return s;
}

// An operator of Java that Torvex does not take, standing at `byte`.
std::optional<std::string> unsupported(std::string_view text, std::size_t byte)
{
    // substr throws when it starts past the end, so the place is held within the text.
    const std::string_view rest = text.substr(std::min(byte, text.size()));
    const auto starts = [&](std::string_view s) { return rest.substr(0, s.size()) == s; };
    // Looks past blanks for an arrow behind a closing bracket, since reading "(x) -> x" may stop
    // at the bracket. The arrow is only looked up when the rest starts with ")", so `after` can't
    // lie past its end.
    std::size_t after = 1;
    while (after < rest.size() && std::isspace(static_cast<unsigned char>(rest[after])))
        ++after;
    if (starts("->") || (starts(")") && rest.substr(after, 2) == "->"))
        return refused(texts::say("Java", "Ein Lambda-Ausdruck (->)"));
    // Must come before the tests for a single & or |, with which these texts begin as well.
    if (starts("&&=") || starts("||"))
        return std::nullopt;
    if (starts("&") || starts("|") || starts("^") || starts("<<") || starts(">>"))
        return texts::say("Java", "Bitoperatoren (~, &, |, ^, <<, >>) nimmt Torvex nicht: es rechnet mit + - * / %");
    if (starts("=") && !starts("=="))
        return texts::say("Java", "Hier steht „=“, eine Zuweisung; vergleichen schreibt man in Java mit „==“");
    // Only the sentence is taken from the problem, so the place given to it does not matter.
    if (starts("++") || starts("--"))
        return incrementAlone(0).message;
    return std::nullopt;
}

// Turns what the parser missed into one sentence and one place. The order of the cases matters: an
// unclosed comment or string explains everything after it, then an operator that is not taken, and
// only then the missing token itself.
TextError syntaxError(const Reader &r, const Missing &m)
{
    std::size_t byte = std::min(m.byte, r.text.size());
    std::string message;
    if (m.unclosed) {
        message = texts::say("Java", m.message);
        // The parser gave up where the comment or string should have ended; scan finds where it
        // began. The bracket passed here plays no part.
        byte = scan(r.text, byte, ')').unclosed.value_or(byte);
    } else if (const auto other = unsupported(r.text, byte); other && !m.closes && !m.semicolon) {
        message = *other;
    } else if (const auto assigned = unsupported(r.text, byte); assigned && (m.closes == ')' || m.semicolon)) {
        // With the case above, an operator found at the place is reported for everything except a
        // missing "}". Where ")" was expected and "=" stands, as may happen in "if (n = 0)", the
        // answer explains "==" instead of asking for a bracket.
        message = *assigned;
    } else if (m.semicolon) {
        message = texts::say("Java", m.message);
        // Points behind the last token, not at the next one. For "int x = 5" with a return in the
        // following line, the mark goes behind the 5.
        byte = scan(r.text, byte, ')').lastEnd;
    } else if (m.closes) {
        const bool endOfText = byte >= r.text.size();
        const char there = endOfText ? 0 : r.text[byte];
        const Scan s = scan(r.text, byte, m.closes);
        // The open bracket is blamed only where nothing could still close it sensibly: at the end
        // of the text or before ";", "{" or "}". Otherwise the unexpected text itself is named.
        if (s.opener && (endOfText || there == ';' || there == '{' || there == '}')) {
            message = m.closes == ')' ? texts::say("Java", "Zu dieser „(“ fehlt die schließende „)“")
                                      : texts::say("Java", "Zu dieser „{“ fehlt die schließende „}“");
            byte = *s.opener;
        } else {
            message = texts::say("Java", m.message) + reading::found(r.text, byte);
            if (r.text.substr(byte, 4) == "else")
                message += texts::say("Java", " – zu diesem else gehört kein if: steht davor ein „;“ zu viel oder "
                                              "fehlen geschweifte Klammern?");
        }
    } else {
        message = texts::say("Java", m.message) + reading::found(r.text, byte);
    }
    const TextPosition p = r.places(byte);
    // Worked out from the byte as the cases above have moved it, so sentence and mark agree.
    return {where(p, message), p};
}

// ---- The text's parts ------------------------------------------------------

bool has(const Reader &r, const Node &n, std::string_view modifier)
{
    return std::any_of(n.children.begin(), n.children.end(),
                       [&](const auto &c) { return c->template is_type<jg::modifier>() && r.written(*c) == modifier; });
}

// Looks at direct children only and gives the first that fits, or null. Callers that dereference
// the result rely on the grammar for that child.
const Node *child(const Node &n, auto is)
{
    for (const auto &c : n.children)
        if (is(*c))
            return c.get();
    return nullptr;
}

// A literal as the call field reads it: 5, true, "otto", [5, 2, 9].
std::optional<std::string> callText(const Expression &e)
{
    using K = Expression::Kind;
    if (e.kind == K::Number)
        return e.number.get_str();
    // A negative number is read as a minus applied to a number; the call field wants it as one
    // literal, so the two are joined to "-5".
    if (e.kind == K::Negate && e.operands.size() == 1 && e.operands[0].kind == K::Number)
        return mpz_class(-e.operands[0].number).get_str();
    if (e.kind == K::Truth)
        return std::string(e.truth ? "true" : "false");
    if (e.kind == K::Word) {
        std::string quoted = "\"";
        for (const char c : e.name) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return std::nullopt; // a line break or tab has no place in the one-line call field
            // Quotes and backslashes get a backslash of their own, so the call field can tell them
            // from the closing quote.
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        return quoted + "\"";
    }
    if (e.kind == K::List) {
        std::string list = "[";
        for (std::size_t i = 0; i < e.operands.size(); ++i) {
            // Lists may be nested. One element that is no literal makes the whole list none.
            const auto element = callText(e.operands[i]);
            if (!element)
                return std::nullopt;
            list += (i ? ", " : "") + *element;
        }
        return list + "]";
    }
    return std::nullopt;
}

// What main passes: its literals, and its locals given a literal and never
// changed, by name.
using Literals = std::map<std::string, std::pair<std::string, Type>, std::less<>>;

// A literal argument as main passes it: its text and type.
std::optional<std::pair<std::string, Type>> argumentText(Reader &r, const Node &n, const Literals &locals)
{
    // Brackets change nothing about the value, so ((5)) is as much a literal as 5.
    if (n.is_type<jg::paren>())
        return argumentText(r, *n.children.front(), locals);
    Type type = Type::Int;
    // Braces evaluate from left to right, so `type` is read only after literal has had its address
    // to set it.
    if (n.is_type<jg::integer>())
        return std::pair{literal(r, n, false, &type).number.get_str(), type};
    // The sign goes in together with the digits, because Java allows 2147483648 as an int only
    // under a minus.
    if (n.is_type<jg::unary>() && n.children.size() == 2 && n.children[0]->is_type<jg::negative>()
        && n.children[1]->is_type<jg::integer>())
        return std::pair{literal(r, *n.children[1], true, &type).number.get_str(), type};
    if (n.is_type<jg::truth_true>() || n.is_type<jg::truth_false>())
        return std::pair{std::string(n.is_type<jg::truth_true>() ? "true" : "false"), Type::Boolean};
    if (n.is_type<jg::variable>()) {
        // Locals are asked first, as a local hides a constant of the same name.
        if (const auto local = locals.find(r.written(n)); local != locals.end())
            return local->second;
        const auto c = r.constants.find(std::string(r.written(n)));
        if (c == r.constants.end())
            return std::nullopt;
        // declareConstant lets in numbers and truth values only, so these two cases cover every
        // constant.
        const Expression &v = c->second.value;
        return std::pair{v.kind == Expression::Kind::Truth ? std::string(v.truth ? "true" : "false") : v.number.get_str(),
                         c->second.type};
    }
    if (n.is_type<jg::postfix>() || n.is_type<jg::new_object>() || n.is_type<jg::string_literal>()) {
        // BigInteger.valueOf(20), new BigInteger("20"), "otto", new int[]{5, 2}: read as a body reads them.
        Definition scratch;
        // An empty definition and method: the value is read with no parameters or locals known.
        Method none;
        Body body{r, scratch, none};
        // A refusal here only means that the argument is no literal. The call is then not offered,
        // but the text as a whole stays readable.
        try {
            const Typed t = body.value(n);
            if (const auto text = callText(t.e))
                return std::pair{*text, t.type};
        } catch (const Problem &) {
        }
    }
    return std::nullopt;
}

// main's locals with a literal first value (int[] a = {5, 2, 9}) that main
// never changes: passed on, they are that literal.
Literals mainLiterals(Reader &r, const Node &main)
{
    // Candidates and changed names are gathered in one walk and subtracted at the end, so it does
    // not matter in which order the walk meets them. "int n = 5; n++;" puts n into both, and
    // fak(n) is not offered.
    Literals found;
    std::vector<std::string> changed;
    Definition scratch;
    Method none;
    Body body{r, scratch, none};
    // Methods that write into the array they are given. They are recognised by name alone,
    // whatever stands before the dot.
    static constexpr std::string_view changing[] = {"sort", "fill", "setAll", "parallelSort", "parallelSetAll",
                                                    "parallelPrefix"};
    std::vector<const Node *> todo{&main};
    while (!todo.empty()) {
        const Node &c = *todo.back();
        todo.pop_back();
        for (const auto &k : c.children)
            todo.push_back(k.get());
        if (c.is_type<jg::declaration>()) {
            // Child 0 is the type all the declarators share; the variables start at 1.
            for (std::size_t i = 1; i < c.children.size(); ++i) {
                const Node &declarator = *c.children[i];
                const std::string name(r.written(*declarator.children.at(0)));
                const Node &value = *declarator.children.back();
                // Counts brackets written behind the name: in "int a[] = {1}" they belong to a's
                // type as well.
                const auto dims = std::size_t(std::count_if(declarator.children.begin(), declarator.children.end(),
                                                            [](const auto &d) { return d->template is_type<jg::dims>(); }));
                std::optional<std::pair<std::string, Type>> text;
                // The value is the last child. A declarator with nothing but a name, or ending in
                // brackets, has no value.
                if (declarator.children.size() > 1 && !value.is_type<jg::dims>()) {
                    // A value that can't be read leaves `text` empty, which puts the name among
                    // the changed ones below.
                    try {
                        const Type type = typeOf(r, *c.children.at(0), dims);
                        const Typed t = body.valueOf(value, type);
                        if (const auto written = callText(t.e))
                            text = std::pair{*written, type};
                    } catch (const Problem &) {
                    }
                }
                if (!text || !found.emplace(name, *text).second)
                    changed.push_back(name); // none, or declared twice: which is meant is not plain
            }
        } else if (c.is_type<jg::assignment>() || c.is_type<jg::post_increment>() || c.is_type<jg::pre_increment>()) {
            // In ++n the sign comes first, so the target is child 1; in n++ and n = 3 it is child
            // 0.
            const Node &target = *c.children.at(c.is_type<jg::pre_increment>() ? 1 : 0);
            // Writing to a[0] changes the list that a stands for, so the array's name is what
            // counts as changed.
            const Node &named = target.is_type<jg::item_target>() ? *target.children.at(0) : target;
            changed.emplace_back(r.written(named));
        } else if (c.is_type<jg::selector>() && c.children.size() == 2
                   && std::find(std::begin(changing), std::end(changing), r.written(*c.children[0]))
                          != std::end(changing)) {
            // Each plain variable among the arguments counts as changed, not just the array; that
            // can only lose a literal, never keep a wrong one.
            for (const auto &a : c.children[1]->children)
                if (a->is_type<jg::variable>())
                    changed.emplace_back(r.written(*a));
        }
    }
    for (const std::string &name : changed)
        found.erase(name);
    return found;
}

// The calls main makes with literal arguments, in the order written.
void collectCalls(Reader &r, const Node &n)
{
    // Worked out over the whole of main first, so that a change written after a call counts too.
    const Literals locals = mainLiterals(r, n);
    std::vector<const Node *> todo{&n};
    while (!todo.empty()) {
        const Node &c = *todo.back();
        todo.pop_back();
        const Node *name = nullptr, *arguments = nullptr;
        // Two ways of writing a call are known: fak(5), and Main.fak(5) where the name before the
        // dot is a class of this text.
        if (c.is_type<jg::call>()) {
            name = c.children.at(0).get();
            arguments = c.children.at(1).get();
        } else if (c.is_type<jg::postfix>() && c.children.size() >= 2 && c.children[0]->is_type<jg::variable>()
                   && std::find(r.classes.begin(), r.classes.end(), r.written(*c.children[0])) != r.classes.end()
                   && c.children[1]->children.size() == 2) {
            name = c.children[1]->children[0].get();
            arguments = c.children[1]->children[1].get();
        } else if (c.is_type<jg::new_object>()) {
            Definition scratch;
            Method none;
            Body body{r, scratch, none};
            (void)body.value(c); // refuses anything but a BigInteger or an array
        }
        // declareMethod records a void main only as a block to walk, so looking it up as a method
        // would fail.
        if (name && r.written(*name) != "main") {
            const std::string called(r.written(*name));
            const auto m = r.methods.find(called);
            if (m == r.methods.end())
                throw Problem{reading::unknownFunction(r.program, called), r.byteOf(*name)};
            // Name and number of arguments are checked for every call found, even one that can't
            // be offered because its arguments are no literals.
            if (arguments->children.size() != m->second.parameters.size())
                throw wrongCount(called, m->second.parameters.size(), arguments->children.size(), r.byteOf(*name));
            std::string text = called + "(";
            bool literal = true;
            // Stops at the first argument that is no literal, since the call can't be offered any
            // more.
            for (std::size_t i = 0; i < arguments->children.size() && literal; ++i) {
                const auto a = argumentText(r, *arguments->children[i], locals);
                literal = a.has_value();
                if (literal) {
                    // Called for its check alone: it gets the chance to refuse an argument whose
                    // type does not suit the parameter.
                    convert(r, a->second, m->second.parameters[i], r.byteOf(*arguments->children[i]));
                    text += (i ? ", " : "") + a->first;
                }
            }
            if (literal) {
                // A call made of literals has no further call inside, so its children are skipped.
                // One with other arguments is walked on: fak(fak(3)) gives the call fak(3).
                r.program.calls.push_back(text + ")");
                continue;
            }
        }
        // Pushed in reverse, so that the stack hands them back in the order written, which the
        // list of calls keeps.
        for (auto it = c.children.rbegin(); it != c.children.rend(); ++it)
            todo.push_back(it->get());
    }
}

// Points into the parse tree, so it may be used only while that tree lives.
struct Pending {
    const Node *method;
    const Node *block;
};

// A method's header: its definition, with the lines it spans.
void declareMethod(Reader &r, const Node &member, const Node &method, bool inClass, std::vector<Pending> *bodies,
                   std::vector<const Node *> *mains)
{
    const Node &name = *child(method, [](const Node &c) { return c.is_type<jg::method_name>(); });
    const std::string written(r.written(name));
    const Node &typeNode = *child(method, [](const Node &c) { return c.is_type<jg::type>(); });
    const Node &parameters = *child(method, [](const Node &c) { return c.is_type<jg::parameters>(); });
    const Node &block = *child(method, [](const Node &c) { return c.is_type<jg::block>(); });
    // main becomes no definition; only its block is kept, for collectCalls. A main with another
    // result type goes on as an ordinary method. As this comes before the test for static, a main
    // without it is accepted.
    if (written == "main" && r.written(typeNode).substr(0, 4) == "void") {
        mains->push_back(&block);
        return;
    }
    // A method written outside any class needs no static, as there is no object it could belong
    // to.
    if (inClass && !has(r, member, "static"))
        throw Problem{refused(texts::fill(texts::say("Java", "Die Methode „%1“ ist nicht static: sie gehört zu einem "
                                                             "Objekt"),
                                          {written})),
                      r.byteOf(name)};
    if (has(r, member, "abstract") || has(r, member, "native"))
        throw Problem{refused(texts::say("Java", "Eine Methode ohne Rumpf (abstract, native)")), r.byteOf(member)};
    Method m;
    // The index the definition will have once it is pushed at the end; nothing in between may add
    // another one.
    m.definition = r.program.definitions.size();
    m.result = typeOf(r, typeNode);
    Definition d;
    d.name = written;
    d.position = r.at(name);
    if (m.result == Type::Char)
        throw Problem{texts::fill(texts::say("Java", "Ein char als %1 nimmt Torvex nicht: nimm einen String aus einem "
                                                     "Zeichen"),
                                  {texts::say("Java", "Ergebnis")}),
                      r.byteOf(typeNode)};
    d.resultBits = slotBits(m.result);
    for (const auto &p : parameters.children) {
        const Node &pname = *child(*p, [](const Node &c) { return c.is_type<jg::parameter_name>(); });
        const std::string pwritten(r.written(pname));
        // Brackets may stand behind the parameter's name, as in "int a[]"; they are counted into
        // its type.
        const std::size_t dims = std::size_t(std::count_if(p->children.begin(), p->children.end(),
                                                           [](const auto &c) { return c->template is_type<jg::dims>(); }));
        const Type type = typeOf(r, *p->children.at(0), dims);
        if (type == Type::Char)
            throw Problem{texts::fill(texts::say("Java", "Ein char als %1 nimmt Torvex nicht: nimm einen String aus "
                                                         "einem Zeichen"),
                                      {texts::say("Java", "Parameter")}),
                          r.byteOf(*p)};
        if (type == Type::Void)
            throw Problem{texts::say("Java", "void ist kein Typ für einen Parameter: nimm int, long, boolean oder "
                                             "BigInteger"),
                          r.byteOf(*p)};
        if (std::find(d.parameters.begin(), d.parameters.end(), pwritten) != d.parameters.end())
            throw Problem{texts::fill(texts::say("Notation", "Parameter „%1“ steht zweimal da"), {pwritten}),
                          r.byteOf(pname)};
        // These three lists run in parallel, one element for each parameter. The interpreter takes
        // the width from parameterBits to check a typed argument, and collectCalls uses the types.
        d.parameters.push_back(pwritten);
        d.parameterBits.push_back(slotBits(type));
        m.parameters.push_back(type);
    }
    d.variables = d.parameters;
    // Its lines: from the header's first to the closing brace's.
    const TextPosition first = r.at(member), last = r.at(*block.children.back());
    d.firstLine = first.line;
    // Looks for the line break before the header, so that the first line keeps its indentation. At
    // byte 0 there is nothing to search.
    const std::size_t before = first.byte == 0 ? std::string_view::npos : r.text.rfind('\n', first.byte - 1);
    const std::size_t from = before == std::string_view::npos ? 0 : before + 1;
    // Takes the closing brace's line to its end, or to the end of the text if no line break
    // follows.
    std::size_t to = r.text.find('\n', last.byte);
    to = to == std::string_view::npos ? r.text.size() : to;
    std::string_view lines = r.text.substr(from, to - from);
    while (true) {
        const std::size_t end = lines.find('\n');
        std::string line(lines.substr(0, end));
        // Texts with Windows line ends leave a carriage return at the end of each line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        d.lines.push_back(std::move(line));
        if (end == std::string_view::npos)
            break;
        lines.remove_prefix(end + 1);
    }
    // Methods are kept by name alone, so a second one with other parameters counts as a duplicate
    // too. The test comes before the definition is pushed, so the index stored in the map always
    // names a real definition.
    const auto [it, fresh] = r.methods.emplace(written, m);
    if (!fresh)
        throw Problem{texts::fill(texts::say("Notation", "„%1“ ist schon in Zeile %2 definiert"),
                                  {written, std::to_string(r.program.definitions[it->second.definition].position.line)}),
                      r.byteOf(name)};
    r.program.definitions.push_back(std::move(d));
    // Pushed together with the definition, so that both lists have the same index for the same
    // method; readMembers depends on it.
    bodies->push_back({&method, &block});
}

// Takes a field only where no method could change it and no object owns it: final everywhere, and
// static as well inside a class. One field may declare several constants.
void declareConstant(Reader &r, const Node &member, const Node &field, bool inClass)
{
    const Node &typeNode = *field.children.at(0);
    if (!has(r, member, "final") || (inClass && !has(r, member, "static"))) {
        const Node &name = *field.children.at(1)->children.at(0);
        throw Problem{refused(texts::fill(has(r, member, "final")
                                              ? texts::say("Java", "Das Feld „%1“ ist nicht static: es gehört zu einem Objekt")
                                              : texts::say("Java", "Das Feld „%1“ ist nicht final: Methoden könnten es "
                                                                   "ändern"),
                                          {r.written(name)})),
                      r.byteOf(name)};
    }
    const Type type = typeOf(r, typeNode);
    Definition scratch;
    Method none;
    Body body{r, scratch, none};
    for (std::size_t i = 1; i < field.children.size(); ++i) {
        const Node &declarator = *field.children[i];
        const Node &name = *declarator.children.at(0);
        if (declarator.children.size() < 2)
            throw Problem{texts::fill(texts::say("Java", "Die Konstante „%1“ braucht einen Wert: „= 10“"),
                                      {r.written(name)}),
                          r.byteOf(name)};
        Typed v = body.valueOf(*declarator.children.back(), type);
        // Turns a minus applied to 5 into the single number -5, keeping the position of the minus.
        // It is built in a copy, because assigning to v.e replaces the operand it came from.
        if (v.e.kind == Expression::Kind::Negate && v.e.operands[0].kind == Expression::Kind::Number) {
            Expression negated = v.e.operands[0];
            negated.number = -negated.number;
            negated.position = v.e.position;
            v.e = std::move(negated);
        }
        // Tested after the minus has been folded, so negative numbers pass. argumentText relies on
        // a constant being one of these two kinds.
        if (v.e.kind != Expression::Kind::Number && v.e.kind != Expression::Kind::Truth)
            throw Problem{texts::say("Java", "Eine Konstante nimmt hier nur eine Zahl oder true und false als Wert"),
                          r.byteOf(*declarator.children.back())};
        v.e.bits = bitsOf(type);
        v.e.acts = false;
        const auto [it, fresh] = r.constants.emplace(std::string(r.written(name)), Constant{v.e, type});
        if (!fresh)
            throw defined(r.written(name), r.byteOf(name));
    }
}

// Works in passes: imports and classes, then all constants and headers, then the bodies, and last
// main's calls.
void readMembers(Reader &r, const Node &tree)
{
    std::vector<std::pair<const Node *, bool>> members; // with: in a class
    for (const auto &c : tree.children) {
        if (c->is_type<jg::import_declaration>()) {
            std::string imported;
            // Java allows blanks around the dots, so they are dropped before the name is compared.
            for (const char ch : r.written(*c->children.at(0)))
                if (!std::isspace(static_cast<unsigned char>(ch)))
                    imported += ch;
            const bool isStatic = r.written(*c).find("static") != std::string_view::npos;
            const bool arrays = imported == "java.util.Arrays" || imported == "java.util.*";
            // Joined with "or", so that a later import does not undo an earlier one of Arrays.
            r.arraysImported = r.arraysImported || arrays;
            if (isStatic || (imported != "java.math.BigInteger" && imported != "java.math.*" && !arrays))
                throw Problem{refused(texts::fill(texts::say("Java", "„import %1“ holt weitere Klassen herein; Torvex "
                                                                     "kennt nur java.math.BigInteger und "
                                                                     "java.util.Arrays"),
                                                  {quoteTyped(imported)})),
                              r.byteOf(*c)};
        } else if (c->is_type<jg::class_declaration>()) {
            for (const auto &k : c->children) {
                if (k->is_type<jg::class_name>())
                    r.classes.emplace_back(r.written(*k));
                else if (k->is_type<jg::class_member>())
                    members.emplace_back(k.get(), true);
            }
        } else if (c->is_type<jg::loose_member>()) {
            members.emplace_back(c.get(), false);
        }
    }
    // Every name first: a method may call one written below it.
    std::vector<Pending> bodies;
    std::vector<const Node *> mains;
    for (const auto &[member, inClass] : members) {
        // The field or method is the member's last child; its modifiers come before it and are
        // read from the member by has.
        const Node &part = *member->children.back();
        if (part.is_type<jg::field>())
            declareConstant(r, *member, part, inClass);
        else
            declareMethod(r, *member, part, inClass, &bodies, &mains);
    }
    // A text with only constants or only a void main ends here too, marked at its end, where the
    // method would be added.
    if (r.program.definitions.empty())
        throw Problem{texts::say("Java", "Keine Methode gefunden: schreibe etwa „static int fak(int n) { … }“"),
                      r.text.size()};
    // bodies and definitions share their index, as declareMethod fills both at once. All constants
    // and headers are known by now, so a body may use one written further down.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Definition &d = r.program.definitions[i];
        readBody(r, d, r.methods.at(d.name), *bodies[i].block);
    }
    // Comes last because the calls are checked against the finished list of methods. An error in a
    // body is thus reported before one in main.
    for (const Node *main : mains)
        collectCalls(r, *main);
}

} // namespace

// Gives the program, or nothing and an error with its place. Whatever fails below is thrown and
// turned into a TextError here. The caller may pass null for the error if it only wants to know
// whether the text can be read.
std::optional<Program> parseJava(std::string_view text, TextError *error)
{
    TextError ignored;
    error = error ? error : &ignored;
    // Checked before anything walks the text, so the work for an overlong one stays small.
    if (text.size() > largestText) {
        *error = {where({}, texts::fill(texts::say("Notation", "Text zu lang (höchstens %1 KiB)"),
                                        {std::to_string(largestText / 1024)})),
                  {}};
        return std::nullopt;
    }
    std::size_t bad = 0;
    if (!reading::validUtf8(text, &bad)) {
        // No Reader exists yet, so the position is counted directly from the text.
        const TextPosition p = reading::positionOf(text, bad);
        *error = {where(p, texts::say("Notation", "kein gültiger UTF-8-Text")), p};
        return std::nullopt;
    }
    // Built outside the try block, because the handlers use it to turn bytes into lines and
    // columns.
    Reader r(text);
    try {
        Depth depth;
        // The input reads the text in place, and eager tracking keeps the current position up to
        // date for the actions and errors that ask for its byte.
        pegtl::memory_input<pegtl::tracking_mode::eager, pegtl::eol::lf_crlf> in(text.data(), text.size(), "Java");
        const auto tree = pegtl::parse_tree::parse<jg::text, Selector, Action, Control>(in, depth);
        // No tree without an exception means the grammar failed outside every `must`, so there is
        // no place to name but the start.
        if (!tree)
            throw Problem{texts::say("Java", "Klasse oder Methode erwartet, etwa „static int fak(int n) { … }“"), 0};
        readMembers(r, *tree);
    } catch (const Missing &m) {
        *error = syntaxError(r, m);
        return std::nullopt;
    } catch (const Problem &p) {
        // A Problem carries only a byte; its line and column are looked up here, once for all the
        // places that throw one.
        const TextPosition at = r.places(p.byte);
        *error = {where(at, p.message), at};
        return std::nullopt;
    } catch (const std::exception &) {
        // What should never come (memory running out) leaves no half tree.
        *error = {where({}, texts::say("Java", "Der Text ließ sich nicht lesen")), {}};
        return std::nullopt;
    }
    // The interpreter goes by this: for Java the run has no width of its own, and the widths
    // stored with each definition count.
    r.program.notation = Notation::Java;
    // A member of a local is not moved by itself on return, so without std::move the whole program
    // would be copied.
    return std::move(r.program);
}
