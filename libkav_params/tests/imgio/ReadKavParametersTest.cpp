/*
 * Writes small TIFF files into a temporary folder, damages or renames some of them, and checks
 * what readKavParameters returns for a path and a directory number. Failure has one form
 * throughout: a missing file, directory or tag, a damaged file and a refused name are all expected
 * to give an empty string. Most tests therefore pair the empty results with a text that would
 * appear if the wrong directory or file were read. Many go through a shared table check, and the
 * last ones compare the reader with tiffdump and exiftool as independent witnesses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "filesystem/TempDir.h"
#include "imgio/TiffFixtures.h"
#include "imgio/kav_param_extractor.h"
#include "support/AssertionCapture.h"

namespace kav {
namespace {

using kav::test::TempDir;
using ::testing::HasSubstr;

// The largest 32-bit directory number; its low 16 bits are 65535.
constexpr unsigned int kMaxDirectory = 0xFFFFFFFFu;

// One call and its result. An empty expected text stands for every way of finding nothing, as the
// reader does not tell them apart.
struct ReadCase {
    std::string path;
    unsigned int ifd;
    std::string expected;
};

// Uses EXPECT, so one wrong case does not hide the following ones; the trace names the path and
// directory that failed.
void expectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.path + " directory " + std::to_string(c.ifd));
        EXPECT_EQ(readKavParameters(c.path, c.ifd), c.expected);
    }
}

TEST(ReadKavParameters, ReadsTheTextOfTheAskedDirectory) {
    TempDir dir;
    const std::string one = dir.file("photo.TiF");
    const std::string two = dir.file("two.tiff");
    const std::string secondOnly = dir.file("record.TIFF");
    const std::string json = R"({"LastProcessedIndex":0,"QelNonDestructiveData":[{"x":"\u00e9"}]})";
    kav::test::writeTiff(one, {"abc"});
    kav::test::writeTiff(two, {"text of zero", json});
    // Directory 0 has no tag here, so asking for it must give nothing rather than the text found
    // in directory 1.
    kav::test::writeTiff(secondOnly, {std::nullopt, "kept in one"});
    // The three names also vary the extension: .TiF, .tiff and .TIFF are all accepted.
    expectReads({
        {one, 0, "abc"},
        {one, 1, ""},
        {two, 0, "text of zero"},
        {two, 1, json},
        {two, 2, ""},
        {secondOnly, 0, ""},
        {secondOnly, 1, "kept in one"},
    });
}

TEST(ReadKavParameters, LongTextIsReadWhole) {
    TempDir dir;
    const std::string path = dir.file("long.tif");
    std::string text;
    // Every piece carries its own number, so a lost, repeated or swapped block changes the text.
    // The loop stops at the first length of 300000 or more.
    for (int i = 0; text.size() < 300000; ++i)
        text += "{\"key" + std::to_string(i) + "\":" + std::to_string(i) + "},";
    kav::test::writeTiff(path, {text});
    EXPECT_EQ(readKavParameters(path, 0), text);
}

TEST(ReadKavParameters, AbsentOrEmptyTagGivesEmptyText) {
    TempDir dir;
    const std::string none = dir.file("none.tif");
    const std::string empty = dir.file("empty.tif");
    kav::test::writeTiff(none, {std::nullopt, std::nullopt});
    kav::test::writeTiff(empty, {""});
    // A tag holding an empty string and no tag at all look the same to the caller.
    expectReads({{none, 0, ""}, {none, 1, ""}, {empty, 0, ""}});
}

// Directory numbers are compared in full: a number that is another
// directory's modulo 65536 must not reach that directory.
TEST(ReadKavParameters, DirectoryBeyondTheLastGivesEmptyTextWhateverItsLowBits) {
    TempDir dir;
    const std::string path = dir.file("two.tif");
    kav::test::writeTiff(path, {"zero", "one"});
    // With only 16 bits kept, 65536 would become directory 0, and 65537 and 131073 (2 * 65536 + 1)
    // would become directory 1; each would then return "zero" or "one".
    expectReads({
        {path, 2, ""},
        {path, 65535, ""},
        {path, 65536, ""},
        {path, 65537, ""},
        {path, 131073, ""},
        {path, kMaxDirectory, ""},
        {path, kMaxDirectory - 1, ""},
    });
}

// Directory 1 is counted (its link is readable) but libtiff refuses to read
// its entries; libtiff then leaves directory 0 current, and its text must not
// be returned as directory 1's.
TEST(ReadKavParameters, DirectoryThatCannotBeReadGivesEmptyTextNotAnotherDirectorysText) {
    TempDir dir;
    const std::string path = dir.file("damaged.tif");
    kav::test::writeTiff(path, {"zero", "one"});
    std::string bytes = kav::test::readFile(path);
    const std::size_t second = kav::test::secondDirectoryOffset(bytes);
    constexpr std::uint16_t kEntries = 5000;  // above libtiff's limit for one directory
    kav::test::put16(bytes, second, kEntries);
    // A classic TIFF directory is a 2-byte count, 12 bytes per entry and a 4-byte link. Extending
    // the file by 2 + 60000 + 4 bytes from the directory's start keeps the claimed entries inside
    // the file, so the refusal comes from their number and not from a short file.
    bytes.resize(second + 2 + 12 * std::size_t{kEntries} + 4, '\0');  // next-directory link 0
    kav::test::writeFile(path, bytes);
    expectReads({{path, 0, "zero"}, {path, 1, ""}, {path, 2, ""}});
}

TEST(ReadKavParameters, FileThatIsNoReadableTiffGivesEmptyText) {
    TempDir dir;
    const std::string missing = dir.file("missing.tif");
    const std::string textFile = dir.file("notes.tif");
    const std::string jpeg = dir.file("photo.tif");
    const std::string empty = dir.file("empty.tif");
    const std::string bigTiff = dir.file("big.tif");
    const std::string folder = dir.file("album.tif");
    kav::test::writeFile(textFile, "These are notes, not an image.\n");
    // The explicit length 11 is needed because the literal holds NUL bytes; without it the string
    // would end after four bytes. The same goes for the 16 bytes of the BigTIFF header below.
    kav::test::writeFile(jpeg,
                         std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + std::string(100, '\0'));
    kav::test::writeFile(empty, "");
    kav::test::writeFile(bigTiff, std::string("II\x2b\0\x08\0\0\0\x10\0\0\0\0\0\0\0", 16));
    // A folder whose name passes the extension check, so the failure has to be handled when it is
    // opened or read.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    expectReads({
        {missing, 0, ""},
        {textFile, 0, ""},
        {jpeg, 0, ""},
        {empty, 0, ""},
        {bigTiff, 0, ""},
        {folder, 0, ""},
        {dir.file("missing-folder/photo.tif"), 0, ""},
    });
}

// Every prefix of a two-directory file: no crash (the suite runs under
// AddressSanitizer), and a directory's text is either whole or absent.
TEST(ReadKavParameters, TruncatedFileNeverGivesAWrongText) {
    TempDir dir;
    const std::string whole = dir.file("whole.tif");
    kav::test::writeTiff(whole, {"zero text", "one text"});
    const std::string bytes = kav::test::readFile(whole);
    const std::string cut = dir.file("cut.tif");
    int wholeReads = 0;
    // Starts with an empty file and stops one byte short of the whole, so cut.tif ends up lacking
    // only the last byte.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        kav::test::writeFile(cut, bytes.substr(0, length));
        const std::string zero = readKavParameters(cut, 0);
        const std::string one = readKavParameters(cut, 1);
        EXPECT_TRUE(zero.empty() || zero == "zero text") << zero;
        EXPECT_TRUE(one.empty() || one == "one text") << one;
        wholeReads += !zero.empty();
    }
    // The prefix test is not vacuous: directory 0 is complete before the end.
    EXPECT_GT(wholeReads, 0);
    // Even that single missing byte makes directory 1 unreadable, so its text is absent, not
    // shortened.
    EXPECT_EQ(readKavParameters(cut, 1), "");
}

TEST(ReadKavParameters, NameWithoutTiffExtensionIsNotOpened) {
    TempDir dir;
    // Valid TIFF content under names that are not TIFF names.
    const std::vector<std::string> names = {"photo.jpg", "photo.tiff.bak", ".tif",
                                            "photo",     "photo.tif.",     "tif"};
    // Since each file holds a readable "hidden", an empty result can only come from the name.
    for (const std::string& name : names) kav::test::writeTiff(dir.file(name), {"hidden"});
    ASSERT_EQ(mkdir(dir.file("dir.tif").c_str(), 0700), 0);
    kav::test::writeTiff(dir.file("dir.tif/photo"), {"hidden"});
    std::vector<ReadCase> cases;
    for (const std::string& name : names) cases.push_back({dir.file(name), 0, ""});
    // The extension must belong to the last path component: the folder's .tif does not count for
    // the file photo.
    cases.push_back({dir.file("dir.tif/photo"), 0, ""});
    cases.push_back({"", 0, ""});
    expectReads(cases);
}

// The checked name and the opened file must be the same: a NUL byte would
// end the opened path before the checked extension.
TEST(ReadKavParameters, PathHoldingANulByteGivesEmptyText) {
    TempDir dir;
    kav::test::writeTiff(dir.file("data.jpg"), {"hidden"});
    kav::test::writeTiff(dir.file("data.tif"), {"shown"});
    // Taken as a C string this path is data.jpg, while its last characters are .tif; "hidden"
    // would come back if only the ending were checked.
    EXPECT_EQ(readKavParameters(dir.file("data.jpg") + std::string(1, '\0') + ".tif", 0), "");
    EXPECT_EQ(readKavParameters(dir.file("data.tif") + std::string(1, '\0'), 0), "");
    // Shows that data.tif itself is readable, so the empty result above is due to the NUL byte.
    EXPECT_EQ(readKavParameters(dir.file("data.tif"), 0), "shown");
}

// The directories in which tiffdump lists tag 65006 with a given text.
std::vector<int> directoriesListingTag(const std::string& dump, const std::string& text) {
    std::vector<int> found;
    std::istringstream lines(dump);
    std::string line;
    int directory = -1;
    while (std::getline(lines, line)) {
        // rfind with position 0 matches only at the start of the line. The number follows the ten
        // characters of "Directory ", and stoi stops at the first non-digit. The length listed for
        // a tag includes the closing NUL, so "first" is looked for as 6<first.
        if (line.rfind("Directory ", 0) == 0) {
            directory = std::stoi(line.substr(10));
        } else if (line.rfind(
                       "65006 (0xfdee) ASCII (2) " + std::to_string(text.size() + 1) + "<" + text,
                       0) == 0) {
            found.push_back(directory);
        }
    }
    return found;
}

TEST(ReadKavParameters, TiffdumpShowsTheTagWhereTheReaderFindsIt) {
    TempDir dir;
    const std::string path = dir.file("three.tif");
    kav::test::writeTiff(path, {"first", std::nullopt, "third"});
    const std::string dump = kav::test::checkedCommandOutput("tiffdump " + kav::test::quoted(path));
    for (const std::string text : {"first", "third"}) {
        SCOPED_TRACE(text);
        std::vector<int> readerFound;
        for (unsigned int ifd = 0; ifd < 3; ++ifd) {
            if (readKavParameters(path, ifd) == text) readerFound.push_back(static_cast<int>(ifd));
        }
        EXPECT_EQ(readerFound, directoriesListingTag(dump, text)) << dump;
        // Two empty lists would also be equal, so the text must have been found in exactly one
        // directory.
        EXPECT_EQ(readerFound.size(), 1u);
    }
    EXPECT_EQ(readKavParameters(path, 1), "");
}

// exiftool, told about the tag by a user-defined configuration, writes it
// into directories 0 and 1 of a file that did not have it.
TEST(ReadKavParameters, ReadsTheTagWrittenByExiftool) {
    TempDir dir;
    const std::string config = dir.file("kav.config");
    // The configuration is a Perl file, which must end with a true value: hence the closing 1;.
    kav::test::writeFile(config,
                         "%Image::ExifTool::UserDefined = (\n"
                         "  'Image::ExifTool::Exif::Main' => {\n"
                         "    0xfdee => { Name => 'KavInfoParam', Writable => 'string' },\n"
                         "  },\n"
                         ");\n1;\n");
    const std::string path = dir.file("exif.tif");
    kav::test::writeTiff(path, {std::nullopt, std::nullopt});
    // Both directories start without the tag, so the texts read later can only be exiftool's.
    ASSERT_EQ(readKavParameters(path, 0), "");
    kav::test::checkedCommandOutput(
        "exiftool -config " + kav::test::quoted(config) +
        " -q -overwrite_original '-IFD0:KavInfoParam=written by exiftool'"
        " '-IFD1:KavInfoParam={\"LastProcessedIndex\":1}' " +
        kav::test::quoted(path));
    expectReads({{path, 0, "written by exiftool"},
                 {path, 1, R"({"LastProcessedIndex":1})"},
                 {path, 2, ""}});
}

}  // namespace
}  // namespace kav
