// File operations and the percentage mapping; failures are reported by the result and an error
// line, writes are atomic.

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "TempDir.h"
#include "platform/FileUtils.h"
#include "platform/Percentages.h"

namespace fs = boost::filesystem;

namespace {

// Captures the default logger's lines.
class FileUtilsTest : public ::testing::Test {
protected:
    // Replaces the process-wide default logger, which the tested functions write to. The pattern
    // puts the level in front, so an error line starts with "[error] ".
    void SetUp() override {
        previous = spdlog::default_logger();
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
        sink->set_pattern("[%l] %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    }
    // Runs after a failed assertion as well. The sink holds a reference to `log`, so the default
    // logger must be switched back before the fixture and its stream are destroyed.
    void TearDown() override { spdlog::set_default_logger(previous); }

    // Returns everything logged since SetUp, not just the latest line; checks for an empty log
    // therefore have to come before the calls that log.
    std::string logged() const { return log.str(); }

    std::shared_ptr<spdlog::logger> previous;
    std::ostringstream log;
    TempDir folder;
};

// Both directions clamp to the range. For example, 0 in -100..100 is 100/200, so 50 percent, and
// 25 percent of 0..8 is 2. A range with equal ends gives 0 instead of dividing by zero.
TEST(PercentagesTest, Table) {
    struct Case {
        double value, minimum, maximum, percents;
    } toPercents[] = {
        {5, 0, 10, 50}, {-3, 0, 10, 0}, {12, 0, 10, 100}, {0, -100, 100, 50}, {4, 4, 4, 0}};
    for (const Case& c : toPercents)
        EXPECT_DOUBLE_EQ(dav::recalcValueToPercents(c.value, c.minimum, c.maximum), c.percents);
    struct Back {
        double percents, minimum, maximum, value;
    } toValue[] = {{150, -100, 100, 100}, {-20, 0, 10, 0}, {50, -100, 100, 0}, {25, 0, 8, 2}};
    for (const Back& c : toValue)
        EXPECT_DOUBLE_EQ(dav::recalcPercentsToValue(c.percents, c.minimum, c.maximum), c.value);
}

TEST_F(FileUtilsTest, WriteCreatesTheFolderAndReplacesTheFile) {
    const fs::path target = folder.path / "a" / "b";
    // Neither a nor b exists yet, so both levels have to be created. The wide name must arrive on
    // disk as UTF-8, since the next line opens the file by its narrow name.
    ASSERT_TRUE(dav::file::writeFile(L"Préset ✓.json", target, "first"));
    EXPECT_EQ(readFile(target / "Préset ✓.json"), "first");
    ASSERT_TRUE(dav::file::writeFile(L"Préset ✓.json", target, "second, longer"));
    EXPECT_EQ(readFile(target / "Préset ✓.json"), "second, longer");
    // One entry after two writes: the second replaced the first file and no temporary file stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 1);
}

TEST_F(FileUtilsTest, FailedWriteIsReportedAndLeavesNoTrace) {
    // A folder that cannot be created: its parent is a file.
    writeFileDirectly(folder.path / "file", "x");
    EXPECT_FALSE(dav::file::writeFile(L"n.json", folder.path / "file" / "sub", "text"));
    EXPECT_NE(logged().find("doesn't exists!"), std::string::npos);
    // A target that cannot be replaced (a folder of that name).
    fs::create_directories(folder.path / "taken.json" / "inside");
    // A file cannot be renamed over a folder, so the write fails at its last step, when the new
    // text may already be on disk under another name.
    EXPECT_FALSE(dav::file::writeFile(L"taken.json", folder.path, "text"));
    EXPECT_TRUE(fs::is_directory(folder.path / "taken.json" / "inside"));
    // The two entries are "file" and "taken.json"; a third would be a leftover of the failed
    // write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
}

// A write cut short (here by a file-size limit, as a full disk would) leaves the previous file
// exactly as it was instead of a truncated one.
TEST_F(FileUtilsTest, InterruptedWriteKeepsThePreviousFile) {
    const std::string old = "previous settings";
    writeFileDirectly(folder.path / "settings.json", old);
    const std::string big(4096, 'x');
    // The file-size limit applies to a whole process and cannot be raised again without
    // privileges, so it is set in a child and the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which kills the process by default. When it is
        // ignored, the write call fails with an error instead, and writeFile has the chance to
        // report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes against a text of 4096, so the write is cut off part way.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips destructors and exit handlers, so the child does not tear down its copy of
        // the fixture or finish the test run a second time. The exit code carries the result to
        // the parent: 1 means that writeFile returned false.
        _exit(dav::file::writeFile(L"settings.json", folder.path, big.c_str()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Separates a child that ended by itself from one killed by a signal, for which WEXITSTATUS
    // has no meaning.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write must be reported";
    EXPECT_EQ(readFile(folder.path / "settings.json"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

TEST_F(FileUtilsTest, Rename) {
    writeFileDirectly(folder.path / "old.json", "content");
    EXPECT_TRUE(dav::file::renameFile(L"old.json", L"new.json", folder.path));
    EXPECT_EQ(readFile(folder.path / "new.json"), "content");
    EXPECT_FALSE(fs::exists(folder.path / "old.json"));

    EXPECT_FALSE(dav::file::renameFile(L"missing.json", L"other.json", folder.path));
    // A missing source file returns false without a log line, while a missing folder is logged.
    // This check has to stand before the next call, because the log only grows.
    EXPECT_EQ(logged(), "");
    EXPECT_FALSE(dav::file::renameFile(L"a", L"b", folder.path / "nowhere"));
    EXPECT_NE(logged().find((folder.path / "nowhere").string() + " doesn't exists!"),
              std::string::npos);
}

TEST_F(FileUtilsTest, RemoveLogsTheFullPath) {
    writeFileDirectly(folder.path / "x.json", "");
    EXPECT_TRUE(dav::file::removeFile(L"x.json", folder.path));
    EXPECT_FALSE(fs::exists(folder.path / "x.json"));
    // The second removal finds nothing. That counts as a failure and is logged at error level with
    // the folder and the name joined.
    EXPECT_FALSE(dav::file::removeFile(L"x.json", folder.path));
    EXPECT_NE(logged().find("[error] " + (folder.path / "x.json").string() + " doesn't exists!"),
              std::string::npos);
}

TEST_F(FileUtilsTest, CopyFolderFiles) {
    const fs::path source = folder.path / "source", target = folder.path / "target";
    writeFileDirectly(source / "a.json", "A");
    writeFileDirectly(source / "b.json", "B");
    fs::create_directories(target);
    writeFileDirectly(target / "a.json", "old");

    // With copy_options::none an existing target is an error, so the a.json already there makes
    // the result false and keeps its old text.
    EXPECT_FALSE(dav::file::copyDirectoryFilesTo(source, target, fs::copy_options::none));
    EXPECT_EQ(readFile(target / "a.json"), "old");
    EXPECT_TRUE(
        dav::file::copyDirectoryFilesTo(source, target, fs::copy_options::overwrite_existing));
    EXPECT_EQ(readFile(target / "a.json"), "A");
    EXPECT_EQ(readFile(target / "b.json"), "B");

    fs::create_directories(source / "sub");
    // A subfolder in the source makes the result false, even with overwriting allowed. Only the
    // result is checked here, not which files were copied.
    EXPECT_FALSE(
        dav::file::copyDirectoryFilesTo(source, target, fs::copy_options::overwrite_existing));

    EXPECT_FALSE(
        dav::file::copyDirectoryFilesTo(folder.path / "none", target, fs::copy_options::none));
    EXPECT_NE(logged().find("Source directory does not exist or is not a directory."),
              std::string::npos);
    // The source exists this time, so the message must name the destination; each side has its own
    // wording.
    EXPECT_FALSE(
        dav::file::copyDirectoryFilesTo(source, folder.path / "none", fs::copy_options::none));
    EXPECT_NE(logged().find("Destination directory does not exist or is not a directory."),
              std::string::npos);
}

TEST_F(FileUtilsTest, CopyOneFileNeverOverwrites) {
    const fs::path source = folder.path / "source", target = folder.path / "target";
    writeFileDirectly(source / "p.json", "new");
    fs::create_directories(target);
    EXPECT_TRUE(dav::file::copyFileTo(L"p.json", source, target));
    EXPECT_EQ(readFile(target / "p.json"), "new");
    writeFileDirectly(source / "p.json", "newer");
    // The target now exists, so the copy is refused and "newer" does not arrive. There is no
    // option to overwrite here, unlike in copyDirectoryFilesTo.
    EXPECT_FALSE(dav::file::copyFileTo(L"p.json", source, target));
    EXPECT_EQ(readFile(target / "p.json"), "new");
}

TEST_F(FileUtilsTest, ListingTable) {
    // The names cover the matching rules. The search goes into subfolders, the extension is
    // compared with case, and only the last one counts, so c.json.bak is no .json file.
    for (const char* name : {"a.json", "sub/deep/a.json", "b.JSON", "c.json.bak", "d.txt", "noext"})
        writeFileDirectly(folder.path / name, "");
    // A folder is not listed even when its name matches, while a link to a regular file is listed
    // under its own name.
    fs::create_directories(folder.path / "folder.json");
    fs::create_symlink(folder.path / "a.json", folder.path / "link.json");
    struct Case {
        std::string extension;
        std::vector<std::string> expected;
    } cases[] = {
        {".json", {"a.json", "link.json", "sub/deep/a.json"}},
        {".JSON", {"b.JSON"}},
        {"", {"a.json", "b.JSON", "c.json.bak", "d.txt", "link.json", "noext", "sub/deep/a.json"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found =
            dav::file::getFilesInFolderUsingBoost(folder.path, c.extension);
        std::vector<std::string> expected;
        for (const std::string& name : c.expected)
            expected.push_back((folder.path / name).string());
        // Directory iteration has no fixed order, so both lists are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << "extension '" << c.extension << "'";
    }
    // A missing folder and a path that is a file both give an empty list, which looks the same as
    // a folder without matches.
    EXPECT_TRUE(dav::file::getFilesInFolderUsingBoost(folder.path / "none", "").empty());
    EXPECT_TRUE(dav::file::getFilesInFolderUsingBoost(folder.path / "d.txt", "").empty());
}

}  // namespace

namespace {

TEST_F(FileUtilsTest, ContentsUpToTheFirstZero) {
    // The length of 7 is needed to get the zero byte and "def" into the file; built from the
    // literal alone, the string would end after "abc".
    writeFileDirectly(folder.path / "text", std::string("abc\0def", 7));
    writeFileDirectly(folder.path / "empty", "");
    const auto text = dav::file::getFileContents(folder.path / "text");
    ASSERT_TRUE(text.has_value());
    // Built from data and length, so anything kept beyond the zero byte would show up in the
    // comparison.
    EXPECT_EQ(std::string(text->data(), text->length()), "abc");
    const auto empty = dav::file::getFileContents(folder.path / "empty");
    // An empty file is a success with length 0. Only a failed read, as for a missing file or a
    // folder, gives no value, so callers must test the optional and not the length.
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_FALSE(dav::file::getFileContents(folder.path / "missing").has_value());
    EXPECT_FALSE(dav::file::getFileContents(folder.path).has_value());
}

}  // namespace
