#include "deep.h"

#include "texts.h"

#ifdef _WIN32
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00 // GetCurrentThreadStackLimits: Windows 8 and later
#endif
#include <windows.h>
#else
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

namespace {

constexpr std::size_t MiB = std::size_t(1) << 20;
// Reserved address space: pages are only taken as the recursion reaches
// them, and all is given back when it returns. A recursion at the limit
// does touch them all, so the limit keeps to a share of the machine's memory.
constexpr std::size_t stackCeiling = 1024 * MiB;
// For the thread's start, the body's own frames and what the measurement
// cannot see (signal frames, a sanitizer's runtime).
constexpr std::size_t baseStack = 1 * MiB;
constexpr std::int64_t probeShallow = 1000;
constexpr std::int64_t probeDeep = 5000;
constexpr unsigned char paint = 0xA5;

// What a thread on a stack of its own shares with the one waiting for it.
struct Call {
    const std::function<void()> *body;
    std::exception_ptr failure;

    void operator()()
    {
        try {
            (*body)();
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

#ifdef _WIN32

class Stack
{
public:
    explicit Stack(std::size_t size)
        : m_size(size)
    {
    }

    static std::size_t guardSize()
    {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return info.dwPageSize;
    }

    // Runs `body` on a thread whose stack reserves this size, taken as
    // touched (or at once, where `committed`), with the system's guard page
    // below it; waits for it and rethrows its exception.
    void run(const std::function<void()> &body, bool committed = false) const
    {
        Call call{&body, nullptr};
        const HANDLE thread = CreateThread(
            nullptr, m_size,
            [](LPVOID arg) -> DWORD {
                (*static_cast<Call *>(arg))();
                return 0;
            },
            &call, committed ? 0 : STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
        if (!thread)
            throw Failure(texts::say("Deep", "Der Rechen-Thread ließ sich nicht starten"));
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        if (call.failure)
            std::rethrow_exception(call.failure);
    }

private:
    std::size_t m_size;
};

// Stack bytes `probe(depth)` touches below the thread's first frames, read
// off the stack painted from inside: the system owns it, not the program.
std::size_t stackUsed(const std::function<void(std::int64_t)> &probe, std::int64_t depth)
{
    std::size_t used = 0;
    Stack(16 * MiB).run(
        [&] {
            ULONG_PTR low = 0, high = 0;
            GetCurrentThreadStackLimits(&low, &high);
            // Clear of the guard pages at the bottom and of this frame.
            unsigned char *bottom = reinterpret_cast<unsigned char *>(low) + 64 * 1024;
            volatile unsigned char here = 0;
            unsigned char *top = const_cast<unsigned char *>(&here) - 4096;
            std::memset(bottom, paint, std::size_t(top - bottom));
            probe(depth);
            const unsigned char *lowest =
                std::find_if(bottom, top, [](unsigned char b) { return b != paint; });
            used = std::size_t(top - lowest);
        },
        true);
    return used;
}

std::size_t physicalMemory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? std::size_t(status.ullTotalPhys) : stackCeiling;
}

#else

class Stack
{
public:
    explicit Stack(std::size_t size)
        : m_size(size)
    {
        m_base = mmap(nullptr, m_size, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (m_base == MAP_FAILED)
            throw Failure(texts::say("Deep", "Kein Speicher für den Stapel der Rekursion"));
        // A guard page below the stack turns an overflow into a clean fault
        // instead of writing into whatever lies beneath.
        mprotect(m_base, guardSize(), PROT_NONE);
    }
    ~Stack() { munmap(m_base, m_size); }
    Stack(const Stack &) = delete;
    Stack &operator=(const Stack &) = delete;

    static std::size_t guardSize() { return std::size_t(sysconf(_SC_PAGESIZE)); }
    unsigned char *usable() const { return static_cast<unsigned char *>(m_base) + guardSize(); }
    std::size_t usableSize() const { return m_size - guardSize(); }

    // Runs `body` on this stack and waits for it; rethrows its exception.
    void run(const std::function<void()> &body) const
    {
        Call call{&body, nullptr};
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstack(&attr, usable(), usableSize());
        pthread_t thread;
        const int error = pthread_create(
            &thread, &attr,
            [](void *arg) -> void * {
                (*static_cast<Call *>(arg))();
                return nullptr;
            },
            &call);
        pthread_attr_destroy(&attr);
        if (error != 0)
            throw Failure(texts::say("Deep", "Der Rechen-Thread ließ sich nicht starten"));
        pthread_join(thread, nullptr);
        if (call.failure)
            std::rethrow_exception(call.failure);
    }

private:
    void *m_base;
    std::size_t m_size;
};

// Stack bytes `probe(depth)` touches, read off a painted stack.
std::size_t stackUsed(const std::function<void(std::int64_t)> &probe, std::int64_t depth)
{
    Stack stack(16 * MiB);
    unsigned char *bottom = stack.usable();
    std::memset(bottom, paint, stack.usableSize());
    stack.run([&] { probe(depth); });
    const unsigned char *lowest = std::find_if(bottom, bottom + stack.usableSize(),
                                               [](unsigned char b) { return b != paint; });
    return std::size_t(bottom + stack.usableSize() - lowest);
}

std::size_t physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    return pages > 0 ? std::size_t(pages) * Stack::guardSize() : stackCeiling;
}

#endif

} // namespace

std::size_t largestStack(std::size_t physicalBytes)
{
    return std::min(stackCeiling, physicalBytes / 4);
}

DepthError::DepthError(std::int64_t depth, std::int64_t limit)
    : Failure(texts::fill(texts::say("Deep",
                                     "Die Rekursionstiefe %1 übersteigt die Grenze von %2 Stufen, die der "
                                     "Stapelspeicher dieses Programms fasst"),
                          {std::to_string(depth), std::to_string(limit)}))
{
}

DeepRecursion::DeepRecursion(const std::function<void(std::int64_t)> &probe)
{
    const std::size_t shallow = stackUsed(probe, probeShallow);
    const std::size_t deep = stackUsed(probe, probeDeep);
    const std::size_t perLevel = deep > shallow ? (deep - shallow) / (probeDeep - probeShallow) : 0;
    // A level is a whole number of frames; round up and add a quarter. An
    // optimiser may turn the recursion into a loop: then a level takes
    // nothing, and any depth runs.
    m_bytesPerLevel = perLevel ? perLevel + perLevel / 4 + 1 : 0;
    m_largestStack = largestStack(physicalMemory());
}

std::int64_t DeepRecursion::maxDepth() const
{
    if (m_bytesPerLevel == 0)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t((m_largestStack - baseStack - Stack::guardSize()) / m_bytesPerLevel);
}

std::size_t DeepRecursion::stackFor(std::int64_t depth) const
{
    const std::size_t page = Stack::guardSize();
    const std::size_t bytes = baseStack + std::size_t(depth) * m_bytesPerLevel + page;
    return (bytes + page - 1) / page * page;
}

void DeepRecursion::runOnStack(std::int64_t depth, const std::function<void()> &body) const
{
    if (depth > maxDepth())
        throw DepthError(depth, maxDepth());
    Stack(stackFor(std::max<std::int64_t>(depth, 0))).run(body);
}
