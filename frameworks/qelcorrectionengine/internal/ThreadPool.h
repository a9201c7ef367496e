#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Qel::Engine::Internal {

// The engine's own worker threads. Work is handed over as an indexed loop; the thread that
// asks for the loop takes part in it, so a pool with no workers still makes progress and a
// loop started from inside a worker cannot deadlock.
class ThreadPool {
public:
    // Starts up to `workers` threads: as many as the system gives.
    explicit ThreadPool(unsigned workers);
    ~ThreadPool();  // finishes the loops in hand and joins every worker
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Runs body(i) for every i in [0, count). `poll(done)` runs on the calling thread only:
    // after each item the caller ran itself and regularly while it waits for the workers, with
    // the number of items finished so far. When it returns false the items not yet started are
    // skipped. Returns true when every item ran. An exception thrown by an item stops the loop
    // and is rethrown here once the items in flight have ended.
    bool parallelFor(std::size_t count, const std::function<void(std::size_t)>& body,
                     const std::function<bool(std::size_t done)>& poll);

private:
    struct Loop;
    void workerMain();
    static void runItems(Loop& loop);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Loop>> m_loops;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace Qel::Engine::Internal
