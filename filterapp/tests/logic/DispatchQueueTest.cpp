/*
 * Tests the order in which a DispatchQueue runs pending tasks, which requests replace older ones,
 * and how progress objects are cancelled. The ordering tests dispatch a blocker, wait until the
 * Journal shows that it has started, queue the other requests behind it and then open the Gate.
 * Tasks write to the Journal from the queue while the test thread waits on it, so both helpers
 * lock. Tasks keep references to them, which is why the queue lives in an inner block and is
 * destroyed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "logic/DispatchQueue.h"
#include "qelframework/Progress.h"

namespace kav::plugin::logic {
namespace {

using namespace std::chrono_literals;

// What the tasks of one test did, in order.
class Journal {
public:
    // Notifies after the lock is released, so a woken waiter does not run straight into a held
    // mutex.
    void add(const std::string& entry) {
        {
            std::lock_guard lock(m_mutex);
            m_entries.push_back(entry);
        }
        m_changed.notify_all();
    }
    // Returns a copy taken under the lock, so the caller can compare it while tasks go on adding
    // entries.
    std::vector<std::string> entries() {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }
    // Returns as soon as at least `count` entries exist; surplus ones are caught later by
    // comparing the full list. On a timeout the fatal failure leaves this function only, and the
    // calling test continues.
    void waitForCount(size_t count) {
        std::unique_lock lock(m_mutex);
        ASSERT_TRUE(m_changed.wait_for(lock, 30s, [&] { return m_entries.size() >= count; }))
            << "only " << m_entries.size() << " of " << count << " entries arrived";
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_entries;
};

// A switch that blocking tasks wait on.
class Gate {
public:
    // There is no way to close the gate again, so a task arriving after this passes straight
    // through.
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // Waits until the gate opens or the progress is cancelled; true when opened.
    bool waitOpen(const Qel::Progress& progress) {
        std::unique_lock lock(m_mutex);
        while (!m_open) {
            if (progress.TestCancel()) {
                return false;
            }
            // Cancelling a Progress does not signal this condition variable, so the wait ends
            // after 1 ms to look at the progress again. With a plain wait, a cancelled task would
            // sleep until the gate opened, and a queue waiting for that task would hang.
            m_changed.wait_for(lock, 1ms);
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// A task that records its start and, if it has a gate, stays running until the gate opens or its
// progress is cancelled. The journal and the gate are not owned and must outlive the task.
class JournalTask : public IRunnable {
public:
    JournalTask(std::string label, TaskPriority priority, Journal& journal,
                std::shared_ptr<Qel::Progress> sharedProgress = nullptr, Gate* gate = nullptr)
        : IRunnable(RequestParams{.priority = priority}, sharedProgress),
          m_label(std::move(label)),
          m_journal(journal),
          m_gate(gate) {}

    void run() override {
        // Recorded before the gate is tried, so the entry tells a waiting test that the task is
        // already running and no longer pending.
        m_journal.add(m_label);
        if (m_gate != nullptr && !m_gate->waitOpen(*progress)) {
            m_journal.add(m_label + " interrupted");
        }
    }
    void toString(std::ostream& out) const override { out << "JournalTask " << m_label; }

private:
    std::string m_label;
    Journal& m_journal;
    Gate* m_gate;
};

struct Request {
    std::string label;
    TaskPriority priority;
};

// One scenario: requests queued behind a blocker, and what must become of them. A request named in
// neither result list would fail the test by running.
struct QueueCase {
    std::string name;
    TaskPriority blockerPriority;
    std::vector<Request> requests;          // dispatched while the blocker runs
    std::vector<std::string> expectedRuns;  // after the blocker
    std::vector<std::string> expectedCancelled;
};

// The test framework finds this overload by argument type and uses it to print the case by name,
// not as raw bytes.
void PrintTo(const QueueCase& queueCase, std::ostream* out) { *out << queueCase.name; }

class DispatchQueueOrder : public ::testing::TestWithParam<QueueCase> {};

TEST_P(DispatchQueueOrder, RunsPendingTasksAsExpected) {
    const QueueCase& queueCase = GetParam();
    Journal journal;
    Gate gate;
    // Keyed by label, so labels have to be unique within a case; a repeated one would hide the
    // first request's progress.
    std::map<std::string, std::shared_ptr<Qel::Progress>> progresses;
    auto blockerProgress = std::make_shared<Qel::Progress>();
    {
        DispatchQueue queue;
        ASSERT_TRUE(queue.dispatch(std::make_unique<JournalTask>(
            "blocker", queueCase.blockerPriority, journal, blockerProgress, &gate)));
        // Without this wait the blocker might still be pending, and a more urgent request could
        // overtake it or one of the same priority replace it.
        journal.waitForCount(1);
        for (const Request& request : queueCase.requests) {
            auto progress = std::make_shared<Qel::Progress>();
            progresses[request.label] = progress;
            ASSERT_TRUE(queue.dispatch(
                std::make_unique<JournalTask>(request.label, request.priority, journal, progress)));
        }
        gate.open();
        // The blocker's own entry accounts for the 1.
        journal.waitForCount(1 + queueCase.expectedRuns.size());
        // Checked while the queue lives: destroying it cancels the task it ran last.
        EXPECT_FALSE(blockerProgress->TestCancel());
        for (const auto& [label, progress] : progresses) {
            const bool shouldBeCancelled =
                std::find(queueCase.expectedCancelled.begin(), queueCase.expectedCancelled.end(),
                          label) != queueCase.expectedCancelled.end();
            EXPECT_EQ(progress->TestCancel(), shouldBeCancelled) << label;
        }
    }
    // Nothing else ran before the queue was gone.
    std::vector<std::string> expected{"blocker"};
    expected.insert(expected.end(), queueCase.expectedRuns.begin(), queueCase.expectedRuns.end());
    // Compared once the queue is gone, when no task can add entries any more. Exact equality also
    // catches a replaced request that ran after all.
    EXPECT_EQ(journal.entries(), expected);
}

// Numbered labels keep the requests apart, so the order among tasks of equal priority can be
// checked.
std::vector<Request> thumbnails(int count) {
    std::vector<Request> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back({"thumbnail " + std::to_string(i), TaskPriority::Thumnail});
    }
    return requests;
}

std::vector<std::string> labels(const std::vector<Request>& requests) {
    std::vector<std::string> result;
    for (const auto& request : requests) {
        result.push_back(request.label);
    }
    return result;
}

// Across the cases the order is colour pick, result, output, input, navigator, thumbnail, loupe,
// default, and equal priorities run in the order of dispatch. A newer output, navigator or loupe
// request takes the place of a pending one of its kind; thumbnails and colour picks queue up. In
// the last case the new navigator replaces the old one, then the thumbnail runs before the loupe
// although the loupe was asked for first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchQueueOrder,
    ::testing::Values(
        QueueCase{"a newer output request replaces the pending one and cancels its progress",
                  TaskPriority::ResultImage,
                  {{"first output", TaskPriority::OuputImage},
                   {"second output", TaskPriority::OuputImage}},
                  {"second output"},
                  {"first output"}},
        QueueCase{"thumbnails are never replaced",
                  TaskPriority::ResultImage,
                  thumbnails(10),
                  labels(thumbnails(10)),
                  {}},
        QueueCase{"highest priority first",
                  TaskPriority::Thumnail,
                  {{"default", TaskPriority::Default},
                   {"loupe", TaskPriority::SubImage},
                   {"output", TaskPriority::OuputImage},
                   {"colour", TaskPriority::ColorPick},
                   {"navigator", TaskPriority::Navigator},
                   {"result", TaskPriority::ResultImage},
                   {"input", TaskPriority::InputImage}},
                  {"colour", "result", "output", "input", "navigator", "loupe", "default"},
                  {}},
        // Each dropper press is an edit of its own: renders asked for in between (the loupe
        // follows the pointer) neither delay nor replace the presses' colours.
        QueueCase{"every colour pick runs, in order, before the renders",
                  TaskPriority::OuputImage,
                  {{"first press", TaskPriority::ColorPick},
                   {"loupe", TaskPriority::SubImage},
                   {"output", TaskPriority::OuputImage},
                   {"second press", TaskPriority::ColorPick},
                   {"newer loupe", TaskPriority::SubImage}},
                  {"first press", "second press", "output", "newer loupe"},
                  {"loupe"}},
        QueueCase{"the running task is never replaced",
                  TaskPriority::OuputImage,
                  {{"next output", TaskPriority::OuputImage}},
                  {"next output"},
                  {}},
        QueueCase{"replacement keeps the other priorities and their order",
                  TaskPriority::ResultImage,
                  {{"loupe", TaskPriority::SubImage},
                   {"old navigator", TaskPriority::Navigator},
                   {"thumbnail", TaskPriority::Thumnail},
                   {"new navigator", TaskPriority::Navigator}},
                  {"new navigator", "thumbnail", "loupe"},
                  {"old navigator"}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) {
        // Test names may hold only letters, digits and underscores, so the descriptive names
        // cannot be used here.
        return "case" + std::to_string(info.index);
    });

// A null task is turned down with false and not queued.
TEST(DispatchQueue, RefusesAnEmptyTask) {
    DispatchQueue queue;
    EXPECT_FALSE(queue.dispatch(nullptr));
}

// The gate stays shut, so cancellation is the one way for the running task to end. If the
// destructor waited without cancelling, this test would never finish.
TEST(DispatchQueue, DestructorInterruptsTheRunningTaskAndDropsPendingOnes) {
    Journal journal;
    Gate neverOpened;
    auto running = std::make_shared<Qel::Progress>();
    std::vector<std::shared_ptr<Qel::Progress>> pending;
    {
        DispatchQueue queue;
        queue.dispatch(std::make_unique<JournalTask>("running", TaskPriority::ResultImage, journal,
                                                     running, &neverOpened));
        journal.waitForCount(1);
        // Three different priorities, so that none of the pending tasks replaces another and all
        // three are there when the queue is destroyed.
        for (TaskPriority priority :
             {TaskPriority::OuputImage, TaskPriority::Navigator, TaskPriority::SubImage}) {
            pending.push_back(std::make_shared<Qel::Progress>());
            queue.dispatch(std::make_unique<JournalTask>("pending", priority, journal,
                                                         pending.back(), &neverOpened));
        }
    }
    // The destructor returned only after the running task had seen its cancellation.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"running", "running interrupted"}));
    EXPECT_TRUE(running->TestCancel());
    // Dropped tasks never ran, yet their progress is cancelled too, so whoever holds it can see
    // that no result will come.
    for (const auto& progress : pending) {
        EXPECT_TRUE(progress->TestCancel());
    }
}

// Replacing a pending task normally cancels its progress. Here the old and the new task share one,
// so cancelling it would stop the replacement too; the queue has to notice this and drop the old
// task without cancelling.
TEST(DispatchQueue, ReplacedTaskSharingTheNewTasksProgressLeavesItRunning) {
    Journal journal;
    Gate gate;
    auto shared = std::make_shared<Qel::Progress>();
    {
        DispatchQueue queue;
        queue.dispatch(std::make_unique<JournalTask>("blocker", TaskPriority::ResultImage, journal,
                                                     nullptr, &gate));
        journal.waitForCount(1);
        queue.dispatch(
            std::make_unique<JournalTask>("old", TaskPriority::OuputImage, journal, shared));
        queue.dispatch(
            std::make_unique<JournalTask>("new", TaskPriority::OuputImage, journal, shared));
        gate.open();
        journal.waitForCount(2);
        // Checked inside the block, since the queue's destructor cancels the progress of the task
        // it ran last.
        EXPECT_FALSE(shared->TestCancel());
    }
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"blocker", "new"}));
}

// Uses tasks without a queue. One built without a progress gets its own, and interrupt() cancels
// that one, leaving an unrelated progress alone.
TEST(DispatchQueue, TaskWithoutProgressGetsItsOwn) {
    Journal journal;
    JournalTask task("own", TaskPriority::Default, journal);
    ASSERT_NE(task.getProgress(), nullptr);
    auto outside = std::make_shared<Qel::Progress>();
    task.interrupt();
    EXPECT_TRUE(task.isCancelled());
    EXPECT_FALSE(outside->TestCancel());

    JournalTask sharing("shared", TaskPriority::SubImage, journal, outside);
    // Works in the other direction as well: the task holds the same object as the caller, so
    // cancelling from outside shows up in isCancelled().
    outside->Cancel();
    EXPECT_TRUE(sharing.isCancelled());
    EXPECT_EQ(sharing.priority(), TaskPriority::SubImage);
}

}  // namespace
}  // namespace kav::plugin::logic
