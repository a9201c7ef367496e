#pragma once

// kav::debugext::ThreadDebugUnit: an optional process-wide hub for debugging
// tools. It republishes the start and end of every task of the process-wide
// client thread pool (worker number and task name), marks named pieces of work
// on the main thread, and passes on named numeric samples. Every emission runs
// under the unit's mutex, so slots see all events in one order and are never
// entered by two threads at once; slots must not call back into the unit.
//
// createInstance and freeInstance are called while no other thread uses the
// unit (start-up, shut-down). Pool workers reach the unit only through a weak
// reference, so freeing it while tasks run is safe: an emission already under
// way completes, later tasks find the unit gone.

#include "KavExport.h"
#include "text/FastString.h"
#include "thread/Mutex.h"
#include "thread/Task.h"
#include "util/Connection.h"
#include "util/Signal.h"

namespace kav::debugext {

class KAV_EXPORT ThreadDebugUnit {
public:
    // The unit, or null while none exists.
    static ThreadDebugUnit* instance();
    // Creates the unit and connects it to the client thread pool (creating the
    // pool with its defaults if needed); logs an error if one exists already.
    static void createInstance();
    // Disconnects and releases the unit, if any.
    static void freeInstance();

    ~ThreadDebugUnit();
    ThreadDebugUnit(const ThreadDebugUnit&) = delete;
    ThreadDebugUnit& operator=(const ThreadDebugUnit&) = delete;

    void logScalarValue(const text::FastString<char>& name, double value);
    void mainThreadBegin(const text::FastString<char>& name);
    void mainThreadEnd(const text::FastString<char>& name);
    void onTaskBegin(int worker, const thread::TaskPtr& task);
    void onTaskEnd(int worker, const thread::TaskPtr& task);

    util::Signal2<const text::FastString<char>&, double> scalarValueSignal;
    util::Signal1<const text::FastString<char>&> mainThreadBeginSignal;
    util::Signal1<const text::FastString<char>&> mainThreadEndSignal;
    util::Signal2<int, const text::FastString<char>&> taskBeginSignal;
    util::Signal2<int, const text::FastString<char>&> taskEndSignal;

private:
    ThreadDebugUnit();
    void connectToPool(const util::WeakSharedPtr<ThreadDebugUnit>& self);
    static void forwardTaskBegin(const util::WeakSharedPtr<ThreadDebugUnit>& unit, int worker,
                                 const thread::TaskPtr& task);
    static void forwardTaskEnd(const util::WeakSharedPtr<ThreadDebugUnit>& unit, int worker,
                               const thread::TaskPtr& task);

    thread::Mutex _mutex;
    util::AutoConnection taskBeginConnection;
    util::AutoConnection taskEndConnection;
};

}  // namespace kav::debugext
