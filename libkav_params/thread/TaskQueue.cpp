#include "thread/TaskQueue.h"

#include <algorithm>

namespace kav::thread {

namespace {

int levelOf(int priority) {
    return std::clamp(priority, int(Task::PriorityMin), int(Task::PriorityMax)) - Task::PriorityMin;
}

}  // namespace

int ClientThreadPool::TaskQueue::topLevel() const {
    if (_nonEmpty[1] != 0) return 64 + 63 - __builtin_clzll(_nonEmpty[1]);
    if (_nonEmpty[0] != 0) return 63 - __builtin_clzll(_nonEmpty[0]);
    return -1;
}

void ClientThreadPool::TaskQueue::push(int priority, const TaskPtr& task) {
    if (priority == Task::OOB) {
        _oob.push_back(task);
        ++_liveOob;
        return;
    }
    // A priority outside the range (reported by the pool) is served at the
    // nearest end of the range.
    const int level = levelOf(priority);
    _levels[level].push_back(task);
    _nonEmpty[level / 64] |= std::uint64_t(1) << (level % 64);
}

TaskPtr ClientThreadPool::TaskQueue::pop() {
    for (int level = topLevel(); level >= 0; level = topLevel()) {
        std::deque<TaskPtr>& list = _levels[level];
        TaskPtr task = std::move(list.front());
        list.pop_front();
        if (list.empty()) _nonEmpty[level / 64] &= ~(std::uint64_t(1) << (level % 64));
        if (task->status() != Task::Cancelled) return task;
    }
    return TaskPtr();
}

TaskPtr ClientThreadPool::TaskQueue::popOOB() {
    while (!_oob.empty()) {
        TaskPtr task = std::move(_oob.front());
        _oob.pop_front();
        if (task->status() != Task::Cancelled) {
            --_liveOob;
            return task;
        }
    }
    return TaskPtr();
}

void ClientThreadPool::TaskQueue::dropCancelled() {
    while (!_oob.empty() && _oob.front()->status() == Task::Cancelled) _oob.pop_front();
    for (int level = topLevel(); level >= 0; level = topLevel()) {
        std::deque<TaskPtr>& list = _levels[level];
        if (list.front()->status() != Task::Cancelled) break;
        list.pop_front();
        if (list.empty()) _nonEmpty[level / 64] &= ~(std::uint64_t(1) << (level % 64));
    }
}

bool ClientThreadPool::TaskQueue::empty() {
    dropCancelled();
    return _oob.empty() && topLevel() < 0;
}

bool ClientThreadPool::TaskQueue::hasNormalJobs() {
    dropCancelled();
    return topLevel() >= 0;
}

bool ClientThreadPool::TaskQueue::hasOobJobs() {
    dropCancelled();
    return !_oob.empty();
}

std::vector<TaskPtr> ClientThreadPool::TaskQueue::takeAll() {
    std::vector<TaskPtr> live;
    for (TaskPtr task = pop(); task; task = pop()) live.push_back(task);
    for (TaskPtr task = popOOB(); task; task = popOOB()) live.push_back(task);
    return live;
}

}  // namespace kav::thread
