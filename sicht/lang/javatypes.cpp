// The types, literals and conversions of the Java subset as javac has them,
// and where a byte of the text stands.

#include "javagrammar.h"
#include "javareading.h"

#include "quote.h"
#include "texts.h"

#include <algorithm>
#include <cctype>

namespace javareading {

namespace pegtl = tao::pegtl;
namespace jg = javagrammar;

// Gives the width in bits that Int and Long wrap or overflow at. The 0 for the other types means
// that no fixed width applies, so test for it before using the result as an exponent or modulus.
std::uint8_t bitsOf(Type t)
{
    return t == Type::Int ? 32 : t == Type::Long ? 64 : 0;
}

// Looks through an array to what one slot holds: int[] gives 32 like int, long[] gives 64, and
// String[] gives 0. The isArray test must come first, because elementOf answers Char for a type
// that is no array.
std::uint8_t slotBits(Type t)
{
    return bitsOf(isArray(t) ? elementOf(t) : t);
}

// The switch has no default, so that a compiler can warn when a new Type lacks its spelling here.
// The empty string after it only serves values outside the enumeration.
const char *typeName(Type t)
{
    switch (t) {
    case Type::Int: return "int";
    case Type::Long: return "long";
    case Type::Boolean: return "boolean";
    case Type::Big: return "BigInteger";
    case Type::Text: return "String";
    case Type::Void: return "void";
    case Type::Char: return "char";
    case Type::IntArray: return "int[]";
    case Type::LongArray: return "long[]";
    case Type::BooleanArray: return "boolean[]";
    case Type::TextArray: return "String[]";
    case Type::Chars: return "char[]";
    }
    return "";
}

bool isArray(Type t)
{
    return t == Type::IntArray || t == Type::LongArray || t == Type::BooleanArray || t == Type::TextArray
           || t == Type::Chars;
}

// Precondition: isArray(array). The default branch is meant for Chars, yet it also answers Char
// for Int, Text or Void, so a wrong argument goes unnoticed.
Type elementOf(Type array)
{
    switch (array) {
    case Type::IntArray: return Type::Int;
    case Type::LongArray: return Type::Long;
    case Type::BooleanArray: return Type::Boolean;
    case Type::TextArray: return Type::Text;
    default: return Type::Char;
    }
}

// Not the full inverse of elementOf: Char gives nothing although Chars exists, so a written type
// never becomes Chars by this way. BigInteger, void and types that are arrays already give nothing
// either.
std::optional<Type> arrayOf(Type element)
{
    switch (element) {
    case Type::Int: return Type::IntArray;
    case Type::Long: return Type::LongArray;
    case Type::Boolean: return Type::BooleanArray;
    case Type::Text: return Type::TextArray;
    default: return std::nullopt;
    }
}

// Walks the UTF-8 text once and records, for every byte offset, how many characters and how many
// UTF-16 units come before it. The tables hold one entry more than the text has bytes, so that the
// end of the text is a place too.
Places::Places(std::string_view text) : characters(text.size() + 1), units(text.size() + 1)
{
    // The first line starts at 0 even in an empty text. The lookup relies on this: there is always
    // a line start at or before any byte.
    lineStarts.push_back(0);
    std::uint32_t c = 0, u = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        characters[i] = c;
        units[i] = u;
        const auto b = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character and don't count. As the count rises at
        // the lead byte, a continuation byte already carries the number of the next character: for
        // "ä;" the table reads 0, 1, 1, 2.
        c += (b & 0xC0) != 0x80;
        u += ((b & 0xC0) != 0x80) + (b >= 0xF0); // outside the basic plane: a surrogate pair
        if (b == '\n')
            lineStarts.push_back(i + 1);
    }
    characters[text.size()] = c;
    units[text.size()] = u;
}

// Lines and columns count from 1, and the column counts characters, not bytes or UTF-16 units. The
// utf16 value is counted from the start of the text, not of the line.
TextPosition Places::operator()(std::size_t byte) const
{
    // Offsets past the end are drawn back to the end of the text, which keeps the table accesses
    // below in range.
    byte = std::min(byte, characters.size() - 1);
    const auto line = std::upper_bound(lineStarts.begin(), lineStarts.end(), byte) - 1;
    TextPosition p;
    p.line = int(line - lineStarts.begin()) + 1;
    p.column = int(characters[byte] - characters[*line]) + 1;
    p.byte = byte;
    p.utf16 = units[byte];
    return p;
}

std::size_t Reader::byteOf(const Node &n) const
{
    return n.m_begin.byte;
}

// A parse tree node without content yields an empty view instead of being asked for its text.
// Otherwise the view points into the parsed input and lives no longer than that does.
std::string_view Reader::written(const Node &n) const
{
    return n.has_content() ? n.string_view() : std::string_view();
}

// Puts the common reason for a refusal behind the given phrase, so the phrase must read as the
// start of that sentence.
std::string refused(const std::string &what)
{
    return texts::fill(texts::say("Java", "%1 – das nimmt Torvex nicht: es zeigt Funktionen, deren Ergebnis allein "
                                          "von ihren Argumenten abhängt"),
                       {what});
}

namespace {

// Like the other makers of a Problem below, this only builds and returns it. The caller has to
// throw it, or nothing is refused.
Problem notWhole(const char *type, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Java", "%1 rechnet mit Kommazahlen, die gerundet werden; Torvex rechnet "
                                                  "genau, mit ganzen Zahlen: nimm int, long oder BigInteger"),
                               {type}),
                   byte};
}

} // namespace

Problem nested(std::size_t byte)
{
    return Problem{texts::say("Java", "Arrays aus Arrays (int[][]) nimmt Torvex nicht: es nimmt Arrays von int, "
                                      "long, boolean und String"),
                   byte};
}

Problem charArithmetic(std::size_t byte)
{
    return Problem{texts::say("Java", "Mit char rechnet Torvex nicht: ein char ist hier ein Zeichen, keine Zahl "
                                      "wie in Java ('0' ist 48). Vergleichen geht (c == 'a'), anhängen an einen "
                                      "String auch (\"\" + c)"),
                   byte};
}

Problem incrementAlone(std::size_t byte)
{
    return Problem{texts::say("Java", "„++“ und „--“ stehen in Torvex nur als eigene Anweisung (n++;), nicht mitten in "
                                      "einem Ausdruck"),
                   byte};
}

// The expected count goes through reading::arguments to be worded, while the count found is put in
// as a bare number.
Problem wrongCount(const std::string &name, std::size_t want, std::size_t got, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Notation", "„%1“ erwartet %2, nicht %3"),
                               {name, reading::arguments(want), std::to_string(got)}),
                   byte};
}

Problem defined(std::string_view name, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Java", "Die Variable „%1“ gibt es hier schon (already defined)"), {name}),
                   byte};
}

Problem unchangeable(std::string_view name, std::size_t byte)
{
    return Problem{texts::fill(texts::say("Java", "„%1“ ist eine Konstante (final) und bleibt, wie sie ist "
                                                  "(cannot assign a value to final variable)"),
                               {name}),
                   byte};
}

Problem noInput(std::size_t byte)
{
    return Problem{refused(texts::say("Java", "Eingaben von der Tastatur (System.in, Scanner): die Argumente "
                                              "schreibst du in das Feld für den Aufruf")),
                   byte};
}

// Declared ahead because typeOf needs it and is defined first.
static Type scalar(const std::string &name, std::size_t byte);

// Turns a written type into a Type or throws a Problem. dims comes in with the dimensions the
// caller has counted already, and those in the type node are added. With 1 passed in and one more
// in the node the sum is 2, which is refused as an array of arrays.
Type typeOf(const Reader &r, const Node &type, std::size_t dims)
{
    std::string name;
    for (const auto &c : type.children) {
        if (c->is_type<jg::ellipsis>())
            throw Problem{texts::say("Java", "Beliebig viele Argumente (…) nimmt Torvex nicht: jede Methode hat "
                                             "feste Parameter; nimm ein Array, etwa int[] a"),
                          r.byteOf(*c)};
        // Thrown here, the problem points at the brackets that are one too many and not at the
        // start of the type.
        if (c->is_type<jg::dims>() && ++dims > 1)
            throw nested(r.byteOf(*c));
        // Joins the parts of a qualified name with dots: java, math and BigInteger become
        // "java.math.BigInteger", the spelling that scalar compares with.
        if (c->is_type<jg::primitive>() || c->is_type<jg::type_word>())
            name += (name.empty() ? "" : ".") + std::string(r.written(*c));
    }
    const std::size_t byte = r.byteOf(type);
    // Catches what the loop can't: a caller that passes in two dimensions for a type node that has
    // none of its own.
    if (dims > 1)
        throw nested(byte);
    if (dims == 0)
        return scalar(name, byte);
    // scalar would accept char and void, and arrayOf would then give nothing. Asking for them
    // beforehand gives each its own message in place of the general one at the end.
    if (name == "char")
        throw Problem{texts::say("Java", "char[] nimmt Torvex nicht: nimm einen String, seine Zeichen liest "
                                         "s.charAt(i)"),
                      byte};
    if (name == "void")
        throw Problem{texts::say("Java", "void[] ist kein Typ"), byte};
    // scalar runs first and may throw, so double[] is refused for its rounding and not for being
    // an array. What passes scalar but has no array type here is BigInteger, which falls to the
    // message below.
    if (const auto array = arrayOf(scalar(name, byte)))
        return *array;
    throw Problem{texts::fill(texts::say("Java", "Ein Array von %1 nimmt Torvex nicht: es nimmt Arrays von int, "
                                                 "long, boolean und String"),
                              {quoteTyped(name)}),
                  byte};
}

// Matches the name exactly, upper and lower case included, and either returns a Type or throws.
// Known Java types that aren't supported get a message with a replacement before the general one
// for unknown names.
static Type scalar(const std::string &name, std::size_t byte)
{
    if (name == "int") return Type::Int;
    if (name == "long") return Type::Long;
    if (name == "boolean") return Type::Boolean;
    if (name == "void") return Type::Void;
    if (name == "BigInteger" || name == "java.math.BigInteger") return Type::Big;
    if (name == "double" || name == "float" || name == "Double" || name == "Float")
        throw notWhole(name.c_str(), byte);
    if (name == "char")
        return Type::Char;
    if (name == "String" || name == "java.lang.String")
        return Type::Text;
    if (name == "Character")
        throw Problem{texts::say("Java", "Character ist ein Objekt um einen einfachen Wert: nimm char"), byte};
    if (name == "byte" || name == "short")
        throw Problem{texts::fill(texts::say("Java", "%1 nimmt Torvex nicht: nimm int oder long"), {name}), byte};
    if (name == "Scanner" || name == "java.util.Scanner")
        throw noInput(byte);
    if (name == "Integer" || name == "Long" || name == "Boolean")
        throw Problem{texts::fill(texts::say("Java", "%1 ist ein Objekt um einen einfachen Wert: nimm %2"),
                                  {name, name == "Integer" ? "int" : name == "Long" ? "long" : "boolean"}),
                      byte};
    throw Problem{texts::fill(texts::say("Java", "„%1“ ist kein Typ, den Torvex kennt: int, long, boolean, "
                                                 "BigInteger, String, char, Arrays davon oder void"),
                              {quoteTyped(name)}),
                  byte};
}

// Expects both quotes still around the text and returns the characters between them as UTF-8. It
// is lenient and throws nothing over a bad escape; literalText does the strict checking before it
// calls this.
std::string unescaped(std::string_view quoted)
{
    std::string out;
    const std::string_view s = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is copied as it stands.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 's': out += ' '; break;
        case 'u': {
            std::size_t k = i;
            while (k + 1 < s.size() && s[k + 1] == 'u')
                ++k;
            unsigned code = 0;
            std::size_t digits = 0;
            // The isxdigit test also keeps std::stoi from throwing, as it only ever gets a single
            // valid digit.
            for (; digits < 4 && k + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[k + 1])); ++digits)
                code = code * 16 + unsigned(std::stoi(std::string(1, s[++k]), nullptr, 16));
            // Leaves i on the last character consumed; the loop's own increment then moves to the
            // one after it.
            i = k;
            if (digits < 4 || (code >= 0xD800 && code < 0xE000))
                code = 0xFFFD; // half a surrogate pair stands for no character alone
            if (code < 0x80) {
                out += char(code);
            } else if (code < 0x800) {
                out += char(0xC0 | (code >> 6));
                out += char(0x80 | (code & 0x3F));
            } else {
                out += char(0xE0 | (code >> 12));
                out += char(0x80 | ((code >> 6) & 0x3F));
                out += char(0x80 | (code & 0x3F));
            }
            break;
        }
        default:
            // An octal escape has up to three digits and ends at 255.
            if (c >= '0' && c <= '7') {
                unsigned code = unsigned(c - '0');
                // The test code * 8 < 256 stops before a digit that would pass 255. \377 goes 3,
                // 31, 255. \400 goes 4, 32 and stops there, since 32 * 8 is 256; the last 0 then
                // stands as an ordinary character, as in Java.
                for (int n = 0; n < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && code * 8 < 256; ++n)
                    code = code * 8 + unsigned(s[++i] - '0');
                if (code < 0x80) {
                    out += char(code);
                } else {
                    out += char(0xC0 | (code >> 6));
                    out += char(0x80 | (code & 0x3F));
                }
            } else {
                out += c; // \" \' \\ and what javac would refuse
            }
        }
    }
    return out;
}

// A string or char literal's characters, as a word: refused where javac
// refuses it or where Java would count it otherwise than Torvex does (a
// character outside the basic plane is two chars to Java, one to Torvex).
std::string literalText(const Reader &r, const Node &n)
{
    const std::string_view quoted = r.written(n);
    const std::size_t byte = r.byteOf(n);
    // Looks at the text between the quotes and skips everything but escapes. After the step past
    // the backslash, byte + i - 1 is the place of that backslash, which is where the problems
    // point.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\')
            continue;
        const char c = quoted[++i];
        if (c == 'u') {
            std::size_t k = i;
            while (k + 1 < quoted.size() && quoted[k + 1] == 'u')
                ++k;
            // If the literal ends too soon, the closing quote lands among these four characters or
            // there are fewer than four. Either way the hex test fails and the escape is refused.
            const std::string digits(quoted.substr(k + 1, 4));
            const bool hex = digits.size() == 4
                             && std::all_of(digits.begin(), digits.end(),
                                            [](char d) { return std::isxdigit(static_cast<unsigned char>(d)); });
            const unsigned code = hex ? unsigned(std::stoul(digits, nullptr, 16)) : 0;
            if (!hex)
                throw Problem{texts::say("Java", "Nach \\u stehen genau vier Hexziffern, etwa \\u00e4 (illegal "
                                                 "unicode escape)"),
                              byte + i - 1};
            if (code == '"' || code == '\'' || code == '\\' || code == '\n' || code == '\r')
                throw Problem{texts::say("Java", "Dieses \\u-Zeichen liest Java, bevor es den Text liest, als echtes "
                                                 "Anführungszeichen, Backslash oder Zeilenende: schreibe \\\", \\', "
                                                 "\\\\ oder \\n"),
                              byte + i - 1};
            if (code >= 0xD800 && code < 0xE000)
                throw Problem{texts::say("Java", "Ein Zeichen außerhalb der Grundebene von Unicode (etwa ein Emoji) "
                                                 "zählt Java als zwei char; das nimmt Torvex nicht"),
                              byte + i - 1};
            // Moves to the last hex digit. For an octal escape only the first digit is checked;
            // the digits after it pass this loop as plain characters.
            i = k + 4;
        } else if (std::string_view("btnfrs\"'\\01234567").find(c) == std::string_view::npos) {
            throw Problem{texts::fill(texts::say("Java", "„\\%1“ ist in Java kein Zeichen (illegal escape character): "
                                                         "es gibt \\n, \\t, \\\", \\' und \\\\"),
                                      {std::string(1, c)}),
                          byte + i - 1};
        }
    }
    // The same rule for characters typed directly: in UTF-8 a lead byte from F0 up starts a
    // four-byte sequence, thus a character beyond FFFF. Continuation bytes lie below C0 and can't
    // be mistaken for one.
    for (std::size_t i = 0; i < quoted.size(); ++i)
        if (static_cast<unsigned char>(quoted[i]) >= 0xF0)
            throw Problem{texts::say("Java", "Ein Zeichen außerhalb der Grundebene von Unicode (etwa ein Emoji) zählt "
                                             "Java als zwei char; das nimmt Torvex nicht"),
                          byte + i};
    return unescaped(quoted);
}

// Counts the bytes that start a character. For text that came through literalText this equals
// Java's length(), because characters that need two chars have been refused there.
std::size_t characters(std::string_view utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Reads an integer literal into a Number node and sets *type, which must not be null. negated says
// that a minus stands before the literal; it matters for the range check and is applied to the
// value at the end.
Expression literal(const Reader &r, const Node &integer, bool negated, Type *type)
{
    std::string written(r.written(integer));
    const std::size_t byte = r.byteOf(integer);
    // Measured on the text as written, so underscores and the suffix count towards the 200 too. It
    // bounds the work before the digits are converted.
    if (written.size() > 200)
        throw Problem{texts::say("Notation", "Zahl zu lang"), byte};
    // Safe to tell apart in hexadecimal too, as L is no hex digit. The suffix must go before the
    // conversion, which knows digits only.
    const bool isLong = written.back() == 'l' || written.back() == 'L';
    if (isLong)
        written.pop_back();
    written.erase(std::remove(written.begin(), written.end(), '_'), written.end());
    int base = 10;
    std::string digits = written;
    // A lone 0 stays decimal, and 0L does too since its suffix is gone by now. Otherwise 0x1F
    // becomes "1F" to base 16, 0b101 becomes "101" to base 2, and 017 becomes "17" to base 8,
    // which is 15.
    if (written.size() > 1 && written[0] == '0') {
        const char kind = char(std::tolower(static_cast<unsigned char>(written[1])));
        base = kind == 'x' ? 16 : kind == 'b' ? 2 : 8;
        digits = written.substr(base == 8 ? 1 : 2);
        // Without this check mpz_class would throw std::invalid_argument on such digits, and the
        // reader would get no Problem with a place in the text.
        if (base == 8 && digits.find_first_of("89") != std::string::npos)
            throw Problem{texts::fill(texts::say("Java", "Eine Zahl mit 0 vorne ist in Java oktal (zur Basis 8) und "
                                                         "hat keine 8 oder 9: schreibe %1 ohne die 0"),
                                      {written}),
                          byte};
    }
    Expression e;
    e.kind = Expression::Kind::Number;
    e.position = r.at(integer);
    e.number = mpz_class(digits, base);
    e.bits = isLong ? 64 : 32;
    *type = isLong ? Type::Long : Type::Int;
    mpz_class limit; // 2^31 or 2^63
    // For int this is 2^31 = 2147483648, one more than the largest int and the size of the
    // smallest.
    mpz_ui_pow_ui(limit.get_mpz_t(), 2, e.bits - 1u);
    if (base != 10) {
        // 0xFFFFFFFF is -1: all the width's bits, read as two's complement.
        if (e.number >= 2 * limit)
            throw Problem{texts::fill(texts::say("Java", "Die Zahl %1 ist zu groß für %2 (integer number too large)"),
                                      {std::string(r.written(integer)), typeName(*type)}),
                          byte};
        // The upper half of the range stands for negative numbers: 0x80000000 is 2147483648, less
        // 4294967296 gives -2147483648.
        if (e.number >= limit)
            e.number -= 2 * limit;
    } else if (e.number > limit || (e.number == limit && !negated)) {
        // Decimal 2147483648 gets here only without a minus. With one it equals the limit and is
        // let through, to become -2147483648, the smallest int; 2147483649 is refused either way.
        throw Problem{isLong ? texts::fill(texts::say("Java", "Die Zahl %1 ist zu groß für long (höchstens "
                                                              "9223372036854775807): nimm BigInteger "
                                                              "(integer number too large)"),
                                           {written})
                             : texts::fill(texts::say("Java", "Die Zahl %1 ist zu groß für int (höchstens "
                                                              "2147483647): als long schreibt man %1L "
                                                              "(integer number too large)"),
                                           {written}),
                      byte};
    }
    if (negated)
        e.number = -e.number;
    return e;
}

// Sets only kind and position; the caller fills in whatever else its kind of expression needs.
Expression node(Expression::Kind kind, const TextPosition &p)
{
    Expression e;
    e.kind = kind;
    e.position = p;
    return e;
}

// Guards places that need a value. convert doesn't do this for void to void, which it accepts as
// equal types.
void valueOnly(const Typed &t, std::size_t byte)
{
    if (t.type == Type::Void)
        throw Problem{texts::fill(texts::say("Java", "„%1“ ist void und gibt keinen Wert zurück"), {t.e.name}), byte};
}

// Void is ruled out first, then arrays, since Java would print a type code and a hash for them and
// not the elements.
void printable(const Typed &t, std::size_t byte)
{
    valueOnly(t, byte);
    if (isArray(t.type))
        throw Problem{texts::say("Java", "Ein Array schreibt Java als seine Adresse (etwa [I@1b6d3586), nicht seine "
                                         "Werte: Arrays.toString(a) schreibt sie"),
                      byte};
}

// Checks whether a value of one type may stand where another is wanted; it returns quietly or
// throws, and changes no value itself. Only equal types and int to long pass. Array types must be
// equal, so int[] for long[] is refused.
void convert(const Reader &r, Type from, Type to, std::size_t byte)
{
    (void)r;
    if (from == to || (from == Type::Int && to == Type::Long))
        return;
    // The cases from here on all throw. They are sorted from the specific to the general, so that
    // a mismatch with a known remedy names it before the plain message at the end can apply.
    if (from == Type::Long && to == Type::Int)
        throw Problem{texts::say("Java", "Ein long passt nicht ohne Weiteres in int – möglicher Verlust an "
                                         "Genauigkeit: Java verlangt hier (int)"),
                      byte};
    const auto numeric = [](Type t) { return t == Type::Int || t == Type::Long; };
    // Holds in both directions and for constants too: char c = 65 is legal Java but refused here,
    // because a char counts as a character and not as a number.
    if ((from == Type::Char && numeric(to)) || (numeric(from) && to == Type::Char))
        throw charArithmetic(byte);
    if (from == Type::Char && to == Type::Text)
        throw Problem{texts::say("Java", "Ein char ist kein String: String.valueOf(c) oder \"\" + c macht daraus "
                                         "einen (incompatible types)"),
                      byte};
    if (from == Type::Text && to == Type::Char)
        throw Problem{texts::say("Java", "Ein String ist kein char: ein Zeichen daraus liest s.charAt(i) "
                                         "(incompatible types)"),
                      byte};
    if ((from == Type::Int || from == Type::Long) && to == Type::Big)
        throw Problem{texts::fill(texts::say("Java", "Hier wird BigInteger verlangt, hier steht %1: "
                                                     "BigInteger.valueOf(…) macht daraus einen BigInteger "
                                                     "(incompatible types)"),
                                  {typeName(from)}),
                      byte};
    // Takes the rest, such as boolean to int or BigInteger to long, and names the wanted type
    // first, then the one found.
    throw Problem{texts::fill(texts::say("Java", "Hier wird %1 verlangt, hier steht %2 (incompatible types)"),
                              {typeName(to), typeName(from)}),
                  byte};
}

} // namespace javareading
