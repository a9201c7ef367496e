// Dispatch overhead: a batch of empty jobs through the default job dispatcher
// against the same batch submitted directly to the default pool.

#include <benchmark/benchmark.h>

#include <vector>

#include "thread/DefaultThreadPool.h"
#include "thread/JobDispatcher.h"

namespace {

// Both benchmarks submit kBatch jobs that do nothing, keep what each submission returns and then
// wait for them one by one, so the time is that of handing over, scheduling and waiting. Jobs may
// already run while later ones are still being submitted. The vectors are allocated once, before
// the loop, and each pass overwrites their elements.
constexpr int kBatch = 1000;

void emptyJob() {}

void BM_DispatcherEmptyJobs(benchmark::State& state) {
    auto dispatcher = kav::thread::defaultJobDispatcher();
    std::vector<int> ids(kBatch);
    for (auto _ : state) {
        for (int& id : ids) {
            id = dispatcher->createJob(kav::util::Function0<void>(&emptyJob),
                                       kav::thread::TargetThreadPool, kav::util::Function0<void>());
        }
        for (int id : ids) dispatcher->waitForJob(id);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_PoolEmptyTasks(benchmark::State& state) {
    auto dispatcher = kav::thread::defaultJobDispatcher();  // same pool, started the same way
    auto pool = kav::thread::defaultThreadPool(0, kav::thread::ThreadPriority::Normal);
    std::vector<kav::thread::TaskPtr> tasks(kBatch);
    for (auto _ : state) {
        for (auto& task : tasks) {
            task = pool->addTask(kav::util::Function0<void>(&emptyJob),
                                 kav::thread::Task::PriorityMax, false, nullptr);
        }
        for (const auto& task : tasks) pool->waitTask(task, 0);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

}  // namespace

// Real time is used because the jobs run on pool threads, and the submitter's CPU time leaves out
// the time it spends blocked in a wait.
BENCHMARK(BM_DispatcherEmptyJobs)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PoolEmptyTasks)->UseRealTime()->Unit(benchmark::kMicrosecond);
