#pragma once

#include <functional>

namespace kav::plugin::logic {

// The processing side's one way back to the GUI thread. It uses no Qt types so that the
// processing code stays free of them.
class IContext {
public:
    virtual ~IContext() = default;
    // Queues `function` to run on the GUI thread and returns at once. Calls queued by one thread
    // run in the order they were made.
    virtual void post(const std::function<void()>& function) = 0;
    // Runs `function` on the GUI thread and returns once it has run; what it throws is thrown
    // here. Must not be called while holding a lock that the function needs.
    virtual void postSync(const std::function<void()>& function) = 0;
};

}  // namespace kav::plugin::logic
