// Tests that need to observe or fail heap allocations. This executable replaces
// the global operator new/delete with versions that count allocations and can
// be told to fail the n-th allocation from now.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "CountedObject.h"
#include "util/Signal.h"
#include "util/SharedPtr.h"

namespace {

thread_local long t_allocations = 0;
thread_local long t_failAfter = -1;  // allocations still allowed; -1 never fails

void* countedAllocate(std::size_t size) {
    if (t_failAfter == 0) {
        t_failAfter = -1;
        throw std::bad_alloc();
    }
    if (t_failAfter > 0) --t_failAfter;
    ++t_allocations;
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return countedAllocate(size); }
void* operator new[](std::size_t size) { return countedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kav::util {
namespace {

// Counts the allocations made by one piece of code.
template <typename F>
long allocationsDuring(F&& f) {
    const long before = t_allocations;
    f();
    return t_allocations - before;
}

// Runs f with the allocation after `allowed` more ones failing; true when f
// threw std::bad_alloc.
template <typename F>
bool throwsBadAllocFailingAfter(long allowed, F&& f) {
    bool threw = false;
    t_failAfter = allowed;
    try {
        f();
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    t_failAfter = -1;
    return threw;
}

TEST(SharedPtrAllocationTest, ObjectIsDestroyedWhenControlBlockCannotBeMade) {
    // The constructor makes two allocations (the deleter's binder and the
    // control block); failing either one must destroy the object and throw.
    for (long allowed : {0L, 1L}) {
        test::Counters c;
        auto* object = new test::PlainBase(c);
        EXPECT_TRUE(throwsBadAllocFailingAfter(allowed, [&] { SharedPtr<test::PlainBase> p(object); }))
            << "failing allocation " << allowed;
        EXPECT_EQ(c.destroyed, 1) << "failing allocation " << allowed;
    }
}

TEST(SharedPtrAllocationTest, CustomDeleterRunsWhenControlBlockCannotBeMade) {
    static int deleted;
    deleted = 0;
    int value = 3;
    Function0<void> deleter(+[] { ++deleted; });
    EXPECT_TRUE(throwsBadAllocFailingAfter(0, [&] { SharedPtr<int> p(&value, deleter); }));
    EXPECT_EQ(deleted, 1);
}

TEST(SharedPtrAllocationTest, CopyAndLockAllocateNothing) {
    SharedPtr<int> p(new int(1));
    WeakSharedPtr<int> weak(p);
    EXPECT_EQ(allocationsDuring([&] {
                  SharedPtr<int> copy = p;
                  SharedPtr<int> locked = weak.lock();
              }),
              0);
}

void noop() {}

TEST(SignalAllocationTest, EmissionAllocatesOnlyBeyondSixteenSlots) {
    struct Case {
        int slots;
        long allocations;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{16, 0}, Case{17, 1}}) {
        Signal0 signal;
        for (int i = 0; i < c.slots; ++i) signal.connect(&noop);
        EXPECT_EQ(allocationsDuring([&] { signal.emit(); }), c.allocations) << c.slots << " slots";
    }
}

TEST(SignalAllocationTest, FailedConnectLeavesTheSignalUsable) {
    Signal0 signal;
    int calls = 0;
    Function0<void> slot([&calls] { ++calls; });
    EXPECT_TRUE(throwsBadAllocFailingAfter(0, [&] { signal.connect(slot); }));
    EXPECT_TRUE(signal.empty());
    Connection c = signal.connect(slot);  // the mutex was released by the failed connect
    signal.emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kav::util
