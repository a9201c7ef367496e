/*
 * Blocks its caller until the recorded futures have finished, dispatching events between looks.
 */
#include "app/PoolWork.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace ui {

void PoolWork::finishAll() {
    for (;;) {
        {
            // The lock ends before events run, since a handler may call run(), which takes this
            // mutex.
            std::lock_guard lock(mutex);
            started.erase(std::remove_if(started.begin(), started.end(),
                                         [](const QFuture<void>& f) { return f.isFinished(); }),
                          started.end());
            if (started.empty()) return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

}  // namespace ui
