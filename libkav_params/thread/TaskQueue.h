#pragma once

// The queue of a ClientThreadPool, used only under the pool's lock.
//
// Normal tasks are served by priority and, within one priority, in submission
// order; OOB tasks in a list, oldest first. Cancelled tasks are left
// where they are and dropped when they reach the front.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "thread/ClientThreadPool.h"

namespace kav::thread {

class ClientThreadPool::TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    void push(int priority, const TaskPtr& task);
    // The next live normal task (highest priority, earliest submitted), or null.
    TaskPtr pop();
    // The oldest live OOB task, or null.
    TaskPtr popOOB();
    // True when no live task is queued (drops cancelled tasks at the fronts).
    bool empty();
    bool hasNormalJobs();
    bool hasOobJobs();
    // Entries of the OOB list, cancelled ones included.
    std::size_t numberOfOOBJobs() const { return _oob.size(); }
    // Live OOB tasks: pushed, not popped, not cancelled.
    int liveOobJobs() const { return _liveOob; }
    // Tells the queue that one of its queued OOB tasks was cancelled.
    void oobTaskCancelled() { --_liveOob; }
    // Takes every live task out, leaving the queue empty.
    std::vector<TaskPtr> takeAll();

private:
    // One first-in first-out list per normal priority and a bit per non-empty
    // list, so that push and pop cost O(1) and order by priority, then by
    // submission.
    static constexpr int kLevels = Task::PriorityMax - Task::PriorityMin + 1;

    // The highest non-empty level, or -1.
    int topLevel() const;
    void dropCancelled();

    std::array<std::deque<TaskPtr>, kLevels> _levels;
    std::uint64_t _nonEmpty[2] = {0, 0};
    std::deque<TaskPtr> _oob;
    int _liveOob = 0;
};

}  // namespace kav::thread
