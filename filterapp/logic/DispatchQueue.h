#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "logic/IRunnable.h"

namespace kav::plugin::logic {

// One worker thread that runs tasks highest priority first. At most one task per priority
// waits at a time (thumbnails and colour picks excepted, see pendingTasksAreKept): a newer task
// replaces the pending one of its priority. Destroying the queue interrupts the running task,
// drops the pending ones and joins the worker.
class DispatchQueue {
public:
    DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;
    ~DispatchQueue();

    // Queues the task; false (and nothing else) for an empty pointer.
    bool dispatch(std::unique_ptr<IRunnable> task);

private:
    void dispatchThreadHandler();
    void dropPendingOfPriority(const IRunnable& newTask);

    std::thread m_thread;
    std::deque<std::unique_ptr<IRunnable>> m_pending;
    std::unique_ptr<IRunnable> m_current;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::atomic<bool> m_stop{false};
};

}  // namespace kav::plugin::logic
