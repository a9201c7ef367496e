// EXIF values read from synthetic blocks, written back, and checked by exiftool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ExifBuilder.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::quote;

using qeltest::ImagePtr;

// Writes a JPEG of the gradient with the given APP1 payload spliced in.
std::string jpegWithExif(const qeltest::TempDir& dir, const std::string& name, int width,
                         int height, const std::vector<uint8_t>& app1) {
    // Two files are used: the encoder writes the plain one, then its bytes with the block inserted
    // go to the path returned. Both stay in the caller's TempDir, so the path is meant for use
    // while that object lives.
    const std::string plain = dir.file("plain-" + name);
    ImagePtr source(qeltest::makeGradientImage(width, height, Qel::kSample8));
    Qel::ImageStatus status;
    Qel::Progress progress;
    // Save returns 0 on success. Helpers that return a value cannot use ASSERT macros, so a
    // failure is thrown and ends the calling test with the status message.
    if (source->Save(plain, -1, {{Qel::kImageSaveOptionJPEGQuality, Qel::Value(100u)}}, status,
                     progress) != 0)
        throw std::runtime_error(status.GetMessage());
    const std::string path = dir.file(name);
    qeltest::writeBytes(path, qeltest::insertApp1(qeltest::readBytes(plain), app1));
    return path;
}

// Builds a block with make, model, orientation, ISO 800 and pixel dimensions of 6000 by 4000.
// Those dimensions match none of the pictures the block is put into, so a test can tell a value
// read from the block from one taken from the image itself.
std::vector<uint8_t> cameraBlock(bool bigEndian, uint16_t orientation) {
    return qeltest::ExifBuilder(bigEndian)
        .mainText(0x010F, "Makers Inc")
        .mainText(0x0110, "Model Seven Long Name")
        .mainShort(0x0112, orientation)
        .exifShort(0x8827, 800)
        .exifLong(0xA002, 6000)
        .exifLong(0xA003, 4000)
        .build();
}

// The parameter is the builder's bigEndian flag, so the same expectations run once for each byte
// order.
class ExifByteOrder : public ::testing::TestWithParam<bool> {};

TEST_P(ExifByteOrder, SyntheticBlockGivesEveryKey) {
    qeltest::TempDir dir;
    const std::string path = jpegWithExif(dir, "camera.jpg", 8, 6, cameraBlock(GetParam(), 6));
    Qel::Exif exif;
    Qel::ExifStatus status;
    Qel::Progress progress;
    exif.Load(path, -1, {}, status, &progress);
    ASSERT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_EQ(progress.ProgressValue(), 1.0);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataOrientationKey).AsUnsignedInt(), 6u);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataMakerKey).AsString(), "Makers Inc");
    EXPECT_STREQ(exif.GetValue(Qel::Exif::kMetaDataModelKey).AsCStr(), "Model Seven Long Name");
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataIsoSpeedRatingKey).AsInt(), 800);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataExifImageWidthKey).AsInt(), 6000);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataExifImageHeightKey).AsInt(), 4000);
    // The block has no samples-per-pixel entry, and the reader does not fill one in from the
    // JPEG's own three-channel data.
    EXPECT_FALSE(exif.GetValue(Qel::Exif::kMetaDataSamplePerPixelKey).IsValid());
    EXPECT_GT(exif.GetRawExif().Count(), 6u);
}

// The lambda supplies the last part of the test name, as in
// Orders/ExifByteOrder.SyntheticBlockGivesEveryKey/BigEndian, so a failure shows its byte order.
INSTANTIATE_TEST_SUITE_P(Orders, ExifByteOrder, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "BigEndian" : "LittleEndian";
                         });

TEST(Exif, FileWithoutExifGivesInvalidValues) {
    qeltest::TempDir dir;
    const std::string path = dir.file("bare.jpg");
    ImagePtr source(qeltest::makeGradientImage(8, 8, Qel::kSample8));
    Qel::ImageStatus imageStatus;
    Qel::Progress progress;
    ASSERT_EQ(source->Save(path, -1, {}, imageStatus, progress), 0);
    Qel::Exif exif;
    Qel::ExifStatus status;
    exif.Load(path, -1, {}, status, nullptr);
    // Having no EXIF data is not an error: the status stays OK, and the absence shows only in
    // invalid values, a null profile and an empty raw block.
    EXPECT_TRUE(status.IsOK());
    for (const char* key :
         {Qel::Exif::kMetaDataOrientationKey, Qel::Exif::kMetaDataMakerKey,
          Qel::Exif::kMetaDataModelKey, Qel::Exif::kMetaDataIsoSpeedRatingKey,
          Qel::Exif::kMetaDataExifImageWidthKey, Qel::Exif::kMetaDataExifImageHeightKey})
        EXPECT_FALSE(exif.GetValue(key).IsValid()) << key;
    EXPECT_EQ(exif.GetICCProfileCopy(), nullptr);
    EXPECT_EQ(exif.GetRawExif().Count(), 0u);
}

TEST(Exif, PngExifChunkGivesItsValues) {
    qeltest::TempDir dir;
    const std::string path = dir.file("tagged.png");
    ASSERT_EQ(qeltest::run("convert -size 6x4 xc:teal " + quote(path)).exitCode, 0);
    // The -n option makes exiftool take 6 as the stored number instead of a description to look
    // up, and -overwrite_original keeps it from leaving a backup beside the file.
    ASSERT_EQ(qeltest::run("exiftool -q -overwrite_original -n -Orientation=6 -Make=PngMaker " +
                           quote(path))
                  .exitCode,
              0);
    Qel::Exif exif;
    Qel::ExifStatus status;
    exif.Load(path, -1, {}, status, nullptr);
    ASSERT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataOrientationKey).AsUnsignedInt(), 6u);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataMakerKey).AsString(), "PngMaker");
    EXPECT_GT(exif.GetRawExif().Count(), 6u);
}

TEST(Exif, MissingAndUnknownFilesReportTheirStatus) {
    qeltest::TempDir dir;
    Qel::Exif exif;
    Qel::ExifStatus status;
    Qel::Progress progress;
    exif.Load(dir.file("none.jpg"), -1, {}, status, &progress);
    EXPECT_EQ(status.GetCode(), Qel::ExifStatusCode::FileNotFound);
    // Progress ends at 1.0 even when the load fails, so a caller waiting for completion is not
    // left hanging.
    EXPECT_EQ(progress.ProgressValue(), 1.0);
    qeltest::writeBytes(dir.file("x.gif"), {'G', 'I', 'F'});
    // The file exists this time, so the code must change from FileNotFound to UnsupportedFormat.
    // The same exif and status objects are reused, which also shows that a second load replaces
    // the earlier result.
    exif.Load(dir.file("x.gif"), -1, {}, status, nullptr);
    EXPECT_EQ(status.GetCode(), Qel::ExifStatusCode::UnsupportedFormat);
}

TEST(Exif, ColourSpaceTagsGiveAProfile) {
    qeltest::TempDir dir;
    // Tag 0xA001 is the EXIF ColorSpace entry, where 1 means sRGB.
    const std::string srgbPath =
        jpegWithExif(dir, "srgb.jpg", 4, 4, qeltest::ExifBuilder().exifShort(0xA001, 1).build());
    Qel::Exif exif;
    Qel::ExifStatus status;
    exif.Load(srgbPath, -1, {}, status, nullptr);
    // The returned profile belongs to the caller, hence the Release at the end; the shared sRGB
    // space it is compared with is not released here.
    Qel::ColorSpace* space = exif.GetICCProfileCopy();
    ASSERT_NE(space, nullptr);
    EXPECT_TRUE(space->IsEquivalentTo(*Qel::ColorSpace::sRGBColorSpace()));
    space->Release();
}

TEST(Exif, JpegLoadsInFileOrientation) {
    qeltest::TempDir dir;
    // A wide image whose left half is dark and right half bright, marked "rotate 90".
    const std::string plain = dir.file("halves.jpg");
    // The two 32x16 tiles are joined side by side into 64x16, dark for x from 0 to 31 and bright
    // from 32 to 63.
    ASSERT_EQ(
        qeltest::run("convert -size 32x16 xc:black xc:white +append -quality 100 " + quote(plain))
            .exitCode,
        0);
    const std::string path = dir.file("rotated.jpg");
    qeltest::writeBytes(path,
                        qeltest::insertApp1(qeltest::readBytes(plain), cameraBlock(false, 6)));

    Qel::ImageStatus status;
    Qel::Progress progress;
    ImagePtr image(Qel::LoadFullImage(path, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
                                      status, progress));
    ASSERT_NE(image, nullptr) << status.GetMessage();
    // Orientation 6 is reported but not applied: turning the pixels would have given 16 by 64.
    EXPECT_EQ(image->Width(), 64);
    EXPECT_EQ(image->Height(), 16);
    // The samples sit near the outer edges, far from the step at x = 32, and the limits of 20 and
    // 235 leave room for JPEG loss around 0 and 255.
    EXPECT_LT(qeltest::sampleAt(*image->GetPixelData(), 2, 8, 0), 20u);
    EXPECT_GT(qeltest::sampleAt(*image->GetPixelData(), 61, 8, 0), 235u);
    EXPECT_EQ(image->GetExif().GetValue(Qel::Exif::kMetaDataOrientationKey).AsUnsignedInt(), 6u);

    // Saved again as JPEG, the EXIF block (and its orientation) goes with it.
    const std::string resaved = dir.file("resaved.jpg");
    Qel::Progress saveProgress;
    ASSERT_EQ(image->Save(resaved, -1, {}, status, saveProgress), 0);
    // With -s3 exiftool prints bare values, one per line, and -n keeps them numeric, so the whole
    // output can be compared as one string.
    const auto tool = qeltest::run("exiftool -n -s3 -Orientation -Make -ISO " + quote(resaved));
    EXPECT_EQ(tool.output, "6\nMakers Inc\n800\n");
}

TEST(Exif, TiffCarriesOrientationMakeModelAndExifValues) {
    qeltest::TempDir dir;
    const std::string jpeg = jpegWithExif(dir, "cam.jpg", 8, 6, cameraBlock(false, 8));
    Qel::ImageStatus status;
    Qel::Progress progress;
    ImagePtr image(Qel::LoadFullImage(jpeg, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}},
                                      status, progress));
    ASSERT_NE(image, nullptr);
    const std::string tiff = dir.file("cam.tif");
    Qel::Progress saveProgress;
    ASSERT_EQ(image->Save(tiff, -1, {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}},
                          status, saveProgress),
              0);
    // The source's block goes with the pixels as it is: its EXIF directory has no colour
    // space, and the pixel dimensions become the image's.
    const auto tool = qeltest::run(
        "exiftool -n -s3 -Orientation -Make -Model -ISO -ColorSpace -ExifImageWidth "
        "-ExifImageHeight -Compression " +
        quote(tiff));
    // Eight tags are asked for but seven lines come back, because the missing ColorSpace prints
    // nothing. The 8 and 6 after ISO 800 are the image's size in place of the block's 6000 and
    // 4000, and the final 5 is TIFF's code for LZW.
    EXPECT_EQ(tool.output, "8\nMakers Inc\nModel Seven Long Name\n800\n8\n6\n5\n");
    // This asks for exiftool's own Warning entries, with -a including repeated ones; empty output
    // means it had no complaint about the file's structure.
    EXPECT_EQ(qeltest::run("exiftool -warning -a -s3 " + quote(tiff)).output, "");

    // Our reader sees the same, plus the source's compression for the save options.
    Qel::Exif exif;
    Qel::ExifStatus exifStatus;
    exif.Load(tiff, -1, {}, exifStatus, nullptr);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataOrientationKey).AsUnsignedInt(), 8u);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataIsoSpeedRatingKey).AsUnsignedInt(), 800u);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataSamplePerPixelKey).AsUnsignedInt(), 3u);
    // The compression is stored under the save option's own key, so a value read from a file can
    // be handed on when saving.
    EXPECT_TRUE(exif.GetValue(Qel::kImageSaveOptionTIFFCompression).AsBool());
    // The pixel dimensions of a TIFF are its image size.
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataExifImageWidthKey).AsUnsignedInt(), 8u);
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataExifImageHeightKey).AsUnsignedInt(), 6u);

    // A JPEG saved from the TIFF source gets the EXIF block of the TIFF's IFD0.
    Qel::Progress loadAgain;
    ImagePtr fromTiff(Qel::LoadFullImage(
        tiff, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, loadAgain));
    ASSERT_NE(fromTiff, nullptr);
    const std::string back = dir.file("back.jpg");
    Qel::Progress saveAgain;
    ASSERT_EQ(fromTiff->Save(back, -1, {}, status, saveAgain), 0);
    const auto backTool = qeltest::run("exiftool -n -s3 -Orientation -Model -ISO " + quote(back));
    EXPECT_EQ(backTool.output, "8\nModel Seven Long Name\n800\n");
    EXPECT_EQ(qeltest::run("exiftool -warning -a -s3 " + quote(back)).output, "");
    // And without the EXIF option nothing of it is written.
    Qel::Progress saveBare;
    // This overwrites the back.jpg that was just shown to hold the block, from an image that was
    // loaded with its EXIF data, so the option alone accounts for the empty result.
    ASSERT_EQ(fromTiff->Save(back, -1, {{Qel::kImageSaveOptionEXIFData, Qel::Value(false)}}, status,
                             saveBare),
              0);
    EXPECT_EQ(qeltest::run("exiftool -n -s3 -Orientation " + quote(back)).output, "");
}

// A TIFF that leaves SamplesPerPixel out has the format's default of one sample per pixel, as
// libtiff reads it: a palette file written so is reported as one sample, not as an unknown count.
TEST(Exif, TiffWithoutSamplesPerPixelHasOne) {
    qeltest::TempDir dir;
    const std::string path = dir.file("palette.tif");
    // A palette image stores one index per pixel, so the default count of one is also true of its
    // data once the entry is hidden.
    qeltest::run("convert -size 200x150 gradient:red-blue -colors 200 -type Palette " +
                 quote(path));
    std::vector<uint8_t> bytes = qeltest::readBytes(path);
    // A TIFF header takes eight bytes: byte order, magic number and the offset of the first
    // directory, which is read below from bytes 4 to 7.
    ASSERT_GE(bytes.size(), 8u);
    // The offset, entry count and tag are all decoded low byte first, so a big-endian file, which
    // starts with 'M', has to stop here.
    ASSERT_EQ(bytes[0], 'I') << "ImageMagick writes little-endian TIFFs here";
    // Renumbers IFD0's SamplesPerPixel entry (277) to the unassigned tag 276, which keeps the
    // entries in order and hides the count from every reader.
    const uint32_t ifd = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | uint32_t{bytes[7]} << 24;
    const unsigned entries = bytes[ifd] | bytes[ifd + 1] << 8;
    bool renumbered = false;
    for (unsigned i = 0; i < entries; ++i) {
        // A directory is a two-byte count followed by 12-byte entries, so with the directory at
        // offset 8 the first entry starts at 10 and the second at 22.
        uint8_t* entry = &bytes[ifd + 2 + 12 * i];
        // 277 is 0x0115, stored as 15 01. Changing the low byte to 14 gives 0x0114, which is 276;
        // type, count and value stay untouched.
        if (entry[0] == 0x15 && entry[1] == 0x01) {
            entry[0] = 0x14;
            renumbered = true;
        }
    }
    // If no entry had matched, the file would still carry whatever count it came with, and the
    // final check would say nothing about the default.
    ASSERT_TRUE(renumbered);
    qeltest::writeBytes(path, bytes);
    // Confirms through libtiff's own tool that the count is hidden. With no matching line grep -c
    // prints 0 but exits with 1, so the output is compared and not the exit code.
    ASSERT_EQ(
        qeltest::run("tiffinfo " + quote(path) + " 2>/dev/null | grep -c 'Samples/Pixel'").output,
        "0\n");

    Qel::Exif exif;
    Qel::ExifStatus status;
    exif.Load(path, -1, {}, status, nullptr);
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_EQ(exif.GetValue(Qel::Exif::kMetaDataSamplePerPixelKey).AsUnsignedInt(), 1u);
}

}  // namespace
