/*
 * Exercises the raw storage of an image tile, which holds pixels in a primary format and at most
 * one derived, secondary format. A table of cases runs one operation from each starting state and
 * compares the formats, the byte counts and the pair used last, as seen by the storage, its tile
 * and the storage manager. Further tests follow the pixel values through conversions, strides and
 * rectangle copies. The last ones swap in an allocator that can refuse memory, to see what the
 * storage keeps when an allocation fails.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <new>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "TileSupport.h"
#include "imaging/ImageDataOps.h"
#include "imaging/ImageMemoryManager.h"
#include "imaging/RawImageStorage.h"
#include "memory/LockableMemoryAllocator.h"
#include "support/AssertionCapture.h"

namespace kav::imaging::test {
namespace {

using kav::util::SharedPtr;

constexpr RawPixelFormat P = PfRGBA8u;       // the primary the cases start from
constexpr RawPixelFormat S = PfRGB16f;       // the secondary they start from
constexpr RawPixelFormat O = PfL8u;          // any other format
constexpr RawPixelFormat Nominal = PfRGB8u;  // the tile's own format, none of the above

// Makes repeatable samples 3, 10, 17 and so on, wrapping below 200: sample 28 is 199 and sample 29
// is 6. Unscaled they fit 8 bits, and a scale of 300 tops out at 59700, which still fits 16 bits.
// Since 7 and 200 share no factor, a value returns only after 200 samples, so a shifted row or
// swapped channel shows up.
std::vector<double> pattern(int pixels, int channels, double scale) {
    std::vector<double> samples;
    for (int i = 0; i < pixels * channels; ++i) {
        samples.push_back(std::fmod(i * 7.0 + 3.0, 200.0) * scale);
    }
    return samples;
}

int channels(RawPixelFormat format) { return static_cast<int>(pixelformat::channelCount(format)); }

// Cost of one buffer at the 8 × 8 size of the table's tiles. Tests that change the size must count
// their bytes themselves.
unsigned long long cost(RawPixelFormat format) {
    return ImageStorage::computeMemoryCost(8, 8, format);
}

// The raw storage of a new 8 × 8 tile of the given nominal format.
SharedPtr<RawImageStorage> storageOf(const ImageTile::Ref& tile) {
    return tile->getDataTarget<RawImageStorage>();
}

// Both is reached by setting P and then reading S, so S starts as the derived format and as the
// pair used last.
enum class Start { Empty, Primary, Both };
enum class Op { Read, Write, Set, Discard };

// One cell of the table. The format is the argument of the operation, while tileFormat is the
// nominal format of the tile, which matters only when the primary is discarded.
struct StateCase {
    const char* name;
    Start start;
    Op op;
    RawPixelFormat format;
    RawPixelFormat tileFormat;
    bool answer;                        // of tryDiscardPixelFormat
    std::vector<RawPixelFormat> after;  // primary first
    RawPixelFormat mostRecent;          // the pair used last
};

// Lets GoogleTest print a failing parameter by its name instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const StateCase& c) { return out << c.name; }

// TileTest is already a test fixture, so the parameter comes in through WithParamInterface rather
// than through TestWithParam, which would bring in a second test base class.
class StateTable : public TileTest, public ::testing::WithParamInterface<StateCase> {};

// Every cell of the storage's state table: the formats it ends with (the
// primary and the registered pairs), the bytes it reports and the pair the
// storage manager saw used last.
TEST_P(StateTable, Cell) {
    const StateCase& c = GetParam();
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), c.tileFormat);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    if (c.start != Start::Empty) {
        setPixels(*storage, P, 8, 8, pattern(64, 4, 1.0));
    }
    // This read is what creates the secondary. It also marks S as used last, which the cells that
    // leave both formats alone rely on.
    if (c.start == Start::Both) {
        readPixels(*storage, S);
    }
    // Stays false for the operations other than Discard, so their rows list false as the answer.
    bool answer = false;
    switch (c.op) {
        case Op::Read:
            readPixels(*storage, c.format);
            break;
        case Op::Write:
            targetPixels(*storage, c.format);
            break;
        case Op::Set:
            // The small scale keeps the samples between 0 and 0.199, in range for float formats.
            // The values themselves are not looked at in this test.
            setPixels(*storage, c.format, 8, 8, pattern(64, channels(c.format), 0.001));
            break;
        case Op::Discard:
            answer = storage->tryDiscardPixelFormat(c.format);
            break;
    }
    EXPECT_EQ(answer, c.answer);
    // The set comparison below ignores order, so this is the check that tells primary from
    // secondary. An empty list stands for a storage without content.
    EXPECT_EQ(storage->getCurrentPixelFormat(), c.after.empty() ? PfInvalid : c.after.front());
    const Registration registration = registrationOf(storage.get());
    EXPECT_EQ(registration.formats, std::set<RawPixelFormat>(c.after.begin(), c.after.end()));
    EXPECT_EQ(registration.mostRecent, c.mostRecent);
    // Storage, manager and tile each report the memory in their own way, and all three must come
    // to the sum over the formats held.
    unsigned long long bytes = 0;
    for (RawPixelFormat format : c.after) {
        bytes += cost(format);
    }
    EXPECT_EQ(storage->memoryConsumption(), bytes);
    EXPECT_EQ(registration.bytes, bytes);
    EXPECT_EQ(tile->memoryConsumption(), bytes);
}

// The rows follow a few rules. A read keeps the primary and puts a new format in the single
// secondary slot, so reading O from {P, S} gives {P, O}. A write or set leaves just the format
// asked for. A discard succeeds only while two formats are held: the secondary can go, but the
// primary goes only if the tile's nominal format is the secondary, which then becomes primary. A
// refused discard does not change which pair was used last. The lambda turns the row name into the
// test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    RawImageStorage, StateTable,
    ::testing::Values(
        StateCase{"EmptyRead", Start::Empty, Op::Read, P, Nominal, false, {P}, P},
        StateCase{"EmptyWrite", Start::Empty, Op::Write, P, Nominal, false, {P}, P},
        StateCase{"EmptySet", Start::Empty, Op::Set, P, Nominal, false, {P}, P},
        StateCase{"EmptyDiscard", Start::Empty, Op::Discard, P, Nominal, false, {}, PfInvalid},
        StateCase{"PrimaryReadPrimary", Start::Primary, Op::Read, P, Nominal, false, {P}, P},
        StateCase{"PrimaryWritePrimary", Start::Primary, Op::Write, P, Nominal, false, {P}, P},
        StateCase{"PrimarySetPrimary", Start::Primary, Op::Set, P, Nominal, false, {P}, P},
        StateCase{"PrimaryDiscardPrimary", Start::Primary, Op::Discard, P, P, false, {P}, P},
        StateCase{"PrimaryReadOther", Start::Primary, Op::Read, S, Nominal, false, {P, S}, S},
        StateCase{"PrimaryWriteOther", Start::Primary, Op::Write, S, Nominal, false, {S}, S},
        StateCase{"PrimarySetOther", Start::Primary, Op::Set, S, Nominal, false, {S}, S},
        StateCase{"PrimaryDiscardOther", Start::Primary, Op::Discard, S, Nominal, false, {P}, P},
        StateCase{"BothReadPrimary", Start::Both, Op::Read, P, Nominal, false, {P, S}, P},
        StateCase{"BothWritePrimary", Start::Both, Op::Write, P, Nominal, false, {P}, P},
        StateCase{"BothSetPrimary", Start::Both, Op::Set, P, Nominal, false, {P}, P},
        StateCase{"BothDiscardPrimaryForTileFormat", Start::Both, Op::Discard, P, S, true, {S}, S},
        StateCase{"BothDiscardPrimary", Start::Both, Op::Discard, P, Nominal, false, {P, S}, S},
        StateCase{"BothReadSecondary", Start::Both, Op::Read, S, Nominal, false, {P, S}, S},
        StateCase{"BothWriteSecondary", Start::Both, Op::Write, S, Nominal, false, {S}, S},
        StateCase{"BothSetSecondary", Start::Both, Op::Set, S, Nominal, false, {S}, S},
        StateCase{"BothDiscardSecondary", Start::Both, Op::Discard, S, Nominal, true, {P}, P},
        StateCase{"BothReadOther", Start::Both, Op::Read, O, Nominal, false, {P, O}, O},
        StateCase{"BothWriteOther", Start::Both, Op::Write, O, Nominal, false, {O}, O},
        StateCase{"BothSetOther", Start::Both, Op::Set, O, Nominal, false, {O}, O},
        StateCase{"BothDiscardOther", Start::Both, Op::Discard, O, Nominal, false, {P, S}, S}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Reading the primary again after the secondary makes the primary the pair
// used last; nothing is derived again.
TEST_F(TileTest, ReadingAHeldFormatOnlyTouchesIt) {
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), Nominal);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    setPixels(*storage, P, 8, 8, pattern(64, 4, 1.0));
    // Kept to compare with the later view: the values must be the same after the primary has been
    // read in between.
    const std::vector<double> secondary = readPixels(*storage, S);
    EXPECT_EQ(registrationOf(storage.get()).mostRecent, S);
    readPixels(*storage, P);
    EXPECT_EQ(registrationOf(storage.get()).mostRecent, P);
    // The first view stays alive during the second call. Otherwise a newly made buffer could land
    // at the same address and the pointer comparison would prove nothing.
    const auto first = storage->getDataRGB16F();
    const auto again = storage->getDataRGB16F();
    EXPECT_EQ(first.get(), again.get()) << "the derived buffer is served from its slot";
    EXPECT_EQ(samplesOf(again), secondary);
}

TEST_F(TileTest, ANewStorageHoldsNothing) {
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), Nominal);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    EXPECT_EQ(storage->getCurrentPixelFormat(), PfInvalid);
    EXPECT_EQ(storage->memoryConsumption(), 0u);
    // The size comes from the tile and is known before any pixels exist.
    EXPECT_EQ(storage->width(), 8);
    EXPECT_EQ(storage->height(), 8);
    // Has to come before the read below, which allocates a buffer.
    EXPECT_TRUE(ImageStorageManager::instance()->records().empty());
    // 256 samples are 8 × 8 pixels of 4 channels.
    EXPECT_EQ(readPixels(*storage, PfRGBA8u), std::vector<double>(256, 0.0))
        << "a format asked of an empty storage is a new buffer of zeros";
}

// A write view in a format the storage does not hold already shows the old
// pixels, converted.
TEST_F(TileTest, AWriteInAnotherFormatStartsFromTheOldPixels) {
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), Nominal);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    const std::vector<double> rgba = pattern(64, 4, 1.0);
    setPixels(*storage, PfRGBA8u, 8, 8, rgba);
    // Adds a secondary first, so the last check also shows that the write drops it along with the
    // old primary.
    readPixels(*storage, PfRGB16f);
    const auto target = storage->getTargetLum8();
    for (int i = 0; i < 64; ++i) {
        // Rows are reached through the stride, which may be longer than 8. Luminance comes from
        // the red sample: pixel 9 is row 1, column 1 and must equal rgba[36], which is 55.
        ASSERT_EQ(target->data()[target->stride() * (i / 8) + i % 8], rgba[i * 4]) << i;
    }
    // The new format is already the only one registered while the write view is still open.
    EXPECT_EQ(registrationOf(storage.get()).formats, std::set<RawPixelFormat>{PfL8u});
}

TEST_F(TileTest, SetDataTakesTheSizeOfItsData) {
    const ImageTile::Ref tile = ImageTile::create(Vec(8, 8), Nominal);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    setPixels(*storage, PfRGBA16u, 8, 8, pattern(64, 4, 100.0));
    // With two buffers of the old size in place, setting new data has to replace both, not just
    // the primary.
    readPixels(*storage, PfRGB8u);
    setPixels(*storage, PfR8u, 3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(storage->width(), 3);
    EXPECT_EQ(storage->height(), 2);
    EXPECT_EQ(registrationOf(storage.get()).formats, std::set<RawPixelFormat>{PfR8u});
    // 3 × 2 pixels of one byte each.
    EXPECT_EQ(registrationOf(storage.get()).bytes, 6u) << "registered with the new size";
    EXPECT_EQ(storage->memoryConsumption(), 6u);
    EXPECT_EQ(readPixels(*storage, PfR8u), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // The same format at yet another size replaces the registered cost too.
    setPixels(*storage, PfR8u, 4, 4, std::vector<double>(16, 9.0));
    EXPECT_EQ(registrationOf(storage.get()).bytes, 16u);
}

// One conversion: samples of a single row in the primary format, the format asked for, and the
// samples expected from it.
struct DeriveCase {
    RawPixelFormat primary;
    std::vector<double> in;
    RawPixelFormat wanted;
    std::vector<double> out;
};

// Values of derived formats: channels matched by name, missing alpha at the
// maximum, samples widened by repeating bits, narrowed by truncation, floats
// clamped.
TEST_F(TileTest, DerivedFormatValues) {
    // Worked values: widening 8 to 16 bits multiplies by 257, so 128 becomes 32896. Narrowing
    // divides by 257 and drops the rest, so 257 gives 1 but 256 gives 0. Floats are clamped to
    // 0..1 and rounded: 0.5 × 255 = 127.5 gives 128. L spreads over all three colours, while R
    // fills red alone and leaves the others 0. ABGR8u has red as its third sample, which is why
    // {10, 20, 30, 40} gives L = 30.
    const DeriveCase cases[] = {
        {PfL8u, {7, 200}, PfRGBA8u, {7, 7, 7, 255, 200, 200, 200, 255}},
        {PfR8u, {7, 200}, PfRGBA8u, {7, 0, 0, 255, 200, 0, 0, 255}},
        {PfR8u, {7}, PfRGB8u, {7, 0, 0}},
        {PfRGB8u, {10, 20, 30}, PfL8u, {10}},
        {PfABGR8u, {10, 20, 30, 40}, PfL8u, {30}},
        {PfRGBA8u, {10, 20, 30, 40}, PfABGR8u, {30, 20, 10, 40}},
        {PfABGR8u, {30, 20, 10, 40}, PfRGBA8u, {10, 20, 30, 40}},
        {PfRGBA8u, {255, 1, 0, 128}, PfRGBA16u, {65535, 257, 0, 32896}},
        {PfRGBA8u, {1, 255, 0, 2}, PfRGBA32u, {16843009, 4294967295.0, 0, 33686018}},
        {PfRGBA16u, {65535, 257, 256, 0}, PfRGBA8u, {255, 1, 0, 0}},
        {PfRGBA16u, {65535, 32896, 0, 1000}, PfRGB8u, {255, 128, 0}},
        {PfRGBA32f, {-0.5, 0.5, 1.0, 2.0}, PfRGBA8u, {0, 128, 255, 255}},
        {PfRGBA32f, {-1.0, 0.25, 1.5, 0.0}, PfRGBA16u, {0, 16384, 65535, 0}},
        {PfRGBA16f, {0.25, 1.0, 2.0, 0.5}, PfRGB8u, {64, 255, 255}},
        {PfRGB8u, {0, 51, 255}, PfRGBA32f, {0.0, 0.2, 1.0, 1.0}},
        {PfL16u, {65535, 0}, PfRGB32f, {1, 1, 1, 0, 0, 0}},
        {PfRGB16u, {257, 514, 771}, PfR16f, {257.0 / 65535}},
    };
    for (const DeriveCase& c : cases) {
        // The input has to be a whole number of pixels, as the division would silently drop a
        // remainder.
        const int pixels = static_cast<int>(c.in.size()) / channels(c.primary);
        const ImageTile::Ref tile = ImageTile::create(Vec(pixels, 1), Nominal);
        const SharedPtr<RawImageStorage> storage = storageOf(tile);
        setPixels(*storage, c.primary, pixels, 1, c.in);
        const std::vector<double> derived = readPixels(*storage, c.wanted);
        ASSERT_EQ(derived.size(), c.out.size());
        for (size_t i = 0; i < derived.size(); ++i) {
            // The tolerance is 0.001 up to a value of 1 and relative above that. At 255 it is
            // 0.255, so an 8-bit result that is off by one step still fails; at 65535 it allows
            // about 65 steps.
            EXPECT_NEAR(derived[i], c.out[i], 1e-3 * std::max(1.0, std::fabs(c.out[i])))
                << pixelFormatString(c.primary).c_str() << " to "
                << pixelFormatString(c.wanted).c_str() << ", sample " << i;
        }
        // Exact equality is possible here because no conversion takes place on the way back.
        EXPECT_EQ(readPixels(*storage, c.primary), c.in) << "the primary is unchanged";
    }
}

// A plain primary whose rows are longer than the pixels they hold: the
// samples past each row never reach the result.
TEST_F(TileTest, APrimaryWithALargeStrideConverts) {
    constexpr int width = 5;
    constexpr int height = 3;
    // Counted in samples: 20 belong to the pixels and 27 are padding, 47 in all.
    constexpr unsigned long stride = width * 4 + 27;
    // The fill stays in the padding after the loop. It is no multiple of 257, unlike the pixel
    // samples.
    std::vector<unsigned short> block(stride * height, 0xBEEF);
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < width * 4; ++i) {
            // A multiple of 257 narrows to 8 bits without a remainder, so the expected byte is
            // just the factor. Row y starts at y * 40, which differs from the 20 samples of a row,
            // so a wrong row start gives wrong values. The largest factor is 2 * 40 + 19 = 99.
            block[y * stride + i] = static_cast<unsigned short>(257 * ((y * 40 + i) % 256));
        }
    }
    // The template arguments describe the result, three unsigned char channels. The stride is that
    // of the source and counts its 16-bit samples.
    const auto copy = detail::createCopy<unsigned char, 3>(PfRGB8u, block.data(), PfRGBA16u, stride,
                                                           width, height);
    const auto view = copy->readView();
    ASSERT_EQ(view->width(), width);
    ASSERT_EQ(view->height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The source steps by four samples per pixel although the result has three,
                // because alpha is dropped.
                EXPECT_EQ(view->pixel(x, y)[c], (y * 40 + x * 4 + c) % 256) << x << "," << y;
            }
        }
    }
}

// Copying a rectangle of another storage: the target converts to the
// source's primary and keeps it alone; the pixels outside the rectangle are
// its own, converted.
TEST_F(TileTest, WriteRectConvertsTheTargetToTheSourceFormat) {
    const ImageTile::Ref from = ImageTile::create(Vec(4, 4), Nominal);
    const ImageTile::Ref to = ImageTile::create(Vec(4, 4), Nominal);
    const SharedPtr<RawImageStorage> source = storageOf(from);
    const SharedPtr<RawImageStorage> target = storageOf(to);
    // The scale makes the source use high 16-bit values, which a detour through the target's 8-bit
    // format would damage.
    setPixels(*source, PfRGB16u, 4, 4, pattern(16, 3, 300.0));
    setPixels(*target, PfRGBA8u, 4, 4, pattern(16, 4, 1.0));
    // The 2 × 2 rectangle at source (0, 0) goes to target columns 1 and 2, rows 2 and 3. The
    // rectangle's end corner is exclusive.
    EXPECT_TRUE(
        target->writeRect(source.get(), Rect(Vec(0, 0), Vec(2, 2)), Vec(1, 2), CopyMirrorBottomUp));
    EXPECT_EQ(target->getCurrentPixelFormat(), PfRGB16u);
    EXPECT_EQ(registrationOf(target.get()).formats, std::set<RawPixelFormat>{PfRGB16u});
    // Expected values are computed from the patterns, not read from the storages, so a wrong
    // conversion cannot hide in both sides.
    const std::vector<double> old = pattern(16, 4, 1.0);
    const std::vector<double> src = pattern(16, 3, 300.0);
    const std::vector<double> result = readPixels(*target, PfRGB16u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Selects the four target pixels the copy covers; the other twelve must hold the
            // target's old colours.
            const bool copied = x >= 1 && x < 3 && y >= 2;
            // Mirrored and bottom-up: target (1 + k, 2 + j) takes source (1 - k, 1 - j).
            const int sx = 1 - (x - 1);
            // Target pixel (1, 2) takes source (1, 1). That is pixel 5 and sample 15, which is 108
            // × 300 = 32400 for red.
            const int sy = 1 - (y - 2);
            for (int c = 0; c < 3; ++c) {
                // Old pixels are indexed with 4 channels because they were RGBA, and the factor
                // 257 widens them to 16 bits. Green of pixel (0, 0) was 10 and becomes 2570.
                const double expected =
                    copied ? src[(sy * 4 + sx) * 3 + c] : old[(y * 4 + x) * 4 + c] * 257;
                EXPECT_EQ(result[(y * 4 + x) * 3 + c], expected) << x << "," << y << "," << c;
            }
        }
    }
    EXPECT_EQ(readPixels(*source, PfRGB16u), src) << "the source is unchanged";
}

TEST_F(TileTest, WriteRectRefusesWhatItCannotCopyFrom) {
    const ImageTile::Ref tile = ImageTile::create(Vec(4, 4), Nominal);
    const ImageTile::Ref other = ImageTile::create(Vec(4, 4), Nominal);
    const SharedPtr<RawImageStorage> target = storageOf(tile);
    setPixels(*target, PfRGBA8u, 4, 4, pattern(16, 4, 1.0));
    const Rect all(Vec(0, 0), Vec(4, 4));

    // A storage of another class is turned down by the return value; no expectation for an
    // assertion is set up here.
    const auto foreign = TestStorage::make(tile, Vec(4, 4), PfRGBA8u);
    EXPECT_FALSE(target->writeRect(foreign.get(), all, Vec(0, 0), CopyPlain)) << "not raw";

    // Declared outside the block so that the message can be searched after the call.
    RecordingWriter log;
    {
        kav::test::ExpectAssertion reported("RawImageStorage.cpp");
        // The other tile's storage is new and holds no pixels, so its current format is PfInvalid,
        // which prints as "0?".
        EXPECT_FALSE(target->writeRect(storageOf(other).get(), all, Vec(0, 0), CopyPlain));
    }
    EXPECT_TRUE(logged(log, "UNSUPPORTED image format to read from: 0?", kWarning));
    {
        // Copying a storage onto itself is refused with its own assertion, though source and
        // target have the same format and size.
        kav::test::ExpectAssertion reported("src != this");
        EXPECT_FALSE(target->writeRect(target.get(), all, Vec(0, 0), CopyPlain));
    }
    EXPECT_EQ(readPixels(*target, PfRGBA8u), pattern(16, 4, 1.0)) << "nothing changed";
    EXPECT_EQ(target->getCurrentPixelFormat(), PfRGBA8u);
}

// A rectangle or offset outside either storage is reported and only the
// part inside both is copied: nothing is written past a buffer.
TEST_F(TileTest, WriteRectClipsOutOfRangeRectangles) {
    // The source is wider than the target, so the rectangle has to be clipped against two
    // different sizes.
    const ImageTile::Ref from = ImageTile::create(Vec(4, 3), Nominal);
    const ImageTile::Ref to = ImageTile::create(Vec(3, 3), Nominal);
    const SharedPtr<RawImageStorage> source = storageOf(from);
    const SharedPtr<RawImageStorage> target = storageOf(to);
    setPixels(*source, PfL8u, 4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    setPixels(*target, PfL8u, 3, 3, std::vector<double>(9, 0.0));
    {
        // Two reports are expected from one call, one from the storage and one from the buffer
        // operations. Both expectations have to be alive while it runs.
        kav::test::ExpectAssertion storage("RawImageStorage.cpp");
        kav::test::ExpectAssertion buffers("ImageDataOps.h");
        // Clipping still counts as success. Source row -1 would land on target row 1; dropping it
        // must not pull the next row up, so source row 0 still goes to row 2. Source row 1 would
        // need target row 3, which does not exist.
        EXPECT_TRUE(
            target->writeRect(source.get(), Rect(Vec(2, -1), Vec(6, 2)), Vec(1, 1), CopyPlain));
    }
    // Source columns 2..3 of rows 0..1 land at (2, 2) and beyond; only
    // source (2, 0) -> target (1, 2) and (3, 0) -> (2, 2) fit.
    EXPECT_EQ(readPixels(*target, PfL8u), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 3, 4}));
}

TEST_F(TileTest, ReadBackIsTheStorageItself) {
    const ImageTile::Ref tile = ImageTile::create(Vec(2, 2), Nominal);
    const SharedPtr<RawImageStorage> storage = storageOf(tile);
    setPixels(*storage, PfRGBA8u, 2, 2, pattern(4, 4, 1.0));
    EXPECT_EQ(storage->readBack(PfRGBA8u, {}).get(), storage.get());
    // Set up after the matching request, so it covers only the call that asks for another format.
    // That call is reported but still returns the storage unconverted.
    kav::test::ExpectAssertion reported("format == getCurrentPixelFormat()");
    EXPECT_EQ(storage->readBack(PfRGB8u, {}).get(), storage.get());
}

// A storage's registrations end with it.
TEST_F(TileTest, ADyingStorageUnregistersEveryFormat) {
    ImageTile::Ref tile = ImageTile::create(Vec(8, 8), Nominal);
    // A plain pointer on purpose: a SharedPtr held here would keep the storage alive past
    // tile.reset(). It serves only as a key for the registrations and must not be used after the
    // reset.
    const RawImageStorage* storage = storageOf(tile).get();
    setPixels(*storageOf(tile), PfRGBA16f, 8, 8, pattern(64, 4, 0.01));
    readPixels(*storageOf(tile), PfRGB8u);
    EXPECT_EQ(registrationOf(storage).formats, (std::set<RawPixelFormat>{PfRGBA16f, PfRGB8u}));
    // Drops the last reference to the tile, and the storage goes with it.
    tile.reset();
    EXPECT_TRUE(ImageStorageManager::instance()->records().empty());
}

// Image memory below the storage that can be told to refuse allocations,
// and that counts the locks held.
class RefusingAllocator : public kav::memory::LockableMemoryAllocator {
public:
    // Carries the memory itself, so deleting the handle frees both. The casts from the base handle
    // below hold because alloc makes no other type.
    struct Handle : kav::memory::LockableMemoryHandle {
        std::vector<unsigned char> bytes;
    };
    kav::memory::LockableMemoryHandle* alloc(uint64_t numBytes) override {
        // The refusal is a null handle, not an exception; the tests then expect std::bad_alloc
        // from the code above.
        if (refuse) {
            return nullptr;
        }
        auto* handle = new Handle;
        // resize fills the new bytes with zeros.
        handle->bytes.resize(numBytes);
        return handle;
    }
    void free(kav::memory::LockableMemoryHandle* handle) override {
        delete static_cast<Handle*>(handle);
    }
    void* lock(kav::memory::LockableMemoryHandle* handle, bool /*readOnly*/) override {
        ++locked;
        // The pointer stays good until free, because the vector is not resized after alloc.
        return static_cast<Handle*>(handle)->bytes.data();
    }
    void unlock(kav::memory::LockableMemoryHandle* /*handle*/) override { --locked; }
    uint64_t memoryFootprint(kav::memory::LockableMemoryHandle* handle) const override {
        return static_cast<Handle*>(handle)->bytes.size();
    }

    std::atomic<bool> refuse{false};
    // Returns to zero only if each lock was matched by an unlock, also when an exception unwinds
    // between them.
    std::atomic<int> locked{0};
};

class AllocationFailure : public TileTest {
protected:
    // The order matters: the manager is released and given the new allocator before the tile is
    // created, so the buffers of the tile's storage come from the allocator the tests control.
    void SetUp() override {
        TileTest::SetUp();
        ImageMemoryManager::release();
        // The SharedPtr below takes ownership. This plain pointer is only for flipping the flag
        // and reading the count, and must not be deleted.
        _allocator = new RefusingAllocator;
        ImageMemoryManager::setMemoryAllocator(
            SharedPtr<kav::memory::LockableMemoryAllocator>(_allocator));
        _tile = ImageTile::create(Vec(8, 8), Nominal);
        _storage = storageOf(_tile);
    }
    void TearDown() override {
        // Both references go before the base class tears down, so the storage does not outlive the
        // set-up it was made in.
        _storage.reset();
        _tile.reset();
        TileTest::TearDown();
    }

    RefusingAllocator* _allocator = nullptr;
    ImageTile::Ref _tile;
    SharedPtr<RawImageStorage> _storage;
};

// A secondary that cannot be allocated: std::bad_alloc reaches the reader,
// the storage keeps its primary, and no buffer is left locked.
TEST_F(AllocationFailure, DerivingKeepsThePrimary) {
    setPixels(*_storage, P, 8, 8, pattern(64, 4, 1.0));
    readPixels(*_storage, S);
    // Refusing starts only now, after both buffers exist, so the failure falls on the third format
    // alone.
    _allocator->refuse = true;
    EXPECT_THROW(readPixels(*_storage, O), std::bad_alloc);
    // Deriving reads from the primary, so its lock has to be given back when the exception passes
    // through.
    EXPECT_EQ(_allocator->locked, 0);
    EXPECT_EQ(_storage->getCurrentPixelFormat(), P);
    // S is gone as well: the secondary slot was emptied for O before the allocation failed.
    EXPECT_EQ(registrationOf(_storage.get()).formats, std::set<RawPixelFormat>{P});
    EXPECT_EQ(_storage->memoryConsumption(), cost(P));
    _allocator->refuse = false;
    // The failure is not sticky. The old pixels are still there, and the same request works once
    // memory is available.
    EXPECT_EQ(readPixels(*_storage, P), pattern(64, 4, 1.0));
    EXPECT_EQ(readPixels(*_storage, O).size(), 64u);
}

// New content that cannot be allocated leaves the storage empty: no format
// is recorded without its buffer.
TEST_F(AllocationFailure, ReplacingLeavesTheStorageEmpty) {
    setPixels(*_storage, P, 8, 8, pattern(64, 4, 1.0));
    readPixels(*_storage, S);
    _allocator->refuse = true;
    // A set needs nothing from the old pixels, so these are given up before the new buffer is
    // allocated. Unlike a failed read, a failed set therefore loses the primary.
    EXPECT_THROW(setPixels(*_storage, O, 8, 8, pattern(64, 1, 1.0)), std::bad_alloc);
    EXPECT_EQ(_allocator->locked, 0);
    EXPECT_EQ(_storage->getCurrentPixelFormat(), PfInvalid);
    // Neither the old formats nor the one that failed may stay registered, or the manager would
    // count memory nobody holds.
    EXPECT_TRUE(ImageStorageManager::instance()->records().empty());
    EXPECT_EQ(_storage->memoryConsumption(), 0u);
    _allocator->refuse = false;
    // The storage can still be used: a read now behaves as on a new one and gives zeros, not the
    // lost pixels.
    EXPECT_EQ(readPixels(*_storage, O), std::vector<double>(64, 0.0)) << "a fresh, empty buffer";
}

}  // namespace
}  // namespace kav::imaging::test
