#pragma once

// Whole numbers as text: what the user types becomes a signed 32-bit
// integer, and a result becomes decimal text. No Qt in here.

#include "failure.h"

#include <cstdint>
#include <string>
#include <string_view>

// Thrown for a text that is no integer; its message holds the text exactly.
class ConversionError : public Failure
{
public:
    explicit ConversionError(std::string_view text);
};

// UTF-8 text to a signed 32-bit integer: leading blanks and tabs, an optional
// sign, an optional radix prefix ($, 0x, x for hex, % binary, & octal), digits
// and nothing else, at most 255 bytes. The magnitude is read in 64 bits and its
// low 32 bits are the result, so values outside the 32-bit range wrap.
std::int32_t toInteger(std::string_view text);

std::string decimalText(std::int64_t value);

// A number known only by its decimal logarithm, rounded to `count` digits:
// {314, 5} for 3,14 · 10^5. Rounding up may carry into the next power.
struct LeadingDigits {
    long long digits;
    long long power;
};
LeadingDigits leadingDigits(long double log10, int count);
