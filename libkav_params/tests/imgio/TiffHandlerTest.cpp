#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "imgio/MemoryFile.h"
#include "imgio/TiffFixtures.h"
#include "imgio/kav_tiff_tags.h"
#include "imgio/tiff_helper.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kav::imgio::detail {
namespace {

using kav::filesystem::RandomAccessFileStd;
using kav::text::FastString;
using ::testing::HasSubstr;

FastString<char> text(const std::string& s) { return FastString<char>::copyOf(s.data(), s.size()); }

// The text of the parameter tag in the current directory, or "(absent)".
std::string tagText(TIFF* tif) {
    char* value = nullptr;
    if (TIFFGetField(tif, kKavInfoParamTag, &value) != 1 || value == nullptr) return "(absent)";
    return value;
}

// Messages logged from this library's TIFF access.
std::vector<LoggedMessage> tiffMessages(const RecordingWriter& writer) {
    std::vector<LoggedMessage> out;
    for (const auto& m : writer.messages()) {
        if (m.file == "imgio/tiff_helper") out.push_back(m);
    }
    return out;
}

TEST(TiffHandler, PathFormThatCannotOpenItsFileLogsAndStaysClosed) {
    kav::test::TempDir dir;
    const struct {
        std::string path;
        TiffHandler::FileAccess access;
    } cases[] = {
        {dir.file("missing.tif"), TiffHandler::Read},
        {dir.file("missing-folder/new.tif"), TiffHandler::Write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingWriter writer;
        {
            TiffHandler handler(text(c.path), c.access);
            EXPECT_EQ(handler.get(), nullptr);
            EXPECT_FALSE(handler.Init());
            EXPECT_EQ(handler.get(), nullptr);
        }
        const auto messages = tiffMessages(writer);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, "Could not open file");
        EXPECT_EQ(messages[0].level, static_cast<int>(kav::debug::LogLevel::Error));
    }
}

TEST(TiffHandler, HandlerThatIsNeverOpenedIsDestroyedHarmlessly) {
    kav::test::MemoryFile file;
    TiffHandler borrowed(&file, TiffHandler::Read);
    TiffHandler onPath(FastString<char>("/nonexistent/x.tif"), TiffHandler::Write);
    EXPECT_EQ(borrowed.get(), nullptr);
    EXPECT_EQ(onPath.get(), nullptr);
}

TEST(TiffHandler, JpegOpenedAsTiffLogsLibtiffReasonThenRefusal) {
    kav::test::TempDir dir;
    const std::string path = dir.file("photo.tif");
    kav::test::writeFile(path,
                         std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + std::string(64, '\0'));
    RecordingWriter writer;
    {
        TiffHandler handler(text(path), TiffHandler::Read);
        EXPECT_FALSE(handler.Init());
        EXPECT_EQ(handler.get(), nullptr);
    }
    const auto messages = tiffMessages(writer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_THAT(messages[0].message, HasSubstr("libtiff error: "));
    EXPECT_THAT(messages[0].message, HasSubstr("Not a TIFF"));
    EXPECT_EQ(messages[0].level, static_cast<int>(kav::debug::LogLevel::Error));
    EXPECT_EQ(messages[1].message, "Tiff file could not be opened");
}

TEST(TiffHandler, FileFormRewindsAFileReadToItsEnd) {
    kav::test::TempDir dir;
    const std::string path = dir.file("two.tif");
    kav::test::writeTiff(path, {"first", "second"});
    RandomAccessFileStd file(text(path), kav::filesystem::ReadOnly);
    char sink[4096];
    while (file.Read(sizeof(sink), sink) > 0) {
    }
    TiffHandler handler(&file, TiffHandler::Read);
    ASSERT_TRUE(handler.Init());
    EXPECT_EQ(TIFFCurrentDirectory(handler.get()), 0u);
    EXPECT_EQ(tagText(handler.get()), "first");
}

TEST(TiffHandler, FileFormFailsSilentlyWhenTheRewindFails) {
    kav::test::MemoryFile file(std::string("II\x2a\0\x08\0\0\0", 8));
    file.failSeek = true;
    RecordingWriter writer;
    TiffHandler handler(&file, TiffHandler::Read);
    EXPECT_FALSE(handler.Init());
    EXPECT_EQ(handler.get(), nullptr);
    EXPECT_TRUE(tiffMessages(writer).empty());
}

TEST(TiffHandler, BorrowedFileStaysOpenForASecondHandler) {
    kav::test::TempDir dir;
    const std::string path = dir.file("two.tif");
    kav::test::writeTiff(path, {"first", "second"});
    RandomAccessFileStd file(text(path), kav::filesystem::ReadOnly);
    {
        TiffHandler handler(&file, TiffHandler::Read);
        ASSERT_TRUE(handler.Init());
        ASSERT_EQ(TIFFSetDirectory(handler.get(), 1), 1);
        EXPECT_EQ(tagText(handler.get()), "second");
    }
    TiffHandler again(&file, TiffHandler::Read);
    ASSERT_TRUE(again.Init());
    EXPECT_EQ(tagText(again.get()), "first");
    EXPECT_TRUE(file.Close());
}

TEST(TiffHandler, SecondInitOnAnOpenHandlerIsRefusedAndKeepsTheTiff) {
    kav::test::TempDir dir;
    const std::string path = dir.file("one.tif");
    kav::test::writeTiff(path, {"only"});
    TiffHandler handler(text(path), TiffHandler::Read);
    ASSERT_TRUE(handler.Init());
    TIFF* first = handler.get();
    EXPECT_FALSE(handler.Init());
    EXPECT_EQ(handler.get(), first);
    EXPECT_EQ(tagText(handler.get()), "only");
}

// A write handler on a path writes the pending directory at destruction; the
// result is checked by libtiff's own tools and read back through a handler.
TEST(TiffHandler, WriteHandlerLeavesACompleteTiffWithTheTag) {
    kav::test::TempDir dir;
    const std::string path = dir.file("written.tif");
    const std::string parameters = R"({"Index":0})";      // tiffdump shows 24 characters
    kav::test::writeFile(path, std::string(10000, 'j'));  // truncated by the handler
    {
        TiffHandler handler(text(path), TiffHandler::Write);
        ASSERT_TRUE(handler.Init());
        TIFF* tif = handler.get();
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 3);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2);
        ASSERT_EQ(TIFFSetField(tif, kKavInfoParamTag, parameters.c_str()), 1);
        unsigned char row[3] = {1, 2, 3};
        ASSERT_EQ(TIFFWriteScanline(tif, row, 0, 0), 1);
        ASSERT_EQ(TIFFWriteScanline(tif, row, 1, 0), 1);
    }
    const std::string info =
        kav::test::checkedCommandOutput("tiffinfo " + kav::test::quoted(path) + " 2>&1");
    EXPECT_THAT(info, HasSubstr("Image Width: 3 Image Length: 2"));
    EXPECT_LT(kav::test::readFile(path).size(), 1000u);
    const std::string dump = kav::test::checkedCommandOutput("tiffdump " + kav::test::quoted(path));
    EXPECT_THAT(dump, HasSubstr("65006 (0xfdee) ASCII (2) " +
                                std::to_string(parameters.size() + 1) + "<" + parameters + "\\0>"));

    TiffHandler reader(text(path), TiffHandler::Read);
    ASSERT_TRUE(reader.Init());
    EXPECT_EQ(tagText(reader.get()), parameters);
    EXPECT_EQ(TIFFNumberOfDirectories(reader.get()), 1u);
}

TEST(TiffHandler, TagTextRoundTripsThroughMemoryFile) {
    const std::string cases[] = {"", "abc", std::string(5000, 'p'), "caf\xc3\xa9 \xe2\x82\xac"};
    for (const std::string& value : cases) {
        SCOPED_TRACE(value.size());
        kav::test::MemoryFile file;
        {
            TiffHandler writer(&file, TiffHandler::Write);
            ASSERT_TRUE(writer.Init());
            TIFF* tif = writer.get();
            TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 1);
            TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1);
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
            ASSERT_EQ(TIFFSetField(tif, kKavInfoParamTag, value.c_str()), 1);
            unsigned char pixel = 7;
            ASSERT_EQ(TIFFWriteScanline(tif, &pixel, 0, 0), 1);
        }
        TiffHandler reader(&file, TiffHandler::Read);
        ASSERT_TRUE(reader.Init());
        EXPECT_EQ(tagText(reader.get()), value);
    }
}

TEST(TiffHandler, SeekWithAnUnknownOriginMovesFromTheCurrentPosition) {
    kav::test::TempDir dir;
    const std::string path = dir.file("one.tif");
    kav::test::writeTiff(path, {"only"});
    RandomAccessFileStd file(text(path), kav::filesystem::ReadOnly);
    TiffHandler handler(&file, TiffHandler::Read);
    ASSERT_TRUE(handler.Init());
    TIFFSeekProc seek = TIFFGetSeekProc(handler.get());
    const thandle_t client = TIFFClientdata(handler.get());
    EXPECT_EQ(seek(client, 10, SEEK_SET), 10u);
    EXPECT_EQ(seek(client, 5, 3), 15u);
    EXPECT_EQ(seek(client, 5, 7), 20u);
    EXPECT_EQ(seek(client, static_cast<toff_t>(-4), SEEK_CUR), 16u);
    EXPECT_EQ(seek(client, 0, SEEK_END), kav::test::readFile(path).size());
    errno = 0;
    EXPECT_EQ(seek(client, static_cast<toff_t>(-1), SEEK_SET), static_cast<toff_t>(-1));
    EXPECT_EQ(errno, EINVAL);
}

TEST(TiffHandler, LibtiffMessagesReachTheLogCutTo1023Characters) {
    kav::test::TempDir dir;
    const std::string path = dir.file("one.tif");
    kav::test::writeTiff(path, {"only"});
    TiffHandler handler(text(path), TiffHandler::Read);
    ASSERT_TRUE(handler.Init());  // installs the message handlers

    RecordingWriter writer;
    const std::string longText(3000, 'w');
    TIFFWarning("module", "%s", longText.c_str());
    TIFFError("module", "value %d of %s", 42, "tag");
    const auto messages = tiffMessages(writer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, "libtiff warning: " + std::string(1023, 'w'));
    EXPECT_EQ(messages[0].level, static_cast<int>(kav::debug::LogLevel::Warning));
    EXPECT_EQ(messages[1].message, "libtiff error: value 42 of tag");
    EXPECT_EQ(messages[1].level, static_cast<int>(kav::debug::LogLevel::Error));
}

}  // namespace
}  // namespace kav::imgio::detail
