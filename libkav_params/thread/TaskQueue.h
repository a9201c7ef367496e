#pragma once

// The queue of a ClientThreadPool, used only under the pool's lock.
//
// Normal tasks sit in a heap ordered by priority and then by submission number
// (earlier first); OOB tasks in a list, oldest first. Cancelled tasks are left
// where they are and dropped when they reach the front.

#include <cstdint>
#include <deque>
#include <queue>
#include <vector>

#include "thread/ClientThreadPool.h"

namespace kav::thread {

class ClientThreadPool::TaskQueue {
public:
    TaskQueue() = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    void push(int priority, const TaskPtr& task);
    // The next live normal task, or null.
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
    struct Entry {
        int priority;
        std::uint64_t serial;
        TaskPtr task;
    };
    // A orders below B when its priority is lower or, at equal priority, it was
    // submitted later: the top is the highest priority submitted first.
    struct Below {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.priority < b.priority || (a.priority == b.priority && a.serial > b.serial);
        }
    };

    void dropCancelled();

    std::priority_queue<Entry, std::vector<Entry>, Below> _heap;
    std::uint64_t _nextSerial = 0;
    std::deque<TaskPtr> _oob;
    int _liveOob = 0;
};

}  // namespace kav::thread
