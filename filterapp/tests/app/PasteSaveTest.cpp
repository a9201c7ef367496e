// How the paste run writes its result: a TIFF holds the edit record written with its pixels in
// one pass, so that a disk that fills before the record leaves the old file whole; a file that
// holds what the result cannot keep (a second page, an alpha channel) is not replaced. Files made
// at test time, read back with libtiff's tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"

namespace {

using apptest::samplePath;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string checksum(const std::string& path) {
    return kavtest::runTool("sha256sum < " + quoted(path));
}

// Files in the home's root folder other than `keep`: what a run left behind.
std::vector<std::string> entriesBeside(const std::filesystem::path& folder,
                                       const std::vector<std::string>& keep) {
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && std::find(keep.begin(), keep.end(), name) == keep.end())
            others.push_back(name);
    }
    return others;
}

// The length tiffdump gives for the parameter tag of directory 0, or 0 without one.
std::size_t recordLength(const std::string& dump) {
    std::smatch match;
    static const std::regex tag(R"(65006 \(0xfdee\) ASCII \(2\) (\d+)<)");
    return std::regex_search(dump, match, tag) ? std::stoul(match[1]) : 0;
}

TEST(PasteSave, ATiffResultHoldsTheEditRecordWrittenWithItsPixels) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    const std::string output = home.path("edited.tif").string();
    const kavtest::ProgramResult result =
        home.paste(program, samplePath("coffee.jpg"), samplePath(program.editSample), output);
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string dump = kavtest::runTool("tiffdump " + quoted(output));
    EXPECT_GT(recordLength(dump), 100U) << dump;
    EXPECT_EQ(dump.find("Directory 1"), std::string::npos) << dump;
    const std::string info = kavtest::runTool("tiffinfo " + quoted(output));
    EXPECT_NE(info.find("Image Width: 600 Image Length: 400"), std::string::npos) << info;
    EXPECT_NE(info.find("QelNonDestructiveData"), std::string::npos) << info;
    EXPECT_NE(info.find("QuillonParams"), std::string::npos) << info;
    EXPECT_EQ(result.output.find("The edit record could not be written"), std::string::npos)
        << result.output;
}

// The file may grow to a size above the TIFF without its record and below the TIFF with it (a
// disk that fills between the two, made with a limit on the size of the files the run writes):
// the run fails with 253 and the file it was to replace is as it was.
TEST(PasteSave, ADiskFullBeforeTheRecordLeavesTheOldFileAndEndsWith253) {
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::quillonProgram();
    const std::string params = samplePath(program.editSample);
    const std::string whole = home.path("whole.tif").string();
    ASSERT_EQ(home.paste(program, samplePath("coffee.jpg"), params, whole).status, 0);
    const std::size_t size = std::filesystem::file_size(whole);
    const std::size_t record = recordLength(kavtest::runTool("tiffdump " + quoted(whole)));
    ASSERT_GT(record, 100U);

    const std::string output = home.path("old.tif").string();
    kavtest::runTool("convert -size 64x64 xc:orange " + quoted(output));
    const std::string before = checksum(output);
    // SIGXFSZ ignored: a write beyond the limit fails with EFBIG as on a full disk.
    const std::size_t limit = size - record / 2;
    int status = -1;
    const std::string text = kavtest::runTool(
        "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(limit) + " " + quoted(program.path) +
            " --showUI 0 --paste --input " + quoted(samplePath("coffee.jpg")) + " --params " +
            quoted(params) + " --output " + quoted(output),
        &status);
    EXPECT_EQ(status, 253) << text;
    EXPECT_EQ(text.find("pasted to"), std::string::npos) << text;
    EXPECT_EQ(checksum(output), before);
    EXPECT_EQ(entriesBeside(home.root(), {"whole.tif", "old.tif"}), std::vector<std::string>{});
}

// A two-page TIFF and a TIFF with an alpha channel, pasted onto themselves: the result would keep
// neither the second page nor the alpha channel, so the file is not replaced, the run says why and
// ends with 253.
TEST(PasteSave, AFileTheResultCannotKeepWholeIsNotReplaced) {
    struct Case {
        const char* name;
        const char* magick;
        const char* reason;
        const char* stillThere;  // in tiffinfo's reading of the file after the run
    };
    const Case cases[] = {
        {"pages.tif", "-size 300x200 xc:orange xc:navy", "it holds 2 pages",
         "Image Width: 300 Image Length: 200"},
        {"alpha.tif", "-size 300x200 xc:orange -alpha set -channel A -evaluate set 40%",
         "it holds an alpha channel", "Extra Samples: 1<unassoc-alpha>"},
    };
    apptest::ProgramHome home;
    const apptest::Program& program = apptest::palvexProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = home.path(c.name).string();
        kavtest::runTool("convert " + std::string(c.magick) + " " + quoted(file));
        const std::string before = checksum(file);
        const std::string infoBefore = kavtest::runTool("tiffinfo " + quoted(file));
        ASSERT_NE(infoBefore.find(c.stillThere), std::string::npos) << infoBefore;

        const kavtest::ProgramResult result =
            home.paste(program, file, samplePath(program.editSample), file);
        EXPECT_EQ(result.status, 253) << result.output;
        EXPECT_NE(result.output.find(file + " is not replaced: " + c.reason), std::string::npos)
            << result.output;
        EXPECT_EQ(checksum(file), before);
        EXPECT_EQ(kavtest::runTool("tiffinfo " + quoted(file)), infoBefore);
    }
    EXPECT_EQ(entriesBeside(home.root(), {"pages.tif", "alpha.tif"}), std::vector<std::string>{});
}

}  // namespace
