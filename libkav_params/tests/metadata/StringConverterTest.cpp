/*
 * Checks how stored metadata bytes become text: single TIFF elements, the EXIF Flash and CFA
 * pattern structures, and dates. Elements are returned as strings, the two structures are written
 * as several keys into a MetaData map and read back, and dates are rewritten in place. Most inputs
 * run in both byte orders, and several go through both the range-checked form, which reports an
 * error code, and the raw pointer form. Short or failed input is tested for what it leaves behind
 * as much as for its code.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "metadata/MetaData.h"
#include "metadata/NumberLocale.h"
#include "metadata/StringConverter.h"
#include "metadata/Types.h"
#include "support/AssertionCapture.h"

namespace kav::metadata {
namespace {

using binary_parse::RangeCheckedBytePtr;
using Bytes = std::vector<unsigned char>;

// The lookup's own result is dropped, so a key that was never stored reads as an empty string. The
// tests use that to show that nothing was written.
std::string tagText(MetaData& map, const std::string& key) {
    std::string out;
    map.getStringFromTag(key, &out, 0);
    return out;
}

// One element of every TIFF type, stored in both byte orders.
struct TypeCase {
    const char* name;
    // The TIFF type number, which decides how many bytes are read and how they are interpreted.
    int type;
    Bytes bigEndian;  // the same value little-endian is these bytes per field reversed
    Bytes littleEndian;
    // Empty for the types the converter gives no text; those still count as success.
    const char* text;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

class ElementText : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ElementText, IsTheSameInBothByteOrders) {
    const TypeCase& c = GetParam();
    StringConverter converter;
    for (const bool big : {true, false}) {
        const Bytes& bytes = big ? c.bigEndian : c.littleEndian;
        const RangeCheckedBytePtr data(bytes.data(), bytes.size());
        // Passed by reference and changed by some conversions, so it is set again before each
        // call.
        int count = 1;
        // A marker that tells an output that was emptied from one that was never written.
        std::string text = "unchanged";
        ASSERT_EQ(converter.convert(data, c.type, count, big, "", &text), kErrorNone)
            << (big ? "big" : "little");
        EXPECT_EQ(text, c.text) << (big ? "big" : "little");
        count = 1;
        EXPECT_EQ(converter.convert(bytes.data(), c.type, count, big, ""), c.text)
            << "raw " << (big ? "big" : "little");
        // One byte short, a number cannot be read and the output keeps its text.
        if (c.type >= 3 && c.type <= 12 && c.type != 6 && c.type != 7) {
            // Only the multi-byte number types get here. Types 1 and 7 are single bytes, and 6 and
            // 13 have no text that could be missing.
            const RangeCheckedBytePtr cut(bytes.data(), bytes.size() - 1);
            count = 1;
            text = "unchanged";
            // The floating-point types report a short buffer with a different code than the
            // integers and rationals.
            const int expected = c.type == 11 || c.type == 12 ? kErrorBadLength : kErrorOutOfRange;
            EXPECT_EQ(converter.convert(cut, c.type, count, big, "", &text), expected);
            EXPECT_EQ(text, "unchanged");
        }
    }
}

// Where byte order matters the rows use uneven bytes: 01 02 is 258 big-endian and would be 513 if
// read the wrong way. 3000000000 exceeds a signed 32 bit number, so it catches a rational read as
// signed. A float is printed with the digits of its widened value, hence 0.1000000014901161, while
// the double gives 0.1.
INSTANTIATE_TEST_SUITE_P(
    Types, ElementText,
    ::testing::Values(
        TypeCase{"ByteDigit", 1, {2}, {2}, "2"}, TypeCase{"ByteLetter", 1, {65}, {65}, "A"},
        TypeCase{"UndefinedDigitCharacter", 7, {0x30}, {0x30}, "0"},
        TypeCase{"Short", 3, {0xFF, 0xFF}, {0xFF, 0xFF}, "65535"},
        TypeCase{"ShortOrder", 3, {0x01, 0x02}, {0x02, 0x01}, "258"},
        TypeCase{"Long", 4, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        TypeCase{"LongOrder", 4, {0, 1, 0, 2}, {2, 0, 1, 0}, "65538"},
        TypeCase{"Rational", 5, {0, 0, 0, 1, 0, 0, 0, 3}, {1, 0, 0, 0, 3, 0, 0, 0}, "1/3"},
        TypeCase{"RationalHuge",
                 5,
                 {0xB2, 0xD0, 0x5E, 0x00, 0, 0, 0, 1},
                 {0x00, 0x5E, 0xD0, 0xB2, 1, 0, 0, 0},
                 "3000000000/1"},
        TypeCase{"SShort", 8, {0xFF, 0xFF}, {0xFF, 0xFF}, "-1"},
        TypeCase{"SShortOrder", 8, {0xFF, 0xFE}, {0xFE, 0xFF}, "-2"},
        TypeCase{"SLong", 9, {0xFF, 0xFF, 0xFF, 0xFE}, {0xFE, 0xFF, 0xFF, 0xFF}, "-2"},
        TypeCase{"SRational",
                 10,
                 {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 3},
                 {0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0},
                 "-1/3"},
        TypeCase{"FloatOneAndAHalf", 11, {0x3F, 0xC0, 0, 0}, {0, 0, 0xC0, 0x3F}, "1.5"},
        TypeCase{"FloatTenth",
                 11,
                 {0x3D, 0xCC, 0xCC, 0xCD},
                 {0xCD, 0xCC, 0xCC, 0x3D},
                 "0.1000000014901161"},
        TypeCase{"DoubleTenth",
                 12,
                 {0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A},
                 {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
                 "0.1"},
        TypeCase{"DoubleLarge",
                 12,
                 {0x42, 0x6D, 0x1A, 0x94, 0xA2, 0x00, 0x00, 0x00},
                 {0x00, 0x00, 0x00, 0xA2, 0x94, 0x1A, 0x6D, 0x42},
                 "1000000000000"},
        TypeCase{"SByteHasNoText", 6, {0x80}, {0x80}, ""},
        TypeCase{"IfdHasNoText", 13, {0, 0, 0, 8}, {8, 0, 0, 0}, ""},
        TypeCase{"UnknownTypeHasNoText", 0, {}, {}, ""}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

class ElementTextLocale : public kav::test::NumberLocale {};

// Formatting that followed the locale would give "1,5" under the German one, which other readers
// of the metadata could not parse as a number.
TEST_P(ElementTextLocale, FloatsUseAFullStop) {
    StringConverter converter;
    const Bytes half = {0x3F, 0xC0, 0, 0};
    int count = 1;
    std::string text;
    ASSERT_EQ(converter.convert(RangeCheckedBytePtr(half.data(), 4), 11, count, true, "", &text),
              kErrorNone);
    EXPECT_EQ(text, "1.5");
}

INSTANTIATE_TEST_SUITE_P(Locales, ElementTextLocale, kav::test::kNumberLocales,
                         kav::test::localeName);

// The same type 7 byte gives a digit or a raw character depending on the tag name, so the name
// passed in is more than a label.
TEST(ElementText, UserCommentBytesStayCharacters) {
    StringConverter converter;
    const unsigned char one = 1;
    int count = 1;
    EXPECT_EQ(converter.convert(&one, 7, count, true, "exif:UserComment"), std::string(1, '\x01'));
    EXPECT_EQ(converter.convert(&one, 7, count, true, "exif:Other"), "1");
}

TEST(ElementText, AsciiIsOneElementBoundedByItsCount) {
    StringConverter converter;
    // The explicit length is needed because the text contains a zero byte; without it the string
    // would end after "Canon".
    const std::string canon("Canon\0Next", 10);
    const auto* bytes = reinterpret_cast<const unsigned char*>(canon.data());
    // Covers the five letters and the zero byte. The text ends at whichever comes first, the zero
    // or the count.
    int count = 6;
    std::string text;
    ASSERT_EQ(
        converter.convert(RangeCheckedBytePtr(bytes, canon.size()), 2, count, true, "", &text),
        kErrorNone);
    EXPECT_EQ(text, "Canon");
    // The caller passed 6 bytes and gets back 1, as the whole string is one element. A loop over
    // elements therefore runs once.
    EXPECT_EQ(count, 1);
    // Ends before the zero byte, so the count alone cuts the text.
    count = 3;
    EXPECT_EQ(converter.convert(bytes, 2, count, true, ""), "Can");
    EXPECT_EQ(count, 1);
    // A text stored without its zero byte (an IPTC dataset) ends at its count, not
    // in the bytes that follow it.
    const std::string iptc = "Title\x1c\x02\x19Keyword";
    count = 5;
    ASSERT_EQ(
        converter.convert(
            RangeCheckedBytePtr(reinterpret_cast<const unsigned char*>(iptc.data()), iptc.size()),
            2, count, true, "", &text),
        kErrorNone);
    EXPECT_EQ(text, "Title");
    // A failed cursor fails every type that reads bytes.
    RangeCheckedBytePtr failed(bytes, canon.size());
    // One step beyond the end of the 10 bytes, which is refused and leaves the cursor failed.
    failed += 11;
    count = 6;
    EXPECT_EQ(converter.convert(failed, 2, count, true, "", &text), kErrorOutOfRange);
    EXPECT_EQ(converter.convert(failed, 1, count, true, "", &text), kErrorOutOfRange);
}

// The flag pads to at least two digits and does not count the sign: -5 becomes "-05", while 123 is
// left as it is.
TEST(ElementText, ToString) {
    EXPECT_EQ(StringConverter::toString(7, false), "7");
    EXPECT_EQ(StringConverter::toString(7, true), "07");
    EXPECT_EQ(StringConverter::toString(123, true), "123");
    EXPECT_EQ(StringConverter::toString(-5, true), "-05");
}

// The EXIF table of Flash values, row by row.
struct FlashRow {
    // Packs all five fields: bit 0 is fired, bits 1 and 2 return, bits 3 and 4 mode, bit 5
    // function and bit 6 red-eye. So 0x5F, binary 101 1111, is fired, return 3, mode 3, no
    // function and red-eye on.
    std::uint16_t value;
    const char* fired;
    const char* returned;
    const char* mode;
    const char* function;
    const char* redEye;
};

class FlashValues : public ::testing::TestWithParam<FlashRow> {};

TEST_P(FlashValues, BecomeTheFiveFields) {
    const FlashRow& row = GetParam();
    for (const bool big : {true, false}) {
        // New for each byte order, because a Flash already in the map would be kept and the second
        // pass would test nothing.
        MetaData map;
        // Lays the value out by hand in the order under test: 0x0019 is 00 19 big-endian and 19 00
        // little-endian.
        const unsigned char bytes[] = {
            static_cast<unsigned char>(big ? row.value >> 8 : row.value & 0xFF),
            static_cast<unsigned char>(big ? row.value & 0xFF : row.value >> 8)};
        StringConverter converter;
        ASSERT_EQ(converter.convertFlashXMP(RangeCheckedBytePtr(bytes, 2), &map, big), kErrorNone);
        EXPECT_EQ(tagText(map, "exif:Flash/exif:Fired"), row.fired);
        EXPECT_EQ(tagText(map, "exif:Flash/exif:Return"), row.returned);
        EXPECT_EQ(tagText(map, "exif:Flash/exif:Mode"), row.mode);
        EXPECT_EQ(tagText(map, "exif:Flash/exif:Function"), row.function);
        EXPECT_EQ(tagText(map, "exif:Flash/exif:RedEyeMode"), row.redEye);
    }
}

// Values are matched against the table and not just split into bits: 0x50 would give mode 2 and
// red-eye on by its bits, yet all its fields come out as defaults.
INSTANTIATE_TEST_SUITE_P(ExifTable, FlashValues,
                         ::testing::Values(FlashRow{0x00, "False", "0", "0", "False", "False"},
                                           FlashRow{0x01, "True", "0", "0", "False", "False"},
                                           FlashRow{0x05, "True", "2", "0", "False", "False"},
                                           FlashRow{0x07, "True", "3", "0", "False", "False"},
                                           FlashRow{0x09, "True", "0", "1", "False", "False"},
                                           FlashRow{0x0D, "True", "2", "1", "False", "False"},
                                           FlashRow{0x0F, "True", "3", "1", "False", "False"},
                                           FlashRow{0x10, "False", "0", "2", "False", "False"},
                                           FlashRow{0x18, "False", "0", "3", "False", "False"},
                                           FlashRow{0x19, "True", "0", "3", "False", "False"},
                                           FlashRow{0x1D, "True", "2", "3", "False", "False"},
                                           FlashRow{0x1F, "True", "3", "3", "False", "False"},
                                           FlashRow{0x20, "False", "0", "0", "True", "False"},
                                           FlashRow{0x41, "True", "0", "0", "False", "True"},
                                           FlashRow{0x45, "True", "2", "0", "False", "True"},
                                           FlashRow{0x47, "True", "3", "0", "False", "True"},
                                           FlashRow{0x49, "True", "0", "1", "False", "True"},
                                           FlashRow{0x4D, "True", "2", "1", "False", "True"},
                                           FlashRow{0x4F, "True", "3", "1", "False", "True"},
                                           FlashRow{0x59, "True", "0", "3", "False", "True"},
                                           FlashRow{0x5D, "True", "2", "3", "False", "True"},
                                           FlashRow{0x5F, "True", "3", "3", "False", "True"},
                                           // Outside the table: the defaults.
                                           FlashRow{0x50, "False", "0", "0", "False", "False"},
                                           FlashRow{0x7F, "False", "0", "0", "False", "False"}),
                         [](const ::testing::TestParamInfo<FlashRow>& info) {
                             // The number is printed in decimal, so 0x5F runs as Value95.
                             return "Value" + std::to_string(info.param.value);
                         });

TEST(Flash, KeepsAStoredFlashAndRefusesShortData) {
    MetaData map;
    // One stored field is enough to block the whole structure. The data below says not fired, so
    // "True" surviving shows that it was not overwritten.
    map.insert("exif:Flash/exif:Fired", "True", 0, 1, true);
    const unsigned char none[] = {0, 0};
    StringConverter converter;
    EXPECT_EQ(converter.convertFlashXMP(RangeCheckedBytePtr(none, 2), &map, true), kErrorNone);
    EXPECT_EQ(tagText(map, "exif:Flash/exif:Fired"), "True");
    // A converted value of 0 would have stored "0" here, so the empty text means the other fields
    // were not filled in either.
    EXPECT_EQ(tagText(map, "exif:Flash/exif:Mode"), "");

    MetaData empty;
    EXPECT_EQ(converter.convertFlashXMP(RangeCheckedBytePtr(none, 1), &empty, true),
              kErrorOutOfRange);
    RangeCheckedBytePtr failed(none, 2);
    // Past the two bytes, so the cursor has failed although its buffer would have been long
    // enough.
    failed += 3;
    EXPECT_EQ(converter.convertFlashXMP(failed, &empty, true), kErrorOutOfRange);
    MetaData::Map* keys = nullptr;
    empty.getMetadata(&keys);
    // Neither refusal may leave part of a Flash behind. The raw call below relies on it too, since
    // a stored field would make it do nothing.
    EXPECT_TRUE(keys->empty());

    const unsigned char mode3[] = {0x00, 0x19};
    converter.convertFlashXMP(mode3, &empty, true);
    EXPECT_EQ(tagText(empty, "exif:Flash/exif:Mode"), "3") << "the raw form";
}

TEST(Cfa, ColumnsRowsAndValuesWhateverTheByteOrder) {
    // Two 16 bit counts, columns and rows, followed by 2 x 2 = 4 colour values of one byte each.
    const unsigned char pattern[] = {0x00, 0x02, 0x00, 0x02, 0x00, 0x01, 0x01, 0x02};
    for (const bool big : {true, false}) {
        MetaData map;
        StringConverter converter;
        ASSERT_EQ(converter.convertCFAXMP(RangeCheckedBytePtr(pattern, 8), 8, &map, big),
                  kErrorNone);
        // With the little-endian flag a plain read of 00 02 would give 512, so the counts must
        // come out right whatever the flag says.
        EXPECT_EQ(tagText(map, "exif:CFAPattern/exif:Columns"), "2");
        EXPECT_EQ(tagText(map, "exif:CFAPattern/exif:Rows"), "2");
        // The values are joined with the character 0x1F. The literal is split because "\x1f1"
        // would be read as one longer hex escape.
        EXPECT_EQ(tagText(map, "exif:CFAPattern/exif:Values"),
                  "0\x1f"
                  "1\x1f"
                  "1\x1f"
                  "2");
    }
    MetaData raw;
    StringConverter converter;
    // The raw form cannot check its pointer, so the length given must be the true one.
    converter.convertCFAXMP(pattern, 8, &raw, false);
    EXPECT_EQ(tagText(raw, "exif:CFAPattern/exif:Values"),
              "0\x1f"
              "1\x1f"
              "1\x1f"
              "2");
}

TEST(Cfa, PatternLongerThanItsBytes) {
    const unsigned char pattern[] = {0x00, 0x02, 0x00, 0x02, 0x00, 0x01};
    MetaData map;
    StringConverter converter;
    // The length claims 8 bytes while the cursor has 6: both counts and two of the four values.
    // The cursor's own range decides.
    EXPECT_EQ(converter.convertCFAXMP(RangeCheckedBytePtr(pattern, 6), 8, &map, true),
              kErrorOutOfRange);
    EXPECT_EQ(tagText(map, "exif:CFAPattern/exif:Rows"), "2") << "what came before stays";
    // The values are stored only once all of them have been read, so the two that were there leave
    // no partial list.
    EXPECT_EQ(tagText(map, "exif:CFAPattern/exif:Values"), "");
    MetaData header;
    // Three bytes hold the columns but only half of the rows, so the failure comes one field
    // earlier.
    EXPECT_EQ(converter.convertCFAXMP(RangeCheckedBytePtr(pattern, 3), 8, &header, true),
              kErrorOutOfRange);
    EXPECT_EQ(tagText(header, "exif:CFAPattern/exif:Columns"), "2");
    EXPECT_EQ(tagText(header, "exif:CFAPattern/exif:Rows"), "");
}

struct DateCase {
    const char* in;
    const char* out;
    // 1 means the text was not recognised and is left as it was. 0 does not imply a change: a date
    // already in the XMP form also gives 0.
    int result;
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, BecomeTheXmpForm) {
    StringConverter converter;
    // A copy, because the conversion rewrites its argument.
    std::string date = GetParam().in;
    EXPECT_EQ(converter.convertTimeXMP(date), GetParam().result);
    EXPECT_EQ(date, GetParam().out);
}

// Single digits are padded only when date and time are complete: "2010:5:6 7:8:9" is converted,
// while without seconds it is refused. A lone "2010" gives the all-zero date with result 0, and
// blank fields keep their blanks and only get new separators. Fractions of a second are carried
// over unchanged.
INSTANTIATE_TEST_SUITE_P(
    Forms, Dates,
    ::testing::Values(
        DateCase{"2010:05:06 07:08:09", "2010-05-06T07:08:09", 0},
        DateCase{"2010:05:06", "2010-05-06", 0}, DateCase{"2010:05:06 ", "2010-05-06", 0},
        DateCase{"20100506", "2010-05-06", 0}, DateCase{"2010/5/6", "2010/5/6", 1},
        DateCase{"010:05:06", "010-05-06", 0}, DateCase{"2010-05-06", "2010-05-06", 0},
        DateCase{"2010:5:6 7:8:9", "2010-05-06T07:08:09", 0},
        DateCase{"2010:05:06 07:08:09.25", "2010-05-06T07:08:09.25", 0},
        DateCase{"2010:5:6 7:8", "2010:5:6 7:8", 1}, DateCase{"garbage text", "garbage text", 1},
        DateCase{"", "0000-00-00T00:00:00", 0}, DateCase{"2010", "0000-00-00T00:00:00", 0},
        DateCase{"2010-05-06T07:08:09.5", "2010-05-06T07:08:09.5", 0},
        DateCase{"    :  :     :  :  ", "    -  -  T  :  :  ", 0},
        DateCase{"2010 05 06 07 08 09", "2010 05 06 07 08 09", 0}));

}  // namespace
}  // namespace kav::metadata
