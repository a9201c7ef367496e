#pragma once

// Per-thread numbers, sleeping, the processor count and thread priority.

#include "KavExport.h"

namespace kav::thread {

enum class ThreadPriority : int {
    Normal = 0,
    High = 1,
    Highest = 2,
};

// The calling thread's number: 101 for the first thread that asks, then 102, ...
// Numbers are never reused.
KAV_EXPORT int getThreadId();
KAV_EXPORT int getProcessId();
KAV_EXPORT void sleepMs(int milliseconds);
KAV_EXPORT void sleepMu(int microseconds);
// Sleeps 10 milliseconds (more than giving up the processor).
KAV_EXPORT void yield();
// Wall-clock seconds since 1970-01-01 UTC, microsecond resolution.
KAV_EXPORT double getTimeStamp();
// Processors this process may run on (its affinity mask), else the online count.
KAV_EXPORT int getNumberOfProcessors();
// Processors the system has online.
KAV_EXPORT int countCores();
// Leaves the native thread name unchanged.
KAV_EXPORT void setThreadName(const char* name);
// Puts the calling thread under the time-sharing policy at its maximum priority
// (0 on Linux).
KAV_EXPORT void setCurrentThreadPriority(ThreadPriority priority);

}  // namespace kav::thread
