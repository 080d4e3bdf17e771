// The call viewer's recordings: how long the largest runs it shows take to
// record and step through, and the memory they hold. A benchmark, not a test.

#include "walk.h"

#include <chrono>
#include <cstdio>

namespace {

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void measure(const char *name, const Input &input)
{
    const auto start = std::chrono::steady_clock::now();
    Walk walk(input);
    const double recorded = seconds(start);
    const auto stepping = std::chrono::steady_clock::now();
    std::uint64_t depths = 0;
    while (walk.forward())
        depths += walk.depth() + walk.callsSoFar(); // as the window asks each step
    const double stepped = seconds(stepping);
    const std::size_t held = walk.recording().bytes();
    std::printf("%-36s %9u calls  recorded in %6.3f s  %5.1f bytes/call  %9u steps in %6.3f s%s\n", name,
                walk.recording().calls(), recorded, double(held) / walk.recording().calls(), walk.steps(), stepped,
                depths ? "" : " ");
}

} // namespace

int main()
{
    measure("Quadratsumme(3024617), a chain", {Function::Quadratsumme, 3024617, 0});
    measure("Fib(31), a tree", {Function::Fib, 31, 0});
    measure("Potenz(1, 2^31 - 1), past the limit", {Function::Potenz, 1, 2147483647});
    // Recorded further, eight times as far each time the steps reach the end.
    measure("Fib(0), never ends", {Function::Fib, 0, 0});
}
