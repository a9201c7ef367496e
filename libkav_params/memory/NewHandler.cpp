#include "memory/NewHandler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>

#include "Assert.h"
#include "thread/ConditionVariable.h"
#include "thread/Mutex.h"

namespace kav::memory {

namespace {

using Clock = std::chrono::steady_clock;

// A thread that fails an allocation again this soon after a run counts the
// new run as a retry of the same allocation.
constexpr auto kRetryWindow = std::chrono::milliseconds(100);
// Retries in a row after which the handlers are taken to free nothing.
constexpr unsigned kMaxConsecutiveRuns = 32;

// The process-wide chain. It is created on first use and never destroyed, so
// handlers that live in static storage may unregister at any time.
struct Chain {
    kav::thread::Mutex mutex;             // guards everything below
    kav::thread::ConditionVariable idle;  // signalled when the last run ends
    std::list<NewHandler*> handlers;      // oldest first
    std::new_handler formerNewHandler = nullptr;
    int activeRuns = 0;
    std::atomic<void (*)()> unresolvedCallback{nullptr};
};

Chain& chain() {
    static Chain* instance = new Chain;
    return *instance;
}

// Runs of the handlers that the calling thread is inside of, so that a
// handler that registers or unregisters is reported instead of waiting for
// its own run to end.
thread_local int t_runDepth = 0;

struct RetryState {
    unsigned consecutiveRuns = 0;
    Clock::time_point lastRunEnd{};
};
thread_local RetryState t_retry;

void reportUnresolved(Chain& state) {
    if (void (*callback)() = state.unresolvedCallback.load()) {
        callback();
    }
}

// Ends one run: the last run to end puts the chain back as the new-handler
// and lets waiting registrations go on.
void finishRun(Chain& state) {
    --t_runDepth;
    kav::thread::ScopedLock lock(state.mutex);
    if (--state.activeRuns == 0) {
        std::new_handler handler = std::set_new_handler(&NewHandler::tryFreeMemory);
        std::new_handler former = state.formerNewHandler;
        KAV_ASSERT(handler == former);
        state.idle.notify_all();
    }
}

// Registration changes the list that runs walk without the lock.
void waitForRunsToEnd(Chain& state, kav::thread::ScopedLock<kav::thread::Mutex>& lock) {
    while (state.activeRuns != 0) {
        state.idle.wait(lock);
    }
}

bool mayChangeRegistration() {
    return KAV_ASSERT(t_runDepth == 0 && "A new-handler may not register or unregister handlers");
}

}  // namespace

NewHandler::NewHandler(bool tryNextOnFailure) : _tryNextOnFailure(tryNextOnFailure) {
    addHandler(this);
}

NewHandler::~NewHandler() { removeHandler(this); }

void NewHandler::addHandler(NewHandler* handler) {
    if (!mayChangeRegistration()) {
        return;
    }
    // The list node is made before the lock is taken: a failing allocation
    // under the lock would enter the chain, which needs the same lock.
    std::list<NewHandler*> entry{handler};
    Chain& state = chain();
    kav::thread::ScopedLock lock(state.mutex);
    waitForRunsToEnd(state, lock);
    if (state.handlers.empty()) {
        state.formerNewHandler = std::set_new_handler(&NewHandler::tryFreeMemory);
    }
    state.handlers.splice(state.handlers.end(), entry);
}

void NewHandler::removeHandler(NewHandler* handler) {
    if (!mayChangeRegistration()) {
        return;
    }
    std::list<NewHandler*> removed;
    Chain& state = chain();
    kav::thread::ScopedLock lock(state.mutex);
    waitForRunsToEnd(state, lock);
    for (auto item = state.handlers.begin(); item != state.handlers.end();) {
        auto next = std::next(item);
        if (*item == handler) {
            removed.splice(removed.end(), state.handlers, item);
        }
        item = next;
    }
    if (!removed.empty() && state.handlers.empty()) {
        std::set_new_handler(state.formerNewHandler);
        state.formerNewHandler = nullptr;
    }
}

bool NewHandler::callOurHandlersUnlocked() {
    // A handler that calls back into the chain (an allocator that asks for
    // memory while it is being asked to free some) cannot be helped by the
    // same handlers: it gets false at once instead of recursing.
    if (t_runDepth > 0) {
        return false;
    }
    Chain& state = chain();
    bool nothingToRun = false;
    {
        kav::thread::ScopedLock lock(state.mutex);
        if (state.activeRuns == 0) {
            std::new_handler handler = std::get_new_handler();
            std::new_handler ownHandler = &NewHandler::tryFreeMemory;
            KAV_ASSERT(handler == ownHandler);
        }
        nothingToRun = state.handlers.empty();
        if (!nothingToRun) {
            // While handlers run, an allocation failing in a handler or on
            // any other thread goes to the former new-handler instead of
            // entering the chain again.
            if (state.activeRuns++ == 0) {
                std::set_new_handler(state.formerNewHandler);
            }
            ++t_runDepth;
        }
    }
    if (nothingToRun) {
        // A run without handlers leaves the new-handler as it is.
        KAV_ASSERT(false);
        reportUnresolved(state);
        return false;
    }
    // The list does not change while a run is active (registration waits),
    // so it is walked without the lock, newest handler first.
    struct RunScope {
        Chain& state;
        ~RunScope() { finishRun(state); }
    } scope{state};
    bool succeeded = false;
    for (auto item = state.handlers.rbegin(); item != state.handlers.rend(); ++item) {
        try {
            (*item)->freeMemory();
            succeeded = true;
        } catch (const std::bad_alloc&) {
            if (!(*item)->_tryNextOnFailure) {
                reportUnresolved(state);
                throw;
            }
        }
    }
    if (!succeeded) {
        reportUnresolved(state);
    }
    return succeeded;
}

bool NewHandler::callOurHandlers() {
    try {
        return callOurHandlersUnlocked();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void NewHandler::tryFreeMemory() {
    const Clock::time_point start = Clock::now();
    if (t_retry.consecutiveRuns > 0 && start - t_retry.lastRunEnd > kRetryWindow) {
        t_retry.consecutiveRuns = 0;
    }
    bool freed = false;
    if (t_retry.consecutiveRuns < kMaxConsecutiveRuns) {
        ++t_retry.consecutiveRuns;
        try {
            freed = callOurHandlersUnlocked();
        } catch (const std::bad_alloc&) {
            t_retry.consecutiveRuns = 0;
            throw;
        }
        t_retry.lastRunEnd = Clock::now();
    }
    if (freed) {
        return;
    }
    t_retry.consecutiveRuns = 0;
    std::new_handler former = nullptr;
    {
        Chain& state = chain();
        kav::thread::ScopedLock lock(state.mutex);
        former = state.formerNewHandler;
    }
    if (!former) {
        throw std::bad_alloc();
    }
    former();
}

void NewHandler::setUnresolvedMemoryAllocation(void (*callback)()) {
    chain().unresolvedCallback.store(callback);
}

}  // namespace kav::memory
