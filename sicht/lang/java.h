#pragma once

// The subset of Java a class writes recursive methods in: static methods
// over int, long, boolean and BigInteger, read into the same tree as the
// board's notation, int and long wrapping as Java's do. What lies outside
// it is refused with a German sentence at its place. No Qt in here.

#include "notation.h"

std::optional<Program> parseJava(std::string_view text, TextError *error);
