#pragma once

// What the interpreter keeps: the table of calls, an entry each, the pool of
// their arguments and the work stack. The run, the evaluation and the replay
// for the window all work on it; other units see just interpreter.h.

#include "interpreter.h"
#include "memory.h"
#include "values.h"
#include "walkaway.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace interp {

enum class State : std::uint8_t {
    Waiting, // made, not begun: the run stopped before
    Running, // on the stack
    Done,
    Failed,  // the call the run stopped in
    Stopped, // below it on the stack when the run stopped
};

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

struct Entry {
    std::uint64_t args;   // where its arguments begin in the pool
    Value value;
    Tally calls;          // in its subtree, itself included
    std::uint64_t memoCalls = 1;
    std::uint32_t function;
    std::uint32_t height = 0;
    std::uint32_t memoHeight = 0;
    std::uint32_t creator = none; // the call that first made it
    std::uint32_t firstChild = none;
    std::uint16_t branch = 0;
    State state = State::Waiting;
    bool wraps = false;
};

} // namespace interp

// The interpreter's files name these plainly; no other file includes this.
using namespace interp;

struct Interpreter::Impl {
    Program program;
    Arithmetic arithmetic;
    Limits limits;
    Progress *progress;
    Outcome outcome;
    bool ran = false;

    // Deques: growing never moves what is there, nor needs room for two
    // copies of a million calls at once.
    std::deque<Entry> entries;
    std::deque<Value> pool;
    // The call being looked up, as the id `none`.
    std::vector<Value> probe;
    std::uint32_t probeFunction = 0;

    struct Hash {
        const Impl *impl;
        std::size_t operator()(std::uint32_t id) const
        {
            std::size_t h = impl->function(id) * 0x9e3779b97f4a7c15u;
            for (std::size_t i = 0, n = impl->arity(id); i < n; ++i)
                h = (h ^ hashOf(impl->arg(id, i))) * 0x100000001b3u + (h >> 29);
            return h;
        }
    };
    struct Equal {
        const Impl *impl;
        bool operator()(std::uint32_t x, std::uint32_t y) const
        {
            if (impl->function(x) != impl->function(y))
                return false;
            for (std::size_t i = 0, n = impl->arity(x); i < n; ++i)
                if (!(impl->arg(x, i) == impl->arg(y, i)))
                    return false;
            return true;
        }
    };
    std::unordered_set<std::uint32_t, Hash, Equal> table{64, Hash{this}, Equal{this}};

    std::vector<std::uint32_t> stack;
    // For each call on the stack below the top: how many finished children
    // it had when it made the one above it. A stopped run a million calls
    // deep is settled and walked from these, with no body replayed.
    std::vector<std::uint32_t> doneBefore;
    // Scratch for evaluations, one at a time: the run's children, and
    // argument lists by nesting (a deque keeps the outer ones in place).
    std::vector<std::uint32_t> children;
    std::deque<std::vector<Value>> buffers;
    std::uint32_t root = none;
    std::uint32_t justDone = none;
    // The first call as deep as the language itself would have stopped.
    std::uint32_t tooDeep = none;
    std::optional<FirstWrap> firstWrap;
    std::vector<std::uint64_t> cycle;
    std::size_t bigBytes = 0;   // outside GMP, which counts its own
    std::int64_t gmpAtStart = 0;
    bool shortOfMemory = false; // a limit passed: keep no more exact counts
    // The call the run stopped in, and how many children it had finished:
    // a replay of it goes no further, whatever it would meet after.
    std::uint32_t cutCall = none;
    std::size_t cutChildren = 0;
    std::uint64_t cutRounds = 0; // and loop rounds, for a body of statements
    // By definition and case, how a run may walk away from the base cases.
    std::vector<std::vector<std::optional<Walkaway>>> walks;

    Impl(Program p, Arithmetic a, Limits l, Progress *pr)
        : program(std::move(p))
        , arithmetic(a)
        , limits(l)
        , progress(pr)
    {
        memory::countGmp();
        walks = walkaways(program);
        if (limits.bytes == 0)
            limits.bytes = memory::runLimit();
        limits.depth = std::min<std::uint64_t>(limits.depth, none - 1);
        limits.distinctCalls = std::min<std::uint64_t>(limits.distinctCalls, none - 1);
    }

    // Python computes exactly, Java in each type's own width: the run's
    // width is the board's alone.
    int width() const
    {
        if (program.notation != Notation::Board)
            return 0;
        return arithmetic == Arithmetic::Bits32 ? 32 : arithmetic == Arithmetic::Bits64 ? 64 : 0;
    }
    std::uint32_t function(std::uint32_t id) const { return id == none ? probeFunction : entries[id].function; }
    std::size_t arity(std::uint32_t id) const { return program.definitions[function(id)].parameters.size(); }
    const Value &arg(std::uint32_t id, std::size_t i) const { return id == none ? probe[i] : pool[entries[id].args + i]; }

    std::string callText(std::uint32_t id) const
    {
        const Definition &d = program.definitions[function(id)];
        std::string s = d.name + "(";
        for (std::size_t i = 0; i < d.parameters.size(); ++i)
        {
            // A long word or list as a box shows it, cut in the middle.
            const Value &a = arg(id, i);
            s += (i ? ", " : "") + (lengthOf(a) ? text(a, program.notation) : argumentText(a, program.notation));
        }
        return cut(s + ")");
    }

    // The entry of the call, made if it is new and `make` is set.
    std::optional<std::uint32_t> find(std::uint32_t f, std::vector<Value> &arguments, bool make)
    {
        // A parent evaluated again asks first for the child just finished.
        if (justDone != none && entries[justDone].function == f
            && std::equal(arguments.begin(), arguments.end(), pool.begin() + std::ptrdiff_t(entries[justDone].args)))
            return justDone;
        if (!make) {
            probeFunction = f;
            probe.swap(arguments);
            const auto it = table.find(none);
            probe.swap(arguments);
            if (it != table.end())
                return *it;
            return std::nullopt;
        }
        // Made at once, and taken back if the table has it: one lookup.
        const auto id = std::uint32_t(entries.size());
        const std::size_t start = pool.size();
        Entry e;
        e.function = f;
        e.args = start;
        for (Value &v : arguments)
            pool.push_back(std::move(v));
        entries.push_back(std::move(e));
        const auto [it, fresh] = table.insert(id);
        if (!fresh) {
            entries.pop_back();
            pool.resize(start);
            return *it;
        }
        for (std::size_t i = start; i < pool.size(); ++i)
            bigBytes += bytesOf(pool[i]);
        return id;
    }

    // What the run holds: its own structures, and what GMP has made since
    // it began, numbers and counts of calls alike.
    std::size_t bytes() const
    {
        const std::int64_t gmp = memory::gmpBytes() - gmpAtStart;
        return entries.size() * sizeof(Entry) + pool.size() * sizeof(Value)
               + table.size() * (2 * sizeof(void *) + 16) + table.bucket_count() * sizeof(void *)
               + (stack.capacity() + doneBefore.capacity()) * sizeof(std::uint32_t) + bigBytes + std::size_t(std::max<std::int64_t>(gmp, 0));
    }
    bool overLimit() const { return bytes() > limits.bytes; }
    bool cancelRequested() const { return progress && progress->cancel.load(std::memory_order_relaxed); }
    std::string memoryMessage(const std::string &at) const;
    std::size_t languageDepth() const;

    void run(const CallRequest &request);
    void compute(const CallRequest &request);
    bool walkedAway(std::uint32_t top, std::uint32_t child, std::uint16_t branch, std::size_t done);
    void stop(Outcome::Kind kind, std::string message, std::optional<TextPosition> position = std::nullopt);
    void settle();
    void abandonStack();
};
