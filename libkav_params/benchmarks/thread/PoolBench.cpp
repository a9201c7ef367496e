// Throughput of the client thread pool against a plain std::thread pool,
// boost::asio::thread_pool and TBB: one submitter hands over a batch of equal
// busy tasks and waits until the last one has finished. Every pool runs one
// worker per processor and calls the same plain function, so no pool pays for
// a heap-allocated closure the others avoid.

#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_group.h>

#include "thread/ClientThreadPool.h"
#include "thread/ThreadUtil.h"

namespace {

// The work of one task and the batch's completion, shared by every peer.
std::chrono::nanoseconds s_taskLength{0};
std::atomic<int> s_remaining{0};
std::latch* s_done = nullptr;

void busyTask() {
    const auto end = std::chrono::steady_clock::now() + s_taskLength;
    while (std::chrono::steady_clock::now() < end) {
    }
    if (s_remaining.fetch_sub(1) == 1) s_done->count_down();
}

int workers() { return kav::thread::getNumberOfProcessors(); }

// A plain pool: one mutex, one condition variable and a queue of std::function.
class PlainPool {
public:
    explicit PlainPool(int n) {
        for (int i = 0; i < n; ++i) _threads.emplace_back([this] { loop(); });
    }
    ~PlainPool() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        _cv.notify_all();
        for (auto& t : _threads) t.join();
    }
    void post(std::function<void()> f) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _queue.push_back(std::move(f));
        }
        _cv.notify_one();
    }

private:
    void loop() {
        for (;;) {
            std::function<void()> f;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _cv.wait(lock, [this] { return _stop || !_queue.empty(); });
                if (_queue.empty()) return;
                f = std::move(_queue.front());
                _queue.pop_front();
            }
            f();
        }
    }

    std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<std::function<void()>> _queue;
    bool _stop = false;
    std::vector<std::thread> _threads;
};

// Runs one batch per iteration through `submit` and reports tasks per second.
template <typename Submit>
void runBatches(benchmark::State& state, Submit submit) {
    s_taskLength = std::chrono::nanoseconds(state.range(0));
    const int tasks = static_cast<int>(state.range(1));
    for (auto _ : state) {
        std::latch done(1);
        s_done = &done;
        s_remaining = tasks;
        for (int i = 0; i < tasks; ++i) submit();
        done.wait();
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}

void BM_ClientThreadPool(benchmark::State& state) {
    kav::thread::ClientThreadPool pool(workers(), kav::thread::ThreadPriority::Normal);
    const kav::util::Function0<void> work(&busyTask);
    runBatches(state, [&] { pool.addTask(work, 0, false, nullptr); });
}

// The same, keeping the task handles until the batch has ended, as a caller that
// waits for its tasks does; the tasks are then freed on the submitting thread.
void BM_ClientThreadPoolKeepingHandles(benchmark::State& state) {
    kav::thread::ClientThreadPool pool(workers(), kav::thread::ThreadPriority::Normal);
    const kav::util::Function0<void> work(&busyTask);
    std::vector<kav::thread::TaskPtr> handles;
    handles.reserve(static_cast<std::size_t>(state.range(1)));
    runBatches(state, [&] {
        handles.push_back(pool.addTask(work, 0, false, nullptr));
        if (handles.size() == static_cast<std::size_t>(state.range(1))) {
            s_done->wait();
            handles.clear();
        }
    });
}

void BM_PlainThreadPool(benchmark::State& state) {
    PlainPool pool(workers());
    runBatches(state, [&] { pool.post(&busyTask); });
}

void BM_AsioThreadPool(benchmark::State& state) {
    boost::asio::thread_pool pool(static_cast<std::size_t>(workers()));
    runBatches(state, [&] { boost::asio::post(pool, &busyTask); });
    pool.join();
}

void BM_TbbTaskGroup(benchmark::State& state) {
    oneapi::tbb::global_control limit(oneapi::tbb::global_control::max_allowed_parallelism,
                                      static_cast<std::size_t>(workers()));
    oneapi::tbb::task_group group;
    runBatches(state, [&] { group.run(&busyTask); });
    group.wait();
}

// Task length in nanoseconds, tasks per batch.
void lengths(benchmark::internal::Benchmark* b) {
    b->Args({1000, 20000})->Args({100000, 2000})->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_ClientThreadPool)->Apply(lengths);
BENCHMARK(BM_ClientThreadPoolKeepingHandles)->Apply(lengths);
BENCHMARK(BM_PlainThreadPool)->Apply(lengths);
BENCHMARK(BM_AsioThreadPool)->Apply(lengths);
BENCHMARK(BM_TbbTaskGroup)->Apply(lengths);
