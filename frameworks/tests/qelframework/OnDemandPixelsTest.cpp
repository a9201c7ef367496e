// Images loaded with their pixels on demand: every pass decodes the file again from the top and
// gives the rows of the held load byte for byte, for every layout the decoders stream and those
// they gather whole; passes run side by side, stop when their reader goes, read the file the load
// opened even once its path names another file or none, and report a file damaged after the load.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::ImagePtr;
using qeltest::quote;
using qeltest::runTool;

const Qel::Dictionary kOnDemand{{Qel::kImageLoadOptionPixelsOnDemand, Qel::Value(true)}};

// The pixels of a buffer, row after row without padding.
std::vector<uint8_t> packedRows(const Qel::PixelData& pixels) {
    const size_t lineBytes = static_cast<size_t>(pixels.Width()) * 3 * pixels.BytesPerSample();
    std::vector<uint8_t> packed;
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto* row = static_cast<const uint8_t*>(pixels.Buffer(0)) + pixels.RowBytes() * y;
        packed.insert(packed.end(), row, row + lineBytes);
    }
    return packed;
}

size_t lineBytesOf(const Qel::PixelSource& source) {
    return static_cast<size_t>(source.Width()) * 3 *
           (source.GetSampleType() == Qel::kSample16 ? 2 : 1);
}

// Takes the next band of a pass and appends its rows; false at the end or on failure.
bool appendNext(Qel::RowReader& reader, size_t lineBytes, std::vector<uint8_t>& packed,
                Qel::ImageStatus& status) {
    const uint8_t* rows = nullptr;
    int count = 0;
    size_t rowBytes = 0;
    if (!reader.Next(rows, count, rowBytes, status)) return false;
    EXPECT_GE(count, 1);
    EXPECT_GE(rowBytes, lineBytes);
    for (int i = 0; i < count; ++i)
        packed.insert(packed.end(), rows + rowBytes * i, rows + rowBytes * i + lineBytes);
    return true;
}

// Every row of one pass; the status says how the pass ended.
std::vector<uint8_t> readPass(const Qel::PixelSource& source, Qel::ImageStatus& status) {
    std::unique_ptr<Qel::RowReader> reader = source.Read();
    std::vector<uint8_t> packed;
    while (appendNext(*reader, lineBytesOf(source), packed, status)) {
    }
    return packed;
}

// The first row in which two packed images differ, or -1.
int firstDifferentRow(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                      size_t lineBytes) {
    if (a.size() != b.size()) return -2;
    for (size_t at = 0; at < a.size(); at += lineBytes) {
        if (!std::equal(a.begin() + at, a.begin() + at + lineBytes, b.begin() + at))
            return static_cast<int>(at / lineBytes);
    }
    return -1;
}

ImagePtr loadFull(const std::string& path, const Qel::Dictionary& options,
                  Qel::ImageStatus& status) {
    Qel::Progress progress;
    return ImagePtr(Qel::LoadFullImage(path, -1, options, status, progress));
}

ImagePtr loadUnedited(const std::string& path, const Qel::Dictionary& options,
                      Qel::ImageStatus& status) {
    Qel::Progress progress;
    std::string settings;
    return ImagePtr(
        Qel::LoadNondestructiveTiffImage(path, options, 0, "Palvex", settings, status, progress));
}

void save(const Qel::Image& image, const std::string& path, const Qel::Dictionary& options = {}) {
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_EQ(image.Save(path, -1, options, status, progress), 0) << status.GetMessage();
}

// Writes the synthetic picture of the given size in one layout and returns the file's path.
using Writer = std::function<std::string(const qeltest::TempDir&, int width, int height)>;

// Our own writer's files: strips (LZW or not), or 256 x 256 tiles.
Writer ownTiff(int sampleType, bool tiles, bool compress) {
    return [=](const qeltest::TempDir& dir, int width, int height) {
        const ImagePtr source(qeltest::makeGradientImage(width, height, sampleType));
        const std::string path = dir.file("own.tif");
        save(*source, path,
             {{Qel::kImageSaveOptionTIFFTiles, Qel::Value(tiles)},
              {Qel::kImageSaveOptionTIFFCompression, Qel::Value(compress)}});
        return path;
    };
}

// A file a tool makes from our 8 or 16-bit TIFF: `command` has %s for input and output.
Writer converted(int sampleType, const std::string& name, const std::string& before,
                 const std::string& after) {
    return [=](const qeltest::TempDir& dir, int width, int height) {
        const std::string input = ownTiff(sampleType, false, false)(dir, width, height);
        const std::string path = dir.file(name);
        runTool(before + " " + quote(input) + " " + after + quote(path));
        return path;
    };
}

Writer ownJpeg() {
    return [](const qeltest::TempDir& dir, int width, int height) {
        const ImagePtr source(qeltest::makeGradientImage(width, height, Qel::kSample8));
        const std::string path = dir.file("own.jpg");
        save(*source, path);
        return path;
    };
}

// Directory 1 of a non-destructive TIFF, whose directory 0 holds another picture.
Writer nondestructive(bool tiles) {
    return [=](const qeltest::TempDir& dir, int width, int height) {
        const ImagePtr unedited(qeltest::makeGradientImage(width, height, Qel::kSample16));
        const ImagePtr result(qeltest::makeGradientImage(width, height, Qel::kSample8));
        const std::string path = dir.file("nd.tif");
        Qel::ImageStatus status;
        Qel::Progress progress;
        EXPECT_TRUE(result->SaveAsNondestructiveTiffImage(
            unedited.get(), "Palvex", 0, "{}", path,
            {{Qel::kImageSaveOptionTIFFTiles, Qel::Value(tiles)}}, status, progress))
            << status.GetMessage();
        return path;
    };
}

struct OnDemandLayoutCase {
    const char* name;
    Writer write;
    bool unedited;  // loaded as the unedited image of a non-destructive TIFF
};

TEST(OnDemandPixels, EveryPassGivesTheRowsOfTheHeldLoad) {
    const OnDemandLayoutCase layouts[] = {
        {"JPEG RGB", ownJpeg(), false},
        {"JPEG greyscale",
         converted(Qel::kSample8, "grey.jpg", "convert", "-colorspace Gray -type Grayscale "),
         false},
        {"TIFF strips 8-bit", ownTiff(Qel::kSample8, false, false), false},
        {"TIFF strips 16-bit", ownTiff(Qel::kSample16, false, false), false},
        {"TIFF strips LZW", ownTiff(Qel::kSample16, false, true), false},
        {"TIFF 256 tiles", ownTiff(Qel::kSample8, true, false), false},
        {"TIFF 16 x 16 tiles", converted(Qel::kSample16, "t.tif", "tiffcp -t -w 16 -l 16", ""),
         false},
        {"TIFF planar strips", converted(Qel::kSample8, "p.tif", "tiffcp -p separate", ""), false},
        {"TIFF planar tiles",
         converted(Qel::kSample8, "pt.tif", "tiffcp -p separate -t -w 16 -l 16", ""), false},
        {"TIFF greyscale", converted(Qel::kSample8, "g.tif", "convert", "-colorspace Gray "),
         false},
        {"PNG 8-bit", converted(Qel::kSample8, "8.png", "convert", "PNG24:"), false},
        {"PNG 16-bit", converted(Qel::kSample16, "16.png", "convert", "PNG48:"), false},
        {"PNG interlaced", converted(Qel::kSample8, "i.png", "convert", "-interlace PNG PNG24:"),
         false},
        {"unedited TIFF strips", nondestructive(false), true},
        {"unedited TIFF tiles", nondestructive(true), true},
    };
    // One pixel, a column, a row, and heights that end in a part band or tile row.
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 41}, {41, 1}, {37, 53}, {300, 270}};
    for (const OnDemandLayoutCase& layout : layouts) {
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(::testing::Message() << layout.name << ", " << width << " x " << height);
            qeltest::TempDir dir;
            const std::string path = layout.write(dir, width, height);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const auto load = layout.unedited ? loadUnedited : loadFull;
            Qel::ImageStatus status;
            const ImagePtr held = load(path, {}, status);
            ASSERT_NE(held, nullptr) << status.GetMessage();
            const ImagePtr onDemand = load(path, kOnDemand, status);
            ASSERT_NE(onDemand, nullptr) << status.GetMessage();

            ASSERT_NE(onDemand->GetPixelSource(), nullptr);
            EXPECT_EQ(onDemand->GetPixelData(), nullptr);
            EXPECT_EQ(onDemand->Width(), width);
            EXPECT_EQ(onDemand->Height(), height);
            EXPECT_EQ(onDemand->GetSampleType(), held->GetSampleType());
            EXPECT_EQ(onDemand->GetColorSpace() == nullptr, held->GetColorSpace() == nullptr);

            const std::vector<uint8_t> expected = packedRows(*held->GetPixelData());
            const size_t lineBytes = lineBytesOf(*onDemand->GetPixelSource());
            for (int pass = 0; pass < 2; ++pass) {
                Qel::ImageStatus passStatus;
                const std::vector<uint8_t> rows = readPass(*onDemand->GetPixelSource(), passStatus);
                EXPECT_TRUE(passStatus.IsOK()) << passStatus.GetMessage();
                EXPECT_EQ(firstDifferentRow(rows, expected, lineBytes), -1)
                    << "pass " << pass << " (-2: " << rows.size() / lineBytes << " rows)";
            }
        }
    }
}

TEST(OnDemandPixels, TheLoadRefusesWhatTheHeldLoadRefuses) {
    qeltest::TempDir dir;
    const std::string cmyk = dir.file("cmyk.jpg"), text = dir.file("text.tif");
    runTool("convert -size 8x8 xc:orange -colorspace CMYK " + quote(cmyk));
    std::FILE* file = std::fopen(text.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not a TIFF at all", file);
    std::fclose(file);
    const std::string lab = dir.file("lab.tif"), gif = dir.file("x.gif");
    runTool("convert -size 8x8 xc:orange -colorspace Lab " + quote(lab));
    runTool("convert -size 4x4 xc:red " + quote(gif));
    const std::string paths[] = {cmyk, text, lab, gif, dir.file("missing.jpg")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Qel::ImageStatus heldStatus, onDemandStatus;
        const ImagePtr held = loadFull(path, {}, heldStatus);
        const ImagePtr onDemand = loadFull(path, kOnDemand, onDemandStatus);
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(onDemand, nullptr);
        EXPECT_TRUE(heldStatus.IsError());
        EXPECT_EQ(onDemandStatus.GetCode(), heldStatus.GetCode());
        EXPECT_EQ(onDemandStatus.GetMessage(), heldStatus.GetMessage());
    }
}

// A JPEG of many bands, its held pixels and the image loaded on demand.
struct TallJpeg {
    qeltest::TempDir dir;
    std::string path = dir.file("tall.jpg");
    ImagePtr held;
    ImagePtr onDemand;
    std::vector<uint8_t> expected;

    TallJpeg() {
        const ImagePtr source(qeltest::makeGradientImage(120, 900, Qel::kSample8));
        save(*source, path);
        Qel::ImageStatus status;
        held = loadFull(path, {}, status);
        onDemand = loadFull(path, kOnDemand, status);
        if (held) expected = packedRows(*held->GetPixelData());
    }
    const Qel::PixelSource& source() const { return *onDemand->GetPixelSource(); }
};

TEST(OnDemandPixels, PassesRunSideBySide) {
    TallJpeg jpeg;
    ASSERT_NE(jpeg.onDemand, nullptr);
    const size_t lineBytes = lineBytesOf(jpeg.source());
    std::unique_ptr<Qel::RowReader> first = jpeg.source().Read();
    std::unique_ptr<Qel::RowReader> second = jpeg.source().Read();
    std::vector<uint8_t> firstRows, secondRows;
    Qel::ImageStatus firstStatus, secondStatus;
    // The second pass starts late and then takes two bands for each of the first's.
    bool firstMore = appendNext(*first, lineBytes, firstRows, firstStatus);
    firstMore = firstMore && appendNext(*first, lineBytes, firstRows, firstStatus);
    bool secondMore = true;
    while (firstMore || secondMore) {
        if (firstMore) firstMore = appendNext(*first, lineBytes, firstRows, firstStatus);
        for (int i = 0; i < 2 && secondMore; ++i)
            secondMore = appendNext(*second, lineBytes, secondRows, secondStatus);
    }
    EXPECT_TRUE(firstStatus.IsOK()) << firstStatus.GetMessage();
    EXPECT_TRUE(secondStatus.IsOK()) << secondStatus.GetMessage();
    EXPECT_EQ(firstDifferentRow(firstRows, jpeg.expected, lineBytes), -1);
    EXPECT_EQ(firstDifferentRow(secondRows, jpeg.expected, lineBytes), -1);
}

TEST(OnDemandPixels, AReaderLeftAfterItsFirstBandStopsItsDecoder) {
    TallJpeg jpeg;
    ASSERT_NE(jpeg.onDemand, nullptr);
    const size_t lineBytes = lineBytesOf(jpeg.source());
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<Qel::RowReader> reader = jpeg.source().Read();
        std::vector<uint8_t> rows;
        Qel::ImageStatus status;
        ASSERT_TRUE(appendNext(*reader, lineBytes, rows, status)) << status.GetMessage();
        EXPECT_LT(rows.size(), jpeg.expected.size());
    }  // each reader goes while its decoder waits for room in the queue
    // The image itself lives on, and so does the source without it.
    std::unique_ptr<Qel::RowReader> unread = jpeg.source().Read();
    Qel::ImageStatus status;
    EXPECT_EQ(firstDifferentRow(readPass(jpeg.source(), status), jpeg.expected, lineBytes), -1);
    EXPECT_TRUE(status.IsOK()) << status.GetMessage();
}

TEST(OnDemandPixels, PassesReadTheLoadedFileAfterItsPathWasReplacedAndRemoved) {
    const std::string formats[] = {"jpg", "tif", "png"};
    for (const std::string& extension : formats) {
        SCOPED_TRACE(extension);
        qeltest::TempDir dir;
        const std::string path = dir.file("photo." + extension);
        const std::string tiff = ownTiff(Qel::kSample8, false, false)(dir, 64, 70);
        if (extension == "tif")
            std::filesystem::rename(tiff, path);
        else
            runTool("convert " + quote(tiff) + " " + quote(path));
        Qel::ImageStatus status;
        const ImagePtr held = loadFull(path, {}, status);
        ASSERT_NE(held, nullptr) << status.GetMessage();
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        const std::vector<uint8_t> expected = packedRows(*held->GetPixelData());
        const size_t lineBytes = lineBytesOf(*onDemand->GetPixelSource());

        // A save of another picture of the same size: written beside, renamed over.
        const std::string sibling = dir.file("sibling." + extension);
        runTool("convert -size 64x70 xc:navy " + quote(sibling));
        std::filesystem::rename(sibling, path);
        Qel::ImageStatus passStatus;
        EXPECT_EQ(firstDifferentRow(readPass(*onDemand->GetPixelSource(), passStatus), expected,
                                    lineBytes),
                  -1);
        EXPECT_TRUE(passStatus.IsOK()) << passStatus.GetMessage();

        std::filesystem::remove(path);
        EXPECT_EQ(firstDifferentRow(readPass(*onDemand->GetPixelSource(), passStatus), expected,
                                    lineBytes),
                  -1);
        EXPECT_TRUE(passStatus.IsOK()) << passStatus.GetMessage();
    }
}

TEST(OnDemandPixels, AFileDamagedAfterTheLoadFailsThePassNamingTheFile) {
    struct DamageCase {
        const char* name;
        std::string extension;
        // Damages the file in place, keeping its descriptor's file.
        std::function<void(const std::string& path)> damage;
    };
    const auto truncate = [](const std::string& path) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    };
    // Another picture written into the same file, as a program that rewrites in place would.
    const auto rewrite = [](const std::string& path) {
        runTool("convert -size 20x10 xc:navy " + quote(path + ".other.tif"));
        std::filesystem::copy_file(path + ".other.tif", path,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    const DamageCase cases[] = {
        {"truncated JPEG", "jpg", truncate},
        {"truncated TIFF", "tif", truncate},
        {"truncated PNG", "png", truncate},
        {"TIFF rewritten with another size", "tif", rewrite},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        qeltest::TempDir dir;
        const std::string tiff = ownTiff(Qel::kSample8, false, false)(dir, 200, 150);
        const std::string path = dir.file("copy." + c.extension);
        runTool("convert " + quote(tiff) + " " + quote(path));
        Qel::ImageStatus status;
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        c.damage(path);

        const std::vector<uint8_t> rows = readPass(*onDemand->GetPixelSource(), status);
        EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError) << status.GetMessage();
        EXPECT_NE(status.GetMessage().find(path), std::string::npos) << status.GetMessage();
        EXPECT_EQ(status.GetMessage().find("/proc"), std::string::npos) << status.GetMessage();
        EXPECT_LT(rows.size(), lineBytesOf(*onDemand->GetPixelSource()) * 150);
    }
}

// A file written over in place after the load (the same file, other contents: a program that
// rewrites it where it is) is not the image the load found: every pass fails, saying so, however
// alike the new picture is, and the source says it changed. The file left alone reads as before.
TEST(OnDemandPixels, AFileRewrittenInPlaceAfterTheLoadFailsEveryPass) {
    for (const std::string extension : {"jpg", "tif", "png"}) {
        SCOPED_TRACE(extension);
        qeltest::TempDir dir;
        const std::string tiff = ownTiff(Qel::kSample8, false, false)(dir, 120, 90);
        const std::string path = dir.file("photo." + extension);
        runTool("convert " + quote(tiff) + " " + quote(path));
        Qel::ImageStatus status;
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        const Qel::PixelSource& source = *onDemand->GetPixelSource();
        EXPECT_FALSE(source.Changed());
        readPass(source, status);
        EXPECT_TRUE(status.IsOK()) << status.GetMessage();

        // The same picture a little darker, of the same size, copied into the loaded file.
        const std::string other = dir.file("other." + extension);
        runTool("convert " + quote(tiff) + " -modulate 90 " + quote(other));
        std::filesystem::copy_file(other, path, std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(source.Changed());
        for (int pass = 0; pass < 2; ++pass) {
            readPass(source, status);
            EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError) << status.GetMessage();
            EXPECT_NE(status.GetMessage().find(path + " changed while it was read"),
                      std::string::npos)
                << status.GetMessage();
        }
    }
}

// What a pass holds at once besides its bands, as the source says: the coefficients of a JPEG of
// several scans, the whole image of an interlaced PNG and of a TIFF of separate planes; nothing
// for the layouts decoded band by band.
TEST(OnDemandPixels, EachSourceSaysWhatAPassHoldsWhole) {
    constexpr int kWidth = 200, kHeight = 120;
    const uint64_t image = uint64_t{kWidth} * kHeight * 3;
    struct Case {
        const char* name;
        Writer write;
        uint64_t least, most;
    };
    // A JPEG's coefficients take 2 bytes a sample of each component, in whole blocks and MCUs.
    const Case cases[] = {
        {"JPEG baseline", ownJpeg(), 0, 0},
        {"JPEG progressive, full-resolution colour",
         converted(Qel::kSample8, "p444.jpg", "convert", "-interlace JPEG -sampling-factor 1x1 "),
         2 * image, 2 * image + 3 * 2 * 64 * (kWidth / 8 + kHeight / 8 + 2)},
        {"JPEG progressive, half-resolution colour",
         converted(Qel::kSample8, "p420.jpg", "convert", "-interlace JPEG -sampling-factor 2x2 "),
         image, image + 3 * 2 * 64 * (kWidth / 8 + kHeight / 8 + 4)},
        {"TIFF strips", ownTiff(Qel::kSample8, false, false), 0, 0},
        {"TIFF planar strips", converted(Qel::kSample8, "p.tif", "tiffcp -p separate", ""), image,
         image},
        {"PNG", converted(Qel::kSample16, "16.png", "convert", "PNG48:"), 0, 0},
        {"PNG interlaced", converted(Qel::kSample16, "i.png", "convert", "-interlace PNG PNG48:"),
         2 * image, 2 * image},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qeltest::TempDir dir;
        const std::string path = c.write(dir, kWidth, kHeight);
        Qel::ImageStatus status;
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        EXPECT_GE(onDemand->GetPixelSource()->PassBytes(), c.least);
        EXPECT_LE(onDemand->GetPixelSource()->PassBytes(), c.most);
    }
}

TEST(OnDemandPixels, SavesGiveTheFilesOfTheHeldImage) {
    const std::string sources[] = {"source.jpg", "source.tif"};
    for (const std::string& name : sources) {
        SCOPED_TRACE(name);
        qeltest::TempDir dir;
        const ImagePtr picture(qeltest::makeGradientImage(150, 203, Qel::kSample8));
        const std::string path = dir.file(name);
        save(*picture, path);
        Qel::ImageStatus status;
        const ImagePtr held = loadFull(path, {}, status);
        ASSERT_NE(held, nullptr) << status.GetMessage();
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        for (const std::string extension : {"jpg", "tif"}) {
            SCOPED_TRACE(extension);
            const std::string fromHeld = dir.file("held." + extension);
            const std::string fromSource = dir.file("on-demand." + extension);
            const Qel::Dictionary options{{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}};
            save(*held, fromHeld, options);
            save(*onDemand, fromSource, options);
            const ImagePtr a = loadFull(fromHeld, {}, status);
            ASSERT_NE(a, nullptr) << status.GetMessage();
            const ImagePtr b = loadFull(fromSource, {}, status);
            ASSERT_NE(b, nullptr) << status.GetMessage();
            EXPECT_TRUE(qeltest::samePixels(*a->GetPixelData(), *b->GetPixelData()));
        }
    }
}

}  // namespace

namespace {

// Whether the process maps the file `path` names (its device and inode in /proc/self/maps).
bool mapsFile(const std::string& path) {
    const std::filesystem::path canonical = std::filesystem::canonical(path);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(canonical.string()) != std::string::npos) return true;
    return false;
}

}  // namespace

// A pass over a TIFF reads the file band by band without mapping it: a mapping would keep every
// page of a large file resident while the pass goes down it.
TEST(OnDemandPixels, APassOverATiffDoesNotMapTheFile) {
    qeltest::TempDir dir;
    const ImagePtr source(qeltest::makeGradientImage(120, 900, Qel::kSample8));
    for (const char* name : {"strips.tif", "tiles.tif"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        Qel::Dictionary options;
        if (std::string(name) == "tiles.tif")
            options.SetValueForKey(Qel::kImageSaveOptionTIFFTiles, Qel::Value(true));
        save(*source, path, options);
        Qel::ImageStatus status;
        const ImagePtr onDemand = loadFull(path, kOnDemand, status);
        ASSERT_NE(onDemand, nullptr) << status.GetMessage();
        std::unique_ptr<Qel::RowReader> reader = onDemand->GetPixelSource()->Read();
        std::vector<uint8_t> rows;
        ASSERT_TRUE(appendNext(*reader, lineBytesOf(*onDemand->GetPixelSource()), rows, status))
            << status.GetMessage();
        EXPECT_FALSE(mapsFile(path));
    }
}
