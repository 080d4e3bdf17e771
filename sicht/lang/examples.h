#pragma once

// The definitions offered under "Beispiele", in one table: classics of a
// recursion unit, and the six functions written in the notation, so they
// can be changed and compared with the six themselves. No Qt in here.

#include "calls.h"
#include "interpreter.h"

#include <optional>
#include <vector>

struct Example {
    const char *title;  // as the menu shows it
    const char *text;   // the definitions
    const char *call;   // the call shown first
    Arithmetic arithmetic;
    std::optional<Function> six; // one of the six, written as they compute
};

const std::vector<Example> &examples();
// One of the six as a definition, in its width.
const Example &definitionOf(Function f);
