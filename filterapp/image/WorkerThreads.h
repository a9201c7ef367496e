#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ui::image {

// Plain threads that always run their work to the end: nothing is detached, so an owner that
// joins them before it goes never cuts a piece of work off (a save finishes even when the
// application quits meanwhile).
class WorkerThreads {
public:
    WorkerThreads() = default;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    // Joins every thread.
    ~WorkerThreads();

    // Runs the work on a new thread; an exception that leaves it is logged. Threads that have
    // ended are joined on the way.
    void start(std::function<void()> work);
    // Whether any work is still running.
    bool running() const;
    void joinAll();

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    mutable std::mutex mutex;
    std::vector<Worker> workers;
};

}  // namespace ui::image
