// JPEG image data that libjpeg cannot decode whole (cut short but closed by an end marker, a hole
// of zeros, bytes changed mid-scan so that the scan's decoding ends before its data does, a
// damaged restart marker, a progressive file missing scans, a header claiming far more pixels
// than the file holds, a JPEG-compressed TIFF with a damaged strip or tile) is refused, by the
// held load and by every pass of an on-demand one, with the reason; so are a file of more scans
// than a decode reads and a TIFF declaring tiles no image could have. Warnings that leave every
// pixel whole (fill bytes skipped before the end marker, bytes between segments) do not stop a
// load, whose pixels are then djpeg's. A file of several scans whose coefficients need more
// memory than a decode may take is refused as such before libjpeg allocates them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/DamagedFiles.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;
using qeltest::claimedSize;
using qeltest::cutInLargestScan;
using qeltest::cutWithEndMarker;
using qeltest::ImagePtr;
using qeltest::quote;
using qeltest::runTool;

// The most scans a decode reads.
constexpr size_t kMostScans = 1000;

const Qel::Dictionary kOnDemand{{Qel::kImageLoadOptionPixelsOnDemand, Qel::Value(true)}};

// One photograph-like picture, 320 x 240, as a PPM, and its JPEG and TIFF encodings.
class Pictures {
public:
    Pictures() {
        runTool("convert -size 320x240 -seed 7 plasma:fractal -blur 0x1 " +
                quote(path("picture.ppm")));
        runTool("cjpeg -quality 90 " + quote(path("picture.ppm")) + " > " +
                quote(path("baseline.jpg")));
        runTool("cjpeg -quality 90 -restart 1 " + quote(path("picture.ppm")) + " > " +
                quote(path("restarts.jpg")));
        runTool("cjpeg -quality 90 -progressive " + quote(path("picture.ppm")) + " > " +
                quote(path("progressive.jpg")));
        // Densely coded: a hole of zeros there takes fewer blocks than the data it replaced.
        runTool(
            "convert -size 400x300 -seed 11 plasma:fractal -blur 0x1 -seed 3 -attenuate 0.5 "
            "+noise Gaussian " +
            quote(path("detailed.ppm")));
        runTool("cjpeg -quality 95 " + quote(path("detailed.ppm")) + " > " +
                quote(path("detailed.jpg")));
        runTool("convert " + quote(path("picture.ppm")) + " -depth 8 -compress none " +
                quote(path("plain.tif")));
        runTool("tiffcp -c jpeg:90 -r 48 " + quote(path("plain.tif")) + " " +
                quote(path("jpeg.tif")));
        runTool("tiffcp -c jpeg:90 -t -w 64 -l 64 " + quote(path("plain.tif")) + " " +
                quote(path("jpeg-tiles.tif")));
        runTool("tiffcp -t -w 16 -l 16 " + quote(path("plain.tif")) + " " +
                quote(path("tiles.tif")));
        // A grey picture in two scans, the second an AC scan at full precision: each copy of it
        // is a valid scan of its own.
        runTool("printf '0: 0-0, 0, 0;\\n0: 1-63, 0, 0;\\n' > " + quote(path("scans.txt")));
        runTool("cjpeg -grayscale -scans " + quote(path("scans.txt")) + " " +
                quote(path("picture.ppm")) + " > " + quote(path("two-scans.jpg")));
    }
    std::string path(const std::string& name) const { return m_dir.file(name); }
    Bytes bytes(const std::string& name) const { return qeltest::readBytes(path(name)); }

private:
    qeltest::TempDir m_dir;
};

const Pictures& pictures() {
    static const Pictures made;
    return made;
}

struct DamageCase {
    const char* name;
    const char* extension;
    std::function<Bytes()> make;
    const char* reason;    // in the status message, after the path
    bool refusedAtHeader;  // also the on-demand load, which reads the header only
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsRefusedWithTheReasonHeldAndOnDemand) {
    const DamageCase& c = GetParam();
    qeltest::TempDir dir;
    const std::string path = dir.file(std::string("damaged.") + c.extension);
    qeltest::writeBytes(path, c.make());
    const std::string reason = path + c.reason;

    Qel::ImageStatus status;
    Qel::Progress progress;
    const ImagePtr held(Qel::LoadFullImage(path, -1, {}, status, progress));
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError) << status.GetMessage();
    EXPECT_NE(status.GetMessage().find(reason), std::string::npos) << status.GetMessage();

    Qel::Progress onDemandProgress;
    const ImagePtr onDemand(Qel::LoadFullImage(path, -1, kOnDemand, status, onDemandProgress));
    if (c.refusedAtHeader) {
        EXPECT_EQ(onDemand, nullptr);
    } else {
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        const Qel::PixelSource& source = *onDemand->GetPixelSource();
        std::unique_ptr<Qel::RowReader> reader = source.Read();
        const uint8_t* rows = nullptr;
        int count = 0;
        size_t rowBytes = 0;
        int delivered = 0;
        while (reader->Next(rows, count, rowBytes, status)) delivered += count;
        EXPECT_LT(delivered, source.Height());
    }
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError) << status.GetMessage();
    EXPECT_NE(status.GetMessage().find(reason), std::string::npos) << status.GetMessage();
}

// A scan whose decoding ended early, whatever ended it, shows as the data skipped before the end
// marker: that is what refuses these files, and the reason says so.
TEST(DamagedJpeg, ScanDataSkippedBeforeTheEndMarkerIsTheReason) {
    const std::vector<std::function<Bytes()>> makers = {
        [] { return qeltest::zeroHole(pictures().bytes("detailed.jpg"), 20000); },
        [] { return qeltest::changedInScan(pictures().bytes("detailed.jpg"), 0, 58); },
        [] { return qeltest::leftOverAfterScan(pictures().bytes("baseline.jpg"), 0, 40); }};
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        qeltest::TempDir dir;
        const std::string path = dir.file("damaged.jpg");
        qeltest::writeBytes(path, makers[i]());
        Qel::ImageStatus status;
        Qel::Progress progress;
        EXPECT_EQ(ImagePtr(Qel::LoadFullImage(path, -1, {}, status, progress)), nullptr);
        const std::string& message = status.GetMessage();
        EXPECT_NE(message.find(path + " is damaged: Corrupt JPEG data: "), std::string::npos)
            << message;
        EXPECT_NE(message.find(" extraneous bytes before marker 0xd9"), std::string::npos)
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"CutAtTenPercentWithEndMarker", "jpg",
                   [] { return cutWithEndMarker(pictures().bytes("baseline.jpg"), 0.1); },
                   " is damaged: Corrupt JPEG data: premature end of data segment", false},
        DamageCase{"CutAtHalfWithEndMarker", "jpg",
                   [] { return cutWithEndMarker(pictures().bytes("baseline.jpg"), 0.5); },
                   " is damaged: Corrupt JPEG data: premature end of data segment", false},
        DamageCase{"CutAtNinetyPercentWithEndMarker", "jpg",
                   [] { return cutWithEndMarker(pictures().bytes("baseline.jpg"), 0.9); },
                   " is damaged: Corrupt JPEG data: premature end of data segment", false},
        DamageCase{"CutWithoutEndMarker", "jpg",
                   [] {
                       Bytes b = pictures().bytes("baseline.jpg");
                       b.resize(b.size() / 2);
                       return b;
                   },
                   " is truncated", false},
        DamageCase{"HoleOfZeros", "jpg",
                   [] { return qeltest::zeroHole(pictures().bytes("baseline.jpg")); },
                   " is damaged: Corrupt JPEG data", false},
        // The decoding of the scan ends early, and the rest of its data is skipped.
        DamageCase{"HoleOfZerosEndingTheScanEarly", "jpg",
                   [] { return qeltest::zeroHole(pictures().bytes("detailed.jpg"), 20000); },
                   " is damaged: Corrupt JPEG data: ", false},
        DamageCase{"BytesChangedMidScan", "jpg",
                   [] { return qeltest::changedInScan(pictures().bytes("detailed.jpg"), 0, 58); },
                   " is damaged: Corrupt JPEG data: ", false},
        // Before the next scan's tables.
        DamageCase{
            "ProgressiveBytesLeftOverAfterAScan", "jpg",
            [] { return qeltest::leftOverAfterScan(pictures().bytes("progressive.jpg"), 0, 40); },
            " is damaged: Corrupt JPEG data: ", false},
        DamageCase{
            "FortyBytesLeftOverBeforeTheEndMarker", "jpg",
            [] { return qeltest::leftOverAfterScan(pictures().bytes("baseline.jpg"), 0, 40); },
            " is damaged: Corrupt JPEG data: ", false},
        DamageCase{
            "OneScanMoreThanADecodeReads", "jpg",
            [] { return qeltest::repeatedLastScan(pictures().bytes("two-scans.jpg"), kMostScans); },
            " is refused: it has more than 1000 scans, where a photograph has a few dozen "
            "at most",
            false},
        DamageCase{"TiffDeclaringHugeTiles", "tif",
                   [] {
                       return qeltest::declaredTileSize(pictures().bytes("tiles.tif"), 1048576,
                                                        1048576);
                   },
                   " is damaged: it declares tiles of 1048576 x 1048576 pixels", true},
        DamageCase{
            "TiffDeclaringTilesOverThePixelLimit", "tif",
            [] { return qeltest::declaredTileSize(pictures().bytes("tiles.tif"), 65520, 7632); },
            " is damaged: it declares tiles of 65520 x 7632 pixels", true},
        DamageCase{"TiffDeclaringTilesOfNoWidth", "tif",
                   [] { return qeltest::declaredTileSize(pictures().bytes("tiles.tif"), 0, 16); },
                   " cannot be read: Cannot handle zero number of tiles", true},
        DamageCase{"TiffHeaderWithoutADirectory", "tif",
                   [] { return Bytes{'I', 'I', 42, 0, 0, 0, 0, 0}; },
                   " cannot be read: it holds no image", true},
        DamageCase{"DamagedRestartMarker", "jpg",
                   [] { return qeltest::damagedRestart(pictures().bytes("restarts.jpg")); },
                   " is damaged: Corrupt JPEG data: ", false},
        DamageCase{"ProgressiveCutInAScanWithEndMarker", "jpg",
                   [] { return cutInLargestScan(pictures().bytes("progressive.jpg")); },
                   " is damaged: Corrupt JPEG data: premature end of data segment", false},
        DamageCase{"ProgressiveWithoutItsLastScan", "jpg",
                   [] { return qeltest::withoutLastScan(pictures().bytes("progressive.jpg")); },
                   " is damaged: its progressive scans end before the image is complete", false},
        DamageCase{"BaselineClaiming22000Square", "jpg",
                   [] { return claimedSize(pictures().bytes("baseline.jpg"), 22000); },
                   " is damaged: its header gives 22000 x 22000 pixels, whose image data takes at "
                   "least ",
                   true},
        DamageCase{"ProgressiveClaiming22000Square", "jpg",
                   [] { return claimedSize(pictures().bytes("progressive.jpg"), 22000); },
                   " is damaged: its header gives 22000 x 22000 pixels, whose image data takes at "
                   "least ",
                   true},
        DamageCase{"JpegTiffWithDamagedStrip", "tif",
                   [] { return qeltest::damagedSecondBlock(pictures().bytes("jpeg.tif")); },
                   " is damaged: Corrupt JPEG data", false},
        DamageCase{"JpegTiffWithDamagedTile", "tif",
                   [] { return qeltest::damagedSecondBlock(pictures().bytes("jpeg-tiles.tif")); },
                   " is damaged: Corrupt JPEG data", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pixels of an image, row after row without padding.
Bytes packedRows(const Qel::PixelData& pixels) {
    const size_t lineBytes = static_cast<size_t>(pixels.Width()) * 3;
    Bytes packed;
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto* row = static_cast<const uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes() * y;
        packed.insert(packed.end(), row, row + lineBytes);
    }
    return packed;
}

// The samples of a binary PPM as djpeg writes it.
Bytes ppmSamples(const std::string& path, size_t count) {
    const Bytes ppm = qeltest::readBytes(path);
    if (ppm.size() < count) return {};
    return Bytes(ppm.end() - static_cast<std::ptrdiff_t>(count), ppm.end());
}

// Bytes libjpeg skips and warns of that lose no pixel: fill of any length after the scan, which
// some encoders leave, and bytes between a table segment and the next scan's header.
struct SkippedBytesCase {
    const char* name;
    std::function<Bytes()> make;
    const char* warning;  // djpeg's
};

void PrintTo(const SkippedBytesCase& c, std::ostream* os) { *os << c.name; }

class PaddedJpeg : public ::testing::TestWithParam<SkippedBytesCase> {};

TEST_P(PaddedJpeg, BytesSkippedWithoutLossKeepTheImageAsDjpegDecodesIt) {
    qeltest::TempDir dir;
    const std::string path = dir.file("padded.jpg");
    qeltest::writeBytes(path, GetParam().make());
    const auto djpeg =
        qeltest::run("djpeg -ppm -outfile " + quote(dir.file("djpeg.ppm")) + " " + quote(path));
    ASSERT_EQ(djpeg.exitCode, 2) << "djpeg's status for warnings: " << djpeg.output;
    ASSERT_NE(djpeg.output.find(GetParam().warning), std::string::npos)
        << "the fixture is meant to warn: " << djpeg.output;
    const Bytes expected = ppmSamples(dir.file("djpeg.ppm"), 320 * 240 * 3);

    Qel::ImageStatus status;
    Qel::Progress progress;
    const ImagePtr held(Qel::LoadFullImage(path, -1, {}, status, progress));
    ASSERT_NE(held, nullptr) << status.GetMessage();
    EXPECT_TRUE(packedRows(*held->GetPixelData()) == expected);

    Qel::Progress onDemandProgress;
    const ImagePtr onDemand(Qel::LoadFullImage(path, -1, kOnDemand, status, onDemandProgress));
    ASSERT_NE(onDemand, nullptr) << status.GetMessage();
    std::unique_ptr<Qel::RowReader> reader = onDemand->GetPixelSource()->Read();
    const uint8_t* rows = nullptr;
    int count = 0;
    size_t rowBytes = 0;
    Bytes passed;
    while (reader->Next(rows, count, rowBytes, status))
        for (int i = 0; i < count; ++i)
            passed.insert(passed.end(), rows + rowBytes * i, rows + rowBytes * i + 320 * 3);
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
    EXPECT_TRUE(passed == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaddedJpeg,
    ::testing::Values(
        SkippedBytesCase{
            "SixteenZeros",
            [] { return qeltest::paddedBeforeEnd(pictures().bytes("baseline.jpg"), 16); },
            "extraneous bytes before marker 0xd9"},
        SkippedBytesCase{
            "TwentyFourZeros",
            [] { return qeltest::paddedBeforeEnd(pictures().bytes("baseline.jpg"), 24); },
            "extraneous bytes before marker 0xd9"},
        SkippedBytesCase{
            "SixtyFourZeros",
            [] { return qeltest::paddedBeforeEnd(pictures().bytes("baseline.jpg"), 64); },
            "extraneous bytes before marker 0xd9"},
        SkippedBytesCase{
            "TenThousandZeros",
            [] { return qeltest::paddedBeforeEnd(pictures().bytes("baseline.jpg"), 10000); },
            "extraneous bytes before marker 0xd9"},
        SkippedBytesCase{"TwelveZerosBeforeALaterScan",
                         [] {
                             return qeltest::insertedBeforeScan(pictures().bytes("progressive.jpg"),
                                                                1, Bytes(12, 0x00));
                         },
                         "12 extraneous bytes before marker 0xda"},
        SkippedBytesCase{"TwelveDataBytesBeforeALaterScan",
                         [] {
                             return qeltest::insertedBeforeScan(pictures().bytes("progressive.jpg"),
                                                                1, Bytes(12, 0x21));
                         },
                         "12 extraneous bytes before marker 0xda"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fill is judged byte by byte, as far as libjpeg counts it: a byte of data there, the farthest
// from the marker that djpeg's warning counts, refuses the file; one byte farther, in what the bit
// buffer took with the scan's last bits, it does not.
TEST(DamagedJpeg, ADataByteAmongTheFillIsDamageWhereLibjpegCountsIt) {
    qeltest::TempDir dir;
    const std::string path = dir.file("padded.jpg");
    const Bytes padded = qeltest::paddedBeforeEnd(pictures().bytes("baseline.jpg"), 64);
    qeltest::writeBytes(path, padded);
    const std::string warning = qeltest::run("djpeg -outfile /dev/null " + quote(path)).output;
    const size_t counted = std::strtoul(warning.substr(warning.find(':') + 1).c_str(), nullptr, 10);
    ASSERT_GT(counted, 8u) << warning;
    for (const size_t at : {counted, counted + 1}) {
        SCOPED_TRACE(at);
        Bytes withData = padded;
        withData[withData.size() - 2 - at] = 0x21;
        qeltest::writeBytes(path, withData);
        Qel::ImageStatus status;
        Qel::Progress progress;
        const ImagePtr image(Qel::LoadFullImage(path, -1, {}, status, progress));
        EXPECT_EQ(image == nullptr, at == counted) << status.GetMessage();
        if (at == counted) {
            EXPECT_NE(status.GetMessage().find(
                          path + " is damaged: Corrupt JPEG data: " + std::to_string(counted) +
                          " extraneous bytes before marker 0xd9"),
                      std::string::npos)
                << status.GetMessage();
        }
    }
}

TEST(DamagedJpeg, IntactJpegCompressedTiffLoads) {
    Qel::ImageStatus status;
    Qel::Progress progress;
    const ImagePtr image(Qel::LoadFullImage(pictures().path("jpeg.tif"), -1, {}, status, progress));
    ASSERT_NE(image, nullptr) << status.GetMessage();
    EXPECT_EQ(image->Width(), 320);
}

// libjpeg's memory limit, which the JPEGMEM variable sets, for the decodes of one test.
class MemoryLimit {
public:
    explicit MemoryLimit(const char* limit) { ::setenv("JPEGMEM", limit, 1); }
    ~MemoryLimit() { ::unsetenv("JPEGMEM"); }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
};

TEST(DamagedJpeg, AFileOfSeveralScansBeyondTheMemoryBudgetIsRefusedBeforeItsDecode) {
    qeltest::TempDir dir;
    // 2000 x 1500 pixels in 4:2:0: 70,500 blocks of coefficients, 9 MB.
    runTool("convert -size 2000x1500 gradient:navy-orange " + quote(dir.file("wide.ppm")));
    runTool("cjpeg -progressive " + quote(dir.file("wide.ppm")) + " > " +
            quote(dir.file("progressive.jpg")));
    runTool("cjpeg " + quote(dir.file("wide.ppm")) + " > " + quote(dir.file("baseline.jpg")));
    const MemoryLimit limit("2M");  // 2,000,000 bytes

    for (const Qel::Dictionary& options : {Qel::Dictionary{}, kOnDemand}) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        const std::string path = dir.file("progressive.jpg");
        const ImagePtr refused(Qel::LoadFullImage(path, -1, options, status, progress));
        EXPECT_EQ(refused, nullptr);
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::OutOfMemory);
        EXPECT_EQ(status.GetMessage(),
                  "Not enough memory to load " + path +
                      ": its 2000 x 1500 pixels are stored in several scans, whose decoding needs "
                      "9 MB, more than the 2 MB a decode may take on this machine");

        // One scan is decoded row by row, within the same limit.
        Qel::Progress baselineProgress;
        const ImagePtr loaded(
            Qel::LoadFullImage(dir.file("baseline.jpg"), -1, options, status, baselineProgress));
        EXPECT_NE(loaded, nullptr) << status.GetMessage();
    }
}

}  // namespace
