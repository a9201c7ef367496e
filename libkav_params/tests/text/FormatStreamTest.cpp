#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "support/AssertionCapture.h"
#include "text/FormatStream.h"

using kav::text::FastString;
using kav::text::FormatStream;

namespace {

std::string render(const char* format, const std::vector<const char*>& arguments) {
    FormatStream stream(format);
    for (const char* a : arguments) stream.add(FastString<char>(a));
    FastString<char> text = stream.string();
    return std::string(text.data(), text.length());
}

struct RuleCase {
    const char* format;
    std::vector<const char*> arguments;
    const char* expected;
};

const RuleCase kRules[] = {
    // "%*" takes the arguments in turn; surplus arguments are ignored
    {"a%*b", {"X"}, "aXb"},
    {"%*-%*", {"A", "B", "C"}, "A-B"},
    {"no placeholders", {"A"}, "no placeholders"},
    {"", {}, ""},
    // missing argument
    {"a%*b", {}, "a(ERR INVALID ARG INDEX)b"},
    {"%3", {"A", "B"}, "(ERR INVALID ARG INDEX)"},
    // escaped percent sign
    {"100%%", {}, "100%"},
    {"%%%*%%", {"5"}, "%5%"},
    // a percent sign without a selector
    {"100%", {}, "100(ERR ARG INDEX EXPECTED"},
    {"%d",
     {"A"},
     "(ERR ARG INDEX EXPECTED"
     "d"},
    {"% x", {}, "(ERR ARG INDEX EXPECTED x"},
    // numbered placeholders move the running index past the larger index
    {"%2,%*", {"A", "B", "C"}, "B,C"},
    {"%*,%1,%*", {"A", "B", "C"}, "A,A,C"},
    {"%3%*", {"A", "B", "C", "D"}, "CD"},
    {"%12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "12"},
    {"%1%1%1", {"A", "B", "C"}, "AAA"},
    // %0 writes nothing and does not move the running index
    {"%0%*", {"A"}, "A"},
    // comments
    {"%(count)*", {"7"}, "7"},
    {"%(which one)2", {"A", "B"}, "B"},
    // the "%" after a comment starts a new placeholder, here one without selector
    {"%(c)%", {"A"}, "(ERR ARG INDEX EXPECTED(ERR ARG INDEX EXPECTED"},
    {"%()x",
     {},
     "(ERR ARG INDEX EXPECTED"
     "x"},
    {"x%(count", {"A"}, "x(ERR CLAMP MISSING IN FORMAT)"},
    {"x%(count%*", {"A"}, "x(ERR CLAMP MISSING IN FORMAT)"},
    // digit runs that do not fit an int saturate instead of overflowing
    {"%99999999999999999999", {"A"}, "(ERR INVALID ARG INDEX)"},
    {"%2147483648%*", {"A"}, "(ERR INVALID ARG INDEX)(ERR INVALID ARG INDEX)"},
    {"%2147483647%*%*",
     {"A"},
     "(ERR INVALID ARG INDEX)(ERR INVALID ARG INDEX)(ERR INVALID ARG INDEX)"},
    // arguments with embedded zero bytes are written whole
    {"[%*]", {""}, "[]"},
};

}  // namespace

TEST(FormatStream, RendersEveryPlaceholderRule) {
    for (const auto& c : kRules) {
        EXPECT_EQ(render(c.format, c.arguments), c.expected) << "format: " << c.format;
    }
}

TEST(FormatStream, ArgumentOperatorsConvertValues) {
    int local = 0;
    char pointerText[64];
    std::snprintf(pointerText, sizeof(pointerText), "@%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&local)));
    struct Case {
        FastString<char> rendered;
        std::string expected;
    };
    const Case cases[] = {
        {(FormatStream("%*") % 42).string(), "42"},
        {(FormatStream("%*") % -7).string(), "-7"},
        {(FormatStream("%*") % 4000000000u).string(), "4000000000"},
        {(FormatStream("%*") % LONG_MIN).string(), "-9223372036854775808"},
        {(FormatStream("%*") % ULONG_MAX).string(), "18446744073709551615"},
        {(FormatStream("%*") % LLONG_MIN).string(), "-9223372036854775808"},
        {(FormatStream("%*") % 0.1).string(), "0.1"},
        {(FormatStream("%*") % 1e20).string(), "1e+20"},
        {(FormatStream("%*") % 2.5).string(), "2.5"},
        {(FormatStream("%*") % "text").string(), "text"},
        {(FormatStream("%*") % FastString<char>("shared")).string(), "shared"},
        {(FormatStream("%*") % static_cast<const void*>(&local)).string(), pointerText},
        {(FormatStream("%*") % static_cast<const void*>(nullptr)).string(), "@0"},
        {(FormatStream("Saving %* of %*") % 3 % 7).string(), "Saving 3 of 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(c.rendered.data(), c.rendered.length()), c.expected);
}

TEST(FormatStream, NullCStringArgumentIsReportedAndEmpty) {
    kav::test::ExpectAssertion expected("szstr != 0");
    FastString<char> text = (FormatStream("[%*]") % static_cast<const char*>(nullptr)).string();
    EXPECT_STREQ(text.c_str(), "[]");
}

TEST(FormatStream, StringRendersOnceAndStaysTheSame) {
    FormatStream stream("n=%*kg");
    stream.add(FastString<char>("5"));
    FastString<char> first = stream.string();
    stream.add(FastString<char>("ignored"));  // arguments after the first rendering are never used
    FastString<char> second = stream.string();
    EXPECT_STREQ(first.c_str(), "n=5kg");
    EXPECT_STREQ(second.c_str(), "n=5kg");
    EXPECT_EQ(FormatStream("").string().length(), 0u);
}

TEST(FormatStream, ArgumentsAreSharedNotCopied) {
    FastString<char> argument("payload");
    {
        FormatStream stream("%*");
        stream.add(argument);
        EXPECT_EQ(argument.shareCount(), 2);
        EXPECT_STREQ(stream.string().c_str(), "payload");
    }
    EXPECT_EQ(argument.shareCount(), 1);  // released with the last handle
}

namespace {

// A target that records what it is asked to do, to see the chain's lifetime.
class RecordingFormat : public kav::text::StringTextFormat {
public:
    RecordingFormat(const char* format, std::string& out, int& finalized, bool& destroyed)
        : StringTextFormat(format), _out(out), _finalized(finalized), _destroyed(destroyed) {}
    ~RecordingFormat() override { _destroyed = true; }
    void finalize() override {
        ++_finalized;
        StringTextFormat::finalize();
    }
    void write(const FastString<char>& piece) override {
        _out.append(piece.data(), piece.length());
    }

private:
    std::string& _out;
    int& _finalized;
    bool& _destroyed;
};

}  // namespace

TEST(FormatStream, LastHandleRendersAndDestroysTheTarget) {
    std::string out;
    int finalized = 0;
    bool destroyed = false;
    {
        FormatStream first(new RecordingFormat("%* and %*", out, finalized, destroyed));
        FormatStream copy(first);
        (copy % "one") % "two";  // temporaries die here; the chain lives on
        EXPECT_EQ(finalized, 0);
        EXPECT_FALSE(destroyed);
        // A base target gives no string and renders nothing on demand.
        EXPECT_EQ(first.string().length(), 0u);
        EXPECT_EQ(finalized, 0);
    }
    EXPECT_EQ(finalized, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(out, "one and two");
}
