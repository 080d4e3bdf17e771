/*
 * Parses typed integers in four radixes and turns numbers back into text or rounded leading
 * digits. toInteger walks the text once, left to right, through blanks, sign, prefix, leading
 * zeros and digits; text that breaks this order ends in a ConversionError quoting it whole.
 * leadingDigits works from a logarithm alone, so it also serves numbers too large for an integer
 * type.
 */
#include "inttext.h"

#include <cmath>

#include <limits>

ConversionError::ConversionError(std::string_view text)
    : Failure('"' + std::string(text) + "\" is an invalid integer")
{
}

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t toInteger(std::string_view text)
{
    constexpr std::size_t maxLength = 255;
    if (text.size() > maxLength)
        throw ConversionError(text);

    std::size_t i = 0;
    const std::size_t end = text.size();
    // Past the end this yields NUL, which matches no blank, sign or prefix, so looking ahead needs
    // no bounds checks.
    auto at = [&](std::size_t k) { return k < end ? text[k] : '\0'; };

    while (at(i) == ' ' || at(i) == '\t')
        ++i;

    const bool negative = at(i) == '-';
    if (at(i) == '-' || at(i) == '+')
        ++i;

    // The prefix follows the sign, so "-$10" is -16.
    unsigned radix = 10;
    if (at(i) == '$' || at(i) == 'x' || at(i) == 'X') {
        radix = 16;
        i += 1;
    } else if (at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
        radix = 16;
        i += 2;
    } else if (at(i) == '%') {
        radix = 2;
        i += 1;
    } else if (at(i) == '&') {
        radix = 8;
        i += 1;
    }

    // Leading zeros go, but the text's last character stays: "0" is a digit.
    while (at(i) == '0' && i + 1 < end)
        ++i;
    // Catches empty text, blanks alone, a bare sign and a prefix without digits, such as "0x".
    if (i >= end)
        throw ConversionError(text);

    constexpr std::uint64_t maxMagnitude = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t magnitude = 0;
    for (; i < end; ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0 || unsigned(digit) >= radix)
            throw ConversionError(text);
        // Tested before multiplying, because unsigned overflow would wrap unnoticed.
        if (magnitude > (maxMagnitude - unsigned(digit)) / radix)
            throw ConversionError(text);
        magnitude = magnitude * radix + unsigned(digit);
    }

    // Decimal text must fit a signed 64-bit value; with a prefix the whole
    // unsigned range is allowed.
    constexpr std::uint64_t maxDecimal = std::numeric_limits<std::int64_t>::max();
    if (radix == 10 && magnitude > maxDecimal + (negative ? 1 : 0))
        throw ConversionError(text);

    // Negation is modulo 2^64, so its low 32 bits are the two's complement result; "4294967295"
    // and "-1" both end as -1.
    const std::uint64_t bits = negative ? 0 - magnitude : magnitude;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::string decimalText(std::int64_t value)
{
    return std::to_string(value);
}

LeadingDigits leadingDigits(long double log10, int count)
{
    auto power = static_cast<long long>(std::floor(log10));
    // For log10 = 5.497 and count = 3 this rounds 10^2.497 to 314, with power 5.
    auto digits = std::llroundl(std::pow(10.0L, log10 - power + count - 1));
    if (digits >= std::llroundl(std::pow(10.0L, count))) { // 9,996 rounds up to 10,00
        digits /= 10;
        ++power;
    }
    return {digits, power};
}
