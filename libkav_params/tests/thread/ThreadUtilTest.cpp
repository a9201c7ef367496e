/*
 * Checks the thread helpers against what the system itself reports: nproc, getpid, gettimeofday
 * and the pthread scheduling calls. Thread numbers come from a process-wide sequence, so exact
 * values are tested only in a child process, while the other numbering test relies just on numbers
 * being distinct and above 100. Sleeps have lower bounds only, since a busy machine may stretch
 * them.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "thread/ThreadUtil.h"

namespace kt = kav::thread;

namespace {

// Runs in a fresh process (a death-test child), so no thread has a number yet.
[[noreturn]] void checkNumbersInFreshProcess() {
    // The second call must return 101 again: a thread keeps the number its first call gave it.
    bool ok = kt::getThreadId() == 101 && kt::getThreadId() == 101;
    for (int i = 0; i < 10; ++i) {
        int number = 0;
        // Joining before the next thread starts fixes the order of first calls, so the ten threads
        // get 102 to 111.
        std::thread([&] { number = kt::getThreadId(); }).join();
        ok = ok && number == 102 + i;
    }
    std::exit(ok ? 0 : 1);
}

}  // namespace

TEST(ThreadId, NumbersStartAt101InTheOrderOfFirstCalls) {
    // The threadsafe style starts the test binary anew. A plain fork would inherit the numbers
    // already given out in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkNumbersInFreshProcess(), ::testing::ExitedWithCode(0), "");
}

TEST(ThreadId, ConcurrentFirstCallsGetDistinctStableNumbers) {
    constexpr int kThreads = 8;
    std::vector<int> first(kThreads);
    std::vector<int> second(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread writes only its own elements, so no lock is needed, and the joins make
            // them readable.
            first[t] = kt::getThreadId();
            second[t] = kt::getThreadId();
        });
    }
    for (auto& t : threads) t.join();
    std::set<int> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads));
    EXPECT_EQ(first, second);
    EXPECT_GT(*distinct.begin(), 100);
    EXPECT_EQ(distinct.count(kt::getThreadId()), 0u);
}

TEST(ThreadUtil, ProcessorCountMatchesNproc) {
    // nproc reports the processors this process may use, as getNumberOfProcessors does.
    std::FILE* pipe = popen("nproc", "r");
    ASSERT_NE(pipe, nullptr);
    int reported = 0;
    ASSERT_EQ(std::fscanf(pipe, "%d", &reported), 1);
    pclose(pipe);
    EXPECT_EQ(kt::getNumberOfProcessors(), reported);
    EXPECT_GE(kt::countCores(), kt::getNumberOfProcessors());
    EXPECT_EQ(kt::getProcessId(), static_cast<int>(getpid()));
}

TEST(ThreadUtil, SleepsLastAtLeastTheirSpan) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    kt::yield();
    // yield() is held to a real pause of 10 ms, not just a hint to the scheduler.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(10));
    start = Clock::now();
    kt::sleepMs(15);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(15));
    start = Clock::now();
    kt::sleepMu(3000);
    EXPECT_GE(Clock::now() - start, std::chrono::microseconds(3000));
}

TEST(ThreadUtil, TimeStampIsWallClockSeconds) {
    timeval before;
    gettimeofday(&before, nullptr);
    double stamp = kt::getTimeStamp();
    timeval after;
    gettimeofday(&after, nullptr);
    EXPECT_GE(stamp, static_cast<double>(before.tv_sec));
    // tv_sec drops the microseconds: a stamp of 12.95 with after at 12.97 is compared with 12 + 1.
    EXPECT_LE(stamp, static_cast<double>(after.tv_sec) + 1.0);
}

TEST(ThreadUtil, PriorityKeepsTimeSharingPolicy) {
    for (auto priority :
         {kt::ThreadPriority::Normal, kt::ThreadPriority::High, kt::ThreadPriority::Highest}) {
        // A thread of its own keeps the changed priority from leaking into later tests.
        std::thread([priority] {
            kt::setCurrentThreadPriority(priority);
            int policy = -1;
            sched_param param{};
            pthread_getschedparam(pthread_self(), &policy, &param);
            EXPECT_EQ(policy, SCHED_OTHER);
            EXPECT_EQ(param.sched_priority, 0);  // SCHED_OTHER's only priority on Linux
        }).join();
    }
}
