/*
 * Lets a test steer a job from outside and see afterwards what happened to it. makeJob builds one
 * under shared ownership, the test fills in the hooks, and later reads computed and computeThread.
 * Only computed is atomic, so set the hooks before another thread can reach the job, and read
 * computeThread once the computation has ended.
 */
#pragma once

// A dependent job for tests: its precondition answer, its work and its key (the
// compare() order) are set by the test; it records how often it computed and
// on which thread.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "thread/DependentJob.h"

class TestJob : public kav::thread::DependentJob {
public:
    explicit TestJob(int key = 0, int precondition = RunOnPool)
        : key(key), preconditionAnswer(precondition) {}
    // Written by hand because std::atomic cannot be copied. The copy starts with computed at 0 and
    // without preconditionHook.
    TestJob(const TestJob& other)
        : DependentJob(other),
          key(other.key),
          preconditionAnswer(other.preconditionAnswer),
          work(other.work) {}

    int compare(const DependentJob& other) const override {
        // Unchecked cast: each job compared with this one must be a TestJob.
        const int otherKey = static_cast<const TestJob&>(other).key;
        return key < otherKey ? -1 : (key > otherKey ? 1 : 0);
    }
    DependentJob* dup() const override { return new TestJob(*this); }
    int precondition() override {
        if (preconditionHook) preconditionHook();
        return preconditionAnswer;
    }
    kav::text::FastString<char> toString() const override {
        const std::string text = "job " + std::to_string(key);
        return kav::text::FastString<char>(text.c_str());
    }
    bool performComputation() override {
        computeThread = std::this_thread::get_id();
        if (work) work();
        // Counted after work returns, so a throwing work leaves computed unchanged.
        computed.fetch_add(1);
        return true;
    }

    int key;
    int preconditionAnswer;
    std::function<void()> preconditionHook;
    std::function<void()> work;
    std::atomic<int> computed{0};
    std::thread::id computeThread;
};

inline kav::util::SharedPtr<TestJob> makeJob(
    int key, int precondition = kav::thread::DependentJob::RunOnPool) {
    return kav::util::SharedPtr<TestJob>(new TestJob(key, precondition));
}
