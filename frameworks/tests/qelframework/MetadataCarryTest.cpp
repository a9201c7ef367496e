// Camera-like photographs (scripts/camera-fixtures) saved as JPEG, as TIFF and as a
// non-destructive TIFF: exiftool's reading of each result, key by key against its source's
// (scripts/compare-metadata), differs only in the keys listed with their reasons, and the ICC
// profile comes back byte for byte. The BigTIFF source is compared with the classic TIFF whose
// directories it holds: exiftool reads a BigTIFF's GPS and interoperability directories with the
// EXIF table, under other names. A result large enough to be a BigTIFF carries the same block in
// the BigTIFF layout.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/detail/TiffCarriedMetadata.h"
#include "support/Commands.h"
#include "support/ImagePtr.h"
#include "support/MetadataComparison.h"
#include "support/TempDir.h"

namespace {

using qeltest::allOf;
using qeltest::cameraFixture;
using qeltest::jfifRules;
using qeltest::jpegFrameRules;
using qeltest::jpegOnlyRules;
using qeltest::kindOfFileRules;
using qeltest::MetadataRules;
using qeltest::nondestructiveRules;
using qeltest::quote;
using qeltest::tiffStorageRules;

struct SaveCase {
    const char* name;
    const char* input;   // fixture loaded and saved
    const char* source;  // fixture the result is compared with
    const char* output;  // "jpg", "tif" or "nondestructive.tif"
    MetadataRules mustChange;
    bool tiles = false;  // TIFF results in tiles
};

qeltest::ImagePtr loadWithExif(const std::string& path) {
    Qel::ImageStatus status;
    Qel::Progress progress;
    qeltest::ImagePtr image(Qel::LoadFullImage(
        path, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, progress));
    EXPECT_NE(image, nullptr) << status.GetMessage();
    return image;
}

void expectOnlyMustChangeKeysDiffer(const std::string& source, const std::string& result,
                                    const MetadataRules& rules) {
    const auto report = qeltest::compareMetadata(source, result, rules);
    std::cout << report.output;
    EXPECT_EQ(report.exitCode, 0) << report.output;
    EXPECT_NE(report.output.find(", lost 0, unexpected 0\n"), std::string::npos) << report.output;
    // The maker note's owner name lies outside its directory, at an offset from the TIFF header.
    EXPECT_EQ(qeltest::run("exiftool -s3 -Canon:OwnerName " + quote(result)).output, "Jane Doe\n");
}

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class MetadataCarry : public ::testing::TestWithParam<SaveCase> {};

TEST_P(MetadataCarry, OnlyTheKeysThatMustChangeDiffer) {
    const SaveCase& c = GetParam();
    qeltest::TempDir dir;
    const qeltest::ImagePtr image = loadWithExif(cameraFixture(c.input));
    ASSERT_NE(image, nullptr);
    const std::string result = dir.file(std::string("result.") + c.output);
    Qel::ImageStatus status;
    Qel::Progress progress;
    const Qel::Dictionary options{{Qel::kImageSaveOptionJPEGQuality, Qel::Value(90u)},
                                  {Qel::kImageSaveOptionTIFFCompression, Qel::Value(false)},
                                  {Qel::kImageSaveOptionTIFFTiles, Qel::Value(c.tiles)}};
    if (std::string(c.output) == "nondestructive.tif") {
        ASSERT_TRUE(image->SaveAsNondestructiveTiffImage(image.get(), "Quillon", 0, "{}", result,
                                                         options, status, progress))
            << status.GetMessage();
    } else {
        ASSERT_EQ(image->Save(result, -1, options, status, progress), 0) << status.GetMessage();
    }
    expectOnlyMustChangeKeysDiffer(cameraFixture(c.source), result, c.mustChange);
}

const SaveCase kCases[] = {
    {"JpegToJpeg", "camera.jpg", "camera.jpg", "jpg", jpegFrameRules()},
    {"JpegToTiff", "camera.jpg", "camera.jpg", "tif",
     allOf(
         {kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules(), jpegOnlyRules()})},
    {"JpegToNondestructiveTiff", "camera.jpg", "camera.jpg", "nondestructive.tif",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules(), jpegOnlyRules(),
            nondestructiveRules()})},
    {"StripTiffToJpeg", "camera-strip.tif", "camera-strip.tif", "jpg",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
    {"StripTiffToTiff", "camera-strip.tif", "camera-strip.tif", "tif", tiffStorageRules()},
    {"StripTiffToNondestructiveTiff", "camera-strip.tif", "camera-strip.tif", "nondestructive.tif",
     allOf({tiffStorageRules(), nondestructiveRules()})},
    {"TiledTiffToJpeg", "camera-tiled.tif", "camera-tiled.tif", "jpg",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
    {"TiledTiffToTiff", "camera-tiled.tif", "camera-tiled.tif", "tif", tiffStorageRules()},
    {"JpegToTiledTiff", "camera.jpg", "camera.jpg", "tif",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules(), jpegOnlyRules()}),
     true},
    {"StripTiffToTiledNondestructiveTiff", "camera-strip.tif", "camera-strip.tif",
     "nondestructive.tif", allOf({tiffStorageRules(), nondestructiveRules()}), true},
    {"LateTiffToJpeg", "camera-late.tif", "camera-late.tif", "jpg",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
    {"LateTiffToTiff", "camera-late.tif", "camera-late.tif", "tif", tiffStorageRules()},
    // The leading bytes up to the maker note are more than a JPEG segment holds: the block is
    // written anew, the maker note (and its Canon footer) moved.
    {"LargeProfileTiffToJpeg", "camera-large-profile.tif", "camera-large-profile.tif", "jpg",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
    {"BigTiffToJpeg", "camera-big.tif", "camera-strip.tif", "jpg",
     allOf({kindOfFileRules(), jpegFrameRules(), jfifRules(), tiffStorageRules()})},
    {"BigTiffToTiff", "camera-big.tif", "camera-strip.tif", "tif", tiffStorageRules()},
};

INSTANTIATE_TEST_SUITE_P(CameraFixtures, MetadataCarry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pixels of a result of more than 4 GB go into a BigTIFF: its start is the block written
// anew in that layout, libtiff appends the image to it, and the join completes its first
// directory. Read back by the framework and saved as JPEG, the photograph's metadata is whole.
TEST(MetadataCarryBigTiff, TheBlockGoesIntoTheBigTiffLayout) {
    qeltest::TempDir dir;
    const qeltest::ImagePtr image = loadWithExif(cameraFixture("camera.jpg"));
    ASSERT_NE(image, nullptr);
    const Qel::Exif& exif = image->GetExif();
    const auto bytes = [](const Qel::ByteArray& b) {
        return std::vector<uint8_t>(b.Bytes(), b.Bytes() + b.Count());
    };
    const Qel::detail::CarriedMetadata carried{bytes(exif.GetRawExif()), bytes(exif.GetRawIPTC()),
                                               bytes(exif.GetPhotoshopResources()),
                                               bytes(exif.GetXMPPacket())};
    const std::vector<uint8_t> start =
        Qel::detail::carriedTiffStart(carried, true, static_cast<uint32_t>(image->Width()),
                                      static_cast<uint32_t>(image->Height()));
    ASSERT_EQ(std::string(start.begin(), start.begin() + 4), std::string("MM\0+", 4));

    const std::string big = dir.file("big.tif");
    std::ofstream(big, std::ios::binary)
        .write(reinterpret_cast<const char*>(start.data()),
               static_cast<std::streamsize>(start.size()));
    TIFF* tif = TIFFOpen(big.c_str(), "a");
    ASSERT_NE(tif, nullptr);
    const Qel::PixelData& pixels = *image->GetPixelData();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(pixels.Width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(pixels.Height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t{8});
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t{3});
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t{16});
    const Qel::ByteArray icc = image->GetColorSpace()->GetICCData();
    TIFFSetField(tif, TIFFTAG_ICCPROFILE, static_cast<uint32_t>(icc.Count()), icc.Bytes());
    std::vector<uint8_t> row(pixels.RowBytes());
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto* from = static_cast<const uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes() * y;
        std::copy(from, from + row.size(), row.begin());
        ASSERT_EQ(TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0), 1);
    }
    TIFFClose(tif);
    std::string error;
    ASSERT_TRUE(Qel::detail::joinCarriedMetadata(big, carried, true, false, error)) << error;
    EXPECT_EQ(qeltest::run("tiffinfo " + quote(big) + " >/dev/null").output, "");

    const qeltest::ImagePtr reread = loadWithExif(big);
    ASSERT_NE(reread, nullptr);
    const std::string jpeg = dir.file("back.jpg");
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(reread->Save(jpeg, -1, {}, status, progress), 0) << status.GetMessage();
    expectOnlyMustChangeKeysDiffer(cameraFixture("camera.jpg"), jpeg,
                                   allOf({jpegFrameRules(), jfifRules(), jpegOnlyRules()}));
}

}  // namespace
