/*
 * Checks the layout of pixel rows, the choice between pool and own object, and the copying and
 * cropping of pixel views, then takes each pair of sample type and channel count through plain and
 * managed buffers. The view tests fill small images with counted samples, so a pixel's value tells
 * where it came from. Calls with bad arguments run while an ExpectAssertion is in scope, and the
 * test then checks that the view stayed as it was or came out empty. Whether adapters manage their
 * memory is a process-wide switch, which the last fixture puts back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/ChooseAllocator.h"
#include "imaging/Half.h"
#include "imaging/ImageData.h"
#include "imaging/ImageDataAdapter.h"
#include "imaging/ImageDataAdapterConfig.h"
#include "imaging/ImageDataType.h"
#include "imaging/ImageMemoryManager.h"
#include "imaging/RawImageStorage.h"
#include "support/AssertionCapture.h"

namespace kav::imaging {
namespace {

using kav::math::GenRect;
using kav::math::GenVec;
using Vec = GenVec<int, 2>;

// The stride counts samples, not bytes. In these cases it is the shortest row that holds the
// width, is a multiple of 32 bytes and consists of whole pixels. One RGB8 pixel needs 3 bytes, but
// 32 and 64 are not divisible by 3, so the row is 96. For 7 pixels of 4 two-byte channels, 56
// bytes become 64, which is 32 samples.
TEST(ComputeStride, Table) {
    struct Case {
        int width;
        unsigned bytes;
        unsigned channels;
        uint64_t stride;
    };
    const Case cases[] = {
        {1, 1, 3, 96},    {9, 1, 4, 64},      {100, 1, 4, 416}, {9, 4, 1, 16},  {7, 2, 4, 32},
        {100, 2, 1, 112}, {1001, 4, 3, 3024}, {32, 1, 1, 32},   {33, 1, 1, 64}, {1, 2, 3, 48},
        {1, 4, 4, 8},     {1, 8, 1, 4},       {1, 64, 1, 1},    {3, 64, 3, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computeStride(c.width, c.bytes, c.channels, 32), c.stride)
            << c.width << " x " << c.channels << " of " << c.bytes << " bytes";
    }
}

// The answer doesn't follow from one threshold: 200000 is refused by the pool, while 256608
// (196608 + 60000) is taken. The multiples of 65536 listed here are all refused, and a single byte
// less than 65536 changes the answer.
TEST(ChooseAllocator, Table) {
    const std::pair<uint64_t, bool> cases[] = {
        {65536, false},  {65535, true},   {100000, true},  {1048576 + 100, false},
        {131072, false}, {327679, false}, {327680, false}, {4194304, false},
        {1, true},       {0, false},      {200000, false}, {196608 + 60000, true},
    };
    for (const auto& [size, pool] : cases) {
        EXPECT_EQ(ChooseAllocator()(size), pool) << size;
    }
}

TEST(GenImageData, PlainBufferGeometry) {
    GenImageData<unsigned char, 3> view(1, 2);
    EXPECT_EQ(view.stride(), 96u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(view.data()) % 32, 0u);
    // Pointers to unsigned char step by bytes, so the distance between two rows equals the stride
    // here.
    EXPECT_EQ(view.line(1) - view.line(0), 96);
    EXPECT_EQ(view.pixel(0, 1), view.data() + 96);
    std::memset(view.data(), 7, 192);  // the whole block: 192 bytes
}

// An 8 x 6 RGBA8 view whose samples count up from `first`.
GenImageData<unsigned char, 4>::Ref numbered(int first) {
    GenImageData<unsigned char, 4>::Ref view(new GenImageData<unsigned char, 4>(8, 6));
    for (int y = 0; y < 6; ++y) {
        for (int i = 0; i < 8 * 4; ++i) {
            view->line(y)[i] = static_cast<unsigned char>(first + y * 32 + i);
        }
    }
    return view;
}

TEST(GenImageData, CopySubImageCopiesOnlyTheRectangle) {
    auto destination = numbered(0);
    auto source = numbered(100);
    // The rectangle's maximum is exclusive, so this is 3 x 2 pixels. Destination pixel (0, 0)
    // receives source pixel (1, 1), whose first sample is 100 + 32 + 4 = 136.
    destination->copySubImage(Vec(0, 0), source, GenRect<int>(Vec(1, 1), Vec(4, 3)));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool copied = x < 3 && y < 2;
            const unsigned char expected =
                copied ? static_cast<unsigned char>(100 + (y + 1) * 32 + (x + 1) * 4)
                       : static_cast<unsigned char>(y * 32 + x * 4);
            EXPECT_EQ(destination->pixel(x, y)[0], expected) << x << "," << y;
        }
    }
}

TEST(GenImageData, AnEmptyRectangleCopiesAndReportsNothing) {
    auto destination = numbered(0);
    // Position and rectangle both lie outside the views, yet no ExpectAssertion is set up: a
    // rectangle without width or height has to end the call before the range checks.
    destination->copySubImage(Vec(50, 50), numbered(100), GenRect<int>(Vec(20, -5), Vec(20, 90)));
    destination->copySubImage(Vec(0, 0), numbered(100), GenRect<int>(Vec(0, 3), Vec(8, 3)));
    EXPECT_EQ(destination->pixel(0, 0)[0], 0);
}

// Out-of-range copies are reported and clipped to both views; nothing
// outside either buffer is read or written (AddressSanitizer watches).
TEST(GenImageData, OutOfRangeCopiesAreClipped) {
    struct Case {
        Vec dst;
        GenRect<int> srcrect;
        GenRect<int> copied;  // destination pixels that receive source pixels
        // The offset is the corner of srcrect minus dst. In the second case that is (-2, -1) - (2,
        // 2) = (-4, -3), and the source pixels from (0, 0) to (2, 1) land on (4, 3) to (6, 4).
        Vec offset;           // source pixel = destination pixel + offset
    };
    const Case cases[] = {
        // source rectangle beyond the source's right and bottom edges
        {Vec(0, 0), GenRect<int>(Vec(6, 4), Vec(12, 9)), GenRect<int>(Vec(0, 0), Vec(2, 2)),
         Vec(6, 4)},
        // negative source corner: only the part inside the source lands
        {Vec(2, 2), GenRect<int>(Vec(-2, -1), Vec(3, 2)), GenRect<int>(Vec(4, 3), Vec(7, 5)),
         Vec(-4, -3)},
        // destination position partly left of and above the view
        {Vec(-3, -2), GenRect<int>(Vec(0, 0), Vec(8, 6)), GenRect<int>(Vec(0, 0), Vec(5, 4)),
         Vec(3, 2)},
        // destination position beyond the right edge: nothing lands
        {Vec(8, 0), GenRect<int>(Vec(0, 0), Vec(2, 2)), GenRect<int>(), Vec(0, 0)},
    };
    for (const Case& c : cases) {
        auto destination = numbered(0);
        auto source = numbered(100);
        // The text is a piece of the failed condition, common to the range checks that these cases
        // break.
        kav::test::ExpectAssertion reported("<=");
        destination->copySubImage(c.dst, source, c.srcrect);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool copied = x >= c.copied.xmin() && x < c.copied.xmax() &&
                                    y >= c.copied.ymin() && y < c.copied.ymax();
                // Null where nothing was copied; the next statement reads it only for copied
                // pixels.
                const unsigned char* expected =
                    copied ? source->pixel(x + c.offset.x, y + c.offset.y) : nullptr;
                const unsigned char value =
                    copied ? expected[1] : static_cast<unsigned char>(y * 32 + x * 4 + 1);
                EXPECT_EQ(destination->pixel(x, y)[1], value) << x << "," << y;
            }
        }
    }
}

TEST(GenImageData, CropSharesTheBlock) {
    auto view = numbered(0);
    unsigned char* row3 = view->line(3);
    GenImageData<unsigned char, 4>::Ref crop(
        new GenImageData<unsigned char, 4>(8, 6, view->data(), view->stride(), false));
    // The crop moves the data pointer to row 3, pixel 2, which is 2 * 4 samples in, and shrinks
    // the size to 3 x 3. The stride stays that of the whole image, since the rows still lie that
    // far apart.
    crop->cropInPlace(GenRect<int>(Vec(2, 3), Vec(5, 6)));
    EXPECT_EQ(crop->width(), 3);
    EXPECT_EQ(crop->height(), 3);
    EXPECT_EQ(crop->stride(), view->stride());
    EXPECT_EQ(crop->data(), row3 + 2 * 4);
    crop->pixel(0, 0)[0] = 200;
    EXPECT_EQ(view->pixel(2, 3)[0], 200) << "written through the crop";

    crop->cropInPlace(GenRect<int>(Vec(0, 0), Vec(3, 3)));
    EXPECT_EQ(crop->data(), row3 + 2 * 4) << "the full rectangle changes nothing";
    EXPECT_EQ(crop->width(), 3);
}

TEST(GenImageData, OutOfRangeCropsAndAccessAreRefused) {
    auto view = numbered(0);
    unsigned char* data = view->data();
    // One rectangle for each way to be wrong: left of the view, wider than 8, lower than 6, and
    // with its right edge before its left. A refused crop has to leave pointer and size as they
    // were.
    for (const GenRect<int>& rect :
         {GenRect<int>(Vec(-1, 0), Vec(4, 4)), GenRect<int>(Vec(0, 0), Vec(9, 4)),
          GenRect<int>(Vec(0, 2), Vec(4, 7)), GenRect<int>(Vec(3, 3), Vec(-2, 5))}) {
        kav::test::ExpectAssertion reported("rect.");
        view->cropInPlace(rect);
        EXPECT_EQ(view->data(), data);
        EXPECT_EQ(view->width(), 8);
        EXPECT_EQ(view->height(), 6);
    }
    {
        kav::test::ExpectAssertion reported("ln >= 0 && ln < _height");
        // Row 6 is the first beyond the end, as rows run from 0 to 5.
        EXPECT_EQ(view->line(6), nullptr);
        EXPECT_EQ(view->line(-1), nullptr);
    }
    {
        kav::test::ExpectAssertion reported("x >= 0 && x < _width");
        EXPECT_EQ(view->pixel(8, 0), nullptr);
    }
    {
        kav::test::ExpectAssertion reported("y >= 0 && y < _height");
        EXPECT_EQ(view->pixel(0, 6), nullptr);
    }
}

TEST(GenImageData, BadSizesGiveEmptyViews) {
    {
        kav::test::ExpectAssertion reported("width > 0");
        GenImageData<float, 1> view(0, 4);
        EXPECT_EQ(view.width(), 0);
        EXPECT_EQ(view.height(), 0);
        EXPECT_EQ(view.data(), nullptr);
    }
    {
        kav::test::ExpectAssertion reported("src");
        GenImageData<float, 1> view(4, 4, nullptr, 0, false);
        EXPECT_EQ(view.height(), 0);
        // The empty view has height 0, so even row 0 is out of range and is reported under its own
        // condition.
        kav::test::ExpectAssertion line("ln >= 0");
        EXPECT_EQ(view.line(0), nullptr);
    }
}

// These checks run while compiling; the body does nothing at run time. PfABGR8u maps to the plain
// four-channel type, so the order of the channels is not part of the view's type.
TEST(ImageDataType, MapsFormatsToTheirPairs) {
    static_assert(std::is_same_v<ImageDataType<PfL16u>::Data, GenImageData<uint16_t, 1>>);
    static_assert(std::is_same_v<ImageDataType<PfR32f>::Data, GenImageData<float, 1>>);
    static_assert(std::is_same_v<ImageDataType<PfRGB16f>::Data, GenImageData<kav::math::Half, 3>>);
    static_assert(std::is_same_v<ImageDataType<PfABGR8u>::Data, GenImageData<uint8_t, 4>>);
    static_assert(std::is_same_v<ImageDataType<PfRGBA32u>::RefR,
                                 kav::util::SharedPtr<const GenImageData<uint32_t, 4>>>);
    static_assert(std::is_same_v<PixelFormatTraits<PfRGBA16f>::DataType, kav::math::Half>);
}

// Every (sample type, channel count) pair: plain and managed buffers are
// created, written, read back and copied with copyPixels.
template <typename T, int C>
struct Pair {
    using Sample = T;
    static constexpr int kChannels = C;
};

template <typename P>
class EveryPair : public ::testing::Test {
protected:
    void TearDown() override {
        // The test's loop ends with the switch off, and since it is static it would stay off for
        // later tests.
        ImageDataAdapterConfig::setManagingImageData(true);
        ImageMemoryManager::release();
    }
};

using Pairs = ::testing::Types<Pair<uint8_t, 1>, Pair<uint16_t, 1>, Pair<uint32_t, 1>,
                               Pair<kav::math::Half, 1>, Pair<float, 1>, Pair<uint8_t, 3>,
                               Pair<uint16_t, 3>, Pair<uint32_t, 3>, Pair<kav::math::Half, 3>,
                               Pair<float, 3>, Pair<uint8_t, 4>, Pair<uint16_t, 4>,
                               Pair<uint32_t, 4>, Pair<kav::math::Half, 4>, Pair<float, 4>>;
// Fifteen pairs: five sample types, each with 1, 3 and 4 channels.
TYPED_TEST_SUITE(EveryPair, Pairs);

TYPED_TEST(EveryPair, CreateWriteReadAndCopy) {
    using T = typename TypeParam::Sample;
    constexpr int C = TypeParam::kChannels;
    using View = GenImageData<T, C>;
    using Adapter = ImageDataAdapter<T, C>;
    // 37 is odd and a pixel has at most 16 bytes, so no row is a multiple of 32 bytes and each
    // pair gets padding at the end of its rows.
    constexpr int kWidth = 37;
    constexpr int kHeight = 5;

    typename View::Ref plain(new View(kWidth, kHeight));
    EXPECT_EQ(plain->stride(), computeStride(kWidth, sizeof(T), C, 32));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(plain->data()) % 32, 0u);
    for (int y = 0; y < kHeight; ++y) {
        for (int i = 0; i < kWidth * C; ++i) {
            // All bytes of a sample get the same value, for example (4 * 7 + 147) & 0x7F = 47. The
            // results are compared as bytes, so it doesn't matter which number the pattern means
            // in a float or Half.
            std::memset(static_cast<void*>(plain->line(y) + i), (y * 7 + i) & 0x7F, sizeof(T));
        }
    }

    for (bool managed : {true, false}) {
        ImageDataAdapterConfig::setManagingImageData(managed);
        typename Adapter::Ref adapter = Adapter::createManaged(kWidth, kHeight);
        // Exactly one of the two members is set, depending on the switch at the moment of
        // creation.
        EXPECT_EQ(static_cast<bool>(adapter->managed), managed);
        EXPECT_EQ(static_cast<bool>(adapter->unmanaged), !managed);
        RawImageStorage::copyPixels<T, C>(adapter, typename View::RefR(plain));
        typename View::RefR copy = adapter->readView();
        ASSERT_EQ(copy->width(), kWidth);
        ASSERT_EQ(copy->height(), kHeight);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(copy->data()) % 32, 0u);
        for (int y = 0; y < kHeight; ++y) {
            // Only the pixels of a row are compared; the padding behind them is no part of the
            // image.
            EXPECT_EQ(std::memcmp(copy->line(y), plain->line(y), kWidth * C * sizeof(T)), 0)
                << "row " << y << (managed ? " managed" : " plain");
        }
        if (!managed) {
            // Without paging there is nothing to lock, so reading and writing give the same
            // object.
            EXPECT_EQ(adapter->readView().get(), adapter->writeView().get())
                << "a plain buffer is handed out as it is";
        }
    }
}

}  // namespace
}  // namespace kav::imaging
