/*
 * Checks the two ways of telling TIFF, JPEG and PNG files apart: by the leading bytes of an open
 * file and by the extension of a path. Both are table driven, and each case asks all three
 * questions, so a sample that is one kind must also be refused as the other two. Further tests fix
 * the file position a content check leaves behind, and the answer false when the file cannot be
 * sized, rewound or read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "imgio/MemoryFile.h"
#include "imgio/file_io_utilities_helper.h"
#include "support/AssertionCapture.h"

namespace kav::imgio {
namespace {

using kav::filesystem::RandomAccessFileStd;
using kav::text::FastString;

// Copies by length, so the string need not be read up to a terminator.
FastString<char> text(const std::string& s) { return FastString<char>::copyOf(s.data(), s.size()); }

// One sample file and the answer expected from each of the three checks.
struct ContentCase {
    const char* name;
    std::string bytes;
    bool tiff;
    bool jpeg;
    bool png;
};

const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContentCase. It prints the case's name in place of the struct's raw contents.
void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

class FileTypeByContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(FileTypeByContent, RecognisesTheSignature) {
    const ContentCase& c = GetParam();
    kav::test::TempDir dir;
    const std::string path = dir.file("sample");
    kav::test::writeFile(path, c.bytes);
    // All three checks run on this one open file, so the second and third give the right answer
    // only if they do not depend on where the one before stopped.
    RandomAccessFileStd file(text(path), kav::filesystem::ReadOnly);
    EXPECT_EQ(IsTiff(&file), c.tiff);
    EXPECT_EQ(IsJpeg(&file), c.jpeg);
    EXPECT_EQ(IsPng(&file), c.png);
}

// The lengths are spelled out because the samples contain null bytes: without the 4, the bare TIFF
// header would end after three bytes and become the too-short case. The number after the
// byte-order mark is 0x2a in the file's own byte order; BigTIFF's 0x2b does not count as TIFF
// here.
INSTANTIATE_TEST_SUITE_P(
    Signatures, FileTypeByContent,
    ::testing::Values(
        ContentCase{"TiffLittleEndian", std::string("II\x2a\0\x08\0\0\0", 8), true, false, false},
        ContentCase{"TiffBigEndian", std::string("MM\0\x2a\0\0\0\x08", 8), true, false, false},
        ContentCase{"TiffHeaderAlone", std::string("II\x2a\0", 4), true, false, false},
        ContentCase{"TiffTooShort", std::string("II\x2a", 3), false, false, false},
        ContentCase{"BigTiff", std::string("II\x2b\0\x08\0\0\0", 8), false, false, false},
        ContentCase{"MixedByteOrderMark", std::string("IM\x2a\0", 4), false, false, false},
        ContentCase{"Jpeg", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10), false, true, false},
        ContentCase{"JpegTooShort", std::string("\xff\xd8", 2), false, false, false},
        ContentCase{"Png", kPngSignature + std::string("\0\0\0\x0dIHDR", 8), false, false, true},
        ContentCase{"PngCutShort", kPngSignature.substr(0, 7), false, false, false},
        ContentCase{"Empty", std::string(), false, false, false},
        ContentCase{"Text", std::string("hello world"), false, false, false}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// The tests read from the start whatever the position, and leave the file
// behind the bytes they read.
TEST(FileTypeByContentPosition, RewindsFirstAndStopsBehindTheSignature) {
    kav::test::TempDir dir;
    const std::string path = dir.file("sample");
    kav::test::writeFile(path, kPngSignature + std::string(100, 'x'));
    RandomAccessFileStd file(text(path), kav::filesystem::ReadOnly);
    // Starts at the end, where a check that failed to rewind would find nothing to read.
    ASSERT_TRUE(file.Seek(0, kav::filesystem::RandomAccessFile::End));
    EXPECT_TRUE(IsPng(&file));
    std::int64_t position = -1;
    ASSERT_TRUE(file.Tell(&position));
    // The PNG signature is eight bytes long; the hundred bytes behind it are not consumed.
    EXPECT_EQ(position, 8);
    EXPECT_FALSE(IsTiff(&file));
    ASSERT_TRUE(file.Tell(&position));
    // Four bytes from the start, not 8 + 4 = 12: the TIFF check rewound too, and it read its
    // header even though the answer was no.
    EXPECT_EQ(position, 4);
}

TEST(FileTypeByContentFailure, FileThatCannotBeSizedRewoundOrReadIsNoImage) {
    const std::string tiffBytes("II\x2a\0\x08\0\0\0", 8);
    // Each round breaks one operation: 0 the size, 1 the seek, 2 the read.
    for (int failing = 0; failing < 3; ++failing) {
        SCOPED_TRACE(failing);
        kav::test::MemoryFile file(tiffBytes);
        // The same file is recognised before the fault is switched on, so the false below can only
        // come from the fault.
        ASSERT_TRUE(IsTiff(&file));
        file.failSize = failing == 0;
        file.failSeek = failing == 1;
        file.failRead = failing == 2;
        EXPECT_FALSE(IsTiff(&file));
    }
}

struct NameCase {
    const char* path;
    bool tiff;
    bool jpeg;
    bool png;
};

TEST(FileTypeByName, LooksAtTheExtensionOfTheLastComponentInAnyCase) {
    // A leading dot starts a name and not an extension, so ".tif" is refused. Slash and backslash
    // both separate components, so a dot in a directory name does not count, and "photo.tif/" ends
    // in an empty component.
    const NameCase cases[] = {
        {"photo.Tiff", true, false, false},
        {"photo.TIF", true, false, false},
        {"photo.tif", true, false, false},
        {"photo.TiF", true, false, false},
        {"/a/b.c/photo.tiff", true, false, false},
        {"C:\\pictures\\photo.tif", true, false, false},
        {"photo.tiff.bak", false, false, false},
        {".tif", false, false, false},
        {"dir/.tif", false, false, false},
        {"dir.tif/photo", false, false, false},
        {"dir.tif\\photo", false, false, false},
        {"photo.tif/", false, false, false},
        {"photo.tifx", false, false, false},
        {"phototif", false, false, false},
        {"", false, false, false},
        {"IMG.jpeg", false, true, false},
        {"img.JPG", false, true, false},
        {"img.jpe", false, false, false},
        {"picture.Png", false, false, true},
        {"picture.pn", false, false, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The string argument selects the overloads that judge by name; no file with these names
        // is created or opened.
        const FastString<char> path(c.path);
        EXPECT_EQ(IsTiff(path), c.tiff);
        EXPECT_EQ(IsJpeg(path), c.jpeg);
        EXPECT_EQ(IsPng(path), c.png);
    }
}

}  // namespace
}  // namespace kav::imgio
