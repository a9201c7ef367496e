#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "TileSupport.h"
#include "imaging/ImageStorageManager.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

using kav::util::SharedPtr;

ImageStorageManager* manager() { return ImageStorageManager::instance(); }

// (storage, format, bytes) of every record, least recently used first.
struct Pair {
    const ImageStorage* storage;
    RawPixelFormat format;
    std::uint64_t bytes;
    bool operator==(const Pair&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pair& pair) {
    return out << pair.storage << "/" << pixelFormatString(pair.format).c_str() << "/"
               << pair.bytes;
}
std::vector<Pair> pairs() {
    std::vector<Pair> out;
    for (const auto& record : manager()->records()) {
        out.push_back({record.storage.lock().get(), record.pixelFormat, record.memoryConsumption});
    }
    return out;
}

ImageStorageManager::Statistics statistics() {
    ImageStorageManager::Statistics figures;
    manager()->getStatistics(figures);
    return figures;
}

// Fake storages of the test type in tiles of their own that hold nothing,
// so that only the storages themselves can give memory back.
class StorageManager : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        registerTestStorage();
        manager()->setupStorageGeneric(typeid(GpuTestStorage).name(), MemoryAreaGPU);
    }
    void TearDown() override {
        _storages.clear();
        _tiles.clear();
        TileTest::TearDown();
    }

    template <typename S = TestStorage>
    SharedPtr<S> fake() {
        _tiles.push_back(ImageTile::create(Vec(4, 4), PfRGBA8u));
        SharedPtr<S> storage = S::make(_tiles.back(), Vec(4, 4), PfRGBA8u);
        _storages.push_back(storage);
        return storage;
    }
    // A real tile of nominal format RGB8 holding a raw storage with the
    // given primary and, unless PfInvalid, secondary format (8 × 8 pixels).
    SharedPtr<RawImageStorage> raw(RawPixelFormat primary, RawPixelFormat secondary) {
        _tiles.push_back(ImageTile::create(Vec(8, 8), PfRGB8u));
        SharedPtr<RawImageStorage> storage = _tiles.back()->getDataTarget<RawImageStorage>();
        setPixels(*storage, primary, 8, 8,
                  std::vector<double>(64 * pixelformat::channelCount(primary), 100.0));
        if (secondary != PfInvalid) {
            readPixels(*storage, secondary);
        }
        return storage;
    }

    std::vector<ImageTile::Ref> _tiles;
    std::vector<SharedPtr<ImageStorage>> _storages;
};

TEST_F(StorageManager, PairsKeepTheirRecencyOrder) {
    const auto one = fake();
    const auto two = fake();
    one->record(PfRGBA8u, 100);
    two->record(PfRGB8u, 50);
    EXPECT_EQ(pairs(), (std::vector<Pair>{{one.get(), PfRGBA8u, 100}, {two.get(), PfRGB8u, 50}}));
    manager()->touchStorage(one, PfRGBA8u);
    EXPECT_EQ(pairs(), (std::vector<Pair>{{two.get(), PfRGB8u, 50}, {one.get(), PfRGBA8u, 100}}));
    manager()->adjustMemoryUsageLocked({two, PfRGB8u}, 70);
    EXPECT_EQ(pairs(), (std::vector<Pair>{{one.get(), PfRGBA8u, 100}, {two.get(), PfRGB8u, 70}}));
    manager()->adjustMemoryUsageLocked({one, PfRGBA8u}, 100);
    EXPECT_EQ(pairs().back().storage, one.get()) << "an unchanged size still counts as a use";
}

TEST_F(StorageManager, ADyingStorageTakesItsPairsAlong) {
    auto fakeOne = fake();
    fakeOne->record(PfRGBA8u, 10);
    fakeOne->record(PfL8u, 5);
    SharedPtr<RawImageStorage> rawOne = raw(PfRGBA16f, PfRGB8u);
    EXPECT_EQ(pairs().size(), 4u);
    _storages.clear();
    fakeOne.reset();
    EXPECT_EQ(pairs().size(), 2u);
    rawOne.reset();
    _tiles.clear();
    EXPECT_TRUE(pairs().empty());
}

TEST_F(StorageManager, RegistrationMisuseIsReported) {
    const auto storage = fake();
    {
        kav::test::ExpectAssertion reported("it != _storageInfo.end()");
        manager()->registerStorage("NoSuchType", storage, PfRGBA8u, 10);
    }
    EXPECT_TRUE(pairs().empty()) << "an unknown type records nothing";
    {
        kav::test::ExpectAssertion reported("pf != PfInvalid");
        manager()->registerStorage(testType(), storage, PfInvalid, 10);
    }
    EXPECT_EQ(pairs(), (std::vector<Pair>{{storage.get(), PfInvalid, 10}}));
    {
        kav::test::ExpectAssertion missing("it != _lru.end()");
        kav::test::ExpectAssertion record("\"ret\"");
        manager()->touchStorage(storage, PfRGB8u);
        manager()->unregisterStorage(storage, PfRGB8u);
    }
    EXPECT_EQ(pairs().size(), 1u);
    manager()->unregisterStorage(storage, PfInvalid);
    EXPECT_TRUE(pairs().empty());
}

TEST_F(StorageManager, WithoutAreasNothingIsCountedOrEvicted) {
    const auto storage = fake();
    storage->allowDiscard(PfRGBA8u);
    storage->record(PfRGBA8u, 1000);
    manager()->adjustMemoryUsageLocked({storage, PfRGBA8u}, 1u << 30);
    const auto figures = statistics();
    EXPECT_EQ(figures.cpuMemoryConsumption + figures.cpuMemoryLimit + figures.gpuMemoryLimit +
                  figures.gpuMemoryConsumption,
              0u);
    EXPECT_EQ(storage->discardRequests, 0);
}

// Accounting: a pair registered again is counted once, and sizes are kept
// per area.
TEST_F(StorageManager, AreasSumTheirPairs) {
    manager()->setMemoryLimit(MemoryAreaCPU, 10000);
    manager()->setMemoryLimit(MemoryAreaGPU, 10000);
    auto cpu = fake();
    auto gpu = fake<GpuTestStorage>();
    cpu->record(PfRGBA8u, 100);
    cpu->record(PfRGBA8u, 40);
    gpu->record(PfRGBA8u, 300);
    EXPECT_EQ(statistics().cpuMemoryConsumption, 40u) << "the old record left the total";
    EXPECT_EQ(statistics().gpuMemoryConsumption, 300u);
    manager()->adjustMemoryUsageLocked({gpu, PfRGBA8u}, 120);
    EXPECT_EQ(statistics().gpuMemoryConsumption, 120u);
    cpu.reset();
    gpu.reset();
    _storages.clear();
    EXPECT_EQ(statistics().cpuMemoryConsumption, 0u);
    EXPECT_EQ(statistics().gpuMemoryConsumption, 0u);
    EXPECT_EQ(statistics().cpuMemoryLimit, 10000u);
}

TEST_F(StorageManager, LimitsAreSetOnceAndUpdated) {
    EXPECT_FALSE(manager()->isMemoryLimitAlreadySet(MemoryAreaCPU));
    manager()->setMemoryLimit(MemoryAreaCPU, 500);
    EXPECT_TRUE(manager()->isMemoryLimitAlreadySet(MemoryAreaCPU));
    {
        kav::test::ExpectAssertion limit("_memoryLimit.find(memory_area) == _memoryLimit.end()");
        kav::test::ExpectAssertion total(
            "_memoryConsumption.find(memory_area) == _memoryConsumption.end()");
        manager()->setMemoryLimit(MemoryAreaCPU, 700);
    }
    EXPECT_EQ(statistics().cpuMemoryLimit, 500u);
    manager()->updateMemoryLimit(MemoryAreaCPU, 700);
    EXPECT_EQ(statistics().cpuMemoryLimit, 700u);
    manager()->updateMemoryLimit(MemoryAreaGPU, 300);
    EXPECT_EQ(statistics().gpuMemoryLimit, 300u) << "an area without a limit is set up";

    const auto storage = fake();
    storage->record(PfRGBA8u, 650);
    manager()->setMemoryLimitToCurrentConsumption(MemoryAreaCPU);
    EXPECT_EQ(statistics().cpuMemoryLimit, 650u);
    EXPECT_EQ(std::string(memoryAreaName(MemoryAreaCPU)), "CPU Memory");
    EXPECT_EQ(std::string(memoryAreaName(MemoryAreaGPU)), "GPU Memory");
    EXPECT_EQ(std::string(memoryAreaName(static_cast<MemoryArea>(7))), "UnknownMemoryArea");
}

// Over the limit, the least recently used pairs go first; a raw storage
// gives up its secondary and keeps its primary.
TEST_F(StorageManager, TheLeastRecentlyUsedSecondaryGoesFirst) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    const auto first = raw(PfRGBA16u, PfL8u);   // 512 + 64 bytes
    const auto second = raw(PfRGBA16u, PfL8u);  // 512 + 64 bytes
    EXPECT_EQ(statistics().cpuMemoryConsumption, 1152u);
    manager()->updateMemoryLimit(MemoryAreaCPU, 1100);
    EXPECT_EQ(registrationOf(first.get()).formats, std::set<RawPixelFormat>{PfRGBA16u});
    EXPECT_EQ(registrationOf(second.get()).formats, (std::set<RawPixelFormat>{PfRGBA16u, PfL8u}));
    EXPECT_EQ(statistics().cpuMemoryConsumption, 1088u);
    EXPECT_EQ(readPixels(*first, PfRGBA16u), std::vector<double>(256, 100.0));

    // Growth past the limit starts a pass by itself: deriving a secondary
    // of the first storage evicts the second's, now the oldest.
    readPixels(*first, PfRGB8u);
    EXPECT_EQ(registrationOf(second.get()).formats, std::set<RawPixelFormat>{PfRGBA16u});
    EXPECT_EQ(registrationOf(first.get()).formats, (std::set<RawPixelFormat>{PfRGBA16u, PfRGB8u}));
}

// A primary goes only when its secondary is the tile's own format, which
// takes over the pixels.
TEST_F(StorageManager, ThePrimaryIsHandedOverToTheTileFormat) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    const auto storage = raw(PfRGBA16u, PfRGB8u);  // 512 + 192 bytes; the tile is RGB8
    readPixels(*storage, PfRGB8u);                 // the primary is the oldest pair
    manager()->updateMemoryLimit(MemoryAreaCPU, 600);
    EXPECT_EQ(storage->getCurrentPixelFormat(), PfRGB8u);
    EXPECT_EQ(registrationOf(storage.get()).formats, std::set<RawPixelFormat>{PfRGB8u});
    EXPECT_EQ(readPixels(*storage, PfRGB8u), std::vector<double>(192, 0.0))
        << "100 / 65535 of full scale is 0 in 8 bits: the precision is gone";
}

// Busy storages are skipped, not waited for: their try-lock fails also on
// the thread that holds them.
TEST_F(StorageManager, BusyStoragesAreSkipped) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    const auto busy = raw(PfRGBA16u, PfL8u);
    const auto idle = raw(PfRGBA16u, PfL8u);
    {
        kav::thread::ScopedLock<kav::thread::Mutex> storageLock(busy->mutex());
        manager()->updateMemoryLimit(MemoryAreaCPU, 2 * 576 - 1);
    }
    EXPECT_EQ(registrationOf(busy.get()).formats, (std::set<RawPixelFormat>{PfRGBA16u, PfL8u}));
    EXPECT_EQ(registrationOf(idle.get()).formats, std::set<RawPixelFormat>{PfRGBA16u});
}

// A tile drops a storage that its raw storage can regenerate, unless it is
// busy. Here the test storages refuse to give their memory back themselves.
TEST_F(StorageManager, BusyTilesAreSkipped) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    for (int i = 0; i < 2; ++i) {
        _tiles.push_back(ImageTile::create(Vec(4, 4), PfRGBA8u));
        _tiles.back()->setDataRGBA8(makeData<PfRGBA8u>(4, 4, std::vector<double>(64, 1.0)));
        const auto test = _tiles.back()->getData<TestStorage>();
        const_cast<TestStorage*>(test.get())->record(PfRGBA8u, 1000);
    }
    {
        ImageTile::Lock busy(_tiles[0]->mutex());
        manager()->discard(MemoryAreaCPU, 1);
    }
    for (int i = 0; i < 2; ++i) {
        ImageTile::Lock lock(_tiles[i]->mutex());
        EXPECT_EQ(_tiles[i]->hasDataGeneric(testType(), false), i == 0) << i;
    }
    int testPairs = 0;
    for (const Pair& pair : pairs()) {
        testPairs += pair.bytes == 1000 ? 1 : 0;
    }
    EXPECT_EQ(testPairs, 1) << "the dropped storage took its pair along";
}

// A record that neither its storage nor its tile frees leaves the area's
// excess as it was, so the pass goes on to the next record.
TEST_F(StorageManager, ARecordNothingFreesDoesNotCountAgainstTheExcess) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    const auto refusing = fake();
    refusing->record(PfRGBA8u, 5000);
    const auto willing = fake();
    willing->allowDiscard(PfRGBA8u);
    willing->record(PfRGBA8u, 10);
    manager()->discard(MemoryAreaCPU, 1);
    EXPECT_EQ(refusing->discardRequests, 1);
    EXPECT_EQ(willing->discardRequests, 1);
    EXPECT_EQ(pairs(), (std::vector<Pair>{{refusing.get(), PfRGBA8u, 5000}}));
}

// While GPU memory is over its limit, a pass frees GPU memory only.
TEST_F(StorageManager, GpuMemoryIsServedFirst) {
    manager()->setMemoryLimit(MemoryAreaCPU, 1000);
    manager()->setMemoryLimit(MemoryAreaGPU, 1000);
    const auto cpu = fake();
    const auto gpu = fake<GpuTestStorage>();
    cpu->allowDiscard(PfRGBA8u);
    gpu->allowDiscard(PfRGBA8u);
    cpu->record(PfRGBA8u, 800);
    gpu->record(PfRGBA8u, 800);
    manager()->discardEverythingPossible(MemoryAreaCPU);
    EXPECT_EQ(cpu->discardRequests, 0) << "the CPU pair waits while GPU memory is over";
    EXPECT_EQ(gpu->discardRequests, 1);
    EXPECT_EQ(statistics().gpuMemoryConsumption, 0u);
    EXPECT_EQ(statistics().cpuMemoryConsumption, 800u);
    EXPECT_EQ(statistics().gpuMemoryLimit, 1000u) << "the limits are restored";
    EXPECT_EQ(statistics().cpuMemoryLimit, 1000u);
    manager()->discardEverythingPossible(MemoryAreaGPU);
    EXPECT_EQ(cpu->discardRequests, 1) << "every area, whichever is named";
    EXPECT_EQ(statistics().cpuMemoryConsumption, 0u);
}

// A pass that runs makes a storage register more memory: the nested call
// for a correction returns at once instead of starting a pass inside it.
TEST_F(StorageManager, ANestedPassReturnsAtOnce) {
    manager()->setMemoryLimit(MemoryAreaCPU, 1000);
    const auto storage = fake();
    const auto other = fake();
    storage->record(PfRGBA8u, 900);
    int nestedCalls = 0;
    storage->onDiscardRequest = kav::util::Function0<void>([&] {
        ++nestedCalls;
        other->record(PfRGB8u, 5000);
        manager()->updateMemoryLimit(MemoryAreaCPU, 10);
    });
    manager()->updateMemoryLimit(MemoryAreaCPU, 500);
    EXPECT_EQ(nestedCalls, 1);
    EXPECT_EQ(storage->discardRequests, 1);
    EXPECT_EQ(statistics().cpuMemoryLimit, 10u);
    EXPECT_EQ(other->discardRequests, 0) << "registered during the pass: not in its snapshot";
}

// discard lowers the limit for one pass: 0 bytes frees nothing, more bytes
// than the total free everything that can go; the limit comes back.
TEST_F(StorageManager, DiscardLowersTheLimitForOnePass) {
    manager()->setMemoryLimit(MemoryAreaCPU, 100000);
    const auto storage = raw(PfRGBA16u, PfL8u);
    manager()->discard(MemoryAreaCPU, 0);
    EXPECT_EQ(registrationOf(storage.get()).formats.size(), 2u);
    manager()->discard(MemoryAreaCPU, 1u << 20);
    EXPECT_EQ(registrationOf(storage.get()).formats, std::set<RawPixelFormat>{PfRGBA16u});
    EXPECT_EQ(statistics().cpuMemoryLimit, 100000u);
}

// Storages of a read-back type are read into CPU memory and dropped.
TEST_F(StorageManager, ReadingBackAndDiscarding) {
    TestStorageHandler* handler =
        static_cast<TestStorageHandler*>(getImageFormatInfo(testType())->handler);
    handler->createsEmpty = true;
    manager()->addReadbackStorageType(testType());
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), PfRGBA8u);
    const_cast<TestStorage*>(tile->getData<TestStorage>().get())->record(PfRGBA8u, 64);
    manager()->readbackAndDiscardEverythingPossible();
    {
        ImageTile::Lock lock(tile->mutex());
        EXPECT_FALSE(tile->hasDataGeneric(testType(), false));
        EXPECT_TRUE(tile->hasDataGeneric(kRawImageStorage, false));
    }
    EXPECT_EQ(pairs().size(), 1u) << "the raw storage's pair alone";
    EXPECT_EQ(pairs().front().format, PfRGBA8u);
    EXPECT_EQ(pairs().front().bytes, 64u);
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()), std::vector<double>(64, 9.0));
}

}  // namespace
}  // namespace kav::imaging::test
