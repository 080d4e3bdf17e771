#pragma once

// What a run may take of memory, and what GMP holds: its numbers, and the
// counts of calls past 64 bits, are most of what a big run keeps. No Qt in
// here.

#include <cstddef>
#include <cstdint>

namespace memory {

// Has GMP allocate through functions that count its bytes and, where the
// system has no more, throw std::bad_alloc instead of letting GMP abort the
// process. Once per process; later calls do nothing.
void countGmp();

// The bytes GMP and the buffers of words and lists hold now, in the whole
// process. Blocks made before countGmp and freed after make it low, so
// take differences.
std::int64_t gmpBytes();
// A buffer of words or lists made (bytes > 0) or freed (bytes < 0).
void hold(std::int64_t bytes);

// What a run may take: the least of a quarter of the machine's memory, of
// half the address space this process has left under its RLIMIT_AS and of
// half its cgroup's memory.max.
std::size_t runLimit();

} // namespace memory
