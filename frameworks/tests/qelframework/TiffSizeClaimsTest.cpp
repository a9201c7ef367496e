// What a TIFF's header says about the size of its tiles, strips and samples, against the picture
// they serve: a tile may be larger than the picture only up to TIFF's 16-pixel step or a common
// tile side, so that a few header bytes cannot make a 200 x 200 picture cost a tile of 16384 x
// 16384 pixels (800 MB, and seconds of decoding); a header may not claim thousands of samples per
// pixel, each of which a tile holds; rows per strip beyond the picture are the picture's rows.
// The files are written with libtiff, the large tile's data with zlib as one deflate stream.

#include <gtest/gtest.h>
#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kSide = 200;

struct TiffClose {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

uint8_t sample(uint32_t x, uint32_t y, uint32_t s) {
    return static_cast<uint8_t>(x * 7 + y * 3 + s * 50);
}

// The directory's common tags: a 200 x 200 RGB picture of 8-bit samples, deflated.
void setPicture(TIFF* tif, uint16_t samplesPerPixel = 3) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kSide);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kSide);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t{8});
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
}

// The picture's pixels in `width` x `length` blocks (tiles, or strips of the picture's width), the
// parts outside the picture zero.
Bytes block(uint32_t left, uint32_t top, uint32_t width, uint32_t length) {
    Bytes pixels(size_t{width} * length * 3);
    for (uint32_t y = 0; y < length; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (uint32_t s = 0; s < 3; ++s)
                if (left + x < kSide && top + y < kSide)
                    pixels[(size_t{y} * width + x) * 3 + s] = sample(left + x, top + y, s);
    return pixels;
}

void writeTiles(const std::string& path, uint32_t side) {
    std::unique_ptr<TIFF, TiffClose> tif(TIFFOpen(path.c_str(), "w"));
    setPicture(tif.get());
    TIFFSetField(tif.get(), TIFFTAG_TILEWIDTH, side);
    TIFFSetField(tif.get(), TIFFTAG_TILELENGTH, side);
    for (uint32_t top = 0; top < kSide; top += side)
        for (uint32_t left = 0; left < kSide; left += side) {
            Bytes pixels = block(left, top, side, side);
            TIFFWriteTile(tif.get(), pixels.data(), left, top, 0, 0);
        }
}

void writeStrips(const std::string& path, uint32_t rowsPerStrip) {
    std::unique_ptr<TIFF, TiffClose> tif(TIFFOpen(path.c_str(), "w"));
    setPicture(tif.get());
    TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    for (uint32_t y = 0; y < kSide; ++y) {
        Bytes row = block(0, y, kSide, 1);
        TIFFWriteScanline(tif.get(), row.data(), y, 0);
    }
}

// One tile of `side` x `side` pixels holding the picture in its top left corner, written as one
// deflate stream made piece by piece, so that the test never holds the tile whole.
void writeOneLargeTile(const std::string& path, uint32_t side) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    Bytes compressed;
    Bytes out(1 << 16);
    const Bytes corner = block(0, 0, side, kSide);
    const Bytes zeros(size_t{side} * 3 * 64, 0);
    for (uint32_t top = 0; top < side;) {
        const uint32_t rows = top == 0 ? kSide : std::min<uint32_t>(64, side - top);
        stream.next_in = const_cast<Bytef*>(top == 0 ? corner.data() : zeros.data());
        stream.avail_in = static_cast<uInt>(size_t{side} * 3 * rows);
        top += rows;
        const int flush = top >= side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.insert(compressed.end(), out.data(), stream.next_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::unique_ptr<TIFF, TiffClose> tif(TIFFOpen(path.c_str(), "w"));
    setPicture(tif.get());
    TIFFSetField(tif.get(), TIFFTAG_TILEWIDTH, side);
    TIFFSetField(tif.get(), TIFFTAG_TILELENGTH, side);
    TIFFWriteRawTile(tif.get(), 0, compressed.data(), static_cast<tmsize_t>(compressed.size()));
}

// 256 x 256 tiles of `samples` samples per pixel, whose data holds a few bytes only.
void writeSampleClaim(const std::string& path, uint16_t samples) {
    std::unique_ptr<TIFF, TiffClose> tif(TIFFOpen(path.c_str(), "w"));
    setPicture(tif.get(), samples);
    TIFFSetField(tif.get(), TIFFTAG_TILEWIDTH, uint32_t{256});
    TIFFSetField(tif.get(), TIFFTAG_TILELENGTH, uint32_t{256});
    const uint16_t extra = EXTRASAMPLE_UNSPECIFIED;
    std::vector<uint16_t> extras(samples - 3u, extra);
    TIFFSetField(tif.get(), TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(extras.size()),
                 extras.data());
    const Bytes data(64, 0);
    TIFFWriteRawTile(tif.get(), 0, const_cast<uint8_t*>(data.data()), 64);
}

struct Claim {
    const char* name;
    std::function<void(const std::string&)> write;
    const char* refusal;  // after "The TIFF file <path>"; null: the picture loads
};

TEST(TiffSizeClaims, AreBoundedByThePictureTheyServe) {
    qeltest::TempDir dir;
    const Claim claims[] = {
        {"tiles of 256, as libtiff's tools write a small picture",
         [](const std::string& path) { writeTiles(path, 256); }, nullptr},
        {"tiles of the picture's side rounded up to 16",
         [](const std::string& path) { writeTiles(path, 208); }, nullptr},
        {"tiles of 1024", [](const std::string& path) { writeTiles(path, 1024); }, nullptr},
        {"rows per strip beyond the picture",
         [](const std::string& path) { writeStrips(path, 0xFFFFFFFF); }, nullptr},
        {"one tile of 16384", [](const std::string& path) { writeOneLargeTile(path, 16384); },
         " is damaged: it declares tiles of 16384 x 16384 pixels for a picture of 200 x 200 "
         "pixels, where a tile side is at most the picture's, rounded up to 16 pixels, or 1024 "
         "pixels"},
        {"one tile of 1040", [](const std::string& path) { writeOneLargeTile(path, 1040); },
         " is damaged: it declares tiles of 1040 x 1040 pixels for a picture of 200 x 200 "
         "pixels"},
        {"65535 samples per pixel", [](const std::string& path) { writeSampleClaim(path, 65535); },
         " has 65535 samples per pixel; at most 16 (colours, alpha and extra channels) are "
         "supported"},
    };
    const std::string reference = dir.file("strips.tif");
    writeStrips(reference, 16);
    Qel::ImageStatus status;
    Qel::Progress progress;
    const qeltest::ImagePtr expected(Qel::LoadFullImage(reference, -1, {}, status, progress));
    ASSERT_NE(expected, nullptr) << status.GetMessage();
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        const std::string path = dir.file("claim.tif");
        claim.write(path);
        Qel::Progress claimProgress;
        const qeltest::ImagePtr image(Qel::LoadFullImage(path, -1, {}, status, claimProgress));
        if (claim.refusal) {
            EXPECT_EQ(image, nullptr);
            EXPECT_NE(status.GetMessage().find("The TIFF file " + path + claim.refusal),
                      std::string::npos)
                << status.GetMessage();
            continue;
        }
        ASSERT_NE(image, nullptr) << status.GetMessage();
        EXPECT_TRUE(qeltest::samePixels(*image->GetPixelData(), *expected->GetPixelData()));
    }
}

}  // namespace
