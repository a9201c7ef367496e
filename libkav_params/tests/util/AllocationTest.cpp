// Tests that need to observe or fail heap allocations. This executable replaces
// the global operator new/delete with versions that count allocations and can
// be told to fail the n-th allocation from now.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "CountedObject.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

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
    // The constructor makes one allocation, the control block (the deleter is
    // kept inside it); failing it must destroy the object and throw.
    test::Counters c;
    auto* object = new test::PlainBase(c);
    EXPECT_TRUE(throwsBadAllocFailingAfter(0, [&] { SharedPtr<test::PlainBase> p(object); }));
    EXPECT_EQ(c.destroyed, 1);
}

TEST(SharedPtrAllocationTest, OwningAnObjectAllocatesOnlyTheControlBlock) {
    test::Counters c;
    auto* object = new test::PlainBase(c);
    EXPECT_EQ(allocationsDuring([&] { SharedPtr<test::PlainBase> p(object); }), 1);
    EXPECT_EQ(c.destroyed, 1);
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

struct Listener {
    int calls = 0;
    void hear() { ++calls; }
    void hearValue(int) { ++calls; }
    int add(int a, int b) { return a + b + calls; }
};

// Binders of a free or member function with an object pointer and a value are
// kept inside the function; only callables larger than that go to the heap.
TEST(FunctionAllocationTest, SmallCallablesAreKeptWithoutAllocation) {
    Listener listener;
    struct Case {
        const char* what;
        Function0<void> function;
        long copyAllocations;
    };
    const char big[Function0<void>::inlineSize + 1] = {};
    const Case cases[] = {
        {"function pointer", Function0<void>(&noop), 0},
        {"member binder", Function0<void>(bind(&Listener::hear, &listener)), 0},
        {"member binder with a value", Function0<void>(bind(&Listener::hearValue, &listener, 3)),
         0},
        {"small closure", Function0<void>([&listener] { listener.hear(); }), 0},
        {"large closure", Function0<void>([big] { (void)big; }), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allocationsDuring([&] {
                      Function0<void> copy = c.function;
                      Function0<void> moved = std::move(copy);
                      moved();
                  }),
                  c.copyAllocations)
            << c.what;
    }
    EXPECT_EQ(allocationsDuring([&] {
                  Function2<int, int, int> f(bind(&Listener::add, &listener, arg<1>(), arg<2>()));
              }),
              0);
}

// A heap copy that cannot be made leaves the target function as it was.
TEST(FunctionAllocationTest, FailedCopyOfAHeapCallableThrowsAndKeepsTheTarget) {
    const char big[Function0<int>::inlineSize + 1] = {5};
    Function0<int> large([big] { return int(big[0]); });
    Function0<int> target(+[] { return 1; });
    EXPECT_TRUE(throwsBadAllocFailingAfter(0, [&] { target = large; }));
    EXPECT_EQ(target(), 1);
    EXPECT_EQ(large(), 5);
}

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

TEST(SignalAllocationTest, EmissionToMemberSlotsAllocatesNothing) {
    Listener listener;
    Signal1<int> signal;
    for (int i = 0; i < 3; ++i) signal.connect(bind(&Listener::hearValue, &listener, arg<1>()));
    EXPECT_EQ(allocationsDuring([&] { signal.emit(4); }), 0);
    EXPECT_EQ(listener.calls, 3);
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
