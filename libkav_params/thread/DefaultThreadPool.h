#pragma once

// The default pool of the process: the IThreadPool through which task groups,
// sequentializers and job dispatchers reach the worker pool, together with the
// number of cores the job executor treats as its own.

#include "KavExport.h"
#include "thread/Task.h"
#include "thread/ThreadUtil.h"

namespace kav::thread {

// The default pool. The first call (without an installed pool) takes the
// process-wide ClientThreadPool made with these arguments and records its number
// of normal workers as the allocated core count; later calls ignore them.
KAV_EXPORT util::SharedPtr<IThreadPool> defaultThreadPool(int threadCount, ThreadPriority priority);
// Installs a pool made elsewhere as the default before anyone asked for it. The
// pool is not owned; `nthreads` becomes the allocated core count. A null pool,
// 0 threads or an existing default are reported and install nothing.
KAV_EXPORT void setupDefaultThreadPool(IThreadPool* threadPool, int nthreads);
// The allocated core count; 0 (and a report) while there is no default pool.
KAV_EXPORT int getAllocatedCoreCount();
// Forgets the default pool; a worker pool that it created itself is released too.
KAV_EXPORT void freeDefaultThreadPool();
// A deleter that deletes nothing.
KAV_EXPORT void noDeleteFunction();

}  // namespace kav::thread
