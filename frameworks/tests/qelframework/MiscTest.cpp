/*
 * Checks three small services of the framework: delivery of log lines to a callback, the text form
 * of radius units, and the telling of a file's format, by its name alone and by its content. The
 * logging test passes its result through a global list that the callback fills, so it clears the
 * list first and takes the callback away before it compares. The content test builds its files in
 * a temporary directory, asks for the format of each, then loads some of them to show that loading
 * follows the content too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qelframework/Image.h"
#include "qelframework/Logging.h"
#include "qelframework/Radius.h"
#include "support/FileBytes.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

namespace {

// Global because the callback's signature has no argument through which a test could hand over its
// own list.
std::vector<std::string> g_lines;

// Puts the level in as its number, so a warning reads "QelFramework/3:...". A text longer than 255
// characters is cut by vsnprintf, not overrun.
void collect(const char* module, Qel::LogLevel level, const char* format, va_list args) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    g_lines.push_back(std::string(module) + "/" + std::to_string(level) + ":" + text);
}

TEST(Logging, LinesReachTheCallbackFormattedAndNothingWithoutOne) {
    g_lines.clear();
    Qel::SetLoggingToUseCallback(collect);
    Qel::Log("QelFramework", Qel::kLogWarning, "value %d of %s", 3, "x");
    // From here a line has no receiver; the comparison with a list of exactly one line shows that
    // "dropped" never arrived.
    Qel::SetLoggingToUseCallback(nullptr);
    Qel::Log("QelFramework", Qel::kLogError, "dropped");
    EXPECT_EQ(g_lines, (std::vector<std::string>{"QelFramework/3:value 3 of x"}));
}

TEST(Radius, TextRoundTrips) {
    EXPECT_EQ(Qel::Radius::ToString(Qel::Radius::ImageDiagonalFraction), "ImageDiagonalFraction");
    EXPECT_EQ(Qel::Radius::ToString(Qel::Radius::Pixels), "Pixels");
    // Starts as the other unit, so the check below passes only if FromString really writes its
    // result.
    Qel::Radius::RadiusUnit unit = Qel::Radius::Pixels;
    EXPECT_TRUE(Qel::Radius::FromString("ImageDiagonalFraction", unit));
    EXPECT_EQ(unit, Qel::Radius::ImageDiagonalFraction);
    // The match is case-sensitive: "Pixels" is the unit's text, "pixels" is refused.
    EXPECT_FALSE(Qel::Radius::FromString("pixels", unit));
}

TEST(GetFileFormatFromPath, FollowsTheExtensionInAnyCase) {
    // The paths need not exist, as only the text counts. A dot in a directory's name is no
    // extension, and neither is a dot with nothing after it.
    const std::vector<std::pair<std::string, int>> cases = {
        {"a.jpg", 0},  {"/x/b.JPEG", 0}, {"c.jpe", 0},  {"d.tif", 1},          {"e.TIFF", 1},
        {"f.png", 20}, {"g.gif", -1},    {"noext", -1}, {"/dir.jpg/file", -1}, {"h.", -1}};
    for (const auto& [path, format] : cases)
        EXPECT_EQ(Qel::GetFileFormatFromPath(path), format) << path;
}

// The loads take a file for what its content is: a JPEG saved as photo.jfif, .jps or without an
// extension is a JPEG, a PNG named .jpg a PNG. What is no regular file is not opened: a FIFO would
// keep the open waiting.
TEST(GetFileFormat, FollowsTheContentWhateverTheName) {
    qeltest::TempDir dir;
    qeltest::ImagePtr image(qeltest::makeGradientImage(40, 30, Qel::kSample8));
    Qel::ImageStatus status;
    for (const char* name : {"jpeg.jpg", "tiff.tif"}) {
        Qel::Progress progress;
        image->Save(dir.file(name), -1, {}, status, progress);
        ASSERT_TRUE(status.IsOK()) << status.GetMessage();
    }
    // Returns the new path, so the table below can create a file and name it in one entry; both
    // sources must be saved by then.
    const auto copy = [&](const char* from, const char* to) {
        qeltest::writeBytes(dir.file(to), qeltest::readBytes(dir.file(from)));
        return dir.file(to);
    };
    // The eight signature bytes and two zeros are no decodable picture, yet enough to be told as
    // PNG.
    qeltest::writeBytes(dir.file("png.jpg"), {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0});
    qeltest::writeBytes(dir.file("text.jpg"), {'h', 'e', 'l', 'l', 'o'});
    qeltest::writeBytes(dir.file("empty.jpg"), {});
    ASSERT_EQ(::mkfifo(dir.file("fifo.jpg").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, int>> cases = {
        {copy("jpeg.jpg", "photo.jfif"), Qel::kFileFormatJPEG},
        {copy("jpeg.jpg", "photo.jps"), Qel::kFileFormatJPEG},
        {copy("jpeg.jpg", "photo"), Qel::kFileFormatJPEG},
        {copy("jpeg.jpg", "jpeg.tif"), Qel::kFileFormatJPEG},
        {copy("tiff.tif", "tiff.jpg"), Qel::kFileFormatTIFF},
        {dir.file("png.jpg"), Qel::kFileFormatPNG},
        {dir.file("text.jpg"), -1},
        {dir.file("empty.jpg"), -1},
        {dir.file("fifo.jpg"), -1},
        {dir.path(), -1},
        {dir.file("missing.jpg"), -1},
    };
    for (const auto& [path, format] : cases) EXPECT_EQ(Qel::GetFileFormat(path), format) << path;

    // Loaded as what they are.
    for (const char* name : {"photo.jfif", "photo", "tiff.jpg"}) {
        SCOPED_TRACE(name);
        Qel::Progress progress;
        const qeltest::ImagePtr loaded(
            Qel::LoadFullImage(dir.file(name), Qel::kFileFormatFromPath, {}, status, progress));
        ASSERT_NE(loaded, nullptr) << status.GetMessage();
        // 40 is the width of the gradient saved above.
        EXPECT_EQ(loaded->Width(), 40);
    }
    Qel::Progress progress;
    // The owning pointer frees the image should the load succeed against expectation.
    EXPECT_EQ(qeltest::ImagePtr(Qel::LoadFullImage(dir.file("text.jpg"), -1, {}, status, progress)),
              nullptr);
    EXPECT_EQ(status.GetMessage(),
              "The file " + dir.file("text.jpg") + " is not a JPEG, TIFF or PNG file");
}

}  // namespace
