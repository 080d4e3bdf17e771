#include "memory.h"

#include <gmp.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <new>
#include <string>

namespace memory {

namespace {

std::atomic<std::int64_t> held{0};

// GMP is C, but its callers here are C++ and libgmp is built with unwind
// tables, so the exception reaches the run; temporaries GMP had made on the
// heap for the failed operation are lost, the numbers it had stay whole.
void *allocate(std::size_t size)
{
    void *p = std::malloc(size);
    if (!p)
        throw std::bad_alloc();
    held.fetch_add(std::int64_t(size), std::memory_order_relaxed);
    return p;
}

void *reallocate(void *old, std::size_t oldSize, std::size_t newSize)
{
    void *p = std::realloc(old, newSize);
    if (!p)
        throw std::bad_alloc(); // the old block stays GMP's
    held.fetch_add(std::int64_t(newSize) - std::int64_t(oldSize), std::memory_order_relaxed);
    return p;
}

void release(void *p, std::size_t size)
{
    std::free(p);
    held.fetch_sub(std::int64_t(size), std::memory_order_relaxed);
}

#ifndef _WIN32
// A number from a file of one line: "max" and anything unreadable give 0.
std::uint64_t numberIn(const std::string &path)
{
    std::ifstream in(path);
    std::string word;
    if (!(in >> word) || word.empty() || word.find_first_not_of("0123456789") != std::string::npos
        || word.size() > 19)
        return 0;
    return std::stoull(word);
}

// The least memory.max on the way from this process's cgroup (v2) to the
// root; 0 where none is set.
std::uint64_t cgroupLimit()
{
    std::ifstream in("/proc/self/cgroup");
    std::string line, path;
    while (std::getline(in, line))
        if (line.rfind("0::", 0) == 0)
            path = line.substr(3);
    std::uint64_t least = 0;
    while (!path.empty() && path != "/" && path.find("..") == std::string::npos) {
        const std::uint64_t max = numberIn("/sys/fs/cgroup" + path + "/memory.max");
        if (max && (!least || max < least))
            least = max;
        path.erase(path.rfind('/'));
    }
    return least;
}
#endif

} // namespace

void countGmp()
{
    static std::once_flag once;
    std::call_once(once, [] { mp_set_memory_functions(allocate, reallocate, release); });
}

std::int64_t gmpBytes()
{
    return held.load(std::memory_order_relaxed);
}

void hold(std::int64_t bytes)
{
    held.fetch_add(bytes, std::memory_order_relaxed);
}

// Halves where the process has a hard cap: the count of a run misses
// malloc's own overhead and whatever else the program holds or maps
// (libraries, thread stacks, malloc's arenas), and past the cap is no
// message but an abort or the kernel's killer.
std::size_t runLimit()
{
#ifdef _WIN32
    // A quarter of the machine, and half the address space left to the
    // process (which counts on a 32-bit system).
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    std::uint64_t limit = std::uint64_t(1) << 30;
    if (GlobalMemoryStatusEx(&status))
        limit = std::min<std::uint64_t>(status.ullTotalPhys / 4, status.ullAvailVirtual / 2);
#else
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    std::uint64_t limit = pages > 0 && pageSize > 0 ? std::uint64_t(pages) / 4 * std::uint64_t(pageSize)
                                                    : std::uint64_t(1) << 30;
    rlimit as{};
    if (getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY) {
        std::uint64_t mapped = 0;
        std::ifstream statm("/proc/self/statm");
        if (statm >> mapped && pageSize > 0)
            mapped = mapped > as.rlim_cur / std::uint64_t(pageSize) ? as.rlim_cur : mapped * std::uint64_t(pageSize);
        limit = std::min<std::uint64_t>(limit, (as.rlim_cur - std::min<std::uint64_t>(mapped, as.rlim_cur)) / 2);
    }
    if (const std::uint64_t group = cgroupLimit())
        limit = std::min(limit, group / 2);
#endif
    return std::size_t(std::max<std::uint64_t>(limit, std::uint64_t(1) << 20));
}

} // namespace memory
