#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "CountedObject.h"
#include "util/Bind.h"
#include "util/SharedPtr.h"

namespace kav::util {
namespace {

using test::Counters;
using test::PlainBase;

std::atomic<int> s_deleterCalls{0};

void countingDelete(PlainBase* object) {
    s_deleterCalls++;
    delete object;
}

SharedPtr<PlainBase> makeCounted(Counters& c) {
    auto* object = new PlainBase(c);
    return SharedPtr<PlainBase>(object, Function0<void>(bind(&countingDelete, object)));
}

// Starts the workers together so that they race the main thread.
class StartingGate {
public:
    void arriveAndWait() {
        _ready++;
        while (!_open.load()) std::this_thread::yield();
    }
    void openWhenReady(int workers) {
        while (_ready.load() < workers) std::this_thread::yield();
        _open = true;
    }

private:
    std::atomic<int> _ready{0};
    std::atomic<bool> _open{false};
};

// Several threads lock weak pointers while the main thread drops the last strong
// reference: every lock either wins (and sees a live object) or yields an empty
// pointer; the object and its control block are freed exactly once (the
// sanitizers report a second free, a use after free or a leak).
TEST(SharedPtrConcurrencyTest, WeakLockRacesLastStrongRelease) {
    constexpr int kRounds = 400;
    constexpr int kLockers = 3;
    Counters c;
    s_deleterCalls = 0;
    std::atomic<int> wins{0};
    std::atomic<int> deadObjectsSeen{0};
    for (int round = 0; round < kRounds; ++round) {
        SharedPtr<PlainBase> strong = makeCounted(c);
        std::vector<WeakSharedPtr<PlainBase>> weaks(kLockers, WeakSharedPtr<PlainBase>(strong));
        StartingGate gate;
        std::vector<std::thread> lockers;
        for (int i = 0; i < kLockers; ++i) {
            lockers.emplace_back([&, i] {
                gate.arriveAndWait();
                for (int attempt = 0; attempt < 8; ++attempt) {
                    SharedPtr<PlainBase> locked = weaks[i].lock();
                    if (!locked) break;
                    if (locked->mark != PlainBase::kAliveMark) deadObjectsSeen++;
                    wins++;
                }
                weaks[i] = WeakSharedPtr<PlainBase>();
            });
        }
        gate.openWhenReady(kLockers);
        strong.reset();
        for (auto& t : lockers) t.join();
        ASSERT_EQ(s_deleterCalls.load(), round + 1);
    }
    EXPECT_EQ(deadObjectsSeen.load(), 0);
    EXPECT_EQ(c.constructed.load(), kRounds);
    EXPECT_EQ(c.destroyed.load(), kRounds);
    EXPECT_EQ(s_deleterCalls.load(), kRounds);
    // Not asserted, but reported: how often a lock won the race.
    RecordProperty("lock_wins", wins.load());
}

// Copies of one pointer are made and dropped on several threads at once while
// other threads lock weak pointers to it.
TEST(SharedPtrConcurrencyTest, ConcurrentCopiesAndLocks) {
    constexpr int kThreads = 4;
    constexpr int kIterations = 5000;
    Counters c;
    s_deleterCalls = 0;
    {
        SharedPtr<PlainBase> shared = makeCounted(c);
        const WeakSharedPtr<PlainBase> weak(shared);
        StartingGate gate;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                gate.arriveAndWait();
                std::vector<SharedPtr<PlainBase>> held;
                for (int i = 0; i < kIterations; ++i) {
                    if (t % 2 == 0) {
                        held.push_back(shared);
                    } else {
                        WeakSharedPtr<PlainBase> mine(weak);
                        held.push_back(mine.lock());
                    }
                    if (held.size() > 16) held.clear();
                }
            });
        }
        gate.openWhenReady(kThreads);
        for (auto& t : threads) t.join();
        EXPECT_EQ(s_deleterCalls.load(), 0);
    }
    EXPECT_EQ(s_deleterCalls.load(), 1);
    EXPECT_EQ(c.destroyed.load(), 1);
}

}  // namespace
}  // namespace kav::util
