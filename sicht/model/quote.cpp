/*
 * Turns typed text into something a message can quote. quoteTyped decodes one UTF-8 character at a
 * time, copies the visible ones as their own bytes and spells out the rest as code points; trimmed
 * stands apart and only narrows a view.
 */
#include "quote.h"

#include <cstdint>
#include <cstdio>

namespace {

bool invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C || c == 0x115F
           || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E || (c >= 0x2000 && c <= 0x200F)
           || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164
           || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFFB)
           || (c >= 0xE0000 && c <= 0xE0FFF);
}

// One character from `s` at `i`, moving `i` past it; 0xFFFD for a byte
// that does not begin a well-formed sequence.
char32_t next(std::string_view s, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return std::uint8_t(s[k]); };
    const std::uint8_t b = byte(i);
    const int length = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    if (length == 0 || i + std::size_t(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift drops the lead byte's length bits: for length 3 the mask is 0x0F.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + std::size_t(k)) & 0xC0) != 0x80) {
            // Only one byte is skipped, so a good character right after a broken start is still
            // read: C3 41 gives U+FFFD, then "A".
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + std::size_t(k)) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += std::size_t(length);
    return c;
}

} // namespace

std::string quoteTyped(std::string_view typed, std::size_t most)
{
    std::string out;
    std::size_t i = 0, shown = 0;
    while (i < typed.size()) {
        // Tested before decoding, so text of exactly `most` characters gets no "…".
        if (shown == most)
            return out + "…";
        const std::size_t from = i;
        const char32_t c = next(typed, i);
        ++shown;
        // A U+FFFD really typed is spelled out just like a broken byte.
        if (c == 0xFFFD || invisible(c)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", unsigned(c));
            out += "⟨";
            out += name;
            out += "⟩";
        } else
            out.append(typed.substr(from, i - from));
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blank);
    if (first == text.npos)
        return {};
    // The result points into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}
