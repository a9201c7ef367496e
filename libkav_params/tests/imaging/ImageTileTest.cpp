/*
 * Checks how a tile keeps its pixels in storages of several types and creates, converts, copies
 * and drops them. The tests on the plain fixture use the raw storage alone; those on GenericTile
 * add a test type whose handler and storage count the calls they get. A read makes the storage it
 * needs from one already there and keeps the others, while a target access leaves just the one
 * written. RecordingWriter collects log lines and ExpectAssertion names a failure the block must
 * raise, so both come before the call they watch. hasDataGeneric is called with the tile's mutex
 * held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileSupport.h"
#include "imaging/ImageTile.h"
#include "imaging/TileCache.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

using kav::util::SharedPtr;

// What typeid gives for RawImageStorage under the Itanium C++ ABI, where each part of the name
// follows its length. The tile takes this string as the storage's type and prints it in warnings,
// so a renamed class or namespace has to be changed here too.
const char* const kRawName = "N3kav7imaging15RawImageStorageE";

// Sample i is (i % 250) * scale. The wrap keeps long ramps in range: at scale 1 the largest sample
// is 249, which fits 8 bits, and at 257 it is 63993, which fits 16.
std::vector<double> ramp(int count, double scale) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back((i % 250) * scale);
    }
    return samples;
}

TEST_F(TileTest, EveryCreateMakesANewEmptyTile) {
    // Size and format are the same three times, so a tile handed out twice would show. All three
    // references stay alive, so different addresses do mean different tiles.
    const ImageTile::Ref first = ImageTile::create(Vec(16, 8), PfRGBA8u);
    const ImageTile::Ref second = ImageTile::create(Vec(16, 8), PfRGBA8u);
    const ImageTile::Ref third = TileCache::allocTile(Vec(16, 8), PfRGBA8u, DrawParameters());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(second.get(), third.get());
    EXPECT_FALSE(first->valid());
    EXPECT_EQ(first->memoryConsumption(), 0u);
    EXPECT_EQ(first->size(), Vec(16, 8));
    EXPECT_EQ(first->pixelFormat(), PfRGBA8u);
    {
        // The tile from create() already has its self reference, so setting it up again trips the
        // assertion, yet the call still returns the same tile.
        kav::test::ExpectAssertion reported("_selfRef.empty()");
        EXPECT_EQ(first->setupSelfRef().get(), first.get());
    }
}

// The first access creates an empty raw storage of the tile's size; a
// target access on a tile holding only that storage keeps it, quietly.
TEST_F(TileTest, TheFirstAccessCreatesTheRawStorage) {
    const ImageTile::Ref tile = ImageTile::create(Vec(5, 3), PfRGB8u);
    RecordingWriter log;
    const auto storage = tile->getData<RawImageStorage>();
    ASSERT_TRUE(storage);
    EXPECT_TRUE(tile->valid());
    EXPECT_EQ(storage->width(), 5);
    EXPECT_EQ(storage->height(), 3);
    // The raw storage has a size but no pixels yet, so its format is invalid and not the tile's
    // PfRGB8u.
    EXPECT_EQ(storage->getCurrentPixelFormat(), PfInvalid);
    EXPECT_EQ(tile->getDataTarget<RawImageStorage>().get(), storage.get());
    EXPECT_EQ(tile->getData<RawImageStorage>().get(), storage.get());
    EXPECT_FALSE(logged(log, "not unique", kWarning));
    // Ties the literal above to the real type; the tests that look storages up by kRawName depend
    // on it.
    EXPECT_EQ(std::string(typeid(RawImageStorage).name()), kRawName);
}

TEST_F(TileTest, PixelsGoInAndComeOutInEachTileFormat) {
    const ImageTile::Ref tile = ImageTile::create(Vec(3, 2), PfRGB8u);
    // 3 x 2 pixels of 4 channels make 24 samples. 257 is 65535 / 255, so the 16-bit sample 257 * i
    // becomes exactly i in 8 bits and the reads below can be compared without a tolerance.
    tile->setDataRGBA16(makeData<PfRGBA16u>(3, 2, ramp(24, 257)));
    EXPECT_EQ(samplesOf(tile->getDataRGBA16()), ramp(24, 257));
    EXPECT_EQ(
        samplesOf(tile->getDataRGB8()),
        (std::vector<double>{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22}));
    // Red is the first of four channels, hence every fourth value of the ramp.
    EXPECT_EQ(samplesOf(tile->getDataRed8()), (std::vector<double>{0, 4, 8, 12, 16, 20}));
    // Pixel 1 is 4, 5, 6, 7 in RGBA order, so in BGRA order it starts with 6. Alpha has index 3 in
    // both orders, which is why the 99 is looked for at the same index afterwards.
    auto target = tile->getDataTargetBGRA8();
    EXPECT_EQ(target->pixel(1, 0)[0], 6) << "B of pixel 1, G and R after it";
    target->pixel(1, 0)[3] = 99;
    target.reset();
    EXPECT_EQ(tile->getDataRGBA8()->pixel(1, 0)[3], 99);
    EXPECT_EQ(tile->getData<RawImageStorage>()->getCurrentPixelFormat(), PfABGR8u)
        << "the write left BGRA8 the primary; the read derived RGBA8 from it";
}

// Pixels of another size than the tile's are refused: the tile and its
// storage keep their size and content, so tile-sized copies stay inside.
TEST_F(TileTest, PixelsOfAnotherSizeAreRefused) {
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    RecordingWriter log;
    {
        // One expectation covers both calls: 5 x 4 breaks the width half of the condition and 4 x
        // 3 the height half. The second call also uses another format, so the check is not tied to
        // RGBA8.
        kav::test::ExpectAssertion reported("dataWidth == width() && dataHeight == height()");
        tile->setDataRGBA8(makeData<PfRGBA8u>(5, 4, ramp(80, 2)));
        tile->setDataRed16(makeData<PfR16u>(4, 3, ramp(12, 2)));
    }
    EXPECT_TRUE(logged(log, "Pixels of 5 x 4 do not fit a tile of 4 x 4", kError));
    // The refused pixels were ramps of scale 2, so a partial write would show up here.
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()), ramp(64, 1));
    EXPECT_EQ(tile->getData<RawImageStorage>()->width(), 4);
}

TEST_F(TileTest, ClearingAStorageSomebodyHoldsWarnsAndEmptiesTheTile) {
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    // This second reference is what makes the storage "not unique" when the tile lets go of it.
    const auto held = tile->getData<RawImageStorage>();
    RecordingWriter log;
    tile->clear();
    EXPECT_TRUE(logged(log, std::string(kRawName) + " not unique on ImageTile::clearUnlocked()!",
                       kWarning));
    // Has to be asked before the tile is read again, because the read further down creates a
    // storage and makes the tile valid once more.
    EXPECT_FALSE(tile->valid());
    EXPECT_EQ(samplesOf(held->getDataRGBA8()), ramp(64, 1)) << "the holder's storage still works";
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()), std::vector<double>(64, 0.0))
        << "the tile starts over with a new storage";
}

TEST_F(TileTest, TheOnlyRawStorageIsNeverDroppedOnRequest) {
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    // No other storage is there to regenerate the pixels from, so the request is turned down and
    // they stay.
    EXPECT_FALSE(tile->tryDiscardDataGeneric(kRawName));
    EXPECT_TRUE(tile->valid());
}

// Copies between tiles: the target converts to the source's format, an
// empty target takes it over, and the rectangle lands at the offset.
TEST_F(TileTest, CopiesBetweenTiles) {
    const ImageTile::Ref source = ImageTile::create(Vec(4, 2), PfRGBA16f);
    // The samples run from 0 to 3.875 in steps of 1/8, which half floats hold exactly, so equality
    // is a fair test. Values above 1 would be lost if the copy went through an 8-bit format.
    source->getDataTarget<RawImageStorage>()->setDataRGBA16F(
        makeData<PfRGBA16f>(4, 2, ramp(32, 0.125)));

    const ImageTile::Ref empty = ImageTile::create(Vec(4, 2), PfRGB8u);
    // The target was created as PfRGB8u but has no pixels, so nothing needs converting and the
    // source's half floats arrive unchanged.
    empty->writeSubRect(source, Rect(Vec(0, 0), Vec(4, 2)), Vec(0, 0), CopyPlain);
    const auto raw = empty->getData<RawImageStorage>();
    EXPECT_EQ(raw->getCurrentPixelFormat(), PfRGBA16f);
    EXPECT_EQ(samplesOf(raw->getDataRGBA16F()), ramp(32, 0.125));

    const ImageTile::Ref holding = ImageTile::create(Vec(4, 2), PfRGB8u);
    holding->setDataRGBA8(makeData<PfRGBA8u>(4, 2, std::vector<double>(32, 1.0)));
    // The rectangle covers pixels 2 and 3 of source row 0. At offset (0, 1) they land on target
    // pixels 4 and 5, and mirroring swaps them: pixel 4 gets source pixel 3, starting with 12 *
    // 0.125 = 1.5, and pixel 5 gets source pixel 2, starting with 1.0.
    holding->writeSubRect(source, Rect(Vec(2, 0), Vec(4, 1)), Vec(0, 1), CopyMirrorRows);
    const std::vector<double> result =
        samplesOf(holding->getData<RawImageStorage>()->getDataRGBA16F());
    // Row 1 columns 0 and 1 take source pixels 3 and 2; the rest is 1/255.
    for (int pixel = 0; pixel < 8; ++pixel) {
        for (int c = 0; c < 4; ++c) {
            const double expected = pixel == 4   ? ramp(32, 0.125)[3 * 4 + c]
                                    : pixel == 5 ? ramp(32, 0.125)[2 * 4 + c]
                                                 : 1.0 / 255;
            // The untouched pixels went from 8 bits to half float, where 1/255 is not exact, so a
            // tolerance is needed.
            EXPECT_NEAR(result[pixel * 4 + c], expected, 1e-3) << pixel << "," << c;
        }
    }
}

TEST_F(TileTest, CopiesFromABuffer) {
    const ImageTile::Ref tile = ImageTile::create(Vec(2, 2), PfRGBA8u);
    // Zeros first, so that the tile has a raw storage of its own and every nonzero sample below
    // must come from the buffer.
    tile->setDataRGBA8(makeData<PfRGBA8u>(2, 2, std::vector<double>(16, 0.0)));
    const auto buffer = makeData<PfRGBA8u>(2, 2, ramp(16, 1));
    // Bottom-up puts the buffer's last row first: samples 8 to 15 become row 0 and 0 to 7 become
    // row 1.
    tile->writeSubRect(buffer, Rect(Vec(0, 0), Vec(2, 2)), Vec(0, 0), CopyBottomUp);
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()),
              (std::vector<double>{8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7}));
    // The one record left belongs to the tile's own raw storage.
    EXPECT_EQ(ImageStorageManager::instance()->records().size(), 1u)
        << "the buffer's wrapper storage is gone with its registration";
}

// A tile never copies onto itself: the copy is refused, not attempted (it
// would wait for its own mutex for ever).
TEST_F(TileTest, ACopyOntoItselfIsRefused) {
    const ImageTile::Ref tile = ImageTile::create(Vec(2, 2), PfRGBA8u);
    tile->setDataRGBA8(makeData<PfRGBA8u>(2, 2, ramp(16, 1)));
    {
        // First the overload that takes a tile, then below the one that takes a storage; each has
        // its own check.
        kav::test::ExpectAssertion reported("src.get() != this");
        tile->writeSubRect(tile, Rect(Vec(0, 0), Vec(2, 2)), Vec(0, 0), CopyMirrorRows);
    }
    {
        kav::test::ExpectAssertion reported("src != this");
        // Two assertions are due here: the storage refuses itself as the source, and then one is
        // raised from the tile's own code.
        kav::test::ExpectAssertion noStorageTookIt("ImageTile.cpp");
        // The plain pointer is good for the whole call, since the temporary reference returned by
        // getData() lives until the end of the statement.
        tile->writeSubRect(tile->getData<RawImageStorage>().get(), Rect(Vec(0, 0), Vec(2, 2)),
                           Vec(0, 0), CopyMirrorRows);
    }
    EXPECT_EQ(samplesOf(tile->getDataRGBA8()), ramp(16, 1));
}

TEST(DrawParameters, Validity) {
    // The casts make values just outside the accepted ranges: 3 and -1 for the mipmap mode, 2 for
    // the second interpolation mode. One bad member is enough to make the whole set invalid.
    const struct {
        DrawParameters params;
        bool valid;
    } cases[] = {
        {DrawParameters(), true},
        {DrawParameters(MipmapNearest, InterpolationNearest, InterpolationNearest), true},
        {DrawParameters(static_cast<MipmapMode>(3), InterpolationLinear, InterpolationLinear),
         false},
        {DrawParameters(MipmapNone, InterpolationLinear, static_cast<InterpolationMode>(2)), false},
        {DrawParameters(static_cast<MipmapMode>(-1), InterpolationLinear, InterpolationLinear),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.params.isValid(), c.valid)
            << c.params.mipmapMode << " " << c.params.interpolationMode2;
    }
    EXPECT_FALSE(DrawParameters().isMipmapped());
    EXPECT_TRUE(
        DrawParameters(MipmapLinear, InterpolationLinear, InterpolationLinear).isMipmapped());
}

// A tile with a storage of the test type beside its raw one.
class GenericTile : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        _handler = registerTestStorage();
        _tile = ImageTile::create(Vec(4, 4), PfRGBA8u);
    }
    // The tile goes first, and with it the storages nobody else holds, before the base fixture is
    // torn down.
    void TearDown() override {
        _tile.reset();
        TileTest::TearDown();
    }

    // Borrowed, not deleted here. Tests set its flags before the access that calls the handler and
    // read its counters afterwards.
    TestStorageHandler* _handler = nullptr;
    ImageTile::Ref _tile;
};

TEST_F(GenericTile, DrawParametersReachEveryStorageOnlyWhenTheyChange) {
    _tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    const auto storage = _tile->getData<TestStorage>();
    // getData() gives read access only, and getDataTarget() would drop the raw storage, so the
    // const is cast away to reach the counters and switches of the test type.
    TestStorage* test = const_cast<TestStorage*>(storage.get());
    // A new tile already has the default parameters, so setting them again must not reach the
    // storage.
    _tile->setDrawParameters(DrawParameters());
    EXPECT_EQ(test->drawParameterCalls, 0);
    const DrawParameters mipmapped(MipmapLinear, InterpolationNearest, InterpolationLinear);
    _tile->setDrawParameters(mipmapped);
    EXPECT_EQ(test->drawParameterCalls, 1);
    EXPECT_EQ(test->lastParameters, mipmapped);
    {
        // updateMipmaps() expects the caller to hold the mutex. The block releases it before
        // setDrawParameters() is called again.
        ImageTile::Lock lock(_tile->mutex());
        _tile->updateMipmaps();
    }
    EXPECT_EQ(test->mipmapUpdates, 1);
    {
        kav::test::ExpectAssertion reported("params.isValid()");
        _tile->setDrawParameters(
            DrawParameters(MipmapNone, InterpolationLinear, static_cast<InterpolationMode>(5)));
    }
    _tile->setDrawParameters(DrawParameters());
    {
        ImageTile::Lock lock(_tile->mutex());
        _tile->updateMipmaps();
    }
    EXPECT_EQ(test->mipmapUpdates, 1) << "not mipmapped any more";
}

// Reading in another type makes its storage from the raw one; writing in
// it drops the raw one; reading raw again reads the other back.
TEST_F(GenericTile, StoragesOfOtherTypesComeAndGo) {
    _tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    const auto created = _tile->getData<TestStorage>();
    ASSERT_TRUE(created);
    // The tile already had pixels, so the handler was asked to build from the raw storage and not
    // for an empty one.
    EXPECT_EQ(_handler->rawCreations, 1);
    EXPECT_EQ(created->getCurrentPixelFormat(), PfRGBA8u) << "made from the raw pixels";
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_TRUE(_tile->hasDataGeneric(kRawName, false));
        EXPECT_TRUE(_tile->hasDataGeneric(testType(), false));
    }

    // Holding the raw storage brings on the warning below. It also keeps its address in use, so
    // the storage read back later cannot be mistaken for it.
    const auto rawHeld = _tile->getData<RawImageStorage>();
    RecordingWriter log;
    // The storage made by the read is reused as the target. The raw one must go, since its pixels
    // would be out of date after a write.
    const auto target = _tile->getDataTarget<TestStorage>();
    EXPECT_EQ(target.get(), created.get());
    EXPECT_TRUE(logged(
        log, std::string(kRawName) + " not unique on ImageTile::getDataTargetGeneric()!", kWarning))
        << "the raw storage was dropped while held";
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_FALSE(_tile->hasDataGeneric(kRawName, false));
    }

    const auto readBack = _tile->getData<RawImageStorage>();
    ASSERT_TRUE(readBack);
    EXPECT_NE(readBack.get(), rawHeld.get());
    EXPECT_EQ(created->readBacks, 1);
    // The nines come from the test storage's read-back. The old ramp here would mean that stale
    // raw pixels had been used.
    EXPECT_EQ(samplesOf(readBack->getDataRGBA8()), std::vector<double>(64, 9.0));
}

TEST_F(GenericTile, AnEmptyTileAsksTheHandlerForAnEmptyStorage) {
    _handler->createsEmpty = true;
    const auto storage = _tile->getData<TestStorage>();
    ASSERT_TRUE(storage);
    EXPECT_EQ(_handler->emptyCreations, 1);
    EXPECT_EQ(storage->getCurrentPixelFormat(), PfRGBA8u) << "made with the tile's format";

    // Now the handler makes nothing: the tile asserts, returns null and stays without a storage
    // instead of keeping an empty entry.
    _handler->createsEmpty = false;
    const ImageTile::Ref other = ImageTile::create(Vec(4, 4), PfRGB8u);
    {
        kav::test::ExpectAssertion reported("newStorage");
        EXPECT_FALSE(other->getData<TestStorage>());
    }
    EXPECT_FALSE(other->valid());
}

TEST_F(GenericTile, NothingReadsBack) {
    _handler->createsEmpty = true;
    const auto test = _tile->getData<TestStorage>();
    // The test storage is the tile's only content, so once it fails to read back there is no other
    // source of pixels. The raw read then gives null, not a blank storage, after a single try.
    const_cast<TestStorage*>(test.get())->readsBack = false;
    EXPECT_FALSE(_tile->getData<RawImageStorage>());
    EXPECT_EQ(test->readBacks, 1);
}

// Dropping on request: a storage goes when another of the tile's storages
// can regenerate it — the raw one always, another type only by the storage
// configuration and a lossless format.
TEST_F(GenericTile, DroppingOnRequest) {
    _tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    _tile->getData<TestStorage>();
    EXPECT_FALSE(_tile->tryDiscardDataGeneric(kRawName)) << "the test type regenerates nothing";
    // The configuration is static and so outlives this tile; the entry is taken out again below to
    // leave later tests unaffected.
    ASSERT_TRUE(ImageTile::addToStorageConfig(testType(), kRawImageStorage));
    EXPECT_TRUE(_tile->tryDiscardDataGeneric(kRawName));
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_FALSE(_tile->hasDataGeneric(kRawName, false));
    }
    EXPECT_TRUE(ImageTile::removeFromStorageConfig(testType(), kRawImageStorage));

    // Reading raw again rebuilds it from the test storage, so there are two storages once more and
    // the test one can be spared.
    _tile->getData<RawImageStorage>();
    EXPECT_TRUE(_tile->tryDiscardDataGeneric(testType())) << "raw pixels regenerate any type";
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_FALSE(_tile->hasDataGeneric(testType(), false));
        // A type the tile does not hold gives false. This variant takes the caller's lock as proof
        // that the mutex is held.
        EXPECT_FALSE(_tile->discardDataGenericUnlocked(testType(), lock));
    }
}

TEST_F(GenericTile, SetDataAdoptsAStorageOfARegisteredType) {
    _tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    // The tile takes ownership in setData(); the plain pointer stays usable for as long as the
    // tile keeps the storage. Adopting counts as a write, so the raw storage is dropped.
    auto* storage = new TestStorage(_tile, Vec(4, 4), PfRGBA8u);
    _tile->setData(storage);
    storage->record(PfRGBA8u, 64);
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_TRUE(_tile->hasDataGeneric(testType(), false));
        EXPECT_FALSE(_tile->hasDataGeneric(kRawName, false));
    }
    EXPECT_EQ(_tile->getData<TestStorage>().get(), storage);

    // A storage of an unregistered type is reported and freed, not leaked.
    struct Unregistered : TestStorage {
        using TestStorage::TestStorage;
    };
    // The derived struct has a type name of its own, for which no handler is registered. The
    // refusal leaves the storage adopted earlier in place.
    kav::test::ExpectAssertion reported("\"fmt\"");
    _tile->setData(new Unregistered(_tile, Vec(4, 4), PfRGBA8u));
    EXPECT_EQ(_tile->getData<TestStorage>().get(), storage);
}

TEST_F(GenericTile, NativeAccessors) {
    std::vector<std::string> calls;
    // An accessor is registered under a name together with the storage type it works on. The tile
    // provides a storage of that type and passes the caller's untyped pointer through, so caller
    // and accessor must agree on what it points to: here the address of a const ImageStorage
    // pointer.
    ImageTile::registerNativeGetterGeneric(
        "test.getter", testType(),
        NativeGetter([&calls](const ImageStorage* const& storage, void* const& out) {
            calls.push_back("get");
            *static_cast<const ImageStorage**>(out) = storage;
        }));
    ImageTile::registerNativeSetterGeneric(
        "test.setter", testType(),
        NativeSetter([&calls](ImageStorage* const&, const void* const& in) {
            calls.push_back(std::string("set ") + static_cast<const char*>(in));
        }));
    ImageTile::registerNativeTargetGetterGeneric(
        "test.target", testType(), NativeTargetGetter([&calls](ImageStorage* const&, void* const&) {
            calls.push_back("target");
        }));
    _tile->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));

    const ImageStorage* got = nullptr;
    _tile->getNativeDataGeneric("test.getter", &got);
    EXPECT_EQ(got, _tile->getData<TestStorage>().get());
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_TRUE(_tile->hasDataGeneric(kRawName, false)) << "a getter keeps the other storages";
    }
    _tile->setNativeDataGeneric("test.setter", "value");
    {
        ImageTile::Lock lock(_tile->mutex());
        EXPECT_FALSE(_tile->hasDataGeneric(kRawName, false)) << "a setter writes";
    }
    // Null is fine as the output here because this accessor does not use it.
    _tile->getNativeDataTargetGeneric("test.target", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"get", "set value", "target"}));

    kav::test::ExpectAssertion reported("\"nfi\"");
    // No accessor has this name, so the call is reported and nothing runs; the count stays at 3.
    _tile->getNativeDataGeneric("test.unknown", &got);
    EXPECT_EQ(calls.size(), 3u);
}

// The tile and storage copy paths of other types: a target storage that
// accepts the copy stays the only one; a tile without storages tries the
// source type's handler first.
TEST_F(GenericTile, CopiesThroughOtherTypes) {
    _handler->createsEmpty = true;
    const auto test = _tile->getData<TestStorage>();
    // With this switch on, the test storage takes the rectangle itself, and writeRects shows that
    // the copy went to it.
    const_cast<TestStorage*>(test.get())->acceptsWrites = true;
    const ImageTile::Ref source = ImageTile::create(Vec(4, 4), PfRGBA8u);
    source->setDataRGBA8(makeData<PfRGBA8u>(4, 4, ramp(64, 1)));
    _tile->writeSubRect(source, Rect(Vec(0, 0), Vec(2, 2)), Vec(0, 0), CopyPlain);
    EXPECT_EQ(test->writeRects, 1);

    // The empty tile asks the handler of the source's type, which makes a
    // test storage that takes the copy.
    _handler->createdAcceptWrites = true;
    const ImageTile::Ref empty = ImageTile::create(Vec(4, 4), PfRGBA8u);
    empty->writeSubRect(_tile, Rect(Vec(0, 0), Vec(2, 2)), Vec(0, 0), CopyPlain);
    // Declared after the tile, so it is destroyed first and the mutex is free before the tile
    // goes.
    ImageTile::Lock lock(empty->mutex());
    EXPECT_TRUE(empty->hasDataGeneric(testType(), false));
    EXPECT_FALSE(empty->hasDataGeneric(kRawName, false));
}

}  // namespace
}  // namespace kav::imaging::test
