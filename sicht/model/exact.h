#pragma once

// Numbers too large for 64 bits: the counts of calls and steps of a run, and
// the true values of calls beside the fixed-width ones the functions give.
// Exact with GMP while that is cheap; past it, the decimal logarithm, which
// still gives the number of digits and the leading digits. No Qt in here.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

// A count of calls or steps. Fib(2147483647) makes 2·F(n) - 1 calls, a
// number of 449 million digits: such a count is kept by its logarithm.
class Count
{
public:
    // Exact up to this many bits: F(n) up to n ≈ 95,000, adding in microseconds.
    static constexpr std::size_t exactBits = 1 << 16;

    Count(std::uint64_t n = 0);
    static Count exactly(const mpz_class &n); // by its logarithm where too large
    static Count about(long double log10);
    static Count infinite();

    bool isExact() const { return m_kind == Exact; }
    bool isInfinite() const { return m_kind == Infinite; }
    const mpz_class &exact() const { return m_exact; }
    long double log10() const;
    // The count as a 64-bit number, where it is exact and fits.
    std::optional<std::uint64_t> small() const;

    Count operator+(const Count &other) const;
    Count operator*(std::uint64_t factor) const;
    // Less a small number; an approximate count cannot tell it and stays.
    Count minus(std::uint64_t n) const;

    friend bool operator<(const Count &a, const Count &b);
    friend bool operator==(const Count &a, const Count &b);

    // "204.668.309"; past 24 digits "≈ 6,5432 · 10^448797539"; "unendlich".
    std::string text() const;

private:
    enum Kind { Exact, About, Infinite };
    Kind m_kind = Exact;
    mpz_class m_exact;
    long double m_log10 = 0;
};

// "1.234.567", grouped as the language in use writes numbers ("1,234,567").
std::string grouped(std::uint64_t n);
// Digits without a sign, grouped the same way: "1346268" as "1.346.268".
std::string groupDigits(const std::string &digits);
// A value with its sign: "-1.323.752.223".
std::string groupedValue(std::int64_t v);

// A number of which only the decimal logarithm is known, as text:
// "≈ 1,2346 · 10^903.089, 903.090 Stellen" (negative with a minus); from
// 10^(10^15) on only the exponent's size: "≈ 10^(9,2234 · 10^18)".
std::string approximateText(long double log10, bool negative = false);

// Exact decimal text, grouped; past 40 digits as approximateText.
std::string exactText(const mpz_class &value);

// The n-th Fibonacci number modulo 2^32 by fast doubling, for n up to 2^32;
// F(0) = 0.
std::uint32_t fibonacciLow(std::uint64_t n);
// F(n) exactly, n small enough to be cheap (see Count::exactBits).
mpz_class fibonacci(std::uint64_t n);
