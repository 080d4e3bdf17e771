#include "u_fibo.h"

#include "application.h"
#include "frame.h"
#include "wrapping.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

Tffibo *ffibo = nullptr;

Tffibo::Tffibo(QWidget *parent)
    : Designed(parent)
{
    onEvent(bberechnen, &QPushButton::clicked, this, &Tffibo::bberechnenClick);
}

std::int32_t Fib(std::int32_t n)
{
    if (n == 1 || n == 2)
        return 1;
    const std::int32_t first = Fib(n - 1); // before Fib(n - 2), as defined
    return wrapAdd(first, Fib(n - 2));
}

namespace {

// How many calls Fib(n) makes, 2·F(n) - 1, as German text: exact while it
// fits 64 bits, beyond that as a power of ten.
std::string callsOfFib(std::int32_t n)
{
    constexpr std::int32_t exactUpTo = 92; // 2·F(92) - 1 still fits
    if (n <= exactUpTo) {
        std::uint64_t a = 1, b = 1; // F(1), F(2)
        for (std::int32_t i = 2; i < n; ++i)
            b = a + std::exchange(a, b);
        return std::to_string(2 * b - 1);
    }
    // F(n) is the nearest integer to φ^n / √5.
    const double log10Calls = n * std::log10((1 + std::sqrt(5.0)) / 2) - std::log10(std::sqrt(5.0))
                              + std::log10(2.0);
    const auto exponent = static_cast<long long>(std::floor(log10Calls));
    const double mantissa = std::pow(10.0, log10Calls - double(exponent));
    std::string text = std::to_string(static_cast<int>(mantissa * 10 + 0.5));
    text.insert(1, ",");
    return "etwa " + text + " · 10^" + std::to_string(exponent);
}

} // namespace

void Tffibo::bberechnenClick()
{
    const std::int32_t N = fieldInteger(e_eingabe);
    if (N < 1) {
        // Fib has no base case below 1: the recursion would never end.
        throw std::runtime_error("Fib(" + std::to_string(N)
                                 + ") hat keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert");
    }
    if (N > largestN) {
        throw std::runtime_error("Fib(" + std::to_string(N) + ") bräuchte " + callsOfFib(N)
                                 + " Aufrufe. So lange rechnet dieses Programm nicht: Fib(n) wird bis n = "
                                 + std::to_string(largestN) + " berechnet");
    }
    const std::int32_t Fibo = Fib(N);
    setFieldDecimal(e_ausgabe, Fibo);
}
