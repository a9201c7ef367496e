// The JPEG loader on files made by cjpeg, ImageMagick and exiftool, decoded into
// real tiles (16 × 16, so that every image spans several): pixels against djpeg
// with the loader's settings (byte for byte) and against ImageMagick (within a
// tolerance), the eight orientations against PIL's transposes of djpeg's
// pixels, metadata keys, the refusals and damaged files with their log lines,
// and the row contract with the converter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CollectingConverter.h"
#include "LoaderTestSupport.h"
#include "imgio/image_io_exception.h"
#include "imgio/image_size_limit.h"
#include "imgio/jpeg_image_loader.h"
#include "imgio/jpeg_scan_limit.h"
#include "support/Command.h"

namespace kav::imgio {
namespace {

using kav::imaging::PfL8u;
using kav::imaging::PfRGB8u;
using kav::imaging::RawPixelFormat;
using kav::test::jpegFixture;
using kav::test::loaderFixture;
using kav::test::LoaderTest;
using kav::test::loggedAt;
using kav::test::MemoryFile;
using kav::test::metadataValue;
using kav::test::readBytes;
using Vec = kav::math::GenVec<int, 2>;

struct LoadedJpeg : kav::test::LoadedImage<JpegLoader> {
    explicit LoadedJpeg(const std::string& stem) : LoadedImage(jpegFixture(stem)) {}
};

struct JpegCase {
    const char* name;
    RawPixelFormat format;
    const char* photometric;
    bool profile;
    bool subsampled;

    friend void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.name; }
};

class JpegDecoding : public LoaderTest, public ::testing::WithParamInterface<JpegCase> {};

TEST_P(JpegDecoding, MatchesDjpegExactlyAndImageMagickClosely) {
    const JpegCase& c = GetParam();
    LoadedJpeg jpeg(c.name);
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    EXPECT_EQ(jpeg.image.format, c.format);
    EXPECT_EQ(jpeg.image.size, Vec(45, 29));
    EXPECT_EQ(jpeg.image.tileCount, Vec(3, 2));
    EXPECT_FALSE(jpeg.loader.DecodeIncomplete());

    const std::string& pixels = jpeg.image.bytes;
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

class JpegOrientation : public LoaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(JpegOrientation, DeliversTheUprightImageAndStatesItsSize) {
    const int orientation = GetParam();
    const std::string stem = "orientation-" + std::to_string(orientation);
    LoadedJpeg jpeg(stem);
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    const bool turned = orientation >= 5;
    EXPECT_EQ(jpeg.image.size, turned ? Vec(29, 45) : Vec(45, 29));
    EXPECT_TRUE(jpeg.image.bytes == readBytes(loaderFixture("jpeg/" + stem + ".expected")))
        << "differs from djpeg's pixels turned by PIL";

    const auto metadata = jpeg.loader.GetMetadata();
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageWidth"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "tiff:ImageLength"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelXDimension"), turned ? "29" : "45");
    EXPECT_EQ(metadataValue(*metadata, "exif:PixelYDimension"), turned ? "45" : "29");
    EXPECT_EQ(metadataValue(*metadata, "tiff:Orientation"), "1");
}

INSTANTIATE_TEST_SUITE_P(AllEight, JpegOrientation, ::testing::Range(1, 9));

TEST_F(LoaderTest, JpegOrientationsOutsideOneToEightGiveTheStoredImage) {
    // Any assertion would fail the test.
    for (const char* stem : {"orientation-0", "orientation-9"}) {
        LoadedJpeg jpeg(stem);
        ASSERT_TRUE(jpeg.loader.Init()) << stem;
        ASSERT_TRUE(jpeg.decode()) << stem;
        EXPECT_TRUE(jpeg.image.bytes == readBytes(loaderFixture("jpeg/orientation-1.expected")))
            << stem;
        EXPECT_EQ(metadataValue(*jpeg.loader.GetMetadata(), "tiff:ImageWidth"), "45") << stem;
    }
}

TEST_F(LoaderTest, JpegRefusesCmyk) {
    RecordingWriter log;
    LoadedJpeg jpeg("cmyk");
    EXPECT_FALSE(jpeg.loader.Init());
    EXPECT_GE(loggedAt(log, "Unsupported Image Format", kav::test::kError), 0);
    EXPECT_FALSE(jpeg.decode());
}

// The first `fraction` of a file's image data (from its first scan marker on), closed by an
// end marker when `closed`.
std::string cutImageData(const std::string& jpeg, double fraction, bool closed) {
    const std::size_t scan = jpeg.find("\xff\xda");
    std::string cut = jpeg.substr(
        0, scan + static_cast<std::size_t>(static_cast<double>(jpeg.size() - scan) * fraction));
    return closed ? cut + "\xff\xd9" : cut;
}

// The last `fraction` of a file's image data (from its first scan marker to its end marker) set to
// zero, the end marker kept.
std::string zeroedTail(std::string jpeg, double fraction) {
    const std::size_t scan = jpeg.find("\xff\xda");
    const std::size_t end = jpeg.size() - 2;
    const auto count = static_cast<std::size_t>(static_cast<double>(end - scan) * fraction);
    return jpeg.replace(end - count, count, count, '\0');
}

// A file of several scans cut halfway through its first scan, closed by an end marker.
std::string cutInFirstScan(const std::string& jpeg) {
    const std::size_t first = jpeg.find("\xff\xda");
    return jpeg.substr(0, (first + jpeg.find("\xff\xda", first + 2)) / 2) + "\xff\xd9";
}

// A progressive file without its last scan, closed by an end marker.
std::string withoutLastScan(const std::string& jpeg) {
    return jpeg.substr(0, jpeg.rfind("\xff\xda")) + "\xff\xd9";
}

// The first restart marker turned into image data (FF 00, a stuffed byte).
std::string damagedRestart(std::string jpeg) {
    jpeg.at(jpeg.find("\xff\xd0", jpeg.find("\xff\xda")) + 1) = '\0';
    return jpeg;
}

// `count` bytes of image-like data (no FF byte) inserted before the marker at `at`.
std::string leftOverBefore(std::string jpeg, std::size_t at, std::size_t count) {
    std::string data;
    for (std::size_t i = 0; i < count; ++i) data += static_cast<char>(0x21 + i % 0x50);
    return jpeg.insert(at, data);
}

// Before the end marker, as a hole that ends the scan's decoding early leaves the rest of its data.
std::string leftOverBeforeEnd(std::size_t count) {
    const std::string jpeg = jpegFixture("baseline");
    return leftOverBefore(jpeg, jpeg.size() - 2, count);
}

// Right after the first scan's data, before the marker that follows it (in a progressive file the
// next scan's tables): the scan's data did not all decode.
std::string leftOverAfterFirstScan() {
    const std::string jpeg = jpegFixture("progressive");
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(jpeg.at(at)); };
    const std::size_t scan = jpeg.find("\xff\xda");
    std::size_t at = scan + 2 + (byte(scan + 2) << 8 | byte(scan + 3));
    while (byte(at) != 0xFF || byte(at + 1) == 0x00 ||
           (byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7))
        ++at;
    return leftOverBefore(jpeg, at, 40);
}

// `bytes` inserted before the end marker of the baseline file.
std::string beforeEnd(const std::string& bytes) {
    std::string jpeg = jpegFixture("baseline");
    return jpeg.insert(jpeg.size() - 2, bytes);
}

// `count` zeros, the one `data` bytes before the marker made image data when `data` is not 0.
std::string zerosWithData(std::size_t count, std::size_t data = 0) {
    std::string zeros(count, '\0');
    if (data != 0) zeros.at(count - data) = '!';
    return zeros;
}

// How many of `count` zeros before the baseline file's end marker libjpeg counts as skipped, by
// djpeg's warning: it leaves out what its bit buffer had already taken.
std::size_t zerosLibjpegCounts(std::size_t count) {
    char folder[] = "/tmp/kav-jpeg-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 0;
    const std::string path = std::string(folder) + "/padded.jpg";
    std::ofstream(path, std::ios::binary) << beforeEnd(zerosWithData(count));
    const std::string warning =
        kav::test::commandOutput("djpeg " + kav::test::quoted(path) + " 2>&1 >/dev/null");
    std::filesystem::remove_all(folder);
    return static_cast<std::size_t>(
        std::strtoul(warning.substr(warning.find(':') + 1).c_str(), nullptr, 10));
}

// `bytes` between the segment before the second scan (its tables) and the scan's header.
std::string beforeSecondScan(const std::string& bytes) {
    std::string jpeg = jpegFixture("progressive");
    return jpeg.insert(jpeg.find("\xff\xda", jpeg.find("\xff\xda") + 2), bytes);
}

struct DamagedJpeg {
    const char* name;
    std::string (*make)();
    const char* logged;  // the error line's start

    friend void PrintTo(const DamagedJpeg& c, std::ostream* out) { *out << c.name; }
};

class JpegDamage : public LoaderTest, public ::testing::WithParamInterface<DamagedJpeg> {};

TEST_P(JpegDamage, GivesNoImageAndSaysWhy) {
    const DamagedJpeg& c = GetParam();
    RecordingWriter log;
    kav::test::LoadedImage<JpegLoader> jpeg(c.make());
    ASSERT_TRUE(jpeg.loader.Init());
    EXPECT_FALSE(jpeg.decode());
    EXPECT_TRUE(jpeg.loader.DecodeIncomplete());
    EXPECT_GE(loggedAt(log, c.logged, kav::test::kError), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JpegDamage,
    ::testing::Values(
        DamagedJpeg{"CutAtTenPercentWithEndMarker",
                    [] { return cutImageData(jpegFixture("baseline"), 0.1, true); },
                    "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "
                    "premature end of data segment"},
        DamagedJpeg{"CutAtHalfWithEndMarker",
                    [] { return cutImageData(jpegFixture("baseline"), 0.5, true); },
                    "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "
                    "premature end of data segment"},
        DamagedJpeg{"CutAtNinetyPercentWithEndMarker",
                    [] { return cutImageData(jpegFixture("baseline"), 0.9, true); },
                    "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "
                    "premature end of data segment"},
        // The decoder takes the first zeros for image data, finishes its blocks and skips the
        // rest as if it were padding.
        DamagedJpeg{"LastTenthOfTheImageDataZeroed",
                    [] { return zeroedTail(jpegFixture("dense"), 0.1); },
                    " extraneous bytes before marker 0xd9, after a run of zeros that stands where "
                    "image data should be"},
        DamagedJpeg{"LastFortyPercentOfTheImageDataZeroed",
                    [] { return zeroedTail(jpegFixture("dense"), 0.4); },
                    " extraneous bytes before marker 0xd9, after a run of zeros that stands where "
                    "image data should be"},
        DamagedJpeg{"CutWithoutEndMarker", [] { return jpegFixture("truncated"); },
                    "the JPEG image data is damaged, the image is not decoded: "},
        DamagedJpeg{"ProgressiveCutInAScanWithEndMarker",
                    [] { return cutInFirstScan(jpegFixture("progressive")); },
                    "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "
                    "premature end of data segment"},
        DamagedJpeg{"ProgressiveWithoutItsLastScan",
                    [] { return withoutLastScan(jpegFixture("progressive")); },
                    "the JPEG image's progressive scans end before the image is complete"},
        DamagedJpeg{
            "DamagedRestartMarker", [] { return damagedRestart(jpegFixture("restart")); },
            "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "},
        // libjpeg counts what its bit buffer had not already taken.
        DamagedJpeg{
            "BytesLeftOverBeforeTheEndMarker", [] { return leftOverBeforeEnd(40); },
            "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "},
        DamagedJpeg{
            "EightBytesLeftOverBeforeTheEndMarker", [] { return leftOverBeforeEnd(8); },
            "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "},
        DamagedJpeg{
            "BytesLeftOverAfterAProgressiveScan", [] { return leftOverAfterFirstScan(); },
            "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG data: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Fill after the scan (zeros or 0xFF bytes, of any length) is an encoder's padding; bytes between
// segments, in the header or before a later scan's header, are no image data at all.
TEST_F(LoaderTest, JpegWithFillOrBytesBetweenSegmentsDecodesAsDjpegDoes) {
    const std::string baseline = jpegFixture("baseline");
    const std::size_t counted = zerosLibjpegCounts(64);
    ASSERT_GT(counted, 8u) << "djpeg's count of 64 zeros";
    const struct {
        const char* name;
        std::string bytes;
        const char* djpeg;
    } cases[] = {
        {"16 zeros", beforeEnd(zerosWithData(16)), "baseline"},
        {"24 zeros", beforeEnd(zerosWithData(24)), "baseline"},
        {"64 zeros", beforeEnd(zerosWithData(64)), "baseline"},
        {"10000 zeros", beforeEnd(zerosWithData(10000)), "baseline"},
        {"10000 zeros after densely coded data",
         [] {
             std::string dense = jpegFixture("dense");
             return dense.insert(dense.size() - 2, zerosWithData(10000));
         }(),
         "dense"},
        // Taken by the bit buffer with the scan's last bits: the decoder skipped nothing there.
        {"a data byte just beyond what libjpeg counts", beforeEnd(zerosWithData(64, counted + 1)),
         "baseline"},
        {"64 FF bytes", beforeEnd(std::string(64, '\xff')), "baseline"},
        {"zeros stuffed after FF bytes",
         beforeEnd(std::string("\0\xff\0\0\xff\xff\0\0", 8) + zerosWithData(20)), "baseline"},
        {"data between header segments", leftOverBefore(baseline, baseline.find("\xff\xda"), 40),
         "baseline"},
        {"12 zeros before a later scan", beforeSecondScan(zerosWithData(12)), "progressive"},
        {"12 data bytes before a later scan", beforeSecondScan("!\"#$%&'()*+,"), "progressive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWriter log;
        kav::test::LoadedImage<JpegLoader> jpeg(c.bytes);
        ASSERT_TRUE(jpeg.loader.Init());
        ASSERT_TRUE(jpeg.decode());
        EXPECT_FALSE(jpeg.loader.DecodeIncomplete());
        EXPECT_TRUE(jpeg.image.bytes ==
                    readBytes(loaderFixture(std::string("jpeg/") + c.djpeg + ".djpeg")));
    }
}

// One byte of data among the fill, the farthest from the marker that libjpeg counts, is data the
// scan left undecoded.
TEST_F(LoaderTest, JpegWithADataByteAmongTheFillIsDamaged) {
    const std::size_t counted = zerosLibjpegCounts(64);
    ASSERT_GT(counted, 8u) << "djpeg's count of 64 zeros";
    RecordingWriter log;
    kav::test::LoadedImage<JpegLoader> jpeg(beforeEnd(zerosWithData(64, counted)));
    ASSERT_TRUE(jpeg.loader.Init());
    EXPECT_FALSE(jpeg.decode());
    EXPECT_TRUE(jpeg.loader.DecodeIncomplete());
    EXPECT_GE(loggedAt(log,
                       "the JPEG image data is damaged, the image is not decoded: Corrupt JPEG "
                       "data: " +
                           std::to_string(counted) + " extraneous bytes before marker 0xd9",
                       kav::test::kError),
              0);
}

// The file's last scan repeated to make `copies` of it.
std::string repeatedLastScan(const std::string& jpeg, std::size_t copies) {
    const std::size_t last = jpeg.rfind("\xff\xda");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    std::string repeated = jpeg.substr(0, last);
    for (std::size_t i = 0; i < copies; ++i) repeated += scan;
    return repeated + "\xff\xd9";
}

// Every copy of the full-precision AC scan is valid and gives the same pixels: up to the limit the
// file decodes as djpeg decodes the two scans, one scan more and it is refused.
TEST_F(LoaderTest, JpegOfMoreScansThanADecodeReadsIsRefused) {
    const std::string twoScans = jpegFixture("two-scans");
    for (const int scans : {kav::kJpegMostScans, kav::kJpegMostScans + 1}) {
        SCOPED_TRACE(scans);
        RecordingWriter log;
        kav::test::LoadedImage<JpegLoader> jpeg(
            repeatedLastScan(twoScans, static_cast<std::size_t>(scans - 1)));
        ASSERT_TRUE(jpeg.loader.Init());
        const bool refused = scans > kav::kJpegMostScans;
        EXPECT_EQ(jpeg.decode(), !refused);
        if (refused) {
            EXPECT_GE(loggedAt(log,
                               "libjpeg error: more than " + std::to_string(kav::kJpegMostScans) +
                                   " scans, where a photograph has a few dozen at most",
                               kav::test::kError),
                      0);
        } else {
            EXPECT_TRUE(jpeg.image.bytes == readBytes(loaderFixture("jpeg/two-scans.djpeg")));
        }
    }
}

TEST_F(LoaderTest, JpegOfThreeBytesFailsInitWithBothLogLines) {
    RecordingWriter log;
    LoadedJpeg jpeg("three-bytes");
    EXPECT_FALSE(jpeg.loader.Init());
    const int warning = loggedAt(log, "Jpeg error when reading", kav::test::kWarning);
    const int error = loggedAt(log, "libjpeg error: ", kav::test::kError);
    EXPECT_GE(warning, 0);
    EXPECT_GT(error, warning);
}

TEST_F(LoaderTest, JpegDecodesOnce) {
    LoadedJpeg jpeg("baseline");
    ASSERT_TRUE(jpeg.loader.Init());
    ASSERT_TRUE(jpeg.decode());
    RecordingWriter log;
    EXPECT_FALSE(jpeg.decode());
    EXPECT_GE(loggedAt(log, "libjpeg error: ", kav::test::kError), 0);
}

TEST_F(LoaderTest, JpegReportsProgressPerRowBelowOne) {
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

TEST_F(LoaderTest, JpegPassesExceptionsOfTheMetadataLoad) {
    // An embedded profile that is no ICC profile.
    LoadedJpeg jpeg("bad-profile");
    EXPECT_THROW(jpeg.loader.Init(), kav::Exception);
}

TEST_F(LoaderTest, JpegFileFailures) {
    const std::string bytes = jpegFixture("baseline");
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
        JpegLoader loader(&file);
        EXPECT_FALSE(loader.Init()) << failure.what;
        EXPECT_GE(loggedAt(log, failure.message, kav::test::kError), 0) << failure.what;
        EXPECT_FALSE(loader.GetImageSource()) << failure.what;
    }
    JpegLoader withoutFile(nullptr);
    EXPECT_FALSE(withoutFile.Init());
    EXPECT_FALSE(withoutFile.GetImageSource());
}

TEST_F(LoaderTest, JpegAboveTheSideLimitIsRefused) {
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

TEST(JpegLoader, HandsTheConverterEveryRowOnceWithTheOrientationIndex) {
    for (const char* stem : {"progressive", "orientation-6"}) {
        kav::test::LoadedImage<JpegLoader> jpeg(jpegFixture(stem),
                                                &kav::test::CollectingConverter::create);
        ASSERT_TRUE(jpeg.loader.Init()) << stem;
        jpeg.loader.GetImageSource();
        const auto& collected = kav::test::CollectingConverter::last();
        EXPECT_EQ(collected.k, std::string(stem) == "progressive" ? 0 : 5) << stem;
        EXPECT_EQ(collected.rowsFinished, 29) << stem;
        EXPECT_EQ(collected.contractBreaches, 0) << stem;
        EXPECT_TRUE(collected.sourceRequested) << stem;
    }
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
