/*
 * Checks the atomic helpers first on one thread, through a table that compares both the returned
 * value and the one left in memory, and then with eight threads at once, where a lost update would
 * show in the totals.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "thread/Atomic.h"

namespace kt = kav::thread;

namespace {

struct AtomicCase {
    const char* name;
    // Captureless lambdas convert to this pointer type, which gives operations with different
    // parameters one common shape.
    int (*op)(int volatile*, int);
    int initial;
    int argument;
    int result;
    int stored;
};

// Arithmetic and bit operations return the new value, so 40 + 2 returns 42. Exchange and
// compare-and-exchange return the old one: replacing 3 by 9 returns 3.
const AtomicCase kCases[] = {
    {"increment of -1", [](int volatile* p, int) { return kt::atomicIncrementAcquire(p); }, -1, 0,
     0, 0},
    {"decrement of 1", [](int volatile* p, int) { return kt::atomicDecrementRelease(p); }, 1, 0, 0,
     0},
    {"add", [](int volatile* p, int a) { return kt::atomicAdd(p, a); }, 40, 2, 42, 42},
    {"add negative", [](int volatile* p, int a) { return kt::atomicAdd(p, a); }, 5, -7, -2, -2},
    {"and", [](int volatile* p, int a) { return kt::atomicAnd(p, a); }, 0b1101, 0b0110, 0b0100,
     0b0100},
    {"or", [](int volatile* p, int a) { return kt::atomicOr(p, a); }, 0b1001, 0b0110, 0b1111,
     0b1111},
    {"load", [](int volatile* p, int) { return kt::atomicLoad(p); }, 77, 0, 77, 77},
    {"exchange returns the old value",
     [](int volatile* p, int a) { return kt::atomicExchange(p, a); }, 3, 9, 3, 9},
    {"compare-and-exchange stores on match",
     [](int volatile* p, int) { return kt::atomicCompareAndExchange(p, 5, 8); }, 5, 0, 5, 8},
    {"compare-and-exchange leaves a mismatch alone",
     [](int volatile* p, int) { return kt::atomicCompareAndExchange(p, 4, 8); }, 6, 0, 6, 6},
};

}  // namespace

TEST(Atomic, OperationsReturnTheirResultAndStoreTheirValue) {
    for (const auto& c : kCases) {
        int volatile value = c.initial;
        EXPECT_EQ(c.op(&value, c.argument), c.result) << c.name;
        EXPECT_EQ(value, c.stored) << c.name;
    }
}

TEST(Atomic, CounterCountsAcrossThreadsWithoutLosingUpdates) {
    kt::AtomicCounter counter(10);
    int volatile plain = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            // A pass adds 1 - 1 + 1 = 1 to the counter and 2 to plain, so 80000 passes end at
            // 80010 and 160000.
            for (int i = 0; i < 10000; ++i) {
                counter.inc();
                kt::atomicAdd(&plain, 2);
                counter.dec();
                counter.inc();
            }
        });
    }
    // The totals are final only after all threads have been joined.
    for (auto& t : threads) t.join();
    EXPECT_EQ(static_cast<int>(counter), 10 + 8 * 10000);
    EXPECT_EQ(kt::atomicLoad(&plain), 2 * 8 * 10000);
    kt::AtomicCounter zero;
    EXPECT_EQ(static_cast<int>(zero), 0);
    EXPECT_EQ(zero.dec(), -1);
}
