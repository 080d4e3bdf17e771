#pragma once

// The values own definitions compute with and their helpers: canonical
// forms, hashing, text, and the Tally a count of calls is kept in. For the
// interpreter's own files only; other units see just interpreter.h.

#include "exact.h"
#include "notation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace interp {

// A fraction, held apart so that every other value stays as small as
// before: a million calls' arguments are a million values.
struct Fraction {
    std::shared_ptr<const mpq_class> q;
    friend bool operator==(const Fraction &a, const Fraction &b) { return *a.q == *b.q; }
};

// A whole number, a truth value, in drawings a fraction, or nothing (what a
// Python function without return gives, None; a Java void method). A number that
// fits 64 bits is always kept as one, and a fraction only where it is not
// whole, so equal calls hash alike; in a fixed width every number fits and
// none is a fraction.
using Value = std::variant<std::int64_t, bool, mpz_class, Fraction, std::monostate>;
static_assert(sizeof(Value) == sizeof(std::variant<std::int64_t, bool, mpz_class>), "a fraction must not widen every value");

Value canonical(const mpz_class &v);
Value canonical(const mpq_class &v);
mpq_class ratio(const Value &v);
mpz_class big(const Value &v);
bool isNumber(const Value &v);
// As shown: "1.234", "wahr"; in Python "True", "None", in Java "true".
std::string text(const Value &v, Notation n = Notation::Board);
// As typed in a call: digits only.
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
