/*
 * Runs indexed loops on a shared queue of Loop objects. parallelFor queues a loop, wakes the
 * workers and then claims items itself; workers join the loop at the front of the queue. An atomic
 * counter hands out the indices, so no two threads get the same one. The caller returns or
 * rethrows once every index is accounted for, run or skipped.
 */
#include "qelcorrectionengine/internal/ThreadPool.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <new>
#include <system_error>

namespace Qel::Engine::Internal {

// State of one parallelFor call, held by shared_ptr because a worker may still look at it after
// the caller has returned. `next` can run past `count`, since each thread learns that nothing is
// left by claiming one index too many. An item that throws counts in `finished` but not in
// `executed`.
struct ThreadPool::Loop {
    Loop(std::size_t n, const std::function<void(std::size_t)>& f) : count(n), body(f) {}
    const std::size_t count;
    const std::function<void(std::size_t)>& body;  // lives on the caller's stack until the end
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> executed{0};
    std::atomic<std::size_t> finished{0};  // executed or skipped
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable allFinished;
    std::exception_ptr error;
};

ThreadPool::ThreadPool(unsigned workers) {
    m_threads.reserve(workers);
    // Where the system gives fewer threads (a small address space, a process limit), the pool
    // works with those it got: the caller of a loop takes part, so even none is enough.
    try {
        for (unsigned i = 0; i < workers; ++i) m_threads.emplace_back([this] { workerMain(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

ThreadPool::~ThreadPool() {
    {
        // Setting the flag under the mutex keeps a worker from missing it between testing the wait
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

void ThreadPool::runItems(Loop& loop) {
    for (;;) {
        const std::size_t i = loop.next.fetch_add(1);
        if (i >= loop.count) return;
        // After a stop the remaining indices are still claimed and counted, just not run;
        // otherwise `finished` would never reach `count` and the caller would wait forever.
        if (!loop.stop.load()) {
            try {
                loop.body(i);
                loop.executed.fetch_add(1);
            } catch (...) {
                std::lock_guard<std::mutex> lock(loop.mutex);
                if (!loop.error) loop.error = std::current_exception();
                loop.stop.store(true);
            }
        }
        if (loop.finished.fetch_add(1) + 1 == loop.count) {
            std::lock_guard<std::mutex> lock(loop.mutex);
            loop.allFinished.notify_all();
        }
    }
}

void ThreadPool::workerMain() {
    for (;;) {
        std::shared_ptr<Loop> loop;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_loops.empty(); });
            if (m_loops.empty()) return;  // stopping and nothing left
            // The loop stays in the queue while it runs, so that other workers can join it.
            loop = m_loops.front();
            // A loop whose items are all claimed leaves the queue; its claimers finish it.
            if (loop->next.load() >= loop->count) {
                m_loops.pop_front();
                continue;
            }
        }
        runItems(*loop);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Another worker may have removed the loop already, so the front is compared before
        // popping.
        if (!m_loops.empty() && m_loops.front() == loop) m_loops.pop_front();
    }
}

bool ThreadPool::parallelFor(std::size_t count, const std::function<void(std::size_t)>& body,
                             const std::function<bool(std::size_t)>& poll) {
    if (count == 0) return true;
    auto loop = std::make_shared<Loop>(count, body);
    // A single item, or a pool without workers, is run by the caller alone and never queued.
    if (count > 1 && !m_threads.empty()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_loops.push_back(loop);
        }
        m_wake.notify_all();
    }
    // The caller claims items one at a time so that it can poll between them.
    for (;;) {
        const std::size_t i = loop->next.fetch_add(1);
        if (i >= count) break;
        if (!loop->stop.load()) {
            try {
                body(i);
                loop->executed.fetch_add(1);
            } catch (...) {
                std::lock_guard<std::mutex> lock(loop->mutex);
                if (!loop->error) loop->error = std::current_exception();
                loop->stop.store(true);
            }
        }
        loop->finished.fetch_add(1);
        if (!loop->stop.load() && !poll(loop->executed.load())) loop->stop.store(true);
    }
    {
        std::unique_lock<std::mutex> lock(loop->mutex);
        while (loop->finished.load() < count) {
            // The timeout lets `poll` run about every 5 ms even when no item ends. The lock is
            // dropped around `poll` so that workers can record an error or signal the end
            // meanwhile.
            loop->allFinished.wait_for(lock, std::chrono::milliseconds(5));
            if (loop->finished.load() >= count) break;
            lock.unlock();
            if (!loop->stop.load() && !poll(loop->executed.load())) loop->stop.store(true);
            lock.lock();
        }
    }
    {
        // `body` dies with this call, but a worker still holding the loop finds every index
        // claimed and returns without touching it.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_loops.begin(); it != m_loops.end(); ++it) {
            if (*it == loop) {
                m_loops.erase(it);
                break;
            }
        }
    }
    if (loop->error) std::rethrow_exception(loop->error);
    // False when a stop skipped something. If `poll` returns false only after the last item has
    // run, the result is still true.
    return loop->executed.load() == count;
}

}  // namespace Qel::Engine::Internal
