#include "logic/DispatchQueue.h"

#include <fmt/ostream.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace kav::plugin::logic {

// The worker starts in the body: it uses members declared after the thread.
DispatchQueue::DispatchQueue() {
    m_thread = std::thread([this] { dispatchThreadHandler(); });
}

DispatchQueue::~DispatchQueue() {
    m_stop = true;
    {
        std::lock_guard lock(m_mutex);
        if (m_current) {
            m_current->interrupt();
        }
        for (auto& task : m_pending) {
            task->interrupt();
        }
    }
    m_condition.notify_all();
    m_thread.join();
    m_current.reset();
    m_pending.clear();
}

// Removes the pending tasks of the new task's priority. Someone may be waiting on
// a removed task's progress, so it is cancelled, unless a task that still runs
// (the new one, the current one or another pending one) shares that progress.
void DispatchQueue::dropPendingOfPriority(const IRunnable& newTask) {
    const TaskPriority priority = newTask.priority();
    auto isReplaced = [priority](const std::unique_ptr<IRunnable>& task) {
        return task->priority() == priority;
    };
    auto kept = std::stable_partition(m_pending.begin(), m_pending.end(),
                                      [&](const auto& task) { return !isReplaced(task); });
    auto progressStillUsed = [&](const std::shared_ptr<Qel::Progress>& progress) {
        if (progress == newTask.getProgress() ||
            (m_current && progress == m_current->getProgress())) {
            return true;
        }
        return std::any_of(m_pending.begin(), kept,
                           [&](const auto& task) { return task->getProgress() == progress; });
    };
    for (auto it = kept; it != m_pending.end(); ++it) {
        if (!progressStillUsed((*it)->getProgress())) {
            (*it)->interrupt();
        }
    }
    m_pending.erase(kept, m_pending.end());
}

bool DispatchQueue::dispatch(std::unique_ptr<IRunnable> task) {
    if (!task) {
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        spdlog::trace("Adding an task of priority {} to the queue", fmt::streamed(*task));
        if (!pendingTasksAreKept(task->priority())) {
            dropPendingOfPriority(*task);
        }
        m_pending.push_back(std::move(task));
        // Stable, so that thumbnails and colour picks (the only equal priorities) run in
        // request order.
        std::stable_sort(m_pending.begin(), m_pending.end(), [](const auto& a, const auto& b) {
            return static_cast<uint16_t>(a->priority()) > static_cast<uint16_t>(b->priority());
        });
        if (spdlog::should_log(spdlog::level::trace)) {
            spdlog::trace("Now queue is :");
            for (const auto& pending : m_pending) {
                spdlog::trace("Queue item {}", fmt::streamed(*pending));
            }
            spdlog::trace("End of queue printing");
        }
    }
    m_condition.notify_all();
    return true;
}

void DispatchQueue::dispatchThreadHandler() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_condition.wait(lock, [this] { return !m_pending.empty() || m_stop; });
        if (!m_stop && !m_pending.empty()) {
            m_current = std::move(m_pending.front());
            m_pending.pop_front();
            IRunnable& task = *m_current;
            lock.unlock();
            task.run();
            spdlog::trace("Task finished execution {}", fmt::streamed(task));
            lock.lock();
        }
        if (m_stop) {
            break;
        }
    }
}

}  // namespace kav::plugin::logic
