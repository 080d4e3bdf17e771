#pragma once

// 64-bit integers to and from GMP's numbers. GMP's own conversions take a
// C long, which is 64 bits on Linux but 32 on Windows: there they would cut
// a value silently. These are exact on both.

#include <gmpxx.h>

#include <cstdint>

inline mpz_class wide(std::uint64_t v)
{
    if constexpr (sizeof(unsigned long) >= sizeof(std::uint64_t)) {
        return mpz_class(static_cast<unsigned long>(v));
    } else {
        mpz_class m(static_cast<unsigned long>(v >> 32));
        m <<= 32;
        m += static_cast<unsigned long>(v & 0xFFFFFFFFu);
        return m;
    }
}

inline mpz_class wide(std::int64_t v)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return mpz_class(static_cast<long>(v));
    } else {
        // The magnitude as unsigned: -2^63 has none as signed.
        const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        mpz_class m = wide(magnitude);
        return v < 0 ? mpz_class(-m) : m;
    }
}

inline mpz_class wide(std::int32_t v)
{
    return mpz_class(static_cast<long>(v));
}

inline bool fitsInt64(const mpz_class &m)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t))
        return m.fits_slong_p();
    else
        return mpz_sizeinbase(m.get_mpz_t(), 2) <= 63 || m == wide(INT64_MIN);
}

inline bool fitsUint64(const mpz_class &m)
{
    if constexpr (sizeof(unsigned long) >= sizeof(std::uint64_t))
        return m.fits_ulong_p();
    else
        return sgn(m) >= 0 && mpz_sizeinbase(m.get_mpz_t(), 2) <= 64;
}

// The low 64 bits of the magnitude, as GMP keeps it.
inline std::uint64_t lowBits(const mpz_class &m)
{
    std::uint64_t low = 0;
    for (int i = 0; i < 64 / GMP_NUMB_BITS && i < int(mpz_size(m.get_mpz_t())); ++i)
        low |= std::uint64_t(mpz_getlimbn(m.get_mpz_t(), i)) << (i * GMP_NUMB_BITS);
    return low;
}

// A number that fits (fitsUint64), as it is.
inline std::uint64_t uint64Of(const mpz_class &m)
{
    if constexpr (sizeof(unsigned long) >= sizeof(std::uint64_t))
        return m.get_ui();
    else
        return lowBits(m);
}

// A number that fits (fitsInt64), as it is.
inline std::int64_t int64Of(const mpz_class &m)
{
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return m.get_si();
    } else {
        const std::uint64_t magnitude = lowBits(m);
        return sgn(m) < 0 ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    }
}
