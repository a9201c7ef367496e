/*
 * Follows a failed assertion from the macro to the log callback and the log writers, then to the
 * end of the process in fatal mode, and checks how single sites are disabled. Callback, writers,
 * fatal mode and the list of disabled sites belong to the whole process. Tests that change them
 * for good therefore run in death-test children, and the others put back what they registered. The
 * expected results of such a child are its exit code and what it prints to stderr.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Assert.h"
#include "filesystem/TempDir.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kb = kav::base;
namespace kd = kav::debug;

namespace {

// One common list for callback and writer, so that the order in which they are called can be seen.
std::vector<std::string> g_events;

void recordCallback(const char* message, kd::LogLevel level, void* user) {
    // The user pointer is read as a C string, so whoever registers this callback must pass one.
    g_events.push_back(std::string("callback ") + std::to_string(static_cast<int>(level)) + " " +
                       message + " " + static_cast<const char*>(user));
}

class SequenceWriter : public kd::ILogWriter {
public:
    void write(const char* file, int, kd::LogLevel level, const char* message) override {
        g_events.push_back(std::string("writer ") + std::to_string(static_cast<int>(level)) + " " +
                           message);
        lastFile = file;
    }
    std::string lastFile;
};

}  // namespace

TEST(Assertion, ReportCarriesSitePositionAndConditionAndReachesCallbackFirst) {
    SequenceWriter writer;
    kd::registerLogWriter(&writer);
    static char user[] = "user-data";
    kd::set_log_with_stacktrace_callback(&recordCallback, user);
    g_events.clear();
    // The assertion has to stay on the very next line, or the expected position is wrong.
    const int line = __LINE__ + 1;
    bool held = KAV_ASSERT(1 + 1 == 3);
    // The callback and the writer are given up before the checks, because a failed ASSERT_EQ
    // leaves the test at once, and the registered writer is a local object.
    kav::test::installAssertionCapture();
    kd::unregisterLogWriter(&writer);

    EXPECT_FALSE(held);
    // No blank stands between the line number and the opening quote of the condition.
    const std::string text =
        std::string("assertion failed ") + __FILE__ + ":" + std::to_string(line) + "\"1 + 1 == 3\"";
    ASSERT_EQ(g_events.size(), 2u);
    EXPECT_EQ(g_events[0], "callback 5 " + text + " user-data");
    EXPECT_EQ(g_events[1], "writer 5 " + text);
    // The writer is told the position of the report inside the assertion module.
    EXPECT_NE(writer.lastFile.find("Assert.cpp"), std::string::npos) << writer.lastFile;
}

TEST(Assertion, PassingCheckReportsNothingAndYieldsTrue) {
    RecordingWriter writer;
    EXPECT_TRUE(KAV_ASSERT(2 > 1));
    EXPECT_TRUE(writer.messages().empty());
}

TEST(AssertionDeathTest, FatalModeLogsTheHaltingMessageAndAborts) {
    // In this style the child starts the program anew and runs this test from its beginning,
    // instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    class StderrWriter : public kd::ILogWriter {
    public:
        // Writes to stderr because that is the output which EXPECT_DEATH matches with its pattern.
        void write(const char*, int, kd::LogLevel level, const char* message) override {
            std::fprintf(stderr, "[%d] %s\n", static_cast<int>(level), message);
        }
    };
    // The pattern is tied to the end of the output, so "carried on" would make it fail; it thus
    // proves that the process stopped inside the assertion. The writer is static so that it is
    // still there while the process goes down.
    EXPECT_DEATH(
        {
            kd::set_log_with_stacktrace_callback(nullptr, nullptr);
            static StderrWriter writer;
            kd::registerLogWriter(&writer);
            kb::makeAssertionsFatal();
            KAV_ASSERT(sizeof(int) == 1);
            std::fprintf(stderr, "carried on\n");
        },
        "\\[5\\] assertion failed .*\"sizeof\\(int\\) == 1\"\n\\[5\\] An assertion was hit and the "
        "application will "
        "now halt\\.\n$");
}

TEST(AssertionDeathTest, FatalCheckAlwaysEndsTheProcessAfterItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    class StderrWriter : public kd::ILogWriter {
    public:
        // Adds no line feed, unlike the writer of the test before, so the one that the pattern
        // wants after the message has to come from the check itself.
        void write(const char*, int, kd::LogLevel level, const char* message) override {
            std::fprintf(stderr, "[%d] %s", static_cast<int>(level), message);
        }
    };
    const int value = 3;
    KAV_FATAL_CHECK(value == 3, "Profile is fine");  // passes: nothing happens
    // Fatal mode is not turned on here: this check ends the process without it.
    EXPECT_DEATH(
        {
            static StderrWriter writer;
            kd::registerLogWriter(&writer);
            KAV_FATAL_CHECK(value > 5, "Cannot sample the colour cube");
        },
        "\\[5\\] Cannot sample the colour cube\n"
        "Fatal error in file .*AssertTest\\.cpp, line [0-9]+: !\\(value > 5\\)\n");
}

namespace {

// One scenario of the disabled-assertions file, checked in a fresh process
// because the file is read only once per process.
struct FileCase {
    const char* name;
    std::string
        content;  // nullptr-like: "<unset>" leaves the variable unset, "<missing>" names no file
    struct Probe {
        std::string file;
        int line;
        std::string expression;
        bool enabled;
    };
    // The sites to ask about after the file was read, each with the answer expected.
    std::vector<Probe> probes;
};

// A folder under TMPDIR for one test and its death-test children. In the "threadsafe" style a
// child runs the test again from its start; it finds the parent's folder through the environment
// instead of making one of its own that nobody would remove.
class DeathTestFolder {
public:
    DeathTestFolder() {
        // A value in the environment means that this is a child. The path is taken over and _owned
        // stays null, so the child's destructor neither unsets the variable nor removes the
        // folder.
        if (const char* inherited = std::getenv(kVariable)) {
            _path = inherited;
            return;
        }
        _owned = std::make_unique<kav::test::TempDir>();
        _path = _owned->path();
        // Must be set before the first death test starts, since a child gets a copy of the
        // environment at that moment.
        setenv(kVariable, _path.c_str(), 1);
    }
    ~DeathTestFolder() {
        // Without this, a later test in the same process would take itself for a child and use a
        // folder that is gone.
        if (_owned) unsetenv(kVariable);
    }
    DeathTestFolder(const DeathTestFolder&) = delete;
    DeathTestFolder& operator=(const DeathTestFolder&) = delete;

    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    static constexpr const char* kVariable = "KAV_DEATH_TEST_FOLDER";
    std::unique_ptr<kav::test::TempDir> _owned;
    std::string _path;
};

// Runs in the child and reports through the exit code: 0 when every probe gave the expected
// answer, 1 otherwise.
[[noreturn]] void runFileCase(const FileCase& c, const std::string& path) {
    if (c.content == "<unset>") {
        unsetenv("KAV_DISABLED_ASSERTIONS");
    } else if (c.content == "<missing>") {
        setenv("KAV_DISABLED_ASSERTIONS", (path + ".missing").c_str(), 1);
    } else {
        // The temporary stream is closed at the end of the statement, so the content is complete
        // in the file before the first probe causes it to be read.
        std::ofstream(path, std::ios::binary) << c.content;
        setenv("KAV_DISABLED_ASSERTIONS", path.c_str(), 1);
    }
    int failures = 0;
    for (const auto& p : c.probes) {
        bool enabled = kb::assertionEnabled(p.file.c_str(), p.line, p.expression.c_str());
        if (enabled != p.enabled) {
            // The parent sees no more than the exit code, so the details of a wrong answer go to
            // stderr.
            std::fprintf(stderr, "%s:%d \"%s\" enabled=%d\n", p.file.c_str(), p.line,
                         p.expression.c_str(), enabled);
            ++failures;
        }
    }
    // The file is not looked at again, whatever happens to it or to the variable.
    std::ofstream(path, std::ios::binary) << "late.cpp\n1\nx\n";
    setenv("KAV_DISABLED_ASSERTIONS", path.c_str(), 1);
    // The record just written names this very site, so a second reading would disable it and count
    // as a failure.
    if (!kb::assertionEnabled("late.cpp", 1, "x")) ++failures;
    std::exit(failures == 0 ? 0 : 1);
}

}  // namespace

TEST(AssertionDeathTest, DisabledAssertionsFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string longField(600, 'L');
    const std::vector<FileCase> cases = {
        {"variable unset", "<unset>", {{"a.cpp", 1, "x", true}}},
        {"missing file", "<missing>", {{"a.cpp", 1, "x", true}}},
        {"empty file", "", {{"a.cpp", 1, "x", true}}},
        {"two records and an incomplete third",
         "src/a.cpp\n10\np != 0\nsrc/b.cpp\n20\nq\nsrc/c.cpp\n30\n",
         {{"src/a.cpp", 10, "p != 0", false},
          {"src/b.cpp", 20, "q", false},
          {"src/c.cpp", 30, "", true},
          {"src/a.cpp", 11, "p != 0", true},
          {"src/a.cpp", 10, "p", true}}},
        {"a line number made of letters stops the reading",
         "a.cpp\n1\nx\nb.cpp\nabc\ny\nc.cpp\n3\nz\n",
         {{"a.cpp", 1, "x", false}, {"b.cpp", 0, "y", true}, {"c.cpp", 3, "z", true}}},
        {"an empty line number stops the reading",
         "a.cpp\n\nx\nb.cpp\n2\ny\n",
         {{"b.cpp", 2, "y", true}}},
        {"blank, digits and letters read as the number",
         "a.cpp\n 42abc\nx\nb.cpp\n-7\ny\n",
         {{"a.cpp", 42, "x", false}, {"b.cpp", -7, "y", false}}},
        {"huge line numbers are clamped",
         "a.cpp\n99999999999999\nx\n",
         {{"a.cpp", 2147483647, "x", false}}},
        {"carriage returns stay part of the fields",
         "a.cpp\r\n5\r\nx\r\n",
         {{"a.cpp", 5, "x", true}, {"a.cpp\r", 5, "x\r", false}}},
        {"a line of 600 bytes is split at 511 bytes",
         longField + "\n9\nexpr\n",
         {{longField.substr(0, 511), 0, "", true},
          {longField.substr(0, 511), 0, longField.substr(511), true}}},
        {"last record without a final line feed", "a.cpp\n1\nx", {{"a.cpp", 1, "x", false}}},
        {"duplicate records", "a.cpp\n1\nx\na.cpp\n1\nx\n", {{"a.cpp", 1, "x", false}}},
    };
    // Made once, before the loop, so all children find the same folder; the cases can share one
    // path because opening the stream for writing empties the old file.
    const DeathTestFolder folder;
    const std::string path = folder.file("disabled.txt");
    for (const auto& c : cases) {
        EXPECT_EXIT(runFileCase(c, path), ::testing::ExitedWithCode(0), "") << c.name;
    }
}

TEST(Assertion, DisableAssertionPrintsItsRecordAndDisablesTheSite) {
    testing::internal::CaptureStderr();
    kb::disableAssertion("/src/kav/thing.cpp", 10, "count > 0");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed,
              "To permanently disable this assertion, add the following to your "
              "KAV_DISABLED_ASSERTIONS file:\n"
              "/src/kav/thing.cpp\n10\ncount > 0\n");
    // File, line and condition must all match, as the two probes after this one differ from the
    // record in a single field and stay enabled.
    EXPECT_FALSE(kb::assertionEnabled("/src/kav/thing.cpp", 10, "count > 0"));
    EXPECT_TRUE(kb::assertionEnabled("/src/kav/thing.cpp", 11, "count > 0"));
    EXPECT_TRUE(kb::assertionEnabled("/src/kav/thing.cpp", 10, "count >= 0"));
    // The printed record, pasted into a file, disables the same site in a new process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const DeathTestFolder folder;
    const std::string path = folder.file("disabled.txt");
    // Cuts off the sentence of instruction, which ends at the first line feed, and leaves the
    // three lines of the record.
    std::ofstream(path) << printed.substr(printed.find('\n') + 1);
    EXPECT_EXIT(
        {
            setenv("KAV_DISABLED_ASSERTIONS", path.c_str(), 1);
            std::exit(kb::assertionEnabled("/src/kav/thing.cpp", 10, "count > 0") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
