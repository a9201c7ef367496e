#include "thread/TaskQueue.h"

namespace kav::thread {

void ClientThreadPool::TaskQueue::push(int priority, const TaskPtr& task) {
    if (priority == Task::OOB) {
        _oob.push_back(task);
        ++_liveOob;
    } else {
        _heap.push(Entry{priority, _nextSerial++, task});
    }
}

TaskPtr ClientThreadPool::TaskQueue::pop() {
    while (!_heap.empty()) {
        TaskPtr task = _heap.top().task;
        _heap.pop();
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
    while (!_heap.empty() && _heap.top().task->status() == Task::Cancelled) _heap.pop();
}

bool ClientThreadPool::TaskQueue::empty() {
    dropCancelled();
    return _oob.empty() && _heap.empty();
}

bool ClientThreadPool::TaskQueue::hasNormalJobs() { return !empty() && !_heap.empty(); }

bool ClientThreadPool::TaskQueue::hasOobJobs() { return !empty() && !_oob.empty(); }

std::vector<TaskPtr> ClientThreadPool::TaskQueue::takeAll() {
    std::vector<TaskPtr> live;
    for (TaskPtr task = pop(); task; task = pop()) live.push_back(task);
    for (TaskPtr task = popOOB(); task; task = popOOB()) live.push_back(task);
    return live;
}

}  // namespace kav::thread
