// The program's recursive functions side by side with plain C++ references,
// in one run, with the ratio of their median times. A benchmark, not a test.

#include "deep.h"
#include "recursions.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// References: the same definitions, written the plain way (unsigned where
// the program wraps, so they stay defined).
std::int64_t refSumme(std::int64_t n) { return n <= 1 ? 1 : refSumme(n - 1) + n; }
// For n = 10,000,000 the sum is about 3.3 · 10^20, past the 2^64 (about 1.8 · 10^19) this type
// holds, so the result wraps.
std::uint64_t refQuadratsumme(std::uint64_t n) { return n <= 1 ? 1 : n * n + refQuadratsumme(n - 1); }
// Needs n ≥ 1: from 0 the recursion would step past both base cases and keep descending.
std::int32_t refFib(std::int32_t n) { return n == 1 || n == 2 ? 1 : refFib(n - 1) + refFib(n - 2); }
std::uint32_t refPotenz(std::uint32_t x, std::int32_t n) { return n > 0 ? refPotenz(x, n - 1) * x : 1; }

// The reference's deep recursion gets a plain thread with a 1 GiB stack.
void onBigStack(const std::function<void()> &body)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // The deepest reference run has 10,000,000 levels, which leaves about 107 bytes of stack for
    // each; deeper inputs or larger frames need a larger size here.
    pthread_attr_setstacksize(&attr, std::size_t(1) << 30);
    pthread_t thread;
    // The thread gets only a pointer to the caller's body, with const cast away to fit the void *
    // parameter and put back inside.
    pthread_create(&thread, &attr, [](void *f) -> void * {
        (*static_cast<const std::function<void()> *>(f))();
        return nullptr;
    }, const_cast<std::function<void()> *>(&body));
    // Joining keeps body alive while the thread uses it, and puts the thread's whole life inside
    // the time measured for the reference.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// Inputs the compiler cannot see, so neither side is folded at compile time.
template <class T>
T opaque(T value)
{
    // The write and the read of a volatile must both happen, so the optimiser cannot carry the
    // constant through.
    volatile T v = value;
    return v;
}

double seconds(const std::function<void()> &f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With the default 11 runs this is index 5, the sixth smallest. An even count gives the upper
    // of the two middle values; v must not be empty.
    return v[v.size() / 2];
}

void compare(const char *name, const std::function<void()> &program, const std::function<void()> &reference,
             int runs = 11)
{
    std::vector<double> p, r;
    for (int i = 0; i < runs; ++i) { // interleaved, so drift hits both alike
        p.push_back(seconds(program));
        r.push_back(seconds(reference));
    }
    const double mp = median(p), mr = median(r);
    // A ratio above 1 means the program took longer than the reference.
    std::printf("%-28s program %9.3f ms   reference %9.3f ms   ratio %.3f\n", name, mp * 1e3, mr * 1e3, mp / mr);
}

} // namespace

int main()
{
    // Built once before any timing, so construction is in none of the figures below.
    const DeepRecursion summeStack([](std::int64_t d) { keep(Summe(d)); });
    const DeepRecursion quadratStack([](std::int64_t d) { keep(Quadratsumme(d)); });
    const DeepRecursion potenzStack([](std::int64_t d) { keep(Potenz(3, std::int32_t(d))); });
    std::printf("stack per level: Summe %zu, Quadratsumme %zu, Potenz %zu bytes; deepest Summe %lld\n",
                summeStack.bytesPerLevel(), quadratStack.bytesPerLevel(), potenzStack.bytesPerLevel(),
                static_cast<long long>(summeStack.maxDepth()));

    // Fib(40) makes over two hundred million calls but nests only about 39 deep, so both sides run
    // on the ordinary stack.
    for (std::int32_t fibN : {32, 40}) {
        char name[32];
        std::snprintf(name, sizeof name, "Fib(%d)", fibN);
        const std::int32_t n = opaque(fibN);
        compare(name, [n] { keep(Fib(n)); }, [n] { keep(refFib(n)); });
    }
    for (std::int64_t depth : {1'000'000, 10'000'000}) {
        const std::int64_t n = opaque(depth);
        char name[48];
        std::snprintf(name, sizeof name, "Summe(%lld)", static_cast<long long>(n));
        // Each side is timed with its own stack handling included: run() here, a new thread for
        // the reference.
        compare(name, [&, n] { keep(summeStack.run(n, [n] { return Summe(n); })); },
                [n] { onBigStack([n] { keep(refSumme(n)); }); });
        std::snprintf(name, sizeof name, "Quadratsumme(%lld)", static_cast<long long>(n));
        compare(name, [&, n] { keep(quadratStack.run(n, [n] { return Quadratsumme(n); })); },
                [n] { onBigStack([n] { keep(refQuadratsumme(std::uint64_t(n))); }); });
    }
    const std::int32_t x = opaque(3), n = opaque(1'000'000);
    compare("Potenz(3, 1000000)", [&] { keep(potenzStack.run(n, [x, n] { return Potenz(x, n); })); },
            [x, n] { onBigStack([x, n] { keep(refPotenz(std::uint32_t(x), n)); }); });

    // At depth 1 hardly any recursion is left, so this shows the fixed cost contained in each deep
    // figure above.
    std::vector<double> setUp;
    for (int i = 0; i < 21; ++i)
        setUp.push_back(seconds([&] { keep(summeStack.run(1, [] { return Summe(1); })); }));
    std::printf("set-up of a deep computation (Summe(1) on its own stack): %.3f ms\n", median(setUp) * 1e3);
}
