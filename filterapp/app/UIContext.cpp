/*
 * Passes functions to the receiver's thread as queued Qt calls, either returning at once or
 * waiting until the function has run.
 */
#include "app/UIContext.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace ui {

UIContext::UIContext(QObject* receiverObject) : receiver(receiverObject) {}

void UIContext::post(const std::function<void()>& function) {
    if (!function) return;
    QMetaObject::invokeMethod(
        receiver, [copy = function] { copy(); }, Qt::QueuedConnection);
}

void UIContext::postSync(const std::function<void()>& function) {
    if (!function) return;
    if (QThread::currentThread() == receiver->thread()) {
        function();
        return;
    }
    // The caller sleeps until the copy has run; the direct call above keeps the receiver's own
    // thread from waiting for itself.
    QMetaObject::invokeMethod(
        receiver, [copy = function] { copy(); }, Qt::BlockingQueuedConnection);
}

}  // namespace ui
