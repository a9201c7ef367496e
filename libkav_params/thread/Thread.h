#pragma once

// kav::thread::Thread: the library's handle of one native thread, and the
// exception that an interrupted Thread::sleep throws.

#include "Exception.h"
#include "KavExport.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace boost {
class thread;
}

namespace kav::thread {

// Thrown by Thread::sleep on a thread whose Thread handle was interrupted.
class KAV_EXPORT ThreadInterruptedException
    : public CloneableException<ThreadInterruptedException> {
public:
    ThreadInterruptedException();
    ~ThreadInterruptedException() override;
};

// Starts a native thread on a callable at construction.
//
// The thread frees its own scratch-pad slot as its last act, so destroying the
// handle while the thread still runs (the handle detaches it) never takes the
// slot away from a live thread.
class KAV_EXPORT Thread {
public:
    // Starts the thread at once. An empty callable is reported and the thread
    // runs all the same (doing nothing). Throws the threading library's resource
    // error when no thread can be created.
    explicit Thread(const util::Function0<void>& func);
    // Detaches the native thread if it was not joined. May be called on the
    // thread itself.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Blocks until the thread has ended; a thread that is not joinable (already
    // joined) is reported and the call returns at once.
    void join();
    // Asks the thread to stop at its next Thread::sleep; does not wait.
    void interrupt();
    // The thread's number (getThreadId) once it has started running, else -1.
    int threadNumber() const;

    // Sleeps the calling thread for `seconds`, truncated to whole milliseconds.
    // Throws ThreadInterruptedException when the calling thread's Thread handle
    // is interrupted before or during the sleep.
    static void sleep(double seconds);

private:
    struct State;
    static void threadFunc(const util::SharedPtr<State>& state, const util::Function0<void>& func);

    util::SharedPtr<State> _state;
    boost::thread* _intThread;
};

}  // namespace kav::thread
