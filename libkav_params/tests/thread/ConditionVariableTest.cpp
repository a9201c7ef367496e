/*
 * Checks a timed wait that nobody notifies, then a handshake in which two threads pass a stage
 * number back and forth. Each side changes the number under the mutex before notifying, and tests
 * it again after each wake-up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "thread/ConditionVariable.h"

using kav::thread::ConditionVariable;
using kav::thread::Mutex;
using kav::thread::ScopedLock;
using Clock = std::chrono::steady_clock;

TEST(ConditionVariable, TimedWaitWithoutNotificationTimesOut) {
    Mutex m;
    ConditionVariable cv;
    ScopedLock<Mutex> lock(m);
    // A span of zero or less counts as already expired.
    for (double seconds : {0.0, -1.0}) EXPECT_FALSE(cv.timedWait(lock, seconds)) << seconds;
    auto start = Clock::now();
    EXPECT_FALSE(cv.timedWait(lock, 0.25));
    // The deadline carries the fraction: the wait lasts at least the span asked for.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_TRUE(lock.locked());
}

TEST(ConditionVariable, NotifyWakesWaitersThatCheckTheirPredicate) {
    Mutex m;
    ConditionVariable cv;
    int stage = 0;
    std::thread waiter([&] {
        ScopedLock<Mutex> lock(m);
        while (stage != 1) cv.wait(lock);
        stage = 2;
        cv.notify_all();
    });
    {
        // If this thread locks first, the waiter finds stage 1 and never waits.
        ScopedLock<Mutex> lock(m);
        stage = 1;
        cv.notify_one();
        bool woken = true;
        while (stage != 2 && woken) woken = cv.timedWait(lock, 30.0);
        EXPECT_TRUE(woken);
        EXPECT_EQ(stage, 2);
    }
    waiter.join();
}
