/*
 * Checks how a ScratchPad gives each thread its own slot with a small inline buffer and, on
 * demand, a larger one. The tests follow a slot from first use through growth of the array to its
 * reuse after a shutdown notice, then repeat the use concurrently on the global pad. Buffers are
 * written over their full size so that a memory checker can notice a short one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "thread/ScratchPad.h"
#include "thread/ThreadUtil.h"

using kav::thread::ScratchPad;

TEST(ScratchPad, SmallRequestsShareTheSlotBufferAndLargeOnesGrowOnlyWhenNeeded) {
    ScratchPad pad;
    EXPECT_EQ(pad.capacity(), 0u);
    char* small = pad.getBuffer(10);
    // The capacity counts slots, not bytes: the first request makes 8 of them.
    EXPECT_EQ(pad.capacity(), 8u);
    // 1023 is the largest request the inline buffer serves; 1024 already goes to the large one.
    EXPECT_EQ(pad.getBuffer(1023), small);
    char* large = pad.getBuffer(1024);
    EXPECT_NE(large, small);
    std::memset(large, 'x', 1024);  // the whole size is usable (checked by ASan)
    char* larger = pad.getBuffer(2000);
    std::memset(larger, 'y', 2000);
    EXPECT_EQ(pad.getBuffer(1500), larger);
    EXPECT_EQ(pad.getBuffer(5), small);
}

TEST(ScratchPad, NinthThreadGrowsTheSlotArray) {
    ScratchPad pad;
    std::vector<char*> buffers;
    for (int t = 0; t < 9; ++t) {
        // Joined at once, so the threads run one after another and push_back needs no lock.
        std::thread([&] { buffers.push_back(pad.getBuffer(16)); }).join();
        EXPECT_EQ(pad.capacity(), t < 8 ? 8u : 16u) << "after thread " << t;
    }
    // The threads have ended, but no shutdown was notified, so their slots stay taken and no
    // buffer is handed out twice.
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        for (std::size_t j = i + 1; j < buffers.size(); ++j) EXPECT_NE(buffers[i], buffers[j]);
    }
}

TEST(ScratchPad, ShutdownFreesTheSlotForTheNextThread) {
    ScratchPad pad;
    char* firstSmall = nullptr;
    int firstNumber = 0;
    std::thread([&] {
        // Must be read on the thread itself, as the main thread needs this number later to release
        // the slot.
        firstNumber = kav::thread::getThreadId();
        firstSmall = pad.getBuffer(8);
        std::memset(pad.getBuffer(4096), 'z',
                    4096);  // a large buffer, freed at shutdown (ASan leak check)
    }).join();

    pad.notifyThreadShutdown(-12345);  // owns nothing: no change
    char* stranger = nullptr;
    std::thread([&] { stranger = pad.getBuffer(8); }).join();
    EXPECT_NE(stranger, firstSmall);

    pad.notifyThreadShutdown(firstNumber);
    std::thread([&] {
        EXPECT_EQ(pad.getBuffer(100), firstSmall);  // reuses the freed slot and its inline buffer
        char* large = pad.getBuffer(2048);
        std::memset(large, 'q', 2048);
    }).join();
}

TEST(ScratchPad, ThreadsUseTheirBuffersConcurrently) {
    ScratchPad* pad = kav::thread::globalScratchPad();
    ASSERT_EQ(pad, kav::thread::globalScratchPad());
    std::vector<std::thread> threads;
    std::vector<int> errors(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                // Even rounds use the inline buffer, odd rounds a large one that has to grow, from
                // 3001 up to 3199 bytes.
                std::size_t size = round % 2 == 0 ? 64 : 3000 + static_cast<std::size_t>(round);
                char* buffer = pad->getBuffer(size);
                std::memset(buffer, 'a' + t, size);
                for (std::size_t i = 0; i < size; ++i) errors[t] += buffer[i] != 'a' + t;
            }
        });
    }
    for (auto& t : threads) t.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(errors[t], 0) << "thread " << t;
}

TEST(ScratchPad, GlobalPadCanBeFreedAndIsMadeAgainOnNextUse) {
    char* before = kav::thread::globalScratchPad()->getBuffer(4000);
    std::memset(before, 'b', 4000);
    kav::thread::freeGlobalScratchPad();  // releases every slot and buffer (ASan's leak check)
    ScratchPad* again = kav::thread::globalScratchPad();
    ASSERT_NE(again, nullptr);
    // An empty capacity proves the pad is new; comparing pointers would not, since the allocator
    // may reuse the address.
    EXPECT_EQ(again->capacity(), 0u);
    std::memset(again->getBuffer(4000), 'a', 4000);
}
