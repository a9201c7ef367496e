/*
 * Checks the conversions between FastString text and numbers, paths, URLs, separated lists, XML
 * and Base64, mostly by running tables of inputs against literal results. Several tests use an
 * independent source of truth instead: std::to_chars, snprintf, the base64 command, or a round
 * trip back to the input. Results pass through a small helper into std::string so that they are
 * compared by length. Where a precondition is broken on purpose, an ExpectAssertion object naming
 * the condition is in scope around the calls, and the fallback result is checked as well.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/AssertionCapture.h"
#include "text/Convert.h"

namespace kt = kav::text;
using S = kt::FastString<char>;

namespace {
// Builds from pointer and length, so an unterminated substring or a text with zero bytes is
// compared exactly.
std::string str(const S& s) { return std::string(s.data(), s.length()); }
}  // namespace

// The minimum values matter because their magnitude does not fit the signed type: negating INT_MIN
// as an int would overflow. Negative values get a minus sign in front of the magnitude in whatever
// radix, so -255 in radix 16 is "-FF" and not a two's complement pattern. The LONG_MIN and
// ULONG_MAX rows expect a 64-bit long.
TEST(Convert, IntegersToTextAtTheExtremes) {
    struct Case {
        S text;
        const char* expected;
    };
    const Case cases[] = {
        {kt::itostr(-255, 16), "-FF"},
        {kt::itostr(0, 2), "0"},
        {kt::itostr(5, 2), "101"},
        {kt::itostr(35, 36), "Z"},
        {kt::itostr(INT_MIN, 10), "-2147483648"},
        {kt::itostr(INT_MAX, 10), "2147483647"},
        {kt::itostr(LONG_MIN, 10), "-9223372036854775808"},
        {kt::itostr(LLONG_MIN, 10), "-9223372036854775808"},
        {kt::itostr(LLONG_MIN, 2),
         "-1000000000000000000000000000000000000000000000000000000000000000"},
        {kt::itostr(LLONG_MAX, 16), "7FFFFFFFFFFFFFFF"},
        {kt::itostr(UINT_MAX, 10), "4294967295"},
        {kt::itostr(ULONG_MAX, 16), "FFFFFFFFFFFFFFFF"},
        {kt::itostr(ULLONG_MAX, 10), "18446744073709551615"},
        {kt::ptostr(nullptr), "0x0"},
        {kt::ptostr(reinterpret_cast<const void*>(0xABCDEFull)), "0xABCDEF"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(c.text), c.expected);
}

TEST(Convert, ItostrAgreesWithToCharsOnRandomValues) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        auto value = static_cast<long long>(random());
        // The remainder is 0 to 34, which makes the radix run from 2 to 36, the full range that
        // itostr accepts.
        int radix = 2 + static_cast<int>(random() % 35);
        // The longest result is a sign and 64 binary digits, so 80 characters are enough and the
        // error code of to_chars need not be looked at.
        char buffer[80];
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), value, radix).ptr;
        std::string expected(buffer, end);
        // to_chars writes lower-case letters while itostr writes upper-case ones. The cast to
        // unsigned char is needed because toupper is undefined for negative values other than EOF.
        for (auto& ch : expected)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        ASSERT_EQ(str(kt::itostr(value, radix)), expected) << value << " radix " << radix;
    }
}

TEST(Convert, BadRadixIsReported) {
    // The radix values 1 and 37 lie just outside the range on either side, and both give an empty
    // string.
    kav::test::ExpectAssertion expected("radix >= 2 && radix <= 36");
    EXPECT_EQ(kt::itostr(10, 1).length(), 0u);
    EXPECT_EQ(kt::itostr(10u, 37).length(), 0u);
}

TEST(Convert, DoublesToTextInTheCLocale) {
    struct Case {
        double value;
        const char* expected;
    };
    // The rows sit around the points where %g changes notation. With six significant digits,
    // 100000 (exponent 5) stays plain and 1e6 becomes "1e+06"; 0.0001 (exponent -4) stays plain
    // and 0.00001 becomes "1e-05". 123456789 is rounded to "1.23457e+08".
    const Case cases[] = {
        {0.1, "0.1"},   {1e20, "1e+20"},           {-2.5, "-2.5"},     {100000, "100000"},
        {1e6, "1e+06"}, {1.0 / 3, "0.333333"},     {0.0001, "0.0001"}, {0.00001, "1e-05"},
        {0, "0"},       {123456789, "1.23457e+08"}};
    for (const auto& c : cases) {
        EXPECT_EQ(str(kt::dtostr(c.value, kt::LocaleSetting::C)), c.expected);
        char printed[64];
        std::snprintf(printed, sizeof(printed), "%g", c.value);  // the C locale is in force here
        EXPECT_EQ(str(kt::dtostr(c.value, kt::LocaleSetting::C)), printed);
    }
}

TEST(Convert, StringToIntegerClampsAndReadsOnlyItsText) {
    struct Case {
        const char* text;
        int expected;
    };
    // Leading blanks and a sign are accepted, reading stops at the first character that is no
    // digit, and a text without digits gives 0. 2147483648 is one more than INT_MAX and is
    // clamped, while -2147483648 still fits exactly.
    const Case cases[] = {{"42", 42},
                          {"  -17xyz", -17},
                          {"+8", 8},
                          {"abc", 0},
                          {"", 0},
                          {"2147483647", INT_MAX},
                          {"2147483648", INT_MAX},
                          {"99999999999999999999999", INT_MAX},
                          {"-2147483648", INT_MIN},
                          {"-99999999999999999999", INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(kt::strtoi(S(c.text)), c.expected) << c.text;
        EXPECT_EQ(kt::strtoi(std::string(c.text)), c.expected) << c.text;
    }
    // The substring covers "23" but the "4" follows it directly in memory, so a parser looking for
    // a terminator would return 23456.
    S digits("123456");
    EXPECT_EQ(kt::strtoi(S(digits, 1, 2)),
              23);  // a substring is not terminated: only its characters count
    // The length argument is an upper limit: 3 cuts "12345" to 123, and in the next call the
    // terminator ends the text before the limit of 10 is reached.
    EXPECT_EQ(kt::strtoi("12345", 3), 123);
    EXPECT_EQ(kt::strtoi("12", 10), 12);
    // A length of 50 gives -1 before the pointer is used, whereas the 49 digits below are still
    // parsed and clamped. The limit on the length therefore lies between 49 and 50.
    EXPECT_EQ(kt::strtoi(static_cast<const char*>(nullptr), 50), -1);  // not read at all
    std::string longText(49, '1');
    EXPECT_EQ(kt::strtoi(longText.c_str(), 49), INT_MAX);
}

TEST(Convert, UnsignedDigitsInARadix) {
    EXPECT_EQ(kt::strtoui64(S("ff"), 16), 255u);
    EXPECT_EQ(kt::strtoui64(S("FFFFFFFFFFFFFFFF"), 16), ULLONG_MAX);
    // Seventeen hexadecimal digits stand for 16^16, which is 2^64. Unlike strtoi this function
    // does not clamp, so the result is 0.
    EXPECT_EQ(kt::strtoui64(S("10000000000000000"), 16), 0u);  // wraps modulo 2^64
    EXPECT_EQ(kt::strtoui64(S(""), 10), 0u);
    EXPECT_EQ(kt::strtoui64(S("777"), 8), 511u);
    {
        kav::test::ExpectAssertion expected("digit >= 0 && digit < radix");
        // Digits are taken from the right. In "1z" the bad digit comes first and nothing has been
        // added yet, giving 0; in "9a1" the 1 has been added before "a" stops the walk, and the 9
        // is not reached.
        EXPECT_EQ(kt::strtoui64(S("1z"), 16), 0u);
        EXPECT_EQ(kt::strtoui64(S("9a1"), 10), 1u);  // the walk ends at the bad digit
    }
    {
        kav::test::ExpectAssertion expected("radix <= 16");
        // A radix above 16 is reported but the value is still computed, with "z" counting as 35.
        EXPECT_EQ(kt::strtoui64(S("z"), 36), 35u);
    }
}

TEST(Convert, FractionsBooleansAndDoubles) {
    EXPECT_DOUBLE_EQ(kt::frstrtod("1/250"), 0.004);
    // A text without a slash gives 0.0 rather than the number itself, and a zero denominator gives
    // 0.0 rather than infinity.
    EXPECT_EQ(kt::frstrtod("5"), 0.0);
    EXPECT_EQ(kt::frstrtod("0/7"), 0.0);
    EXPECT_EQ(kt::frstrtod("7/0"), 0.0);
    EXPECT_DOUBLE_EQ(kt::frstrtod("-3/2"), -1.5);
    // Case does not matter in these words, but the whole text must match: an extra letter or a
    // leading blank makes it false.
    for (const char* yes : {"TRUE", "true", "True", "1"}) EXPECT_TRUE(kt::strtob(yes)) << yes;
    for (const char* no : {"yes", "0", "", "truee", " 1"}) EXPECT_FALSE(kt::strtob(no)) << no;
    EXPECT_DOUBLE_EQ(kt::strtod(S("2.5e3"), kt::LocaleSetting::C), 2500.0);
    EXPECT_DOUBLE_EQ(kt::strtod(std::string("  -0.125x"), kt::LocaleSetting::C), -0.125);
    EXPECT_EQ(kt::strtod(S("abc"), kt::LocaleSetting::C), 0.0);
    // Only "1.7" belongs to the substring although a 5 follows in memory, so reading on would give
    // 1.75.
    S number("1.75;more");
    EXPECT_DOUBLE_EQ(kt::strtod(S(number, 0, 3), kt::LocaleSetting::C), 1.7);
}

TEST(Convert, UnsupportedLocaleSettingIsReported) {
    kav::test::ExpectAssertion expected("Unsupported locale setting: '7'");
    // The value 7 names no supported setting. The call reports it and still formats the number,
    // here with a decimal point.
    EXPECT_EQ(str(kt::dtostr(0.5, static_cast<kt::LocaleSetting>(7))), "0.5");
}

TEST(Convert, PathsAndUrls) {
    // Only a file URL with an empty host is converted, and the slash that begins the path is kept.
    // Another scheme or a host name gives an empty string.
    EXPECT_EQ(str(kt::urlToLocalPath(S("file:///tmp/a.tif"))), "/tmp/a.tif");
    EXPECT_EQ(str(kt::urlToLocalPath(S("file://host/a"))), "");
    EXPECT_EQ(str(kt::urlToLocalPath(S("file:///"))), "/");
    EXPECT_EQ(str(kt::urlToLocalPath(S("http:///x"))), "");
    EXPECT_EQ(str(kt::localPathToUrl(S("/tmp/a.tif"))), "file:///tmp/a.tif");
    // A relative path gets the missing slash, so converting the URL back would yield "/tmp/a.tif"
    // and not the original text.
    EXPECT_EQ(str(kt::localPathToUrl(S("tmp/a.tif"))), "file:///tmp/a.tif");
    EXPECT_EQ(str(kt::localPathToUrl(S(""))), "");
}

TEST(Convert, SplitAndJoin) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    // The number of pieces is the number of separators plus one, so neighbouring or trailing
    // separators produce empty pieces and an empty text gives one empty piece. Keeping those empty
    // pieces is what allows join to restore the text.
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"", ",", {""}},
        {"a,", ",", {"a", ""}},
        {"abc", ",", {"abc"}},
        {"x::y::z", "::", {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        S text(c.text);
        auto pieces = kt::split(text, S(c.separator));
        std::vector<std::string> got;
        for (const auto& p : pieces) got.push_back(str(p));
        EXPECT_EQ(got, c.pieces) << c.text;
        std::vector<S> parts(pieces.begin(), pieces.end());
        EXPECT_EQ(str(kt::join(parts, S(c.separator))), c.text);  // join inverts split
    }
    EXPECT_EQ(str(kt::join({}, S(","))), "");
    {
        kav::test::ExpectAssertion expected("separator.length() != 0");
        auto whole = kt::split(S("abc"), S(""));  // would never end; gives the whole text
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(str(whole.front()), "abc");
    }
    // The final 0 in each array ends the text. The separator 0x2F occurs twice, the second time at
    // the very end, so the pieces are {1}, {2, 3} and an empty one.
    const unsigned int wide[] = {1, 0x2F, 2, 3, 0x2F, 0};
    const unsigned int slash[] = {0x2F, 0};
    auto widePieces =
        kt::split(kt::FastString<unsigned int>(wide), kt::FastString<unsigned int>(slash));
    ASSERT_EQ(widePieces.size(), 3u);
    EXPECT_EQ(widePieces.back().length(), 0u);
    // This one cuts at the first separator and rsplitStrRel2Sep at the last. Both return the whole
    // text when there is no separator.
    EXPECT_EQ(str(kt::splitStrRel2Sep(S("key=value=x"), S("="))), "key");
    EXPECT_EQ(str(kt::splitStrRel2Sep(S("plain"), S("="))), "plain");
    EXPECT_EQ(str(kt::rsplitStrRel2Sep(S("a/b/c"), '/')), "a/b");
    EXPECT_EQ(str(kt::rsplitStrRel2Sep(S("abc"), '/')), "abc");
}

TEST(Convert, UrlAndXmlEncoding) {
    // The flag chooses how a blank is written: "+" when false, "%20" when true.
    EXPECT_EQ(str(kt::urlEncode(S("a b&c"), false)), "a+b%26c");
    EXPECT_EQ(str(kt::urlEncode(S("a b&c"), true)), "a%20b%26c");
    // The byte 0xE9 is negative as a signed char and must still come out as exactly two
    // hexadecimal digits. The characters - . _ ~ stay as they are, while the slash is encoded.
    EXPECT_EQ(str(kt::urlEncode(S("\xE9-._~Az09/"), true)), "%E9-._~Az09%2F");
    // The ampersands that begin the inserted entities are not encoded a second time.
    EXPECT_EQ(kt::xmlEncode("a<b & \"c\" 'd'>"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
}

TEST(Convert, Base64EncodesAndAnswersSizeQueries) {
    auto bytes = [](const char* s) { return reinterpret_cast<const unsigned char*>(s); };
    EXPECT_EQ(str(kt::base64Encode(bytes("abc"), 3)), "YWJj");
    EXPECT_EQ(str(kt::base64Encode(bytes("ab"), 2)), "YWI=");
    EXPECT_EQ(str(kt::base64Encode(bytes("a"), 1)), "YQ==");
    EXPECT_EQ(str(kt::base64Encode(bytes(""), 0)), "");
    struct SizeCase {
        const char* text;
        std::uint64_t size;
    };
    // The sizes follow from the characters before the padding, at six bits each with incomplete
    // bytes dropped: "YWJjZA" has 6 characters, 36 bits, hence 4 bytes. A lone "Y" has only 6 bits
    // and gives 0.
    const SizeCase sizes[] = {{"YWI=", 2}, {"YWI", 2}, {"YWJjZA", 4}, {"YQ==", 1},
                              {"", 0},     {"Y", 0},   {"YWJj", 3}};
    for (const auto& c : sizes) {
        // A null buffer together with a size of 0 asks for the decoded size. The same null buffer
        // with a size of 3, as below, is refused.
        std::uint64_t size = 0;
        EXPECT_TRUE(kt::base64Decode(S(c.text), nullptr, &size));
        EXPECT_EQ(size, c.size) << c.text;
    }
    EXPECT_FALSE(kt::base64Decode(S("YWJj"), nullptr, nullptr));
    std::uint64_t size = 3;
    EXPECT_FALSE(kt::base64Decode(S("YWJj"), nullptr, &size));
}

TEST(Convert, Base64RoundTripsEveryLengthAndByte) {
    std::mt19937 random(11);
    // Lengths 0 to 69 cover all three remainders modulo 3, and so every amount of padding.
    for (std::size_t n = 0; n < 70; ++n) {
        std::string original(n, '\0');
        for (auto& ch : original) ch = static_cast<char>(random());
        S encoded = kt::base64Encode(reinterpret_cast<const unsigned char*>(original.data()), n);
        // Each started group of three bytes takes four characters: for n = 4 this is (4 + 2) / 3 *
        // 4 = 8.
        EXPECT_EQ(encoded.length(), (n + 2) / 3 * 4);
        // The initial text makes a decode that succeeds without storing anything visible, also for
        // n = 0.
        S decoded("unchanged");
        ASSERT_TRUE(kt::base64Decode(encoded, decoded));
        EXPECT_EQ(str(decoded), original);
        // Into an exactly sized buffer: nothing is written beyond it (ASan).
        std::uint64_t size = 0;
        ASSERT_TRUE(kt::base64Decode(encoded, nullptr, &size));
        ASSERT_EQ(size, n);
        // An empty original has no first byte for the comparison at the end of the loop.
        if (n == 0) continue;
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[n]);
        // The size found by the query above serves as the capacity of the buffer here.
        ASSERT_TRUE(kt::base64Decode(encoded, buffer.get(), &size));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.get()), n), original);
        // A smaller buffer receives only what fits.
        std::unique_ptr<unsigned char[]> small(new unsigned char[1]);
        std::uint64_t one = 1;
        ASSERT_TRUE(kt::base64Decode(encoded, small.get(), &one));
        EXPECT_EQ(static_cast<char>(small[0]), original[0]);
    }
}

TEST(Convert, Base64RejectsCharactersOutsideTheAlphabet) {
    S result("unchanged");
    // Decoding into a string is all or nothing: on failure the previous content stays.
    EXPECT_FALSE(kt::base64Decode(S("YW*j"), result));
    EXPECT_EQ(str(result), "unchanged");
    unsigned char buffer[6] = {};
    std::uint64_t size = 6;
    // The buffer form writes group by group. "YWJj" has already been stored as "abc" when the "!"
    // in the second group is met, so a caller cannot rely on the buffer being untouched after a
    // failure.
    EXPECT_FALSE(kt::base64Decode(S("YWJjY!Jj"), buffer, &size));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");  // earlier groups stay
    EXPECT_TRUE(kt::base64Decode(S(""), result));
    EXPECT_EQ(result.length(), 0u);
}

TEST(Convert, Base64WithAndWithoutPadding) {
    using kt::Base64Padding;
    struct Case {
        std::string bytes;
        const char* padded;
        const char* unpadded;
    };
    // The last row needs an explicit length because its zero byte would otherwise end the string.
    // Its 16 bits FF 00 split into the digits 63, 48 and 0, written "/wA".
    const Case cases[] = {{"", "", ""},
                          {"a", "YQ==", "YQ"},
                          {"ab", "YWI=", "YWI"},
                          {"abc", "YWJj", "YWJj"},
                          {"abcd", "YWJjZA==", "YWJjZA"},
                          {std::string("\xFF\x00", 2), "/wA=", "/wA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padded);
        EXPECT_EQ(kt::base64Encode(c.bytes, Base64Padding::Padded), c.padded);
        EXPECT_EQ(kt::base64Encode(c.bytes, Base64Padding::Unpadded), c.unpadded);
        std::string decoded = "unchanged";
        EXPECT_TRUE(kt::base64Decode(c.padded, Base64Padding::Padded, decoded));
        EXPECT_EQ(decoded, c.bytes);
        decoded = "unchanged";
        EXPECT_TRUE(kt::base64Decode(c.unpadded, Base64Padding::Unpadded, decoded));
        EXPECT_EQ(decoded, c.bytes);
        // The padded form agrees with the library's own-string form.
        EXPECT_EQ(str(kt::base64Encode(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                       c.bytes.size())),
                  c.padded);
    }
    // Every byte value through both forms.
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    for (Base64Padding padding : {Base64Padding::Padded, Base64Padding::Unpadded}) {
        // The lengths cover each remainder modulo 3 at both ends of the range: 254, 255 and 256
        // leave 2, 0 and 1.
        for (std::size_t n : {1u, 2u, 3u, 254u, 255u, 256u}) {
            std::string decoded;
            ASSERT_TRUE(
                kt::base64Decode(kt::base64Encode(all.substr(0, n), padding), padding, decoded));
            EXPECT_EQ(decoded, all.substr(0, n));
        }
    }
}

TEST(Convert, Base64DecodingOfEachFormReadsPaddingAndErrors) {
    using kt::Base64Padding;
    // One character left over after the full groups holds only six bits and cannot make a byte, so
    // "Y" and "YWJjY" fail. Blanks and line ends are not skipped either.
    struct Case {
        const char* text;
        Base64Padding padding;
        bool ok;
        std::string bytes;
    };
    const Case cases[] = {
        // Unpadded, "=" is a zero digit: the padded form of two bytes gains a zero byte.
        {"YWI=", Base64Padding::Unpadded, true, std::string("ab\0", 3)},
        {"YWI=", Base64Padding::Padded, true, "ab"},
        {"Y", Base64Padding::Unpadded, false, ""},
        {"YWJjY", Base64Padding::Unpadded, false, ""},
        {"YW Jj", Base64Padding::Unpadded, false, ""},
        {"YWJj\n", Base64Padding::Padded, false, ""},
        {"YW*j", Base64Padding::Padded, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string decoded = "unchanged";
        EXPECT_EQ(kt::base64Decode(c.text, c.padding, decoded), c.ok);
        // A failed decode must leave the earlier content of the output string in place.
        EXPECT_EQ(decoded, c.ok ? c.bytes : "unchanged");
    }
}

TEST(Convert, Base64AgreesWithTheBase64Tool) {
    const std::string original = "Kav \x01\x02\xFF parameters";
    S encoded =
        kt::base64Encode(reinterpret_cast<const unsigned char*>(original.data()), original.size());
    // Base64 characters include no single quote, so the text can stand between quotes in the shell
    // command. od turns the decoded bytes into hexadecimal, and tr removes its spacing to leave
    // one run of digits.
    std::string command =
        "printf '%s' '" + str(encoded) + "' | base64 -d | od -An -tx1 | tr -d ' \\n'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // The 18 original bytes become 36 digits, well within this buffer.
    char hex[256] = {};
    ASSERT_NE(std::fgets(hex, sizeof(hex), pipe), nullptr);
    pclose(pipe);
    std::string expected;
    // As unsigned char the byte 0xFF is promoted to 255 and formats as "ff"; the array holds two
    // digits and the terminator.
    for (unsigned char c : original) {
        char two[3];
        std::snprintf(two, sizeof(two), "%02x", c);
        expected += two;
    }
    EXPECT_EQ(std::string(hex), expected);
}
