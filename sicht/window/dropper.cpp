/*
 * Lets go of heavy objects on a worker thread, so the caller pays only for a queue entry. One
 * mutex guards the queue, the ending flag and the thread's start; the worker takes entries from
 * the front, one at a time.
 */
#include "dropper.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// One thread for all drops, started with the first; at exit it frees what
// is left before the program ends.
class Dropper
{
public:
    ~Dropper()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    void drop(std::shared_ptr<const void> heavy)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(heavy));
            if (!m_thread.joinable())
                m_thread = std::thread([this] { work(); });
        }
        m_wake.notify_one();
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            // The wait ends with an empty queue only when ending, so whatever still stands in line
            // is freed before the thread returns.
            if (m_queue.empty())
                return;
            std::shared_ptr<const void> heavy = std::move(m_queue.front());
            m_queue.pop_front();
            // Freed without the lock, or a caller of drop would wait as long as the freeing takes.
            lock.unlock();
            heavy.reset();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<const void>> m_queue;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace

void dropLater(std::shared_ptr<const void> heavy)
{
    if (!heavy)
        return;
    static Dropper dropper;
    dropper.drop(std::move(heavy));
}
