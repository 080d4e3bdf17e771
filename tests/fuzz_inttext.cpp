// Fuzzes the integer text conversion. Properties, not a second copy of it:
// - any text converts or fails with a message holding the text exactly;
// - a text over 255 bytes always fails;
// - every 32-bit value written in decimal or with "$", "0x", "%" or "&",
//   with signs, leading blanks and leading zeros, converts back to itself.

#include "inttext.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

std::string digits(std::uint64_t magnitude, unsigned radix)
{
    std::string out;
    do {
        out.insert(out.begin(), "0123456789abcdef"[magnitude % radix]);
        magnitude /= radix;
    } while (magnitude);
    return out;
}

// Writes `value` in one of the ways a user may type it, chosen by `style`.
std::string spell(std::int32_t value, std::uint32_t style)
{
    static const char *const prefixes[] = {"", "$", "0x", "0X", "x", "%", "&"};
    static const unsigned radices[] = {10, 16, 16, 16, 16, 2, 8};
    const unsigned kind = style % 7;
    style /= 7;

    const bool negative = value < 0 && (kind == 0 || style % 2); // prefixed: "-$1" or "$FFFFFFFF"
    style /= 2;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(std::int64_t(value))
                                             : std::uint64_t(std::uint32_t(value));
    std::string text(style % 4, ' ');
    style /= 4;
    if (style % 2)
        text += '\t';
    style /= 2;
    if (negative)
        text += '-';
    else if (style % 2)
        text += '+';
    style /= 2;
    text += prefixes[kind];
    text += std::string(style % 5, '0');
    style /= 5;
    std::string number = digits(magnitude, radices[kind]);
    if (style % 2)
        for (char &c : number)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return text + number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        toInteger(text);
        check(size <= 255);
    } catch (const ConversionError &e) {
        // The whole text, a NUL in it included.
        check(e.message() == '"' + std::string(text) + "\" is an invalid integer");
    }

    if (size >= 8) {
        std::int32_t value;
        std::uint32_t style;
        std::memcpy(&value, data, 4);
        std::memcpy(&style, data + 4, 4);
        const std::string typed = spell(value, style);
        check(toInteger(typed) == value);
    }
    return 0;
}
