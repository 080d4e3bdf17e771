#pragma once

// The true value of a call, computed exactly with GMP from the function's
// mathematical definition, beside the fixed-width value the function gives.
// Where the two differ, the arithmetic has wrapped. No Qt in here.

#include "calls.h"

#include <gmpxx.h>

#include <optional>
#include <string>

mpz_class exactValue(const Input &call);

// The fixed-width value of an exact value: its low bits, as the wrapping
// arithmetic of the function's width leaves them.
std::int64_t wrapped(const mpz_class &value, int bits);

bool fits(const mpz_class &value, int bits);

// The smallest size argument (n; for Potenz the exponent with its base)
// whose true value no longer fits the function's width: calls from there on
// wrap, calls below do not. None where a function never wraps (ggT, a base
// of -1, 0 or 1).
std::optional<std::int32_t> firstWrappingArgument(Function f, std::int32_t base = 0);

// Exact decimal text; past 40 digits the leading digits and the power of ten
// ("≈ 1,2345 · 10^903089, 903090 Stellen").
std::string exactText(const mpz_class &value);

// Where a run wraps first: the first call to return a value that differs
// from its true value.
struct Wrap {
    Input call;
    std::int64_t fixed;
    mpz_class exact;
    std::uint32_t callNumber = Recording::none; // in the recording, where it got there
};

// The first wrap among the recorded returns, or, where the recording stopped
// before it, the call where it will happen: the size argument reaching the
// wrapping threshold on the way down (the leftmost branch for Fib).
std::optional<Wrap> firstWrap(const Recording &r);

// How many calls the whole run makes, where it ends: exact for Fib,
// 2·F(n) - 1, and for the chains; empty for what never ends.
std::optional<mpz_class> totalCalls(const Input &in);
