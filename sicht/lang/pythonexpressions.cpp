// Python's expressions: parsed with PEGTL, their messages, and the reader's
// entry points; the parse tree is turned into the board's tree by the
// Converter (pythonconvert.h), with texts only where something is printed.

#include "pythonconvert.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>

namespace python {

using K = Expression::Kind;

// ---- Places ----------------------------------------------------------------

Locator::Locator(std::string_view text) : text_(text)
{
    // marks_ gets the position of every 256th byte, taken before that byte is counted. The loop
    // runs up to and including the size, so a text of 512 bytes has a mark for its end and an
    // empty text has one for byte 0; at() relies on that.
    TextPosition p;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i % 256 == 0)
            marks_.push_back(p);
        if (i == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++p.line;
            // The line break adds one itself just below, so the first character of the next line
            // gets column 1.
            p.column = 0;
        }
        p.column += (c & 0xC0) != 0x80;
        // UTF-16 needs two units for characters that take four bytes in UTF-8, whose lead byte is
        // 0xF0 or more. An ä adds one column, one unit and two bytes; an emoji of four bytes adds
        // one column and two units.
        p.utf16 += ((c & 0xC0) != 0x80) + (c >= 0xF0);
        p.byte = i + 1;
    }
}

TextPosition Locator::at(std::size_t byte) const
{
    // A byte past the end is taken as the end, so the index into marks_ stays in range.
    byte = std::min(byte, text_.size());
    // Starts at the last mark before the byte and walks 255 bytes at most: for byte 600, from
    // marks_[2] at 512 over 88 bytes. The counting must match the constructor's, or positions
    // would jump at the marks.
    TextPosition p = marks_[byte / 256];
    for (std::size_t i = p.byte; i < byte; ++i) {
        const auto c = static_cast<unsigned char>(text_[i]);
        if (c == '\n') {
            ++p.line;
            p.column = 0;
        }
        p.column += (c & 0xC0) != 0x80;
        p.utf16 += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    p.byte = byte;
    return p;
}

std::size_t Reader::use(const std::string &name, std::size_t byte, bool assigned)
{
    // Dereferenced unchecked, so a scope must be set before this is called.
    std::vector<Name> &names = *scope;
    // A known name keeps its entry. A new one gets the index it is about to take in names, so the
    // map and the vector must grow together and describe the same scope.
    const auto [it, fresh] = scopeIndex.emplace(name, names.size());
    if (fresh)
        names.push_back({name, false, byte, byte});
    Name &n = names[it->second];
    // Later assignments do not move firstAssign. Until the first one it holds the place where the
    // name was first used, so it tells something only once assigned is set.
    if (assigned && !n.assigned) {
        n.assigned = true;
        n.firstAssign = byte;
    }
    // An index stays valid when names grows; a reference into the vector might not.
    return it->second;
}

std::string refused(const std::string &what)
{
    // The argument is a phrase that fills the place before the dash, not a sentence of its own.
    return texts::fill(texts::say("Python", "%1 – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis nur "
                                            "von ihren Argumenten abhängt"),
                       {what});
}

// ---- Messages --------------------------------------------------------------

namespace {

// Without a text a rule may fail quietly and PEGTL tries the next alternative. With one, must_if
// throws as soon as the rule fails, even outside must<>, so texts belong only to rules that are
// demanded where they stand.
template <class Rule>
constexpr const char *missing = nullptr;
// The text stays untranslated here, because parseAt compares the error's message with these
// constants and translates it when reporting.
#define MESSAGE(rule, text) \
    template <> \
    constexpr const char *missing<g::rule> = text
MESSAGE(expect_close, TRANSLATABLE("Python", "„)“ erwartet"));
MESSAGE(expect_expression, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_factor, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_term, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_sum, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_inversion, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_conjunction, TRANSLATABLE("Python", "Ausdruck erwartet"));
MESSAGE(expect_disjunction, TRANSLATABLE("Python", "Ausdruck erwartet"));
// This rule needs no expect_ twin, as the grammar uses it only after ** and under must<>.
MESSAGE(exponent, TRANSLATABLE("Python", "Exponent erwartet"));
MESSAGE(expect_else,
        TRANSLATABLE("Python", "„else“ erwartet: ein bedingter Ausdruck lautet „a if Bedingung else b“"));
MESSAGE(tuple_value, TRANSLATABLE("Python", "Mehrere Werte mit Komma (ein Tupel) nimmt Torvex noch nicht"));
MESSAGE(expect_close_bracket, TRANSLATABLE("Python", "„]“ erwartet"));
MESSAGE(expect_subscript, TRANSLATABLE("Python", "Index erwartet: l[i], l[i:j], l[i:] oder l[:j]"));
MESSAGE(expect_for_name, TRANSLATABLE("Python", "Name der Laufvariable erwartet"));
MESSAGE(expect_in, TRANSLATABLE("Python", "„in“ erwartet: [x for x in l]"));
MESSAGE(dict_value, TRANSLATABLE("Python", "Dictionaries und Mengen ({…}) nimmt Torvex noch nicht"));
// A phrase rather than a sentence, completed by refused() in parseAt; a new text of this sort has
// to join the list there.
MESSAGE(lambda_value, TRANSLATABLE("Python", "„lambda“ macht eine Funktion zum Wert"));
MESSAGE(yield_value, TRANSLATABLE("Python", "„yield“ und „await“ unterbrechen eine Funktion"));
MESSAGE(float_value,
        TRANSLATABLE("Python", "Kommazahlen wie 2.5 nimmt Torvex nicht: es rechnet genau, nur mit ganzen Zahlen"));
MESSAGE(step_value, TRANSLATABLE("Python", "Teile mit Schrittweite wie s[::-1] nimmt Torvex nicht: Torvex zeigt "
                                           "die Rekursion, etwa umkehren(s[1:]) + s[0]"));
MESSAGE(comprehension_value,
        TRANSLATABLE("Python", "Eine Comprehension nimmt Torvex mit einem „for“ und höchstens einem „if“ (zwei "
                               "Bedingungen verbindet „and“; für ein zweites „for“ schreibe eine Schleife)"));
MESSAGE(comprehension_target, TRANSLATABLE("Python", "Mehrere Laufvariablen"));
MESSAGE(generator_value,
        TRANSLATABLE("Python", "Einen Generator (… for … in …) in runden Klammern nimmt Torvex nicht; eine Liste "
                               "schreibt man [… for … in …]"));
MESSAGE(attribute_value, TRANSLATABLE("Python", "Attribute (wie math.pi)"));
MESSAGE(called_value, TRANSLATABLE("Python", "Das Ergebnis eines Aufrufs wird hier aufgerufen, eine Funktion als Wert"));
MESSAGE(star_argument, TRANSLATABLE("Python", "Argumente mit * oder **"));
MESSAGE(is_compare,
        TRANSLATABLE("Python", "„is“ fragt, ob zwei Werte dasselbe Objekt sind; Zahlen vergleicht man mit „==“"));
MESSAGE(invert_value, TRANSLATABLE("Python", "Bit-Operationen wie ~"));
MESSAGE(walrus_value, TRANSLATABLE("Python", "Zuweisungen mit „:=“ nimmt Torvex nicht: schreibe eine eigene Zeile"));
#undef MESSAGE

// must_if looks for a member template called message, so the constants are passed on through a
// type.
struct Messages {
    template <class Rule>
    static constexpr const char *message = missing<Rule>;
};

// The false lets rules without a text stand under must<> or raise<>; with true PEGTL would refuse
// to compile them.
template <class Rule>
struct Control : pegtl::must_if<Messages, pegtl::normal, false>::control<Rule> {
};



template <class Rule>
std::unique_ptr<Node> parseAt(Reader &r, std::size_t &at, std::size_t end)
{
    // On success, at ends up behind the expression and its trailing blanks. What follows up to end
    // is not judged, so callers must check whether anything is left unread.
    while (at < end && (r.blanked[at] == ' ' || r.blanked[at] == '\t' || r.blanked[at] == '\f'))
        ++at;
    // The input starts counting at this byte, so positions in nodes and errors are offsets in the
    // whole text and fit r.text as well. Line and column merely start at 1, as the byte alone is
    // used. The nodes point into r.blanked, which must not change while they are in use.
    pegtl::memory_input<pegtl::tracking_mode::eager, pegtl::eol::lf_crlf> in(
        pegtl::internal::iterator(r.blanked.data() + at, at, 1, 1), r.blanked.data() + end, "Python");
    try {
        auto root = pegtl::parse_tree::parse<Rule, g::selector, pegtl::nothing, Control>(in);
        // Nothing matched and no rule with a text was reached, so the problem lies at the start of
        // the expression.
        if (!root)
            throw Problem{characterProblem(r.text, at).value_or(texts::say("Python", "Ausdruck erwartet")
                                                                  + reading::found(r.text, at)),
                          at};
        at = in.byte();
        while (at < end && (r.blanked[at] == ' ' || r.blanked[at] == '\t' || r.blanked[at] == '\f'))
            ++at;
        return root;
    } catch (const pegtl::parse_error &e) {
        const std::size_t byte = e.positions().front().byte;
        std::string message = texts::say("Python", std::string(e.message()).c_str());
        // What is refused says why.
        for (const char *what : {missing<g::lambda_value>, missing<g::yield_value>, missing<g::attribute_value>,
                                 missing<g::called_value>, missing<g::star_argument>, missing<g::invert_value>,
                                 missing<g::comprehension_target>})
            if (e.message() == what)
                message = refused(message);
        if (message.find("erwartet") != std::string::npos)
            message = characterProblem(r.text, byte).value_or(message + reading::found(r.text, byte));
        // Callers deal with Problem alone; PEGTL's own exception ends here.
        throw Problem{message, byte};
    }
}

} // namespace

std::optional<std::string> characterProblem(std::string_view text, std::size_t byte)
{
    // An empty result says that the character has no explanation of its own, and parseAt then
    // falls back to a general message.
    if (byte >= text.size())
        return std::nullopt;
    const std::string_view rest = text.substr(byte);
    if (rest.starts_with("^"))
        return texts::say("Python", "„^“ ist in Python ein Bit-Operator; Potenzen schreibt man mit „**“, "
                                    "etwa n ** 2");
    // Must come before the test for a single & or |, which would call && a bit operation.
    if (rest.starts_with("&&") || rest.starts_with("||"))
        return texts::fill(texts::say("Python", "„%1“ heißt in Python „%2“"),
                           {rest.substr(0, 2), rest[0] == '&' ? "and" : "or"});
    // != is valid Python and passes; a lone ! is taken as a "not" from another language.
    if (rest.starts_with("!") && !rest.starts_with("!="))
        return texts::fill(texts::say("Python", "„%1“ heißt in Python „%2“"), {"!", "not"});
    if (rest.starts_with("&") || rest.starts_with("|") || rest.starts_with("<<") || rest.starts_with(">>"))
        return refused(texts::say("Python", "Bit-Operationen (&, |, <<, >>)"));
    // For 2n the digits end at k = 1 and the message suggests 2 * n. Where no letter follows the
    // digits, nothing is said about them.
    if (std::isdigit(static_cast<unsigned char>(rest[0]))) {
        std::size_t k = 0;
        while (k < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[k])) || rest[k] == '_'))
            ++k;
        if (k < rest.size() && std::isalpha(static_cast<unsigned char>(rest[k])))
            return texts::fill(texts::say("Python", "Zwischen Zahl und Name steht ein Malzeichen: „%1 * %2“ "
                                                    "(invalid decimal literal)"),
                               {rest.substr(0, k), rest.substr(k, wordLength(rest, k, rest.size()))});
    }
    // wordLength counts any byte from 0x80 on, so × is measured like a word, but isIdentifier
    // rejects it and it goes on to the table.
    if (static_cast<unsigned char>(rest[0]) < 0x80 || isIdentifier(rest.substr(0, wordLength(rest, 0, rest.size()))))
        return std::nullopt; // a letter such as ä begins a name
    static const std::pair<std::string_view, const char *> instead[] = {
        {"−", "-"}, {"–", "-"}, {"·", "*"}, {"×", "*"}, {"÷", "/"}, {"≤", "<="}, {"≥", ">="}, {"≠", "!="},
        {"²", "** 2"}, {"³", "** 3"}, {"„", "\""}, {"“", "\""}, {"”", "\""}, {"‘", "'"}, {"’", "'"}};
    // Compared as prefixes, since each of these signs takes several bytes in UTF-8.
    for (const auto &[sign, python] : instead)
        if (rest.starts_with(sign))
            return texts::fill(texts::say("Python", "Das Zeichen „%1“ gibt es in Python nicht, man schreibt „%2“ "
                                                    "(invalid character)"),
                               {sign, python});
    // Takes the lead byte with its continuation bytes, so that a whole character is quoted; for €
    // end becomes 3.
    std::size_t end = 1;
    while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80)
        ++end;
    return texts::fill(texts::say("Python", "Das Zeichen „%1“ gehört hier nicht hin (invalid character)"),
                       {quoteTyped(rest.substr(0, end))});
}

// What a built-in function is, where Torvex does not take it.
std::optional<std::string> builtin(std::string_view name)
{
    // Converter::call dereferences the result for input, open and print, so these three branches
    // have to keep returning a message.
    if (name == "input")
        return refused(texts::say("Python", "input() fragt nach einer Eingabe"));
    if (name == "open")
        return refused(texts::say("Python", "open() liest und schreibt Dateien"));
    if (name == "print")
        return texts::say("Python", "print(…) gibt nichts zurück; es steht als eigene Zeile");
    // A name outside this list, such as a function of the program being read, ends in nullopt.
    for (const char *b : {"int", "float", "str", "len", "range", "round", "pow", "sum", "list", "dict", "set",
                          "tuple", "sorted", "reversed", "map", "filter", "divmod", "bool", "type", "chr",
                          "ord", "hex", "bin", "isinstance", "enumerate", "zip", "eval", "exec", "id", "hash",
                          "iter", "next", "any", "all", "format", "repr", "super", "vars", "globals"})
        if (name == b)
            return texts::fill(texts::say("Python", "Die eingebaute Funktion „%1“ nimmt Torvex hier nicht"),
                               {name});
    return std::nullopt;
}

bool calls(const Expression &e)
{
    // A str(…) that became a Text is no call by itself, but one inside its operand is still found.
    if (e.kind == K::Call || e.kind == K::Action)
        return true;
    return std::any_of(e.operands.begin(), e.operands.end(), [](const Expression &o) { return calls(o); });
}

Expression readExpression(Reader &r, std::size_t &at, std::size_t end, bool printed)
{
    // root owns the nodes, so it has to live until convert() is done.
    const auto root = parseAt<g::expression>(r, at, end);
    Converter c{r};
    unsigned depth = 0;
    return c.convert(*root, depth, printed);
}

// Moves at past an expression and reports syntax errors, but builds no tree and records no names.
// What only the Converter refuses, such as 007, passes here.
void skipExpression(Reader &r, std::size_t &at, std::size_t end)
{
    (void)parseAt<g::expression>(r, at, end);
}

std::optional<CallParts> readCall(Reader &r, std::size_t &at, std::size_t end, bool printed)
{
    // Reads with a copy, so at stays put when the expression is no call or a Problem is thrown,
    // and the caller can read the same place another way. Syntax errors are thrown here too.
    std::size_t from = at;
    const auto root = parseAt<g::expression>(r, from, end);
    const Node &n = *root->children.front();
    // The call has to be the whole expression: f(x) + 1 has a sum here and gives nullopt, while
    // (f(x)) counts, as parentheses leave no node.
    if (!n.is_type<g::call>())
        return std::nullopt;
    Converter c{r};
    CallParts parts;
    parts.callee = Converter::calleeName(n.children[0]->string_view());
    parts.position = r.at(n.m_begin.byte);
    for (const auto &a : n.children[1]->children) {
        // Each argument is measured on its own; the surrounding call adds no level.
        unsigned depth = 0;
        if (a->is_type<g::keyword_argument>()) {
            parts.keywords.emplace_back(a->children[0]->string(), c.convert(*a->children[1], depth, printed));
            // Runs parallel to keywords, with the same index, so both must be filled together.
            parts.keywordBytes.push_back(a->m_begin.byte);
        } else {
            // f(n=1, 2) is refused at the 2, as in Python.
            if (!parts.keywords.empty())
                throw Problem{texts::say("Python", "Nach einem Schlüsselwort-Argument (name=…) kommt kein Argument "
                                                   "ohne Namen mehr (positional argument follows keyword argument)"),
                              a->m_begin.byte};
            parts.arguments.push_back(c.convert(*a, depth, printed));
        }
    }
    at = from;
    return parts;
}

bool isIdentifier(std::string_view name)
{
    // eof demands that the whole name matches: n1 passes, while 1n, an empty name and the keyword
    // if do not. Parsing without Control gives false here instead of an exception.
    pegtl::memory_input in(name.data(), name.size(), "");
    return pegtl::parse<pegtl::seq<g::identifier, pegtl::eof>>(in);
}

std::size_t wordLength(std::string_view text, std::size_t at, std::size_t end)
{
    // Looser than the identifier rule: any byte from 0x80 on counts and a digit may come first. n²
    // gives 3, an operator gives 0. end must not lie beyond the text.
    std::size_t k = at;
    while (k < end) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (!(std::isalnum(c) || c == '_' || c >= 0x80))
            break;
        ++k;
    }
    return k - at;
}

} // namespace python
