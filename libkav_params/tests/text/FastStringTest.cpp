/*
 * Checks how FastString holds its text: as an uncounted pointer to foreign memory, or in a counted
 * block that copies and substrings share. A table of factory functions builds the same text in
 * each ownership form, and one test runs the common operations over all of them. The other tests
 * look at single rules such as sharing, termination, the common empty string, element order and
 * the results after misuse. Ownership is observed through shareCount and by comparing data
 * pointers, and by freeing the backing memory before strings are read again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "support/AssertionCapture.h"
#include "text/FastString.h"

using kav::text::FastString;
using kav::text::MemoryReuseMode;
using S = FastString<char>;

namespace {

// Builds a string of the text "hello world" in one ownership form. The backing
// memory lives in `backing` (an exactly sized heap block where the form points to
// foreign memory), so ASan catches any read past the text or after its release.
struct Form {
    const char* name;
    std::function<S(std::unique_ptr<char[]>& backing)> make;
    // The value 2 means that the original and its copy share one counted block.
    int shareCountOfCopy;  // 0: not counted; 1: the copy got a private block
};

constexpr char kText[] = "hello world";
// sizeof counts the terminator, so 12 - 1 leaves the 11 characters of the text.
constexpr std::size_t kLen = sizeof(kText) - 1;

std::unique_ptr<char[]> terminatedCopy() {
    std::unique_ptr<char[]> p(new char[kLen + 1]);
    std::memcpy(p.get(), kText, kLen + 1);
    return p;
}

const Form kForms[] = {
    {"literal",
     [](std::unique_ptr<char[]>& b) {
         b = terminatedCopy();
         // The string only points into the backing block and does no counting, so the caller must
         // keep that block alive for as long as the string or its copies are read.
         return S(b.get(), MemoryReuseMode::Literal);
     },
     0},
    {"borrowed",
     [](std::unique_ptr<char[]>& b) {
         b = terminatedCopy();
         // The borrowed string itself points to the caller's memory, but copying it allocates a
         // block, which is why the copy reports a count of 1.
         return S(b.get(), MemoryReuseMode::Borrow);
     },
     1},
    {"adopted",
     [](std::unique_ptr<char[]>&) {
         // The string takes over this block, so it must come from new[] and must not be put into
         // the backing pointer, which would free it a second time.
         char* p = new char[kLen + 1];
         std::memcpy(p, kText, kLen + 1);
         return S(p, MemoryReuseMode::Adopt);
     },
     2},
    {"copied",
     [](std::unique_ptr<char[]>& b) {
         b = terminatedCopy();
         // Without a mode the text is copied, so the string does not depend on the backing block
         // afterwards.
         return S(b.get());
     },
     2},
    {"unterminated view",
     [](std::unique_ptr<char[]>& b) {
         b.reset(new char[kLen]);  // no terminator: reading past kLen is a heap overflow
         std::memcpy(b.get(), kText, kLen);
         return S(b.get(), static_cast<std::uint64_t>(kLen));
     },
     0},
    {"substring of a counted string",
     [](std::unique_ptr<char[]>&) { return S(S("<<hello world>>"), 2, kLen); }, 2},
    {"joined", [](std::unique_ptr<char[]>&) { return S("hello ") + S("world"); }, 2},
};

}  // namespace

TEST(FastString, EveryOwnershipFormSupportsEveryOperation) {
    for (const auto& form : kForms) {
        SCOPED_TRACE(form.name);
        // Declared before the string so that it is destroyed after it.
        std::unique_ptr<char[]> backing;
        S s = form.make(backing);
        ASSERT_EQ(s.length(), kLen);
        EXPECT_EQ(std::string(s.data(), s.length()), kText);

        // copy
        S copy(s);
        EXPECT_EQ(copy, s);
        // The count is read before any substring exists, since substrings of a counted string hold
        // the same block and would raise it.
        EXPECT_EQ(copy.shareCount(), form.shareCountOfCopy);

        // substring
        S sub(s, 6);
        EXPECT_EQ(std::string(sub.data(), sub.length()), "world");
        S mid(s, 2, 3);
        EXPECT_EQ(std::string(mid.data(), mid.length()), "llo");

        // c_str: always terminated, never reads past the view
        EXPECT_STREQ(mid.c_str(), "llo");
        EXPECT_STREQ(s.c_str(), kText);

        // append: a new block, the source untouched
        S appended = s;
        appended += "!";
        EXPECT_STREQ(appended.c_str(), "hello world!");
        EXPECT_STREQ(s.c_str(), kText);

        // search and comparison
        EXPECT_EQ(s.find(S("o")), 4u);
        // The offset tells where the search starts, but the result is still counted from the
        // beginning of the string: the second "o" is at 7.
        EXPECT_EQ(s.find(S("o"), 5), 7u);
        EXPECT_EQ(s.find('w'), 6u);
        EXPECT_EQ(s.find(S("xyz")), S::npos);
        EXPECT_TRUE(s == kText);
        EXPECT_FALSE(s == "hello");
        EXPECT_TRUE(s != "hello worlds");

        // the copy and substrings stay valid after the original text is gone
        S survivor(sub);
        // Dropping the string first and then its backing memory leaves only the other handles. For
        // the non-owning forms these now point to freed memory, so they may be destroyed but not
        // read.
        s = S();
        backing.reset();
        if (form.shareCountOfCopy != 0) {  // copies of non-owning forms need the text
            EXPECT_STREQ(copy.c_str(), kText);
            EXPECT_STREQ(survivor.c_str(), "world");
        }
    }
}

TEST(FastString, CopyOfBorrowedTextOutlivesTheText) {
    auto buffer = terminatedCopy();
    S borrowed(buffer.get(), MemoryReuseMode::Borrow);
    S copy(borrowed);
    S sub(borrowed, 0, 5);
    // A different address proves that the copy has its own memory before the buffer is released.
    EXPECT_NE(copy.data(), buffer.get());
    buffer.reset();
    EXPECT_STREQ(copy.c_str(), kText);
    EXPECT_STREQ(sub.c_str(), "hello");
}

TEST(FastString, SubstringOfCountedStringSharesTheBlock) {
    S text("abcdef");
    EXPECT_EQ(text.shareCount(), 1);
    {
        S sub(text, 1, 3);
        EXPECT_EQ(text.shareCount(), 2);
        // The substring is a pointer into the same block, one element further on, with no
        // characters copied.
        EXPECT_EQ(sub.data(), text.data() + 1);
        // Not terminated in place: c_str hands out a copy.
        EXPECT_NE(static_cast<const void*>(sub.c_str()), static_cast<const void*>(sub.data()));
        EXPECT_STREQ(sub.c_str(), "bcd");
    }
    EXPECT_EQ(text.shareCount(), 1);
    // A suffix is terminated in place.
    S suffix(text, 3);
    // The suffix ends where the whole text ends and can use its terminator. The casts make a
    // failure print addresses instead of reading the pointers as text.
    EXPECT_EQ(static_cast<const void*>(suffix.c_str()), static_cast<const void*>(suffix.data()));
}

TEST(FastString, SeveralCStrCopiesInOneExpressionStayDistinct) {
    S text("alpha beta gamma");
    // The first two substrings end in the middle of the text and need terminated copies, while the
    // third runs to the end (11 + 5 = 16).
    S a(text, 0, 5);
    S b(text, 6, 4);
    S c(text, 11, 5);
    // All three pointers are in use before the expression ends, so a single reused buffer would
    // make the pieces overwrite each other.
    std::string joined = std::string(a.c_str()) + "|" + b.c_str() + "|" + c.c_str();
    EXPECT_EQ(joined, "alpha|beta|gamma");
    const char* pa = a.c_str();
    const char* pb = b.c_str();
    EXPECT_STREQ(pa, "alpha");
    EXPECT_STREQ(pb, "beta");
}

TEST(FastString, EmptyResultsAreTheSharedEmptyString) {
    // Covers the different ways to arrive at no text, including a substring that begins exactly at
    // the end, which is allowed.
    const S empties[] = {S(),
                         S(""),
                         S("", MemoryReuseMode::Borrow),
                         S("abc", std::uint64_t{0}),
                         S(S("abc"), 3),
                         S(S("abc"), 1, 0)};
    for (const auto& e : empties) {
        EXPECT_EQ(e.length(), 0u);
        // They all point to one static terminator and are not counted, so an empty string holds no
        // block of its own.
        EXPECT_EQ(e.data(), S::ptrToZero());
        EXPECT_EQ(e.shareCount(), 0);
        EXPECT_STREQ(e.c_str(), "");
    }
    // Adopting an empty text frees it at once (ASan's leak check would report it otherwise).
    char* empty = new char[1];
    empty[0] = '\0';
    S adopted(empty, MemoryReuseMode::Adopt);
    EXPECT_EQ(adopted.data(), S::ptrToZero());
}

TEST(FastString, AppendingToALiteralLeavesTheLiteralUntouched) {
    static const char literal[] = "base";
    S s(literal, MemoryReuseMode::Literal);
    // This second handle shows that appending gives s a new block and leaves other strings on the
    // literal where they were.
    S before(s);
    s += S("-more");
    EXPECT_STREQ(literal, "base");
    EXPECT_EQ(before.data(), literal);
    EXPECT_STREQ(s.c_str(), "base-more");
    EXPECT_EQ(s.shareCount(), 1);
    s = s;  // self-assignment keeps the text
    EXPECT_STREQ(s.c_str(), "base-more");
}

TEST(FastString, FindEdgeCases) {
    S text("abcabc");
    // An empty search text is found at once, at the offset itself.
    EXPECT_EQ(text.find(S(""), 4), 4u);
    EXPECT_EQ(text.find(S("abc"), 1), 3u);
    EXPECT_EQ(text.find(S("bcab"), 3), S::npos);  // longer than the rest
    // An offset equal to the length is valid and finds nothing. Only one beyond it, such as 7 for
    // these six characters, is reported, and the result is npos too.
    EXPECT_EQ(text.find(S("abc"), 6), S::npos);
    EXPECT_EQ(text.find('c', 6), S::npos);
    {
        kav::test::ExpectAssertion expected("offset <= _length");
        EXPECT_EQ(text.find(S("a"), 7), S::npos);
        EXPECT_EQ(text.find('a', 99), S::npos);
    }
}

TEST(FastString, OrderingComparesSignedElements) {
    struct Case {
        S a;
        S b;
        bool less;
    };
    // A text that is the beginning of another sorts before it, and equal texts are not less. As a
    // signed char 0xE9 is -23, which is below 97 for "a".
    const Case cases[] = {
        {S("abc"), S("abd"), true},     {S("ab"), S("abc"), true}, {S("abc"), S("ab"), false},
        {S("\xE9t\xE9"), S("a"), true},  // char is signed: 0xE9 sorts before ASCII
        {S("abc"), S("abc"), false},    {S(), S("a"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.c_str() << " < " << c.b.c_str();
    }
}

TEST(FastString, WideInstantiationsBehaveAlike) {
    // Length and positions count elements, not characters: U+1F600 takes the two units 0xD83D and
    // 0xDE00 here, so the length is 4, but it is a single element in the 32-bit text below.
    const unsigned short utf16[] = {0x48, 0x49, 0xD83D, 0xDE00, 0};
    FastString<unsigned short> w(utf16);
    EXPECT_EQ(w.length(), 4u);
    FastString<unsigned short> tail(w, 2);
    EXPECT_EQ(tail[0], 0xD83D);
    EXPECT_EQ(w.find(static_cast<unsigned short>(0xDE00)), 3u);
    const unsigned int ucs4[] = {0x1F600, 0x41, 0};
    FastString<unsigned int> u(ucs4);
    FastString<unsigned int> joined = u + u;
    EXPECT_EQ(joined.length(), 4u);
    // Joined text has a terminator of the element type after its last element.
    EXPECT_EQ(joined.data()[4], 0u);
    EXPECT_TRUE(u == ucs4);
}

TEST(FastString, MisuseIsReportedAndGivesTheStatedResult) {
    {
        // A null pointer is reported and then treated as empty text: it equals an empty string,
        // differs from "abc", and appending it changes nothing.
        kav::test::ExpectAssertion expected("szstr != 0");
        S fromNull(static_cast<const char*>(nullptr));
        EXPECT_EQ(fromNull.length(), 0u);
        S text("abc");
        EXPECT_FALSE(text == static_cast<const char*>(nullptr));
        EXPECT_TRUE(S() == static_cast<const char*>(nullptr));
        text += static_cast<const char*>(nullptr);
        EXPECT_STREQ(text.c_str(), "abc");
    }
    {
        kav::test::ExpectAssertion expected("str != 0");
        S view(static_cast<const char*>(nullptr), std::uint64_t{4});
        EXPECT_EQ(view.length(), 0u);
    }
    S src("abcdef");
    {
        kav::test::ExpectAssertion expected("begin <= src.length()");
        // Position 9 lies beyond the six characters, so the result is empty whatever length is
        // asked for.
        S past(src, 9, 2);
        EXPECT_EQ(past.length(), 0u);
    }
    {
        kav::test::ExpectAssertion expected("len <= rest");
        // From position 4 only 6 - 4 = 2 characters remain, so the requested 10 are cut to "ef".
        S clamped(src, 4, 10);  // clamped to the source, never reaching outside it
        EXPECT_STREQ(clamped.c_str(), "ef");
    }
}
