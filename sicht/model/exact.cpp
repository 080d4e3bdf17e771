/*
 * Counts and prints numbers of any size. A Count is an exact integer, a decimal logarithm or
 * infinite, and arithmetic moves only towards the vaguer form: a result over exactBits becomes a
 * logarithm, and infinity absorbs what is added to it. The text functions write small values in
 * full and hand the rest to approximateText, which needs only the logarithm. The Fibonacci
 * functions at the end stand apart, one modulo 2^32 and one exact with a table kept between calls.
 */
#include "exact.h"
#include "wide.h"

#include "inttext.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <limits>
#include <map>

namespace {

long double log10Of(const mpz_class &n)
{
    // Zero counts as 10^-∞, which logSum then treats as adding nothing.
    if (sgn(n) == 0)
        return -std::numeric_limits<long double>::infinity();
    long exponent2 = 0;
    // The number is split into a fraction from 0.5 up to 1 and a power of two, so even one far
    // beyond double's range gives a finite logarithm: 1000 is 0.9765625 · 2^10, giving -0.0103 +
    // 3.0103 = 3.
    const double mantissa = mpz_get_d_2exp(&exponent2, n.get_mpz_t());
    return std::log10((long double)std::fabs(mantissa)) + exponent2 * std::log10(2.0L);
}

// log10(10^a + 10^b)
long double logSum(long double a, long double b)
{
    // With the larger one first the power below is at most 1 and cannot overflow: for 3 and 2 it
    // is 0.1, and 3 + log10(1.1) ≈ 3.0414 is the logarithm of 1100.
    if (a < b)
        std::swap(a, b);
    // Also keeps two zeros from giving -∞ - -∞, which is not a number.
    if (std::isinf(b))
        return a;
    return a + std::log10(1 + std::pow(10.0L, b - a));
}

} // namespace

std::string groupDigits(const std::string &digits)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in "1346268" a separator goes before index 1 (six left)
        // and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += texts::language().groupSeparator;
        out += digits[i];
    }
    return out;
}

Count::Count(std::uint64_t n)
    : m_exact(wide(n))
{
}

Count Count::exactly(const mpz_class &n)
{
    // 65,536 bits are up to 19,729 decimal digits.
    if (mpz_sizeinbase(n.get_mpz_t(), 2) > exactBits)
        return about(log10Of(n));
    Count c;
    c.m_exact = n;
    return c;
}

Count Count::about(long double log10)
{
    // m_exact stays 0 here, so exact() means something only while isExact() holds.
    Count c;
    c.m_kind = About;
    c.m_log10 = log10;
    return c;
}

Count Count::infinite()
{
    Count c;
    c.m_kind = Infinite;
    return c;
}

long double Count::log10() const
{
    switch (m_kind) {
    case Exact:
        return log10Of(m_exact);
    case About:
        return m_log10;
    case Infinite:
        break;
    }
    return std::numeric_limits<long double>::infinity();
}

std::optional<std::uint64_t> Count::small() const
{
    if (m_kind != Exact || !fitsUint64(m_exact))
        return std::nullopt;
    return uint64Of(m_exact);
}

Count Count::operator+(const Count &other) const
{
    if (isInfinite() || other.isInfinite())
        return infinite();
    if (isExact() && other.isExact())
        return exactly(m_exact + other.m_exact);
    // One approximate operand is enough to make the sum approximate.
    return about(logSum(log10(), other.log10()));
}

Count Count::operator*(std::uint64_t factor) const
{
    // No repetitions of an endless run are still 0 calls.
    if (isInfinite())
        return factor ? infinite() : Count(0);
    if (isExact())
        return exactly(m_exact * wide(factor));
    // A factor of 0 returns to an exact 0 instead of taking the logarithm of 0.
    return factor ? about(m_log10 + std::log10((long double)factor)) : Count(0);
}

Count Count::minus(std::uint64_t n) const
{
    if (!isExact())
        return *this;
    const mpz_class less = m_exact - wide(n);
    // Stops at 0, since a count is never negative.
    return sgn(less) < 0 ? Count(0) : Count::exactly(less);
}

bool operator<(const Count &a, const Count &b)
{
    if (a.isInfinite() || b.isInfinite())
        return !a.isInfinite() && b.isInfinite();
    if (a.isExact() && b.isExact())
        return a.m_exact < b.m_exact;
    // An exact and an approximate count meet by their logarithms, so close ones can come out
    // equal.
    return a.log10() < b.log10();
}

bool operator==(const Count &a, const Count &b)
{
    if (a.isInfinite() || b.isInfinite())
        return a.isInfinite() && b.isInfinite();
    if (a.isExact() && b.isExact())
        return a.m_exact == b.m_exact;
    return a.log10() == b.log10();
}

std::string Count::text() const
{
    switch (m_kind) {
    case Exact: {
        if (const auto n = small())
            return grouped(*n);
        if (mpz_sizeinbase(m_exact.get_mpz_t(), 10) <= 24)
            return groupDigits(m_exact.get_str());
        return exactText(m_exact);
    }
    case About:
        return approximateText(m_log10);
    case Infinite:
        break;
    }
    return texts::say("Exact", "unendlich");
}

std::string grouped(std::uint64_t n)
{
    return groupDigits(std::to_string(n));
}

// GCC 12 at -O2 warns that "text" + std::string may copy overlapping memory
// (-Wrestrict), a known false alarm of that compiler inside std::string.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string groupedValue(std::int64_t v)
{
    // Negating after the conversion to unsigned also works for the smallest value, -2^63, whose
    // magnitude does not fit int64_t.
    const std::uint64_t magnitude = v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
    return (v < 0 ? "-" : "") + grouped(magnitude);
}

std::string approximateText(long double log10, bool negative)
{
    const std::string sign = negative ? "-" : "";
    if (!std::isfinite(log10))
        return "≈ " + sign + "10^∞";
    // Past this the leading digits are lost to rounding, and soon the
    // number of digits no longer fits 64 bits: only the exponent's size.
    if (log10 >= 1e15L) {
        // The logarithm is itself too long to write out, so it is shown by its own leading digits
        // and power.
        const auto [leading, power] = leadingDigits(std::log10(log10), 5);
        const std::string digits = std::to_string(leading);
        return "≈ " + sign + "10^(" + digits[0] + texts::language().decimalSeparator + digits.substr(1) + " · 10^"
            + std::to_string(power) + ")";
    }
    // A number has one digit more than the whole part of its logarithm: 903089.09 means 903,090
    // digits. The logarithm must not be negative here.
    const auto digits10 = std::uint64_t(std::floor(log10)) + 1;
    const auto [leading, power] = leadingDigits(log10, 5);
    const std::string digits = std::to_string(leading);
    return texts::fill(texts::say("Exact", "≈ %1 · 10^%2, %3 Stellen"),
                       {sign + digits[0] + texts::language().decimalSeparator + digits.substr(1),
                        grouped(std::uint64_t(power)), grouped(digits10)});
}

std::string exactText(const mpz_class &value)
{
    if (mpz_sizeinbase(value.get_mpz_t(), 2) <= 133) { // at most 40 digits
        const std::string digits = mpz_class(abs(value)).get_str();
        // 133 bits reach about 1.09 · 10^40, which has 41 digits, so the length is checked again
        // on the text.
        if (digits.size() <= 40)
            return (sgn(value) < 0 ? "-" : "") + groupDigits(digits);
    }
    // The number of digits exactly (sizeinbase may say one too many), the
    // leading digits from the binary form: converting a number of a million
    // digits to text would take a visible while.
    const mpz_class magnitude = abs(value);
    mpz_class tenPower;
    auto count = static_cast<long long>(mpz_sizeinbase(magnitude.get_mpz_t(), 10));
    mpz_ui_pow_ui(tenPower.get_mpz_t(), 10, static_cast<unsigned long>(count - 1));
    // A number of count digits is at least 10^(count - 1); a smaller one shows that the estimate
    // was one too high.
    if (magnitude < tenPower)
        --count;
    // The logarithm placed exactly between count - 1 and count.
    long double log10 = log10Of(magnitude);
    // Just below a power of ten the logarithm can round up to count, and approximateText would
    // then report one digit too many.
    log10 = std::clamp<long double>(log10, count - 1, std::nextafter((long double)count, 0.0L));
    return approximateText(log10, sgn(value) < 0);
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

std::uint32_t fibonacciLow(std::uint64_t n)
{
    // (F(k), F(k + 1)) from the top bit of n down; unsigned arithmetic wraps.
    std::uint32_t a = 0, b = 1;
    // k is the part of n read so far; leading zero bits leave (0, 1) as it is. For n = 5, bits
    // 101, the pair goes (1, 1), (1, 2), (5, 8) for k = 1, 2, 5.
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint32_t doubled = a * (2 * b - a); // F(2k)
        const std::uint32_t next = a * a + b * b;      // F(2k + 1)
        // Both new values are computed before either is stored, since each needs the old a and b.
        a = doubled;
        b = next;
        if ((n >> bit) & 1) {
            a = next;
            b = doubled + next;
        }
    }
    return a;
}

mpz_class fibonacci(std::uint64_t n)
{
    // Asked for the same few arguments again and again as a walk steps.
    static std::map<std::uint64_t, mpz_class> known;
    // The whole table is dropped at once, before the lookup, so that the iterator taken below
    // stays valid.
    if (known.size() > 256)
        known.clear();
    auto [it, fresh] = known.try_emplace(n);
    if (fresh)
        mpz_fib_ui(it->second.get_mpz_t(), static_cast<unsigned long>(n));
    // Returned by value, so a later clear() cannot touch what the caller holds.
    return it->second;
}
