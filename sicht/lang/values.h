#pragma once

// The values own definitions compute with and their helpers: canonical
// forms, hashing, text, and the Tally a count of calls is kept in. For the
// interpreter's own files only; other units see just interpreter.h.

#include "exact.h"
#include "memory.h"
#include "notation.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace interp {

// A fraction, held apart so that every other value stays as small as
// before: a million calls' arguments are a million values.
struct Fraction {
    std::shared_ptr<const mpq_class> q;
    friend bool operator==(const Fraction &a, const Fraction &b) { return *a.q == *b.q; }
};

// Words and lists never change once made: a part of one (rest(l), w[1:])
// shares its characters or elements, and so does a join where one side
// ends at the free end of its buffer ([x] + l, r + [x]), so taking the
// rest of a list of a hundred thousand, or building one an element at a
// time, costs no copy. Compared and hashed by content.
template <class T>
struct Buffer;
struct WordPart;
struct Word {
    std::shared_ptr<const WordPart> part;
};
struct ListPart;
struct List {
    std::shared_ptr<const ListPart> part;
};

using Value = std::variant<std::int64_t, bool, mpz_class, Fraction, std::monostate, Word, List>;
static_assert(sizeof(Value) == sizeof(std::variant<std::int64_t, bool, mpz_class>), "a fraction, word or list must not widen every value");

// Elements with room on either side. Views use [low, high) and never
// change; a join claims the slots just outside, at most one view each time
// (the claim is atomic: a replay may run beside the window's thread).
template <class T>
struct Buffer {
    std::vector<T> items;
    std::atomic<std::size_t> low, high;
    Buffer(std::vector<T> all, std::size_t from, std::size_t to)
        : items(std::move(all))
        , low(from)
        , high(to)
    {
        memory::hold(std::int64_t(items.capacity() * sizeof(T)));
    }
    ~Buffer() { memory::hold(-std::int64_t(items.capacity() * sizeof(T))); }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
};

struct WordPart {
    std::shared_ptr<Buffer<char32_t>> all;
    std::size_t from = 0, size = 0;
    char32_t operator[](std::size_t i) const { return all->items[from + i]; }
    std::u32string_view view() const { return std::u32string_view(all->items.data() + from, size); }
};
struct ListPart {
    std::shared_ptr<Buffer<Value>> all;
    std::size_t from = 0, size = 0;
    // How deep lists nest in it: a list of numbers is 1.
    std::uint32_t depth = 1;
    const Value &operator[](std::size_t i) const { return all->items[from + i]; }
    const Value *begin() const { return all->items.data() + from; }
    const Value *end() const { return begin() + size; }
};

bool operator==(const Word &a, const Word &b);
bool operator==(const List &a, const List &b);

// Made whole, or as a part of another, or joined.
Word makeWord(std::u32string characters);
Word partOf(const Word &w, std::size_t from, std::size_t size);
Word joined(const Word &a, const Word &b);
List makeList(std::vector<Value> elements);
List partOf(const List &l, std::size_t from, std::size_t size);
List joined(const List &a, const List &b);
// How deep lists may nest: deeper, a run stops (its texts and hashes go
// down the nesting).
constexpr std::uint32_t deepestList = 64;
std::uint32_t listDepth(const Value &v);
// The length of a word or list; none for any other value.
std::optional<std::size_t> lengthOf(const Value &v);
// Of a word its i-th character, as a word; of a list its i-th element.
Value elementOf(const Value &v, std::size_t i);
// A literal as a call's argument: a number, truth value, word or list.
Value literalValue(const Expression &e);
std::string utf8(std::u32string_view characters);
std::u32string characters(std::string_view utf8);

Value canonical(const mpz_class &v);
Value canonical(const mpq_class &v);
mpq_class ratio(const Value &v);
mpz_class big(const Value &v);
bool isNumber(const Value &v);
// As shown: "1.234", "wahr"; in Python "True", "None", in Java "true"; a
// long word or list cut in the middle, with its length ("[5, 2, 9, 1, …
// 12 Werte]").
std::string text(const Value &v, Notation n = Notation::Board);
// As typed in a call: digits only; words and lists whole up to a bound.
std::string argumentText(const Value &v, Notation n = Notation::Board);
// As the language prints it: Python's print, Java's println.
std::string printedText(const Value &v, Notation n);
std::size_t hashOf(const Value &v);
// What a value holds outside itself and outside GMP.
std::size_t bytesOf(const Value &v);
std::string cut(std::string s, std::size_t most = 160);

// A count of calls: 64 bits while it fits, a Count past that.
struct Tally {
    std::uint64_t small = 0;
    std::unique_ptr<Count> large;

    Tally() = default;
    Tally(Tally &&) = default;
    Tally &operator=(Tally &&) = default;

    Count count() const { return large ? *large : Count(small); }
    void add(const Tally &other)
    {
        std::uint64_t sum;
        if (!large && !other.large && !__builtin_add_overflow(small, other.small, &sum)) {
            small = sum;
            return;
        }
        Count total = count() + other.count();
        if (!large)
            large = std::make_unique<Count>();
        *large = std::move(total);
    }
    void set(const Count &c)
    {
        if (auto s = c.small()) {
            small = *s;
            large.reset();
        } else
            large = std::make_unique<Count>(c);
    }
};

} // namespace interp
