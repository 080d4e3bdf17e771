/*
 * Builds, compares, hashes and writes out the values an interpreted program computes with. Numbers
 * pass through canonical, which gives equal numbers one representation that equality and hashing
 * rely on. Words and lists are views into shared buffers: partOf narrows a view, while join tries
 * to claim free slots beside one side and copies both into a new buffer only when that fails.
 * Running sums beside the elements let a part be hashed without walking it. The text functions
 * share one recursive writer for words and lists, which hands the numbers inside a list back to
 * them.
 */
#include "values.h"
#include "wide.h"

#include "texts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The sign seeds the hash, so 5 and −5 differ although GMP stores the same limbs for both; zero
// has no limbs and hashes to 0.
std::size_t limbHash(const mpz_class &m)
{
    std::size_t h = std::size_t(sgn(m)) * 0x9e3779b97f4a7c15u;
    for (std::size_t i = 0; i < mpz_size(m.get_mpz_t()); ++i)
        h = (h ^ mpz_getlimbn(m.get_mpz_t(), mp_size_t(i))) * 0x100000001b3u;
    return h;
}

// A fraction whose decimal ends within six places, written out: "21,6"
// with a comma and grouped as German numbers are, or "21.6" as the
// notation writes it. None where the decimal does not end soon (1/3, 1/128)
// or the number is too long to write out.
std::optional<std::string> shortDecimal(const mpq_class &q, bool german)
{
    constexpr std::size_t mostPlaces = 6;
    if (mpz_sizeinbase(q.get_num_mpz_t(), 10) > 40)
        return std::nullopt;
    mpz_class scaled = abs(q.get_num());
    for (std::size_t places = 1; places <= mostPlaces; ++places) {
        scaled *= 10;
        // The first power of ten that works gives the fewest places: 108/5 stops at 1080/5 = 216
        // with one place, 1/8 at 1000/8 = 125 with three.
        if (!mpz_divisible_p(scaled.get_mpz_t(), q.get_den_mpz_t()))
            continue;
        std::string digits = mpz_class(scaled / q.get_den()).get_str();
        // Zeros in front leave a digit before the separator: 1/20 gives 5 with two places, padded
        // to 005 and split into 0 and 05.
        digits.insert(0, digits.size() <= places ? places + 1 - digits.size() : 0, '0');
        const std::string whole = digits.substr(0, digits.size() - places);
        return (sgn(q) < 0 ? "-" : "") + (german ? exactText(mpz_class(whole)) : whole) + (german ? "," : ".")
               + digits.substr(digits.size() - places);
    }
    return std::nullopt;
}

} // namespace

namespace interp {

// A whole number that fits 64 bits is held as int64, only a larger one as mpz_class. Different
// alternatives of a variant never compare equal, so a small mpz_class stored directly would differ
// from the same int64.
Value canonical(const mpz_class &v)
{
    if (fitsInt64(v))
        return int64Of(v);
    return v;
}

Value canonical(const mpq_class &v)
{
    // Expects v in lowest terms: 4/2 left unreduced has denominator 2 and would stay a Fraction.
    if (v.get_den() == 1)
        return canonical(mpz_class(v.get_num()));
    return Fraction{std::make_shared<const mpq_class>(v)};
}

// isNumber must hold for v: a truth value, word, list or empty value makes std::get throw.
mpq_class ratio(const Value &v)
{
    if (const auto *f = std::get_if<Fraction>(&v))
        return *f->q;
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return mpq_class(wide(*n));
    return mpq_class(std::get<mpz_class>(v));
}

mpz_class big(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return wide(*n);
    return std::get<mpz_class>(v);
}

bool isNumber(const Value &v)
{
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<mpz_class>(v)
           || std::holds_alternative<Fraction>(v);
}

bool operator==(const Word &a, const Word &b)
{
    const WordPart &x = *a.part, &y = *b.part;
    // Same buffer and same start settle it without reading a character; otherwise the contents
    // decide, as equal words may lie in different buffers.
    return x.size == y.size && ((x.all == y.all && x.from == y.from) || x.view() == y.view());
}

bool operator==(const List &a, const List &b)
{
    const ListPart &x = *a.part, &y = *b.part;
    return x.size == y.size && ((x.all == y.all && x.from == y.from) || std::equal(x.begin(), x.end(), y.begin()));
}

namespace {

template <class T>
const T *dataOf(const WordPart &p)
{
    return p.all->items.data() + p.from;
}
template <class T>
const T *dataOf(const ListPart &p)
{
    return p.begin();
}

// A part's hash: the sum of h(e_j)·B^(j − from) over its elements, B odd.
constexpr std::uint64_t hashBase = 0x9e3779b97f4a7c15u;
// Newton's iteration modulo 2^64, which needs b odd. The correct low bits go 3, 6, 12, 24, 48, 96,
// so the fifth step already covers all 64.
constexpr std::uint64_t inverseOf(std::uint64_t b)
{
    std::uint64_t x = b; // right in 3 bits; each step doubles them
    for (int i = 0; i < 6; ++i)
        x *= 2 - b * x;
    return x;
}
constexpr std::uint64_t hashBaseInverse = inverseOf(hashBase);
static_assert(hashBase * hashBaseInverse == 1);

std::uint64_t power(std::uint64_t b, std::size_t e)
{
    std::uint64_t r = 1;
    for (; e; e >>= 1, b *= b)
        if (e & 1)
            r *= b;
    return r;
}

std::uint64_t elementHash(char32_t c)
{
    return (std::uint64_t(c) + 1) * 0xbf58476d1ce4e5b9u;
}
std::uint64_t elementHash(const Value &v)
{
    return hashOf(v);
}

// The sums for [from, to) from sums[from] on, or for [from, to) back from
// sums[to] (what a join in front of the part wrote).
template <class T>
void sumForward(Buffer<T> &b, std::size_t from, std::size_t to)
{
    // Weights follow the slot in the buffer, not the place in a part, so sums written by different
    // joins fit together.
    std::uint64_t weight = power(hashBase, from);
    for (std::size_t i = from; i < to; ++i, weight *= hashBase)
        b.sums[i + 1] = b.sums[i] + elementHash(b.items[i]) * weight;
}
template <class T>
void sumBackward(Buffer<T> &b, std::size_t from, std::size_t to)
{
    // With to at 0 the exponent to − 1 would wrap around, so an empty range leaves early.
    if (from == to)
        return;
    std::uint64_t weight = power(hashBase, to - 1);
    // Walks down from the known sums[to], which stays as it is, so the differences that existing
    // views read do not change. Sums may wrap below zero; only differences count.
    for (std::size_t i = to; i-- > from; weight *= hashBaseInverse)
        b.sums[i] = b.sums[i + 1] - elementHash(b.items[i]) * weight;
}

// Takes over items and marks [from, from + size) as used; slots outside stay free for later joins.
// A list's depth is left at its default for the caller to set.
template <class T, class Part>
Part made(std::vector<T> items, std::size_t from, std::size_t size)
{
    Part p;
    p.all = std::make_shared<Buffer<T>>(std::move(items), from, from + size);
    p.from = from;
    p.size = size;
    sumForward(*p.all, from, from + size);
    return p;
}

template <class T, class Part>
std::size_t partHash(const Part &p, std::uint64_t seed)
{
    std::uint64_t h = 0;
    const Buffer<T> &b = *p.all;
    // Once the buffer is marked changed its sums are not used. Weights start at 1 here, so the
    // result matches the other branch for the same elements.
    if (b.changed.load(std::memory_order_relaxed)) {
        std::uint64_t weight = 1;
        for (std::size_t i = p.from; i < p.from + p.size; ++i, weight *= hashBase)
            h += elementHash(b.items[i]) * weight;
    } else {
        // For two elements from slot 3 on, the difference is h0·B^3 + h1·B^4; multiplying by B^−3
        // gives h0 + h1·B. Equal contents therefore hash alike wherever they lie in a buffer.
        h = (b.sums[p.from + p.size] - b.sums[p.from]) * power(hashBaseInverse, p.from);
    }
    h ^= seed + p.size;
    h ^= h >> 31;
    h *= 0x94d049bb133111ebu;
    return std::size_t(h ^ (h >> 29));
}

// a then b: in a's buffer where a ends at its free end, in b's where b
// begins at its free start, else in a new buffer with room on the side
// the next join will likely want (small before big: in front).
template <class T, class Part>
Part join(const Part &a, const Part &b)
{
    Part p;
    p.size = a.size + b.size;
    // The first attempt puts the smaller side into the larger one's buffer, so fewer elements are
    // copied; the second tries the other way round.
    const bool frontFirst = a.size <= b.size;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if ((attempt == 0) == frontFirst) {
            std::size_t expected = b.from;
            // The claim succeeds only while low still equals b.from, that is, while no other join
            // has taken the slots before b. The size test comes first, since b.from − a.size would
            // otherwise wrap.
            if (b.from >= a.size && !b.all->changed && b.all->low.compare_exchange_strong(expected, b.from - a.size)) {
                std::copy(dataOf<T>(a), dataOf<T>(a) + a.size, b.all->items.begin() + std::ptrdiff_t(b.from - a.size));
                sumBackward(*b.all, b.from - a.size, b.from);
                p.all = b.all;
                p.from = b.from - a.size;
                return p;
            }
        } else {
            const std::size_t end = a.from + a.size;
            std::size_t expected = end;
            // With 16 slots and a in 0 to 7, joining one element moves high from 8 to 9. A second
            // join onto the same a still expects 8, fails, and leaves the first result untouched.
            if (a.all->items.size() - end >= b.size && !a.all->changed
                && a.all->high.compare_exchange_strong(expected, end + b.size)) {
                std::copy(dataOf<T>(b), dataOf<T>(b) + b.size, a.all->items.begin() + std::ptrdiff_t(end));
                sumForward(*a.all, end, end + b.size);
                p.all = a.all;
                p.from = a.from;
                return p;
            }
        }
    }
    // As much room as contents, but at least 8, so repeated joins at that end seldom copy the
    // whole. One element before 20 makes 42 slots with the contents from slot 21.
    const std::size_t room = std::max<std::size_t>(p.size, 8);
    std::vector<T> items(p.size + room);
    const std::size_t from = frontFirst ? room : 0;
    std::copy(dataOf<T>(a), dataOf<T>(a) + a.size, items.begin() + std::ptrdiff_t(from));
    std::copy(dataOf<T>(b), dataOf<T>(b) + b.size, items.begin() + std::ptrdiff_t(from + a.size));
    return made<T, Part>(std::move(items), from, p.size);
}

} // namespace

Word makeWord(std::u32string characters)
{
    const std::size_t size = characters.size();
    return Word{std::make_shared<const WordPart>(
        made<char32_t, WordPart>(std::vector<char32_t>(characters.begin(), characters.end()), 0, size))};
}

// The offset counts from the start of w, not of the buffer, and the caller keeps from + size
// within w. Even a short part keeps the whole buffer alive.
Word partOf(const Word &w, std::size_t from, std::size_t size)
{
    return Word{std::make_shared<const WordPart>(WordPart{w.part->all, w.part->from + from, size})};
}

Word joined(const Word &a, const Word &b)
{
    return Word{std::make_shared<const WordPart>(join<char32_t>(*a.part, *b.part))};
}

List joined(const List &a, const List &b)
{
    ListPart p = join<Value>(*a.part, *b.part);
    // join leaves depth at 1. Elements stay on their level, so the deeper side sets it: depths 1
    // and 3 give 3.
    p.depth = std::max(a.part->depth, b.part->depth);
    return List{std::make_shared<const ListPart>(std::move(p))};
}

std::uint32_t listDepth(const Value &v)
{
    const auto *l = std::get_if<List>(&v);
    return l ? l->part->depth : 0;
}

std::optional<std::size_t> lengthOf(const Value &v)
{
    if (const auto *w = std::get_if<Word>(&v))
        return w->part->size;
    if (const auto *l = std::get_if<List>(&v))
        return l->part->size;
    return std::nullopt;
}

// Needs a word or list, else std::get throws, and i below its length. A character comes back as a
// word that shares the buffer.
Value elementOf(const Value &v, std::size_t i)
{
    if (const auto *w = std::get_if<Word>(&v))
        return partOf(*w, i, 1);
    return (*std::get<List>(v).part)[i];
}

Value literalValue(const Expression &e)
{
    switch (e.kind) {
    case Expression::Kind::Truth:
        return e.truth;
    case Expression::Kind::Word:
        return makeWord(characters(e.name));
    case Expression::Kind::List: {
        std::vector<Value> elements;
        elements.reserve(e.operands.size());
        for (const Expression &part : e.operands)
            elements.push_back(literalValue(part));
        return makeList(std::move(elements));
    }
    case Expression::Kind::Negate:
        // Negating as a big number and then reducing handles the lowest int64: 9223372036854775808
        // needs mpz_class, but its negative fits and returns as int64.
        return canonical(mpz_class(-big(literalValue(e.operands[0]))));
    default:
        return canonical(e.number);
    }
}

List makeList(std::vector<Value> elements)
{
    std::uint32_t depth = 0;
    for (const Value &e : elements)
        depth = std::max(depth, listDepth(e));
    const std::size_t size = elements.size();
    ListPart p = made<Value, ListPart>(std::move(elements), 0, size);
    // An empty list gets depth 1; [1, [2]] takes 1 from its inner list and becomes 2.
    p.depth = depth + 1;
    return List{std::make_shared<const ListPart>(std::move(p))};
}

List partOf(const List &l, std::size_t from, std::size_t size)
{
    // The part nests no deeper than the whole: the bound holds without a look.
    return List{std::make_shared<const ListPart>(ListPart{l.part->all, l.part->from + from, size, l.part->depth})};
}

std::string utf8(std::u32string_view characters)
{
    std::string s;
    s.reserve(characters.size());
    for (const char32_t c : characters) {
        if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xF0 | (c >> 18));
            s += char(0x80 | ((c >> 12) & 0x3F));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// The readers have checked the UTF-8 already; a broken byte is U+FFFD.
std::u32string characters(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int length = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 0;
        // A bad lead byte or a sequence running past the end costs one byte and one U+FFFD, and
        // reading resumes at the next byte.
        if (length == 0 || i + std::size_t(length) > s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out += c;
        i += std::size_t(length);
    }
    return out;
}


namespace {

std::string truthText(bool t, Notation n)
{
    switch (n) {
    case Notation::Python:
        return t ? "True" : "False";
    case Notation::Java:
        return t ? "true" : "false";
    case Notation::Board:
        break;
    }
    return t ? "wahr" : "falsch";
}


// How a word or list is written: as shown (long ones cut in the middle),
// as typed in a call (whole, up to a bound), or as the language prints it.
enum class Form { Shown, Typed, Printed };

constexpr std::size_t shownElements = 8, shownCharacters = 30, typedElements = 1000, typedCharacters = 10000;

void write(std::string &out, const Value &v, Notation n, Form form)
{
    if (const auto *w = std::get_if<Word>(&v)) {
        const std::u32string_view all = w->part->view();
        // Python and Java print a bare word whole and without quotes; in Board notation it is
        // quoted and bounded like a typed one.
        if (form == Form::Printed && n != Notation::Board) {
            out += utf8(all);
            return;
        }
        const std::size_t most = form == Form::Shown ? shownCharacters : typedCharacters;
        if (all.size() <= most) {
            out += quotedWord(utf8(all), n);
            return;
        }
        // Cut in the middle, where a word's two ends say most.
        std::u32string ends(all.substr(0, 12));
        ends += U'…';
        // Only words longer than 30 characters get here, so the two ends of 12 cannot overlap.
        ends += all.substr(all.size() - 12);
        out += quotedWord(utf8(ends), n);
        out += " (" + texts::fill(texts::say("Interpreter", "%1 Zeichen"), {grouped(all.size())}) + ")";
        return;
    }
    if (const auto *l = std::get_if<List>(&v)) {
        const ListPart &p = *l->part;
        const std::size_t most = form == Form::Shown ? shownElements : form == Form::Typed ? typedElements : p.size;
        const bool whole = p.size <= most;
        // Python prints a list's words in quotes, as their repr; Java's
        // Arrays.toString does not.
        const Form inner = form == Form::Printed && n == Notation::Python ? Form::Typed : form;
        out += '[';
        for (std::size_t i = 0; i < (whole ? p.size : 4); ++i) {
            if (i)
                out += ", ";
            write(out, p[i], n, inner);
        }
        if (!whole)
            out += ", … " + texts::fill(texts::say("Interpreter", "%1 Werte"), {grouped(p.size)});
        out += ']';
        return;
    }
    if (const auto *t = std::get_if<bool>(&v)) {
        out += truthText(*t, n);
        return;
    }
    // 1234 stays 1234 even in a shown list, and 108/5 is 21.6, since a comma would look like the
    // next element.
    out += form == Form::Printed ? printedText(v, n) : argumentText(v, n);
}

std::string written(const Value &v, Notation n, Form form)
{
    std::string out;
    write(out, v, n, form);
    return out;
}

} // namespace

std::string text(const Value &v, Notation notation)
{
    if (std::holds_alternative<Word>(v) || std::holds_alternative<List>(v))
        return written(v, notation, Form::Shown);
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return groupedValue(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return truthText(*t, notation);
    if (std::holds_alternative<std::monostate>(v))
        return notation == Notation::Java ? "–" : "None";
    if (const auto *f = std::get_if<Fraction>(&v))
        return shortDecimal(*f->q, true).value_or(exactText(f->q->get_num()) + "/" + exactText(f->q->get_den()));
    return exactText(std::get<mpz_class>(v));
}

// An argument as it is typed in a call: digits only, so a way can name it.
std::string argumentText(const Value &v, Notation notation)
{
    if (std::holds_alternative<Word>(v) || std::holds_alternative<List>(v))
        return written(v, notation, Form::Typed);
    if (const auto *t = std::get_if<bool>(&v))
        return truthText(*t, notation);
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (const auto *m = std::get_if<mpz_class>(&v); m && mpz_sizeinbase(m->get_mpz_t(), 10) <= 40)
        return m->get_str();
    // A decimal with a point: a comma would part arguments.
    if (const auto *f = std::get_if<Fraction>(&v))
        if (auto decimal = shortDecimal(*f->q, false))
            return *decimal;
    if (const auto *f = std::get_if<Fraction>(&v); f && mpz_sizeinbase(f->q->get_num_mpz_t(), 10) <= 40
                                                    && mpz_sizeinbase(f->q->get_den_mpz_t(), 10) <= 40)
        return f->q->get_num().get_str() + "/" + f->q->get_den().get_str();
    return text(v, notation);
}

// Whole numbers keep every digit here, without the bound of 40 that argumentText has.
std::string printedText(const Value &v, Notation notation)
{
    if (std::holds_alternative<Word>(v) || std::holds_alternative<List>(v))
        return written(v, notation, Form::Printed);
    if (const auto *m = std::get_if<mpz_class>(&v))
        return m->get_str();
    if (const auto *f = std::get_if<Fraction>(&v))
        return shortDecimal(*f->q, false).value_or(f->q->get_str());
    return argumentText(v, notation);
}


// Must agree with ==: equal values have to hash alike. For numbers that holds only in canonical
// form, as int64 and mpz_class take different paths here and a fraction is hashed by its two
// parts.
std::size_t hashOf(const Value &v)
{
    if (const auto *n = std::get_if<std::int64_t>(&v))
        return std::hash<std::int64_t>{}(*n);
    if (const auto *t = std::get_if<bool>(&v))
        return *t ? 0x51ed27a9u : 0x2c1b3c6du;
    if (const auto *f = std::get_if<Fraction>(&v))
        return limbHash(f->q->get_num()) * 31 + limbHash(f->q->get_den());
    if (std::holds_alternative<std::monostate>(v))
        return 0x6a09e667u;
    if (const auto *w = std::get_if<Word>(&v))
        return partHash<char32_t>(*w->part, 0x243f6a8885a308d3u);
    if (const auto *l = std::get_if<List>(&v))
        return partHash<Value>(*l->part, 0x13198a2e03707344u);
    return limbHash(std::get<mpz_class>(v));
}

// Truth values, int64 and the empty value own nothing outside, and mpz_class only limbs, hence 0
// at the end. ListPart stands for WordPart too, being the larger.
std::size_t bytesOf(const Value &v)
{
    // Limbs are GMP's, counted as it makes them; a fraction's block is not.
    if (std::holds_alternative<Fraction>(v))
        return sizeof(mpq_class) + 2 * sizeof(void *);
    // Their buffers are counted as they are made, beside GMP's numbers.
    if (std::holds_alternative<Word>(v) || std::holds_alternative<List>(v))
        return sizeof(ListPart) + 4 * sizeof(void *);
    return 0;
}

// A text cut to what a message can show.
std::string cut(std::string s, std::size_t most)
{
    if (s.size() <= most)
        return s;
    // The limit counts bytes. Stepping back over continuation bytes keeps a character whole: aé
    // cut at 2 points into é, so end drops to 1 and a… is returned. The ellipsis comes on top of
    // the limit.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end) + "…";
}

} // namespace interp
