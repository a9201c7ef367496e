/*
 * Exercises RandomAccessFileStd on real files, mostly in a TempDir that the test makes for itself,
 * and on /dev/full for writes that cannot finish. One table of open modes drives two parameterized
 * tests, the first through Open and the second through the opening constructor, so both ways in
 * are held to the same expectations. The other tests cover misuse, positions, buffering,
 * reopening, offsets beyond 32 bits and failures on closing. What reached the disk is checked by
 * other means, readFile or shell commands, after the object has been closed or destroyed, because
 * written bytes may wait in a buffer until then.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "debug/Log.h"
#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "support/AssertionCapture.h"

namespace kav::filesystem {
namespace {

using kav::test::ExpectAssertion;
using kav::test::readFile;
using kav::test::TempDir;
using kav::test::writeFile;
using kav::text::FastString;

FastString<char> fs(const std::string& text) { return FastString<char>(text.c_str()); }

// Makes a single Read of at most 64 bytes from the current position and cuts the string to the
// count returned, so "hello" gives 5 characters. It does not rewind first, and a test with longer
// content would see only the first 64 bytes.
std::string readAll(RandomAccessFile& file) {
    std::string content(64, '\0');
    content.resize(file.Read(content.size(), content.data()));
    return content;
}

// What each open mode does with an existing file holding "hello" and with a
// missing path.
struct ModeCase {
    const char* name;
    // A plain int, cast to RFOpenMode at the call, so that the table can also hold the unknown
    // mode 7.
    int mode;
    bool fileExists;
    // Where this is false, initialContent and writable are not looked at, but contentAfterWrite
    // still is if the file existed: a refused open must leave "hello" as it was.
    bool opens;
    const char* initialContent;  // read straight after opening
    bool writable;
    // Two bytes replace the first two of a kept file, so "hello" becomes "XYllo"; a file emptied
    // or created by the open ends up as just "XY".
    const char* contentAfterWrite;  // after writing "XY" at the start
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModeCase. Without it a failure would print the struct's raw bytes instead of the case name.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

const ModeCase kModeCases[] = {
    {"ReadOnlyExisting", ReadOnly, true, true, "hello", false, "hello"},
    {"ReadOnlyMissing", ReadOnly, false, false, "", false, ""},
    {"ReadWriteExisting", ReadWrite, true, true, "hello", true, "XYllo"},
    {"ReadWriteMissing", ReadWrite, false, false, "", false, ""},
    {"CreateNewExisting", CreateNew, true, false, "", false, "hello"},
    {"CreateNewMissing", CreateNew, false, true, "", true, "XY"},
    {"CreateAlwaysExisting", CreateAlways, true, true, "", true, "XY"},
    {"CreateAlwaysMissing", CreateAlways, false, true, "", true, "XY"},
    {"UnknownModeOpensReadOnly", 7, true, true, "hello", false, "hello"},
};

class OpenModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(OpenModeTest, OpenBehavesAsTheModeSays) {
    const ModeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("data.bin");
    if (c.fileExists) {
        writeFile(path, "hello");
    }
    {
        // The object lives in its own block so that it is gone before the file is read back below.
        RandomAccessFileStd file;
        ASSERT_EQ(file.Open(fs(path), static_cast<RFOpenMode>(c.mode)), c.opens);
        if (c.opens) {
            int64_t size = -1;
            ASSERT_TRUE(file.Size(&size));
            EXPECT_EQ(size, static_cast<int64_t>(std::string(c.initialContent).size()));
            EXPECT_EQ(readAll(file), c.initialContent);
            // Reading left the position at the end. Without this step "XY" would land behind the
            // old content and give "helloXY".
            ASSERT_TRUE(file.Seek(0, RandomAccessFile::Begin));
            EXPECT_EQ(file.Write(2, "XY"), c.writable ? 2u : 0u);
            EXPECT_EQ(file.Close(), true);
        }
    }
    // Only a missing file whose open failed has nothing to read back; there the failed open must
    // not have created one.
    if (c.fileExists || c.opens) {
        EXPECT_EQ(readFile(path), c.contentAfterWrite);
    } else {
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_P(OpenModeTest, OpeningConstructorThrowsWhereOpenFails) {
    const ModeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("data.bin");
    if (c.fileExists) {
        writeFile(path, "hello");
    }
    // The rows that open are finished inside this branch, so everything after it deals with opens
    // that must throw.
    if (c.opens) {
        RandomAccessFileStd file(fs(path), static_cast<RFOpenMode>(c.mode));
        EXPECT_EQ(readAll(file), c.initialContent);
        return;
    }
    try {
        RandomAccessFileStd file(fs(path), static_cast<RFOpenMode>(c.mode));
        FAIL() << "opened " << path;
    } catch (const RAFException& error) {
        // Of the failing rows, only CreateNew on an existing file has a message of its own;
        // ReadOnly and ReadWrite on a missing path get the general one with the path.
        const std::string expected = c.mode == CreateNew && c.fileExists
                                         ? "file already exists"
                                         : "failed to open file " + path;
        EXPECT_EQ(error.what(), expected);
    }
    // readFile returns an empty string when the path cannot be opened, hence "" for the missing
    // rows.
    EXPECT_EQ(readFile(path), c.fileExists ? "hello" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomAccessFileStd, CreateNewRefusesAnExistingFileItCannotRead) {
    // The existence test is the exclusive create itself, so a file that is
    // there but unreadable is not truncated either.
    TempDir dir;
    const std::string path = dir.file("locked.bin");
    writeFile(path, "keep me");
    // Mode 0200 allows writing but not reading. A check that tried to read the file first would
    // take it for missing, and the truncating open after it would succeed.
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    RandomAccessFileStd file;
    EXPECT_FALSE(file.Open(fs(path), CreateNew));
    // Reading is allowed again so that readFile can see the content.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(readFile(path), "keep me");
}

TEST(RandomAccessFileStd, ClonedExceptionKeepsItsTypeAndMessage) {
    const RAFException original(fs("file already exists"));
    std::unique_ptr<kav::Exception> copy(original.clone());
    EXPECT_STREQ(copy->what(), "file already exists");
    // The call goes through the base class pointer, so this fails if the copy is thrown as a plain
    // kav::Exception, sliced down from RAFException.
    EXPECT_THROW(copy->throwThis(), RAFException);
}

TEST(RandomAccessFileStd, MissingFolderNamesThePathInTheMessage) {
    TempDir dir;
    const std::string path = dir.file("no/such/folder/file.bin");
    try {
        // CreateAlways would make a missing file, so the failure here comes from the missing
        // folders, which it does not create.
        RandomAccessFileStd file(fs(path), CreateAlways);
        FAIL();
    } catch (const RAFException& error) {
        EXPECT_EQ(std::string(error.what()), "failed to open file " + path);
    }
}

TEST(RandomAccessFileStd, SecondOpenIsRefusedAndKeepsTheFirstStream) {
    TempDir dir;
    writeFile(dir.file("a"), "first");
    writeFile(dir.file("b"), "second");
    RandomAccessFileStd file(fs(dir.file("a")), ReadOnly);
    {
        ExpectAssertion expected("2. call to fopen. Used wrong constructor?");
        EXPECT_FALSE(file.Open(fs(dir.file("b")), ReadOnly));
    }
    // Getting "first" from its first letter shows that the refused call neither replaced the
    // stream nor moved its position.
    EXPECT_EQ(readAll(file), "first");
}

// Every operation on a closed object, and every bad argument on an open one,
// is reported and answered without touching the out-parameter.
TEST(RandomAccessFileStd, MisuseIsReportedAndLeavesOutParametersAlone) {
    TempDir dir;
    writeFile(dir.file("a"), "0123456789");
    RandomAccessFileStd closed;
    RandomAccessFileStd open(fs(dir.file("a")), ReadOnly);
    char buffer[4] = {};
    int64_t value = 42;

    // Each call is reduced to a bool so that one loop can check them all; Read and Write count as
    // failed when they return 0 bytes.
    struct Case {
        const char* report;
        std::function<bool()> call;
    };
    // The Seek on the closed object has a bad origin as well. Its one expected report, "No open
    // file", fixes the order of the checks: open state first, arguments second.
    const std::vector<Case> cases = {
        {"No open file", [&] { return closed.Size(&value); }},
        {"No open file", [&] { return closed.Tell(&value); }},
        {"No open file", [&] { return closed.Flush(); }},
        {"No open file", [&] { return closed.Close(); }},
        {"No open file", [&] { return closed.Read(4, buffer) != 0; }},
        {"No open file", [&] { return closed.Write(4, buffer) != 0; }},
        {"No open file", [&] { return closed.Seek(0, static_cast<RandomAccessFile::Origin>(5)); }},
        {"'size' pointer may not be null", [&] { return open.Size(nullptr); }},
        {"'position' pointer may not be null", [&] { return open.Tell(nullptr); }},
        {"'dst' pointer may not be null", [&] { return open.Read(4, nullptr) != 0; }},
        {"'src' pointer may not be null", [&] { return open.Write(4, nullptr) != 0; }},
        {"Invalid origin", [&] { return open.Seek(0, static_cast<RandomAccessFile::Origin>(5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        ExpectAssertion expected(c.report);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(expected.count(), 1);
        EXPECT_EQ(value, 42);
    }
    int64_t position = -1;
    ASSERT_TRUE(open.Tell(&position));
    EXPECT_EQ(position, 0);
}

TEST(RandomAccessFileStd, ShortReadAtTheEndThenNothing) {
    TempDir dir;
    writeFile(dir.file("a"), std::string(100, 'x'));
    RandomAccessFileStd file(fs(dir.file("a")), ReadOnly);
    ASSERT_TRUE(file.Seek(60, RandomAccessFile::Begin));
    std::vector<char> buffer(100);
    // From position 60 of 100 bytes only 40 are left, so a request for 100 returns 40, and the
    // next one returns 0.
    EXPECT_EQ(file.Read(100, buffer.data()), 40u);
    EXPECT_EQ(file.Read(100, buffer.data()), 0u);
}

TEST(RandomAccessFileStd, SeekFromEachOrigin) {
    TempDir dir;
    writeFile(dir.file("a"), std::string(100, 'x'));
    RandomAccessFileStd file(fs(dir.file("a")), ReadOnly);
    struct Step {
        int64_t offset;
        RandomAccessFile::Origin origin;
        int64_t expected;
    };
    // The steps build on each other and must stay in this order: 100 - 10 = 90, 90 + 5 = 95, 95 -
    // 20 = 75, and then 3 counted from the beginning.
    for (const Step& step :
         {Step{-10, RandomAccessFile::End, 90}, Step{5, RandomAccessFile::Current, 95},
          Step{-20, RandomAccessFile::Current, 75}, Step{3, RandomAccessFile::Begin, 3}}) {
        ASSERT_TRUE(file.Seek(step.offset, step.origin));
        int64_t position = -1;
        ASSERT_TRUE(file.Tell(&position));
        EXPECT_EQ(position, step.expected);
    }
    EXPECT_FALSE(file.Seek(-1, RandomAccessFile::Begin));
}

// C streams need a flush or a reposition between reading and writing. The test makes none after
// the first read, so the class has to take care of it. The read ends at 3, "xy" replaces "34" and
// ends at 5, and the next read returns "56" and ends at 7.
TEST(RandomAccessFileStd, ReadingAndWritingAlternateWithoutRepositioning) {
    TempDir dir;
    const std::string path = dir.file("a");
    RandomAccessFileStd file(fs(path), CreateAlways);
    ASSERT_EQ(file.Write(10, "0123456789"), 10u);
    ASSERT_TRUE(file.Seek(0, RandomAccessFile::Begin));
    char buffer[4] = {};
    ASSERT_EQ(file.Read(3, buffer), 3u);
    EXPECT_EQ(std::string(buffer, 3), "012");
    // Write straight after a read, then read straight after the write.
    ASSERT_EQ(file.Write(2, "xy"), 2u);
    ASSERT_EQ(file.Read(2, buffer), 2u);
    EXPECT_EQ(std::string(buffer, 2), "56");
    int64_t position = -1;
    ASSERT_TRUE(file.Tell(&position));
    EXPECT_EQ(position, 7);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(readFile(path), "012xy56789");
}

TEST(RandomAccessFileStd, SizeCountsBytesStillInTheBuffer) {
    TempDir dir;
    RandomAccessFileStd file(fs(dir.file("a")), CreateAlways);
    const std::string data(1000, 'd');
    ASSERT_EQ(file.Write(data.size(), data.data()), data.size());
    int64_t size = -1;
    ASSERT_TRUE(file.Size(&size));
    EXPECT_EQ(size, 1000);
    // The position is unchanged and writing goes on where it was.
    ASSERT_EQ(file.Write(1, "e"), 1u);
    ASSERT_TRUE(file.Size(&size));
    EXPECT_EQ(size, 1001);
}

TEST(RandomAccessFileStd, AClosedObjectOpensAgain) {
    TempDir dir;
    RandomAccessFileStd file;
    ASSERT_TRUE(file.Open(fs(dir.file("a")), CreateNew));
    ASSERT_EQ(file.Write(3, "abc"), 3u);
    ASSERT_TRUE(file.Close());
    // Unlike a second Open on an open object, this one must succeed, because Close has released
    // the first stream.
    ASSERT_TRUE(file.Open(fs(dir.file("a")), ReadOnly));
    EXPECT_EQ(readAll(file), "abc");
}

// /dev/full accepts the open and fails every write with "no space left", so
// a buffered write only fails when it is flushed.
TEST(RandomAccessFileStd, FullDiskFailsFlushAndClose) {
    RandomAccessFileStd flushed(fs("/dev/full"), ReadWrite);
    ASSERT_EQ(flushed.Write(16, "0123456789abcdef"), 16u);
    EXPECT_FALSE(flushed.Flush());

    // A second object is needed because here Close itself has to push out the buffered bytes and
    // report the failure.
    RandomAccessFileStd closed(fs("/dev/full"), ReadWrite);
    ASSERT_EQ(closed.Write(16, "0123456789abcdef"), 16u);
    EXPECT_FALSE(closed.Close());
}

// Copies each message into a string, so the entries stay valid after the logging call has returned
// and can be checked once the writer is unregistered.
class CapturingWriter : public kav::debug::ILogWriter {
public:
    void write(const char*, int, kav::debug::LogLevel level, const char* message) override {
        messages.emplace_back(level, message);
    }
    std::vector<std::pair<kav::debug::LogLevel, std::string>> messages;
};

TEST(RandomAccessFileStd, DestructorLogsAWriteItCouldNotFinish) {
    CapturingWriter writer;
    kav::debug::registerLogWriter(&writer);
    {
        // Close is not called. The block ends while the writer is still registered, so the
        // destructor's failed close is logged to it.
        RandomAccessFileStd file(fs("/dev/full"), ReadWrite);
        ASSERT_EQ(file.Write(4, "data"), 4u);
    }
    kav::debug::unregisterLogWriter(&writer);
    ASSERT_EQ(writer.messages.size(), 1u);
    EXPECT_EQ(writer.messages[0].first, kav::debug::LogLevel::Error);
    EXPECT_NE(writer.messages[0].second.find("Closing a file failed"), std::string::npos);
}

// Output of a shell command, for checks by tools independent of the library.
std::string commandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    pclose(pipe);
    return output;
}

TEST(RandomAccessFileStd, OffsetsBeyondFourGibibytesInASparseFile) {
    TempDir dir;
    const std::string path = dir.file("sparse.bin");
    // The shift is done in 64 bits, since 5 << 30 does not fit an int. The result is 5368709127;
    // cut to 32 bits it would be 1073741831, which the checks below would notice.
    const int64_t far = (int64_t{5} << 30) + 7;  // 5 GiB and a few bytes
    {
        RandomAccessFileStd file(fs(path), CreateNew);
        // Seeking past the end adds nothing by itself. The write that follows leaves a hole before
        // "tail", which keeps the test cheap in disk space.
        ASSERT_TRUE(file.Seek(far, RandomAccessFile::Begin));
        ASSERT_EQ(file.Write(4, "tail"), 4u);
        int64_t position = -1;
        ASSERT_TRUE(file.Tell(&position));
        EXPECT_EQ(position, far + 4);
        int64_t size = -1;
        ASSERT_TRUE(file.Size(&size));
        EXPECT_EQ(size, far + 4);
        // Six bytes before the end is two bytes before "tail", so the read takes in two bytes of
        // the hole, which come back as zeros.
        ASSERT_TRUE(file.Seek(-6, RandomAccessFile::End));
        char buffer[6] = {};
        ASSERT_EQ(file.Read(6, buffer), 6u);
        EXPECT_EQ(std::string(buffer, 6), std::string("\0\0tail", 6));
        // The read ended at far + 4, so this large negative offset leads exactly to 0.
        ASSERT_TRUE(file.Seek(-(far + 4), RandomAccessFile::Current));
        ASSERT_TRUE(file.Tell(&position));
        EXPECT_EQ(position, 0);
        ASSERT_TRUE(file.Close());
    }
    // stat(1) sees the same length, and the file holds almost no blocks.
    EXPECT_EQ(commandOutput("stat -c %s " + path), std::to_string(far + 4) + "\n");
    EXPECT_EQ(commandOutput("tail -c 4 " + path), "tail");
    // du prints KiB, a tab and the path, and stoll stops at the tab. Less than 1 MiB in use for a
    // 5 GiB length needs a file system that supports holes.
    EXPECT_LT(std::stoll(commandOutput("du -k " + path)), 1024);
}

}  // namespace
}  // namespace kav::filesystem
