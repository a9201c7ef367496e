/*
 * Runs the file operations and the directory listing on real files in a temporary folder and
 * checks them against independent views such as std::filesystem, shell commands and plain reads.
 * The fixture supplies a folder per test; at() builds a name inside it, p() turns that into a
 * Path, and failure() turns a thrown FSException into text so that messages can be compared.
 * Permission checks run in a forked child without root. It hands its findings back as text,
 * because a gtest failure recorded in the child would stay in the child's memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "debug/Log.h"
#include "filesystem/DirectoryIterator.h"
#include "filesystem/FileOperations.h"
#include "filesystem/PathText.h"
#include "filesystem/TempDir.h"
#include "support/AssertionCapture.h"
#include "support/Command.h"

namespace kav::filesystem {
namespace {

using kav::test::readFile;
using kav::test::TempDir;
using kav::test::writeFile;

Path p(const std::string& text) { return Path(text.c_str()); }

using kav::test::commandOutput;
using kav::test::inUnprivilegedChild;

bool startsWith(const std::string& text, const std::string& prefix) {
    // compare() cuts the count to the length of the text, so a text shorter than the prefix simply
    // compares unequal: "ab" against "abc" gives false.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The length test has to come first: the sizes are unsigned, so for a shorter text the
    // subtraction would wrap round and compare() would throw std::out_of_range.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The message of the FSException that `call` throws, or "" when none.
template <typename Call>
std::string failure(Call call) {
    // Only FSException is caught. Any other exception passes through and fails the test, so a
    // message got here also proves the type.
    try {
        call();
    } catch (const FSException& error) {
        return error.what();
    }
    return "";
}

class FileOperationsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so tests can reuse names such as "f" or
    // "tree" without meeting each other's files.
    TempDir dir;
    std::string at(const std::string& name) const { return dir.file(name); }
};

TEST_F(FileOperationsTest, FoldersAreCreatedWithTheirParentsAndRemovedWithTheirContents) {
    // Neither x nor x/y exists yet, so this call must create the parents too.
    createDirectory(p(at("x/y/z")));
    createDirectories(p(at("x/y/z")));  // already there: no error
    createDirectories(p(at("x/w")));
    writeFile(at("x/y/z/file"), "data");
    EXPECT_TRUE(isDirectory(p(at("x/y/z"))));
    EXPECT_TRUE(exists(p(at("x/y/z/file"))));
    remove(p(at("x")));
    EXPECT_FALSE(std::filesystem::exists(at("x")));
    remove(p(at("x")));  // missing: no error
    // A regular file in the parent's place makes the creation fail even for root, whom permission
    // bits would not stop.
    writeFile(at("blocker"), "");
    EXPECT_TRUE(startsWith(failure([&] { createDirectory(p(at("blocker/sub"))); }),
                           "\"" + at("blocker/sub") + "\" "));
}

TEST_F(FileOperationsTest, SizesAndEmptiness) {
    writeFile(at("five"), "12345");
    writeFile(at("empty"), "");
    createDirectory(p(at("folder")));
    EXPECT_EQ(size(p(at("five"))), 5u);
    EXPECT_TRUE(isDirectoryEmpty(p(at("folder"))));
    // A regular file is accepted as well: zero bytes count as empty, the five bytes of the next
    // case do not.
    EXPECT_TRUE(isDirectoryEmpty(p(at("empty"))));
    EXPECT_FALSE(isDirectoryEmpty(p(at("five"))));
    EXPECT_FALSE(isDirectoryEmpty(p(dir.path())));
    EXPECT_FALSE(isDirectory(p(at("five"))));
    // A missing path is a plain false here, whereas size() and isDirectoryEmpty() below must throw
    // for it.
    EXPECT_FALSE(isDirectory(p(at("missing"))));
    for (const std::string& name : {std::string("folder"), std::string("missing")}) {
        EXPECT_TRUE(startsWith(failure([&] { size(p(at(name))); }), "\"" + at(name) + "\" "))
            << name;
    }
    EXPECT_TRUE(startsWith(failure([&] { isDirectoryEmpty(p(at("missing"))); }),
                           "\"" + at("missing") + "\" "));
}

TEST_F(FileOperationsTest, MoveRenamesFilesAndFolders) {
    writeFile(at("a"), "content");
    move(p(at("a")), p(at("b")));
    EXPECT_EQ(readFile(at("b")), "content");
    createDirectory(p(at("d1/inner")));
    move(p(at("d1")), p(at("d2")));
    EXPECT_TRUE(isDirectory(p(at("d2/inner"))));
    const std::string message = failure([&] { move(p(at("none")), p(at("c"))); });
    EXPECT_TRUE(startsWith(message, "src \"" + at("none") + "\" dst \"" + at("c") + "\" "))
        << message;
}

TEST_F(FileOperationsTest, CopyNeverOverwrites) {
    std::string content;
    // 7 has no common factor with 256, so the bytes run through all 256 values, zero and newline
    // included. A copy that treated the data as text would show up in the comparison.
    for (int i = 0; i < 10000; ++i) {
        content += static_cast<char>(i * 7);
    }
    writeFile(at("src"), content);
    EXPECT_TRUE(copyFile(p(at("src")), p(at("dst"))));
    // cmp prints nothing for equal files and echo runs only when cmp succeeds, so the output is
    // exactly "same" and a newline. A difference or a missing file gives other text.
    EXPECT_EQ(commandOutput("cmp " + at("src") + " " + at("dst") + " && echo same"), "same\n");

    writeFile(at("existing"), "keep");
    const std::string message = failure([&] { copyFile(p(at("src")), p(at("existing"))); });
    EXPECT_EQ(message,
              "src \"" + at("src") + "\" dst \"" + at("existing") + "\" Couldn't copy file");
    EXPECT_EQ(readFile(at("existing")), "keep");
    EXPECT_TRUE(
        endsWith(failure([&] { copyFile(p(at("missing")), p(at("x"))); }), " Couldn't copy file"));
}

TEST_F(FileOperationsTest, ModificationTimeIsUtcSeconds) {
    writeFile(at("f"), "x");
    // touch(1) sets the time independently of the library.
    ASSERT_EQ(commandOutput("touch -m -d @1700000000 " + at("f") + " && echo ok"), "ok\n");
    // The time is counted in milliseconds from the epoch. The LL suffix matters, as 1700000000 *
    // 1000 does not fit a 32-bit int.
    EXPECT_EQ(lastWriteTime(p(at("f"))).unitsFromRefTime(), 1700000000LL * 1000);
    EXPECT_TRUE(startsWith(failure([&] { lastWriteTime(p(at("missing"))); }),
                           "\"" + at("missing") + "\" "));
}

TEST_F(FileOperationsTest, CreationTimeIsBirthTimeAsLocalWallClock) {
    writeFile(at("f"), "x");
    // stat prints the birth time in whole seconds since the epoch, or 0 when it is unknown; stoll
    // stops at the trailing newline.
    const long long birth = std::stoll(commandOutput("stat -c %W " + at("f")));
    // A fixed zone three hours east of UTC makes the local offset known.
    const char* previous = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string saved = previous ? previous : "";
    // POSIX counts TZ offsets westward, so the minus sign means ahead of UTC. tzset() then makes
    // the C library take up the new value.
    setenv("TZ", "UTC-3", 1);
    tzset();
    if (birth == 0) {
        // The file system keeps no birth time.
        EXPECT_TRUE(endsWith(failure([&] { creationTime(p(at("f"))); }),
                             " couldn't retrieve creation time"));
    } else {
        // The expected value is the local clock reading counted as if it were UTC: a birth at
        // second 1000 gives (1000 + 10800) * 1000 = 11800000.
        EXPECT_EQ(creationTime(p(at("f"))).unitsFromRefTime(), (birth + 3 * 3600) * 1000);
    }
    EXPECT_EQ(failure([&] { creationTime(p(at("missing"))); }),
              "\"" + at("missing") + "\" couldn't retrieve creation time");
    // The zone belongs to the whole process, so it is put back for later tests. An unset TZ must
    // be unset again, since an empty one means UTC and not the system's default zone.
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(FileOperationsTest, HiddenNamesStartWithADot) {
    struct Case {
        const char* path;
        bool hidden;
    };
    // The last name decides, with a trailing separator ignored: ".b/" is hidden, while a dot
    // inside a name, as in "a.b", does not count.
    for (const Case& c : {Case{".x", true}, Case{"a/.b", true}, Case{"a/b", false},
                          Case{".b/", true}, Case{"a.b", false}, Case{"", false}}) {
        EXPECT_EQ(isHidden(p(c.path)), c.hidden) << c.path;
    }
}

TEST_F(FileOperationsTest, DirectoryIteratorListsEveryEntryOnce) {
    createDirectory(p(at("tree/sub")));
    writeFile(at("tree/a"), "");
    writeFile(at("tree/.c"), "");
    std::set<std::string> seen;
    // A default-constructed iterator serves as the end of a listing.
    for (DirectoryIterator it(p(at("tree"))); it != DirectoryIterator(); ++it) {
        EXPECT_TRUE(seen.insert(str(it.path())).second);
    }
    // The exact set also shows that "." and ".." are left out while the hidden ".c" is listed.
    EXPECT_EQ(seen, (std::set<std::string>{at("tree/sub"), at("tree/a"), at("tree/.c")}));

    // A trailing separator on the folder is not doubled.
    DirectoryIterator withSlash(p(at("tree/sub/") + ""));
    EXPECT_TRUE(withSlash == DirectoryIterator());
    EXPECT_EQ(str(withSlash.path()), "");
    {
        // Advancing past the end must raise the assertion that names _position. The block confines
        // the expectation to this one increment.
        kav::test::ExpectAssertion expected("_position");
        ++withSlash;
    }
    createDirectory(p(at("one")));
    writeFile(at("one/file"), "");
    DirectoryIterator single(p(at("one/")));
    EXPECT_EQ(str(single.path()), at("one/file"));
}

TEST_F(FileOperationsTest, DirectoryIteratorCopiesSharePosition) {
    createDirectory(p(at("tree")));
    for (const char* name : {"a", "b", "c"}) {
        writeFile(at(std::string("tree/") + name), "");
    }
    DirectoryIterator first(p(at("tree")));
    DirectoryIterator copy = first;
    EXPECT_TRUE(copy == first);
    EXPECT_FALSE(copy == DirectoryIterator());
    ++first;
    // Only first was advanced, yet the copy must have moved with it. Comparing the two paths
    // avoids relying on the order in which the system lists the entries.
    EXPECT_EQ(str(copy.path()), str(first.path()));
    DirectoryIterator other(p(at("tree")));
    EXPECT_FALSE(other == first);
}

TEST_F(FileOperationsTest, DirectoryIteratorErrorsCarryTheSystemText) {
    writeFile(at("file"), "");
    for (const std::string& path : {at("missing"), at("file")}) {
        const std::string message = failure([&] { DirectoryIterator it(p(path)); });
        EXPECT_FALSE(message.empty()) << path;
        // Unlike the messages of the other operations, this one does not quote the path, so no
        // quotation mark may appear.
        EXPECT_EQ(message.find('"'), std::string::npos) << message;
    }
}

TEST_F(FileOperationsTest, ClonedExceptionKeepsItsType) {
    const FSException original(p("\"x\" broken"));
    std::unique_ptr<kav::Exception> copy(original.clone());
    EXPECT_STREQ(copy->what(), "\"x\" broken");
    // The call goes through a base class pointer, so a plain throw of the base object would lose
    // the derived type and this check would fail.
    EXPECT_THROW(copy->throwThis(), FSException);
}

// Collects WARNING messages of the library.
class WarningLog : public kav::debug::ILogWriter {
public:
    // The object registers its own address, so it has to stay in place until the destructor
    // withdraws it.
    WarningLog() { kav::debug::registerLogWriter(this); }
    ~WarningLog() override { kav::debug::unregisterLogWriter(this); }
    void write(const char*, int, kav::debug::LogLevel level, const char* message) override {
        if (level == kav::debug::LogLevel::Warning) {
            text += message;
            text += '\n';
        }
    }
    std::string text;
};

TEST_F(FileOperationsTest, PermissionsAsSeenByAnUnprivilegedUser) {
    // The child enters the folder before it gives up root, but looking up relative names
    // afterwards still needs search permission on it, which 0755 grants to everyone.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    writeFile(at("readonly"), "r");
    writeFile(at("writable"), "w");
    writeFile(at("secret"), "s");
    createDirectory(p(at("closed")));
    writeFile(at("closed/inside"), "i");
    ASSERT_EQ(chmod(at("readonly").c_str(), 0444), 0);
    ASSERT_EQ(chmod(at("writable").c_str(), 0666), 0);
    ASSERT_EQ(chmod(at("secret").c_str(), 0000), 0);
    // Without search permission even the owner cannot look inside, so the
    // case holds whether or not the test itself runs as root.
    ASSERT_EQ(chmod(at("closed").c_str(), 0000), 0);

    const std::string problems = inUnprivilegedChild(dir.path(), [&]() -> std::string {
        // Names relative to the test folder, the child's working folder.
        const auto at = [](const std::string& name) { return name; };
        std::string wrong;
        // Problems are gathered and not returned at the first one, so a single run reports every
        // case that went wrong.
        auto check = [&wrong](bool ok, const std::string& what) {
            if (!ok) {
                wrong += what + "\n";
            }
        };
        struct AccessCase {
            const char* name;
            bool readable;
            bool readWrite;
            bool readOnly;
        };
        // Read-only means readable but not writable, so isReadOnly is false for a file that cannot
        // be read and for one that is missing.
        for (const AccessCase& c :
             {AccessCase{"readonly", true, false, true}, AccessCase{"writable", true, true, false},
              AccessCase{"secret", false, false, false},
              AccessCase{"missing", false, false, false}}) {
            const Path path = p(at(c.name));
            check(canAccessR(path) == c.readable, std::string("canAccessR ") + c.name);
            check(canAccessRW(path) == c.readWrite, std::string("canAccessRW ") + c.name);
            check(isReadOnly(path) == c.readOnly, std::string("isReadOnly ") + c.name);
        }
        check(endsWith(failure([&] { copyFile(p(at("secret")), p("/tmp/never")); }),
                       " Couldn't copy file"),
              "copy of an unreadable file");
        check(endsWith(failure([&] { creationTime(p(at("secret"))); }),
                       " couldn't retrieve creation time"),
              "creation time of an unreadable file");
        {
            // The block ends the log's registration once the one warning has been checked.
            WarningLog log;
            // The lookup itself is refused here, so the answer is unknown: exists() gives false
            // with a warning, while isDirectory() below throws.
            check(!exists(p(at("closed/inside"))), "exists behind a closed folder");
            check(startsWith(log.text, "File possibly not there: "), "warning: " + log.text);
        }
        check(startsWith(failure([&] { isDirectory(p(at("closed/inside"))); }),
                         "\"" + at("closed/inside") + "\" "),
              "isDirectory behind a closed folder");
        check(!failure([&] { DirectoryIterator it(p(at("closed"))); }).empty(),
              "listing a closed folder");
        return wrong;
    });
    // Without root, even the owner needs these bits to delete what is inside, so the mode is put
    // back before the result is checked and the fixture goes away.
    ASSERT_EQ(chmod(at("closed").c_str(), 0755), 0);
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace kav::filesystem
