#pragma once

#include <QPointer>

#include "logic/IContext.h"

class QObject;

namespace ui {

class PostedWorkRunner;

// Runs posted work on the thread of a receiver QObject (the application object, on the GUI
// thread) through Qt's event queue. Work posted before the event loop runs waits for it; work
// whose receiver is gone is dropped. Construct it on the receiver's thread.
class UIContext : public kav::plugin::logic::IContext {
public:
    explicit UIContext(QObject* receiver);

    // An empty function is ignored.
    void post(const std::function<void()>& function) override;
    // Called on the receiver's own thread, the function runs at once. Returns once the function
    // has run, or once it was dropped with its receiver.
    void postSync(const std::function<void()>& function) override;

private:
    // A child of the receiver: it goes with it, and with it the work still queued.
    QPointer<PostedWorkRunner> runner;
};

}  // namespace ui
