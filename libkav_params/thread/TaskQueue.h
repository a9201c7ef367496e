#pragma once

// The queue of a ClientThreadPool.
//
// Normal tasks are served by priority and, within one priority, in submission
// order; OOB tasks in a list, oldest first. Submitting a normal task takes no
// lock: it goes into a submission list (a lock-free list that many threads add
// to and one thread at a time empties), which a worker holding the queue lock
// moves into the priority levels before it takes a task. Everything else is
// used under the pool's queue lock. The counts of live tasks are atomic, so
// that idle workers and submitters can look at them, and workers reserve a
// task, without the lock.
//
// A cancelled task is left where it is (its canceller only lowers the live
// count) and dropped when it reaches the front.

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

#include "thread/ClientThreadPool.h"

namespace kav::thread {

class ClientThreadPool::TaskQueue {
public:
    TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Queues a task whose status is Queued. Without a lock for normal tasks;
    // under the queue lock for OOB tasks.
    void push(int priority, const TaskPtr& task);
    // Takes one of the live normal tasks off the count, for a pop() that
    // follows; false when none is left. A worker reserves before it takes the
    // lock, so idle workers that find no work never touch the lock.
    bool reserve();
    // Gives a reservation back (its pop found nothing).
    void unreserve() { _liveNormal.fetch_add(1); }
    // With a reservation, under the queue lock: takes the next queued normal
    // task (highest priority, earliest submitted) and makes it Running;
    // cancelled tasks on the way are dropped. Null when none can be taken now
    // (a task reserved for was cancelled, or its submission is still under way).
    TaskPtr pop();
    // Under the queue lock: takes the oldest OOB task and makes it Running,
    // dropping cancelled ones; null when none is left.
    TaskPtr popOOB();
    // Tells the queue that one of its tasks of this priority was cancelled while queued.
    void taskCancelled(int priority);
    // True when no live task is queued.
    bool empty() const { return !hasNormalJobs() && !hasOobJobs(); }
    bool hasNormalJobs() const { return _liveNormal.load() > 0; }
    // Live normal tasks: pushed, not reserved, not cancelled.
    int liveNormalJobs() const { return _liveNormal.load(); }
    bool hasOobJobs() const { return _liveOob.load() > 0; }
    // Live OOB tasks: pushed, not popped, not cancelled.
    int liveOobJobs() const { return _liveOob.load(); }
    // Entries of the OOB list, cancelled ones included (under the queue lock).
    std::size_t numberOfOOBJobs() const { return _oob.size(); }
    // Under the queue lock, once no submission is under way: takes every entry
    // out, leaving the queue empty; returns the live tasks, still Queued.
    std::vector<TaskPtr> takeAll();

private:
    static constexpr int kLevels = Task::PriorityMax - Task::PriorityMin + 1;

    // The submission list: any thread appends; one thread at a time (holding
    // the queue lock) takes from the head.
    void append(Task::QueueLink* link);
    // The oldest listed link, or null when the list is empty or its oldest
    // submission is still being linked in.
    Task::QueueLink* takeSubmitted();
    // Moves every submitted task into its priority level.
    void sortSubmitted();
    // The highest non-empty level, or -1.
    int topLevel() const;
    void markLevel(int level, bool nonEmpty);

    // Watched by idle workers and submitters: on a cache line of its own.
    alignas(64) std::atomic<int> _liveNormal{0};
    std::atomic<int> _liveOob{0};
    alignas(64) std::atomic<Task::QueueLink*> _submittedTail;
    // Consumer side: under the queue lock.
    alignas(64) Task::QueueLink* _submittedHead;
    Task::QueueLink _stub;
    // One first-in first-out list per normal priority and a bit per non-empty
    // list, so that pop costs O(1) and orders by priority, then by submission.
    std::array<std::deque<TaskPtr>, kLevels> _levels;
    std::uint64_t _nonEmpty[2] = {0, 0};
    std::deque<TaskPtr> _oob;
};

}  // namespace kav::thread
