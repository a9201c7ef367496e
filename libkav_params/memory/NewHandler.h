#pragma once

#include <new>

#include "KavExport.h"

namespace kav::memory {

// An object that can give memory back when a heap allocation fails.
//
// Registered handlers form a process-wide chain that is installed as the C++
// new-handler while at least one handler exists: a failing operator new
// first asks every handler, newest first, to free memory and then retries.
// A handler that returns normally counts as having freed memory; one that
// throws std::bad_alloc has nothing left to give. With tryNextOnFailure the
// run then goes on with the next older handler; without it the run ends and
// the allocation fails.
//
// The chain's own mutex is never held while freeMemory runs, so a handler
// may take locks that allocating code holds elsewhere. freeMemory may be
// called from any thread, also by several threads at once, and must not
// register or unregister handlers. Registration and unregistration wait for
// running handlers to finish, so they must not be done while holding a lock
// that freeMemory takes.
//
// A handler is in the chain from the end of this base constructor to the
// start of this base destructor; a derived class whose freeMemory uses its
// own members calls removeHandler(this) first thing in its destructor.
class KAV_EXPORT NewHandler {
public:
    explicit NewHandler(bool tryNextOnFailure);
    virtual ~NewHandler();

    NewHandler(const NewHandler&) = delete;
    NewHandler& operator=(const NewHandler&) = delete;

    // Releases whatever memory the handler can; throws std::bad_alloc when
    // it has nothing left to release.
    virtual void freeMemory() = 0;

    static void addHandler(NewHandler* handler);
    static void removeHandler(NewHandler* handler);

    // The function installed as the C++ new-handler. After a run that freed
    // memory it returns, and operator new retries; when nothing was freed it
    // passes on to the new-handler that was installed before the chain, or
    // throws std::bad_alloc. One thread retries at most a bounded number of
    // times in a row, so handlers that return without freeing anything
    // cannot make an allocation loop for ever.
    static void tryFreeMemory();
    // One run of the handlers; true when at least one handler freed memory,
    // false when none did or a handler ended the run with std::bad_alloc.
    // Called from inside a handler (by an allocator that the handler uses),
    // it answers false at once.
    static bool callOurHandlers();
    // The same run, but a handler's std::bad_alloc that ends the run passes
    // through to the caller.
    static bool callOurHandlersUnlocked();
    // A callback told whenever a run frees nothing.
    static void setUnresolvedMemoryAllocation(void (*callback)());

private:
    bool _tryNextOnFailure;
};

}  // namespace kav::memory
