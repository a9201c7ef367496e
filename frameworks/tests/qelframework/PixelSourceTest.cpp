// Images whose pixels a source computes while they are written: the files are those of the same
// pixels held whole, and a source that fails or runs out of memory leaves no file behind.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "qelframework/ImageRows.h"
#include "support/BufferSource.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::ImagePtr;

using qeltest::BufferSource;

// The same pixels held whole and computed, both with an EXIF orientation and a profile.
struct Twins {
    ImagePtr held, computed;
};

Twins twinsOf(int sampleType, int band, int failAfter = -1,
              BufferSource::Failure failure = BufferSource::Failure::None) {
    // The source gets a shared pointer because the computed image is written only after this
    // function has returned, when the local pointer is gone.
    std::shared_ptr<const Qel::PixelData> pixels(qeltest::makeGradient(97, 61, sampleType));
    Twins twins{ImagePtr(Qel::CreateImageFromPixelData(*pixels)),
                ImagePtr(Qel::CreateImageFromPixelSource(
                    std::make_shared<BufferSource>(pixels, band, failAfter, failure)))};
    Qel::Exif exif;
    exif.SetValue(Qel::Exif::kMetaDataOrientationKey, Qel::Value(6u));
    // Both images get the same orientation and profile, since the tests compare whole files and
    // any difference in metadata would count as one in the pixels.
    for (Qel::Image* image : {twins.held.get(), twins.computed.get()}) {
        image->SetExif(exif);
        image->SetColorSpace(Qel::ColorSpace::sRGBColorSpace());
    }
    return twins;
}

// The path selects the TIFF options: "out-lzw-tiles.tif" turns on compression and tiles,
// "out-lzw.tif" compression alone, and "out.tif" neither. A new name in a test's list is therefore
// enough to cover another combination.
int save(const Qel::Image& image, const std::string& path, Qel::ImageStatus& status) {
    Qel::Progress progress;
    const Qel::Dictionary options{
        {Qel::kImageSaveOptionJPEGQuality, Qel::Value(90u)},
        {Qel::kImageSaveOptionTIFFCompression, Qel::Value(path.find("lzw") != std::string::npos)},
        {Qel::kImageSaveOptionTIFFTiles, Qel::Value(path.find("tiles") != std::string::npos)}};
    return image.Save(path, Qel::kFileFormatFromPath, options, status, progress);
}

TEST(PixelSource, FilesOfComputedPixelsEqualThoseOfThePixelsHeld) {
    qeltest::TempDir dir;
    for (int sampleType : {Qel::kSample8, Qel::kSample16}) {
        // The picture has 61 rows: bands of 1 deliver it row by row, bands of 7 leave 5 rows over
        // after eight full bands, and a band of 61 holds it whole.
        for (int band : {1, 7, 61}) {
            const Twins twins = twinsOf(sampleType, band);
            // A computed image has pixels but no buffer, so HasPixels being true does not mean
            // that GetPixelData may be dereferenced.
            EXPECT_EQ(twins.computed->GetPixelData(), nullptr);
            EXPECT_TRUE(twins.computed->HasPixels());
            EXPECT_EQ(twins.computed->Width(), 97);
            EXPECT_EQ(twins.computed->GetSampleType(), sampleType);
            for (const char* name : {"out.jpg", "out.tif", "out-lzw.tif", "out-lzw-tiles.tif"}) {
                SCOPED_TRACE(::testing::Message()
                             << name << ", sample type " << sampleType << ", bands of " << band);
                Qel::ImageStatus status;
                ASSERT_EQ(save(*twins.held, dir.file(std::string("held-") + name), status), 0)
                    << status.GetMessage();
                ASSERT_EQ(save(*twins.computed, dir.file(std::string("computed-") + name), status),
                          0)
                    << status.GetMessage();
                // Comparing bytes rather than decoded pixels also covers the tags and the
                // compressed data, so the size of the bands must not influence how the file is
                // laid out.
                EXPECT_EQ(qeltest::readBytes(dir.file(std::string("held-") + name)),
                          qeltest::readBytes(dir.file(std::string("computed-") + name)));
            }
        }
    }
}

TEST(PixelSource, NonDestructiveTiffOfAComputedResultEqualsThatOfThePixelsHeld) {
    qeltest::TempDir dir;
    const Twins twins = twinsOf(Qel::kSample8, 5);
    // Both files get this same unedited image, the same record and the same options, so only the
    // way the result's pixels are supplied differs between them.
    const ImagePtr unedited(qeltest::makeGradientImage(97, 61, Qel::kSample8));
    for (const auto& [image, name] : {std::pair{twins.held.get(), "held.tif"},
                                      std::pair{twins.computed.get(), "computed.tif"}}) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        ASSERT_TRUE(image->SaveAsNondestructiveTiffImage(
            unedited.get(), "Palvex", 0, R"({"record":1})", dir.file(name), {}, status, progress))
            << status.GetMessage();
    }
    EXPECT_EQ(qeltest::readBytes(dir.file("held.tif")),
              qeltest::readBytes(dir.file("computed.tif")));
}

TEST(PixelSource, ASourceThatFailsLeavesNoFileAndSaysWhy) {
    struct Case {
        BufferSource::Failure failure;
        Qel::ImageStatusCode code;
        std::string message;
    };
    const Case cases[] = {
        {BufferSource::Failure::Status, Qel::ImageStatusCode::ReadError,
         "the computation broke down"},
        {BufferSource::Failure::Memory, Qel::ImageStatusCode::OutOfMemory,
         "Not enough memory to compute the 97 x 61 pixels"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"out.jpg", "out.tif", "out-tiles.tif"}) {
            SCOPED_TRACE(::testing::Message() << name << ", " << c.message);
            // Each round has a directory of its own, so the emptiness check at the end sees only
            // what this one save left.
            qeltest::TempDir dir;
            // With bands of 8 and the failure set after 24, the source breaks off partway through
            // the 61 rows, once some of them have already been delivered.
            const Twins twins = twinsOf(Qel::kSample8, 8, 24, c.failure);
            Qel::ImageStatus status;
            EXPECT_NE(save(*twins.computed, dir.file(name), status), 0);
            EXPECT_EQ(status.GetCode(), c.code);
            // Only a part of the message is looked for, so the text around the source's own words
            // may change without breaking the test.
            EXPECT_NE(status.GetMessage().find(c.message), std::string::npos)
                << status.GetMessage();
            EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a file was left behind";
        }
    }
}

TEST(PixelSource, RowsOfPixelsHeldComeAllAtOnceAndThenEnd) {
    const ImagePtr held(qeltest::makeGradientImage(20, 10, Qel::kSample16));
    Qel::ImageRows rows = Qel::ImageRows::Of(*held);
    // A line is 20 pixels of 3 samples of 2 bytes each, 120 bytes in all.
    EXPECT_EQ(rows.LineBytes(), 20u * 3 * 2);
    const uint8_t* band = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
    Qel::ImageStatus status;
    ASSERT_TRUE(rows.Next(band, count, rowBytes, status));
    EXPECT_EQ(count, 10);
    // The band points straight into the image's buffer instead of a copy, so the image has to
    // outlive any use of the band.
    EXPECT_EQ(band, held->GetPixelData()->Buffer(0));
    // Next returns false at the end of the rows as well as on an error; the status is what tells
    // the two apart.
    EXPECT_FALSE(rows.Next(band, count, rowBytes, status));
    EXPECT_TRUE(status.IsOK());
}

}  // namespace
