#pragma once

#include "logic/IContext.h"

class QObject;

namespace ui {

// Runs posted work on the thread of a receiver QObject (the application object, on the GUI
// thread) through Qt's event queue. Work posted before the event loop runs waits for it; work
// whose receiver is gone is dropped.
class UIContext : public kav::plugin::logic::IContext {
public:
    explicit UIContext(QObject* receiver);

    // An empty function is ignored.
    void post(const std::function<void()>& function) override;
    // Called on the receiver's own thread, the function runs at once.
    void postSync(const std::function<void()>& function) override;

private:
    QObject* receiver;
};

}  // namespace ui
