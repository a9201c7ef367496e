#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <mutex>
#include <vector>

namespace ui {

// The work the application object starts on Qt's global thread pool (image loads, the batch
// save, the host load). It is kept so that shutdown can wait for it before the objects it uses
// are destroyed; while it waits, the GUI thread goes on running posted calls, which the work
// may be blocked on.
class PoolWork {
public:
    template <typename Function>
    auto run(Function function) {
        auto future = QtConcurrent::run(std::move(function));
        std::lock_guard lock(mutex);
        started.push_back(QFuture<void>(future));
        return future;
    }

    // Runs the GUI thread's events until every started piece of work has ended.
    void finishAll();

private:
    std::mutex mutex;
    std::vector<QFuture<void>> started;
};

}  // namespace ui
