#include "thread/Thread.h"

#include <atomic>
#include <boost/thread/thread.hpp>
#include <chrono>

#include "Assert.h"
#include "thread/ScratchPad.h"
#include "thread/ThreadUtil.h"
#include "util/Bind.h"

namespace kav::thread {

ThreadInterruptedException::ThreadInterruptedException() = default;
ThreadInterruptedException::~ThreadInterruptedException() = default;

// What the handle and its thread share; it lives as long as either needs it.
struct Thread::State {
    std::atomic<int> number{-1};
};

Thread::Thread(const util::Function0<void>& func) : _state(new State), _intThread(nullptr) {
    KAV_ASSERT(func);
    util::Function0<void> body(util::bind(&Thread::threadFunc, _state, func));
    _intThread = new boost::thread([body] { body(); });
}

Thread::~Thread() {
    if (_intThread->joinable()) _intThread->detach();
    delete _intThread;
}

void Thread::threadFunc(const util::SharedPtr<State>& state, const util::Function0<void>& func) {
    KAV_ASSERT(func);
    const int number = getThreadId();
    state->number.store(number);
    // The thread's own last act, also when the callable is left by boost's
    // interruption: nothing of this thread uses the scratch pad any more.
    struct FreeSlot {
        int number;
        ~FreeSlot() { globalScratchPad()->notifyThreadShutdown(number); }
    } freeSlot{number};
    func();
}

void Thread::join() {
    if (!KAV_ASSERT(_intThread->joinable())) return;
    _intThread->join();
}

void Thread::interrupt() { _intThread->interrupt(); }

int Thread::threadNumber() const { return _state->number.load(); }

void Thread::sleep(double seconds) {
    const auto ms = static_cast<long long>(seconds * 1000.0);
    try {
        boost::this_thread::interruption_point();
        boost::this_thread::sleep_for(boost::chrono::milliseconds(ms > 0 ? ms : 0));
    } catch (const boost::thread_interrupted&) {
        throw ThreadInterruptedException();
    }
}

}  // namespace kav::thread
