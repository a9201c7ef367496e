#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "filesystem/AtomicFile.h"
#include "filesystem/FSException.h"
#include "filesystem/TempDir.h"
#include "filesystem/TemporaryFile.h"
#include "filesystem/TemporaryRegistry.h"

namespace kav::filesystem {
namespace {

using kav::test::readFile;
using kav::test::writeFile;

class TemporaryFileTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return dir.file(name); }

    std::set<std::string> entries() const { return dir.entries(); }

    kav::test::TempDir dir;
};

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A process id that no longer runs: a child that has ended and been reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Names of up to 255 bytes, the longest a name may be, are written; the temporary file's name
// keeps its short form whatever the target's length.
TEST_F(TemporaryFileTest, TargetsWithTheLongestLegalNamesAreWritten) {
    struct Case {
        std::string name;
        std::string temporaryName;  // a regular expression
    };
    for (const Case& c :
         {Case{std::string(216, 'p') + ".jpg", R"(\.kav-[0-9]+-[0-9]+\.tmp\.jpg)"},
          Case{std::string(250, 'p') + ".tiff", R"(\.kav-[0-9]+-[0-9]+\.tmp\.tiff)"},
          Case{std::string(255, 'p'), R"(\.kav-[0-9]+-[0-9]+\.tmp)"},
          Case{"p." + std::string(253, 'e'), R"(\.kav-[0-9]+-[0-9]+\.tmp)"}}) {
        SCOPED_TRACE(c.name.size());
        writeFile(at(c.name), "old");
        std::string handed;
        EXPECT_TRUE(replaceFile(at(c.name), [&](const std::string& newFile) {
            handed = std::filesystem::path(newFile).filename().string();
            writeFile(newFile, "new");
            return true;
        }));
        EXPECT_TRUE(std::regex_match(handed, std::regex(c.temporaryName))) << handed;
        EXPECT_EQ(readFile(at(c.name)), "new");
        EXPECT_EQ(entries(), std::set<std::string>{c.name});
        std::filesystem::remove(at(c.name));
    }
}

// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE during a write remove the temporary files, the
// writer's own nested one too, and end the process as the signal does; the target keeps its old
// content.
TEST_F(TemporaryFileTest, ATerminatingSignalRemovesTheTemporaryFiles) {
    writeFile(at("result.jpg"), "old");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        SCOPED_TRACE(signal);
        const pid_t child = ::fork();
        if (child == 0) {
            // SIGQUIT's own action would write a core file.
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            replaceFile(at("result.jpg"), [&](const std::string& newFile) {
                TemporaryFile nested(newFile);
                writeFile(nested.path(), "half of the pixels");
                ::raise(signal);
                return true;
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(readFile(at("result.jpg")), "old");
        EXPECT_EQ(entries(), std::set<std::string>{"result.jpg"});
    }
}

// Threads stopped between recording a temporary file and learning that its open ended (here the
// file was made, and the threads then wait for ever): a terminating signal on another thread, or
// one signal on each of two such threads, whose handlers then wait for each other's open. The
// wait ends: the files recorded are removed and the process ends on its signal.
TEST_F(TemporaryFileTest, AHandlerWaitsForOpensOnOtherThreadsOnlyAMoment) {
    struct Case {
        const char* what;
        int stalled;            // threads between recording and opening
        bool signalOnStalled;   // SIGINT, SIGTERM on the stalled threads; else SIGTERM elsewhere
        std::set<int> endings;  // the signals that may end the process
    };
    for (const Case& c :
         {Case{"a signal while another thread opens", 1, false, {SIGTERM}},
          Case{"a signal on each of two threads that open", 2, true, {SIGINT, SIGTERM}}}) {
        SCOPED_TRACE(c.what);
        const pid_t child = ::fork();
        if (child == 0) {
            std::atomic<int> recorded{0};
            std::vector<pid_t> threadIds(static_cast<std::size_t>(c.stalled));
            std::vector<std::thread> threads;
            for (int i = 0; i < c.stalled; ++i) {
                threads.emplace_back([&, i] {
                    const std::string path = at("stalled-" + std::to_string(i) + ".tif");
                    temporaries::remember(AT_FDCWD, path.c_str());
                    writeFile(path, "made, its thread not yet told");
                    threadIds[static_cast<std::size_t>(i)] = ::gettid();
                    ++recorded;
                    for (;;) ::pause();
                });
            }
            while (recorded.load() < c.stalled) std::this_thread::yield();
            if (c.signalOnStalled) {
                ::tgkill(::getpid(), threadIds[0], SIGINT);
                ::tgkill(::getpid(), threadIds[1], SIGTERM);
            } else {
                ::raise(SIGTERM);
            }
            for (;;) ::pause();
        }
        int status = 0;
        pid_t ended = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the handlers still waited after 20 s";
        }
        EXPECT_TRUE(WIFSIGNALED(status) && c.endings.count(WTERMSIG(status)) == 1) << status;
        EXPECT_EQ(entries(), std::set<std::string>{});
        for (const std::string& name : entries()) std::filesystem::remove(at(name));
    }
}

// The target's folder moved while the result is written (the writer moves it, as a user renaming
// the folder meanwhile would): no temporary file is left in the moved folder, the writer's own
// nested one neither, and the old target stays as it was. With nothing at the folder's old path
// the replace fails naming the target; a folder made there again gets the result.
TEST_F(TemporaryFileTest, AFolderMovedDuringTheWriteKeepsNoTemporaryFile) {
    struct Case {
        const char* what;
        bool nested;     // the writer writes a temporary file of its own, as image writers do
        bool madeAgain;  // a new folder is made at the old path before the write ends
        bool replaced;   // the result reaches the new folder
    };
    for (const Case& c : {Case{"written directly", false, false, false},
                          Case{"through the writer's own file", true, false, false},
                          Case{"a folder made again at the old path", false, true, true}}) {
        SCOPED_TRACE(c.what);
        const std::string folder = at("photos");
        const std::string moved = at("moved");
        std::filesystem::create_directory(folder);
        writeFile(folder + "/result.jpg", "old");
        bool written = false;
        std::string failure;
        try {
            written = replaceFile(folder + "/result.jpg", [&](const std::string& newFile) {
                if (c.nested) {
                    TemporaryFile own(newFile);
                    writeFile(own.path(), "half of the pixels");
                    std::filesystem::rename(folder, moved);
                    try {
                        own.renameTo(newFile);
                    } catch (const FSException& error) {
                        failure = error.what();
                        return false;
                    }
                    return true;
                }
                std::ofstream stream(newFile, std::ios::binary | std::ios::in | std::ios::out);
                stream << "half of the pixels";
                stream.flush();
                std::filesystem::rename(folder, moved);
                if (c.madeAgain) std::filesystem::create_directory(folder);
                stream << ", then the rest";
                return static_cast<bool>(stream.flush());
            });
        } catch (const FSException& error) {
            failure = error.what();
        }
        EXPECT_EQ(written, c.replaced) << failure;
        const std::set<std::string> left =
            c.madeAgain ? std::set<std::string>{"moved", "photos"} : std::set<std::string>{"moved"};
        EXPECT_EQ(dir.entries(), left);
        EXPECT_EQ(namesIn(moved), std::set<std::string>{"result.jpg"});
        EXPECT_EQ(readFile(moved + "/result.jpg"), "old");
        if (c.replaced) {
            EXPECT_EQ(namesIn(folder), std::set<std::string>{"result.jpg"});
            EXPECT_EQ(readFile(folder + "/result.jpg"), "half of the pixels, then the rest");
        } else {
            EXPECT_NE(failure.find(folder + "/"), std::string::npos) << failure;
        }
        std::filesystem::remove_all(moved);
        std::filesystem::remove_all(folder);
    }
}

// A program whose own SIGHUP handler lets it go on after the signal: the temporary file is
// removed, and no new one is made afterwards, since a file made then could outlive the process.
TEST_F(TemporaryFileTest, NoTemporaryFileIsMadeOnceATerminatingSignalArrived) {
    // The program's handler must come first, as it would in a program that installs it at start.
    struct sigaction current {};
    ::sigaction(SIGHUP, nullptr, &current);
    if ((current.sa_flags & SA_SIGINFO) != 0)
        GTEST_SKIP() << "an earlier case of this process installed the handlers; run it alone";
    const std::string problems = kav::test::inChild([&]() -> std::string {
        struct sigaction own {};
        own.sa_handler = [](int) {};
        ::sigemptyset(&own.sa_mask);
        ::sigaction(SIGHUP, &own, nullptr);
        {
            TemporaryFile first(at("result.tif"));
            ::raise(SIGHUP);
            if (std::filesystem::exists(first.path())) return "the first file stayed";
        }
        try {
            TemporaryFile second(at("result.tif"));
            return "a file was made after the signal: " + second.path();
        } catch (const FSException& error) {
            const std::string text = error.what();
            if (text.find("ending on a signal") == std::string::npos) return text;
        }
        return {};
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(entries(), std::set<std::string>{});
}

// What a process killed outright (SIGKILL) left is removed by the next save into the folder of a
// file with the same extension; the files of processes that still run, this one included, those
// for other extensions and names of other forms stay, look-alikes too.
TEST_F(TemporaryFileTest, TheNextSaveRemovesWhatEndedProcessesLeft) {
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    const std::set<std::string> staleJpeg = {".kav-" + ended + "-0.tmp.jpg",
                                             ".kav-" + ended + "-12.tmp.jpg"};
    const std::set<std::string> staleBare = {".kav-" + ended + "-12.tmp"};
    const std::set<std::string> kept = {".kav-" + running + "-0.tmp.jpg",
                                        ".kav-" + self + "-99999.tmp",
                                        ".kav-" + ended + "-0.tmp.jpg.bak",
                                        ".kav-" + ended + "-3.tmp.txt",
                                        ".kav-" + ended + "-1.tmp.JPG",
                                        ".kav-" + ended + "-1.tmp.tif",
                                        ".kav-0" + ended + "-1.tmp.jpg",
                                        ".kav-" + ended + "-01.tmp.jpg",
                                        ".kav-" + ended + ".tmp",
                                        ".kav-99999999999-0.tmp",
                                        ".kav-4194304-4.tmp",
                                        ".photo.jpg.qel-Ab12Cd",
                                        "photo.jpg"};
    for (const auto* names : {&staleJpeg, &staleBare})
        for (const std::string& name : *names) writeFile(at(name), "72 MB once");
    for (const std::string& name : kept) writeFile(at(name), "someone's");

    replaceFileContent(at("result.jpg"), "new");

    std::set<std::string> expected = kept;
    expected.insert(staleBare.begin(), staleBare.end());
    expected.insert("result.jpg");
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readFile(at("result.jpg")), "new");

    // A target without extension gets, and sweeps, names without one.
    replaceFileContent(at("LastEdit"), "{}");

    for (const std::string& name : staleBare) expected.erase(name);
    expected.insert("LastEdit");
    EXPECT_EQ(entries(), expected);
}

}  // namespace
}  // namespace kav::filesystem
