#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "Closure.h"
#include "Gate.h"
#include "support/AssertionCapture.h"
#include "thread/ScratchPad.h"
#include "thread/Thread.h"
#include "thread/ThreadCallbacks.h"
#include "thread/ThreadUtil.h"

using kav::thread::Thread;
using kav::thread::ThreadInterruptedException;
using kav::util::Function0;

namespace {}  // namespace

TEST(Thread, RunsTheCallableAndKnowsItsNumberOnceRunning) {
    std::atomic<int> seen{0};
    Thread t(closure([&] { seen = kav::thread::getThreadId(); }));
    t.join();
    EXPECT_GT(seen.load(), 100);
    EXPECT_EQ(t.threadNumber(), seen.load());
}

TEST(Thread, SecondJoinIsReportedAndReturns) {
    Thread t(closure([] {}));
    t.join();
    kav::test::ExpectAssertion expected("_intThread->joinable()");
    t.join();
}

TEST(Thread, EmptyCallableIsReportedAndTheThreadStillRuns) {
    kav::test::ExpectAssertion expected("func");
    Thread t{Function0<void>()};
    t.join();
    EXPECT_GT(t.threadNumber(), 100);
}

TEST(Thread, HandleDestroyedBeforeTheThreadRanIsHarmless) {
    // The thread outlives its handle; it must not write into the freed handle
    // (ASan). The gates are shared so that they outlive the detached thread too.
    auto started = std::make_shared<Gate>();
    auto finished = std::make_shared<Gate>();
    auto t = std::make_unique<Thread>(closure([started, finished] {
        started->wait();
        finished->open();
    }));
    t.reset();
    started->open();
    finished->wait();
}

// A thread whose handle was destroyed while it still runs keeps its scratch
// buffer: no other thread is given the slot, and the buffer stays usable.
TEST(Thread, HandleDestroyedWhileRunningKeepsTheThreadsScratchSlot) {
    struct Shared {
        Gate bufferTaken, handleGone, done, checked;
        std::atomic<char*> small{nullptr};
    };
    auto shared = std::make_shared<Shared>();
    kav::thread::ScratchPad* pad = kav::thread::globalScratchPad();
    auto t = std::make_unique<Thread>(closure([shared, pad] {
        shared->small = pad->getBuffer(8);
        shared->bufferTaken.open();
        shared->handleGone.wait();
        std::memset(pad->getBuffer(4096), 'a', 4096);  // ASan: the large buffer must still be ours
        char* again = pad->getBuffer(16);
        std::memcpy(again, "still mine", 11);
        shared->small = again;
        shared->done.open();
        shared->checked.wait();
    }));
    shared->bufferTaken.wait();
    t.reset();
    shared->handleGone.open();
    shared->done.wait();

    // Threads that never give their slot back take every free slot in turn; none
    // may get the running thread's slot.
    const auto capacity = pad->capacity();
    for (std::uint64_t i = 0; i <= capacity; ++i) {
        char* other = nullptr;
        std::thread([&] { other = pad->getBuffer(8); }).join();
        EXPECT_NE(other, shared->small.load());
    }
    shared->checked.open();
}

TEST(Thread, JoinedThreadsSlotGoesToTheNextNewThread) {
    kav::thread::ScratchPad* pad = kav::thread::globalScratchPad();
    char* small = nullptr;
    Thread t(closure([&] {
        std::memset(small = pad->getBuffer(2048), 'b', 2048);
        small = pad->getBuffer(8);
    }));
    t.join();
    bool reused = false;
    const auto capacity = pad->capacity();
    for (std::uint64_t i = 0; i <= capacity && !reused; ++i) {
        std::thread([&] { reused = pad->getBuffer(8) == small; }).join();
    }
    EXPECT_TRUE(reused);
}

TEST(Thread, InterruptEndsSleepWithTheLibrarysException) {
    Gate ready;
    std::atomic<bool> caught{false};
    Thread t(closure([&] {
        ready.wait();
        try {
            Thread::sleep(60.0);
        } catch (const ThreadInterruptedException&) {
            caught = true;
        }
    }));
    t.interrupt();
    ready.open();
    t.join();
    EXPECT_TRUE(caught);
}

TEST(Thread, SleepDropsFractionsOfAMillisecondAndIgnoresForeignThreads) {
    const auto start = std::chrono::steady_clock::now();
    Thread::sleep(0.0025);  // not started by a Thread: never interrupted
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2));
}

TEST(Thread, InterruptedExceptionClonesAsItsOwnType) {
    ThreadInterruptedException original;
    std::unique_ptr<kav::Exception> copy(original.clone());
    EXPECT_THROW(copy->throwThis(), ThreadInterruptedException);
}

TEST(ThreadCallbacks, OneInstanceWithHooksThatDoNothing) {
    auto callbacks = kav::thread::threadCallbacks();
    ASSERT_TRUE(callbacks);
    EXPECT_EQ(callbacks.get(), kav::thread::threadCallbacks().get());
    EXPECT_TRUE(callbacks->threadStarted);
    callbacks->threadStarted(1);
    callbacks->threadNamed(1, "x");
    callbacks->threadValue(1, 2.5);
}
