// Damaged and hostile files give an error status, never a crash (the suite
// runs under AddressSanitizer), and always complete the progress. EXIF entries
// whose values lie outside their block are left out of a TIFF result, which
// then reads cleanly in tiffinfo and exiftool.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ExifBuilder.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

using qeltest::ImagePtr;

// Gives the bytes of a well-formed 64 x 48 gradient, which the cases below then damage. Starting
// from a real file gets the damage past the first signature checks and into the decoder.
Bytes savedFile(const std::string& extension, int sampleType, bool compress) {
    qeltest::TempDir dir;
    const std::string path = dir.file("src." + extension);
    ImagePtr image(qeltest::makeGradientImage(64, 48, sampleType));
    Qel::ImageStatus status;
    Qel::Progress progress;
    image->Save(path, -1, {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(compress)}}, status,
                progress);
    return qeltest::readBytes(path);
}

// Writes the lowest byte first, so 0x7FFFFFF0 becomes F0 FF FF 7F. It overwrites in place without
// a bounds check, so at + 4 must not exceed the size.
void put32le(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Offset of the first IFD entry with `tag` in a little-endian TIFF's IFD0.
size_t entryOffset(const Bytes& tiff, uint16_t tag) {
    // A TIFF header keeps the offset of its first directory in bytes 4 to 7. The top byte is
    // widened to unsigned before the shift, since shifting it as an int could run into the sign
    // bit.
    const uint32_t ifd = tiff[4] | tiff[5] << 8 | tiff[6] << 16 | uint32_t(tiff[7]) << 24;
    const uint16_t count = static_cast<uint16_t>(tiff[ifd] | tiff[ifd + 1] << 8);
    for (uint16_t i = 0; i < count; ++i) {
        // The entries follow a two-byte count and take 12 bytes each, so the second one starts at
        // ifd + 14. Within an entry the tag is at 0, the type at 2, the count at 4 and the value
        // or its offset at 8, which explains the + 4 and + 8 of the callers.
        const size_t at = ifd + 2 + i * 12;
        if ((tiff[at] | tiff[at + 1] << 8) == tag) return at;
    }
    // Throwing makes the test fail visibly. A made-up offset would damage some other part of the
    // file and test something else.
    throw std::runtime_error("tag not found");
}

// Position of the SOF0 marker's height field in a JPEG.
size_t sofSizeOffset(const Bytes& jpeg) {
    // Starts after the two-byte start marker. The marker, a two-byte length and one byte of
    // precision come before the height, hence + 5, and the width follows at + 7. The loop bound
    // keeps all four of these bytes inside the data. C0 is baseline and C2 progressive.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 5;
    throw std::runtime_error("no SOF");
}

struct HostileCase {
    const char* name;
    const char* extension;
    // A function rather than ready bytes, so the file is built when its case runs and not while
    // the tests are being registered.
    std::function<Bytes()> make;
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, GivesAnErrorStatusAndCompletesTheProgress) {
    const HostileCase& c = GetParam();
    qeltest::TempDir dir;
    const std::string path = dir.file(std::string("bad.") + c.extension);
    qeltest::writeBytes(path, c.make());

    Qel::ImageStatus status;
    Qel::Progress progress;
    // Asks for the EXIF data too, so the metadata goes through the load together with the damaged
    // image.
    ImagePtr image(Qel::LoadFullImage(path, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
                                      status, progress));
    EXPECT_EQ(image, nullptr);
    EXPECT_TRUE(status.IsError());
    EXPECT_FALSE(status.GetMessage().empty());
    EXPECT_EQ(progress.ProgressValue(), 1.0);

    // The metadata reader and the header reader survive the same bytes.
    Qel::Exif exif;
    Qel::ExifStatus exifStatus;
    // The maker note option brings that parser into play as well. No result is checked, because
    // the metadata may be readable even where the pixels are not; getting through the call is the
    // test.
    exif.Load(path, -1, {{Qel::kImageLoadOptionEXIFMakerNote, Qel::Value(true)}}, exifStatus,
              nullptr);
    // Either outcome is allowed: a file cut off after its header can still give a size, while an
    // empty one cannot.
    ImagePtr info(Qel::LoadInfoImage(path, -1, {}));
    if (info) {
        EXPECT_FALSE(info->HasPixels());
    }
}

Bytes truncated(Bytes b, double fraction) {
    // Rounds down, so 0.5 of 1001 bytes keeps 500. The fraction must not exceed 1, or resize would
    // append zeros instead of cutting.
    b.resize(static_cast<size_t>(b.size() * fraction));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFile,
    ::testing::Values(
        HostileCase{"EmptyJpeg", "jpg", [] { return Bytes{}; }},
        HostileCase{"RandomBytesTiff", "tif", [] { return Bytes(300, 0x5a); }},
        HostileCase{"TruncatedJpeg", "jpg",
                    [] { return truncated(savedFile("jpg", 1, false), 0.6); }},
        HostileCase{"JpegHeaderOnly", "jpg",
                    [] { return truncated(savedFile("jpg", 1, false), 0.1); }},
        HostileCase{"HugeJpegDimensions", "jpg",
                    [] {
                        Bytes b = savedFile("jpg", 1, false);
                        const size_t at = sofSizeOffset(b);
                        // Sets height and width together. At 3 bytes per pixel the claimed picture
                        // would need about 12.9 GB, so a decoder that allocated by the header
                        // alone would be caught out here.
                        b[at] = b[at + 1] = b[at + 2] = b[at + 3] = 0xFF;  // 65535 x 65535
                        return b;
                    }},
        HostileCase{"TruncatedTiffStrips", "tif",
                    [] { return truncated(savedFile("tif", 4, false), 0.5); }},
        HostileCase{"TruncatedLzwTiff", "tif",
                    [] { return truncated(savedFile("tif", 1, true), 0.7); }},
        HostileCase{"TiffIfdOffsetPastEnd", "tif",
                    [] {
                        Bytes b = savedFile("tif", 1, false);
                        // Replaces the directory offset in the header, so no tag can be reached at
                        // all.
                        put32le(b, 4, 0x7FFFFFF0);
                        return b;
                    }},
        HostileCase{"TiffStripOffsetsPastEnd", "tif",
                    [] {
                        Bytes b = savedFile("tif", 1, false);
                        const size_t at = entryOffset(b, 273);  // StripOffsets
                        put32le(b, at + 8, 0x7FFFFFF0);
                        // With a count of 1 the entry holds the strip offset itself. With more
                        // strips the field would point to a list of offsets, and the value written
                        // above would mean something else.
                        put32le(b, at + 4, 1);
                        return b;
                    }},
        HostileCase{"TiffHugeDimensions", "tif",
                    [] {
                        Bytes b = savedFile("tif", 1, false);
                        // Both fields claim 16777215 pixels. Taken at their word, at 3 bytes per
                        // pixel they come to some 844 terabytes, far beyond what could be
                        // allocated.
                        put32le(b, entryOffset(b, 256) + 8, 0x00FFFFFF);  // ImageWidth
                        put32le(b, entryOffset(b, 257) + 8, 0x00FFFFFF);  // ImageLength
                        return b;
                    }},
        HostileCase{"TruncatedPng", "png",
                    [] {
                        // A PNG signature and header chunk, then nothing.
                        return Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,    0,    0,
                                     13,   'I', 'H', 'D', 'R',  0,    0,    0,    16,   0,    0,
                                     0,    16,  8,   2,   0,    0,    0,    0x90, 0x91, 0x68, 0x36};
                    }},
        HostileCase{"JpegWithLoopingAndWildExif", "jpg",
                    [] {
                        const Bytes exif =
                            qeltest::ExifBuilder()
                                .mainRaw(0x010F, 2, 0xFFFFFFF0, 0xFFFFFF00)  // Make far away
                                .mainRaw(0x8773, 7, 4000000, 16)             // ICC past the end
                                .loopExifPointer()
                                .build();
                        // The cut is what makes the load fail. Wild metadata alone doesn't prevent
                        // it, as the next test shows, so this case joins both kinds of damage in
                        // one file.
                        return truncated(qeltest::insertApp1(savedFile("jpg", 1, false), exif),
                                         0.5);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileExif, WildOffsetsLeaveValuesAbsentButTheImageLoads) {
    qeltest::TempDir dir;
    const Bytes exif = qeltest::ExifBuilder(true)
                           .mainRaw(0x0110, 2, 0x10000, 0x7FFFFFFF)  // Model text out of range
                           .mainShort(0x0112, 9)                     // orientation out of range
                           .loopExifPointer()
                           .build();
    const std::string path = dir.file("wild.jpg");
    qeltest::writeBytes(path, qeltest::insertApp1(savedFile("jpg", 1, false), exif));
    Qel::Exif e;
    Qel::ExifStatus status;
    e.Load(path, -1, {}, status, nullptr);
    // Bad entries don't count as an error of the whole block: the status stays good and the values
    // are simply missing.
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_FALSE(e.GetValue(Qel::Exif::kMetaDataModelKey).IsValid());
    // EXIF defines orientations 1 to 8, so 9 is dropped rather than passed on to code that would
    // turn the picture by it.
    EXPECT_FALSE(e.GetValue(Qel::Exif::kMetaDataOrientationKey).IsValid());
    Qel::ImageStatus imageStatus;
    Qel::Progress progress;
    ImagePtr image(Qel::LoadFullImage(path, -1, {}, imageStatus, progress));
    EXPECT_NE(image, nullptr) << imageStatus.GetMessage();
}

// A block of 100 bytes or so whose Make and maker note claim 2 and 4 GB from inside it: kept as
// it stands, the block would make the TIFF's first directory unreadable past the Make.
TEST(HostileExif, EntriesWhoseValuesLieOutsideTheBlockAreLeftOutOfATiffResult) {
    qeltest::TempDir dir;
    // Sound entries stand on both sides of the bad Make, so the test can tell dropping one entry
    // from giving up on the rest of the directory.
    const Bytes exif = qeltest::ExifBuilder()
                           .mainText(0x010E, "ab")
                           .mainRaw(0x010F, 2, 0x7FFFFFFF, 40)  // Make
                           .mainText(0x0110, "M1")
                           .mainShort(0x0112, 6)
                           .mainRaw(0x927C, 7, 0xFFFFFFFF, 44)  // maker note
                           .build();
    // Makes sure the claims really are false: a value of 0x7FFFFFFF bytes from offset 40 can't fit
    // in a block of less than 120.
    ASSERT_LT(exif.size(), 120u);
    const std::string source = dir.file("wild.jpg");
    qeltest::writeBytes(source, qeltest::insertApp1(savedFile("jpg", 1, false), exif));
    Qel::ImageStatus status;
    Qel::Progress progress;
    ImagePtr image(Qel::LoadFullImage(
        source, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, progress));
    ASSERT_NE(image, nullptr) << status.GetMessage();
    const std::string result = dir.file("result.tif");
    Qel::Progress saveProgress;
    ASSERT_EQ(image->Save(result, -1, {}, status, saveProgress), 0) << status.GetMessage();

    // The order of the redirections matters: the error stream goes to the captured output first,
    // and only then is the normal output thrown away. An empty result therefore means that
    // tiffinfo printed no warning or error.
    EXPECT_EQ(qeltest::run("tiffinfo " + qeltest::quote(result) + " 2>&1 >/dev/null").output, "");
    const auto all = qeltest::run("exiftool -a -G1 " + qeltest::quote(result));
    EXPECT_EQ(all.output.find("Error"), std::string::npos) << all.output;
    EXPECT_EQ(all.output.find("Warning"), std::string::npos) << all.output;
    // Also matches longer names that begin this way, so an entry shown as Maker Note would be
    // found by the same search.
    EXPECT_EQ(all.output.find("Make"), std::string::npos) << all.output;
    // With -s3 only the values are printed, in the order asked for. Orientation 6 reads as Rotate
    // 90 CW, and the model and description show that the entries around the dropped one came
    // through whole.
    EXPECT_EQ(qeltest::run("exiftool -s3 -IFD0:Orientation -IFD0:Model -IFD0:ImageDescription " +
                           qeltest::quote(result))
                  .output,
              "Rotate 90 CW\nM1\nab\n");
}

}  // namespace
