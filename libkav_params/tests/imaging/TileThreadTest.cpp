#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "TileSupport.h"
#include "support/AssertionCapture.h"
#include "thread/Watchdog.h"

namespace kav::imaging::test {
namespace {

using kav::util::SharedPtr;

std::vector<double> constant(int count, double value) {
    return std::vector<double>(static_cast<size_t>(count), value);
}

// The try forms give up at once while another thread holds the tile or
// the storage; they do not wait for it.
TEST_F(TileTest, TryFormsGiveUpWhileAnotherThreadHoldsTheLock) {
    Watchdog watchdog("try forms", std::chrono::seconds(60));
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), PfRGB8u);
    tile->setDataRGBA16(makeData<PfRGBA16u>(4, 4, constant(64, 1000)));
    const SharedPtr<RawImageStorage> storage = tile->getDataTarget<RawImageStorage>();
    tile->getDataRGB8();  // a secondary to give up

    std::latch held(1);
    std::latch done(1);
    std::thread holder([&] {
        ImageTile::Lock tileLock(tile->mutex());
        kav::thread::ScopedLock<kav::thread::Mutex> storageLock(storage->mutex());
        held.count_down();
        done.wait();
    });
    held.wait();
    EXPECT_FALSE(tile->tryGetData<RawImageStorage>());
    EXPECT_FALSE(tile->tryDiscardDataGeneric(kRawImageStorage));
    EXPECT_FALSE(storage->tryDiscardPixelFormat(PfRGB8u));
    done.count_down();
    holder.join();

    EXPECT_EQ(tile->tryGetData<RawImageStorage>().get(), storage.get());
    EXPECT_TRUE(storage->tryDiscardPixelFormat(PfRGB8u));
}

// Two threads copy between the same two tiles in opposite directions at
// the same time; every round finishes. Empty tiles take the path through
// the source's raw storage in both directions (and report that the source
// holds nothing).
TEST_F(TileTest, OppositeCopiesBetweenTwoTilesFinish) {
    Watchdog watchdog("opposite copies", std::chrono::seconds(240));
    const Rect rect(Vec(0, 0), Vec(8, 8));
    for (const bool filled : {true, false}) {
        std::optional<kav::test::ExpectAssertion> emptySource;
        std::optional<kav::test::ExpectAssertion> nothingCopied;
        if (!filled) {
            emptySource.emplace("RawImageStorage.cpp");
            nothingCopied.emplace("ImageTile.cpp");
        }
        for (int round = 0; round < 100; ++round) {
            const ImageTile::Ref a = ImageTile::create(Vec(16, 16), PfRGBA8u);
            const ImageTile::Ref b = ImageTile::create(Vec(16, 16), PfRGBA8u);
            if (filled) {
                a->setDataRGBA8(makeData<PfRGBA8u>(16, 16, constant(1024, 10)));
                b->setDataRGBA16(makeData<PfRGBA16u>(16, 16, constant(1024, 5140)));
            }
            std::latch start(2);
            std::thread forward([&] {
                start.arrive_and_wait();
                b->writeSubRect(a, rect, Vec(8, 8), CopyMirrorRows);
            });
            std::thread backward([&] {
                start.arrive_and_wait();
                a->writeSubRect(b, rect, Vec(0, 0), CopyBottomUp);
            });
            forward.join();
            backward.join();
            if (filled) {
                // B's corner copied into A is 20 whichever copy ran first;
                // A's corner copied into B is A's 10, or B's 20 when A
                // had already taken B's corner.
                EXPECT_EQ(a->getDataRGBA8()->pixel(0, 0)[0], 20);
                const int corner = b->getDataRGBA8()->pixel(15, 15)[0];
                EXPECT_TRUE(corner == 10 || corner == 20) << corner;
            }
        }
    }
}

// Readers of one tile in two formats beside writers of other tiles: each
// sees whole, correct pixels.
TEST_F(TileTest, ReadersAndWritersOnSeveralTiles) {
    Watchdog watchdog("readers and writers", std::chrono::seconds(240));
    const ImageTile::Ref shared = ImageTile::create(Vec(32, 32), PfRGB8u);
    shared->setDataRGBA16(makeData<PfRGBA16u>(32, 32, constant(4096, 257 * 77)));
    std::vector<ImageTile::Ref> own;
    for (int i = 0; i < 2; ++i) {
        own.push_back(ImageTile::create(Vec(32, 32), PfRGBA8u));
    }
    constexpr int kRounds = 300;
    std::atomic<int> wrong{0};
    std::latch start(4);
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            const auto view = shared->getDataRGB8();
            wrong += view->pixel(31, 31)[2] != 77;
        }
    });
    threads.emplace_back([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kRounds; ++i) {
            const auto view = shared->getDataRGBA16();
            wrong += view->pixel(17, 3)[1] != 257 * 77;
        }
    });
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            const ImageTile::Ref& tile = own[static_cast<size_t>(t)];
            for (int i = 0; i < kRounds; ++i) {
                const double value = (i + t) % 200;
                tile->setDataRGBA8(makeData<PfRGBA8u>(32, 32, constant(4096, value)));
                wrong += tile->getDataRGB16()->pixel(5, 5)[0] != value * 257;
                tile->getDataTargetRGBA8()->pixel(0, 0)[0] = 1;
                wrong += tile->getDataRGBA8()->pixel(0, 0)[0] != 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ImageStorageManager::instance()->records().size(), 4u)
        << "RGBA16 and RGB8 of the shared tile, RGBA8 of each own tile";
}

// The bytes a storage reports are read without its lock while another
// thread changes its formats: always a sum the storage has held.
TEST_F(TileTest, MemoryConsumptionIsReadWhileFormatsChange) {
    Watchdog watchdog("memory consumption", std::chrono::seconds(120));
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), PfRGB8u);
    tile->setDataRGBA16(makeData<PfRGBA16u>(8, 8, constant(256, 7)));
    const auto storage = tile->getData<RawImageStorage>();
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int i = 0; i < 2000; ++i) {
            i % 2 ? (void)storage->getDataRGB8() : (void)storage->getDataLum8();
        }
        stop = true;
    });
    const std::set<unsigned long long> possible = {512, 512 + 64, 512 + 192};
    do {
        EXPECT_EQ(possible.count(storage->memoryConsumption()), 1u);
    } while (!stop);
    changer.join();
}

}  // namespace
}  // namespace kav::imaging::test
