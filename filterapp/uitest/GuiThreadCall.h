#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <xmlrpc-c/base.hpp>

#include "common/UIContext.h"

class QObject;

namespace ui::uitest {

// Runs the work of a remote call on the GUI thread and waits for it, at most a time limit. Once
// shut down, no work is posted any more and every waiting caller is released with a fault; work
// already queued is dropped with the receiver. The work and its result live in a shared state,
// so work that runs after its caller gave up touches nothing that is gone.
class GuiThreadCall {
public:
    // `receiver` lives on the GUI thread and outlives every call.
    GuiThreadCall(QObject* receiver, std::chrono::milliseconds timeLimit);

    // Any thread but the GUI thread. Returns the work's value; throws xmlrpc_c::fault for a
    // fault of the work, a call that did not finish in time or one made during shutdown.
    xmlrpc_c::value run(std::function<xmlrpc_c::value()> work);

    // Releases every waiting caller and refuses later calls.
    void shutDown();

private:
    struct Outcome;
    // Shared with the queued work, which may run after the caller gave up.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool shuttingDown = false;
    };

    UIContext context;
    std::chrono::milliseconds limit;
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace ui::uitest
