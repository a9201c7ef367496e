// TIFF results in strips or in 256 x 256 tiles, as the save options choose: libtiff's tiffinfo
// sees the layout, ImageMagick finds the same pixels in both, and both read back as the source.

#include <gtest/gtest.h>

#include <string>

#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::ImagePtr;
using qeltest::quote;

Qel::Dictionary layoutOptions(bool tiles, bool compress) {
    return {{Qel::kImageSaveOptionTIFFTiles, Qel::Value(tiles)},
            {Qel::kImageSaveOptionTIFFCompression, Qel::Value(compress)}};
}

// tiffinfo's description of every directory; it must read the file without a complaint beside
// the one about the settings tag, which libtiff does not know.
std::string describe(const std::string& path) {
    // The redirection brings tiffinfo's warnings on standard error into the output, where the
    // checks below can find them, and grep drops the one line that is expected. With -D the image
    // data is read as well, so damage there is reported too.
    const auto info = qeltest::run("tiffinfo -D " + quote(path) + " 2>&1 | grep -v 'tag 65006 '");
    EXPECT_EQ(info.output.find("Warning"), std::string::npos) << info.output;
    EXPECT_EQ(info.output.find("Error"), std::string::npos) << info.output;
    // Without this check, output that describes no image at all, such as the shell's message that
    // the tool was not found, could pass the two checks above.
    EXPECT_NE(info.output.find("Image Width:"), std::string::npos) << info.output;
    return info.output;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes one character after each match, so overlapping matches would count
    // separately; the phrase counted in this test cannot overlap itself.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct TiffLayoutCase {
    int width, height;
    int sampleType;
    bool compress;
};

TEST(TiffLayout, TilesAndStripsHoldTheSamePixels) {
    // A picture of 300 x 270 needs 2 x 2 tiles of 256: the right ones hold 44 columns of it and
    // the lower ones 14 rows. In contrast, 256 x 512 fills exactly two tiles, with nothing to pad.
    const TiffLayoutCase cases[] = {
        {300, 270, Qel::kSample8, false},  // edge tiles partly outside the image
        {300, 270, Qel::kSample16, true},  // LZW with the predictor, 16 bits
        {256, 512, Qel::kSample8, true},   // whole tiles only
        {1, 1, Qel::kSample8, false},      // one pixel in one tile
        {2, 600, Qel::kSample16, false},   // a column of tiles
        {600, 2, Qel::kSample8, true},     // a row of tiles
    };
    for (const TiffLayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", sample type "
                                          << c.sampleType << (c.compress ? ", LZW" : ""));
        qeltest::TempDir dir;
        const ImagePtr source(qeltest::makeGradientImage(c.width, c.height, c.sampleType));
        const std::string strips = dir.file("strips.tif"), tiles = dir.file("tiles.tif");
        // Both files come from the same source with the same compression, so the layout is the
        // only option that differs between them.
        for (const auto& [path, tiled] : {std::pair{strips, false}, std::pair{tiles, true}}) {
            Qel::ImageStatus status;
            Qel::Progress progress;
            ASSERT_EQ(source->Save(path, -1, layoutOptions(tiled, c.compress), status, progress), 0)
                << status.GetMessage();
            EXPECT_EQ(progress.ProgressValue(), 1.0);
        }
        const std::string stripInfo = describe(strips), tileInfo = describe(tiles);
        EXPECT_NE(stripInfo.find("Rows/Strip:"), std::string::npos) << stripInfo;
        // Each layout is checked for the absence of the other's tag as well, since a file that
        // carried both would be ambiguous to readers.
        EXPECT_EQ(stripInfo.find("Tile Width:"), std::string::npos) << stripInfo;
        EXPECT_NE(tileInfo.find("Tile Width: 256 Tile Length: 256"), std::string::npos) << tileInfo;
        EXPECT_EQ(tileInfo.find("Rows/Strip:"), std::string::npos) << tileInfo;
        EXPECT_NE(
            tileInfo.find(c.compress ? "Compression Scheme: LZW" : "Compression Scheme: None"),
            std::string::npos)
            << tileInfo;
        // The AE metric is the number of pixels that differ, and "null:" discards the difference
        // picture. The output has to be exactly "0", so a complaint from the tool in it would fail
        // the test as well.
        const auto difference =
            qeltest::run("compare -metric AE " + quote(strips) + " " + quote(tiles) + " null:");
        EXPECT_EQ(difference.output, "0") << "pixels that differ between the layouts";

        Qel::ImageStatus status;
        Qel::Progress progress;
        const ImagePtr loaded(Qel::LoadFullImage(tiles, -1, {}, status, progress));
        ASSERT_NE(loaded, nullptr) << status.GetMessage();
        // Only the tiled file is read back here; the comparison above has already tied the strips
        // to the same pixels.
        EXPECT_TRUE(qeltest::samePixels(*source->GetPixelData(), *loaded->GetPixelData()));
    }
}

TEST(TiffLayout, BothPagesOfANondestructiveTiffAreTiled) {
    qeltest::TempDir dir;
    const std::string path = dir.file("nd.tif");
    // The two pages differ in sample type, 16 bits for the unedited picture and 8 for the result,
    // so a load that picked the wrong page would not go unnoticed below.
    const ImagePtr unedited(qeltest::makeGradientImage(300, 270, Qel::kSample16));
    const ImagePtr result(qeltest::makeGradientImage(300, 270, Qel::kSample8));
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_TRUE(result->SaveAsNondestructiveTiffImage(unedited.get(), "Palvex", 0,
                                                      R"({"record":2})", path,
                                                      layoutOptions(true, true), status, progress))
        << status.GetMessage();
    const std::string info = describe(path);
    // One match per page: a single one would mean that the tile option reached only one of the two
    // directories.
    EXPECT_EQ(occurrences(info, "Tile Width: 256 Tile Length: 256"), 2u) << info;

    std::string settings;
    Qel::Progress loadProgress;
    // This load returns the unedited picture and fills in the settings stored with it, so the
    // record must come back exactly as it was saved.
    const ImagePtr loaded(
        Qel::LoadNondestructiveTiffImage(path, {}, 0, "Palvex", settings, status, loadProgress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    EXPECT_EQ(settings, R"({"record":2})");
    EXPECT_TRUE(qeltest::samePixels(*unedited->GetPixelData(), *loaded->GetPixelData()));
    Qel::Progress shownProgress;
    // An ordinary load of the same file yields the result instead, which is what a program unaware
    // of the settings would show.
    const ImagePtr shown(Qel::LoadFullImage(path, -1, {}, status, shownProgress));
    ASSERT_NE(shown, nullptr) << status.GetMessage();
    EXPECT_TRUE(qeltest::samePixels(*result->GetPixelData(), *shown->GetPixelData()));
}

}  // namespace
