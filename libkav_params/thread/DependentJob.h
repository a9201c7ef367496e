#pragma once

// kav::thread::DependentJob: one node of a job graph, a unit of work that may
// start only after every job of its dependency set has finished. The graph is
// held through SharedPtr: a job keeps its dependencies alive. The
// DependentJobExecutor runs a graph; DependentJobMerger lets equal jobs of
// several requests become one shared node; printJobGraph logs a graph.

#include <atomic>
#include <cstdint>

#include "KavExport.h"
#include "container/StdSet.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::thread {

class KAV_EXPORT DependentJob {
public:
    using Ptr = util::SharedPtr<DependentJob>;
    // Ordered by object address.
    using JobSet = container::StdSet<Ptr>;

    // What precondition() answers.
    enum PreconditionResult : int {
        NothingToCompute = 1,  // the job counts as done at once
        RunOnOpenGL = 2,       // run on the dispatcher's OpenGL thread
        RunOnPool = 3,         // run on the worker pool (inline when trivial)
    };

    // Takes the next number of the process-wide job counter (the first job is 1).
    DependentJob();
    // Copies everything but the dependencies; draws no new number.
    DependentJob(const DependentJob& other);
    DependentJob& operator=(const DependentJob&) = delete;
    virtual ~DependentJob();

    // A total order over all jobs of all kinds; 0 when both do the same work and
    // either may stand for the other.
    virtual int compare(const DependentJob& other) const = 0;
    // A fresh copy made through the copy constructor (without dependencies).
    virtual DependentJob* dup() const = 0;
    // How the job runs: one of PreconditionResult.
    virtual int precondition() = 0;
    // Bytes held by the job's result.
    virtual std::uint64_t memoryConsumption() const;
    virtual text::FastString<char> toString() const = 0;
    virtual bool performComputation() = 0;

    // Stores the part after the last ':' (all of it when there is none).
    void setCreatorName(const text::FastString<char>& name);
    void setJobName(const text::FastString<char>& name);
    const text::FastString<char>& creatorName() const { return _creatorName; }
    const text::FastString<char>& jobName() const { return _jobName; }

    int jobId() const { return _jobId; }
    // A Task status value: Deferred (untouched), Running (dispatched or computed
    // inline), Finished (done, unnecessary, or given up by a cancelled executor),
    // Failed (its work threw, or a job it depends on failed).
    int status() const { return _status.load(); }
    // Stores a status by atomic exchange and returns the previous one.
    int setStatus(int status) { return _status.exchange(status); }

    bool isTrivial() const { return _trivial; }
    // A cheap job: run inline by the executor instead of being dispatched.
    void setTrivial(bool trivial) { _trivial = trivial; }
    int preconditionResult() const { return _preconditionResult; }
    void setPreconditionResult(int result) { _preconditionResult = result; }

    // Jobs that must be finished before this one may start.
    JobSet dependencies;
    // Two flags for the graph builder's own use; copied with the job.
    bool userFlag1 = false;
    bool userFlag2 = true;

private:
    bool _trivial = false;
    int _preconditionResult = 0;
    int _jobId;
    text::FastString<char> _creatorName;
    text::FastString<char> _jobName;
    std::atomic<int> _status{0};
};

// Turns equal jobs (compare() == 0) into one shared node. Not locked: it belongs
// to the thread that builds a graph.
class KAV_EXPORT DependentJobMerger {
public:
    struct JobCompare {
        using is_transparent = void;
        bool operator()(const DependentJob::Ptr& a, const DependentJob::Ptr& b) const {
            return a->compare(*b) < 0;
        }
        bool operator()(const DependentJob::Ptr& a, const DependentJob& b) const {
            return a->compare(b) < 0;
        }
        bool operator()(const DependentJob& a, const DependentJob::Ptr& b) const {
            return a.compare(*b) < 0;
        }
    };

    // The stored job equal to `job`, or null. Does not take ownership.
    DependentJob::Ptr find(const DependentJob& job) const;
    // Takes ownership of a newly allocated job: returns the stored equal job (and
    // destroys the argument) or stores and returns the argument.
    DependentJob::Ptr merge(DependentJob* job);
    std::size_t size() const { return _jobs.size(); }

private:
    container::StdSet<DependentJob::Ptr, JobCompare> _jobs;
};

// Logs the graph below `jobs` at INFO, one line per job, indented by depth; a job
// met again is marked "DUP ". Ends with the number of distinct jobs.
KAV_EXPORT void printJobGraph(const DependentJob::JobSet& jobs);

}  // namespace kav::thread
