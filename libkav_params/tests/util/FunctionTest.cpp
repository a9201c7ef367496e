/*
 * Checks the function wrappers Function0 to Function2 together with bind, which packs a target,
 * stored values and arg placeholders into one callable. The tests move from empty wrappers and
 * plain function pointers to every mix of stored values and placeholders, then to ownership: what
 * copying, moving, swapping and clearing a function does to the callable inside it. Small helper
 * functions and counting types make each effect visible as a number, either the returned result or
 * a count of live objects or copies. The last tests bind strong and weak pointers to show who
 * keeps the target object alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CountedObject.h"
#include "util/Bind.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::util {
namespace {

// A void function returns nothing to compare, so remember() leaves its argument here for the test
// to read.
int s_lastValue = 0;

int twice(int a) { return 2 * a; }
int sub(int a, int b) { return a - b; }
// Each single-digit argument lands in its own decimal place, so a swapped or lost argument changes
// the result: combine3(7, 1, 2) is 712, while combine3(7, 2, 1) is 721.
int combine3(int a, int b, int c) { return a * 100 + b * 10 + c; }
int combine4(int a, int b, int c, int d) { return a * 1000 + b * 100 + c * 10 + d; }
int combine8(int a, int b, int c, int d, int e, int f, int g, int h) {
    return ((((((a * 10 + b) * 10 + c) * 10 + d) * 10 + e) * 10 + f) * 10 + g) * 10 + h;
}
int constant() { return 42; }
void remember(int v) { s_lastValue = v; }

// The non-zero base goes into every result, which shows that a bound member function really
// reached its object. get() is const so that it can be bound through a pointer to const.
struct Calculator {
    virtual ~Calculator() = default;
    int base = 5;
    int get() const { return base; }
    virtual int add(int a) { return base + a; }
    int add2(int a, int b) { return base + a + b; }
    int add3(int a, int b, int c) { return base + a + b + c; }
    int add7(int a, int b, int c, int d, int e, int f, int g) {
        return base + a + b + c + d + e + f + g;
    }
};

// Gives a different number from the base version for the same argument, so a test can tell which
// override ran.
struct Doubler : Calculator {
    int add(int a) override { return 2 * (base + a); }
};

TEST(FunctionTest, EmptyFunctionsYieldDefaultResults) {
    Function0<int> number;
    Function1<bool, int> predicate;
    Function0<SharedPtr<int>> factory;
    Function2<void, int, int> action;
    EXPECT_FALSE(number);
    EXPECT_EQ(number(), 0);
    EXPECT_FALSE(predicate(3));
    EXPECT_FALSE(factory());
    action(1, 2);  // does nothing
}

TEST(FunctionTest, PlainFunctionPointers) {
    Function1<int, int> f(&twice);
    Function2<int, int, int> g = &sub;
    ASSERT_TRUE(f);
    EXPECT_EQ(f(21), 42);
    EXPECT_EQ(g(10, 3), 7);
    Function1<int, int> copyOfF = f;
    EXPECT_EQ(copyOfF(4), 8);
    int (*none)(int) = nullptr;
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // between the template arguments. A null function pointer must give an empty function, not one
    // that would call through null.
    EXPECT_FALSE((Function1<int, int>(none)));
}

// Every binder pattern: stored values and placeholders in each position.
TEST(FunctionTest, BindPatternsPlaceValuesAndArgumentsInOrder) {
    Calculator calc;
    const Calculator& constCalc = calc;
    struct Case {
        const char* pattern;
        // Each bind call yields its own type; storing them all as Function2 lets one table and one
        // loop cover them.
        Function2<int, int, int> function;
        int expected;  // for call arguments (1, 2)
    };
    // A digit in a pattern name is the placeholder used at that position and x is a stored value.
    // With the call (1, 2), "21" gives sub(2, 1) = 1, "mf4" gives 5 + 1 + 2 + 100 = 108, and "mf8"
    // gives 5 + five ones + 1 + 2 = 13.
    const Case cases[] = {
        {"f0", bind(&constant), 42},
        {"x", bind(&twice, 8), 16},
        {"1", bind(&twice, arg<1>()), 2},
        {"2", bind(&twice, arg<2>()), 4},
        {"xx", bind(&sub, 9, 4), 5},
        {"x1", bind(&sub, 9, arg<1>()), 8},
        {"21", bind(&sub, arg<2>(), arg<1>()), 1},
        {"xx1", bind(&combine3, 7, 8, arg<1>()), 781},
        {"x12", bind(&combine3, 7, arg<1>(), arg<2>()), 712},
        {"x12x", bind(&combine4, 7, arg<1>(), arg<2>(), 9), 7129},
        {"xxxx", bind(&combine4, 1, 2, 3, 4), 1234},
        {"xxxxxxxx", bind(&combine8, 1, 2, 3, 4, 5, 6, 7, 8), 12345678},
        {"mf1", bind(&Calculator::get, &constCalc), 5},
        {"mf2", bind(&Calculator::add, &calc, arg<2>()), 7},
        {"mf3", bind(&Calculator::add2, &calc, arg<1>(), 10), 16},
        {"mf4", bind(&Calculator::add3, &calc, arg<1>(), arg<2>(), 100), 108},
        {"mf8", bind(&Calculator::add7, &calc, 1, 1, 1, 1, 1, arg<1>(), arg<2>()), 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.function(1, 2), c.expected) << c.pattern;
    }
}

TEST(FunctionTest, BinderWithoutPlaceholdersFitsEveryArity) {
    Function0<int> f0 = bind(&sub, 5, 1);
    // The call arguments may have types unrelated to the target's parameters, because without a
    // placeholder they are accepted and dropped.
    Function1<int, std::string> f1 = bind(&sub, 5, 1);
    Function2<int, double, int> f2 = bind(&sub, 5, 1);
    EXPECT_EQ(f0(), 4);
    EXPECT_EQ(f1("ignored"), 4);
    EXPECT_EQ(f2(0.5, 9), 4);
}

TEST(FunctionTest, MemberBinderDispatchesVirtually) {
    Doubler d;
    Calculator* asBase = &d;
    // The member pointer names Calculator::add, but the object is a Doubler, so the override must
    // run: 2 * (5 + 1) = 12. A call fixed to the base version would give 6.
    Function1<int, int> f = bind(&Calculator::add, asBase, arg<1>());
    EXPECT_EQ(f(1), 12);
}

TEST(FunctionTest, VoidFunctionDropsTheResult) {
    // The target returns int while the function's result type is void; this must compile and
    // discard the value.
    Function1<void, int> f = bind(&twice, arg<1>());
    f(3);
    Function1<void, int> g = bind(&remember, arg<1>());
    g(17);
    EXPECT_EQ(s_lastValue, 17);
}

TEST(FunctionTest, ClosuresAreCopiedWithTheFunction) {
    int calls = 0;
    // calls is captured by reference and is shared by all copies of the closure, while n lives
    // inside the closure, so each copied function counts on its own.
    Function0<int> counter = [&calls, n = 0]() mutable {
        ++calls;
        return ++n;
    };
    EXPECT_EQ(counter(), 1);
    // The copy is taken when n is 1, so both functions return 2 on their next call. Two calls
    // through each make calls 4, and the moved function goes on from n = 3 to return 4.
    Function0<int> copy = counter;  // copies the closure with its state
    EXPECT_EQ(counter(), 2);
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(calls, 4);
    Function0<int> moved = std::move(copy);
    EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
    EXPECT_EQ(moved(), 4);
}

// A callable of a chosen size that counts its live copies and reports the value
// it was made with; Size decides whether a function keeps it inline or on the heap.
template <std::size_t Size>
struct SizedCallable {
    SizedCallable(int value, int* alive) : value(value), alive(alive) { ++*alive; }
    SizedCallable(const SizedCallable& other) : value(other.value), alive(other.alive) { ++*alive; }
    // A moved-from callable still runs its destructor, which decrements the count, so a move has
    // to count as a new live object too.
    SizedCallable(SizedCallable&& other) noexcept : value(other.value), alive(other.alive) {
        ++*alive;
    }
    ~SizedCallable() { --*alive; }
    // Without assignment, a function can only take over a callable by constructing a new one; code
    // that assigned onto the old one would not compile.
    SizedCallable& operator=(const SizedCallable&) = delete;
    int operator()() const { return value; }
    int value;
    int* alive;
    char padding[Size - sizeof(int) - sizeof(int*)] = {};
};
using SmallCallable = SizedCallable<Function0<int>::inlineSize>;
using LargeCallable = SizedCallable<Function0<int>::inlineSize + 8>;

// Copies, moves, swaps and assignments between functions holding inline, heap,
// function-pointer or no callables keep every value with its function and
// destroy every held copy exactly once.
TEST(FunctionTest, StorageKindsSurviveCopyMoveSwapAndAssignment) {
    int alive = 0;
    {
        // The vector holds copies of the listed entries, and the temporaries are gone once it is
        // built. The four results 1, 2, 42 and 0 differ, so a callable that ends up in the wrong
        // function shows.
        const std::vector<std::pair<const char*, Function0<int>>> kinds = {
            {"inline", SmallCallable(1, &alive)},
            {"heap", LargeCallable(2, &alive)},
            {"pointer", &constant},
            {"empty", Function0<int>()},
        };
        // The nested loops try all 16 ordered pairs, including each kind with itself.
        for (const auto& [nameA, a] : kinds) {
            for (const auto& [nameB, b] : kinds) {
                SCOPED_TRACE(std::string(nameA) + " with " + std::string(nameB));
                Function0<int> x = a;
                Function0<int> y = b;
                x.swap(y);
                EXPECT_EQ(x(), b());
                EXPECT_EQ(y(), a());
                Function0<int> moved = std::move(x);
                EXPECT_FALSE(x);  // NOLINT(bugprone-use-after-move): a moved-from function is empty
                EXPECT_EQ(moved(), b());
                // After the swap y still holds a's callable, so this assignment has to destroy one
                // callable before or while taking the other; a missed destruction shows in the
                // alive count below.
                y = moved;
                EXPECT_EQ(y(), b());
                EXPECT_EQ(moved(), b());
                y = std::move(moved);
                EXPECT_EQ(y(), b());
                y = a;
                EXPECT_EQ(y(), a());
                y.clear();
                EXPECT_TRUE(y.empty());
            }
        }
        EXPECT_EQ(alive, 2);  // the two callables held by the table
    }
    EXPECT_EQ(alive, 0);
}

// A function may be moved or assigned to itself without losing its callable.
TEST(FunctionTest, SelfAssignmentAndSelfSwapKeepTheCallable) {
    int alive = 0;
    // The elements of the braced list are const, so f is a copy that the body may change. The list
    // itself is destroyed after the loop, which is why alive is checked only then.
    for (Function0<int> f :
         {Function0<int>(SmallCallable(7, &alive)), Function0<int>(LargeCallable(8, &alive))}) {
        const int expected = f();
        // The alias makes both sides of each operation the same object. An assignment that cleared
        // its target first would lose the callable it was about to take.
        Function0<int>& same = f;
        f = same;
        f = std::move(same);
        f.swap(same);
        EXPECT_EQ(f(), expected);
    }
    EXPECT_EQ(alive, 0);
}

// Counts the copies of a stored value.
struct CopyCounter {
    explicit CopyCounter(int* copies) : copies(copies) {}
    // Declaring a copy constructor suppresses the implicit move constructor, so a move of this
    // type also lands here and is counted.
    CopyCounter(const CopyCounter& other) : copies(other.copies) { ++*copies; }
    CopyCounter& operator=(const CopyCounter&) = default;
    int* copies;
};

int takeByValue(CopyCounter) { return 1; }
int takeByReference(const CopyCounter&) { return 2; }

TEST(FunctionTest, StoredValuesAreCopiedWithTheFunctionAndPerByValueCall) {
    int copies = 0;
    CopyCounter counter(&copies);
    Function0<int> byRef = bind(&takeByReference, counter);
    // Binding may copy the value more than once on its way into the function, so later checks
    // compare with this baseline instead of a fixed number.
    const int afterBind = copies;
    EXPECT_EQ(byRef(), 2);
    EXPECT_EQ(byRef(), 2);
    EXPECT_EQ(copies, afterBind) << "a const-reference parameter sees the binder's own copy";
    Function0<int> again = byRef;
    EXPECT_EQ(copies, afterBind + 1) << "copying the function copies the stored value";

    copies = 0;
    Function0<int> byValue = bind(&takeByValue, counter);
    // Drops the copies made while binding, so that only those made by the two calls remain.
    copies = 0;
    byValue();
    byValue();
    EXPECT_EQ(copies, 2) << "a by-value parameter gets its own copy for each call";
}

// Takes the pointer by reference, so the call adds no owner and the binder's stored copy is the
// one that counts.
int readShared(const SharedPtr<test::PlainBase>& p) { return p->mark; }

TEST(FunctionTest, BoundSharedPointerKeepsObjectAliveUntilLastFunctionGoes) {
    test::Counters c;
    Function0<int> first;
    {
        SharedPtr<test::PlainBase> object(new test::PlainBase(c));
        first = bind(&readShared, object);
    }
    Function0<int> second = first;
    // Replacing first destroys its binder and the strong reference in it. The object survives
    // through the separate copy in second, until clear() drops that one as well.
    first = Function0<int>();
    EXPECT_EQ(c.destroyed, 0);
    EXPECT_EQ(second(), test::PlainBase::kAliveMark);
    second.clear();
    EXPECT_EQ(c.destroyed, 1);
}

TEST(FunctionTest, MemberBinderOnSharedPointerKeepsObjectAlive) {
    Function1<int, int> f;
    {
        SharedPtr<Calculator> calc(new Calculator);
        // Here the object argument itself is a SharedPtr, so the binder becomes an owner. Once
        // calc leaves the block, f alone keeps the Calculator alive, and f(1) is 5 + 1 = 6.
        f = bind(&Calculator::add, calc, arg<1>());
    }
    EXPECT_EQ(f(1), 6);
}

TEST(FunctionTest, BoundWeakPointerKeepsNothingAlive) {
    test::Counters c;
    SharedPtr<test::PlainBase> object(new test::PlainBase(c));
    // The unary plus turns the captureless lambda into a plain function pointer, the kind of
    // target bind receives in the tests above. The stored weak pointer does not count as an owner,
    // so object.reset() destroys the object and the next lock fails.
    Function0<bool> stillThere = bind(
        +[](const WeakSharedPtr<test::PlainBase>& w) { return static_cast<bool>(w.lock()); },
        WeakSharedPtr<test::PlainBase>(object));
    EXPECT_TRUE(stillThere());
    object.reset();
    EXPECT_EQ(c.destroyed, 1);
    EXPECT_FALSE(stillThere());
}

}  // namespace
}  // namespace kav::util
