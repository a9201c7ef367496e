/*
 * Checks LastEditController against real files: a saved dictionary comes back equal, unusable or
 * oversized files count as no last edit, and a refused or failed save leaves the earlier file as
 * it was. A controller needs its path from setLastEditFilePath before it can save or load. Results
 * are checked through the controller and by reading the bytes on disk, and several tests also
 * search the folder for left-over temporaries.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "filesystem/SmallFile.h"
#include "logic/LastEditController.h"
#include "logic/ValueJson.h"
#include "qelframework/ValueArray.h"

namespace kav::plugin::logic {
namespace {

namespace fs = std::filesystem;

class LastEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests in parallel processes apart. A killed run
        // may have left a folder of the same name, so it is cleared before it is made anew.
        m_root = fs::temp_directory_path() /
                 ("last-edit-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Files in the folder other than the last-edit file (left-over temporaries).
    static size_t strayFiles(const fs::path& folder, const fs::path& file) {
        size_t count = 0;
        for (const auto& item : fs::directory_iterator(folder)) {
            // The iterator yields the folder's path joined with the entry name, so the file must
            // be spelled with the same folder path to be left out of the count.
            count += item.path() != file ? 1 : 0;
        }
        return count;
    }

    fs::path m_root;
};

// The keys stand in another order here than in kTreeText, which pins the sorted order of the
// output. The name holds a two-byte UTF-8 letter that must be written as it is, not escaped.
const Qel::Dictionary kTree{
    {"Palvex", Qel::Value(Qel::Dictionary{{"Brightness", Qel::Value(12.5)},
                                          {"Name", Qel::Value("Sch\xc3\xb6n")}})},
    {"UIParams", Qel::Value(Qel::Dictionary{{"SelectedCpIds", Qel::Value(Qel::ValueArray{})}})},
    {"Active", Qel::Value(true)}};

const char* const kTreeText =
    "{\n  \"Active\": true,\n  \"Palvex\": {\n    \"Brightness\": 12.5,\n"
    "    \"Name\": \"Sch\xc3\xb6n\"\n  },\n  \"UIParams\": {\n    \"SelectedCpIds\": []\n  }\n}";

TEST_F(LastEdit, RoundTripCreatesTheFoldersAndWritesIndentedJson) {
    const fs::path file = m_root / "config" / "Qel" / "Palvex 3" / "LastEdit";
    LastEditController controller;
    controller.setLastEditFilePath(file.string());
    EXPECT_FALSE(controller.hasLastEditFile());
    ASSERT_TRUE(controller.saveLastEdit(kTree));
    EXPECT_TRUE(controller.hasLastEditFile());
    EXPECT_EQ(contents(file), kTreeText);
    EXPECT_EQ(strayFiles(file.parent_path(), file), 0U);

    const auto loaded = controller.loadLastEdit();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(*loaded == kTree);

    // A second save replaces the whole file.
    ASSERT_TRUE(controller.saveLastEdit(Qel::Dictionary{{"k", Qel::Value(-1)}}));
    // This text is shorter than the first one, so bytes left over from the earlier save would show
    // up here.
    EXPECT_EQ(contents(file), "{\n  \"k\": -1\n}");
    EXPECT_EQ(strayFiles(file.parent_path(), file), 0U);
}

TEST_F(LastEdit, UnusableFilesGiveNothing) {
    struct Case {
        std::string name;
        std::optional<std::string> text;  // none: no file
        bool exists;
    };
    std::string deep;
    // Runs one time more than the limit: the first pass gives {"k": 1} and each later pass wraps
    // it in another object, so the nesting is kMaximumJsonDepth + 1. The text is valid JSON and
    // fails on its depth alone.
    for (int level = 0; level <= kav::kMaximumJsonDepth; ++level) {
        deep = "{\"k\": " + deep + (deep.empty() ? "1}" : "}");
    }
    const Case cases[] = {{"missing", std::nullopt, false},
                          {"empty", std::string(), true},
                          {"array", std::string("[1, 2]"), true},
                          {"number", std::string("3"), true},
                          {"string", std::string("\"x\""), true},
                          {"truncated", std::string("{\n  \"k\": "), true},
                          {"too deep", deep, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = m_root / c.name;
        if (c.text) {
            write(file, *c.text);
        }
        LastEditController controller;
        controller.setLastEditFilePath(file.string());
        // Existence does not depend on the content: an empty or truncated file is reported as
        // present, yet loading it gives nothing. The array, number and string are valid JSON but
        // not an object at the top level.
        EXPECT_EQ(controller.hasLastEditFile(), c.exists);
        EXPECT_FALSE(controller.loadLastEdit().has_value());
    }
}

// What is not a regular file of at most the size limit is no last edit, told at once without
// waiting for a FIFO's writer or reading a device without end; a save does not replace it.
TEST_F(LastEdit, OtherKindsOfFilesAreNoLastEdit) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"link to the zero device",
         [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"link to itself", [](const fs::path& file) { fs::create_symlink(file, file); }},
        {"larger than 4 MB",
         [](const fs::path& file) {
             write(file, "{}");
             fs::resize_file(file, kav::filesystem::kMaximumSmallFileBytes + 1);
         }},
        {"folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = m_root / c.name;
        c.make(file);
        // symlink_status looks at the link itself; following the link to itself would end in an
        // error.
        const fs::file_type kind = fs::symlink_status(file).type();
        LastEditController controller;
        controller.setLastEditFilePath(file.string());
        EXPECT_FALSE(controller.hasLastEditFile());
        EXPECT_FALSE(controller.loadLastEdit().has_value());
        // True for the oversized file alone, the one regular file in the table: it cannot be
        // loaded, but a save may replace it. The FIFO, the links and the folder must refuse the
        // save and keep their kind.
        EXPECT_EQ(controller.saveLastEdit(kTree), kind == fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
    }
}

TEST_F(LastEdit, FolderOrUnsetPathIsNoLastEdit) {
    LastEditController unset;
    EXPECT_FALSE(unset.hasLastEditFile());
    EXPECT_FALSE(unset.saveLastEdit(kTree));
    EXPECT_FALSE(unset.loadLastEdit().has_value());

    LastEditController folder;
    folder.setLastEditFilePath(m_root.string());
    EXPECT_FALSE(folder.hasLastEditFile());
    EXPECT_FALSE(folder.loadLastEdit().has_value());
    EXPECT_FALSE(folder.saveLastEdit(kTree));
    EXPECT_TRUE(fs::is_directory(m_root));
}

TEST_F(LastEdit, ParentThatIsAFileRefusesTheSave) {
    write(m_root / "plain", "x");
    LastEditController controller;
    controller.setLastEditFilePath((m_root / "plain" / "LastEdit").string());
    EXPECT_FALSE(controller.saveLastEdit(kTree));
    EXPECT_EQ(contents(m_root / "plain"), "x");
}

// A tree that cannot be written (a text that is not UTF-8), or whose text would be too large to
// be read back, fails the save and leaves the earlier last edit whole.
TEST_F(LastEdit, FailedWriteKeepsTheEarlierFile) {
    const fs::path file = m_root / "LastEdit";
    LastEditController controller;
    controller.setLastEditFilePath(file.string());
    ASSERT_TRUE(controller.saveLastEdit(kTree));
    // Byte 0xff never occurs in UTF-8. The blob's characters alone reach kMaximumJsonBytes, so the
    // key, quotes and braces push the text past the limit.
    for (const Qel::Dictionary& refused :
         {Qel::Dictionary{{"bad", Qel::Value(std::string("\xff"))}},
          Qel::Dictionary{{"blob", Qel::Value(std::string(kav::kMaximumJsonBytes, 'x'))}}}) {
        EXPECT_FALSE(controller.saveLastEdit(refused));
        EXPECT_EQ(contents(file), kTreeText);
        EXPECT_EQ(strayFiles(m_root, file), 0U);
        EXPECT_TRUE(controller.loadLastEdit().has_value());
    }
}

// A save whose write fails half-way (the file-size limit is hit) reports the
// failure, removes its temporary file and leaves the earlier last edit whole.
TEST_F(LastEdit, InterruptedWriteNeverTruncatesTheFile) {
    const fs::path file = m_root / "LastEdit";
    {
        LastEditController controller;
        controller.setLastEditFilePath(file.string());
        ASSERT_TRUE(controller.saveLastEdit(kTree));
    }
    Qel::Dictionary large;
    large.SetValueForKey("blob", Qel::Value(std::string(1 << 20, 'x')));
    // The limit is lowered in a child because it holds for a whole process, and a lowered hard
    // limit cannot be raised again without privileges.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Lower the file-size limit so that the write fails with the file part-written.
        struct rlimit limit {};
        // 4096 bytes is far below the 1048576 characters of the blob. SIGXFSZ must be ignored
        // before the limit applies: its default action would kill the child, whereas an ignored
        // signal lets the write return an error.
        limit.rlim_cur = limit.rlim_max = 4096;
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the result to the parent: 0 when the save reported failure, 1 when
        // it reported success. _exit skips the exit handlers and stream buffers inherited from the
        // test process.
        LastEditController controller;
        controller.setLastEditFilePath(file.string());
        ::_exit(controller.saveLastEdit(large) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(contents(file), kTreeText);
    EXPECT_EQ(strayFiles(m_root, file), 0U);
    LastEditController reader;
    reader.setLastEditFilePath(file.string());
    EXPECT_TRUE(reader.loadLastEdit().has_value());
}

}  // namespace
}  // namespace kav::plugin::logic
