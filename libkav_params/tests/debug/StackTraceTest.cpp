#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debug/Log.h"
#include "debug/StackTrace.h"
#include "support/RecordingWriter.h"

using namespace kav::debug;

// Takes a full trace and one that skips `skip` frames in one call, so that both see the same
// frames from this function's caller up, wherever the optimiser puts the call. The frames below
// (createStackTrace's own and the two return addresses in here) differ between the two.
__attribute__((noinline)) void captureTwice(void** full, int fullCount, void** skipped,
                                            int skippedCount, int skip) {
    createStackTrace(full, fullCount, 0);
    createStackTrace(skipped, skippedCount, skip);
    asm volatile("" ::: "memory");  // keeps the second call from becoming a tail call
}

// A function of this executable (linked with -rdynamic) that a trace must name.
__attribute__((noinline)) void* kavStackProbe() {
    void* frames[4];
    createStackTrace(frames, 4, 1);  // skip createStackTrace itself
    asm volatile("" ::: "memory");
    return frames[0];
}

TEST(StackTrace, SkipShiftsTheCaptureAndPadsWithNull) {
    // Skipping the two frames inside captureTwice lines the traces up from its caller on.
    void* full[64];
    void* skipped[20];
    captureTwice(full, 64, skipped, 20, 2);
    int n = 0;
    while (n < 64 && full[n] != nullptr) ++n;
    ASSERT_GT(n, 3);
    for (int i = 0; i < 20; ++i) {
        if (i + 2 < n)
            EXPECT_EQ(skipped[i], full[i + 2]) << i;
        else
            EXPECT_EQ(skipped[i], nullptr) << i;
    }
    void* unused[1];
    void* none[5];
    captureTwice(unused, 1, none, 5, 1000);
    for (void* p : none) EXPECT_EQ(p, nullptr);
}

TEST(StackTrace, ATraceTakenHereNamesThisFunctionAndIsCached) {
    void* address = kavStackProbe();
    symbol_info_s info;
    ASSERT_TRUE(getSymbolInfo(address, &info));
    EXPECT_EQ(std::string(info.name), "kavStackProbe()");
    EXPECT_EQ(info.address, address);

    const unsigned long hits = detail::symbolCacheHits();
    symbol_info_s again;
    ASSERT_TRUE(getSymbolInfo(address, &again));
    EXPECT_EQ(detail::symbolCacheHits(), hits + 1);
    EXPECT_STREQ(again.name, info.name);
}

TEST(StackTrace, AddressOutsideAnyModuleIsNotResolved) {
    int onTheStack = 0;
    symbol_info_s info;
    std::memset(&info, 'x', sizeof(info));
    EXPECT_FALSE(getSymbolInfo(&onTheStack, &info));
    EXPECT_EQ(info.name[0], '\0');
    EXPECT_EQ(info.address, nullptr);
    EXPECT_FALSE(getSymbolInfo(nullptr, &info));
}

TEST(StackTrace, HandDecodingOfNestedNamesStaysInsideTheSymbol) {
    struct Case {
        std::string symbol;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"_ZN3foo3barE", "foo::bar"},
        {"_ZNSt6vectorE", "vector"},
        {"_ZSt4cout", "cout"},
        {"N3abc2xyE", "abc::xy"},
        {"plain_c_name", "plain_c_name"},
        {"_ZN3fo", ""},              // the length runs past the end
        {"_ZN999999999999abc", ""},  // an absurd length
        {"_ZN3foo0bar", "foo"},      // a zero length ends the name
        {"_ZN", ""},
    };
    for (const Case& c : cases) {
        char out[256];
        detail::decodeNestedName(c.symbol.c_str(), c.symbol.size(), out, sizeof(out));
        EXPECT_EQ(std::string(out), c.name) << c.symbol;
    }
    // Bounded by the length given, not by a terminating zero.
    const char unterminated[6] = {'_', 'Z', 'N', '2', 'a', 'b'};
    char out[256];
    detail::decodeNestedName(unterminated, sizeof(unterminated), out, sizeof(out));
    EXPECT_STREQ(out, "ab");
    char tiny[4];
    detail::decodeNestedName("_ZN6abcdef", 10, tiny, sizeof(tiny));
    EXPECT_STREQ(tiny, "abc");
}

TEST(StackTrace, PrintedOnlyWhenTraceMessagesPassAndAtMostSixteenFrames) {
    const LogLevel before = getLogLevel();
    {
        RecordingWriter writer;
        setLogMinLevel(LogLevel::Debug);
        printStackTrace(40, 0);
        EXPECT_TRUE(writer.messages().empty());
    }
    {
        RecordingWriter writer;
        setLogMinLevel(LogLevel::Trace);
        printStackTrace(40, 0);
        const auto messages = writer.messages();
        ASSERT_GE(messages.size(), 2u);
        EXPECT_LE(messages.size(), 17u);
        EXPECT_EQ(messages[0].message, "Stacktrace:");
        for (const auto& m : messages) EXPECT_EQ(m.level, 0);
        bool namesThisTest = false;
        for (std::size_t i = 1; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].message.rfind("  ", 0), 0u);
            namesThisTest =
                namesThisTest || messages[i].message.find("printStackTrace") != std::string::npos;
        }
        EXPECT_TRUE(namesThisTest);
    }
    setLogMinLevel(before);
}
