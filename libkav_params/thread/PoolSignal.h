#pragma once

// A signal that skips its emission entirely while nothing was ever connected
// through it. The pool emits per task and the job dispatcher per job; without
// listeners (the usual case) that saves taking the signal's lock on every
// worker for every task.

#include <atomic>

#include "util/Signal.h"

namespace kav::thread {

template <typename... A>
class PoolSignal : public util::BasicSignal<A...> {
    using Base = util::BasicSignal<A...>;

public:
    // Connect through this type (not through a base reference), so that the
    // signal knows it has listeners.
    util::Connection connect(const typename Base::Slot& slot) {
        _used.store(true);
        return Base::connect(slot);
    }

    void emit(const A&... args) const {
        if (_used.load()) Base::emit(args...);
    }

private:
    std::atomic<bool> _used{false};
};

}  // namespace kav::thread
