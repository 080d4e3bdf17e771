/*
 * Words the messages about endless or oversized ggT and Fibonacci recursions, and refuses
 * Fibonacci arguments outside the supported range. checkFibInput is the gate: its refusal of a
 * large n quotes the call count from fibCallsText, which goes over to logarithms from
 * fibonacciLog10 once the count no longer fits 64 bits.
 */
#include "recursions.h"

#include "inttext.h"
#include "texts.h"

#include <cmath>
#include <utility>

std::string ggTCycleMessage(std::int32_t n, std::int32_t r)
{
    const std::string a = std::to_string(r), b = std::to_string(n);
    return texts::fill(texts::say("Recursions",
                                  "Die Rekursion endet nie: ggT(%1, %2) und ggT(%2, %1) rufen "
                                  "einander immer wieder auf"),
                       {b, a});
}

std::string fibCallsText(std::int32_t n)
{
    // F(93) is about 1.22 · 10^19; doubled, it would pass the unsigned 64-bit maximum of about
    // 1.84 · 10^19.
    constexpr std::int32_t exactUpTo = 92; // 2·F(92) - 1 still fits
    if (n <= exactUpTo) {
        std::uint64_t a = 1, b = 1; // F(1), F(2)
        for (std::int32_t i = 2; i < n; ++i)
            b = a + std::exchange(a, b);
        // A call that branches counts itself plus the calls of both branches, which adds up to
        // 2·F(n) - 1 when F(1) and F(2) take one call each.
        return std::to_string(2 * b - 1);
    }
    // long double keeps the fraction of n·log10 φ exact enough for two
    // digits up to n = 2^31 - 1.
    const auto [tenths, exponent] = leadingDigits(fibonacciLog10(std::uint64_t(n)) + std::log10(2.0L), 2);
    // For n = 93 the count is about 2.44 · 10^19, so tenths is 24 and exponent 19; the digits 2
    // and 4 go either side of the separator.
    return texts::fill(texts::say("Recursions", "etwa %1 · 10^%2"),
                       {std::to_string(tenths / 10) + texts::language().decimalSeparator + std::to_string(tenths % 10),
                        std::to_string(exponent)});
}

long double fibonacciLog10(std::uint64_t n)
{
    if (n <= 90) {
        std::uint64_t a = 0, b = 1;
        for (std::uint64_t i = 0; i < n; ++i)
            b = a + std::exchange(a, b);
        return std::log10((long double)a);
    }
    // F(n) is the nearest integer to φ^n / √5.
    static const long double phi = std::log10((1 + std::sqrt(5.0L)) / 2), root5 = std::log10(std::sqrt(5.0L));
    // Both constants are already logarithms, so power and division become a product and a
    // difference, and F(n) itself is never formed.
    return n * phi - root5;
}

std::string fibNoBaseCaseMessage(std::int32_t n)
{
    return texts::fill(texts::say("Recursions",
                                  "Fib(%1) hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab "
                                  "n = 1 definiert"),
                       {std::to_string(n)});
}

// Returns silently for 1 to fibLargestN and throws Failure otherwise. The lower bound is tested
// first, so fibCallsText only gets a positive n here.
void checkFibInput(std::int32_t n)
{
    if (n < 1)
        throw Failure(fibNoBaseCaseMessage(n));
    if (n > fibLargestN) {
        throw Failure(texts::fill(texts::say("Recursions",
                                             "Fib(%1) bräuchte %2 Aufrufe. So lange rechnet dieses "
                                             "Programm nicht: Fib(n) wird bis n = %3 berechnet"),
                                  {std::to_string(n), fibCallsText(n), std::to_string(fibLargestN)}));
    }
}
