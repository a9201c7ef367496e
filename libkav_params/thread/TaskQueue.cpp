/*
 * Holds a pool's queued tasks. Normal ones enter a linked submission list by atomic steps; pop()
 * sorts them into one deque per priority level and takes the oldest task of the highest level,
 * while out-of-band tasks have a deque of their own. Several threads may append at once, but the
 * list's head, the levels, the bitmap and _oob are changed without locking here, so callers must
 * serialize the methods that touch them.
 */
#include "thread/TaskQueue.h"

#include <algorithm>

namespace kav::thread {

namespace {

int levelOf(int priority) {
    // Priority -50 becomes level 0, 0 becomes 50 and 50 becomes 100; 70 is clamped to 100 as well.
    return std::clamp(priority, int(Task::PriorityMin), int(Task::PriorityMax)) - Task::PriorityMin;
}

}  // namespace

ClientThreadPool::TaskQueue::TaskQueue() : _submittedTail(&_stub), _submittedHead(&_stub) {}

int ClientThreadPool::TaskQueue::topLevel() const {
    // Level 100 is bit 36 of word 1, which has 27 leading zeros: 64 + 63 - 27 = 100. The zero
    // tests are needed because the builtin is undefined for 0.
    if (_nonEmpty[1] != 0) return 64 + 63 - __builtin_clzll(_nonEmpty[1]);
    if (_nonEmpty[0] != 0) return 63 - __builtin_clzll(_nonEmpty[0]);
    return -1;
}

void ClientThreadPool::TaskQueue::markLevel(int level, bool nonEmpty) {
    const std::uint64_t bit = std::uint64_t(1) << (level % 64);
    if (nonEmpty) {
        _nonEmpty[level / 64] |= bit;
    } else {
        _nonEmpty[level / 64] &= ~bit;
    }
}

void ClientThreadPool::TaskQueue::append(Task::QueueLink* link) {
    link->next.store(nullptr, std::memory_order_relaxed);
    Task::QueueLink* previous = _submittedTail.exchange(link, std::memory_order_acq_rel);
    // Until this store the list breaks off at the previous link, and takeSubmitted() stops there.
    previous->next.store(link, std::memory_order_release);
}

Task::QueueLink* ClientThreadPool::TaskQueue::takeSubmitted() {
    Task::QueueLink* head = _submittedHead;
    Task::QueueLink* next = head->next.load(std::memory_order_acquire);
    if (head == &_stub) {
        if (next == nullptr) return nullptr;
        _submittedHead = head = next;
        next = next->next.load(std::memory_order_acquire);
    }
    if (next != nullptr) {
        _submittedHead = next;
        return head;
    }
    // The head is the last link listed, unless a submission has already taken
    // its place at the tail and is about to link to it.
    if (_submittedTail.load(std::memory_order_acquire) != head) return nullptr;
    // The last link cannot leave while the tail points at it, so the stub goes behind it: with
    // only A listed, A gains the stub as successor, the stub becomes the head and A is returned.
    append(&_stub);
    next = head->next.load(std::memory_order_acquire);
    // Another submission got in before the stub and has yet to link itself; a later call returns
    // this head.
    if (next == nullptr) return nullptr;
    _submittedHead = next;
    return head;
}

void ClientThreadPool::TaskQueue::sortSubmitted() {
    while (Task::QueueLink* link = takeSubmitted()) {
        TaskPtr task = std::move(link->owner->_queueRef);
        // A priority outside the range (reported by the pool) is served at the
        // nearest end of the range.
        const int level = levelOf(task->priority());
        _levels[level].push_back(std::move(task));
        markLevel(level, true);
    }
}

void ClientThreadPool::TaskQueue::push(int priority, const TaskPtr& task) {
    if (priority == Task::OOB) {
        _oob.push_back(task);
        _liveOob.fetch_add(1);
        return;
    }
    // The list holds the task through the task's own reference until a worker
    // sorts it into its level.
    task->_queueRef = task;
    append(&task->_link);
    _liveNormal.fetch_add(1);
}

// Claims one live normal task by count only. pop() does not lower _liveNormal, whereas popOOB()
// lowers _liveOob itself.
bool ClientThreadPool::TaskQueue::reserve() {
    int live = _liveNormal.load();
    while (live > 0) {
        if (_liveNormal.compare_exchange_weak(live, live - 1)) return true;
    }
    return false;
}

TaskPtr ClientThreadPool::TaskQueue::pop() {
    sortSubmitted();
    for (int level = topLevel(); level >= 0; level = topLevel()) {
        std::deque<TaskPtr>& list = _levels[level];
        TaskPtr task = std::move(list.front());
        list.pop_front();
        if (list.empty()) markLevel(level, false);
        int expected = Task::Queued;
        // Fails for a task cancelled while listed, which is dropped here; taskCancelled() is what
        // takes it off the count.
        if (task->changeStatus(expected, Task::Running)) return task;
    }
    return TaskPtr();
}

TaskPtr ClientThreadPool::TaskQueue::popOOB() {
    while (!_oob.empty()) {
        TaskPtr task = std::move(_oob.front());
        _oob.pop_front();
        int expected = Task::Queued;
        if (task->changeStatus(expected, Task::Running)) {
            _liveOob.fetch_sub(1);
            return task;
        }
    }
    return TaskPtr();
}

void ClientThreadPool::TaskQueue::taskCancelled(int priority) {
    (priority == Task::OOB ? _liveOob : _liveNormal).fetch_sub(1);
}

// Changes no status, so that is left to the caller. Tasks come out from the lowest level to the
// highest, out-of-band ones last.
std::vector<TaskPtr> ClientThreadPool::TaskQueue::takeAll() {
    sortSubmitted();
    std::vector<TaskPtr> live;
    auto take = [&](std::deque<TaskPtr>& list) {
        for (TaskPtr& task : list) {
            if (task->status() == Task::Queued) live.push_back(std::move(task));
        }
        list.clear();
    };
    for (std::deque<TaskPtr>& list : _levels) take(list);
    take(_oob);
    _nonEmpty[0] = _nonEmpty[1] = 0;
    _liveNormal.store(0);
    _liveOob.store(0);
    return live;
}

}  // namespace kav::thread
