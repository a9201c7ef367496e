/*
 * Runs one table of directory entries through readSmallRegularFile and isSmallRegularFile. Each
 * case makes its entry in a shared TempDir, then the test compares the content or the refusal with
 * what the table says. Both functions must agree on which entries are acceptable and on the
 * problem text, except that isSmallRegularFile gives no text for an entry that is not there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filesystem/SmallFile.h"
#include "filesystem/TempDir.h"

namespace kav::filesystem {
namespace {

using kav::test::writeFile;

// Every kind of entry a small file's name may stand for: what is read, or why nothing is, told
// at once (a FIFO without a writer and the endless devices included) and the same by both
// functions.
TEST(SmallFile, ReadsRegularFilesOfBoundedSizeAndRefusesEverythingElse) {
    kav::test::TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::optional<std::string> content;  // none: refused
        std::string problem;                 // as both functions say it
        // False for the missing name and the dangling link: isSmallRegularFile still returns false
        // for them, but with an empty problem.
        bool present;                        // isSmallRegularFile names a problem
    };
    // The limit is inclusive: exactly kMaximumSmallFileBytes is read in full, and one byte more is
    // refused.
    const std::string largest(kMaximumSmallFileBytes, 'j');
    std::vector<Case> cases = {
        {"regular", [](const std::string& p) { writeFile(p, "{\"a\": 1}"); }, "{\"a\": 1}", "",
         true},
        {"empty", [](const std::string& p) { writeFile(p, ""); }, "", "", true},
        {"the largest", [&](const std::string& p) { writeFile(p, largest); }, largest, "", true},
        {"one byte more", [&](const std::string& p) { writeFile(p, largest + "j"); }, std::nullopt,
         "larger than 4 MB", true},
        {"link to a regular file",
         [&](const std::string& p) {
             writeFile(dir.file("target"), "linked");
             std::filesystem::create_symlink(dir.file("target"), p);
         },
         "linked", "", true},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         std::nullopt, "not a regular file", true},
        {"link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         std::nullopt, "not a regular file", true},
        {"link to /dev/urandom",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/urandom", p); },
         std::nullopt, "not a regular file", true},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, std::nullopt,
         "not a regular file", true},
        {"link to itself", [](const std::string& p) { std::filesystem::create_symlink(p, p); },
         std::nullopt, "Too many levels of symbolic links", true},
        {"dangling link",
         [&](const std::string& p) { std::filesystem::create_symlink(dir.file("none"), p); },
         std::nullopt, "No such file or directory", false},
        {"missing", [](const std::string&) {}, std::nullopt, "No such file or directory", false},
    };
    // Root can read a file whatever its mode, so this case holds only for other users.
    if (::geteuid() != 0) {
        cases.push_back({"unreadable",
                         [](const std::string& p) {
                             writeFile(p, "secret");
                             ::chmod(p.c_str(), 0);
                         },
                         std::nullopt, "Permission denied", true});
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Numbered names are used because the case names contain slashes, as in "link to
        // /dev/zero"; they also stay clear of "target" and "none".
        const std::string path = dir.file("entry" + std::to_string(i));
        c.make(path);
        // Starts with text in it, so a successful read must clear it and not merely leave it
        // alone.
        std::string problem = "not cleared";
        const std::optional<std::string> content = readSmallRegularFile(path, problem);
        EXPECT_EQ(content, c.content);
        EXPECT_EQ(problem, c.problem);
        // The problem string still holds the first function's text. For a missing entry that is
        // "No such file or directory", which this call has to replace with an empty string.
        EXPECT_EQ(isSmallRegularFile(path, problem), c.content.has_value());
        EXPECT_EQ(problem, c.present ? c.problem : "");
    }
}

}  // namespace
}  // namespace kav::filesystem
