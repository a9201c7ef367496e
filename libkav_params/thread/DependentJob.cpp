/*
 * Implements the node type of a job graph, the merger that folds equal jobs into one node, and a
 * logger that walks a graph. Job numbers come from one atomic counter, so two jobs constructed on
 * different threads do not draw the same one. The merger keeps its set ordered by compare(), so
 * find and merge both locate a match with one lower_bound. The logger follows dependencies
 * recursively and needs a graph without cycles to come to an end.
 */
#include "thread/DependentJob.h"

#include "debug/Log.h"

namespace kav::thread {

namespace {

std::atomic<int> s_jobCounter{0};

}  // namespace

DependentJob::DependentJob()
    : _jobId(s_jobCounter.fetch_add(1) + 1), _creatorName("<notset>"), _jobName("nd") {}

DependentJob::DependentJob(const DependentJob& other)
    : userFlag1(other.userFlag1),
      userFlag2(other.userFlag2),
      _trivial(other._trivial),
      _preconditionResult(other._preconditionResult),
      _jobId(other._jobId),
      _creatorName(other._creatorName),
      _jobName(other._jobName),
      _status(other.status()) {}

DependentJob::~DependentJob() = default;

std::uint64_t DependentJob::memoryConsumption() const { return 0; }

void DependentJob::setCreatorName(const text::FastString<char>& name) {
    std::uint64_t start = 0;
    // For "a::b::C" start moves to 2, 3, 5 and ends at 6, so "C" is stored; a name ending in ':'
    // stores an empty string.
    for (std::uint64_t i = 0; i < name.length(); ++i) {
        if (name[i] == ':') start = i + 1;
    }
    _creatorName = text::FastString<char>::copyOf(name.data() + start, name.length() - start);
}

void DependentJob::setJobName(const text::FastString<char>& name) { _jobName = name; }

DependentJob::Ptr DependentJobMerger::find(const DependentJob& job) const {
    auto it = _jobs.lower_bound(job);
    if (it == _jobs.end() || job.compare(**it) < 0) return DependentJob::Ptr();
    return *it;
}

DependentJob::Ptr DependentJobMerger::merge(DependentJob* job) {
    DependentJob::Ptr owned(job);
    auto it = _jobs.lower_bound(*job);
    // lower_bound gives the first stored job not below the new one, so one test the other way
    // round decides equality.
    if (it != _jobs.end() && !(job->compare(**it) < 0)) return *it;  // `owned` destroys the new job
    _jobs.insert(it, owned);
    return owned;
}

namespace {

void printLevel(const DependentJob::JobSet& jobs, int depth,
                container::StdSet<const DependentJob*>& printed) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    for (const DependentJob::Ptr& job : jobs) {
        const bool seen = !printed.insert(job.get()).second;
        debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "%*%*%*") % indent.c_str() %
            (seen ? "DUP " : "") % job->toString();
        // Runs for a DUP job too, so a shared subtree is logged again under each parent.
        printLevel(job->dependencies, depth + 1, printed);
    }
}

}  // namespace

void printJobGraph(const DependentJob::JobSet& jobs) {
    container::StdSet<const DependentJob*> printed;
    printLevel(jobs, 0, printed);
    debug::logf(__FILE__, __LINE__, debug::LogLevel::Info, "%* unique jobs") %
        static_cast<unsigned long>(printed.size());
}

}  // namespace kav::thread
