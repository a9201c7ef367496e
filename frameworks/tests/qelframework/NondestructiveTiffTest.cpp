// The two-directory TIFF: the result for other viewers in directory 0, the
// unedited image and the settings text (tag 65006) in directory 1.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <memory>
#include <string>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/Commands.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

using qeltest::quote;

using qeltest::ImagePtr;

// A result that differs visibly from the unedited gradient: its negative.
Qel::Image* negativeOf(const Qel::Image& image) {
    // The caller takes ownership of the returned image; both tests put it straight into an
    // ImagePtr. The result has 8-bit samples whatever the depth of the source, so a 16-bit
    // unedited image and its negative differ in depth too.
    const Qel::PixelData& src = *image.GetPixelData();
    Qel::PixelData out(Qel::kSample8, Qel::kLayoutRGBInterleaved, src.Width(), src.Height(), "");
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = qeltest::sampleAt(src, x, y, c);
                // A 16-bit sample keeps only its high byte: 0xABCD becomes 0xAB, or 171, and is
                // stored as 255 - 171 = 84. An 8-bit sample is used as it is.
                const uint32_t eight = src.GetSampleType() == Qel::kSample16 ? v >> 8 : v;
                // The index counts rows of exactly 3 * width bytes. At width 81, x 2, y 1, c 1 it
                // gives (81 + 2) * 3 + 1 = 250.
                static_cast<uint8_t*>(
                    out.Buffer(0))[(static_cast<size_t>(y) * src.Width() + x) * 3 + c] =
                    static_cast<uint8_t>(255 - eight);
            }
    return Qel::CreateImageFromPixelData(out);
}

// The text holds escaped quotes and a two-byte UTF-8 letter, so a round trip that alters either
// shows up. The hex escape ends before the n, which is no hex digit.
const std::string kSettings =
    "{\"QelNonDestructiveData\":[{\"Engine\":{\"Brightness\":12.5,\"Name\":\"Gr\xC3\xBCn "
    "\\\"quoted\\\"\"},"
    "\"Info\":{\"Version\":\"3.0\",\"pluginName\":\"Quillon3\"}}]}";

TEST(NondestructiveTiff, UneditedPixelsAndSettingsComeBack) {
    qeltest::TempDir dir;
    const std::string path = dir.file("nd.tif");
    ImagePtr unedited(qeltest::makeGradientImage(81, 53, Qel::kSample16));
    // This reference is kept until the end of the test, because the ICC comparison below still
    // reads from it.
    Qel::ColorSpace* wide = Qel::ColorSpace::CreateWideGamutRGBColorSpace();
    unedited->SetColorSpace(wide);
    ImagePtr result(negativeOf(*unedited));
    result->SetColorSpace(wide);

    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_TRUE(result->SaveAsNondestructiveTiffImage(
        unedited.get(), "Quillon3", 0, kSettings, path,
        {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}}, status, progress))
        << status.GetMessage();
    EXPECT_EQ(progress.ProgressValue(), 1.0);

    std::string settings;
    // A fresh Progress, since the one used for the save already stands at 1.0 and would prove
    // nothing about the load.
    Qel::Progress loadProgress;
    ImagePtr loaded(
        Qel::LoadNondestructiveTiffImage(path, {}, 0, "Quillon3", settings, status, loadProgress));
    ASSERT_NE(loaded, nullptr) << status.GetMessage();
    EXPECT_EQ(settings, kSettings);
    EXPECT_TRUE(qeltest::samePixels(*unedited->GetPixelData(), *loaded->GetPixelData()));
    ASSERT_NE(loaded->GetColorSpace(), nullptr);
    // The profiles are compared by content, as the loaded image need not share the object that was
    // saved.
    EXPECT_EQ(loaded->GetColorSpace()->GetICCData(), wide->GetICCData());
    EXPECT_EQ(loadProgress.ProgressValue(), 1.0);

    // An ordinary load shows the result (directory 0).
    Qel::Progress plainProgress;
    ImagePtr shown(Qel::LoadFullImage(path, -1, {}, status, plainProgress));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(qeltest::samePixels(*result->GetPixelData(), *shown->GetPixelData()));
    wide->Release();
}

TEST(NondestructiveTiff, PlainLibtiffAndTiffdumpSeeTheLayout) {
    qeltest::TempDir dir;
    const std::string path = dir.file("layout.tif");
    ImagePtr unedited(qeltest::makeGradientImage(20, 10, Qel::kSample8));
    ImagePtr result(negativeOf(*unedited));
    Qel::ImageStatus status;
    Qel::Progress progress;
    ASSERT_TRUE(result->SaveAsNondestructiveTiffImage(unedited.get(), "Palvex3", 0, kSettings, path,
                                                      {}, status, progress));

    // Plain libtiff, which knows nothing of our tag, reads directory 0 as the result.
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(tif, nullptr);
    std::vector<uint32_t> raster(20 * 10);
    ASSERT_TRUE(TIFFReadRGBAImageOriented(tif, 20, 10, raster.data(), ORIENTATION_TOPLEFT, 0));
    // The raster has one packed value per pixel, row after row from the top left, so index 3 is x
    // 3, y 0. The next check reads 20 * 9 + 7 = 187, which is x 7 in the last row.
    EXPECT_EQ(TIFFGetR(raster[3]), 255 - qeltest::sampleAt(*unedited->GetPixelData(), 3, 0, 0));
    EXPECT_EQ(TIFFGetB(raster[20 * 9 + 7]),
              255 - qeltest::sampleAt(*unedited->GetPixelData(), 7, 9, 2));
    // The string belongs to the TIFF handle, so it has to be compared before TIFFClose.
    char* software = nullptr;
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_SOFTWARE, &software));
    EXPECT_STREQ(software, "Qel Palvex3");
    EXPECT_EQ(TIFFNumberOfDirectories(tif), 2);
    TIFFClose(tif);

    // tiffdump lists tag 65006 in the second directory only, with the whole text.
    const auto dump = qeltest::run("tiffdump " + quote(path));
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    const auto second = dump.output.find("Directory 1");
    ASSERT_NE(second, std::string::npos) << dump.output;
    // An ASCII tag's count includes the closing NUL, hence size() + 1, and size() counts bytes,
    // not letters. The "<" right after the number stops a longer count from matching.
    const auto tag = dump.output.find(std::string("65006 (0xfdee) ASCII (2) ") +
                                      std::to_string(kSettings.size() + 1) + "<");
    // This check is needed beside the next one: npos is the largest value and would pass as
    // greater than second. As find gives the first match, a tag already listed in directory 0
    // would fail there.
    EXPECT_NE(tag, std::string::npos) << dump.output;
    EXPECT_GT(tag, second);
    // tiffinfo reads both directories; the only remark it may make is that it
    // does not know the private tag.
    const auto info = qeltest::run("tiffinfo " + quote(path));
    EXPECT_EQ(info.exitCode, 0) << info.output;
    // Remarks are removed from a copy, so the failure messages still print the full output.
    std::string remarks = info.output;
    const std::string unknownTag =
        "TIFFReadDirectory: Warning, Unknown field with tag 65006 (0xfdee) encountered.\n";
    // The warning can appear more than once, so the search starts again after each erase until
    // none is left.
    for (auto at = remarks.find(unknownTag); at != std::string::npos; at = remarks.find(unknownTag))
        remarks.erase(at, unknownTag.size());
    EXPECT_EQ(remarks.find("Warning"), std::string::npos) << info.output;
    EXPECT_EQ(remarks.find("Error"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("Tag 65006: " + kSettings), std::string::npos) << info.output;
    // ImageMagick shows both pages (it too only remarks on the unknown tag).
    const auto identify = qeltest::run("identify -format '%p:%wx%h;' " + quote(path));
    EXPECT_EQ(identify.exitCode, 0) << identify.output;
    EXPECT_NE(identify.output.find("0:20x10;1:20x10;"), std::string::npos) << identify.output;
}

TEST(NondestructiveTiff, RefusesMissingPiecesAndUnknownTags) {
    qeltest::TempDir dir;
    ImagePtr image(qeltest::makeGradientImage(4, 4, Qel::kSample8));
    Qel::ImageStatus status;
    // Each call gets its own Progress, so a 1.0 left by an earlier call can't satisfy a later
    // check.
    Qel::Progress p1, p2, p3, p4;
    EXPECT_FALSE(image->SaveAsNondestructiveTiffImage(nullptr, "X", 0, "{}", dir.file("a.tif"), {},
                                                      status, p1));
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::InvalidArgument);
    EXPECT_EQ(p1.ProgressValue(), 1.0);
    // The unedited image is present this time, which leaves the 700 as the reason for the refusal.
    EXPECT_FALSE(image->SaveAsNondestructiveTiffImage(image.get(), "X", 700, "{}",
                                                      dir.file("a.tif"), {}, status, p2));
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::InvalidArgument);

    // A plain TIFF has no second directory to load.
    ASSERT_EQ(image->Save(dir.file("plain.tif"), -1, {}, status, p3), 0);
    // The non-empty start value shows that a failed load clears the settings instead of leaving
    // the caller's old text.
    std::string settings = "stale";
    EXPECT_EQ(
        Qel::LoadNondestructiveTiffImage(dir.file("plain.tif"), {}, 0, "X", settings, status, p4),
        nullptr);
    EXPECT_EQ(status.GetCode(), Qel::ImageStatusCode::ReadError);
    EXPECT_EQ(settings, "");
    EXPECT_EQ(p4.ProgressValue(), 1.0);
}

}  // namespace
