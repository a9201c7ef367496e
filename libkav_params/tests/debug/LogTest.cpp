/*
 * Checks the path of a log message from logf or log to the registered writers. logf returns a
 * handle that collects arguments through % and delivers the finished message when it is destroyed,
 * whereas log passes on finished text. The minimum level and the list of writers belong to the
 * current logger and are shared by the tests, so each test has to leave them as it found them.
 * RecordingWriter receives messages without an explicit registration, and its destructor removes
 * one registration, which is why some tests rebalance the list at their end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Assert.h"
#include "debug/Log.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

using kav::debug::LogLevel;
namespace kd = kav::debug;

namespace {

class Log : public ::testing::Test {
protected:
    // A minimum level left raised by one test would silently drop the messages that the next one
    // expects.
    void TearDown() override { kd::setLogMinLevel(LogLevel::Trace); }
};

}  // namespace

TEST_F(Log, MessageIsRenderedAndDeliveredWithItsPosition) {
    RecordingWriter writer;
    // The handle is a temporary, so it dies at the end of this statement and the message has been
    // delivered before messages() is read.
    kd::logf("/home/dev/kav/src/imaging/Tile.cpp", 77, LogLevel::Warning, "Tile %* of %* (%*)") %
        3 % 7 % "big";
    auto messages = writer.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].file, "src/imaging/Tile.cpp");
    EXPECT_EQ(messages[0].line, 77);
    EXPECT_EQ(messages[0].level, 3);
    EXPECT_EQ(messages[0].message,
              "Tile 3 of 7 (big)");  // nothing added: no level, time or newline
}

TEST_F(Log, SourcePathIsCutAtItsFirstSrcInAnyCase) {
    struct Case {
        const char* path;
        std::size_t cut;  // offset into the caller's text
    };
    static const char p1[] = "/work/resources/a.cpp";
    static const char p2[] = "/x/libsrc/y.cpp";
    static const char p3[] = "/work/project/Src/imaging/Tile.cpp";
    static const char p4[] = "/a/src/b/src/c.cpp";
    static const char p5[] = "SRC";
    static const char p6[] = "/s/r/c.cpp";
    // In p2 the match starts inside "libsrc" at offset 6, so it need not begin a path component.
    // p3 matches "Src" at 14, and p4 takes the first of its two matches, at 3. p1 and p6 never
    // have the three letters side by side and stay whole.
    const Case cases[] = {{p1, 0}, {p2, 6}, {p3, 14}, {p4, 3}, {p5, 0}, {p6, 0}};
    RecordingWriter writer;
    for (const auto& c : cases) kd::logf(c.path, 1, LogLevel::Info, "x");
    auto messages = writer.messages();
    ASSERT_EQ(messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Compares addresses, not text: the writer must be given a pointer into the caller's own
        // string, which is why the paths are static arrays.
        EXPECT_EQ(messages[i].filePointer, cases[i].path + cases[i].cut)
            << cases[i].path;  // not a copy
    }
}

TEST_F(Log, MinimumLevelFiltersAfterRendering) {
    RecordingWriter writer;
    kd::setLogMinLevel(LogLevel::Warning);
    EXPECT_EQ(kd::getLogLevel(), LogLevel::Warning);
    // With the minimum at Warning (3), the values -1 to 2 are dropped. 7 passes although it has no
    // name, because levels are compared as numbers.
    for (int level : {-1, 0, 1, 2, 3, 4, 5, 7})
        kd::logf(__FILE__, __LINE__, static_cast<LogLevel>(level), "%*") % level;
    EXPECT_EQ(writer.texts(), (std::vector<std::string>{"3", "4", "5", "7"}));
    // A minimum above the named levels is accepted as well: 8 drops a message of level 7.
    kd::setLogMinLevel(static_cast<LogLevel>(8));
    kd::logf(__FILE__, __LINE__, static_cast<LogLevel>(7), "dropped");
    kd::setLogMinLevel(LogLevel::Trace);
    // Trace is 0, so -1 stays below even the lowest named minimum, and the count remains at the
    // four texts from the loop.
    kd::log(__FILE__, __LINE__, static_cast<LogLevel>(-1), "never below 0");
    EXPECT_EQ(writer.texts().size(), 4u);
}

TEST_F(Log, LevelNames) {
    const char* names[] = {"TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "CRITICAL"};
    for (int level = 0; level < 6; ++level) {
        EXPECT_STREQ(kd::ILogWriter::nameForLevel(static_cast<LogLevel>(level)), names[level]);
    }
    // Values on both sides of the named range 0 to 5 must give the fallback name rather than index
    // past a table.
    for (int level : {-1, 6, 7, 1000}) {
        EXPECT_STREQ(kd::ILogWriter::nameForLevel(static_cast<LogLevel>(level)), "UNKNOWN");
    }
}

TEST_F(Log, WriterRegisteredTwiceReceivesTwiceUntilUnregistered) {
    RecordingWriter writer;
    RecordingWriter other;
    // The writer is already registered by its construction, so this adds a second entry and "one"
    // reaches it twice.
    kd::registerLogWriter(&writer);
    kd::logf(__FILE__, __LINE__, LogLevel::Info, "one");
    kd::unregisterLogWriter(&writer);  // removes only the earlier registration
    kd::logf(__FILE__, __LINE__, LogLevel::Info, "two");
    kd::unregisterLogWriter(&other);
    kd::unregisterLogWriter(&other);  // not registered: nothing happens
    kd::logf(__FILE__, __LINE__, LogLevel::Info, "three");
    kd::registerLogWriter(&other);  // so that its destructor's removal balances
    // After the earlier entry is removed, the later one still delivers "two" and "three". That
    // entry is left for the writer's destructor to remove.
    EXPECT_EQ(writer.texts(), (std::vector<std::string>{"one", "one", "two", "three"}));
    EXPECT_EQ(other.texts(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(Log, CancelledMessageIsNeitherRenderedNorDelivered) {
    RecordingWriter writer;
    // Cancelling comes before the argument, so the % that follows must be harmless on a cancelled
    // handle.
    kd::logf(__FILE__, __LINE__, LogLevel::Error, "%*").cancel() % "gone";
    {
        // Naming the handle keeps it alive to the closing brace, which moves delivery there and
        // lets the test look at the state before it.
        auto stream = kd::logf(__FILE__, __LINE__, LogLevel::Error, "kept %*") % 1;
        EXPECT_EQ(stream.string().length(), 0u);  // a log message has no string
        EXPECT_TRUE(writer.texts().empty());      // not yet: the handle is alive
    }
    EXPECT_EQ(writer.texts(), (std::vector<std::string>{"kept 1"}));
}

TEST_F(Log, WithoutWritersNothingIsPrinted) {
    // Both streams are captured before logging, so a fallback that printed to the console when no
    // writer is registered would show up here.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    kd::logf(__FILE__, __LINE__, LogLevel::Critical, "silent %*") % 1;
    kd::log(__FILE__, __LINE__, LogLevel::Critical, "silent");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Log, LogDeliversFinishedTextUnchanged) {
    RecordingWriter writer;
    static const char path[] = "/no/cut/src/here.cpp";
    // The text holds a lone percent sign and a placeholder; both must arrive as written because
    // log does no formatting.
    kd::log(path, 5, LogLevel::Debug, "100% %* done");
    auto messages = writer.messages();
    ASSERT_EQ(messages.size(), 1u);
    // The path contains "src", yet it arrives uncut: log passes the caller's pointer on, unlike
    // logf.
    EXPECT_EQ(messages[0].filePointer, path);
    EXPECT_EQ(messages[0].message, "100% %* done");
}

TEST_F(Log, NullSourcePathIsReportedAndDelivered) {
    RecordingWriter writer;
    {
        // The inner scope limits the expected assertion to this one call. The message must still
        // arrive after the report, with a null path.
        kav::test::ExpectAssertion expected("szstr != 0");
        kd::logf(nullptr, 3, LogLevel::Info, "no path");
    }
    auto messages = writer.messages();
    ASSERT_FALSE(messages.empty());
    // Only the last message is examined, so the test allows others to be delivered before it.
    EXPECT_EQ(messages.back().filePointer, nullptr);
    EXPECT_EQ(messages.back().message, "no path");
}

namespace {

// A writer that logs, fails an assertion and re-registers from inside write.
class ReentrantWriter : public kd::ILogWriter {
public:
    void write(const char*, int, LogLevel, const char* message) override {
        received.push_back(message);
        // This runs while "outer" is still being delivered. Delivering it at once would call write
        // again without end, or wait for a delivery lock this thread already holds.
        kd::logf(__FILE__, __LINE__, LogLevel::Error, "nested %*") % message;
        KAV_ASSERT(false && "inside a writer");
        kd::registerLogWriter(this);
    }
    std::vector<std::string> received;
};

}  // namespace

TEST_F(Log, WriterThatLogsDoesNotDeadlock) {
    ReentrantWriter writer;
    kd::registerLogWriter(&writer);
    {
        kav::test::ExpectAssertion expected("inside a writer");
        kav::test::ExpectAssertion alsoExpected("!t_delivering");
        kd::logf(__FILE__, __LINE__, LogLevel::Info, "outer");
    }
    // One removal matches the one registration made outside write, and it has to happen before the
    // local writer is destroyed.
    kd::unregisterLogWriter(&writer);
    EXPECT_EQ(writer.received, (std::vector<std::string>{"outer"}));  // nested messages dropped
}

TEST_F(Log, EightThreadsDeliverWholeMessagesOneAtATime) {
    class CheckingWriter : public kd::ILogWriter {
    public:
        void write(const char*, int, LogLevel, const char* message) override {
            // exchange returns the previous value, so true means that another call had entered
            // write and not yet left it.
            if (_inside.exchange(true)) overlaps.fetch_add(1);
            texts.emplace_back(message);
            _inside.store(false);
        }
        std::atomic<int> overlaps{0};
        std::vector<std::string> texts;  // guarded by the logger's delivery mutex

    private:
        std::atomic<bool> _inside{false};
    };
    CheckingWriter writer;
    kd::registerLogWriter(&writer);
    constexpr int kThreads = 8;
    constexpr int kMessages = 300;
    // 200 characters make an interleaved message easy to detect and still fit, with the
    // terminator, into the 256-byte buffer used for parsing below.
    const std::string payload(200, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMessages; ++i) {
                kd::logf(__FILE__, __LINE__, LogLevel::Info, "thread %* message %* %*") % t % i %
                    payload.c_str();
            }
        });
    }
    // All workers must have finished before the writer is unregistered; from then on its texts can
    // be read without the delivery mutex.
    for (auto& thread : threads) thread.join();
    kd::unregisterLogWriter(&writer);
    EXPECT_EQ(writer.overlaps.load(), 0);
    ASSERT_EQ(writer.texts.size(), static_cast<std::size_t>(kThreads * kMessages));
    // next[t] is the message number expected next from thread t. Messages of different threads may
    // interleave freely, for example 0/0, 3/0, 0/1, but each thread's own numbers must rise
    // without gaps.
    std::vector<int> next(kThreads, 0);
    for (const auto& text : writer.texts) {
        int t = -1;
        int i = -1;
        char rest[256] = {};
        ASSERT_EQ(std::sscanf(text.c_str(), "thread %d message %d %255s", &t, &i, rest), 3) << text;
        ASSERT_TRUE(t >= 0 && t < kThreads);
        EXPECT_EQ(i, next[t]++) << "messages of one thread arrive in order";
        EXPECT_EQ(text,
                  "thread " + std::to_string(t) + " message " + std::to_string(i) + " " + payload);
    }
}

TEST_F(Log, InitializeStartsAFreshLogger) {
    RecordingWriter writer;
    kd::Logger* before = kd::Logger::instance();
    EXPECT_EQ(before, kd::Logger::instance());
    kd::setLogMinLevel(LogLevel::Error);
    // The new logger starts with the lowest minimum level and no writers. The previous one must
    // stay usable, because the writer is still registered there and is removed from it below.
    kd::Logger* fresh = kd::Logger::initialize();
    EXPECT_NE(fresh, before);
    EXPECT_EQ(kd::Logger::instance(), fresh);
    EXPECT_EQ(kd::getLogLevel(), LogLevel::Trace);
    kd::logf(__FILE__, __LINE__, LogLevel::Critical, "not carried over");
    EXPECT_TRUE(writer.texts().empty());
    // The free functions now act on the fresh logger, so the old registration can only be removed
    // through the saved pointer.
    before->unregisterWriter(&writer);
    kd::registerLogWriter(&writer);  // balanced by the writer's destructor
}
