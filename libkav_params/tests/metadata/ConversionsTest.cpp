#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "metadata/Conversions.h"
#include "metadata/Converter.h"
#include "metadata/NumberLocale.h"
#include "metadata/RationalHelper.h"
#include "support/AssertionCapture.h"

namespace kav::metadata {
namespace {

using binary_parse::RangeCheckedBytePtr;

TEST(RawReaders, ByteOrder) {
    const unsigned char bytes[] = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(get16u(bytes, true), 0x1234);
    EXPECT_EQ(get16u(bytes, false), 0x3412);
    EXPECT_EQ(get32u(bytes, true), 0x12345678u);
    EXPECT_EQ(get32u(bytes, false), 0x78563412u);
}

// Three bytes are one too few for a 32-bit read, which returns 0 and sets the error, and enough
// for the 16-bit reads below.
TEST(CheckedReaders, FirstErrorSurvives) {
    const unsigned char bytes[] = {0xFF, 0xFE, 0x01};
    const RangeCheckedBytePtr p(bytes, sizeof(bytes));
    Error error = kErrorNone;
    EXPECT_EQ(get32u(p, true, &error), 0u);
    EXPECT_EQ(error, kErrorOutOfRange);
    EXPECT_EQ(get32u(p, true, &error), 0u);
    EXPECT_EQ(error, kErrorOutOfRange);
    EXPECT_EQ(get32u(p, true, nullptr), 0u) << "a null error reports nothing";
    EXPECT_FALSE(p.failed()) << "a short read leaves the cursor usable";

    // FF FE read big-endian is -2 as a signed number; the same two bytes read little-endian are
    // FEFF.
    error = kErrorNone;
    EXPECT_EQ(get16s(p, true, &error), -2);
    EXPECT_EQ(get16u(p, false, &error), 0xFEFF);
    EXPECT_EQ(error, kErrorNone);
    error = kErrorInvalid;
    EXPECT_EQ(get16s(p, true, &error), 0) << "an earlier error makes signed reads 0";
    EXPECT_EQ(get16u(p, true, &error), 0xFFFE) << "but not unsigned ones";
    EXPECT_EQ(get32s(p, true, &error), 0);
    EXPECT_EQ(error, kErrorInvalid) << "and is never replaced";
    error = kErrorNone;
    const unsigned char minusOne[] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(get32s(RangeCheckedBytePtr(minusOne, 4), false, &error), -1);
}

// The four bytes would read as 0x00010203, so the 0 comes from the missing error pointer and not
// from the data.
TEST(CheckedReaders, SignedReadsNeedAnError) {
    const unsigned char bytes[] = {0, 1, 2, 3};
    kav::test::ExpectAssertion expected("error != nullptr");
    EXPECT_EQ(get32s(RangeCheckedBytePtr(bytes, 4), true, nullptr), 0);
}

TEST(ToDouble, DividesOrReports) {
    Error error = kErrorNone;
    EXPECT_EQ(ToDouble(tiff_directory::Rational{1, 4}, &error), 0.25);
    EXPECT_EQ(ToDouble(tiff_directory::SRational{-1, 4}, &error), -0.25);
    // As a signed 32-bit number 4000000000 would be -294967296, and the quotient would come out
    // negative.
    EXPECT_EQ(ToDouble(tiff_directory::Rational{4000000000u, 2}, &error), 2e9)
        << "unsigned parts stay unsigned";
    EXPECT_EQ(error, kErrorNone);
    EXPECT_EQ(ToDouble(tiff_directory::Rational{1, 0}, &error), 0.0);
    EXPECT_EQ(error, kErrorInvalid);
    error = kErrorOutOfRange;
    EXPECT_EQ(ToDouble(tiff_directory::Rational{1, 4}, &error), 0.0) << "an earlier error";
    EXPECT_EQ(error, kErrorOutOfRange);
}

class Rounding : public kav::test::NumberLocale {};

// One row of the rounding table. With `plus` set, positive values get a sign but zero does not; -1
// decimals gives the six digits that printf uses by default.
struct RoundCase {
    double value;
    int decimals;
    bool plus;
    const char* text;
};

TEST_P(Rounding, RoundToStringUsesAFullStop) {
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.125, which a double
    // holds exactly, gives 0.12.
    const RoundCase cases[] = {
        {1.5, 1, true, "+1.5"},     {0.0, 2, true, "0.00"},
        {-1.5, 1, true, "-1.5"},    {2.5, 0, false, "2"},
        {3.5, 0, false, "4"},       {0.125, 2, false, "0.12"},
        {12.5, 1, false, "12.5"},   {26.7717, 5, false, "26.77170"},
        {1e6, 0, true, "+1000000"}, {1.0 / 3, -1, false, "0.333333"},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundToString(c.value, c.decimals, c.plus), c.text) << c.value;
    }
    // 1e300 has 301 digits before the full stop, so the text is cut to 98 characters, leaving one
    // byte for the terminating zero.
    EXPECT_EQ(RoundToString(1e300, 2, false).size(), 98u) << "cut like the 99-byte buffer";
    EXPECT_EQ(RoundToString(1.0 / 3, 200, false).size(), 98u);
    EXPECT_EQ(RoundToString(INFINITY, 2, false), "inf");
}

TEST_P(Rounding, RationalTexts) {
    EXPECT_EQ(RoundRationalToString("30/1", 0, false), "30");
    EXPECT_EQ(RoundRationalToString("1/3", 5, false), "0.33333");
    EXPECT_EQ(RoundRationalToString("12.5", 1, false), "12.5");
    EXPECT_EQ(RoundRationalToString("7/0", 2, false), "0.00");
    EXPECT_EQ(RoundRationalToString("", 2, false), "");
    EXPECT_EQ(RoundRationalToString("3000000000/1000000000", 1, false), "3.0")
        << "numerators beyond the int range";
    // The clamped numerator ends in 32 one bits, 4294967295, and that divided by 7 is 613566756.4.
    EXPECT_EQ(RoundRationalToString("99999999999999999999999/7", 0, false), "613566756")
        << "an overlong part is clamped, then kept modulo 2^32";
    EXPECT_EQ(RoundRationalToString("1e400", 0, false), "inf");
}

TEST_P(Rounding, RationalHelperParts) {
    RationalHelper r;
    r = "4/2";
    EXPECT_EQ(r.numerator, 2u);
    EXPECT_EQ(r.denominator, 1u);
    r = "3/2";
    EXPECT_EQ(r.numerator, 3u);
    EXPECT_EQ(r.denominator, 2u);
    r = "abc";
    EXPECT_EQ(r.numerator, 0u);
    EXPECT_EQ(r.denominator, 0u);
    EXPECT_EQ(r.value, 0.0);
    r = "5/";
    EXPECT_EQ(r.numerator, 5u);
    EXPECT_EQ(r.denominator, 0u);
    r = " -1/2";
    EXPECT_EQ(r.numerator, 0xFFFFFFFFu) << "atoi's sign, kept as unsigned";
    EXPECT_EQ(r.denominator, 2u);
    // -1 is stored as 4294967295, which is 3 times 0x55555555, so the common factor 3 cancels. In
    // " -1/2" above the number is odd and nothing cancels.
    r = "-1/3";
    EXPECT_EQ(r.numerator, 0x55555555u) << "reduced in unsigned arithmetic";
    EXPECT_EQ(r.denominator, 1u);
    r = "12.5";
    EXPECT_EQ(r.value, 12.5);
    EXPECT_EQ(r.numerator, 0u);
    r = "12,5";
    EXPECT_EQ(r.value, 12.0) << "a comma is no decimal separator in metadata";
    r = "";
    EXPECT_EQ(r.value, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Locales, Rounding, kav::test::kNumberLocales, kav::test::localeName);

// Halves go away from zero here, so 1.25 gives 1.3, unlike RoundToString, which takes them to the
// even digit.
TEST(RoundToDouble, WithinEightDecimals) {
    EXPECT_EQ(RoundToDouble(1.25, 1), 1.3);
    EXPECT_EQ(RoundToDouble(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(RoundToDouble(2.123456789, 8), 2.12345679);
    EXPECT_EQ(RoundToDouble(2.5, 0), 3.0);
    EXPECT_EQ(RoundToDouble(1.23456, 9), 1.23456) << "outside 0 to 8 unchanged";
    EXPECT_EQ(RoundToDouble(1.23456, -1), 1.23456);
}

TEST(ReplaceArrayDelimiters, RemovesOnlyTheDelimiter) {
    // The literal is split because a hex escape takes in any hex digits that follow: "\x1f2" would
    // be a single escape.
    EXPECT_EQ(ReplaceArrayDelimiters("1\x1f"
                                     "2\x1f"
                                     "3"),
              "123");
    EXPECT_EQ(ReplaceArrayDelimiters("a b,c"), "a b,c");
    EXPECT_EQ(ReplaceArrayDelimiters(""), "");
}

}  // namespace
}  // namespace kav::metadata
