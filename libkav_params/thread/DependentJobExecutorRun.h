#pragma once

// The state of one DependentJobExecutor::process call: the graph with its
// ready jobs, the dispatched jobs and the counters. The calling thread, the
// workers that compute the jobs and cancelling threads share it; its lock is
// never held while a job computes, a precondition is asked, the callback runs
// or the dispatcher is called, so dispatcher completions may take it (the
// dispatcher's lock first).

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <queue>
#include <set>
#include <unordered_set>
#include <vector>

#include "thread/DependentJobExecutor.h"
#include "thread/JobDispatcher.h"

namespace kav::thread {

class DependentJobExecutor::Run {
public:
    struct Node {
        enum State { Waiting, Ready, Started, Settled };

        DependentJob::Ptr job;  // released when the run is over
        std::int32_t score = 0;
        State state = Waiting;
        int waitingOn = 0;                       // unsettled dependencies inside the graph
        std::vector<Node*> successors;           // jobs of the graph that depend on this one
        std::vector<DependentJob::Ptr> outside;  // unfinished dependencies outside the graph
    };

    // What the calling thread has to do next.
    struct Chores {
        std::vector<Node*> callbacks;   // settled as executed, in that order
        std::vector<Node*> inlineJobs;  // trivial jobs handed out by other threads
        bool over = false;              // nothing will change any more
    };

    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Builds the graph from the scored queue (emptying it); `callbacks` tells
    // whether settled jobs are to be reported. Returns the distinct jobs in
    // queue order.
    std::vector<DependentJob::Ptr> start(JobScoreFunction::ScoreQueue& queue, bool callbacks,
                                         const util::SharedPtr<JobDispatcher>& dispatcher,
                                         std::size_t runningLimit);
    // Starts ready jobs while the bound allows. On the calling thread trivial
    // jobs run here; other threads pass them to the calling thread.
    static void handOut(const util::SharedPtr<Run>& run, bool onCallingThread);
    // Waits until the calling thread has something to do, and takes it. On the
    // OpenGL thread it runs the dispatcher's OpenGL jobs meanwhile.
    Chores waitForChores(bool onGLThread);
    // Runs a trivial job on the calling thread.
    void runInline(Node* node);
    // After the run: counts the jobs that never started as cancelled and
    // releases the graph.
    void finish();
    // Starts nothing more (the callback threw).
    void abandon();

    // Marks the run cancelled; returns the ids of its dispatched jobs.
    std::vector<int> cancel();
    // A dispatcher chooser: appends the offered ids that are among `ours`.
    static void selectRunningJobs(const std::vector<int>& ours, const std::set<int>* offered,
                                  std::vector<int>* chosen);
    bool cancelled() const;
    void progress(std::uint64_t& total, std::uint64_t& executed, std::uint64_t& cancelled) const;
    std::uint64_t failedJobs() const;
    bool finished() const;
    util::SharedPtr<JobDispatcher> dispatcher() const;

private:
    // One job handed to the dispatcher. Its worker computes the job and then
    // goes on with the best ready job of the same target, in the same place of
    // the bound, while there is one.
    struct Dispatch {
        util::SharedPtr<Run> run;
        JobTarget target;
        Node* current;  // the job being computed (under the lock)
        int id = 0;     // the dispatcher's id, once known (under the lock)
    };
    using DispatchPtr = util::SharedPtr<Dispatch>;

    // Orders ready jobs like the score queue: highest score, then higher address.
    struct ReadyOrder {
        bool operator()(const Node* a, const Node* b) const {
            if (a->score != b->score) return a->score < b->score;
            return a->job < b->job;
        }
    };

    // Starts a job that holds a place of the bound. Returns it when the caller
    // (a worker of target `continueOn`) is to compute it itself in that place;
    // otherwise the job was settled, dispatched or passed on, and its place went
    // with it or was freed.
    static Node* startJob(const util::SharedPtr<Run>& run, Node* node, bool onCallingThread,
                          int continueOn);
    static void dispatch(const util::SharedPtr<Run>& run, Node* node, JobTarget target);
    // The body of a dispatched job and its completion.
    static void runDispatched(const DispatchPtr& dispatch);
    static void dispatchEnded(const DispatchPtr& dispatch, JobOutcome outcome);
    // A dispatched job has computed: settles it and returns the next job for
    // the same worker, or null.
    static Node* computed(Dispatch& dispatch, Node* node);
    // Asks the precondition and stores the answer; false when it threw (logged).
    static bool askPrecondition(Node* node, int& answer);

    // The following run under the lock.
    Node* takeReady();
    void settleExecuted(Node* node, bool withCallback);
    void settleFailed(Node* node);
    void settleCancelled(Node* node);
    // Every dependency inside the graph is settled: queues the job once the
    // ones outside are finished too.
    void becomeReady(Node* node);
    void checkOutside();
    bool canHandOut() const;
    bool isOver() const;
    // Wakes the calling thread if it waits and has something to do.
    void wakeCallingThread();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _callingThreadWaits = false;
    std::vector<Node> _nodes;
    std::priority_queue<Node*, std::vector<Node*>, ReadyOrder> _ready;
    std::vector<Node*> _blockedOutside;  // ready inside the graph, waiting for outside jobs
    std::vector<Node*> _callbacks;
    std::vector<Node*> _inlineJobs;
    std::unordered_set<Dispatch*> _dispatched;  // dispatcher jobs that have not ended
    bool _wantCallbacks = false;
    bool _cancelled = false;
    bool _abandoned = false;
    std::size_t _runningLimit = 1;
    std::size_t _inFlight = 0;  // places of the bound taken
    std::uint64_t _totalJobs = 0;
    std::uint64_t _executedJobs = 0;
    std::uint64_t _cancelledJobs = 0;
    std::uint64_t _failedJobs = 0;
    util::SharedPtr<JobDispatcher> _dispatcher;
};

}  // namespace kav::thread
