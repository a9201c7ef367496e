/*
 * Checks the conversions between UTF-8, UTF-16 and UCS-4 and the stepping, length, case, trimming
 * and comparison helpers around them. Many inputs are first copied into exactly sized heap blocks,
 * and results are turned into standard containers so that gtest can compare them. The same text is
 * sent along several paths, so direct conversions, detours through another encoding and the length
 * functions have to agree with each other. Around calls that get malformed input or are expected
 * to report, an ExpectAssertion object with part of the report's text is kept alive, and the
 * returned values are checked as well.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/AssertionCapture.h"
#include "text/Utf.h"

namespace kt = kav::text;
using kt::Ucs4String;
using kt::Utf16String;
using kt::Utf8String;

namespace {

// Copies by length instead of stopping at a terminator, so a code point 0 inside a text is kept;
// the malformed input case that expects {R, 0, 'x'} needs this.
std::vector<unsigned int> values(const Ucs4String& s) { return {s.data(), s.data() + s.length()}; }
std::vector<unsigned short> units(const Utf16String& s) {
    return {s.data(), s.data() + s.length()};
}
std::string bytes(const Utf8String& s) { return {s.data(), s.length()}; }

// Text in an exactly sized heap block without terminator, so ASan reports any
// read past its end.
template <typename T>
struct Exact {
    // An empty vector still allocates one element, which stays uninitialised, while size remains
    // 0; view() therefore tests size and not the pointer.
    explicit Exact(const std::vector<T>& v)
        : data(new T[v.empty() ? 1 : v.size()]), size(v.size()) {
        // The data() of an empty vector may be null, and memcpy must not be given a null pointer
        // even for zero bytes.
        if (!v.empty()) std::memcpy(data.get(), v.data(), v.size() * sizeof(T));
    }
    // The tests hold the Exact in a local for as long as they use the view, because the string is
    // built on this block's pointer.
    kt::FastString<T> view() const {
        return size == 0 ? kt::FastString<T>() : kt::FastString<T>(data.get(), size);
    }
    std::unique_ptr<T[]> data;
    std::size_t size;
};

// The terminator of the std::string is left out of the block. A literal with a zero byte inside
// must arrive as a std::string built with an explicit length, otherwise it ends at that zero.
Exact<char> exactBytes(const std::string& s) {
    return Exact<char>(std::vector<char>(s.begin(), s.end()));
}

// Converts the whole input in a single iconv call, so the output buffer has to be large enough
// from the start; a buffer that is too small makes the call return -1 and fails the expectation.
std::string iconvConvert(const char* to, const char* from, const std::string& input) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    // Four output bytes per input byte cover both uses here: one ASCII byte becomes two bytes of
    // UTF-16, and four bytes of UTF-32 become at most four of UTF-8.
    std::string out(input.size() * 4 + 16, '\0');
    // iconv takes a non-const pointer to its input and advances it, but does not write to the
    // bytes.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* o = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &o, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // outLeft now holds the unused bytes, so the difference is the length written.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

TEST(Utf, EveryScalarValueRoundTripsThroughAllThreeEncodings) {
    std::vector<unsigned int> scalars;
    for (unsigned int cp = 0; cp <= 0x10FFFF; ++cp) {
        // Surrogates are not scalar values and would come back as replacement characters. Leaving
        // out these 0x800 values gives 0x110000 - 0x800 = 1112064 code points, starting with 0, so
        // the lengths below must be explicit.
        if (cp < 0xD800 || cp > 0xDFFF) scalars.push_back(cp);
    }
    Exact<unsigned int> source(scalars);
    Ucs4String ucs4 = source.view();
    Utf8String utf8 = kt::ucs4_to_utf8(ucs4);
    // Made from the UTF-8 result and not from the source, so the UTF-16 checks below also cover
    // the UTF-8 encoder and decoder.
    Utf16String utf16 = kt::utf8_to_utf16(utf8);
    EXPECT_EQ(values(kt::utf8_to_ucs4(utf8)), scalars);
    EXPECT_EQ(values(kt::utf16_to_ucs4(utf16)), scalars);
    EXPECT_EQ(bytes(kt::utf16_to_utf8(utf16)), bytes(utf8));
    // ucs4_len counts the code points in encoded text, while utf8_len and utf16_len give the units
    // that a conversion would produce; each is compared with the size of a real conversion.
    EXPECT_EQ(kt::ucs4_len(utf8.data(), static_cast<std::int64_t>(utf8.length())),
              static_cast<std::int64_t>(scalars.size()));
    EXPECT_EQ(kt::ucs4_len(utf16.data(), static_cast<std::int64_t>(utf16.length())),
              static_cast<std::int64_t>(scalars.size()));
    EXPECT_EQ(kt::utf8_len(ucs4.data(), static_cast<std::int64_t>(ucs4.length())),
              static_cast<std::int64_t>(utf8.length()));
    EXPECT_EQ(kt::utf16_len(ucs4.data(), static_cast<std::int64_t>(ucs4.length())),
              static_cast<std::int64_t>(utf16.length()));
    // An independent encoder agrees byte for byte.
    std::string raw(reinterpret_cast<const char*>(scalars.data()), scalars.size() * 4);
    // Naming the byte order keeps iconv from writing a byte order mark, which would shift the
    // comparison. The raw bytes are in host order, so this comparison assumes a little-endian
    // machine.
    EXPECT_EQ(bytes(utf8), iconvConvert("UTF-8", "UTF-32LE", raw));
    std::string utf16Bytes(reinterpret_cast<const char*>(utf16.data()), utf16.length() * 2);
    EXPECT_EQ(utf16Bytes, iconvConvert("UTF-16LE", "UTF-8", bytes(utf8)));
}

// The expected lists fix how many replacement characters a fault yields. Continuation bytes that
// follow a lead byte are consumed with it, so an overlong or surrogate form gives one R. A byte
// that does not continue the sequence is decoded on its own: E2 ( A1 gives R, '(' and R. F8 does
// not count as a lead byte, so the five-byte form gives five.
TEST(Utf, MalformedUtf8DecodesToReplacementCharactersWithinBounds) {
    constexpr unsigned int R = kt::kReplacementCharacter;
    struct Case {
        const char* name;
        std::string input;
        std::vector<unsigned int> expected;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xC3A"
    // would be one escape and not C3 followed by 'A'.
    const Case cases[] = {
        {"two-byte lead at the end", "\xC3", {R}},
        {"two-byte lead before ASCII",
         "\xC3"
         "A",
         {R, 'A'}},
        {"three-byte sequence cut short", "\xE2\x82", {R}},
        {"four-byte sequence cut short", "a\xF0\x9F\x98", {'a', R}},
        {"stray continuation byte", "\x80", {R}},
        {"invalid lead byte",
         "\xFF"
         "b",
         {R, 'b'}},
        {"overlong NUL", "\xC0\x80", {R}},
        {"overlong three-byte form", "\xE0\x80\xAF", {R}},
        {"overlong four-byte form", "\xF0\x80\x80\x80", {R}},
        {"encoded high surrogate", "\xED\xA0\x80", {R}},
        {"encoded low surrogate", "\xED\xBF\xBF", {R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"old five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"broken middle byte", "\xE2(\xA1", {R, '(', R}},
        {"zero byte inside a sequence", std::string("\xC3\0x", 3), {R, 0, 'x'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = exactBytes(c.input);
        kav::test::ExpectAssertion reported("Utf.cpp");
        Utf8String text = source.view();
        EXPECT_EQ(values(kt::utf8_to_ucs4(text)), c.expected);
        // Every path decodes alike: lengths match the conversions.
        Utf16String utf16 = kt::utf8_to_utf16(text);
        // The UTF-16 text already holds U+FFFD in place of the broken bytes, so decoding it must
        // give the same list as the direct path.
        EXPECT_EQ(values(kt::utf16_to_ucs4(utf16)), c.expected);
        EXPECT_EQ(kt::ucs4_len(text.data(), static_cast<std::int64_t>(text.length())),
                  static_cast<std::int64_t>(c.expected.size()));
        // Code that sizes a buffer with utf16_len and then converts depends on both treating
        // broken bytes alike.
        EXPECT_EQ(kt::utf16_len(text.data(), static_cast<std::int64_t>(text.length())),
                  static_cast<std::int64_t>(utf16.length()));
    }
}

TEST(Utf, MalformedUtf16DecodesToReplacementCharactersWithinBounds) {
    constexpr unsigned int R = kt::kReplacementCharacter;
    struct Case {
        const char* name;
        std::vector<unsigned short> input;
        std::vector<unsigned int> expected;
    };
    // A high surrogate without its partner uses up one unit only, so the next unit gets a fresh
    // start. In D800 D800 DC00 the first unit gives R and the other two still form a pair: 0x10000
    // + (0 << 10) + 0 = 0x10000.
    const Case cases[] = {
        {"high surrogate at the end", {'a', 0xD800}, {'a', R}},
        {"lone low surrogate", {0xDC00, 'b'}, {R, 'b'}},
        {"high surrogate before ASCII", {0xD800, 'A'}, {R, 'A'}},
        {"two high surrogates then a low one", {0xD800, 0xD800, 0xDC00}, {R, 0x10000}},
        {"reversed pair", {0xDC00, 0xD800}, {R, R}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exact<unsigned short> source(c.input);
        kav::test::ExpectAssertion reported("lone UTF-16 surrogate");
        Utf16String text = source.view();
        EXPECT_EQ(values(kt::utf16_to_ucs4(text)), c.expected);
        Utf8String utf8 = kt::utf16_to_utf8(text);
        // The replacement character takes three bytes in UTF-8, so 'a' followed by a lone D800
        // must be counted as 1 + 3 = 4 bytes.
        EXPECT_EQ(kt::utf8_len(text.data(), static_cast<std::int64_t>(text.length())),
                  static_cast<std::int64_t>(utf8.length()));
        EXPECT_EQ(values(kt::utf8_to_ucs4(utf8)), c.expected);
    }
}

TEST(Utf, BoundaryCodePoints) {
    // The lead byte F1 contributes its low three bits, here 1, shifted left by 18: 1 << 18 =
    // 0x40000.
    Utf8String fourBytes("\xF1\x80\x80\x80");
    EXPECT_EQ(values(kt::utf8_to_ucs4(fourBytes)), std::vector<unsigned int>{0x40000});
    EXPECT_EQ(bytes(kt::ucs4_to_utf8(0x40000u)), "\xF1\x80\x80\x80");
    // 0xFFFF is the last value that fits one unit, and 0x10000 below is the first that needs a
    // pair.
    EXPECT_EQ(units(kt::utf8_to_utf16(kt::ucs4_to_utf8(0xFFFFu))),
              std::vector<unsigned short>{0xFFFF});
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(units(kt::utf8_to_utf16(kt::ucs4_to_utf8(0x10000u))),
              (std::vector<unsigned short>{0xD800, 0xDC00}));
    // 0x10FFFF - 0x10000 = 0xFFFFF; its upper and lower ten bits are both 0x3FF, which gives D800
    // + 3FF = DBFF and DC00 + 3FF = DFFF.
    EXPECT_EQ(units(kt::utf8_to_utf16(kt::ucs4_to_utf8(0x10FFFFu))),
              (std::vector<unsigned short>{0xDBFF, 0xDFFF}));
    const unsigned int max[] = {0x10FFFF};
    EXPECT_EQ(kt::utf16_len(max, 1), 2);
    EXPECT_EQ(kt::ucs4_len("\xF2\x80\x80\x80"), 1);
    // The old five- and six-byte forms are still written for large values.
    {
        // 0x7FFFFFFF has 31 bits: one in the lead byte FD and six in each of five continuation
        // bytes. Writing and reading are not symmetric here, since the decoder turns the five-byte
        // form into replacement characters.
        kav::test::ExpectAssertion reported("six-byte UTF-8 form");
        const unsigned int big[] = {0x7FFFFFFF};
        EXPECT_EQ(bytes(kt::ucs4_to_utf8(Ucs4String(big, 1))), "\xFD\xBF\xBF\xBF\xBF\xBF");
    }
    {
        // These values need a 32nd bit, which the six-byte form cannot hold. The encoder drops
        // them without a replacement character and goes on, so 'b' still follows 'a'.
        kav::test::ExpectAssertion reported("code point of 2^31 or more");
        EXPECT_EQ(kt::ucs4_to_utf8(0x80000000u).length(), 0u);
        const unsigned int huge[] = {'a', 0x80000000u, 'b'};
        EXPECT_EQ(bytes(kt::ucs4_to_utf8(Ucs4String(huge, 3))), "ab");
    }
    {
        kav::test::ExpectAssertion reported("code point beyond UTF-16");
        const unsigned int beyond[] = {'a', 0x110000, 'b'};
        // Counting ends at the value that does not fit: only 'a' is counted, whereas skipping it
        // as the UTF-8 encoder does above would give 2.
        EXPECT_EQ(kt::utf16_len(beyond, 3), 1);
    }
}

// With true the output is in host order, with false each output unit has its bytes reversed.
// 0x8000 has a single non-zero byte, so its position shows the order; the expected native bytes
// assume a little-endian machine.
TEST(Utf, ByteOrderFlagReversesUnitsExactly) {
    unsigned int out[1] = {};
    ASSERT_EQ(kt::utf8_to_ucs4(out, "\xE8\x80\x80", 3, true), 1);  // U+8000
    const unsigned char native[] = {0x00, 0x80, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(out, native, 4), 0);
    ASSERT_EQ(kt::utf8_to_ucs4(out, "\xE8\x80\x80", 3, false), 1);
    const unsigned char reversed[] = {0x00, 0x00, 0x80, 0x00};
    EXPECT_EQ(std::memcmp(out, reversed, 4), 0);
    const unsigned short pair[] = {0xD83D, 0xDE00};
    // The flag concerns the output only: the surrogate pair is still read in host order. It
    // combines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is then stored reversed.
    ASSERT_EQ(kt::utf16_to_ucs4(out, pair, 2, false), 1);
    EXPECT_EQ(out[0], __builtin_bswap32(0x1F600u));
}

TEST(Utf, ZeroTerminatedDecodingStopsAtTheTerminator) {
    unsigned int cp = 0;
    auto buffer =
        exactBytes(std::string("\xE2\x82\0", 3));  // cut short right before the terminator
    {
        kav::test::ExpectAssertion reported("truncated or broken UTF-8 sequence");
        const char* next = kt::next_codepoint(buffer.data.get(), cp);
        EXPECT_EQ(cp, kt::kReplacementCharacter);
        // The step ends on the terminator and not behind it, so a loop that runs until the zero
        // byte still finds it after a truncated character.
        EXPECT_EQ(next, buffer.data.get() + 2);
    }
    const char* ok = "\xC3\xA9x";
    EXPECT_EQ(kt::next_codepoint(ok, cp), ok + 2);
    EXPECT_EQ(cp, 0xE9u);
    const unsigned short wide[] = {0xD83D, 0xDE00, 0};
    EXPECT_EQ(kt::next_codepoint(wide, cp), wide + 2);
    EXPECT_EQ(cp, 0x1F600u);
    {
        kav::test::ExpectAssertion reported("src");
        // The cast picks the char overload, since a bare nullptr would fit the 16-bit one as well.
        // Null is reported and handed back.
        EXPECT_EQ(kt::next_codepoint(static_cast<const char*>(nullptr), cp), nullptr);
    }
}

TEST(Utf, BoundedDecodingNeverPassesTheEnd) {
    auto text = exactBytes("\xF0\x9F\x98\x80z");
    const char* end = text.data.get() + text.size;
    unsigned int cp = 0;
    const char* p = kt::next_codepoint(text.data.get(), end, cp);
    EXPECT_EQ(cp, 0x1F600u);
    EXPECT_EQ(kt::next_codepoint(p, end, cp), end);
    EXPECT_EQ(cp, static_cast<unsigned int>('z'));
    {
        kav::test::ExpectAssertion reported("truncated or broken UTF-8 sequence");
        // The fourth byte does exist in the block, so ASan would not notice it being read. The
        // returned pointer and the replacement character show that the given end is respected.
        EXPECT_EQ(kt::next_codepoint(text.data.get(), text.data.get() + 3, cp),
                  text.data.get() + 3);
        EXPECT_EQ(cp, kt::kReplacementCharacter);
    }
    {
        kav::test::ExpectAssertion reported("src < end");
        EXPECT_EQ(kt::next_codepoint(end, end, cp), end);  // nothing left: no step
    }
    // One unit in a block of its own: looking for the low surrogate would read past the
    // allocation. The name hides the units() helper for the rest of this test.
    Exact<unsigned short> units(std::vector<unsigned short>{0xD83D});
    {
        kav::test::ExpectAssertion reported("lone UTF-16 surrogate");
        EXPECT_EQ(kt::next_codepoint(units.data.get(), units.data.get() + 1, cp),
                  units.data.get() + 1);
        EXPECT_EQ(cp, kt::kReplacementCharacter);
    }
}

TEST(Utf, UpperCaseTable) {
    struct Case {
        unsigned int in;
        unsigned int out;
    };
    // Parity alone does not decide the case. At 0x137 the odd value is lower case and maps to
    // 0x136, at 0x13A the even one is and maps to 0x139. Holes inside ranges stay unchanged, such
    // as 0xF7 and 0x45D, and 0xFF leaves its block for 0x178.
    const Case cases[] = {
        {'a', 'A'},       {'z', 'Z'},     {'A', 'A'},         {'{', '{'},     {0xE0, 0xC0},
        {0xF6, 0xD6},     {0xF7, 0xF7},   {0xFE, 0xDE},       {0xDF, 0xDF},   {0xFF, 0x178},
        {0x131, 0x49},    {0x101, 0x100}, {0x100, 0x100},     {0x137, 0x136}, {0x14B, 0x14A},
        {0x177, 0x176},   {0x13A, 0x139}, {0x148, 0x147},     {0x17A, 0x179}, {0x17E, 0x17D},
        {0x17F, 0x53},    {0x201, 0x200}, {0x217, 0x216},     {0x430, 0x410}, {0x44F, 0x42F},
        {0x451, 0x401},   {0x45C, 0x40C}, {0x45D, 0x45D},     {0x45E, 0x40E}, {0x45F, 0x40F},
        {0x461, 0x460},   {0x47F, 0x47E}, {0x561, 0x531},     {0x586, 0x556}, {0xFF41, 0xFF21},
        {0xFF5A, 0xFF3A}, {0x3B1, 0x3B1}, {0x1F600, 0x1F600},
    };
    for (const auto& c : cases) EXPECT_EQ(kt::toUniUpper(c.in), c.out) << std::hex << c.in;
    EXPECT_TRUE(kt::isUniUpper('Q'));
    EXPECT_FALSE(kt::isUniUpper('q'));
    // Mapping to itself does not make a character upper case: '1' is unchanged by toUniUpper and
    // still gives false.
    EXPECT_FALSE(kt::isUniUpper('1'));
    EXPECT_TRUE(kt::isUniUpper(0xC0));
    EXPECT_FALSE(kt::isUniUpper(0xE0));
}

TEST(Utf, UpcaseTexts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The byte length can change: dotless i takes two bytes and its upper case form one.
    const Case cases[] = {
        {"\xC3\xBF", "\xC5\xB8"},  // ÿ -> Ÿ
        {"\xCE\xB1", "\xCE\xB1"},  // Greek alpha stays
        {"\xC4\xB1", "I"},         // dotless i
        {"stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E"},  // ß stays
        {"tiff.tif", "TIFF.TIF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(bytes(kt::upcase(Utf8String(c.in))), c.out) << c.in;
    const unsigned int withZero[] = {'a', 0, 'b'};
    // A zero ends the text for upcase even though the length says 3, so 'b' is missing from the
    // result.
    EXPECT_EQ(values(kt::upcase(Ucs4String(withZero, 3))), std::vector<unsigned int>{'A'});
}

TEST(Utf, CaseBlindComparison) {
    struct Case {
        std::string a;
        std::string b;
        int expected;
    };
    // The results are exactly -1, 0 or 1. Code points are compared after upcasing: ß stays 0xDF,
    // which is greater than 'S' at 0x53, so "Straße" sorts behind "STRASSE".
    const Case cases[] = {
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", 1},  // decided at ß against S
        {"tiff", "TIFF", 0},
        {"abc", "abd", -1},
        {"abc", "ab", 1},
        {"", "a", -1},
        {"", "", 0},
        {"\xC3\xBF", "\xC5\xB8", 0},                   // ÿ and Ÿ
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", -1},  // four-byte characters
        {"x\xF0\x9F\x98\x80", "X\xF0\x9F\x98\x80", 0},
        {"\xC4\xB1", "Ix", -1},  // the shorter text is smaller whatever its byte length
        {"Ix", "\xC4\xB1", 1},
    };
    for (const auto& c : cases) {
        auto a = exactBytes(c.a);
        auto b = exactBytes(c.b);
        EXPECT_EQ(kt::stricmp(a.view(), b.view()), c.expected) << c.a << " vs " << c.b;
    }
    // Truncated text is compared without reading past its end.
    kav::test::ExpectAssertion reported("truncated or broken UTF-8 sequence");
    auto cut = exactBytes("a\xF0\x9F\x98");
    auto full = exactBytes("a\xF0\x9F\x98\x80");
    // The cut character decodes to U+FFFD, which is smaller than 0x1F600, hence -1.
    EXPECT_EQ(kt::stricmp(cut.view(), full.view()), -1);
}

TEST(Utf, CombiningCharacters) {
    // First and last member of each range; the second list holds neighbours just outside them.
    for (unsigned int c : {0x300u, 0x36Fu, 0x1DC0u, 0x1DFFu, 0x20D0u, 0x20FFu, 0xFE20u, 0xFE2Fu}) {
        EXPECT_TRUE(kt::isUniCombiningChar(c)) << std::hex << c;
    }
    for (unsigned int c : {0x2FFu, 0x370u, 0x1DBFu, 0xFE30u, 0x41u})
        EXPECT_FALSE(kt::isUniCombiningChar(c));
    for (unsigned int c : {0x34Fu, 0x35Cu, 0x362u, 0x1DCDu})
        EXPECT_TRUE(kt::isUniDoubleCombiningChar(c));
    for (unsigned int c : {0x34Eu, 0x35Bu, 0x363u, 0x1DCCu})
        EXPECT_FALSE(kt::isUniDoubleCombiningChar(c));
}

TEST(Utf, TrimAndEllipsis) {
    EXPECT_EQ(bytes(kt::trim(Utf8String(" \t x y \t"))), "x y");
    EXPECT_EQ(bytes(kt::trim(Utf8String(" \t \t"))), "");
    EXPECT_EQ(bytes(kt::trim(Utf8String("x"))), "x");
    EXPECT_EQ(bytes(kt::trim(Utf8String("\nx\n"))), "\nx\n");  // only spaces and tabs
    Utf8String padded("  shared  ");
    Utf8String trimmed = kt::trim(padded);
    // Two leading spaces are skipped inside the same storage, hence the offset of 2.
    EXPECT_EQ(trimmed.data(), padded.data() + 2);  // a substring, not a copy
    EXPECT_EQ(bytes(kt::ellipsis()), "\xE2\x80\xA6");
    EXPECT_EQ(bytes(kt::normalizeEllipsis(Utf8String("a...b"))),
              "a\xE2\x80\xA6"
              "b");
    EXPECT_EQ(bytes(kt::normalizeEllipsis(Utf8String("a......b"))),
              "a\xE2\x80\xA6\xE2\x80\xA6"
              "b");
    // Dots are grouped in threes from the left, so the fourth remains a plain dot.
    EXPECT_EQ(bytes(kt::normalizeEllipsis(Utf8String("...."))), "\xE2\x80\xA6.");
    EXPECT_EQ(bytes(kt::normalizeEllipsis(Utf8String(".. ."))), ".. .");
}

// Each byte becomes one wchar_t without any decoding, so multi-byte characters are not joined and
// even byte runs that are not valid UTF-8 survive the round trip.
TEST(Utf, WideStringsCarryBytesOneToOne) {
    std::string all;
    // Starts at 1 because the string is built from c_str() and would end at a zero byte; byte b is
    // therefore found at index b - 1.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::wstring wide = kt::utf8_to_wstr(Utf8String(all.c_str()));
    ASSERT_EQ(wide.size(), all.size());
    EXPECT_EQ(wide[0x41 - 1], L'A');
    // The byte is widened as a signed char: 0xE9 becomes -23 and not 233.
    EXPECT_EQ(wide[0xE9 - 1], static_cast<wchar_t>(static_cast<signed char>(0xE9)));
    EXPECT_EQ(bytes(kt::wstr_to_utf8(wide)), all);
}

TEST(Utf, ObsoleteUcs2ConversionIsReportedAndBounded) {
    unsigned short out[4] = {};
    {
        kav::test::ExpectAssertion reported("utf8_to_ucs2 is obsolete");
        auto source = exactBytes("A\xC3\xA9\xE2\x82\xAC");
        // The report comes even for well-formed text. Six bytes (1 + 2 + 3) give three units, and
        // the return value counts units.
        EXPECT_EQ(kt::utf8_to_ucs2(out, source.data.get(), 6, true), 3);
    }
    EXPECT_EQ(out[0], 'A');
    EXPECT_EQ(out[1], 0xE9);
    EXPECT_EQ(out[2], 0x20AC);
    {
        kav::test::ExpectAssertion reported("utf8_to_ucs2 is obsolete");
        auto cut = exactBytes("\xE2\x82");
        EXPECT_EQ(kt::utf8_to_ucs2(out, cut.data.get(), 2, false), 1);
        EXPECT_EQ(out[0], 0xFDFF);  // U+FFFD with its bytes exchanged
    }
}
