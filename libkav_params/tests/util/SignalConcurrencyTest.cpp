#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "util/Bind.h"
#include "util/SharedPtr.h"
#include "util/Signal.h"

namespace kav::util {
namespace {

// A receiver whose member function is connected through a SharedPtr, so that a
// slot copied by an emission just before its disconnect keeps it alive.
struct Receiver {
    Receiver(std::atomic<long>* delivered, std::atomic<int>* destroyed)
        : delivered(delivered), destroyed(destroyed) {}
    ~Receiver() { (*destroyed)++; }
    void onValue(int v) {
        total += v;
        *delivered += v;
    }
    std::atomic<long> total{0};
    std::atomic<long>* delivered;
    std::atomic<int>* destroyed;
};

// Emitters run while other threads connect and disconnect their own slots and
// drop their receivers. Every call reaches a live receiver, every receiver is
// destroyed once, and once every connection is gone an emission calls nothing.
TEST(SignalConcurrencyTest, ConnectDisconnectAndEmitFromManyThreads) {
    constexpr int kEmitters = 2;
    constexpr int kConnectors = 3;
    constexpr int kRounds = 300;
    Signal1<int> signal;
    std::atomic<long> delivered{0};
    std::atomic<int> destroyed{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int e = 0; e < kEmitters; ++e) {
        threads.emplace_back([&] {
            while (!stop.load()) signal.emit(1);
        });
    }
    std::vector<std::thread> connectors;
    for (int c = 0; c < kConnectors; ++c) {
        connectors.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                SharedPtr<Receiver> receiver(new Receiver(&delivered, &destroyed));
                Connection a = signal.connect(bind(&Receiver::onValue, receiver, arg<1>()));
                Connection b = signal.connect([](int) {});
                a.disconnect();
                b.disconnect();
            }
        });
    }
    for (auto& t : connectors) t.join();
    stop = true;
    for (auto& t : threads) t.join();
    EXPECT_TRUE(signal.empty());
    EXPECT_EQ(destroyed.load(), kConnectors * kRounds);
    const long before = delivered.load();
    signal.emit(1);
    EXPECT_EQ(delivered.load(), before);
}

// A slot that disconnects itself, on several emitting threads at once: the slot
// list stays consistent and the slot is never called after every emission that
// could have copied it has returned.
TEST(SignalConcurrencyTest, SlotDisconnectingItselfWhileOthersEmit) {
    constexpr int kEmitters = 4;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        Signal0 signal;
        std::atomic<int> calls{0};
        auto connection = std::make_shared<Connection>();
        std::atomic<bool> ready{false};
        // The connection is set before any thread emits, so every call finds it.
        *connection = signal.connect([&calls, weak = std::weak_ptr<Connection>(connection)] {
            calls++;
            if (auto c = weak.lock()) {
                Connection copy = *c;  // copies: several threads may disconnect at once
                copy.disconnect();
            }
        });
        ready = true;
        std::vector<std::thread> emitters;
        for (int e = 0; e < kEmitters; ++e) {
            emitters.emplace_back([&] {
                while (!ready.load()) std::this_thread::yield();
                signal.emit();
            });
        }
        for (auto& t : emitters) t.join();
        EXPECT_GE(calls.load(), 1);
        EXPECT_LE(calls.load(), kEmitters);
        EXPECT_TRUE(signal.empty());
        signal.emit();
        const int settled = calls.load();
        signal.emit();
        EXPECT_EQ(calls.load(), settled);
    }
}

}  // namespace
}  // namespace kav::util
