/*
 * Pins down the contract of the C string helpers: bounded copying and joining, comparison and
 * search, heap-allocated texts, formatting, line ends and wide conversions. Many cases sit right
 * at a buffer's limit, where the terminator takes the last place. Invalid arguments are checked
 * through the text of the exception thrown, and texts returned on the heap are released with the
 * helpers' own functions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "text/CString.h"

namespace {

// Returns the text of a std::runtime_error thrown by f; an exception of another type passes
// through and fails the test.
template <typename F>
std::string thrownMessage(F&& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(CString, CopyAndConcatStayInsideTheBuffer) {
    char one[1] = {'x'};
    // With capacity 1 only the terminator fits, so the old 'x' must be gone.
    str::copy(one, 1, "abc");
    EXPECT_STREQ(one, "");
    char four[4];
    str::copy(four, 4, "abcdef");
    EXPECT_STREQ(four, "abc");
    char eight[8];
    // The last argument limits the characters taken from the source, here 2, although the buffer
    // has room for more.
    str::copy(eight, 8, "abcdef", 2);
    EXPECT_STREQ(eight, "ab");
    char full[4] = "xyz";
    str::concat(full, 4, "abc");
    EXPECT_STREQ(full, "xyz");
    char room[6] = "xy";
    // Of 6 places, 2 hold "xy" and 1 is kept for the terminator, so 3 characters of the source are
    // added.
    str::concat(room, 6, "abcdef");
    EXPECT_STREQ(room, "xyabc");
    char unterminated[3] = {'a', 'b', 'c'};
    // No terminator lies within the 3 places, so there is no end to append to and the call throws.
    EXPECT_EQ(thrownMessage([&] { str::concat(unterminated, 3, "d"); }), "invalid arguments");
    EXPECT_EQ(thrownMessage([&] { str::copy(four, 0, "a"); }), "invalid arguments");
    EXPECT_EQ(thrownMessage([&] { str::concat(four, 0, "a"); }), "invalid arguments");
}

TEST(CString, LengthsComparisonsAndSearch) {
    EXPECT_EQ(str::len("abcdefghij"), 10u);
    EXPECT_EQ(str::len("abcdefghij", 4), 4u);
    EXPECT_EQ(str::len("ab", 4), 2u);
    EXPECT_EQ(str::len("ab", 0), 0u);
    // A negative limit counts as zero.
    EXPECT_EQ(str::len("ab", -3), 0u);
    EXPECT_TRUE(str::caseequals("Tiff", "TIFF"));
    EXPECT_FALSE(str::caseequals("Tiff", "TIF"));
    EXPECT_EQ(str::casecompare("abcd", "ABCE", 3), 0);
    EXPECT_LT(str::casecompare("abcd", "ABCE"), 0);
    EXPECT_GT(str::casecmp("b", "A"), 0);
    EXPECT_TRUE(str::equals("abc", "abd", 2));
    EXPECT_FALSE(str::equals("abc", "abd"));
    EXPECT_LT(str::compare("abc", "abd"), 0);
    const char* text = "a/b/c";
    EXPECT_EQ(str::find(text, '/'), text + 1);
    EXPECT_EQ(str::findLast(text, '/'), text + 3);
    EXPECT_EQ(str::find(text, "xyz"), nullptr);
    // The second argument is a set of characters, not a substring: "cb" does not occur in the
    // text, but 'b' at index 2 is the first character from the set.
    EXPECT_EQ(str::find(text, "cb"), text + 2);
    char writable[] = "hello";
    EXPECT_EQ(str::find(writable, "lo"), writable + 2);
}

TEST(CString, HeapTextsAndCase) {
    char* copy = str::duplicate("Text");
    EXPECT_STREQ(copy, "Text");
    str::upr(copy);
    EXPECT_STREQ(copy, "TEXT");
    str::free(copy);
    // The x variants accept null, while duplicate and free throw for it.
    EXPECT_EQ(str::xduplicate(nullptr), nullptr);
    str::xfree(nullptr);
    str::freeString(static_cast<char*>(nullptr));
    str::upr(nullptr);
    EXPECT_EQ(thrownMessage([] { str::duplicate(nullptr); }), "invalid argument");
    EXPECT_EQ(thrownMessage([] { str::free(nullptr); }), "invalid argument");
    EXPECT_EQ(thrownMessage([] { str::upper(nullptr); }), "invalid argument");
    char* raw = str::alloc(3);
    std::memcpy(raw, "abc", 4);  // count + 1 bytes are usable
    str::xfree(raw);
}

TEST(CString, FormatMeasuresInsteadOfCutting) {
    std::string big(2000, 'q');
    // The result is a heap text the caller owns, hence the deleter. Its length is 2000 plus the
    // two brackets, 2002.
    std::unique_ptr<char[], void (*)(char*)> text(str::format("[%s]", big.c_str()),
                                                  str::freeString);
    EXPECT_EQ(std::strlen(text.get()), 2002u);
    EXPECT_EQ(std::string(text.get()), "[" + big + "]");
    std::unique_ptr<char[], void (*)(char*)> small(str::format("%d-%s-%.2f", 7, "x", 1.5),
                                                   str::freeString);
    EXPECT_STREQ(small.get(), "7-x-1.50");
    char eight[8];
    // Ten digits do not fit in 8 places: the first 7 and a terminator are stored, and false
    // reports the cut. The 7 digits below fit exactly.
    EXPECT_FALSE(str::sformat(eight, 8, "%s", "0123456789"));
    EXPECT_STREQ(eight, "0123456");
    EXPECT_TRUE(str::sformat(eight, 8, "%d", 1234567));
    EXPECT_STREQ(eight, "1234567");
    EXPECT_EQ(thrownMessage([&] { str::sformat(eight, 0, "x"); }), "invalid argument");
    EXPECT_EQ(thrownMessage([&] { str::sformat(nullptr, 8, "x"); }), "invalid argument");
}

TEST(CString, LineEndsAndReplacement) {
    std::string text = "a\r\nb\nc\rd";
    // A "\r\n" pair becomes a single '\r', a lone '\n' is converted, and an existing '\r' stays.
    convert_newlines(text);
    EXPECT_EQ(text, "a\rb\rc\rd");
    std::string repeat = "aaa";
    replaceAll(repeat, "a", "aa");  // the replacement is not searched again
    EXPECT_EQ(repeat, "aaaaaa");
    char fits[16] = "x\r\ny\n";
    EXPECT_TRUE(str::convert_newlines(fits, sizeof(fits)));
    EXPECT_STREQ(fits, "x\ry\r");
}

TEST(CString, WideConversionsAreInverses) {
    // The literal is split after \x9F because the following 'e' would otherwise be read as another
    // hex digit of the escape. The text mixes sequences of 1, 2, 3 and 4 bytes, 16 bytes in all.
    const char* utf8 =
        "Stra\xC3\x9F"
        "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    std::unique_ptr<wchar_t[], void (*)(wchar_t*)> wide(str::utf82wc(utf8), str::freeString);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(wide.get()), L"Stra\u00DFe \u20AC \U0001F600");
    // Ten wide characters without the terminator: six for the word, two spaces, the euro sign and
    // the emoji, which takes one wchar_t here.
    EXPECT_EQ(str::wcNeededLength(utf8, 65001), 10u);
    std::uint64_t n = std::wcslen(wide.get());
    std::unique_ptr<char[], void (*)(char*)> back(str::wc2mb(wide.get(), n), str::freeString);
    EXPECT_STREQ(back.get(), utf8);
    // The needed length may be an upper bound, so only falling short of the 16 bytes is an error.
    EXPECT_GE(str::mbNeededLength(wide.get(), n), std::strlen(utf8));
    char small[4];
    // Neither 4 bytes nor the 3 wide places below can hold the whole text, and the conversion
    // returns false.
    EXPECT_FALSE(str::wc2mb(small, sizeof(small), wide.get(), n));
    wchar_t tiny[3];
    EXPECT_FALSE(str::mb2wc(tiny, 3, utf8));
    wchar_t latin[8];
    EXPECT_TRUE(str::mb2wc(latin, 8, "\xE9t\xE9", 1252));
    EXPECT_EQ(std::wstring(latin), L"\u00E9t\u00E9");
    EXPECT_EQ(str::mb2wc("\xFF\xFE", 65001), nullptr);  // not UTF-8
}
