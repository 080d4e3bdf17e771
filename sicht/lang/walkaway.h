#pragma once

// Runs that walk away from every base case, found early: fak(−1) with
// "1 falls n = 0" goes −2, −3, … for ever and would only end at a limit,
// after minutes and gigabytes. Where a case's conditions only compare
// parameters with numbers, and every call of the definition in the case
// moves those parameters by a fixed number, a call past every number its
// parameter is compared with, moving further, takes the same case again
// and again: no base case is ever reached. No Qt in here.

#include "notation.h"
#include "values.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Walkaway {
    // A parameter the case's calls move, and the number it is past for
    // good once beyond it in its direction.
    struct Moving {
        std::size_t parameter;
        int direction; // +1 growing, −1 shrinking
        mpz_class bound;
    };
    std::vector<Moving> moving;

    // The call, by its arguments, is past every bound: the case repeats for ever.
    bool beyond(const std::function<const interp::Value &(std::size_t)> &argument) const;
    // Why, in German: "n wird immer kleiner und bleibt unter 0".
    std::string why(const Definition &d) const;
};

// For each definition, for each case: how it walks away, or none where its
// text does not let that be known.
std::vector<std::vector<std::optional<Walkaway>>> walkaways(const Program &program);
