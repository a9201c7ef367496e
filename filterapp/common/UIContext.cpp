#include "common/UIContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <atomic>
#include <future>
#include <memory>

namespace ui {

namespace {

// Qt is not built with ThreadSanitizer, so the ordering its event queue gives between the
// thread that posts work and the thread that runs it is invisible to the sanitizer, and every
// value handed over with the work would look raced. A release when the work is queued and an
// acquire before it runs or is dropped state that ordering in code the sanitizer sees; otherwise
// they cost one atomic operation each.
std::atomic<unsigned> handOver{0};

QEvent::Type postedWorkType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class PostedWork : public QEvent {
public:
    explicit PostedWork(const std::function<void()>& function)
        : QEvent(postedWorkType()), work(function) {
        handOver.fetch_add(1, std::memory_order_release);
    }
    // Qt deletes work it never delivered on the thread that destroys the receiver.
    ~PostedWork() override { handOver.load(std::memory_order_acquire); }
    PostedWork(const PostedWork&) = delete;
    PostedWork& operator=(const PostedWork&) = delete;

    void run() {
        handOver.load(std::memory_order_acquire);
        work();
    }

private:
    std::function<void()> work;
};

}  // namespace

class PostedWorkRunner : public QObject {
public:
    explicit PostedWorkRunner(QObject* parent) : QObject(parent) {}

    bool event(QEvent* event) override {
        if (event->type() != postedWorkType()) return QObject::event(event);
        static_cast<PostedWork*>(event)->run();
        return true;
    }
};

UIContext::UIContext(QObject* receiver) : runner(new PostedWorkRunner(receiver)) {}

void UIContext::post(const std::function<void()>& function) {
    if (!function || !runner) return;
    QCoreApplication::postEvent(runner, new PostedWork(function));
}

void UIContext::postSync(const std::function<void()>& function) {
    if (!function || !runner) return;
    if (QThread::currentThread() == runner->thread()) {
        function();
        return;
    }
    // Work dropped with its receiver breaks the promise, which also ends the wait. What the
    // work throws (a thread or memory it could not get) is the waiting caller's, as if it had
    // run the work itself: it must not reach the event loop.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ran = done->get_future();
    post([function, done = std::move(done)] {
        try {
            function();
        } catch (...) {
            done->set_exception(std::current_exception());
            return;
        }
        done->set_value();
    });
    try {
        ran.get();
    } catch (const std::future_error& error) {
        if (error.code() != std::future_errc::broken_promise) throw;
    }
}

}  // namespace ui
