#pragma once

// The subset of Python 3 a class writes recursive functions in, read into
// the same tree as the board's notation: functions whose result depends on
// their arguments alone, with local variables, loops and output. What lies
// outside it is refused with a German sentence at its place. No Qt in here.

#include "notation.h"

std::optional<Program> parsePython(std::string_view text, TextError *error);
