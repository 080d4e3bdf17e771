/*
 * Builds an Expression tree by recursion over the parse tree: convert() picks a method by node
 * type, and that method calls convert() again for its child nodes. A depth comes back with each
 * result through a reference, and the parent counts itself on top of its deepest child, so nesting
 * is checked while the tree grows. The printed flag travels downwards and decides whether strings,
 * str(…) and sums of them become texts or ordinary values. Positions and findings about names go
 * through the shared Reader, and what cannot be converted leaves as a thrown Problem.
 */
#pragma once

// The parse tree of Python's expressions (pythongrammar.h) turned into the
// board's tree: operators, calls and texts in pythonexpressions.cpp, words
// and lists in pythonwords.cpp. Private to the library's Python reader.

#include "pythongrammar.h"
#include "pythonread.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>

namespace python {

namespace pegtl = tao::pegtl;
namespace g = pygrammar;
using Node = pegtl::parse_tree::node;
using K = Expression::Kind;

// Recursive walks such as calls() go as deep as the tree, so this bound limits their stack use as
// well.
constexpr unsigned deepestTree = 1000;

// Keeps a reference to the Reader, which must outlive it; readExpression and readCall make a fresh
// Converter for each expression they read.
struct Converter {
    Reader &r;
    unsigned fstrings = 0;

    // The start of a node stays known even where the selector removed its content, so this works
    // for calls and sums too. The byte counts from the beginning of the whole text because parseAt
    // starts its input at that offset.
    TextPosition at(const Node &n) const { return r.at(n.m_begin.byte); }

    // Being noreturn lets convert() end in a call of this without returning a value.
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
        // Depth comes in as that of the inner tree and leaves one larger; a refusal happens before
        // the node is built.
        deeper(depth, position);
        Expression e = make(kind, position);
        e.operands.push_back(std::move(inner));
        return e;
    }

    void deeper(unsigned &depth, const TextPosition &p) const
    {
        // Depth 1000 still passes, 1001 is refused.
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
        // Whatever matched nothing above counts as "or", so callers may pass operator tokens only;
        // compared() deals with "in" and "not in" before asking here.
        return Operator::Or;
    }

    // operand (op operand)… read from the left into one flat Binary.
    Expression run(const Node &n, unsigned &depth, bool printed)
    {
        // Children alternate operand, operator, operand. The selector replaces a node with a
        // single child by that child, so c[1] and c[2] exist here.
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
            // The first operator is already in e.op, so the chain starts with the second: a - b +
            // c gives Subtract, the operands a, b, c and a chain holding just Add.
            if (i > 2)
                e.chain.emplace_back(operatorOf(c[i - 1]->string_view()), at(*c[i - 1]));
        }
        // One level above the deepest operand, however long the run is: 1 + 2 + 3 has depth 2.
        depth = d;
        deeper(depth, e.position);
        return e;
    }

    // left op right; "not in" is the negated "in".
    Expression compared(const Node &op, Expression left, Expression right) const
    {
        const std::string_view s = op.string_view();
        Expression e = make(K::Binary, at(op));
        // The token keeps its text as written, with any blanks between "not" and "in", so the
        // prefix is tested instead of the whole string.
        e.op = s.starts_with("not") || s == "in" ? Operator::In : operatorOf(s);
        e.operands.push_back(std::move(left));
        e.operands.push_back(std::move(right));
        if (!s.starts_with("not"))
            return e;
        Expression negated = make(K::Not, at(op));
        negated.operands.push_back(std::move(e));
        return negated;
    }

    Expression comparison(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        std::vector<Expression> sums;
        unsigned d = 0;
        // Operands sit at even indexes, so the one at i lands in sums[i / 2].
        for (std::size_t i = 0; i < c.size(); i += 2) {
            unsigned k = 0;
            sums.push_back(convert(*c[i], k, false));
            d = std::max(d, k);
            // A middle operand is copied into two comparisons below, so a call in it would stand
            // in the tree twice. The first and last operands appear once and may hold calls. In 0
            // <= f(n) < 10, f(n) is child 2 of 5 and is refused.
            if (i > 0 && i + 1 < c.size() && calls(sums.back()))
                fail(texts::say("Python", "In einer Vergleichskette wie „0 <= f(n) < 10“ rechnet Python den "
                                          "mittleren Teil nur einmal aus; rechne ihn vorher in eine Variable"),
                     c[i]->m_begin.byte);
        }
        // A single comparison uses each operand once and can move them; the chain further down has
        // to copy.
        if (c.size() == 3) {
            // Two levels are added here and one by deeper(), which leaves room for the Not that
            // "not in" puts above its Binary.
            depth = d + 2;
            Expression e = compared(*c[1], std::move(sums[0]), std::move(sums[1]));
            deeper(depth, e.position);
            return e;
        }
        // One level more than for a single comparison, for the And on top.
        depth = d + 3;
        Expression all = make(K::Binary, at(*c[1]));
        all.op = Operator::And;
        for (std::size_t i = 1; i < c.size(); i += 2) {
            if (i > 1)
                all.chain.emplace_back(Operator::And, at(*c[i]));
            // For 0 <= n < 10, i = 1 compares sums[0] with sums[1], and i = 3 compares sums[1]
            // with sums[2].
            all.operands.push_back(compared(*c[i], sums[i / 2], sums[i / 2 + 1]));
        }
        deeper(depth, all.position);
        return all;
    }

    // Signs or "not"s before the last child, innermost last.
    Expression prefixed(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        Expression e = convert(*c.back(), depth, false);
        // Runs backwards from the sign nearest the operand, so - - x becomes Negate(Negate(x)),
        // each at the place of its own sign.
        for (std::size_t i = c.size() - 1; i-- > 0;) {
            const std::string_view s = c[i]->string_view();
            // A plus changes nothing, so it leaves no node and adds no depth.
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
        // An exponent node holds its signs and then a primary. Only the primary is taken here; the
        // loop below adds the signs once the powers to their right are built.
        const auto base = [&](const Node &x, unsigned &d) {
            return x.is_type<g::exponent>() ? convert(*x.children.back(), d, false) : convert(x, d, false);
        };
        unsigned d = 0;
        Expression e = base(*c.back(), d);
        // For a ** -b ** c the children are a, **, exponent(-, b), **, c. At i = 4 the loop builds
        // b ** c; at i = 2 it wraps the minus round that and puts a in front. The number of
        // children is odd, so i stays even and ends at 0 without wrapping round.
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
            // d covers all that was built on the right so far, k the new left side; the deeper one
            // counts.
            d = std::max(d, k);
            deeper(d, p.position);
            e = std::move(p);
        }
        depth = d;
        return e;
    }

    // value if condition else other, read from the right.
    Expression choice(const Node &n, unsigned &depth)
    {
        const auto &c = n.children;
        unsigned d = 0;
        Expression e = convert(*c.back(), d, false);
        // "else" leaves no node, so each step spans value, if and condition. a if p else b if q
        // else c has seven children: i = 6 takes c[5] and c[3], then i = 3 takes c[2] and c[0].
        for (std::size_t i = c.size() - 1; i >= 3; i -= 3) {
            unsigned k1 = 0, k2 = 0;
            Expression condition = convert(*c[i - 1], k1, false);
            Expression value = convert(*c[i - 3], k2, false);
            Expression x = make(K::Choice, at(*c[i - 2]));
            // The operands are stored as condition, value, other, which is not the order they are
            // written in.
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
        // 1_000 becomes 1000; the grammar has already allowed underscores only between digits.
        std::string digits;
        for (const char ch : n.string_view())
            if (ch != '_')
                digits += ch;
        // Tested before mpz_class converts the digits, so an overlong literal costs no big
        // conversion.
        if (digits.size() > 10000)
            fail(texts::say("Notation", "Zahl zu lang"), n.m_begin.byte);
        // 007 is refused, while 0 and 000 pass, as in Python.
        if (digits.size() > 1 && digits[0] == '0' && digits.find_first_not_of('0') != std::string::npos)
            fail(texts::say("Python", "Eine ganze Zahl beginnt nicht mit 0 (leading zeros in decimal integer "
                                      "literals are not permitted)"),
                 n.m_begin.byte);
        Expression e = make(K::Number, at(n));
        e.number = mpz_class(digits, 10);
        return e;
    }

    // ---- Words and lists (pythonwords.cpp) ----------------------------------

    // A word and a number (or a list) joined by "+": Python's TypeError,
    // whatever the other parts are.
    void mixed(const Expression &sum) const;
    static void appendUtf8(std::string &out, unsigned long cp);
    // A literal's characters with Python's escapes; `byte` where they start.
    std::string unescape(std::string_view s, std::size_t byte, bool raw) const;
    // A literal as Text, its f-string parts among its operands.
    void literal(const Node &n, std::vector<Expression> &parts);
    // Printed: a Text; elsewhere a Word, an f-string words joined.
    Expression strings(const Node &n, bool printed);
    Expression listDisplay(const Node &n, unsigned &depth);
    Expression comprehension(const Node &n, unsigned &depth);
    // What range(…) runs over, start, stop and step filled in.
    Expression range(const Node &n, unsigned &depth);
    // An atom and its subscripts: indexes and parts.
    Expression primary(const Node &n, unsigned &depth);
    // A Local of the name, bound by a comprehension around it or of the function.
    Expression variable(const Node &n);

    static std::string calleeName(std::string_view written)
    {
        // The grammar allows blanks round the dot, so l . sort has to become l.sort before names
        // are compared.
        std::string name;
        for (const char c : written)
            if (c != ' ' && c != '\t' && c != '\f')
                name += c;
        return name;
    }

    Expression call(const Node &n, unsigned &depth, bool printed)
    {
        // The arguments node is there even for f(), just without children, so children[1] can be
        // taken unchecked.
        const Node &callee = *n.children[0];
        const Node &arguments = *n.children[1];
        Expression e = make(K::Call, at(callee));
        e.name = calleeName(callee.string_view());
        // Where something is printed, str(x) becomes a Text with x as its operand; elsewhere it
        // stays a Call named str.
        if (e.name == "str" && printed) {
            if (arguments.children.size() != 1 || arguments.children[0]->is_type<g::keyword_argument>())
                fail(texts::say("Python", "„str“ erwartet hier 1 Argument"), callee.m_begin.byte);
            e.kind = K::Text;
        }
        // builtin() has a message for each of these three names, which is what makes the
        // dereference valid; a name added here needs one there too.
        if (e.name == "print" || e.name == "input" || e.name == "open")
            fail(*builtin(e.name), callee.m_begin.byte);
        unsigned d = 0;
        // Arguments are values, so printed is not passed on to them. Keyword arguments are refused
        // here, while readCall accepts them for a call that is the whole expression.
        for (const auto &a : arguments.children) {
            if (a->is_type<g::keyword_argument>())
                fail(refused(texts::fill(texts::say("Python", "Das Schlüsselwort-Argument „%1=…“"),
                                         {a->children[0]->string_view()})),
                     a->m_begin.byte);
            unsigned k = 0;
            e.operands.push_back(convert(*a, k, false));
            d = std::max(d, k);
        }
        // l.sort(): checked once the body is read, with what the name may hold.
        if (const std::size_t dot = e.name.find('.'); dot != std::string::npos && r.scope) {
            // A callee has one dot at most, so this splits it completely: l.append gives l and
            // append.
            const std::string owner = e.name.substr(0, dot), method = e.name.substr(dot + 1);
            if (changesList(method))
                r.changes.push_back({method == "append" ? Change::Kind::AppendValue : Change::Kind::Method,
                                     r.keyOf(owner), e.name + "(…)", method, e.position.byte});
        }
        depth = d;
        // f() has depth 1, f(g(x)) has 3.
        deeper(depth, e.position);
        return e;
    }

    bool textual(const Node &n) const
    {
        // Judged on the parse node before converting, because converting a call can already record
        // changes in the Reader, and doing it twice would record them twice.
        return n.is_type<g::strings>()
               || (n.is_type<g::call>() && calleeName(n.children[0]->string_view()) == "str");
    }

    // Texts joined by "+" where printed: "Zug " + str(n); every part a
    // literal or str(…), else the parts are values joined as words.
    Expression joined(const Node &n, unsigned &depth)
    {
        Expression e = make(K::Text, at(n));
        unsigned d = 0;
        // The odd children are plus signs, which convert() has checked before coming here.
        for (std::size_t i = 0; i < n.children.size(); i += 2) {
            const Node &part = *n.children[i];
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
        // A leaf keeps this 1; the methods that take depth replace it with their own count.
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
        if (n.is_type<g::variable>())
            return variable(n);
        if (n.is_type<g::list_display>())
            return listDisplay(n, depth);
        if (n.is_type<g::primary>())
            return primary(n, depth);
        if (n.is_type<g::strings>())
            return strings(n, printed);
        if (n.is_type<g::call>())
            return call(n, depth, printed);
        if (n.is_type<g::sum>()) {
            const auto &c = n.children;
            // Even children must be textual and odd ones a plus. "Zug " + str(n) is joined, while
            // "Zug " + n goes through run() and then mixed().
            bool text = printed;
            for (std::size_t i = 0; text && i < c.size(); ++i)
                text = i % 2 ? c[i]->string_view() == "+" : textual(*c[i]);
            if (text)
                return joined(n, depth);
            Expression e = run(n, depth, false);
            mixed(e);
            return e;
        }
        // Operands of these operators are values even inside something printed, so printed stops
        // here.
        if (n.is_type<g::term>() || n.is_type<g::conjunction>() || n.is_type<g::disjunction>())
            return run(n, depth, false);
        if (n.is_type<g::comparison>())
            return comparison(n, depth);
        if (n.is_type<g::factor>() || n.is_type<g::inversion>() || n.is_type<g::exponent>())
            return prefixed(n, depth);
        if (n.is_type<g::power>())
            return power(n, depth);
        if (n.is_type<g::conditional>())
            return choice(n, depth);
        // Reached by a node type without a branch above; a rule newly kept by the selector needs
        // one.
        fail(texts::say("Python", "Ausdruck erwartet"), n.m_begin.byte);
    }
};

} // namespace python
