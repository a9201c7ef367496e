#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "ChildProcess.h"
#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"
#include "filesystem/TempDir.h"
#include "support/Command.h"

namespace kav::filesystem {
namespace {

using kav::test::commandOutput;
using kav::test::quoted;
using kav::test::readFile;
using kav::test::writeFile;

class AtomicFileTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return dir.file(name); }

    std::set<std::string> entries() const { return dir.entries(); }

    // Permission bits as the independent `stat` tool reports them.
    static std::string modeOf(const std::string& path) {
        return commandOutput("stat -c %a " + quoted(path));
    }

    // The message of the FSException that `action` throws; empty when it throws none.
    template <typename Action>
    static std::string failure(Action action) {
        try {
            action();
        } catch (const FSException& e) {
            return e.what();
        }
        return {};
    }

    kav::test::TempDir dir;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndKeepsThePermissionBits) {
    for (const char* mode : {"640", "604", "755"}) {
        SCOPED_TRACE(mode);
        writeFile(at("settings.cfg"), "old content that is longer than the new one");
        ASSERT_EQ(::chmod(at("settings.cfg").c_str(), std::stoi(mode, nullptr, 8)), 0);

        replaceFileContent(at("settings.cfg"), "new");

        EXPECT_EQ(readFile(at("settings.cfg")), "new");
        EXPECT_EQ(modeOf(at("settings.cfg")), std::string(mode) + "\n");
        EXPECT_EQ(entries(), std::set<std::string>{"settings.cfg"});
    }
}

TEST_F(AtomicFileTest, ANewFileGetsTheModeThatTheUmaskAllows) {
    const mode_t previous = ::umask(027);
    replaceFileContent(at("LastEdit"), "{}");
    ::umask(previous);

    EXPECT_EQ(readFile(at("LastEdit")), "{}");
    EXPECT_EQ(modeOf(at("LastEdit")), "640\n");
}

TEST_F(AtomicFileTest, TheWriterGetsAFileBesideTheTargetWithItsExtension) {
    writeFile(at("photo.tif"), "old");
    std::string handed;
    EXPECT_TRUE(replaceFile(at("photo.tif"), [&](const std::string& newFile) {
        handed = newFile;
        EXPECT_EQ(readFile(at("photo.tif")), "old") << "the target changed before the rename";
        writeFile(newFile, "new");
        return true;
    }));
    const std::filesystem::path path(handed);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(dir.path()));
    EXPECT_EQ(path.extension(), ".tif");
    EXPECT_NE(path.filename(), "photo.tif");
    EXPECT_EQ(readFile(at("photo.tif")), "new");
}

// Image writers replace the file they are handed through a temporary file of their own; the
// replaced file's permission bits still end up on the result.
TEST_F(AtomicFileTest, AWriterThatPutsItsOwnFileAtThePathIsFollowed) {
    writeFile(at("result.jpg"), "old");
    ASSERT_EQ(::chmod(at("result.jpg").c_str(), 0600), 0);
    EXPECT_TRUE(replaceFile(at("result.jpg"), [&](const std::string& newFile) {
        writeFile(at("writer-own"), "new pixels");
        std::filesystem::rename(at("writer-own"), newFile);
        return true;
    }));
    EXPECT_EQ(readFile(at("result.jpg")), "new pixels");
    EXPECT_EQ(modeOf(at("result.jpg")), "600\n");
    EXPECT_EQ(entries(), std::set<std::string>{"result.jpg"});
}

TEST_F(AtomicFileTest, AWriterThatFailsOrThrowsLeavesTheTargetAndNoOtherFile) {
    writeFile(at("a.txt"), "kept");
    EXPECT_FALSE(replaceFile(at("a.txt"), [](const std::string& newFile) {
        writeFile(newFile, "half");
        return false;
    }));
    EXPECT_THROW(replaceFile(at("a.txt"),
                             [](const std::string& newFile) -> bool {
                                 writeFile(newFile, "half");
                                 throw std::runtime_error("encoder failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(readFile(at("a.txt")), "kept");
    EXPECT_EQ(entries(), std::set<std::string>{"a.txt"});
}

// Each with the system's error number where the system refused (0 where it did not), so that a
// caller can give the system's reason alone.
TEST_F(AtomicFileTest, WhatCannotBeReplacedIsReportedWithItsPath) {
    std::filesystem::create_directory(at("folder"));
    writeFile(at("plain"), "a file, not a folder");
    struct Case {
        std::string target;
        std::string expected;
        int systemError;
    };
    for (const Case& c :
         {Case{at("folder"), "Cannot replace \"" + at("folder") + "\": not a regular file", 0},
          Case{at("missing/file"),
               "Cannot create a file beside " + at("missing/file") + " as \"" + at("missing/.kav-"),
               ENOENT},
          Case{at("plain/file"), "Cannot read the state of \"" + at("plain/file") + "\"",
               ENOTDIR}}) {
        SCOPED_TRACE(c.target);
        bool called = false;
        int systemError = -1;
        std::string message;
        try {
            replaceFile(c.target, [&](const std::string&) { return called = true; });
        } catch (const FSException& e) {
            message = e.what();
            systemError = e.systemError();
        }
        EXPECT_EQ(message.substr(0, c.expected.size()), c.expected) << message;
        EXPECT_EQ(systemError, c.systemError) << message;
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(entries(), (std::set<std::string>{"folder", "plain"}));
}

// A target that is a symbolic link stays a link: the file it leads to, through a chain of links
// and into another folder too, gets the new content, through a new file made beside it. A link
// that leads to no file, or round in a loop, is refused and left as it was.
TEST_F(AtomicFileTest, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
    std::filesystem::create_directories(at("photos"));
    writeFile(at("photos/real.jpg"), "old photograph");
    std::filesystem::create_symlink("photos/real.jpg", at("link.jpg"));
    std::filesystem::create_symlink("link.jpg", at("chain.jpg"));
    std::filesystem::create_symlink(at("photos/real.jpg"), at("absolute.jpg"));
    std::filesystem::create_symlink("gone.jpg", at("dangling.jpg"));
    std::filesystem::create_symlink("dangling.jpg", at("to-dangling.jpg"));
    std::filesystem::create_symlink("loop-b.jpg", at("loop-a.jpg"));
    std::filesystem::create_symlink("loop-a.jpg", at("loop-b.jpg"));
    const std::set<std::string> names = {"photos",       "link.jpg",     "chain.jpg",
                                         "absolute.jpg", "dangling.jpg", "to-dangling.jpg",
                                         "loop-a.jpg",   "loop-b.jpg"};
    struct Case {
        std::string link;
        std::string failure;  // the message, empty when the file is replaced
    };
    for (const Case& c :
         {Case{"link.jpg", ""}, Case{"chain.jpg", ""}, Case{"absolute.jpg", ""},
          Case{"dangling.jpg",
               "Cannot replace \"" + at("dangling.jpg") +
                   "\": it is a symbolic link to \"gone.jpg\", which leads to no file"},
          Case{"to-dangling.jpg",
               "Cannot replace \"" + at("to-dangling.jpg") +
                   "\": it is a symbolic link to \"dangling.jpg\", which leads to no file"},
          Case{"loop-a.jpg", "Cannot read the state of \"" + at("loop-a.jpg") +
                                 "\": Too many levels of symbolic links"}}) {
        SCOPED_TRACE(c.link);
        const std::string before = std::filesystem::read_symlink(at(c.link)).string();
        std::string handed;
        const std::string message = failure([&] {
            replaceFile(at(c.link), [&](const std::string& newFile) {
                handed = newFile;
                writeFile(newFile, "new through " + c.link);
                return true;
            });
        });
        EXPECT_EQ(message, c.failure);
        EXPECT_TRUE(std::filesystem::is_symlink(at(c.link)));
        EXPECT_EQ(std::filesystem::read_symlink(at(c.link)).string(), before);
        if (c.failure.empty()) {
            EXPECT_EQ(std::filesystem::path(handed).parent_path(),
                      std::filesystem::canonical(at("photos")));
            EXPECT_EQ(readFile(at("photos/real.jpg")), "new through " + c.link);
        } else {
            EXPECT_EQ(handed, "");
        }
        EXPECT_EQ(entries(), names);
        std::set<std::string> photos;
        for (const auto& entry : std::filesystem::directory_iterator(at("photos")))
            photos.insert(entry.path().filename().string());
        EXPECT_EQ(photos, std::set<std::string>{"real.jpg"});
    }
    EXPECT_FALSE(std::filesystem::exists(at("gone.jpg")));
}

// A rename in a writable folder would replace a write-protected file; the user's protection is
// honoured instead. Run without root, for which permission bits mean nothing, in the test folder.
TEST_F(AtomicFileTest, AFileTheUserCannotWriteIsRefused) {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    writeFile(at("protected.xml"), "original");
    ASSERT_EQ(::chmod(at("protected.xml").c_str(), 0444), 0);

    const std::string problems = kav::test::inUnprivilegedChild(dir.path(), []() -> std::string {
        bool called = false;
        const std::string message = failure([&] {
            replaceFile("protected.xml", [&](const std::string&) { return called = true; });
        });
        std::string wrong;
        if (message != "Cannot replace \"protected.xml\": Permission denied") {
            wrong += "message: " + message + "\n";
        }
        if (called) wrong += "the writer ran\n";
        return wrong;
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(readFile(at("protected.xml")), "original");
    EXPECT_EQ(entries(), std::set<std::string>{"protected.xml"});
}

// A write cut short (here by the file-size limit, as a full disk would) is reported, and the
// target keeps its old content.
TEST_F(AtomicFileTest, AWriteCutShortIsReportedAndTheTargetKept) {
    writeFile(at("big.bin"), "old");
    const std::string problems = kav::test::inChild([&]() -> std::string {
        // Without this the kernel ends the process with SIGXFSZ instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
        const std::string message =
            failure([&] { replaceFileContent(at("big.bin"), std::string(100000, 'x')); });
        const std::string expected = "Cannot write \"" + at(".kav-");
        if (message.rfind(expected, 0) != 0 ||
            message.find("\": File too large") == std::string::npos) {
            return "message: " + message;
        }
        return {};
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(readFile(at("big.bin")), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"big.bin"});
}

}  // namespace
}  // namespace kav::filesystem
