#pragma once

// How many calls a definition makes as its size argument n grows: the
// recurrence of that number, its closed form where one is known, and the
// counts over a range. The cost window sees only this, so another source of
// definitions can feed it the same way. No Qt in here.

#include "calls.h"
#include "exact.h"
#include "progress.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One definition's number of calls over n.
struct CallCountSeries {
    std::string name;                    // "Fib mit Gedächtnis"
    std::vector<std::string> recurrence; // "A(n) = A(n − 1) + 1 für n ≥ 2", …
    std::string closedForm;              // empty where none is known
    std::int64_t lowest = 1, highest = 1;  // the n it is counted for
    // The calls for each n from `from` to `to`, within lowest … highest; may
    // take long, so safe off the GUI thread. Where `progress` (may be null)
    // is cancelled, only those for the n from `from` counted until then.
    std::function<std::vector<Count>(std::int64_t from, std::int64_t to, Progress *progress)> calls;
};

// What the cost of one function shows: up to three series on one chart.
struct CallCosts {
    std::string title; // "Fib(n)"
    std::string note;  // what applies where the series needs saying, else empty
    std::vector<CallCountSeries> series;
    std::int64_t from = 1, to = 30; // the range first shown
    std::string size;  // what n is where it is not an argument itself: "n = Länge von l"
};

// The six built-in functions. Fib comes with its memoised run, counted as the
// viewer's memo run counts, and with an accumulator version.
CallCosts callCosts(Function f);
