// The JPEG loader on files made by cjpeg, ImageMagick and exiftool: decoded
// pixels against djpeg with the loader's settings (byte for byte) and against
// ImageMagick (within a tolerance), the eight orientations against PIL's
// transposes of djpeg's pixels, metadata keys, and the refusals and damaged
// files with their log lines.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CollectingConverter.h"
#include "LoaderTestSupport.h"
#include "MemoryFile.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_size_limit.h"
#include "imgio/jpeg_image_loader.h"
#include "support/AssertionCapture.h"

namespace kav::imgio {
namespace {

using kav::imaging::PfL8u;
using kav::imaging::PfRGB8u;
using kav::imaging::RawPixelFormat;
using kav::test::CollectingConverter;
using kav::test::loaderFixture;
using kav::test::loggedAt;
using kav::test::MemoryFile;
using kav::test::metadataValue;
using kav::test::readBytes;

// A loader over a fixture held in memory, its rows collected in a plain buffer.
struct LoadedJpeg {
    explicit LoadedJpeg(const std::string& stem)
        : file(readBytes(loaderFixture("jpeg/" + stem + ".jpg"))),
          loader(&file, &CollectingConverter::create) {}

    // Decodes the image; true when every row arrived and a source was asked for.
    bool decode(const ImageLoaderInterface::Progress& progress = {}) {
        CollectingConverter::last() = {};
        loader.GetImageSource(progress);
        const auto& image = CollectingConverter::last();
        return image.sourceRequested && image.contractBreaches == 0 &&
               image.rowsFinished == image.sourceSize.y;
    }
    std::string pixels() const {
        const auto& image = CollectingConverter::last();
        return {image.pixels.begin(), image.pixels.end()};
    }

    MemoryFile file;
    JpegLoader loader;
};

struct JpegCase {
    const char* name;
    RawPixelFormat format;
    const char* photometric;
    bool profile;
    bool subsampled;

    friend void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.name; }
};

class JpegDecoding : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecoding, MatchesDjpegExactlyAndImageMagickClosely) {
    const JpegCase& c = GetParam();
    LoadedJpeg jpeg(c.name);
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    const auto& image = CollectingConverter::last();
    EXPECT_EQ(image.format, c.format);
    EXPECT_EQ(image.k, 0);
    EXPECT_EQ(image.sourceSize, (kav::math::GenVec<int, 2>(45, 29)));
    EXPECT_FALSE(jpeg.loader.DecodeIncomplete());

    const std::string pixels = jpeg.pixels();
    EXPECT_TRUE(pixels == readBytes(loaderFixture(std::string("jpeg/") + c.name + ".djpeg")))
        << "not byte-identical with djpeg -dct float -nosmooth";
    // ImageMagick decodes with the integer DCT, which moves a sample by at most 2,
    // and interpolates subsampled chroma where the loader repeats it, which moves
    // samples by up to the local chroma gradient.
    const std::string magick = readBytes(loaderFixture(std::string("jpeg/") + c.name + ".magick"));
    ASSERT_EQ(pixels.size(), magick.size());
    if (c.subsampled) {
        EXPECT_LE(kav::test::largestDifference(pixels, magick), 32);
        EXPECT_LE(kav::test::meanDifference(pixels, magick), 5.0);
    } else {
        EXPECT_LE(kav::test::largestDifference(pixels, magick), 2);
    }

    const auto metadata = jpeg.loader.GetMetadata();
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), "45");
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), "29");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelXDimension"), "45");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelYDimension"), "29");
    EXPECT_EQ(metadataValue(*metadata, "tiff:SamplesPerPixel"), c.format == PfL8u ? "1" : "3");
    EXPECT_EQ(metadataValue(*metadata, "tiff:PhotometricInterpretation"), c.photometric);
    EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
    EXPECT_EQ(static_cast<bool>(jpeg.loader.GetColorProfile()), c.profile);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, JpegDecoding,
    ::testing::Values(JpegCase{"baseline", PfRGB8u, "6", false, true},
                      JpegCase{"progressive", PfRGB8u, "6", false, true},
                      JpegCase{"restart", PfRGB8u, "6", false, true},
                      JpegCase{"sampling-444", PfRGB8u, "6", false, false},
                      JpegCase{"sampling-422", PfRGB8u, "6", false, true},
                      JpegCase{"sampling-420", PfRGB8u, "6", false, true},
                      JpegCase{"adobe-rgb", PfRGB8u, "2", false, false},
                      JpegCase{"profile", PfRGB8u, "6", true, true},
                      // A greyscale image has no profile, even an embedded one.
                      JpegCase{"grey", PfL8u, "1", false, false},
                      JpegCase{"grey-profile", PfL8u, "1", false, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

class JpegOrientation : public ::testing::TestWithParam<int> {};

TEST_P(JpegOrientation, DeliversTheUprightImageAndStatesItsSize) {
    const int orientation = GetParam();
    LoadedJpeg jpeg("orientation-" + std::to_string(orientation));
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    EXPECT_EQ(CollectingConverter::last().k, orientation - 1);
    EXPECT_TRUE(
        jpeg.pixels() ==
        readBytes(loaderFixture("jpeg/orientation-" + std::to_string(orientation) + ".expected")))
        << "differs from djpeg's pixels turned by PIL";

    const bool turned = orientation >= 5;
    const auto metadata = jpeg.loader.GetMetadata();
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelXDimension"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelYDimension"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
}

INSTANTIATE_TEST_SUITE_P(AllEight, JpegOrientation, ::testing::Range(1, 9));

TEST(JpegLoader, TakesOrientationsOutsideOneToEightAsTheStoredImage) {
    // Any assertion would fail the test.
    for (const char* name : {"orientation-0", "orientation-9"}) {
        LoadedJpeg jpeg(name);
        ASSERT_TRUE(jpeg.loader.Init()) << name;
        ASSERT_TRUE(jpeg.decode()) << name;
        EXPECT_EQ(CollectingConverter::last().k, 0) << name;
        EXPECT_TRUE(jpeg.pixels() == readBytes(loaderFixture("jpeg/orientation-1.expected")))
            << name;
        EXPECT_EQ(metadataValue(*jpeg.loader.GetMetadata(), "tiff:ImageWidth"), "45") << name;
    }
}

TEST(JpegLoader, RefusesCmyk) {
    RecordingWriter log;
    LoadedJpeg jpeg("cmyk");
    EXPECT_FALSE(jpeg.loader.Init());
    EXPECT_GE(loggedAt(log, "Unsupported Image Format", kav::test::kError), 0);
    EXPECT_FALSE(jpeg.loader.GetImageSource());
}

TEST(JpegLoader, DecodesATruncatedFileToFullSizeAndRecordsIt) {
    RecordingWriter log;
    LoadedJpeg jpeg("truncated");
    ASSERT_TRUE(jpeg.loader.Init());
    EXPECT_FALSE(jpeg.loader.DecodeIncomplete());
    EXPECT_TRUE(jpeg.decode());
    EXPECT_GE(loggedAt(log, "Jpeg error when reading", kav::test::kWarning), 0);
    EXPECT_TRUE(jpeg.loader.DecodeIncomplete());
    EXPECT_TRUE(jpeg.pixels() == readBytes(loaderFixture("jpeg/truncated.djpeg")))
        << "not completed as djpeg completes it";
}

TEST(JpegLoader, ThreeBytesFailInitWithBothLogLines) {
    RecordingWriter log;
    LoadedJpeg jpeg("three-bytes");
    EXPECT_FALSE(jpeg.loader.Init());
    const int warning = loggedAt(log, "Jpeg error when reading", kav::test::kWarning);
    const int error = loggedAt(log, "libjpeg error: ", kav::test::kError);
    EXPECT_GE(warning, 0);
    EXPECT_GT(error, warning);
}

TEST(JpegLoader, DecodesOnce) {
    LoadedJpeg jpeg("baseline");
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    RecordingWriter log;
    EXPECT_FALSE(jpeg.decode());
    EXPECT_FALSE(CollectingConverter::last().sourceRequested);
    EXPECT_GE(loggedAt(log, "libjpeg error: ", kav::test::kError), 0);
}

TEST(JpegLoader, ReportsProgressPerRowBelowOne) {
    LoadedJpeg jpeg("baseline");
    ASSERT_TRUE(jpeg.loader.Init());
    std::vector<double> seen;
    ASSERT_TRUE(
        jpeg.decode(ImageLoaderInterface::Progress([&](double value) { seen.push_back(value); })));
    ASSERT_EQ(seen.size(), 29u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_DOUBLE_EQ(seen[i], static_cast<double>(i) / 29.0);
    }
}

TEST(JpegLoader, PassesExceptionsOfTheMetadataLoad) {
    // An embedded profile that is no ICC profile.
    LoadedJpeg jpeg("bad-profile");
    EXPECT_THROW(jpeg.loader.Init(), kav::Exception);
}

TEST(JpegLoader, FileFailures) {
    const std::string bytes = readBytes(loaderFixture("jpeg/baseline.jpg"));
    struct Failure {
        const char* what;
        void (*arm)(MemoryFile&);
        const char* message;
    };
    const Failure failures[] = {
        {"seek to the start", [](MemoryFile& f) { f.failSeek = true; },
         "could not read jpeg header"},
        {"tell", [](MemoryFile& f) { f.failTell = true; }, "could not store file position"},
        // The first seek goes to the start, the metadata load seeks on its own,
        // and the loader's last seek restores libjpeg's position.
        {"restore", [](MemoryFile& f) { f.failSeeksFrom = 2; }, "could not restore file position"},
    };
    for (const Failure& failure : failures) {
        RecordingWriter log;
        MemoryFile file(bytes);
        failure.arm(file);
        JpegLoader loader(&file, &CollectingConverter::create);
        EXPECT_FALSE(loader.Init()) << failure.what;
        if (failure.message != nullptr) {
            EXPECT_GE(loggedAt(log, failure.message, kav::test::kError), 0) << failure.what;
        }
    }
    JpegLoader withoutFile(nullptr, &CollectingConverter::create);
    EXPECT_FALSE(withoutFile.Init());
    EXPECT_FALSE(withoutFile.GetImageSource());
}

TEST(JpegLoader, RefusesImagesAboveTheSideLimit) {
    LoadedJpeg jpeg("baseline");
    ASSERT_TRUE(jpeg.loader.Init());
    RecordingWriter log;
    SetMaxImageSide(44);
    const bool decoded = jpeg.decode();
    SetMaxImageSide(0);
    EXPECT_FALSE(decoded);
    EXPECT_GE(loggedAt(log, "Image size 45x29 refused", kav::test::kError), 0);
    // Nothing was decoded: the image still comes out whole afterwards.
    EXPECT_TRUE(jpeg.decode());
}

TEST(ImageIOException, ClonedOnOneThreadThrowsAsItselfOnAnother) {
    std::unique_ptr<kav::Exception> stored;
    std::thread worker([&] {
        try {
            throw ImageIOException("could not write the file");
        } catch (const kav::Exception& error) {
            stored.reset(error.clone());
        }
    });
    worker.join();
    ASSERT_TRUE(stored);
    try {
        stored->throwThis();
    } catch (const ImageIOException& error) {
        EXPECT_STREQ(error.what(), "could not write the file");
        return;
    }
    ADD_FAILURE() << "not thrown as ImageIOException";
}

}  // namespace
}  // namespace kav::imgio
