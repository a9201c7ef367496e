/*
 * Runs a task's callable and turns the outcome into a status value, which run() returns for the
 * pool to store; what the callable throws is caught in runCallable.
 */
#include "thread/Task.h"

#include <exception>

#include "debug/Log.h"

namespace kav::thread {

Task::Task(util::Function0<void> callable, int priority, const char*)
    : _callable(std::move(callable)), _priority(priority) {
    // Leads from a link taken off the pool's submission list back to its task.
    _link.owner = this;
}

Task::~Task() = default;

int Task::runCallable(const util::Function0<void>& callable) {
    if (!callable) return Finished;
    try {
        callable();
        return Finished;
    } catch (const TaskFailureReported&) {
        return Failed;
    } catch (const std::exception& e) {
        const char* text = e.what();
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical, "Uncaught exception: %*") %
            text::FastString<char>(text != nullptr ? text : "");
    } catch (...) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Critical, "Unknown uncaught exception!");
    }
    return Failed;
}

int Task::run() {
    const int result = runCallable(_callable);
    // Destroys the callable before the caller learns the result.
    _callable.clear();
    return result;
}

IThreadPool::~IThreadPool() = default;

}  // namespace kav::thread
