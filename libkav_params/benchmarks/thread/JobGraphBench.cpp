// A graph of 10,000 jobs of 1 ms each (busy work, seeded random dependencies on
// up to 3 of the 100 jobs before it) run by the dependent-job executor against
// the same graph as a TBB flow graph with as many threads as the executor may
// keep busy. "busy" is the share of the cores' time spent inside jobs.

#include <benchmark/benchmark.h>
#include <oneapi/tbb/flow_graph.h>
#include <oneapi/tbb/global_control.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "thread/DefaultThreadPool.h"
#include "thread/DependentJobExecutor.h"
#include "thread/JobDispatcher.h"

namespace {

// Both benchmarks take their edges from graph(), which builds the dependency lists once and keeps
// them, so they run the same shape. Each pass builds its own jobs or nodes with the benchmark
// timer paused, then runs them to the end. Edges lead only to lower indices, so the graph has no
// cycle and a job's dependencies exist by the time it is linked. The mean seconds of a pass go to
// reportBusy.
constexpr int kJobs = 10000;

// Spins instead of sleeping, so that a job occupies its thread for the whole time. The limit is
// wall time: a thread that is preempted does not make up for the loss.
void spinOneMillisecond() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    while (std::chrono::steady_clock::now() < end) {
    }
}

// The dependencies of each job: indices of earlier jobs.
std::vector<std::vector<int>> makeGraph() {
    std::mt19937 random(12345);
    std::vector<std::vector<int>> deps(kJobs);
    // Job 0 has no earlier job to depend on, and its target range would be the invalid 0 to -1.
    for (int i = 1; i < kJobs; ++i) {
        const int count = std::uniform_int_distribution<int>(0, 3)(random);
        for (int d = 0; d < count; ++d) {
            // Job 5 draws from 0 to 4, job 250 from 150 to 249.
            const int target =
                std::uniform_int_distribution<int>(std::max(0, i - 100), i - 1)(random);
            // A target drawn twice is kept once, so a job may end up with fewer dependencies than
            // count.
            if (std::find(deps[i].begin(), deps[i].end(), target) == deps[i].end())
                deps[i].push_back(target);
        }
    }
    return deps;
}

const std::vector<std::vector<int>>& graph() {
    static const std::vector<std::vector<int>> g = makeGraph();
    return g;
}

class SpinJob : public kav::thread::DependentJob {
public:
    explicit SpinJob(int index) : index(index) {}
    // The cast is unchecked, so a SpinJob may only be compared with other SpinJobs. The difference
    // cannot overflow, as indices run from 0 to 9999.
    int compare(const DependentJob& other) const override {
        return index - static_cast<const SpinJob&>(other).index;
    }
    DependentJob* dup() const override { return new SpinJob(*this); }
    int precondition() override { return RunOnPool; }
    kav::text::FastString<char> toString() const override {
        return kav::text::FastString<char>("spin");
    }
    bool performComputation() override {
        spinOneMillisecond();
        return true;
    }
    int index;
};

// Called before the timed loop in both benchmarks, which keeps the start of the pool out of the
// results.
int workerCount() {
    kav::thread::defaultJobDispatcher();  // starts the default pool
    return kav::thread::getAllocatedCoreCount();
}

void reportBusy(benchmark::State& state, double seconds, int threads) {
    // The work is 10000 * 0.001 = 10 seconds. With 8 threads, a pass of 1.25 s gives 10 / (1.25 *
    // 8) = 1, and one of 1.6 s gives about 0.78.
    state.counters["busy"] = (kJobs * 0.001) / (seconds * threads);
    state.counters["threads"] = threads;
}

void BM_ExecutorGraph(benchmark::State& state) {
    const int threads = workerCount();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<kav::util::SharedPtr<SpinJob>> jobs;
        jobs.reserve(kJobs);
        kav::thread::DependentJob::JobSet set;
        for (int i = 0; i < kJobs; ++i) {
            jobs.emplace_back(new SpinJob(i));
            for (int d : graph()[i]) jobs[i]->dependencies.insert(jobs[d]);
            set.insert(jobs[i]);
        }
        state.ResumeTiming();
        // This clock covers only the executor's construction and run, and feeds the busy share.
        // The benchmark's own timer also runs while the jobs and the set are destroyed at the end
        // of the pass.
        const auto start = std::chrono::steady_clock::now();
        kav::thread::DependentJobExecutor executor;
        executor.process(kav::util::SharedPtr<kav::thread::JobScoreFunction>(
                             new kav::thread::DFSOrderScoreFunction),
                         set, kav::thread::DependentJobExecutor::Callback());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!executor.finished()) state.SkipWithError("graph did not finish");
    }
    reportBusy(state, total / static_cast<double>(state.iterations()), threads);
}

void BM_TbbFlowGraph(benchmark::State& state) {
    const int threads = workerCount();
    // The limit holds only as long as this object lives, so it must stay in scope around the whole
    // loop.
    tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                              static_cast<std::size_t>(threads));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tbb::flow::graph g;
        // Declared after g and so destroyed before it, since the nodes refer to the graph.
        std::vector<std::unique_ptr<tbb::flow::continue_node<tbb::flow::continue_msg>>> nodes;
        nodes.reserve(kJobs);
        std::vector<int> roots;
        for (int i = 0; i < kJobs; ++i) {
            nodes.emplace_back(new tbb::flow::continue_node<tbb::flow::continue_msg>(
                g, [](const tbb::flow::continue_msg&) { spinOneMillisecond(); }));
            for (int d : graph()[i]) tbb::flow::make_edge(*nodes[d], *nodes[i]);
            // A continue_node runs once each of its predecessors has sent a message. A node
            // without any would never start by itself, so it is noted here and triggered by hand
            // below. Job 0 is always among these.
            if (graph()[i].empty()) roots.push_back(i);
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int r : roots) nodes[r]->try_put(tbb::flow::continue_msg());
        g.wait_for_all();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    reportBusy(state, total / static_cast<double>(state.iterations()), threads);
}

}  // namespace

// The pass count is fixed because a single pass already holds 10 seconds of work, shared among the
// threads.
BENCHMARK(BM_ExecutorGraph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TbbFlowGraph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
