#pragma once

// Long work watched and cancelled from another thread: the interpreter's
// runs, and the cost window's counts, which make such runs. No Qt in here.

#include <atomic>
#include <cstdint>

// Shared with the thread that shows progress: read and set from any thread.
struct Progress {
    std::atomic<std::uint64_t> calls{0};   // distinct calls computed so far
    std::atomic<std::uint64_t> strokes{0}; // of a drawing, listed so far
    std::atomic<bool> cancel{false};
};
