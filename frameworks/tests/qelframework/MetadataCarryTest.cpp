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
#include "support/TempDir.h"

namespace {

using qeltest::quote;
using Rules = std::vector<std::string>;

Rules operator+(Rules a, const Rules& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Rules kKindOfFile = {
    "File:FileType=the kind of file",
    "File:FileTypeExtension=the kind of file",
    "File:MIMEType=the kind of file",
};
const Rules kJpegFrame = {
    "File:ImageWidth=the frame header of a JPEG, how it stores its pixels",
    "File:ImageHeight=the frame header of a JPEG, how it stores its pixels",
    "File:EncodingProcess=the frame header of a JPEG, how it stores its pixels",
    "File:BitsPerSample=the frame header of a JPEG, how it stores its pixels",
    "File:ColorComponents=the frame header of a JPEG, how it stores its pixels",
    "File:YCbCrSubSampling=a JPEG result is encoded anew: its chroma follows its own quality",
};
const Rules kJfif = {"JFIF:*=the JFIF header libjpeg begins a JPEG with"};
const Rules kTiffStorage = {
    "IFD0:ImageWidth=how a TIFF stores its pixels",
    "IFD0:ImageHeight=how a TIFF stores its pixels",
    "IFD0:BitsPerSample=how a TIFF stores its pixels",
    "IFD0:Compression=how a TIFF stores its pixels",
    "IFD0:PhotometricInterpretation=how a TIFF stores its pixels",
    "IFD0:SamplesPerPixel=how a TIFF stores its pixels",
    "IFD0:PlanarConfiguration=how a TIFF stores its pixels",
    "IFD0:SampleFormat=how a TIFF stores its pixels",
    "IFD0:FillOrder=how a TIFF stores its pixels",
    "IFD0:StripOffsets=how a TIFF stores its pixels",
    "IFD0:StripByteCounts=how a TIFF stores its pixels",
    "IFD0:RowsPerStrip=how a TIFF stores its pixels",
    "IFD0:TileWidth=how a TIFF stores its pixels",
    "IFD0:TileLength=how a TIFF stores its pixels",
    "IFD0:TileOffsets=how a TIFF stores its pixels",
    "IFD0:TileByteCounts=how a TIFF stores its pixels",
};
const Rules kJpegOnlyTags = {
    "IFD0:YCbCrPositioning=the chroma siting of a JPEG; an RGB TIFF has none",
    "IFD1:*=the thumbnail of the unedited picture: in a TIFF the next directory is another image",
};
const Rules kNondestructive = {
    "IFD1:*=the unedited image, from which the record restores the edit",
    "ICC*2:*=the profile of the unedited image",
    "IFD0:Software=names the filter whose record the file holds",
};

struct SaveCase {
    const char* name;
    const char* input;   // fixture loaded and saved
    const char* source;  // fixture the result is compared with
    const char* output;  // "jpg", "tif" or "nondestructive.tif"
    Rules mustChange;
};

std::string fixture(const std::string& name) { return std::string(KAV_CAMERA_FIXTURES "/") + name; }

qeltest::CommandResult compare(const std::string& source, const std::string& result,
                               const Rules& rules) {
    std::string command = KAV_COMPARE_METADATA " " + quote(source) + " " + quote(result);
    for (const std::string& rule : rules) command += " --allow " + quote(rule);
    return qeltest::run(command);
}

qeltest::ImagePtr loadWithExif(const std::string& path) {
    Qel::ImageStatus status;
    Qel::Progress progress;
    qeltest::ImagePtr image(Qel::LoadFullImage(
        path, -1, {{Qel::kImageLoadOptionEXIFData, Qel::Value(true)}}, status, progress));
    EXPECT_NE(image, nullptr) << status.GetMessage();
    return image;
}

void expectOnlyMustChangeKeysDiffer(const std::string& source, const std::string& result,
                                    const Rules& rules) {
    const auto report = compare(source, result, rules);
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
    const qeltest::ImagePtr image = loadWithExif(fixture(c.input));
    ASSERT_NE(image, nullptr);
    const std::string result = dir.file(std::string("result.") + c.output);
    Qel::ImageStatus status;
    Qel::Progress progress;
    const Qel::Dictionary options{{Qel::kImageSaveOptionJPEGQuality, Qel::Value(90u)},
                                  {Qel::kImageSaveOptionTIFFCompression, Qel::Value(false)}};
    if (std::string(c.output) == "nondestructive.tif") {
        ASSERT_TRUE(image->SaveAsNondestructiveTiffImage(image.get(), "Quillon", 0, "{}", result,
                                                         options, status, progress))
            << status.GetMessage();
    } else {
        ASSERT_EQ(image->Save(result, -1, options, status, progress), 0) << status.GetMessage();
    }
    expectOnlyMustChangeKeysDiffer(fixture(c.source), result, c.mustChange);
}

const SaveCase kCases[] = {
    {"JpegToJpeg", "camera.jpg", "camera.jpg", "jpg", kJpegFrame},
    {"JpegToTiff", "camera.jpg", "camera.jpg", "tif",
     kKindOfFile + kJpegFrame + kJfif + kTiffStorage + kJpegOnlyTags},
    {"JpegToNondestructiveTiff", "camera.jpg", "camera.jpg", "nondestructive.tif",
     kKindOfFile + kJpegFrame + kJfif + kTiffStorage + kJpegOnlyTags + kNondestructive},
    {"StripTiffToJpeg", "camera-strip.tif", "camera-strip.tif", "jpg",
     kKindOfFile + kJpegFrame + kJfif + kTiffStorage},
    {"StripTiffToTiff", "camera-strip.tif", "camera-strip.tif", "tif", kTiffStorage},
    {"StripTiffToNondestructiveTiff", "camera-strip.tif", "camera-strip.tif", "nondestructive.tif",
     kTiffStorage + kNondestructive},
    {"TiledTiffToJpeg", "camera-tiled.tif", "camera-tiled.tif", "jpg",
     kKindOfFile + kJpegFrame + kJfif + kTiffStorage},
    {"TiledTiffToTiff", "camera-tiled.tif", "camera-tiled.tif", "tif", kTiffStorage},
    {"BigTiffToJpeg", "camera-big.tif", "camera-strip.tif", "jpg",
     kKindOfFile + kJpegFrame + kJfif + kTiffStorage},
    {"BigTiffToTiff", "camera-big.tif", "camera-strip.tif", "tif", kTiffStorage},
};

INSTANTIATE_TEST_SUITE_P(CameraFixtures, MetadataCarry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pixels of a result of more than 4 GB go into a BigTIFF: its start is the block written
// anew in that layout, libtiff appends the image to it, and the join completes its first
// directory. Read back by the framework and saved as JPEG, the photograph's metadata is whole.
TEST(MetadataCarryBigTiff, TheBlockGoesIntoTheBigTiffLayout) {
    qeltest::TempDir dir;
    const qeltest::ImagePtr image = loadWithExif(fixture("camera.jpg"));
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
    expectOnlyMustChangeKeysDiffer(fixture("camera.jpg"), jpeg, kJpegFrame + kJfif + kJpegOnlyTags);
}

}  // namespace
