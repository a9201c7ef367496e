/*
 * Exercises TiffDirectory, which takes entries as raw bytes and hands them out as integers,
 * rationals, text or bytes, depending on the output passed to Get. For the decoding tests,
 * directoryWith builds a directory with a single entry under kTag, so that byte order, type, count
 * and bytes are all that varies. They hold Get to one contract: true with the output replaced, or
 * false with the output as it was. Further tests cover repeated tags, offsets, nested directories
 * and the size of each type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "metadata/TiffDirectory.h"
#include "support/AssertionCapture.h"

namespace kav::metadata::tiff_directory {

// Value comparisons for the expectations (found by argument-dependent lookup).
bool operator==(const Rational& a, const Rational& b) {
    // Compares the fields as stored, without reducing the fraction, so 1/2 and 2/4 differ and the
    // tests see the exact numbers decoded.
    return a.numerator == b.numerator && a.denominator == b.denominator;
}
bool operator==(const SRational& a, const SRational& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kTag = 0x0100;

TiffDirectory directoryWith(Endian endian, std::uint32_t type, std::uint32_t count,
                            const Bytes& value) {
    TiffDirectory directory(endian);
    // 42 is the entry's offset. No test that goes through this helper reads it.
    directory.AddEntry(kTag, type, count, 42, value);
    return directory;
}

TEST(TiffDirectory, ShortsFollowTheDirectoryByteOrder) {
    const Bytes bytes = {0x00, 0x01, 0x00, 0x02};
    std::vector<std::uint32_t> values;
    ASSERT_TRUE(directoryWith(kEndianBig, 3, 2, bytes).Get(kTag, &values));
    EXPECT_EQ(values, (std::vector<std::uint32_t>{1, 2}));
    // The vector still holds 1 and 2 from the call before, so this also shows that a successful
    // Get replaces the content instead of appending. The bytes 00 01 now read as 0x0100 = 256.
    ASSERT_TRUE(directoryWith(kEndianLittle, 3, 2, bytes).Get(kTag, &values));
    EXPECT_EQ(values, (std::vector<std::uint32_t>{256, 512}));
    // Any value other than 1 counts as little-endian.
    ASSERT_TRUE(directoryWith(static_cast<Endian>(7), 3, 2, bytes).Get(kTag, &values));
    EXPECT_EQ(values, (std::vector<std::uint32_t>{256, 512}));
    std::uint32_t single = 99;
    EXPECT_FALSE(directoryWith(kEndianBig, 3, 2, bytes).Get(kTag, &single)) << "two values";
    EXPECT_EQ(single, 99u);
    ASSERT_TRUE(directoryWith(kEndianBig, 4, 1, {0, 1, 0, 0}).Get(kTag, &single));
    EXPECT_EQ(single, 65536u);
}

TEST(TiffDirectory, RationalsAndWidenedIntegers) {
    std::vector<Rational> rationals;
    ASSERT_TRUE(directoryWith(kEndianLittle, 5, 1, {1, 0, 0, 0, 3, 0, 0, 0}).Get(kTag, &rationals));
    EXPECT_EQ(rationals, (std::vector<Rational>{{1, 3}}));
    // Integer entries can be read as rationals: each value becomes a numerator over 1, so 00 07
    // turns into 7/1.
    ASSERT_TRUE(directoryWith(kEndianBig, 3, 2, {0, 7, 0, 9}).Get(kTag, &rationals));
    EXPECT_EQ(rationals, (std::vector<Rational>{{7, 1}, {9, 1}}));
    Rational one{0, 0};
    ASSERT_TRUE(directoryWith(kEndianBig, 4, 1, {0, 0, 1, 0}).Get(kTag, &one));
    EXPECT_EQ(one, (Rational{256, 1}));

    std::vector<SRational> signedOnes;
    ASSERT_TRUE(directoryWith(kEndianBig, 10, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 4})
                    .Get(kTag, &signedOnes));
    EXPECT_EQ(signedOnes, (std::vector<SRational>{{-1, 4}}));
    // FE FF is 0xFFFE in little-endian order. It has to be sign-extended from 16 bits to become
    // -2; widened as unsigned it would be 65534.
    ASSERT_TRUE(directoryWith(kEndianLittle, 8, 2, {0xFE, 0xFF, 5, 0}).Get(kTag, &signedOnes));
    EXPECT_EQ(signedOnes, (std::vector<SRational>{{-2, 1}, {5, 1}}));
    SRational single{0, 0};
    ASSERT_TRUE(directoryWith(kEndianLittle, 9, 1, {0xFF, 0xFF, 0xFF, 0xFF}).Get(kTag, &single));
    EXPECT_EQ(single, (SRational{-1, 1}));
}

// Malformed entries give false and leave the output as it was.
struct RefusedCase {
    const char* name;
    std::uint32_t type;
    std::uint32_t count;
    Bytes value;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Tries five kinds of output on one entry. Each is preset to a recognisable value, so a write made
// before the failure was noticed would show.
TEST_P(Refused, LeavesTheOutputUntouched) {
    const RefusedCase& c = GetParam();
    const TiffDirectory directory = directoryWith(kEndianBig, c.type, c.count, c.value);
    std::vector<std::uint32_t> integers = {77};
    std::vector<Rational> rationals = {{7, 7}};
    std::vector<SRational> signedOnes = {{-7, 7}};
    std::vector<std::uint8_t> bytes = {77};
    std::string text = "untouched";
    EXPECT_FALSE(directory.Get(kTag, &integers));
    EXPECT_EQ(integers, (std::vector<std::uint32_t>{77}));
    EXPECT_FALSE(directory.Get(kTag, &rationals));
    ASSERT_EQ(rationals.size(), 1u);
    EXPECT_EQ(rationals[0], (Rational{7, 7}));
    EXPECT_FALSE(directory.Get(kTag, &signedOnes));
    ASSERT_EQ(signedOnes.size(), 1u);
    EXPECT_EQ(signedOnes[0], (SRational{-7, 7}));
    EXPECT_FALSE(directory.Get(kTag, &text));
    EXPECT_EQ(text, "untouched");
    // Raw bytes are all that BYTE and UNDEFINED entries give.
    EXPECT_EQ(directory.Get(kTag, &bytes), c.type == 1 || c.type == 7);
    EXPECT_FALSE(directory.Get(kTag + 1, &integers)) << "absent tag";
}

// Three 4-byte values need 12 bytes but get 8, and two shorts need 4 but get 3.
// SecondDenominatorZero starts with a valid 1/2, so it catches a decoder that stores pairs as it
// goes and fails halfway. For HugeCountFewBytes, making room for the count before comparing it
// with the 8 bytes would ask for about 16 GiB.
INSTANTIATE_TEST_SUITE_P(
    Entries, Refused,
    ::testing::Values(RefusedCase{"LongsShortOfBytes", 4, 3, Bytes(8, 1)},
                      RefusedCase{"ShortsShortOfBytes", 3, 2, Bytes(3, 1)},
                      RefusedCase{"SecondDenominatorZero",
                                  5,
                                  2,
                                  {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0}},
                      RefusedCase{"SignedDenominatorZero", 10, 1, {0, 0, 0, 1, 0, 0, 0, 0}},
                      RefusedCase{"HugeCountFewBytes", 4, 0xFFFFFFFFu, Bytes(8, 1)},
                      RefusedCase{"FloatIsNoInteger", 11, 1, Bytes(4, 1)},
                      RefusedCase{"UndefinedIsNoText", 7, 2, {0x4E, 0}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(TiffDirectory, BytesAndTextKeepEveryByte) {
    std::string text;
    ASSERT_TRUE(directoryWith(kEndianBig, 2, 2, {0x4E, 0x00}).Get(kTag, &text));
    // The length is given because the zero byte belongs to the result; without it the string would
    // end after "N".
    EXPECT_EQ(text, std::string("N\0", 2));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(directoryWith(kEndianBig, 7, 3, {1, 0, 2}).Get(kTag, &bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 0, 2}));
    // A count of zero is a success with no values, so the 5 has to disappear rather than stay as
    // it would after a failure.
    std::vector<std::uint32_t> none = {5};
    ASSERT_TRUE(directoryWith(kEndianBig, 4, 0, {}).Get(kTag, &none));
    EXPECT_TRUE(none.empty());
}

TEST(TiffDirectory, EntriesTagOrderAndSubDirectories) {
    TiffDirectory directory(kEndianLittle);
    directory.AddEntry(0x0112, 3, 1, 10, {1, 0});
    directory.AddEntry(0x0100, 3, 1, 20, {8, 0});
    directory.AddEntry(0x0112, 3, 1, 30, {6, 0});
    // The tag order records each AddEntry call, repeats included, while a lookup by tag finds only
    // the latest entry.
    EXPECT_EQ(directory.GetTagOrder(), (std::vector<std::uint32_t>{0x0112, 0x0100, 0x0112}));
    std::uint32_t orientation = 0;
    ASSERT_TRUE(directory.Get(0x0112, &orientation));
    EXPECT_EQ(orientation, 6u) << "the second entry replaces the first";
    ASSERT_NE(directory.Find(0x0112), nullptr);
    EXPECT_EQ(directory.Find(0x0112)->offset, 30u);
    EXPECT_EQ(directory.Find(0x0113), nullptr);
    EXPECT_TRUE(directory.Has(0x0100));
    EXPECT_FALSE(directory.Has(0x0101));

    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    EXPECT_FALSE(directory.GetOffsetAndLength(0x0100, 4, &offset, &length)) << "other type";
    // The type must match that of the entry. The length is in bytes, not values: one 2-byte value
    // gives 2.
    ASSERT_TRUE(directory.GetOffsetAndLength(0x0100, 3, &offset, &length));
    EXPECT_EQ(offset, 20u);
    EXPECT_EQ(length, 2u);

    TiffDirectory exif(kEndianLittle);
    exif.AddEntry(0x9000, 7, 4, 0, {'0', '2', '3', '0'});
    directory.AddSubDirectory(exif);
    exif.AddEntry(0x9003, 2, 1, 0, {0});
    ASSERT_EQ(directory.GetSubDirectories().size(), 1u);
    EXPECT_FALSE(directory.GetSubDirectories()[0].Has(0x9003)) << "a copy was added";
    const TiffDirectory copy = directory;
    EXPECT_TRUE(copy.GetSubDirectories()[0].Has(0x9000));
}

TEST(TiffDirectory, SizeOfType) {
    // Types start at 1, so the size of a type stands at index type - 1.
    const std::size_t sizes[] = {1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    for (std::uint32_t type = 1; type <= 13; ++type) {
        bool ok = true;
        EXPECT_EQ(SizeOfType(type, &ok), sizes[type - 1]) << type;
        EXPECT_TRUE(ok);
    }
    for (std::uint32_t type : {0u, 14u, 0xFFFFFFFFu}) {
        // Starts as true so that the check fails unless SizeOfType clears it. The flag pointer is
        // optional, as the null call below shows.
        bool ok = true;
        EXPECT_EQ(SizeOfType(type, &ok), 0u);
        EXPECT_FALSE(ok);
        EXPECT_EQ(SizeOfType(type, nullptr), 0u);
    }
}

}  // namespace
}  // namespace kav::metadata::tiff_directory
