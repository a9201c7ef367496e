#pragma once

#include <functional>

namespace kav::plugin::logic {

// The way back to the thread that owns the user interface: `post` queues the
// function there and returns at once, `postSync` returns once it has run.
class IContext {
public:
    virtual ~IContext() = default;
    virtual void post(const std::function<void()>& function) = 0;
    virtual void postSync(const std::function<void()>& function) = 0;
};

}  // namespace kav::plugin::logic
