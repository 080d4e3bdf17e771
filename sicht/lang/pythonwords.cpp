// Words and lists in Python's expressions: string literals as words (or
// as texts where printed), list displays, comprehensions, indexes and parts.

#include "pythonconvert.h"

namespace python {


// Converts the parser's nodes for strings, names, lists, comprehensions, ranges and indexes into
// Expression trees. strings() collects the parts literal() cuts out; literal() decodes escapes
// through unescape() and appendUtf8() and sends what stands in an f-string's braces back through
// readExpression(). The other methods recurse through convert() and hand the nesting depth they
// found back by reference, after deeper() has seen it. Names get provisional indexes in the
// Reader; while a comprehension is converted, its variable stands in `r.bound`, where keyOf()
// finds it. What is not taken ends in fail(), which does not return.
void Converter::appendUtf8(std::string &out, unsigned long cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // Two bytes: é (0xE9) gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        // Four bytes suffice because the caller has already refused values above 0x10FFFF.
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the escapes of `s`, whose first character stands at `byte` in the source; problems are
// placed by adding the index to it. f-strings pass their text run by run, each with its own start.
std::string Converter::unescape(std::string_view s, std::size_t byte, bool raw) const
{
    if (raw)
        return std::string(s);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        // Reads n digits after the letter at i. For \x41 it takes 4 and 1, makes 0x41 and appends
        // A; i ends on the last digit, and the loop's own step moves past it.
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
                // Eight digits give at most 0xFFFFFFFF, which fits the 32 bits an unsigned long
                // has at least.
                v = v * 16 + unsigned(d);
            }
            i += n;
            // Surrogates and values beyond Unicode's last code point have no valid UTF-8 form, so
            // they must not reach appendUtf8().
            if (v > 0x10FFFF || (v >= 0xD800 && v < 0xE000))
                fail(texts::say("Python", "Unvollständige Escape-Sequenz in diesem Text"), byte + i);
            appendUtf8(out, v);
        };
        switch (c) {
        // A backslash before a line break joins the two lines: neither character enters the text.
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
            // One to three octal digits: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter A. A fourth
            // digit is ordinary text. The greatest value, \777, is 511 and still a valid code
            // point.
            if (c >= '0' && c <= '7') {
                unsigned v = unsigned(c - '0');
                for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
                    v = v * 8 + unsigned(s[++i] - '0');
                appendUtf8(out, v);
            } else {
                // Python keeps the backslash of an escape it does not know, so \d stays two
                // characters. If c begins a longer UTF-8 character, the loop copies its other
                // bytes as ordinary ones.
                out += '\\';
                out += c;
            }
        }
    }
    return out;
}

// Splits one literal into prefix, quotes and body and appends its parts: a single Text for a plain
// literal, Texts and expressions in their order for an f-string. A Text without operands is what
// strings() recognises as literal characters.
void Converter::literal(const Node &n, std::vector<Expression> &parts)
{
    const std::string_view s = n.string_view();
    const std::size_t quote = s.find_first_of("'\"");
    std::string prefix(s.substr(0, quote));
    // Setting bit 0x20 turns ASCII capitals into small letters, so F and f or Rb and rb are
    // treated alike.
    std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](char c) { return char(c | 0x20); });
    // The length test keeps the empty word '' from passing for the start of three quotes. In
    // f"""a""" the quote is at 1, the body opens at 4 and is 8 - 4 - 3 = 1 character long.
    const bool triple = s.size() >= quote + 6 && s.substr(quote, 3) == std::string(3, s[quote]);
    const std::size_t open = quote + (triple ? 3 : 1);
    const std::string_view body = s.substr(open, s.size() - open - (triple ? 3 : 1));
    // The source offset of the body's first character; places inside the body are counted from
    // here.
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
    // Lowered again at the end, so only f-strings open at the same time count towards the limit,
    // not those side by side.
    if (++fstrings > 4)
        fail(texts::say("Python", "f-Strings zu tief ineinander"), n.m_begin.byte);
    // `from` is where the text not yet copied begins; `pending` holds the decoded text since the
    // last expression. Each brace that is handled moves `from` past it.
    std::size_t from = 0;
    std::string pending;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\\' && !raw) {
            ++i;
            continue;
        }
        if (c == '}') {
            // Takes the run together with the first brace and skips the second: in a}}b, a} is
            // copied and `from` becomes 3, at the b.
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
        // The run before it has just been copied, so only one brace is added: a{{b goes on with a{
        // in `pending` and `from` at 3.
        if (i + 1 < body.size() && body[i + 1] == '{') {
            pending += '{';
            from = ++i + 1;
            continue;
        }
        // The part's end: its "}" outside brackets and strings.
        std::size_t k = i + 1;
        // Brackets and strings hide the characters that would end the part: the colon in {a[1:2]}
        // stands at depth 1 and is passed over, and so is a brace inside quotes.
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
                // At depth 0 a ! or : begins a conversion or format, which is refused below; != is
                // a comparison and belongs to the expression.
                break;
            }
        }
        if (k >= body.size())
            fail(texts::say("Python", "Im f-String fehlt die „}“ zu dieser „{“ (f-string: expecting '}')"),
                 byte + i);
        if (body[k] != '}')
            fail(texts::say("Python", "Formatangaben wie {x:5} oder {x!r} im f-String nimmt Torvex nicht"),
                 byte + k);
        // No empty Text is made between or before expressions, so f"{x}" yields the expression
        // alone.
        if (!pending.empty())
            text(std::move(pending), byte + from);
        // A moved-from string is valid but its content is unspecified; the next run must start
        // from an empty one.
        pending.clear();
        std::size_t at = byte + i + 1;
        const std::size_t end = byte + k;
        if (trimmed(std::string_view(r.blanked).substr(at, end - at)).empty())
            fail(texts::say("Python", "Leere {} im f-String (f-string: empty expression not allowed)"), byte + i);
        std::string_view inner = std::string_view(r.blanked).substr(at, end - at);
        // The check above has ruled out a part of blanks only, so back() has a character to look
        // at.
        if (!inner.empty() && trimmed(inner).back() == '=')
            fail(texts::say("Python", "{x=} im f-String nimmt Torvex nicht: schreibe den Namen davor"), byte + i);
        parts.push_back(readExpression(r, at, end, false));
        // readExpression() has moved `at` past the expression and the blanks after it; anything
        // left, as in {a b}, is a second expression.
        if (at != end)
            fail(texts::say("Python", "Im f-String steht zwischen { und } mehr als ein Ausdruck"), at);
        // i rests on the closing brace and the loop's step moves past it, to where `from` already
        // points.
        from = k + 1;
        i = k;
    }
    pending += unescape(body.substr(from), byte + from, raw);
    // An f-string without content still gives an empty Text if nothing came before it, so `parts`
    // is never empty after a literal.
    if (!pending.empty() || parts.empty())
        text(std::move(pending), byte + from);
    --fstrings;
}

// Joins the adjacent literals of one node. Printed, they become a Text, with the parts as operands
// unless it is one plain literal; otherwise a value: a Word, a str(…) or a sum of these.
Expression Converter::strings(const Node &n, bool printed)
{
    if (!printed)
        for (const auto &literalNode : n.children) {
            const std::string_view s = literalNode->string_view();
            const std::size_t quote = s.find_first_of("'\"");
            std::string prefix(s.substr(0, quote));
            std::transform(prefix.begin(), prefix.end(), prefix.begin(), [](char c) { return char(c | 0x20); });
            if (s.size() >= quote + 6 && s.substr(quote, 3) == std::string(3, s[quote]))
                fail(texts::say("Python", "Ein Wort in drei Anführungszeichen nimmt Torvex nur als Kommentar unter "
                                          "„def“; ein Wort schreibt man in '…' oder \"…\""),
                     literalNode->m_begin.byte);
            // A bytes prefix passes here on purpose: literal() refuses it with a message of its
            // own.
            if (!prefix.empty() && prefix != "f" && prefix.find('b') == std::string::npos)
                fail(texts::fill(texts::say("Python", "Ein Wort mit dem Präfix „%1“ nimmt Torvex nicht: schreibe es "
                                                      "ohne, besondere Zeichen mit \\ (wie \\n)"),
                                 {s.substr(0, quote)}),
                     literalNode->m_begin.byte);
        }
    std::vector<Expression> parts;
    for (const auto &literalNode : n.children)
        literal(*literalNode, parts);
    if (printed) {
        // A lone expression part, as from f"{x}", is no plain Text and is wrapped below, so that
        // it still counts as printed text.
        if (parts.size() == 1 && parts.front().operands.empty() && parts.front().kind == K::Text)
            return std::move(parts.front());
        Expression e = make(K::Text, at(n));
        e.operands = std::move(parts);
        return e;
    }
    // A value: the literal's characters as words, an f-string's parts as
    // str(…) of them, joined.
    std::vector<Expression> pieces;
    bool lastLiteral = false;
    for (Expression &p : parts) {
        const bool isLiteral = p.kind == K::Text && p.operands.empty();
        // Neighbouring literals are one word in Python: 'ab' 'cd' becomes the single Word abcd and
        // needs no sum.
        if (isLiteral && lastLiteral) {
            pieces.back().name += p.name;
        } else if (isLiteral) {
            p.kind = K::Word;
            pieces.push_back(std::move(p));
        } else {
            // Each expression is turned into a word by str(…), so that the + joining the pieces
            // meets words only, even where x is a number.
            Expression text = make(K::Builtin, p.position);
            text.builtin = Builtin::Text;
            text.operands.push_back(std::move(p));
            pieces.push_back(std::move(text));
        }
        lastLiteral = isLiteral;
    }
    if (pieces.size() == 1)
        return std::move(pieces.front());
    Expression e = make(K::Binary, at(n));
    e.op = Operator::Add;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // `op` joins the first two operands and `chain` holds one entry for each further one:
        // f"a{x}b" has three pieces and one entry, placed at b.
        if (i >= 2)
            e.chain.emplace_back(Operator::Add, pieces[i].position);
        e.operands.push_back(std::move(pieces[i]));
    }
    return e;
}

// Finds sums that must fail by the form of their operands alone. A chain with any operator other
// than + is left unchecked.
void Converter::mixed(const Expression &sum) const
{
    if (sum.kind != K::Binary || sum.op != Operator::Add)
        return;
    for (const auto &[op, place] : sum.chain)
        if (op != Operator::Add)
            return;
    // 1 a word, 2 a list, 3 a number or truth value; 0 what is known only when run.
    const auto sort = [](const Expression &e) {
        switch (e.kind) {
        case K::Word: return 1;
        case K::List:
        case K::Comprehension: return 2;
        case K::Number:
        case K::Truth: return 3;
        case K::Negate: return e.operands[0].kind == K::Number ? 3 : 0;
        default: return 0;
        }
    };
    int first = 0;
    for (const Expression &o : sum.operands) {
        const int s = sort(o);
        // Operands of unknown sort are passed over: "a" + n + "b" is accepted, while n + 1 + "a"
        // fails at "a", since 1 has already set the sort to a number.
        if (s && first && s != first)
            fail(texts::say("Python", "„+“ hängt ein Wort nur an ein Wort und eine Liste nur an eine Liste "
                                      "(TypeError): eine Zahl wird mit str(n) zum Wort"),
                 o.position.byte);
        first = first ? first : s;
    }
}

Expression Converter::variable(const Node &n)
{
    Expression e = make(K::Local, at(n));
    e.name = n.string();
    // The index is that of the key, the name stays the written one, because resolveExpression()
    // looks constants up by it. At module level there is no scope and the index is left alone.
    if (r.scope)
        e.index = r.use(r.keyOf(e.name), n.m_begin.byte, false);
    return e;
}

Expression Converter::listDisplay(const Node &n, unsigned &depth)
{
    // A display and a comprehension share one node kind; only the last child tells them apart. The
    // test for no children lets [] through as an empty List.
    if (!n.children.empty() && n.children.back()->is_type<g::comprehension>())
        return comprehension(n, depth);
    Expression e = make(K::List, at(n));
    unsigned d = 0;
    for (const auto &element : n.children) {
        unsigned k = 0;
        e.operands.push_back(convert(*element, k, false));
        d = std::max(d, k);
    }
    depth = d;
    deeper(depth, e.position);
    return e;
}

// The operands are the element, the source and, if there is one, the condition: [i * i for i in l
// if i > 2] gives i * i, l and i > 2.
Expression Converter::comprehension(const Node &n, unsigned &depth)
{
    const Node &loop = *n.children.back();
    const Node &name = *loop.children[0];
    const Node &source = *loop.children[1];
    unsigned d = 0, k = 0;
    Expression e = make(K::Comprehension, at(n));
    e.name = name.string();
    // What it runs over is read outside it, as Python evaluates it there.
    const bool isRange = source.is_type<g::call>() && calleeName(source.children[0]->string_view()) == "range";
    // Converted first but stored second. In [x for x in x] the last x is therefore the outer one,
    // as `r.bound` does not hold the new variable yet.
    Expression over = isRange ? range(source, d) : convert(source, d, false);
    // Its variable has a slot of its own: Python keeps it inside the brackets.
    const std::string brackets(r.bound.size() + 1, '[');
    // One pair of brackets per level: i has the key [i] in an outer comprehension and [[i]] in one
    // inside it. No Python name contains brackets, so a key cannot meet a plain variable.
    const std::string key = brackets + name.string() + std::string(brackets.size(), ']');
    if (r.scope)
        e.index = r.bind(key, name.string(), name.m_begin.byte);
    r.bound.emplace_back(name.string(), key);
    // The destructor takes the variable off again even when a conversion below throws, so
    // `r.bound` keeps matching the comprehensions still open.
    struct Unbind {
        Reader &r;
        ~Unbind() { r.bound.pop_back(); }
    } unbind{r};
    e.operands.push_back(convert(*n.children[0], k, false));
    d = std::max(d, k);
    e.operands.push_back(std::move(over));
    if (loop.children.size() > 2) {
        e.operands.push_back(convert(*loop.children[2], k, false));
        d = std::max(d, k);
    }
    depth = d;
    deeper(depth, e.position);
    return e;
}

// Brings the arguments into one form with three operands, start, stop and step: range(n) becomes
// 0, n, 1 and range(2, n) becomes 2, n, 1.
Expression Converter::range(const Node &n, unsigned &depth)
{
    const Node &arguments = *n.children[1];
    Expression e = make(K::Builtin, at(n));
    e.builtin = Builtin::Range;
    unsigned d = 0;
    for (const auto &a : arguments.children) {
        if (a->is_type<g::keyword_argument>())
            fail(texts::say("Python", "range(…) nimmt keine Schlüsselwort-Argumente"), a->m_begin.byte);
        unsigned k = 0;
        e.operands.push_back(convert(*a, k, false));
        d = std::max(d, k);
    }
    if (e.operands.empty() || e.operands.size() > 3)
        fail(texts::fill(texts::say("Python", "range(…) erwartet 1 bis 3 Argumente, nicht %1"),
                         {std::to_string(e.operands.size())}),
             n.m_begin.byte);
    const auto number = [&](long v) {
        Expression x = make(K::Number, e.position);
        x.number = v;
        x.acts = false;
        return x;
    };
    // The start is filled in before the step is: with one argument this makes two, and the next
    // test then adds the third.
    if (e.operands.size() == 1)
        e.operands.insert(e.operands.begin(), number(0));
    if (e.operands.size() == 2)
        e.operands.push_back(number(1));
    depth = d;
    deeper(depth, e.position);
    return e;
}

// Folds the trailers from left to right, each taking the expression so far as its first operand:
// s[1][0] becomes an Index of an Index of s. A method trailer always ends in a problem.
Expression Converter::primary(const Node &n, unsigned &depth)
{
    const auto &c = n.children;
    // A word indexed is a value, even where printed: print("abc"[0]).
    unsigned d = 0;
    Expression e = convert(*c[0], d, false);
    for (std::size_t i = 1; i < c.size(); ++i) {
        const Node &trailer = *c[i];
        if (trailer.is_type<g::method>()) {
            // l[0].append(x) changes what the parameter l holds.
            const std::string_view method = trailer.children[0]->string_view();
            const Expression *root = &e;
            // Goes down through indexes and parts to what they are taken from, so
            // l[0][1].append(x) is traced back to l.
            while ((root->kind == K::Index || root->kind == K::Slice) && !root->operands.empty())
                root = &root->operands[0];
            // Parameters are the first names of the function, so an index below their number means
            // a list that was handed in, which gets the more precise message.
            if (changesList(method) && root->kind == K::Local && r.scope && root->index < r.parameters)
                fail(givenChanged(root->name + "[…]." + std::string(method) + "(…)", root->name),
                     trailer.children[0]->m_begin.byte);
            fail(methodRefused(method), trailer.children[0]->m_begin.byte);
        }
        // [index] or [from : to], each part of a slice may be left out.
        const auto &parts = trailer.children;
        const auto colon = std::find_if(parts.begin(), parts.end(),
                                        [](const auto &p) { return p->template is_type<g::slice_colon>(); });
        // An Index has two operands, a Slice three. A bound left out becomes Nothing rather than
        // being dropped: s[1:] is s, 1, Nothing, and s[:] has Nothing twice.
        Expression x = make(colon == parts.end() ? K::Index : K::Slice, at(trailer));
        x.operands.push_back(std::move(e));
        unsigned k = 0;
        const auto part = [&](auto from, auto to) {
            if (from == to) {
                Expression none = make(K::Nothing, x.position);
                none.acts = false;
                return none;
            }
            unsigned m = 0;
            Expression p = convert(**from, m, false);
            k = std::max(k, m);
            return p;
        };
        x.operands.push_back(part(parts.begin(), colon));
        if (colon != parts.end())
            x.operands.push_back(part(colon + 1, parts.end()));
        d = std::max(d, k);
        // `d` is carried over from one trailer to the next, so a long row of indexes is measured
        // as the nested tree it builds.
        deeper(d, x.position);
        e = std::move(x);
    }
    depth = d;
    return e;
}

// ---- Methods ---------------------------------------------------------------

bool changesList(std::string_view method)
{
    for (const char *m : {"append", "extend", "insert", "remove", "pop", "clear", "sort", "reverse"})
        if (method == m)
            return true;
    return false;
}

// Used for methods on any expression here and, from Python::call(), for dotted names that belong
// to no turtle. Methods that change a list get the hint about the three ways of changing one that
// are taken.
std::string methodRefused(std::string_view method)
{
    if (changesList(method))
        return texts::fill(texts::say("Python", "Die Listenmethode „%1“ nimmt Torvex nicht: es rechnet mit Listen "
                                                "als Werten. Eine Liste, die die Funktion selbst anlegt, ändert sie "
                                                "nur mit r.append(x), r += [x] und r[i] = x"),
                           {method});
    return texts::fill(texts::say("Python", "Die Methode „%1“ nimmt Torvex nicht: von Wörtern und Listen kennt es "
                                            "len(…), Indizes wie s[0], Teile wie s[1:], +, * und in"),
                       {method});
}

std::size_t Reader::bind(const std::string &key, const std::string &name, std::size_t byte)
{
    // Marked as assigned, so that resolve() gives it a slot, on which resolveExpression() relies.
    // It is registered under the key and then renamed to the plain name, which is what the
    // definition's variables list. The caller makes sure there is a scope.
    const std::size_t slot = use(key, byte, true);
    (*scope)[slot].name = name;
    (*scope)[slot].bound = true;
    return slot;
}

std::string Reader::keyOf(const std::string &name) const
{
    // Innermost first: in [[i for i in a] for i in b] the first i means the inner variable, with
    // the key [[i]].
    for (auto it = bound.rbegin(); it != bound.rend(); ++it)
        if (it->first == name)
            return it->second;
    return name;
}

} // namespace python
