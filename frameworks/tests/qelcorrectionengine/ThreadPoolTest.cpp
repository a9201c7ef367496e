/*
 * Runs loops on ThreadPool and checks that each item runs once, that a refusing poll or a throwing
 * item ends the loop, and that loops may overlap and nest. parallelFor takes a count, a function
 * for each item and a poll that receives the number of items done and returns whether to go on.
 * Its result tells whether the loop was completed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "qelcorrectionengine/internal/ThreadPool.h"

namespace {

using Qel::Engine::Internal::ThreadPool;

TEST(ThreadPool, RunsEveryItemOnceWithAnyNumberOfWorkers) {
    // With no workers the caller has to run every item itself, and the result must be the same.
    for (unsigned workers : {0u, 1u, 4u}) {
        ThreadPool pool(workers);
        for (std::size_t count :
             {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{500}}) {
            std::vector<std::atomic<int>> hits(count);
            // A plain variable, unlike the counters: the test relies on the poll never running on
            // two threads at once.
            std::size_t lastDone = 0;
            const bool complete = pool.parallelFor(
                count, [&](std::size_t i) { hits[i].fetch_add(1); },
                [&](std::size_t done) {
                    EXPECT_GE(done, lastDone) << "progress never goes back";
                    lastDone = done;
                    return true;
                });
            EXPECT_TRUE(complete);
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(hits[i].load(), 1) << "item " << i;
        }
    }
}

TEST(ThreadPool, StopsWhenThePollSaysSo) {
    {
        // Only the caller runs items: exactly the items before the refusing poll run.
        ThreadPool pool(0);
        std::atomic<std::size_t> ran{0};
        // Polls reporting up to 4 items let the loop go on; the one reporting 5 refuses.
        EXPECT_FALSE(pool.parallelFor(
            100, [&](std::size_t) { ran.fetch_add(1); },
            [](std::size_t done) { return done < 5; }));
        EXPECT_EQ(ran.load(), 5u);
    }
    // With workers: each worker's first item waits until the caller's poll has refused, so the
    // loop cannot finish before the refusal lands.
    ThreadPool pool(3);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> refused{false};
    std::atomic<std::size_t> ran{0};
    const bool complete = pool.parallelFor(
        10000,
        [&](std::size_t) {
            // The caller must not wait here: refused is set only by the poll, which runs on the
            // caller, so it would spin forever.
            while (std::this_thread::get_id() != caller && !refused.load())
                std::this_thread::yield();
            ran.fetch_add(1);
        },
        [&](std::size_t) {
            refused.store(true);
            return false;
        });
    EXPECT_FALSE(complete);
    // Items in flight when the refusal lands still finish; the rest are skipped.
    EXPECT_LT(ran.load(), 10000u);
}

TEST(ThreadPool, RethrowsAnItemsExceptionAfterTheLoopEnds) {
    ThreadPool pool(2);
    std::atomic<int> inFlight{0};
    EXPECT_THROW(pool.parallelFor(
                     200,
                     [&](std::size_t i) {
                         inFlight.fetch_add(1);
                         if (i == 3) {
                             // Taken back before the throw too, so a count above zero afterwards
                             // can only come from an item still running.
                             inFlight.fetch_sub(1);
                             throw std::runtime_error("item failed");
                         }
                         inFlight.fetch_sub(1);
                     },
                     [](std::size_t) { return true; }),
                 std::runtime_error);
    EXPECT_EQ(inFlight.load(), 0) << "no item still runs when the caller gets the exception";
}

TEST(ThreadPool, LoopsFromSeveralThreadsAndNestedLoopsFinish) {
    ThreadPool pool(2);
    std::atomic<int> total{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 3; ++t)
        callers.emplace_back([&] {
            pool.parallelFor(
                20,
                [&](std::size_t) {
                    // Inner loops start while outer items occupy the threads. If they merely
                    // waited for a free worker, the test would hang.
                    pool.parallelFor(
                        5, [&](std::size_t) { total.fetch_add(1); },
                        [](std::size_t) { return true; });
                },
                [](std::size_t) { return true; });
        });
    // Joined before the total is read and before the pool, which the threads use by reference, is
    // destroyed.
    for (auto& c : callers) c.join();
    EXPECT_EQ(total.load(), 3 * 20 * 5);
}

}  // namespace
