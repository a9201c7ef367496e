/*
 * Runs the same two tests on three lock types, one for the results of try_lock and one for mutual
 * exclusion under ScopedLock. The remaining tests use Mutex alone. One makes wrong calls on a
 * deferred ScopedLock and checks that its state survives them; the other has several threads take
 * two mutexes in opposite orders through lockBoth.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/AssertionCapture.h"
#include "thread/Mutex.h"
#include "thread/SpinLock.h"

using kav::thread::Mutex;
using kav::thread::ScopedLock;

namespace {

// The three kinds of non-recursive lock share one contract.
struct SpinFirstMutex : Mutex {
    SpinFirstMutex() : Mutex(kav::thread::spinFirst) {}
};

template <typename Lock>
class NonRecursiveLock : public ::testing::Test {};
using LockKinds = ::testing::Types<Mutex, SpinFirstMutex, kav::thread::SpinLock>;
TYPED_TEST_SUITE(NonRecursiveLock, LockKinds);

}  // namespace

TYPED_TEST(NonRecursiveLock, TryLockFailsWhileHeldAndSucceedsWhenFree) {
    TypeParam m;
    EXPECT_TRUE(m.try_lock());
    EXPECT_FALSE(m.try_lock());  // not recursive, also for the holding thread
    // Starts as true, so the check below passes only if the thread really stored false.
    bool otherGotIt = true;
    std::thread([&] { otherGotIt = m.try_lock(); }).join();
    EXPECT_FALSE(otherGotIt);
    m.unlock();
    std::thread([&] {
        otherGotIt = m.try_lock();
        if (otherGotIt) m.unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);
}

TYPED_TEST(NonRecursiveLock, ScopedLockExcludesOtherThreads) {
    TypeParam m;
    // A plain long, so the total of 40000 depends on the lock: unguarded increments could
    // overwrite each other.
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                ScopedLock<TypeParam> lock(m);
                ++counter;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 8 * 5000);
}

TEST(Mutex, ScopedLockReportsMisuseAndKeepsItsState) {
    Mutex m;
    {
        ScopedLock<Mutex> lock(m, kav::thread::deferLock);
        EXPECT_FALSE(lock.locked());
        {
            kav::test::ExpectAssertion expected("\"_locked\"");
            lock.unlock();  // reported and ignored: the mutex is not held
        }
        EXPECT_FALSE(lock.locked());
        lock.lock();
        {
            kav::test::ExpectAssertion expected("\"!_locked\"");
            lock.lock();                   // reported and ignored instead of deadlocking
            EXPECT_TRUE(lock.try_lock());  // reported; still held
        }
        EXPECT_TRUE(lock.locked());
        EXPECT_FALSE(m.try_lock());
    }
    // The scoped lock released the mutex exactly once.
    EXPECT_TRUE(m.try_lock());
    m.unlock();
}

TEST(Mutex, TwoDeferredLocksAreTakenTogetherInEitherOrder) {
    Mutex a;
    Mutex b;
    long inside = 0;
    auto worker = [&](bool aFirst) {
        for (int i = 0; i < 2000; ++i) {
            // The flag swaps which mutex comes first, so threads call lockBoth(a, b) and
            // lockBoth(b, a) at the same time. Simply locking the first argument and then the
            // second could deadlock here.
            ScopedLock<Mutex> la(aFirst ? a : b, kav::thread::deferLock);
            ScopedLock<Mutex> lb(aFirst ? b : a, kav::thread::deferLock);
            kav::thread::lockBoth(la, lb);
            // A failure here leaves only the lambda, so that thread stops early and the total
            // below falls short of 8000.
            ASSERT_TRUE(la.locked() && lb.locked());
            ++inside;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(worker, t % 2 == 0);
    for (auto& t : threads) t.join();
    EXPECT_EQ(inside, 4 * 2000);
    EXPECT_TRUE(a.try_lock());
    EXPECT_TRUE(b.try_lock());
    a.unlock();
    b.unlock();
}
