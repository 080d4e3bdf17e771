#pragma once

// The subset of Java a class writes recursive methods in: static methods
// over int, long, boolean and BigInteger, read into the same tree as the
// board's notation, int and long wrapping as Java's do. What lies outside
// it is refused with a German sentence at its place. No Qt in here.
//
// - Methods in a class or pasted alone; main is no definition, its calls
//   with literal arguments are the program's calls ("fak(5)").
// - Typed as javac types them: each int or long operation carries its
//   width, narrowing needs a cast, a method that may end without its return
//   is refused, as is a statement that is never reached.
// - static final constants with a literal value are read as numbers.
// - Refused with what they are: objects and fields that change, input,
//   exceptions, lambdas, arrays and String values, double and char, bit
//   operators, switch, do … while, labels.

#include "notation.h"

std::optional<Program> parseJava(std::string_view text, TextError *error);
