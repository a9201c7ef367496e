/*
 * Checks the pixel buffer class through its public calls: which combinations of sample type,
 * layout and size give a usable buffer, how long its rows are, and when a view of the caller's
 * memory is accepted. The layout cases run as a parameterized suite, one LayoutCase per run, while
 * the other tests build their own buffers. The last test goes on to images made from pixel data,
 * which must hold their own copy of the samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/PixelData.h"

namespace {

using Qel::PixelData;

TEST(PixelData, EmptinessFlagIsTheFirstByte) {
    PixelData empty(0, 0, -1, -1, "");
    PixelData full(Qel::kSample8, Qel::kLayoutRGBInterleaved, 2, 2, "x");
    unsigned char first = 0;
    // This copies the first byte of the object itself, not of its pixels, so the flag has to stay
    // the first member in memory.
    std::memcpy(&first, &empty, 1);
    EXPECT_EQ(first, 1);
    std::memcpy(&first, &full, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Buffer(0), nullptr);
    EXPECT_EQ(empty.Width(), -1);
}

struct LayoutCase {
    int sampleType, layout, width, height;
    bool empty;
    // Bytes per row without padding: 5 pixels of 3 one-byte samples give 15, 1500 pixels of 3
    // two-byte samples give 9000. Empty cases expect 0.
    size_t rowBytes;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "type " << c.sampleType << " layout " << c.layout << " " << c.width << "x" << c.height;
}

class PixelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PixelLayout, RowsAreTightlyPackedAndAligned) {
    const LayoutCase c = GetParam();
    PixelData p(c.sampleType, c.layout, c.width, c.height, "");
    EXPECT_EQ(p.IsEmpty(), c.empty);
    EXPECT_EQ(p.RowBytes(), c.rowBytes);
    if (!c.empty) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p.Buffer(0)) % 16, 0u);
        EXPECT_EQ(p.ByteCount(), c.rowBytes * static_cast<size_t>(c.height));
        // A new buffer is black, and every byte is writable (ASan catches overruns).
        const auto* bytes = static_cast<const uint8_t*>(p.Buffer(0));
        EXPECT_EQ(bytes[0], 0);
        EXPECT_EQ(bytes[p.ByteCount() / 2], 0);
        EXPECT_EQ(bytes[p.ByteCount() - 1], 0);
        std::memset(p.Buffer(0), 0xab, p.ByteCount());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelLayout,
    ::testing::Values(LayoutCase{1, 9, 5, 3, false, 15},
                      LayoutCase{4, 9, 1500, 1001, false, 9000},  // large: mapped pages
                      LayoutCase{4, 9, 5, 3, false, 30}, LayoutCase{1, 9, 0, 3, true, 0},
                      LayoutCase{1, 9, 3, -2, true, 0}, LayoutCase{2, 9, 3, 3, true, 0},
                      LayoutCase{1, 3, 3, 3, true, 0}));

TEST(PixelData, NoOwnershipWrapsAndRefusesShortMemory) {
    std::vector<uint8_t> bytes(4 * 2 * 3, 7);
    auto wrapped = PixelData::CreateNoOwnership(1, 9, 4, 2, 12, bytes.data(), bytes.size());
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->Buffer(0), bytes.data());
    EXPECT_FALSE(wrapped->IsEmpty());
    // Two rows of 12 bytes need all 24 bytes, so 23 are refused.
    EXPECT_EQ(PixelData::CreateNoOwnership(1, 9, 4, 2, 12, bytes.data(), bytes.size() - 1),
              nullptr);
    // A row of 4 pixels takes 12 bytes; a stride of 11 would make rows overlap.
    EXPECT_EQ(PixelData::CreateNoOwnership(1, 9, 4, 2, 11, bytes.data(), bytes.size()), nullptr);
    // Two-byte samples double the row to 24 bytes, so two rows need 48 and the 24 present do not
    // suffice.
    EXPECT_EQ(PixelData::CreateNoOwnership(4, 9, 4, 2, 24, bytes.data(), bytes.size()), nullptr);
    EXPECT_EQ(PixelData::CreateNoOwnership(1, 9, 4, 2, 12, nullptr, 100), nullptr);
}

TEST(CreateImageFromPixelData, CopiesThePixels) {
    std::vector<uint16_t> samples = {1, 2, 3, 65535, 0, 40000};
    auto wrapped = PixelData::CreateNoOwnership(4, 9, 2, 1, 12, samples.data(), 12);
    ASSERT_NE(wrapped, nullptr);
    Qel::Image* image = Qel::CreateImageFromPixelData(*wrapped);
    ASSERT_NE(image, nullptr);
    // If the image shared the caller's memory, this write would show up in the check of copied[0]
    // below.
    samples[0] = 99;
    const auto* copied = static_cast<const uint16_t*>(image->GetPixelData()->Buffer(0));
    EXPECT_EQ(copied[0], 1);
    EXPECT_EQ(copied[5], 40000);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->GetSampleType(), Qel::kSample16);
    EXPECT_EQ(image->RetainCount(), 1u);
    image->Release();
    EXPECT_EQ(Qel::CreateImageFromPixelData(PixelData(0, 0, -1, -1, "")), nullptr);
}

}  // namespace
