// Jobs that ask for the OpenGL target run on the thread marked as the OpenGL
// thread of the default dispatcher. Marking is permanent, so this runs in a
// process of its own.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TestJob.h"
#include "Watchdog.h"
#include "thread/DependentJobExecutor.h"
#include "thread/JobDispatcher.h"
#include "thread/Task.h"

using kav::thread::DependentJob;
using kav::thread::DependentJobExecutor;
using kav::thread::DFSOrderScoreFunction;
using kav::thread::JobScoreFunction;
using kav::thread::Task;
using kav::util::SharedPtr;

TEST(DependentJobExecutorOpenGL, OpenGLJobsRunOnTheMarkedThreadThatCallsProcess) {
    Watchdog watchdog("OpenGL jobs", std::chrono::seconds(60));
    kav::thread::defaultJobDispatcher()->markMainThread();
    std::vector<SharedPtr<TestJob>> all;
    DependentJob::JobSet jobs;
    // Alternating OpenGL and pool jobs in a chain.
    for (int i = 0; i < 10; ++i) {
        all.push_back(makeJob(i, i % 2 == 0 ? DependentJob::RunOnOpenGL : DependentJob::RunOnPool));
        if (i > 0) all[i]->dependencies.insert(all[i - 1]);
        jobs.insert(all[i]);
    }
    DependentJobExecutor executor;
    executor.process(SharedPtr<JobScoreFunction>(new DFSOrderScoreFunction), jobs,
                     DependentJobExecutor::Callback());
    EXPECT_TRUE(executor.finished());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(all[i]->computed.load(), 1);
        EXPECT_EQ(all[i]->status(), Task::Finished);
        EXPECT_EQ(all[i]->computeThread == std::this_thread::get_id(), i % 2 == 0) << "job " << i;
    }
}
