#pragma once

// A process-wide set of replaceable hooks about threads, created on request.
// The library itself never fires them; a program that wants to observe threads
// replaces the hooks it needs and fires them from its own code.

#include "KavExport.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::thread {

class KAV_EXPORT ThreadCallbacks {
public:
    ThreadCallbacks();

    util::Function1<void, int> threadStarted;             // thread number
    util::Function1<void, int> threadEnded;               // thread number
    util::Function2<void, int, const char*> threadNamed;  // thread number, name
    util::Function2<void, int, double> threadValue;       // thread number, a sample
    util::Function1<void, int> waitBegin;                 // thread number
    util::Function1<void, int> waitEnd;                   // thread number
    util::Function1<void, int> workBegin;                 // thread number
    util::Function1<void, int> workEnd;                   // thread number

    // The default of every hook: ignores its arguments.
    static void doNothing();
};

// The process-wide instance, created with the defaults on the first call.
KAV_EXPORT util::SharedPtr<ThreadCallbacks> threadCallbacks();

}  // namespace kav::thread
