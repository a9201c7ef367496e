/*
 * Gives the process one shared set of thread hooks, each preset to a callable that does nothing
 * until a program assigns its own.
 */
#include "thread/ThreadCallbacks.h"

#include "util/Bind.h"

namespace kav::thread {

// A binder without placeholders drops the call's arguments, so one function fits both the one- and
// two-argument hooks.
ThreadCallbacks::ThreadCallbacks()
    : threadStarted(util::bind(&ThreadCallbacks::doNothing)),
      threadEnded(util::bind(&ThreadCallbacks::doNothing)),
      threadNamed(util::bind(&ThreadCallbacks::doNothing)),
      threadValue(util::bind(&ThreadCallbacks::doNothing)),
      waitBegin(util::bind(&ThreadCallbacks::doNothing)),
      waitEnd(util::bind(&ThreadCallbacks::doNothing)),
      workBegin(util::bind(&ThreadCallbacks::doNothing)),
      workEnd(util::bind(&ThreadCallbacks::doNothing)) {}

void ThreadCallbacks::doNothing() {}

util::SharedPtr<ThreadCallbacks> threadCallbacks() {
    // Created once, also when first calls race; released at exit.
    static const util::SharedPtr<ThreadCallbacks> s_callbacks(new ThreadCallbacks);
    return s_callbacks;
}

}  // namespace kav::thread
