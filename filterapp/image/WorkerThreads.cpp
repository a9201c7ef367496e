/*
 * Runs each piece of work on its own thread and pairs it with a shared flag that the thread sets
 * as its last step. Starting new work also joins the threads whose flag is set, so ended ones do
 * not pile up.
 */
#include "image/WorkerThreads.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace ui::image {

WorkerThreads::~WorkerThreads() { joinAll(); }

void WorkerThreads::start(std::function<void()> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), done] {
        try {
            work();
        } catch (const std::exception& error) {
            spdlog::error("A worker thread ended with an error: {}", error.what());
        }
        done->store(true, std::memory_order_release);
    });
    std::lock_guard lock(mutex);
    const auto finished = std::partition(workers.begin(), workers.end(), [](const Worker& worker) {
        return !worker.done->load(std::memory_order_acquire);
    });
    // Joining under the lock is brief, since these threads have nothing left to run after setting
    // the flag.
    for (auto worker = finished; worker != workers.end(); ++worker) worker->thread.join();
    workers.erase(finished, workers.end());
    workers.push_back(Worker{std::move(thread), std::move(done)});
}

bool WorkerThreads::running() const {
    std::lock_guard lock(mutex);
    return std::any_of(workers.begin(), workers.end(), [](const Worker& worker) {
        return !worker.done->load(std::memory_order_acquire);
    });
}

void WorkerThreads::joinAll() {
    // The list is swapped out first so that the mutex is free during the joins and work still
    // running can call running().
    std::vector<Worker> all;
    {
        std::lock_guard lock(mutex);
        all.swap(workers);
    }
    for (Worker& worker : all) worker.thread.join();
}

}  // namespace ui::image
