#pragma once

// The subset of Java a class writes recursive methods in: static methods
// over int, long, boolean, BigInteger, String and arrays of int, long,
// boolean and String, read into the same tree as the board's notation, int
// and long wrapping as Java's do. What lies outside it is refused with a
// German sentence at its place. No Qt in here.
//
// - Methods in a class or pasted alone; main is no definition, its calls
//   with literal arguments are the program's calls ("fak(5)",
//   "sortiere([5, 2, 9])", "palindrom(\"otto\")"), a local of main given
//   a literal and never changed counting as that literal.
// - Typed as javac types them: each int or long operation carries its
//   width, narrowing needs a cast, a method that may end without its return
//   is refused, as is a statement that is never reached.
// - A String is a word; s.charAt(i) a char, a word of one character, that
//   compares but does not compute. String's compareTo only against 0: Java
//   gives more than its sign.
// - An array is a list. A method changes in place only an array it made
//   itself (new int[n], { … }, Arrays.copyOfRange, a.clone()), and that one
//   under one name: Torvex shows every call with its arguments, which must
//   stay as they were given. a[k++] = … is a statement, then the increment.
// - static final constants with a literal value are read as numbers.
// - Refused with what they are: objects and fields that change, input,
//   exceptions, lambdas, arrays of arrays, double, char arithmetic, bit
//   operators, switch, do … while, labels.

#include "notation.h"

std::optional<Program> parseJava(std::string_view text, TextError *error);
