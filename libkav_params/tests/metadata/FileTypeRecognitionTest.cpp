/*
 * Runs recognizeFileType over short byte strings and checks the format it names and what it does
 * to the caller's cursor. The table drives one parameterised test; two plain tests cover a cursor
 * that starts inside the data and one that has already failed. The tests for the formats run in
 * sequence on one cursor, so a read past the end in one of them stops later ones from matching.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "metadata/FileTypeRecognition.h"
#include "support/AssertionCapture.h"

namespace kav::metadata {
namespace {

struct MagicCase {
    const char* name;
    // Built with an explicit length where the bytes contain zeros, since a plain literal would end
    // at the first one.
    std::string bytes;
    FileFormat format;
    bool cursorFails;  // the caller's cursor is left in its error state
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes when a case fails.
void PrintTo(const MagicCase& c, std::ostream* out) { *out << c.name; }

class Recognition : public ::testing::TestWithParam<MagicCase> {};

// The cursor's position must still be 0 after the call; its error state is the one thing that may
// change.
TEST_P(Recognition, NamesTheContainerAndLeavesTheCursorInPlace) {
    const MagicCase& c = GetParam();
    const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.data());
    const binary_parse::RangeCheckedBytePtr cursor(data, c.bytes.size());
    EXPECT_EQ(recognizeFileType(cursor), c.format);
    EXPECT_EQ(cursor.failed(), c.cursorFails);
    EXPECT_EQ(cursor.offsetInArray(), 0u);
}

// The Motorola case replaces just the two letters, so the length bytes 1A 00 00 00 are the same in
// both and take no part in the match.
const std::string kHeap = std::string("II\x1a\0\0\0HEAPCCDR", 14);

// A match ends the search, so eight bytes are enough for a known format. Unknown data goes on to
// the 15-byte comparison: the 8-byte TiffWrongSecondByte fails its cursor there, while the 23-byte
// LongText is long enough not to.
INSTANTIATE_TEST_SUITE_P(
    Magic, Recognition,
    ::testing::Values(
        MagicCase{"TiffIntel", std::string("II\x2a\0\x08\0\0\0", 8), kTiffFormat, false},
        MagicCase{"TiffMotorola", std::string("MM\0\x2a\0\0\0\x08", 8), kTiffFormat, false},
        MagicCase{"TiffWrongSecondByte", std::string("II\x2a\x01\0\0\0\0", 8), kUnknownFormat,
                  true},
        MagicCase{"VariantMotorola", std::string("MM\0\x18", 4), kTiffVariantFormat, false},
        MagicCase{"VariantIntel", std::string("IIU\0", 4), kTiffVariantFormat, false},
        MagicCase{"Jpeg", std::string("\xff\xd8\xff\xe1", 4), kJpegFormat, false},
        MagicCase{"JpegEndMarker", std::string("\xff\xd9\xff\xe1", 4), kUnknownFormat, true},
        MagicCase{"CiffIntel", kHeap, kCiffFormat, false},
        MagicCase{"CiffMotorola", "MM" + kHeap.substr(2), kCiffFormat, false},
        MagicCase{"CiffWrongLetters", std::string("II\x1a\0\0\0HEAX", 10), kUnknownFormat, true},
        MagicCase{"MrwMrm", std::string("\0MRM\0\0\0\0", 8), kMrwFormat, false},
        MagicCase{"MrwMrmWithoutLeadingZero", std::string("\x01MRM\0\0\0\0", 8), kUnknownFormat,
                  true},
        MagicCase{"MrwMri", std::string("\x01MRI\0\0\0\0", 8), kMrwFormat, false},
        MagicCase{"MrwMriLeadingZero", std::string("\0MRI\0\0\0\0", 8), kMrwFormat, false},
        MagicCase{"OrfIntel", std::string("IIRO\x08\0\0\0", 8), kOrfFormat, false},
        MagicCase{"OrfMotorola", std::string("MMOR\0\0\0\x08", 8), kOrfFormat, false},
        MagicCase{"X3f", std::string("FOVb\0\0\0\0", 8), kX3fFormat, false},
        MagicCase{"Raf", std::string("FUJIFILMCCD-RAW 0201", 20), kRafFormat, false},
        // Short data: a read past the end fails the caller's cursor (the last test
        // compares 15 bytes), after which no test matches, except that a missing
        // fourth byte reads as 00.
        MagicCase{"FujiPrefixOnly", "FUJIFILM", kUnknownFormat, true},
        MagicCase{"Empty", std::string(), kUnknownFormat, true},
        MagicCase{"TwoLettersMM", "MM", kUnknownFormat, true},
        MagicCase{"JpegMarkerAlone", std::string("\xff\xd8", 2), kJpegFormat, false},
        MagicCase{"ThreeBytesTiff", std::string("II\x2a", 3), kTiffFormat, true},
        MagicCase{"ThreeBytesVariant", std::string("IIU", 3), kTiffVariantFormat, true},
        MagicCase{"LongText", "hello world, plain text", kUnknownFormat, false}),
    [](const ::testing::TestParamInfo<MagicCase>& info) { return std::string(info.param.name); });

// The call on `file` comes last because its 12 bytes match nothing and are too few for the 15-byte
// comparison, which leaves a cursor failed.
TEST(Recognition, OffsetsCountFromTheCursorPosition) {
    const std::string bytes = std::string("xxxx") + std::string("MM\0\x2a\0\0\0\x08", 8);
    const binary_parse::RangeCheckedBytePtr file(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(recognizeFileType(file + 4), kTiffFormat);
    EXPECT_EQ(recognizeFileType(file), kUnknownFormat);
}

TEST(Recognition, FailedCursorMatchesNothing) {
    const std::string bytes("II\x2a\0\x08\0\0\0", 8);
    binary_parse::RangeCheckedBytePtr cursor(reinterpret_cast<const unsigned char*>(bytes.data()),
                                             bytes.size());
    // Nine steps go past the end of eight bytes. The bytes themselves are a valid TIFF start, so
    // the unknown format below comes from the failed state alone.
    cursor += 9;
    ASSERT_TRUE(cursor.failed());
    EXPECT_EQ(recognizeFileType(cursor), kUnknownFormat);
}

}  // namespace
}  // namespace kav::metadata
