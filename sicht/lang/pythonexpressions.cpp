// Python's expressions: the parse tree PEGTL makes of them turned into the
// board's tree, with texts only where something is printed.

#include "pythongrammar.h"
#include "pythonread.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>

namespace python {

namespace pegtl = tao::pegtl;
namespace g = pygrammar;
using Node = pegtl::parse_tree::node;
using K = Expression::Kind;

// ---- Places ----------------------------------------------------------------

Locator::Locator(std::string_view text) : text_(text)
{
    TextPosition p;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i % 256 == 0)
            marks_.push_back(p);
        if (i == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++p.line;
            p.column = 0;
        }
        p.column += (c & 0xC0) != 0x80;
        p.utf16 += ((c & 0xC0) != 0x80) + (c >= 0xF0);
        p.byte = i + 1;
    }
}

TextPosition Locator::at(std::size_t byte) const
{
    byte = std::min(byte, text_.size());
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
    std::vector<Name> &names = *scope;
    const auto [it, fresh] = scopeIndex.emplace(name, names.size());
    if (fresh)
        names.push_back({name, false, byte, byte});
    Name &n = names[it->second];
    if (assigned && !n.assigned) {
        n.assigned = true;
        n.firstAssign = byte;
    }
    return it->second;
}

std::string refused(const std::string &what)
{
    return texts::fill(texts::say("Python", "%1 – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis nur "
                                            "von ihren Argumenten abhängt"),
                       {what});
}

// ---- Messages --------------------------------------------------------------

namespace {

template <class Rule>
constexpr const char *missing = nullptr;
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
MESSAGE(exponent, TRANSLATABLE("Python", "Exponent erwartet"));
MESSAGE(expect_else,
        TRANSLATABLE("Python", "„else“ erwartet: ein bedingter Ausdruck lautet „a if Bedingung else b“"));
MESSAGE(tuple_value, TRANSLATABLE("Python", "Mehrere Werte mit Komma (ein Tupel) nimmt Torvex noch nicht"));
MESSAGE(list_value, TRANSLATABLE("Python", "Listen ([…]) nimmt Torvex noch nicht"));
MESSAGE(dict_value, TRANSLATABLE("Python", "Dictionaries und Mengen ({…}) nimmt Torvex noch nicht"));
MESSAGE(lambda_value, TRANSLATABLE("Python", "„lambda“ macht eine Funktion zum Wert"));
MESSAGE(yield_value, TRANSLATABLE("Python", "„yield“ und „await“ unterbrechen eine Funktion"));
MESSAGE(float_value,
        TRANSLATABLE("Python", "Kommazahlen wie 2.5 nimmt Torvex nicht: es rechnet genau, nur mit ganzen Zahlen"));
MESSAGE(subscript_value, TRANSLATABLE("Python", "Listen und Indizes ([…]) nimmt Torvex noch nicht"));
MESSAGE(method_value, TRANSLATABLE("Python", "Methoden auf Werten (wie x.append(…))"));
MESSAGE(attribute_value, TRANSLATABLE("Python", "Attribute (wie math.pi)"));
MESSAGE(called_value, TRANSLATABLE("Python", "Das Ergebnis eines Aufrufs wird hier aufgerufen, eine Funktion als Wert"));
MESSAGE(star_argument, TRANSLATABLE("Python", "Argumente mit * oder **"));
MESSAGE(is_compare,
        TRANSLATABLE("Python", "„is“ fragt, ob zwei Werte dasselbe Objekt sind; Zahlen vergleicht man mit „==“"));
MESSAGE(in_compare, TRANSLATABLE("Python", "„in“ sucht in Listen und Texten; die nimmt Torvex noch nicht"));
MESSAGE(invert_value, TRANSLATABLE("Python", "Bit-Operationen wie ~"));
MESSAGE(walrus_value, TRANSLATABLE("Python", "Zuweisungen mit „:=“ nimmt Torvex nicht: schreibe eine eigene Zeile"));
#undef MESSAGE

struct Messages {
    template <class Rule>
    static constexpr const char *message = missing<Rule>;
};

template <class Rule>
struct Control : pegtl::must_if<Messages, pegtl::normal, false>::control<Rule> {
};

constexpr unsigned deepestTree = 1000;

// ---- The parse tree turned into the board's ---------------------------------

struct Converter {
    Reader &r;
    unsigned fstrings = 0;

    TextPosition at(const Node &n) const { return r.at(n.m_begin.byte); }

    [[noreturn]] void fail(const std::string &message, std::size_t byte) const { throw Problem{message, byte}; }

    Expression make(K kind, TextPosition position) const
    {
        Expression e;
        e.kind = kind;
        e.position = position;
        return e;
    }

    // Depths beside each result: a tree deeper than deepestTree is refused.
    Expression wrap(K kind, TextPosition position, Expression inner, unsigned &depth) const
    {
        deeper(depth, position);
        Expression e = make(kind, position);
        e.operands.push_back(std::move(inner));
        return e;
    }

    void deeper(unsigned &depth, const TextPosition &p) const
    {
        if (++depth > deepestTree)
            fail(texts::say("Python", "Ausdruck zu tief verschachtelt (Klammern um Teile helfen nicht: kürzer "
                                      "schreiben oder Zwischenwerte in Variablen)"),
                 p.byte);
    }

    static Operator operatorOf(std::string_view s)
    {
        if (s == "+") return Operator::Add;
        if (s == "-") return Operator::Subtract;
        if (s == "*") return Operator::Multiply;
        if (s == "/") return Operator::Divide;
        if (s == "//") return Operator::FloorDiv;
        if (s == "%") return Operator::FloorMod;
        if (s == "**") return Operator::Power;
        if (s == "==") return Operator::Equal;
        if (s == "!=") return Operator::NotEqual;
        if (s == "<") return Operator::Less;
        if (s == "<=") return Operator::LessEqual;
        if (s == ">") return Operator::Greater;
        if (s == ">=") return Operator::GreaterEqual;
        if (s == "and") return Operator::And;
        return Operator::Or;
    }

    // operand (op operand)… read from the left into one flat Binary.
    Expression run(const Node &n, unsigned &depth, bool printed)
    {
        const auto &c = n.children;
        unsigned d = 0;
        Expression first = convert(*c[0], d, printed);
        Expression e = make(K::Binary, at(*c[1]));
        e.op = operatorOf(c[1]->string_view());
        e.operands.push_back(std::move(first));
        for (std::size_t i = 2; i < c.size(); i += 2) {
            unsigned k = 0;
            e.operands.push_back(convert(*c[i], k, printed));
            d = std::max(d, k);
            if (i > 2)
                e.chain.emplace_back(operatorOf(c[i - 1]->string_view()), at(*c[i - 1]));
        }
        depth = d;
        deeper(depth, e.position);
        return e;
    }

    Expression comparison(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        if (c.size() == 3)
            return run(n, depth, false);
        std::vector<Expression> sums;
        unsigned d = 0;
        for (std::size_t i = 0; i < c.size(); i += 2) {
            unsigned k = 0;
            sums.push_back(convert(*c[i], k, false));
            d = std::max(d, k);
            if (i > 0 && i + 1 < c.size() && calls(sums.back()))
                fail(texts::say("Python", "In einer Vergleichskette wie „0 <= f(n) < 10“ rechnet Python den "
                                          "mittleren Teil nur einmal aus; rechne ihn vorher in eine Variable"),
                     c[i]->m_begin.byte);
        }
        depth = d + 2;
        Expression all = make(K::Binary, at(*c[1]));
        all.op = Operator::And;
        for (std::size_t i = 1; i < c.size(); i += 2) {
            Expression pair = make(K::Binary, at(*c[i]));
            pair.op = operatorOf(c[i]->string_view());
            pair.operands.push_back(sums[i / 2]);
            pair.operands.push_back(sums[i / 2 + 1]);
            if (i > 1)
                all.chain.emplace_back(Operator::And, at(*c[i]));
            all.operands.push_back(std::move(pair));
        }
        deeper(depth, all.position);
        return all;
    }

    // Signs or "not"s before the last child, innermost last.
    Expression prefixed(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        Expression e = convert(*c.back(), depth, false);
        for (std::size_t i = c.size() - 1; i-- > 0;) {
            const std::string_view s = c[i]->string_view();
            if (s == "+")
                continue;
            e = wrap(s == "-" ? K::Negate : K::Not, at(*c[i]), std::move(e), depth);
        }
        return e;
    }

    // Powers group from the right; an exponent's signs bind looser than
    // its own powers: a ** -b ** c is a ** (-(b ** c)).
    Expression power(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        const auto base = [&](const Node &x, unsigned &d) {
            return x.is_type<g::exponent>() ? convert(*x.children.back(), d, false) : convert(x, d, false);
        };
        unsigned d = 0;
        Expression e = base(*c.back(), d);
        for (std::size_t i = c.size() - 1; i >= 2; i -= 2) {
            const Node &exponent = *c[i];
            if (exponent.is_type<g::exponent>())
                for (std::size_t k = exponent.children.size() - 1; k-- > 0;)
                    if (exponent.children[k]->string_view() == "-")
                        e = wrap(K::Negate, at(*exponent.children[k]), std::move(e), d);
            unsigned k = 0;
            Expression left = base(*c[i - 2], k);
            Expression p = make(K::Binary, at(*c[i - 1]));
            p.op = Operator::Power;
            p.operands.push_back(std::move(left));
            p.operands.push_back(std::move(e));
            d = std::max(d, k);
            deeper(d, p.position);
            e = std::move(p);
        }
        depth = d;
        return e;
    }

    // value if condition else other, read from the right.
    Expression choice(const Node &n, unsigned &depth, bool printed)
    {
        const auto &c = n.children;
        for (std::size_t i = 0; printed && i < c.size(); i += 3)
            if (textual(*c[i]))
                fail(texts::say("Python", "Texte in einem bedingten Ausdruck (… if … else …) nimmt Torvex noch "
                                          "nicht: schreibe if und else mit je einem print"),
                     c[1]->m_begin.byte);
        unsigned d = 0;
        Expression e = convert(*c.back(), d, false);
        for (std::size_t i = c.size() - 1; i >= 3; i -= 3) {
            unsigned k1 = 0, k2 = 0;
            Expression condition = convert(*c[i - 1], k1, false);
            Expression value = convert(*c[i - 3], k2, false);
            Expression x = make(K::Choice, at(*c[i - 2]));
            x.operands.push_back(std::move(condition));
            x.operands.push_back(std::move(value));
            x.operands.push_back(std::move(e));
            d = std::max({d, k1, k2});
            deeper(d, x.position);
            e = std::move(x);
        }
        depth = d;
        return e;
    }

    Expression number(const Node &n)
    {
        std::string digits;
        for (const char ch : n.string_view())
            if (ch != '_')
                digits += ch;
        if (digits.size() > 10000)
            fail(texts::say("Notation", "Zahl zu lang"), n.m_begin.byte);
        if (digits.size() > 1 && digits[0] == '0' && digits.find_first_not_of('0') != std::string::npos)
            fail(texts::say("Python", "Eine ganze Zahl beginnt nicht mit 0 (leading zeros in decimal integer "
                                      "literals are not permitted)"),
                 n.m_begin.byte);
        Expression e = make(K::Number, at(n));
        e.number = mpz_class(digits, 10);
        return e;
    }

    static void appendUtf8(std::string &out, unsigned long cp)
    {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // A literal's characters with Python's escapes; `byte` where they start.
    std::string unescape(std::string_view s, std::size_t byte, bool raw) const
    {
        if (raw)
            return std::string(s);
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '\\' || i + 1 >= s.size()) {
                out += s[i];
                continue;
            }
            const char c = s[++i];
            const auto hex = [&](std::size_t n) {
                if (i + n >= s.size())
                    fail(texts::say("Python", "Unvollständige Escape-Sequenz in diesem Text"), byte + i);
                unsigned long v = 0;
                for (std::size_t k = 1; k <= n; ++k) {
                    const char h = i + k < s.size() ? s[i + k] : 'g';
                    const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                    if (d < 0)
                        fail(texts::say("Python", "Unvollständige Escape-Sequenz in diesem Text"), byte + i);
                    v = v * 16 + unsigned(d);
                }
                i += n;
                if (v > 0x10FFFF || (v >= 0xD800 && v < 0xE000))
                    fail(texts::say("Python", "Unvollständige Escape-Sequenz in diesem Text"), byte + i);
                appendUtf8(out, v);
            };
            switch (c) {
            case '\n': break;
            case '\\': out += '\\'; break;
            case '\'': out += '\''; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'x': hex(2); break;
            case 'u': hex(4); break;
            case 'U': hex(8); break;
            case 'N':
                fail(texts::say("Python", "Zeichen mit Namen (\\N{…}) nimmt Torvex nicht"), byte + i - 1);
            default:
                if (c >= '0' && c <= '7') {
                    unsigned v = unsigned(c - '0');
                    for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
                        v = v * 8 + unsigned(s[++i] - '0');
                    appendUtf8(out, v);
                } else {
                    out += '\\';
                    out += c;
                }
            }
        }
        return out;
    }

    // A literal as Text, its f-string parts among its operands.
    void literal(const Node &n, std::vector<Expression> &parts)
    {
        const std::string_view s = n.string_view();
        const std::size_t quote = s.find_first_of("'\"");
        std::string prefix(s.substr(0, quote));
        std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](char c) { return char(c | 0x20); });
        const bool triple = s.size() >= quote + 6 && s.substr(quote, 3) == std::string(3, s[quote]);
        const std::size_t open = quote + (triple ? 3 : 1);
        const std::string_view body = s.substr(open, s.size() - open - (triple ? 3 : 1));
        const std::size_t byte = n.m_begin.byte + open;
        if (prefix.find('b') != std::string::npos)
            fail(texts::say("Python", "Bytes (b\"…\") nimmt Torvex nicht"), n.m_begin.byte);
        if (prefix.size() == 2 && prefix != "rf" && prefix != "fr")
            fail(texts::fill(texts::say("Python", "„%1“ ist kein Präfix eines Texts in Python"), {s.substr(0, quote)}),
                 n.m_begin.byte);
        const bool raw = prefix.find('r') != std::string::npos;
        const auto text = [&](std::string value, std::size_t at) {
            Expression t = make(K::Text, r.at(at));
            t.name = std::move(value);
            t.acts = false;
            parts.push_back(std::move(t));
        };
        if (prefix.find('f') == std::string::npos) {
            text(unescape(body, byte, raw), n.m_begin.byte);
            return;
        }
        if (++fstrings > 4)
            fail(texts::say("Python", "f-Strings zu tief ineinander"), n.m_begin.byte);
        std::size_t from = 0;
        std::string pending;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const char c = body[i];
            if (c == '\\' && !raw) {
                ++i;
                continue;
            }
            if (c == '}') {
                if (i + 1 < body.size() && body[i + 1] == '}') {
                    pending += unescape(body.substr(from, i + 1 - from), byte + from, raw);
                    from = ++i + 1;
                    continue;
                }
                fail(texts::say("Python", "Eine einzelne „}“ im f-String: als Zeichen schreibt man „}}“ "
                                          "(f-string: single '}' is not allowed)"),
                     byte + i);
            }
            if (c != '{')
                continue;
            pending += unescape(body.substr(from, i - from), byte + from, raw);
            if (i + 1 < body.size() && body[i + 1] == '{') {
                pending += '{';
                from = ++i + 1;
                continue;
            }
            // The part's end: its "}" outside brackets and strings.
            std::size_t k = i + 1;
            int depth = 0;
            char quote = 0;
            for (; k < body.size(); ++k) {
                const char x = body[k];
                if (quote) {
                    quote = x == quote ? 0 : quote;
                } else if (x == '\'' || x == '"') {
                    quote = x;
                } else if (x == '(' || x == '[' || x == '{') {
                    if (++depth > deepestNesting)
                        fail(texts::fill(texts::say("Notation", "Klammern zu tief geschachtelt (höchstens %1)"),
                                         {std::to_string(deepestNesting)}),
                             byte + k);
                } else if (x == ')' || x == ']' || (x == '}' && depth > 0)) {
                    --depth;
                } else if (x == '}' || (depth == 0 && (x == '!' || x == ':') && body.substr(k, 2) != "!=")) {
                    break;
                }
            }
            if (k >= body.size())
                fail(texts::say("Python", "Im f-String fehlt die „}“ zu dieser „{“ (f-string: expecting '}')"),
                     byte + i);
            if (body[k] != '}')
                fail(texts::say("Python", "Formatangaben wie {x:5} oder {x!r} im f-String nimmt Torvex nicht"),
                     byte + k);
            if (!pending.empty())
                text(std::move(pending), byte + from);
            pending.clear();
            std::size_t at = byte + i + 1;
            const std::size_t end = byte + k;
            if (trimmed(std::string_view(r.blanked).substr(at, end - at)).empty())
                fail(texts::say("Python", "Leere {} im f-String (f-string: empty expression not allowed)"), byte + i);
            std::string_view inner = std::string_view(r.blanked).substr(at, end - at);
            if (!inner.empty() && trimmed(inner).back() == '=')
                fail(texts::say("Python", "{x=} im f-String nimmt Torvex nicht: schreibe den Namen davor"), byte + i);
            parts.push_back(readExpression(r, at, end, false));
            if (at != end)
                fail(texts::say("Python", "Im f-String steht zwischen { und } mehr als ein Ausdruck"), at);
            from = k + 1;
            i = k;
        }
        pending += unescape(body.substr(from), byte + from, raw);
        if (!pending.empty() || parts.empty())
            text(std::move(pending), byte + from);
        --fstrings;
    }

    Expression strings(const Node &n, bool printed)
    {
        if (!printed)
            fail(refused(texts::say("Python", "Ein Text (String) außerhalb von print(…)")), n.m_begin.byte);
        std::vector<Expression> parts;
        for (const auto &literalNode : n.children)
            literal(*literalNode, parts);
        if (parts.size() == 1 && parts.front().operands.empty() && parts.front().kind == K::Text)
            return std::move(parts.front());
        Expression e = make(K::Text, at(n));
        e.operands = std::move(parts);
        return e;
    }

    static std::string calleeName(std::string_view written)
    {
        std::string name;
        for (const char c : written)
            if (c != ' ' && c != '\t' && c != '\f')
                name += c;
        return name;
    }

    Expression call(const Node &n, unsigned &depth, bool printed)
    {
        const Node &callee = *n.children[0];
        const Node &arguments = *n.children[1];
        Expression e = make(K::Call, at(callee));
        e.name = calleeName(callee.string_view());
        if (e.name == "str" && printed) {
            if (arguments.children.size() != 1 || arguments.children[0]->is_type<g::keyword_argument>())
                fail(texts::say("Python", "„str“ erwartet hier 1 Argument"), callee.m_begin.byte);
            e.kind = K::Text;
        }
        if (e.name == "print" || e.name == "input" || e.name == "open")
            fail(*builtin(e.name), callee.m_begin.byte);
        unsigned d = 0;
        for (const auto &a : arguments.children) {
            if (a->is_type<g::keyword_argument>())
                fail(refused(texts::fill(texts::say("Python", "Das Schlüsselwort-Argument „%1=…“"),
                                         {a->children[0]->string_view()})),
                     a->m_begin.byte);
            unsigned k = 0;
            e.operands.push_back(convert(*a, k, false));
            d = std::max(d, k);
        }
        depth = d;
        deeper(depth, e.position);
        return e;
    }

    bool textual(const Node &n) const
    {
        return n.is_type<g::strings>()
               || (n.is_type<g::call>() && calleeName(n.children[0]->string_view()) == "str");
    }

    // Texts joined by "+" where printed: "Zug " + str(n).
    Expression joined(const Node &n, unsigned &depth)
    {
        Expression e = make(K::Text, at(n));
        unsigned d = 0;
        for (std::size_t i = 0; i < n.children.size(); i += 2) {
            if (i > 0 && n.children[i - 1]->string_view() != "+")
                fail(texts::say("Python", "Mit Texten rechnet Torvex nicht"), n.children[i - 1]->m_begin.byte);
            const Node &part = *n.children[i];
            if (!textual(part) && !part.is_type<g::sum>())
                fail(texts::say("Python", "„+“ hängt einen Text nur an einen Text: schreibe str(n) oder einen "
                                          "f-String (TypeError)"),
                     part.m_begin.byte);
            unsigned k = 0;
            e.operands.push_back(convert(part, k, true));
            d = std::max(d, k);
        }
        depth = d;
        deeper(depth, e.position);
        return e;
    }

    Expression convert(const Node &n, unsigned &depth, bool printed)
    {
        depth = 1;
        if (n.is_root())
            return convert(*n.children.front(), depth, printed);
        if (n.is_type<g::integer>())
            return number(n);
        if (n.is_type<g::true_word>() || n.is_type<g::false_word>()) {
            Expression e = make(K::Truth, at(n));
            e.truth = n.is_type<g::true_word>();
            return e;
        }
        if (n.is_type<g::none_word>())
            return make(K::Nothing, at(n));
        if (n.is_type<g::variable>()) {
            Expression e = make(K::Local, at(n));
            e.name = n.string();
            if (r.scope)
                e.index = r.use(e.name, n.m_begin.byte, false);
            return e;
        }
        if (n.is_type<g::strings>())
            return strings(n, printed);
        if (n.is_type<g::call>())
            return call(n, depth, printed);
        if (n.is_type<g::sum>()) {
            if (printed && std::any_of(n.children.begin(), n.children.end(), [&](const auto &c) { return textual(*c); }))
                return joined(n, depth);
            return run(n, depth, false);
        }
        if (n.is_type<g::term>() || n.is_type<g::conjunction>() || n.is_type<g::disjunction>())
            return run(n, depth, false);
        if (n.is_type<g::comparison>())
            return comparison(n, depth);
        if (n.is_type<g::factor>() || n.is_type<g::inversion>() || n.is_type<g::exponent>())
            return prefixed(n, depth);
        if (n.is_type<g::power>())
            return power(n, depth);
        if (n.is_type<g::conditional>())
            return choice(n, depth, printed);
        fail(texts::say("Python", "Ausdruck erwartet"), n.m_begin.byte);
    }
};

template <class Rule>
std::unique_ptr<Node> parseAt(Reader &r, std::size_t &at, std::size_t end)
{
    while (at < end && (r.blanked[at] == ' ' || r.blanked[at] == '\t' || r.blanked[at] == '\f'))
        ++at;
    pegtl::memory_input<pegtl::tracking_mode::eager, pegtl::eol::lf_crlf> in(
        pegtl::internal::iterator(r.blanked.data() + at, at, 1, 1), r.blanked.data() + end, "Python");
    try {
        auto root = pegtl::parse_tree::parse<Rule, g::selector, pegtl::nothing, Control>(in);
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
        for (const char *what : {missing<g::lambda_value>, missing<g::yield_value>, missing<g::method_value>,
                                 missing<g::attribute_value>, missing<g::called_value>, missing<g::star_argument>,
                                 missing<g::invert_value>})
            if (e.message() == what)
                message = refused(message);
        if (message.find("erwartet") != std::string::npos)
            message = characterProblem(r.text, byte).value_or(message + reading::found(r.text, byte));
        throw Problem{message, byte};
    }
}

} // namespace

std::optional<std::string> characterProblem(std::string_view text, std::size_t byte)
{
    if (byte >= text.size())
        return std::nullopt;
    const std::string_view rest = text.substr(byte);
    if (rest.starts_with("^"))
        return texts::say("Python", "„^“ ist in Python ein Bit-Operator; Potenzen schreibt man mit „**“, "
                                    "etwa n ** 2");
    if (rest.starts_with("&&") || rest.starts_with("||"))
        return texts::fill(texts::say("Python", "„%1“ heißt in Python „%2“"),
                           {rest.substr(0, 2), rest[0] == '&' ? "and" : "or"});
    if (rest.starts_with("!") && !rest.starts_with("!="))
        return texts::fill(texts::say("Python", "„%1“ heißt in Python „%2“"), {"!", "not"});
    if (rest.starts_with("&") || rest.starts_with("|") || rest.starts_with("<<") || rest.starts_with(">>"))
        return refused(texts::say("Python", "Bit-Operationen (&, |, <<, >>)"));
    if (std::isdigit(static_cast<unsigned char>(rest[0]))) {
        std::size_t k = 0;
        while (k < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[k])) || rest[k] == '_'))
            ++k;
        if (k < rest.size() && std::isalpha(static_cast<unsigned char>(rest[k])))
            return texts::fill(texts::say("Python", "Zwischen Zahl und Name steht ein Malzeichen: „%1 * %2“ "
                                                    "(invalid decimal literal)"),
                               {rest.substr(0, k), rest.substr(k, wordLength(rest, k, rest.size()))});
    }
    if (static_cast<unsigned char>(rest[0]) < 0x80 || isIdentifier(rest.substr(0, wordLength(rest, 0, rest.size()))))
        return std::nullopt; // a letter such as ä begins a name
    static const std::pair<std::string_view, const char *> instead[] = {
        {"−", "-"}, {"–", "-"}, {"·", "*"}, {"×", "*"}, {"÷", "/"}, {"≤", "<="}, {"≥", ">="}, {"≠", "!="},
        {"²", "** 2"}, {"³", "** 3"}, {"„", "\""}, {"“", "\""}, {"”", "\""}, {"‘", "'"}, {"’", "'"}};
    for (const auto &[sign, python] : instead)
        if (rest.starts_with(sign))
            return texts::fill(texts::say("Python", "Das Zeichen „%1“ gibt es in Python nicht, man schreibt „%2“ "
                                                    "(invalid character)"),
                               {sign, python});
    std::size_t end = 1;
    while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80)
        ++end;
    return texts::fill(texts::say("Python", "Das Zeichen „%1“ gehört hier nicht hin (invalid character)"),
                       {quoteTyped(rest.substr(0, end))});
}

// What a built-in function is, where Torvex does not take it.
std::optional<std::string> builtin(std::string_view name)
{
    if (name == "input")
        return refused(texts::say("Python", "input() fragt nach einer Eingabe"));
    if (name == "open")
        return refused(texts::say("Python", "open() liest und schreibt Dateien"));
    if (name == "print")
        return texts::say("Python", "print(…) gibt nichts zurück; es steht als eigene Zeile");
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
    if (e.kind == K::Call || e.kind == K::Action)
        return true;
    return std::any_of(e.operands.begin(), e.operands.end(), [](const Expression &o) { return calls(o); });
}

Expression readExpression(Reader &r, std::size_t &at, std::size_t end, bool printed)
{
    const auto root = parseAt<g::expression>(r, at, end);
    Converter c{r};
    unsigned depth = 0;
    return c.convert(*root, depth, printed);
}

void skipExpression(Reader &r, std::size_t &at, std::size_t end)
{
    (void)parseAt<g::expression>(r, at, end);
}

std::optional<CallParts> readCall(Reader &r, std::size_t &at, std::size_t end, bool printed)
{
    std::size_t from = at;
    const auto root = parseAt<g::expression>(r, from, end);
    const Node &n = *root->children.front();
    if (!n.is_type<g::call>())
        return std::nullopt;
    Converter c{r};
    CallParts parts;
    parts.callee = Converter::calleeName(n.children[0]->string_view());
    parts.position = r.at(n.m_begin.byte);
    for (const auto &a : n.children[1]->children) {
        unsigned depth = 0;
        if (a->is_type<g::keyword_argument>()) {
            parts.keywords.emplace_back(a->children[0]->string(), c.convert(*a->children[1], depth, printed));
            parts.keywordBytes.push_back(a->m_begin.byte);
        } else {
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
    pegtl::memory_input in(name.data(), name.size(), "");
    return pegtl::parse<pegtl::seq<g::identifier, pegtl::eof>>(in);
}

std::size_t wordLength(std::string_view text, std::size_t at, std::size_t end)
{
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
