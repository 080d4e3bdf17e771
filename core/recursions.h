#pragma once

// The six recursive functions, written once: the dialogs compute with them
// and the call viewer watches them. No Qt in here.
//
// Each function takes a hook that sees every call and every return:
// hook.enter(arguments...) as a call begins, hook.leave(result) as it
// returns, handing the result back.
// The dialogs pass Unobserved, whose members are empty and compile away, so
// watching costs them nothing.

#include "failure.h"
#include "wrapping.h"

#include <cstdint>
#include <string>
#include <type_traits>

struct Unobserved {
    template <class... Args>
    void enter(Args...) const noexcept
    {
    }
    template <class Result>
    Result leave(Result result) const noexcept
    {
        return result;
    }
    // A recursion that would never end is refused where it is found. A hook
    // that wants to follow it returns instead.
    void neverEnds(const std::string &why) const { throw Failure(why); }
};

class DivisionByZero : public Failure
{
public:
    DivisionByZero()
        : Failure("Division by zero")
    {
    }
};

// n!, in 64 bits; the dialog admits 0 <= n <= 20, so it never wraps there.
template <class Hook>
std::int64_t NFR(std::int64_t n, Hook &hook)
{
    hook.enter(n);
    return hook.leave(n <= 1 ? 1 : wrapMul(NFR(n - 1, hook), n));
}

// 1 + 2 + ... + n; every n <= 1 gives 1, 0 and the negatives too.
template <class Hook>
std::int64_t Summe(std::int64_t n, Hook &hook)
{
    hook.enter(n);
    return hook.leave(n <= 1 ? 1 : wrapAdd(Summe(n - 1, hook), n));
}

// 1² + 2² + ... + n², wrapping past 2^63 - 1 (first at n = 3024617); the
// square is formed before the inner call.
template <class Hook>
std::int64_t Quadratsumme(std::int64_t n, Hook &hook)
{
    hook.enter(n);
    if (n <= 1)
        return hook.leave(std::int64_t(1));
    const std::int64_t square = wrapMul(n, n);
    return hook.leave(wrapAdd(square, Quadratsumme(n - 1, hook)));
}

// Fib's argument minus k. The dialogs call Fib only from 1 on, where this
// cannot overflow, and the plain subtraction keeps Fib as fast as it can be;
// a watching hook may follow Fib below 1 as far as the smallest int, where
// the argument wraps around as 32-bit arithmetic does.
template <class Hook>
constexpr std::int32_t fibArgument(std::int32_t n, std::int32_t k)
{
    if constexpr (std::is_same_v<Hook, Unobserved>)
        return n - k;
    else
        return wrapAdd(n, -k);
}

// The n-th Fibonacci number in wrapping 32-bit arithmetic, 2·Fib(n) - 1
// calls. There is no base case below 1: such n only fall further.
template <class Hook>
std::int32_t Fib(std::int32_t n, Hook &hook)
{
    hook.enter(n);
    if (n == 1 || n == 2)
        return hook.leave(1);
    const std::int32_t first = Fib(fibArgument<Hook>(n, 1), hook); // before Fib(n - 2), as defined
    return hook.leave(wrapAdd(first, Fib(fibArgument<Hook>(n, 2), hook)));
}

// x to the n in wrapping 32-bit arithmetic; every n <= 0 gives 1.
template <class Hook>
std::int32_t Potenz(std::int32_t x, std::int32_t n, Hook &hook)
{
    hook.enter(x, n);
    return hook.leave(n > 0 ? wrapMul(Potenz(x, n - 1, hook), x) : 1);
}

std::string ggTCycleMessage(std::int32_t n, std::int32_t r);

// Greatest common divisor by Euclid's remainders, the larger argument first.
// A zero divisor throws DivisionByZero.
template <class Hook>
std::int32_t ggT(std::int32_t m, std::int32_t n, Hook &hook)
{
    hook.enter(m, n);
    if (m < n)
        return hook.leave(ggT(n, m, hook));
    if (n == 0)
        throw DivisionByZero();
    const std::int32_t r = n == -1 ? 0 : m % n; // INT_MIN % -1 would trap
    // With a negative divisor, ggT(n, r) swaps to ggT(r, n), whose remainder
    // is r again.
    if (r > 0 && n < 0)
        hook.neverEnds(ggTCycleMessage(n, r));
    return hook.leave(r > 0 ? ggT(n, r, hook) : n);
}

// The same, unobserved, as the dialogs call them.
inline std::int64_t NFR(std::int64_t n)
{
    Unobserved quiet;
    return NFR(n, quiet);
}
inline std::int64_t Summe(std::int64_t n)
{
    Unobserved quiet;
    return Summe(n, quiet);
}
inline std::int64_t Quadratsumme(std::int64_t n)
{
    Unobserved quiet;
    return Quadratsumme(n, quiet);
}
inline std::int32_t Fib(std::int32_t n)
{
    Unobserved quiet;
    return Fib(n, quiet);
}
inline std::int32_t Potenz(std::int32_t x, std::int32_t n)
{
    Unobserved quiet;
    return Potenz(x, n, quiet);
}
inline std::int32_t ggT(std::int32_t m, std::int32_t n)
{
    Unobserved quiet;
    return ggT(m, n, quiet);
}

// The largest n the Fibonacci dialog computes: Fib(50) takes 25 billion
// calls, some seconds.
constexpr std::int32_t fibLargestN = 50;

// How many calls Fib(n) makes, 2·F(n) - 1, as German text: exact while it
// fits 64 bits, beyond that rounded to two digits ("etwa 6,5 · 10^448797539").
std::string fibCallsText(std::int32_t n);

// log10 F(n) for n >= 1: exact up to F(90), beyond from φ^n / √5.
long double fibonacciLog10(std::uint64_t n);

// Why Fib(n) never ends for n < 1.
std::string fibNoBaseCaseMessage(std::int32_t n);

// The Fibonacci dialog's refusals: no base case below 1, too many calls
// above fibLargestN. Throws a Failure; returns for the n it computes.
void checkFibInput(std::int32_t n);
