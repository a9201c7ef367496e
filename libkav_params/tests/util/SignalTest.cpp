/*
 * Checks how signals call their connected slots and how connections remove them again. Slots run
 * from the newest to the oldest, and an emission works on the set of slots it started with, so
 * slots may connect, disconnect or emit while it runs. Most tests attach a Recorder or a counting
 * lambda, emit, and compare the recorded calls. The AutoConnection tests then check disconnecting
 * on destruction, which depends on the last copy, an optional tracked object and whether the
 * signal still exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/AssertionCapture.h"
#include "util/Bind.h"
#include "util/Signal.h"

namespace kav::util {
namespace {

// Records the order in which slots run.
struct Recorder {
    std::vector<std::string> calls;
    void record(const std::string& name) { calls.push_back(name); }
};

// The binder keeps its own copy of name but only the address of recorder, so recorder must be
// alive at every emission. Callers may ignore the result, because dropping a plain Connection
// leaves the slot connected.
Connection connectNamed(Signal0& signal, Recorder& recorder, const std::string& name) {
    return signal.connect(bind(&Recorder::record, &recorder, name));
}

TEST(SignalTest, EmptySignalCallsNothing) {
    Signal0 signal;
    EXPECT_TRUE(signal.empty());
    signal.emit();
    Signal2<int, std::string> two;
    two.emit(1, "x");
    EXPECT_TRUE(two.empty());
}

TEST(SignalTest, SlotsRunInReverseOrderOfConnection) {
    // 3 slots use the in-place copies, 17 the heap copies.
    for (int count : {3, 16, 17, 40}) {
        Signal0 signal;
        Recorder recorder;
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            connectNamed(signal, recorder, std::to_string(i));
            // Inserting at the front builds the reversed order: three slots give "2", "1", "0".
            expected.insert(expected.begin(), std::to_string(i));
        }
        EXPECT_FALSE(signal.empty());
        signal.emit();
        EXPECT_EQ(recorder.calls, expected) << count << " slots";
    }
}

TEST(SignalTest, EverySlotReceivesTheSameArguments) {
    Signal2<int, std::string> signal;
    std::vector<const std::string*> seen;
    std::vector<int> values;
    for (int i = 0; i < 3; ++i) {
        signal.connect([&](int v, const std::string& s) {
            values.push_back(v);
            // Stores the address rather than the text, so the test can prove that all slots saw
            // one and the same string object instead of equal copies.
            seen.push_back(&s);
        });
    }
    const std::string text = "shared";
    signal.emit(5, text);
    EXPECT_EQ(values, (std::vector<int>{5, 5, 5}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]);
}

TEST(SignalTest, DisconnectRemovesExactlyItsSlot) {
    Signal1<int> signal;
    std::vector<int> calls;
    Connection a = signal.connect([&](int v) { calls.push_back(10 + v); });
    Connection b = signal.connect([&](int v) { calls.push_back(20 + v); });
    Connection c = signal.connect([&](int v) { calls.push_back(30 + v); });
    b.disconnect();
    EXPECT_FALSE(b.connected());
    signal.emit(1);
    // The newest slot runs first and gives 30 + 1, the removed one would have given 21, and the
    // oldest gives 10 + 1.
    EXPECT_EQ(calls, (std::vector<int>{31, 11}));
    a.disconnect();
    c.disconnect();
    EXPECT_TRUE(signal.empty());
}

TEST(SignalTest, SecondDisconnectThroughACopyRemovesNothing) {
    Signal0 signal;
    Recorder recorder;
    Connection first = connectNamed(signal, recorder, "first");
    Connection copy = first;
    connectNamed(signal, recorder, "second");
    first.disconnect();
    copy.disconnect();  // its slot is gone; the other slot stays
    signal.emit();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"second"}));
}

TEST(SignalTest, DisconnectOfEmptyConnectionIsReported) {
    Connection none;
    EXPECT_FALSE(none.connected());
    // Disconnecting an empty connection is a reported misuse, unlike a second disconnect of a
    // connection that once had a slot, which quietly does nothing.
    kav::test::ExpectAssertion expected("_disconnector");
    none.disconnect();
}

TEST(SignalTest, DisconnectAfterSignalIsGoneDoesNothing) {
    Connection connection;
    {
        Signal0 signal;
        connection = signal.connect([] {});
    }
    connection.disconnect();  // the address sanitizer reports any use of the freed signal
    EXPECT_FALSE(connection.connected());
}

TEST(SignalTest, SlotThatDisconnectsItselfRunsOnceAndNeverAgain) {
    Signal0 signal;
    int calls = 0;
    auto connection = std::make_shared<Connection>();
    *connection = signal.connect([&calls, connection] {
        ++calls;
        // This removes the slot while its own closure is running, so the closure must stay alive
        // until the call returns.
        connection->disconnect();
    });
    Recorder recorder;
    connectNamed(signal, recorder, "other");
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, 1);
    // "other" was connected later and so runs before the slot that removes itself; it must be
    // called in both emissions.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"other", "other"}));
    *connection = Connection();  // breaks the cycle between the closure and its connection
}

TEST(SignalTest, SlotDisconnectedDuringEmissionStillRunsInThatEmission) {
    Signal0 signal;
    Recorder recorder;
    Connection later = connectNamed(signal, recorder, "later");  // runs second
    // Being connected last, this slot runs first and removes "later" before its turn comes.
    // "later" is still called, because the emission already holds its slots.
    signal.connect([&] {                                         // runs first
        // The slot runs again in the second emission, when the connection is already gone.
        if (later.connected()) later.disconnect();
    });
    signal.emit();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"later"}));
    signal.emit();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"later"}));
}

TEST(SignalTest, SlotConnectedDuringEmissionRunsFromTheNextOne) {
    Signal0 signal;
    Recorder recorder;
    bool connected = false;
    signal.connect([&] {
        // Without this flag each emission would add another "new" slot, and the recorded calls
        // would no longer show which emission ran it.
        if (!connected) {
            connected = true;
            connectNamed(signal, recorder, "new");
        }
    });
    signal.emit();
    EXPECT_TRUE(recorder.calls.empty());
    signal.emit();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"new"}));
}

TEST(SignalTest, SlotMayEmitTheSignalAgain) {
    Signal1<int> signal;
    std::vector<int> depths;
    signal.connect([&](int depth) {
        depths.push_back(depth);
        // Each call emits from inside the running emission, and the check ends the recursion at
        // depth 3. The depth is stored before the nested emit, so the values appear in rising
        // order.
        if (depth < 3) signal.emit(depth + 1);
    });
    signal.emit(0);
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 2, 3}));
}

TEST(SignalTest, ThrowingSlotStopsTheEmissionAndKeepsTheSlots) {
    Signal0 signal;
    Recorder recorder;
    connectNamed(signal, recorder, "after");
    signal.connect([] { throw std::runtime_error("slot failed"); });
    connectNamed(signal, recorder, "before");
    // Slots run newest first: "before" is recorded, the middle slot throws, and "after" is never
    // reached. The second emission repeats this exactly, which shows that the exception removed no
    // slot.
    EXPECT_THROW(signal.emit(), std::runtime_error);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"before"}));
    EXPECT_THROW(signal.emit(), std::runtime_error);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"before", "before"}));
}

TEST(AutoConnectionTest, LastCopyDisconnects) {
    Signal0 signal;
    Recorder recorder;
    auto first = std::make_unique<AutoConnection>(connectNamed(signal, recorder, "auto"));
    // Both copies stand for one connection. Destroying the first must leave the slot in place, and
    // only the second one's end removes it.
    auto second = std::make_unique<AutoConnection>(*first);
    first.reset();
    signal.emit();
    EXPECT_EQ(recorder.calls.size(), 1u);
    second.reset();
    signal.emit();
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_TRUE(signal.empty());
}

TEST(AutoConnectionTest, ExpiredTrackerLeavesTheSlotAlone) {
    Signal0 signal;
    Recorder recorder;
    SharedPtr<unsigned long> tracked(new unsigned long(1));
    {
        AutoConnection connection;
        connection.setupConn(connectNamed(signal, recorder, "tracked"),
                             WeakSharedPtr<unsigned long>(tracked));
        // The tracked object dies before the AutoConnection does, and an expired tracker means
        // that the destructor leaves the slot connected.
        tracked.reset();
    }
    signal.emit();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"tracked"}));
}

TEST(AutoConnectionTest, LiveTrackerDisconnects) {
    Signal0 signal;
    Recorder recorder;
    // Declared outside the block, so the tracked object is still alive when the AutoConnection is
    // destroyed and the slot is removed.
    SharedPtr<unsigned long> tracked(new unsigned long(1));
    {
        AutoConnection connection;
        connection.setupConn(connectNamed(signal, recorder, "tracked"),
                             WeakSharedPtr<unsigned long>(tracked));
    }
    EXPECT_TRUE(signal.empty());
}

TEST(AutoConnectionTest, OutlivingTheSignalIsSafe) {
    auto signal = std::make_unique<Signal0>();
    AutoConnection connection(signal->connect([] {}));
    // The signal goes first, so the AutoConnection's destructor runs at the end of the test with
    // nothing left to disconnect from.
    signal.reset();
    SUCCEED();  // destroying the AutoConnection now must not touch the freed signal
}

TEST(AutoConnectionTest, NotConnectedConnectionIsReported) {
    kav::test::ExpectAssertion notConnected("c.connected()");
    kav::test::ExpectAssertion emptyOnDestroy("_disconnector");
    // One object causes both reports: its constructor finds the connection not connected, and its
    // destructor then disconnects an empty one. The expectations are declared earlier and are
    // therefore destroyed later, so they are still in place for the second report.
    AutoConnection connection{Connection()};
}

}  // namespace
}  // namespace kav::util
