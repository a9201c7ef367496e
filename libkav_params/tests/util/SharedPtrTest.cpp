/*
 * Checks who owns an object held by SharedPtr, WeakSharedPtr and ScopedPtr, and when it is
 * destroyed. Most tests create counted objects and compare the constructed and destroyed counters
 * around each release; inner blocks end the life of the pointers before the counters are read.
 * Others cover custom deleters, ordering in sets, and pointers rebuilt from a raw address and an
 * existing count, where misuse must be reported and give an empty pointer.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "CountedObject.h"
#include "support/AssertionCapture.h"
#include "util/ScopedPtr.h"
#include "util/SharedPtr.h"

namespace kav::util {
namespace {

using test::Counters;
using test::PlainBase;
using test::PlainDerived;

TEST(SharedPtrTest, LastStrongReferenceDestroysObjectOnce) {
    Counters c;
    {
        SharedPtr<PlainBase> a(new PlainBase(c));
        SharedPtr<PlainBase> b = a;
        SharedPtr<PlainBase> d;
        d = b;
        a.reset();
        // Assigning an empty pointer releases b's reference just as reset() did for a, which
        // leaves d as the only owner.
        b = SharedPtr<PlainBase>();
        EXPECT_EQ(c.destroyed, 0);
        EXPECT_EQ(d->mark, PlainBase::kAliveMark);
    }
    EXPECT_EQ(c.constructed, 1);
    EXPECT_EQ(c.destroyed, 1);
}

TEST(SharedPtrTest, SelfAssignmentKeepsObjectAlive) {
    Counters c;
    SharedPtr<PlainBase> a(new PlainBase(c));
    SharedPtr<PlainBase>& alias = a;
    // a is the only owner, so an assignment that released the old reference before taking the new
    // one would destroy the object here.
    a = alias;
    a = std::move(alias);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->mark, PlainBase::kAliveMark);
    EXPECT_EQ(c.destroyed, 0);
}

TEST(SharedPtrTest, DerivedObjectIsDestroyedAsCreatedType) {
    Counters base;
    Counters derived;
    {
        // The pointer is given a PlainDerived* although it is typed on the base, and separate
        // counters tell whether both parts were destroyed.
        SharedPtr<PlainBase> p(new PlainDerived(base, derived));
        SharedPtr<PlainBase> q = copy(p);
        EXPECT_EQ(p, q);
    }
    EXPECT_EQ(base.destroyed, 1);
    EXPECT_EQ(derived.destroyed, 1);
}

TEST(SharedPtrTest, ConversionSharesTheCount) {
    Counters base;
    Counters derived;
    SharedPtr<PlainDerived> d(new PlainDerived(base, derived));
    SharedPtr<PlainBase> b = d;
    // Converting must join the existing count. A second count for the same object would destroy it
    // at d.reset() and again at b.reset().
    EXPECT_EQ(b.getCount(), d.getCount());
    d.reset();
    EXPECT_EQ(derived.destroyed, 0);
    b.reset();
    EXPECT_EQ(derived.destroyed, 1);
}

TEST(SharedPtrTest, NullPointerGivesEmptyPointer) {
    // The cast gives the null a pointer type, so the constructor taking an object pointer is
    // tested. No count is created for a null object.
    SharedPtr<PlainBase> p(static_cast<PlainBase*>(nullptr));
    EXPECT_FALSE(p);
    EXPECT_EQ(p.getCount(), nullptr);
    EXPECT_TRUE(p == nullptr);
}

TEST(SharedPtrTest, WeakLockAfterLastStrongReleaseIsEmpty) {
    Counters c;
    SharedPtr<PlainBase> strong(new PlainBase(c));
    WeakSharedPtr<PlainBase> weak(strong);
    {
        SharedPtr<PlainBase> locked = weak.lock();
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked.get(), strong.get());
        strong.reset();
        EXPECT_EQ(c.destroyed, 0) << "a locked pointer keeps the object alive";
    }
    EXPECT_EQ(c.destroyed, 1);
    EXPECT_FALSE(weak.lock());
    // empty() tells whether the weak pointer was ever attached to an object, not whether that
    // object is still alive; only lock() answers that.
    EXPECT_FALSE(weak.empty());
    // Dropping the weak pointer frees the control block; the leak checker would
    // report it otherwise.
}

TEST(SharedPtrTest, EmptyWeakPointerLocksToEmpty) {
    WeakSharedPtr<PlainBase> weak;
    EXPECT_TRUE(weak.empty());
    EXPECT_FALSE(weak.lock());
}

// An object that holds a weak pointer to itself: its destructor, run by the
// deleter, drops a weak reference while the control block must stay alive.
struct SelfReferencing {
    WeakSharedPtr<SelfReferencing> self;
    std::vector<WeakSharedPtr<SelfReferencing>> more;
};

TEST(SharedPtrTest, DeleterMayDropWeakPointersToItsObject) {
    SharedPtr<SelfReferencing> p(new SelfReferencing);
    p->self = p;
    p->more.assign(3, WeakSharedPtr<SelfReferencing>(p));
    // This release destroys the object, whose destructor drops four weak references, one in self
    // and three in more. They are the last ones, so the control block must survive until the
    // release itself is finished.
    p.reset();  // the address sanitizer catches any use of a freed control block
    SUCCEED();
}

TEST(SharedPtrTest, CustomDeleterRunsOnceOnLastRelease) {
    // A static variable needs no capture. It is set to zero separately so that repeated runs in
    // one process start equal.
    static int calls;
    calls = 0;
    int value = 7;
    {
        // value lives on the stack, so the deleter only counts and must not free anything.
        SharedPtr<int> p(&value, Function0<void>([] { ++calls; }));
        SharedPtr<int> q = p;
        EXPECT_EQ(*q, 7);
    }
    EXPECT_EQ(calls, 1);
}

TEST(SharedPtrTest, ThrowingDeleterPropagatesAndLeavesObjectDead) {
    int value = 1;
    SharedPtr<int> p(&value, Function0<void>([] { throw std::runtime_error("deleter failed"); }));
    WeakSharedPtr<int> weak(p);
    // The exception leaves reset(), yet the strong reference must already be given up, since the
    // lock below has to fail.
    EXPECT_THROW(p.reset(), std::runtime_error);
    EXPECT_FALSE(weak.lock());
}

TEST(SharedPtrTest, SetOfSharedPointersIsOrderedByAddress) {
    Counters c;
    std::vector<SharedPtr<PlainBase>> objects;
    for (int i = 0; i < 5; ++i) objects.emplace_back(new PlainBase(c));
    std::set<SharedPtr<PlainBase>> set(objects.begin(), objects.end());
    // A second pointer to an object already in the set compares equivalent, so the size stays 5.
    set.insert(objects[2]);
    ASSERT_EQ(set.size(), 5u);
    const PlainBase* previous = nullptr;
    for (const auto& p : set) {
        EXPECT_LT(previous, p.get());
        previous = p.get();
    }
}

TEST(SharedPtrTest, WeakOrderingSurvivesObjectDeath) {
    Counters c;
    SharedPtr<PlainBase> a(new PlainBase(c));
    SharedPtr<PlainBase> b(new PlainBase(c));
    WeakSharedPtr<PlainBase> wa(a);
    WeakSharedPtr<PlainBase> wa2(a);
    WeakSharedPtr<PlainBase> wb(b);
    const bool before = wa < wb;
    a.reset();
    // The order must not depend on the object being alive, or a set of weak pointers would be
    // corrupted when one of them expires.
    EXPECT_EQ(wa < wb, before);
    EXPECT_FALSE(wa < wa2);
    EXPECT_FALSE(wa2 < wa);
    // wa and wa2 refer to the same object and neither is less than the other, so three entries
    // leave two elements.
    std::set<WeakSharedPtr<PlainBase>> set{wa, wa2, wb};
    EXPECT_EQ(set.size(), 2u);
}

TEST(SharedPtrTest, PointerFromCountWithoutObjectIsReportedAndEmpty) {
    Counters c;
    SharedPtr<PlainBase> owner(new PlainBase(c));
    {
        // The expected text is the failed condition. The block ends the expectation before the
        // valid case below, where no assertion may occur.
        kav::test::ExpectAssertion expected("!_count || obj");
        SharedPtr<PlainBase> broken(nullptr, owner.getCount());
        EXPECT_FALSE(broken);
        EXPECT_EQ(broken.getCount(), nullptr);
    }
    // An address together with its own count joins the existing ownership, so the object outlives
    // owner and is destroyed by fine.
    SharedPtr<PlainBase> fine(owner.get(), owner.getCount());
    owner.reset();
    EXPECT_EQ(c.destroyed, 0);
    fine.reset();
    EXPECT_EQ(c.destroyed, 1);
}

TEST(SharedPtrTest, PointerFromCountOfDestroyedObjectDoesNotReviveIt) {
    Counters c;
    SharedPtr<PlainBase> owner(new PlainBase(c));
    PlainBase* raw = owner.get();
    WeakSharedPtr<PlainBase> weak(owner);  // keeps the control block
    // This plain pointer to the count stays valid after owner.reset() only because weak still
    // holds the control block.
    SharedPtrCount* count = owner.getCount();
    owner.reset();
    ASSERT_EQ(c.destroyed, 1);
    {
        kav::test::ExpectAssertion expected("!_count || _count->isReferenced()");
        // raw is dangling by now and is only passed on, not read. With no strong reference left
        // the result must be empty; taking a new one would destroy the object a second time.
        SharedPtr<PlainBase> revived(raw, count);
        EXPECT_FALSE(revived);
    }
    EXPECT_FALSE(weak.lock());
    EXPECT_EQ(c.destroyed, 1);
}

TEST(ScopedPtrTest, DestroysItsObject) {
    Counters c;
    {
        ScopedPtr<PlainBase> p(new PlainBase(c));
        EXPECT_EQ(p->mark, PlainBase::kAliveMark);
    }
    EXPECT_EQ(c.destroyed, 1);
}

}  // namespace
}  // namespace kav::util
