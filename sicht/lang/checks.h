#pragma once

// How reading reports a mistake, and the checks it makes once the tree is
// built; shared by the actions and the checks, not seen outside the library.

#include "notation.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace reading {

// A mistake found while reading, at a byte offset of the text.
struct Problem {
    std::string message;
    std::size_t byte;
};

// The place of a byte offset in `text`: line, column in characters, UTF-16 units.
TextPosition positionOf(std::string_view text, std::size_t byte);
// Whether `text` is UTF-8 without a null byte; where not, the first bad byte.
bool validUtf8(std::string_view text, std::size_t *bad);
// ", gefunden: „wenn“": what stands at `byte`, for a message.
std::string found(std::string_view text, std::size_t byte);
// "1 Argument", "3 Argumente".
std::string arguments(std::size_t n);
// Where two numbers of an argument list stand with only a comma between
// them ("0,7"), the hint that a decimal is written with a point; else empty.
std::string decimalComma(std::string_view written);
// „fak“ not defined; where „Fak“ is, it says so.
std::string unknownFunction(const Program &program, const std::string &name);
// At least one definition, each name defined once, every name known, every
// call with as many arguments as its definition has parameters, towers or
// drawing but not both; a Problem where not.
void check(Program &program);

} // namespace reading
