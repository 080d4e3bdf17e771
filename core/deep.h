#pragma once

// Deep recursion without a stack overflow. A recursion n levels deep runs on
// a thread of its own whose stack is sized for n levels, while the calling
// thread waits for it, so to the caller it is an ordinary call. The stack a
// level takes is measured once per function, in the build at hand (a debug
// or sanitizer build takes far more than an optimised one); a depth that
// would not fit the largest stack we reserve is refused before anything runs.

#include "failure.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Keeps a result the compiler would otherwise drop with the call that made it.
template <class T>
void keep(T value)
{
    volatile T sink = value;
    (void)sink;
}

class DepthError : public Failure
{
public:
    DepthError(std::int64_t depth, std::int64_t limit);
};

class DeepRecursion
{
public:
    // `probe(depth)` runs the recursion `depth` levels deep; it is called
    // twice with small depths to measure the stack one level takes.
    explicit DeepRecursion(const std::function<void(std::int64_t)> &probe);

    // The deepest recursion that fits.
    std::int64_t maxDepth() const;

    // Runs `body` on a stack large enough for `depth` levels and returns its
    // result; an exception from `body` is rethrown here. Throws DepthError,
    // before running anything, when the depth does not fit.
    template <class Body>
    auto run(std::int64_t depth, Body &&body) const -> decltype(body())
    {
        decltype(body()) result{};
        runOnStack(depth, [&] { result = body(); });
        return result;
    }

    // 0 where the compiler has made the recursion a loop.
    std::size_t bytesPerLevel() const { return m_bytesPerLevel; }

private:
    void runOnStack(std::int64_t depth, const std::function<void()> &body) const;
    std::size_t stackFor(std::int64_t depth) const;

    std::size_t m_bytesPerLevel = 0;
    std::size_t m_largestStack = 0;
};

// The largest stack a deep recursion gets on a machine with this much
// memory: 1 GiB, or a quarter of the memory where that is less.
std::size_t largestStack(std::size_t physicalBytes);
