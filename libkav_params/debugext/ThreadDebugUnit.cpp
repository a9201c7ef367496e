/*
 * Passes on the task begin and end events of a thread pool, along with scalar values and
 * main-thread marks, as signals of one shared unit. createInstance connects the unit to the pool
 * through weak references; the static forwarders lock the reference and call the unit. The methods
 * that emit hold the unit's mutex while doing so.
 */
#include "debugext/ThreadDebugUnit.h"

#include "debug/Log.h"
#include "thread/ClientThreadPool.h"
#include "util/Bind.h"

namespace kav::debugext {

namespace {

// The owning reference; instance() hands out the plain pointer.
util::SharedPtr<ThreadDebugUnit> s_instance;

}  // namespace

// Null before createInstance and after freeInstance. The plain pointer does not keep the unit
// alive.
ThreadDebugUnit* ThreadDebugUnit::instance() { return s_instance.get(); }

void ThreadDebugUnit::createInstance() {
    if (s_instance) {
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Error, "ThreadDebugUnit already created.");
        return;
    }
    // A shared pointer must own the unit before connectToPool, which needs a weak reference to it.
    // Connecting comes before the assignment, so instance() does not return a unit that is still
    // unconnected.
    util::SharedPtr<ThreadDebugUnit> unit(new ThreadDebugUnit);
    unit->connectToPool(unit);
    s_instance = unit;
}

void ThreadDebugUnit::freeInstance() {
    util::SharedPtr<ThreadDebugUnit> unit;
    // Empties s_instance before the reference is dropped, so instance() already returns null while
    // the unit is being destroyed.
    unit.swap(s_instance);
    // The unit goes when the last emission that locked it has returned.
}

ThreadDebugUnit::ThreadDebugUnit() = default;

ThreadDebugUnit::~ThreadDebugUnit() = default;

void ThreadDebugUnit::connectToPool(const util::WeakSharedPtr<ThreadDebugUnit>& self) {
    // The pool is not kept alive by the unit; the connections are made without a
    // tracker and so are disconnected when the unit goes.
    const util::SharedPtr<thread::ClientThreadPool> pool =
        thread::clientThreadPool(0, thread::ThreadPriority::Normal);
    // The slot binds the weak reference; a shared one would let the pool's connection keep the
    // unit alive after freeInstance.
    taskBeginConnection = pool->taskBegin.connect(
        util::bind(&ThreadDebugUnit::forwardTaskBegin, self, util::arg<1>(), util::arg<2>()));
    taskEndConnection = pool->taskEnd.connect(
        util::bind(&ThreadDebugUnit::forwardTaskEnd, self, util::arg<1>(), util::arg<2>()));
}

void ThreadDebugUnit::forwardTaskBegin(const util::WeakSharedPtr<ThreadDebugUnit>& unit, int worker,
                                       const thread::TaskPtr& task) {
    // An event that arrives after the unit is gone is dropped. Otherwise alive holds the unit
    // until the call returns, even if freeInstance runs meanwhile on another thread.
    if (const util::SharedPtr<ThreadDebugUnit> alive = unit.lock())
        alive->onTaskBegin(worker, task);
}

void ThreadDebugUnit::forwardTaskEnd(const util::WeakSharedPtr<ThreadDebugUnit>& unit, int worker,
                                     const thread::TaskPtr& task) {
    if (const util::SharedPtr<ThreadDebugUnit> alive = unit.lock()) alive->onTaskEnd(worker, task);
}

void ThreadDebugUnit::onTaskBegin(int worker, const thread::TaskPtr& task) {
    // Puts events from different workers, and from the methods below, in one order. The task is
    // dereferenced without a test and must not be null.
    thread::ScopedLock<thread::Mutex> lock(_mutex);
    const text::FastString<char> name(task->name().c_str());
    taskBeginSignal.emit(worker, name);
}

void ThreadDebugUnit::onTaskEnd(int worker, const thread::TaskPtr& task) {
    thread::ScopedLock<thread::Mutex> lock(_mutex);
    const text::FastString<char> name(task->name().c_str());
    taskEndSignal.emit(worker, name);
}

// No forwarder holds the unit here, so a caller using the pointer from instance() must keep
// freeInstance from running during the call.
void ThreadDebugUnit::logScalarValue(const text::FastString<char>& name, double value) {
    thread::ScopedLock<thread::Mutex> lock(_mutex);
    scalarValueSignal.emit(name, value);
}

// The mark comes from the program and not from the pool; the unit does not check that each begin
// is followed by an end.
void ThreadDebugUnit::mainThreadBegin(const text::FastString<char>& name) {
    thread::ScopedLock<thread::Mutex> lock(_mutex);
    mainThreadBeginSignal.emit(name);
}

void ThreadDebugUnit::mainThreadEnd(const text::FastString<char>& name) {
    thread::ScopedLock<thread::Mutex> lock(_mutex);
    mainThreadEndSignal.emit(name);
}

}  // namespace kav::debugext
