/*
 * Checks how MetaData turns tag elements into stored text. Entries go in either as text, one
 * element per call with its index and the total, or as raw value bytes with a type, a count and a
 * byte order. Small helpers make both calls shorter and read results back, giving a marker text
 * for a missing key. One map carries state between calls: references, dates and unfinished
 * elements affect what a later insert stores, so the order of the inserts in a test matters and
 * most tests start from a fresh map.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "metadata/MetaData.h"
#include "metadata/NumberLocale.h"
#include "metadata/Types.h"
#include "support/AssertionCapture.h"

namespace kav::metadata {
namespace {

using binary_parse::RangeCheckedBytePtr;
using Bytes = std::vector<unsigned char>;

// The elements of one entry through the text insert, as a parser passes them.
void insertElements(MetaData& map, const std::string& key,
                    std::initializer_list<const char*> elements, bool bigEndian = true) {
    // The index runs from 0 to size - 1 and each call passes the full total, so the last call
    // completes the entry. ASSERT_EQ leaves only this helper on a failure; the calling test goes
    // on.
    unsigned long index = 0;
    for (const char* element : elements) {
        ASSERT_EQ(map.insert(key, element, index++, elements.size(), bigEndian), kErrorNone);
    }
}

// An entry's value bytes through the bounds-checked insert.
int insertBytes(MetaData& map, const std::string& key, int type, int count, const Bytes& bytes,
                bool bigEndian = true, int index = 0) {
    return map.insert(key, RangeCheckedBytePtr(bytes.data(), bytes.size()), type, count, bigEndian,
                      index);
}

// Type 2 is the TIFF ASCII type, whose count includes the closing NUL, so "N" goes in as two bytes
// with count 2.
int insertAscii(MetaData& map, const std::string& key, const std::string& text, int index = 0) {
    const Bytes bytes(text.begin(), text.end());
    Bytes terminated = bytes;
    terminated.push_back(0);
    return insertBytes(map, key, 2, static_cast<int>(terminated.size()), terminated, true, index);
}

// Returns a copy, so later inserts do not change a result already taken. getMetadata itself hands
// out a pointer to the live map.
std::map<std::string, std::string> keys(MetaData& map) {
    MetaData::Map* live = nullptr;
    map.getMetadata(&live);
    return *live;
}

bool has(MetaData& map, const std::string& key) { return keys(map).count(key) != 0; }

// The "<absent>" marker keeps a missing key apart from an entry with empty text. getStringFromTag
// would give an empty string for both.
std::string value(MetaData& map, const std::string& key) {
    std::string out = "<absent>";
    if (has(map, key)) map.getStringFromTag(key, &out, 0);
    return out;
}

// Runs the coordinate cases once per entry of kNumberLocales. The expected texts have a decimal
// point each time, so the formatting must not follow the locale's own separator.
class Gps : public kav::test::NumberLocale {};

TEST_P(Gps, CoordinatesInDegreesAndMinutes) {
    struct Case {
        const char* name;
        std::vector<const char*> latitude;
        const char* stored;
    };
    // The stored form is degrees, then minutes with five decimals, then the letter. 46 seconds add
    // 46/60 = 0.76667 to 26 minutes. A fraction of a degree moves into the minutes: 0.446195 * 60
    // = 26.7717, and 40.5 degrees with 1.5 minutes gives 30 + 1.5 = 31.5. When the minutes have a
    // fraction of their own, as in 26.75, the seconds are left out.
    const Case cases[] = {
        {"DegreesMinutesSeconds", {"40/1", "26/1", "46/1"}, "40,26.76667N"},
        {"DecimalMinutesIgnoreTheSeconds", {"40/1", "2675/100", "46/1"}, "40,26.75000N"},
        {"DecimalDegrees", {"40446195/1000000", "0/1", "0/1"}, "40,26.77170N"},
        {"DecimalDegreesAndMinutes", {"40500000/1000000", "15/10", "0/1"}, "40,31.50000N"},
        {"WholeMinutesNoSeconds", {"40/1", "26/1", "0/1"}, "40,26.00000N"},
    };
    for (const Case& c : cases) {
        // Each case needs a new map, because a coordinate that is already stored is no longer
        // formatted when inserted again.
        MetaData map;
        // The reference has to come first, since its letter is added when the coordinate is
        // completed. It is passed with index 3 and count 1.
        ASSERT_EQ(map.insert("exif:GPSLatitudeRef", "N", 3, 1, true), kErrorNone);
        for (unsigned long i = 0; i < 3; ++i) {
            ASSERT_EQ(map.insert("exif:GPSLatitude", c.latitude[i], i, 3, true), kErrorNone);
        }
        EXPECT_EQ(value(map, "exif:GPSLatitude"), c.stored) << c.name;
        // The letter is used up by the coordinate and gets no entry under its own key.
        EXPECT_FALSE(has(map, "exif:GPSLatitudeRef")) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Gps, kav::test::kNumberLocales, kav::test::localeName);

TEST(GpsReference, EachCoordinateTakesOnlyItsOwnLetter) {
    MetaData map;
    map.insert("exif:GPSLatitudeRef", "N", 3, 1, true);
    insertElements(map, "exif:GPSLatitude", {"40/1", "26/1", "46/1"});
    insertElements(map, "exif:GPSLongitude", {"73/1", "59/1", "0/1"});
    EXPECT_EQ(value(map, "exif:GPSLatitude"), "40,26.76667N");
    EXPECT_EQ(value(map, "exif:GPSLongitude"), "73,59.00000") << "no reference of its own";

    // The reverse case: the longitude letter is already waiting when the latitude arrives. The
    // latitude must neither take it nor discard it.
    MetaData both;
    both.insert("exif:GPSLongitudeRef", "W", 3, 1, true);
    insertElements(both, "exif:GPSLatitude", {"40/1", "26/1", "46/1"});
    insertElements(both, "exif:GPSLongitude", {"73/1", "59/1", "0/1"});
    EXPECT_EQ(value(both, "exif:GPSLatitude"), "40,26.76667");
    EXPECT_EQ(value(both, "exif:GPSLongitude"), "73,59.00000W");
}

TEST(GpsReference, FromTheParserByteInserts) {
    // GPS directory order: references (index 3) before their coordinates.
    MetaData map;
    ASSERT_EQ(insertAscii(map, "exif:GPSLatitudeRef", "S", 3), kErrorNone);
    // Three big-endian rationals, each a 32-bit numerator and denominator: 33/1, 52/1 and 30/1.
    // The 30 seconds are half a minute, hence 52.50000.
    const Bytes latitude = {0, 0, 0, 33, 0, 0, 0, 1,  0, 0, 0, 52,
                            0, 0, 0, 1,  0, 0, 0, 30, 0, 0, 0, 1};
    ASSERT_EQ(insertBytes(map, "exif:GPSLatitude", 5, 3, latitude), kErrorNone);
    ASSERT_EQ(insertAscii(map, "exif:GPSLongitudeRef", "E", 3), kErrorNone);
    Bytes longitude = latitude;
    // Byte 3 is the low byte of the first numerator, so only the degrees change, from 33 to 151.
    longitude[3] = 151;
    ASSERT_EQ(insertBytes(map, "exif:GPSLongitude", 5, 3, longitude), kErrorNone);
    EXPECT_EQ(value(map, "exif:GPSLatitude"), "33,52.50000S");
    EXPECT_EQ(value(map, "exif:GPSLongitude"), "151,52.50000E");
}

TEST(GpsReference, StoredCoordinateTakesTheGeneralRulesAndPartialOnesNothing) {
    MetaData map;
    insertElements(map, "exif:GPSLatitude", {"40/1", "26/1", "46/1"});
    insertElements(map, "exif:GPSLatitude", {"1/1", "2/1", "3/1"});
    // The second insert replaces the first, but its elements are joined as they are with the 0x1f
    // separator. The literals are split because a hex escape takes in every hex digit that
    // follows, so "\x1f2" would be read as one escape.
    EXPECT_EQ(value(map, "exif:GPSLatitude"),
              "1/1\x1f"
              "2/1\x1f"
              "3/1");

    MetaData single;
    insertElements(single, "exif:GPSLatitude", {"40,26.76667N"});
    EXPECT_FALSE(has(single, "exif:GPSLatitude")) << "an XMP-style single element";
}

TEST(GpsVersion, FourElementsWithPoints) {
    MetaData map;
    ASSERT_EQ(insertBytes(map, "exif:GPSVersionID", 1, 4, {2, 2, 0, 0}), kErrorNone);
    EXPECT_EQ(value(map, "exif:GPSVersionID"), "2.2.0.0");
    // With three elements instead of four the insert still reports success, but no entry is made.
    MetaData three;
    insertElements(three, "exif:GPSVersionID", {"2", "3", "0"});
    EXPECT_FALSE(has(three, "exif:GPSVersionID"));
}

TEST(GpsTime, TimeThenDate) {
    MetaData map;
    const Bytes time = {0, 0, 0, 14, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 1};
    ASSERT_EQ(insertBytes(map, "exif:GPSTimeStamp", 5, 3, time), kErrorNone);
    EXPECT_EQ(value(map, "exif:GPSTimeStamp"), "14:05:30");
    // The date is merged into the stored time under the time's key: its colons become hyphens and
    // a T goes between them.
    ASSERT_EQ(insertAscii(map, "exif:GPSDateStamp", "2010:05:06"), kErrorNone);
    EXPECT_EQ(value(map, "exif:GPSTimeStamp"), "2010-05-06T14:05:30");
    EXPECT_FALSE(has(map, "exif:GPSDateStamp"));

    MetaData wrapped;
    insertElements(wrapped, "exif:GPSTimeStamp", {"123/1", "5/1", "30/1"});
    // Only the last two digits of the hour are kept: 123 gives 23.
    EXPECT_EQ(value(wrapped, "exif:GPSTimeStamp"), "23:05:30");
    MetaData huge;
    insertElements(huge, "exif:GPSTimeStamp", {"99999999999/1", "-5/1", "7.6/1"});
    // 99999999999 modulo 2^32 is 1215752191, which ends in 91. The minutes show 47, the last two
    // digits of 2147483647, the largest signed 32-bit value. 7.6 is cut to 7, not rounded.
    EXPECT_EQ(value(huge, "exif:GPSTimeStamp"), "91:47:07") << "wrapped and clamped, no overflow";

    MetaData dateOnly;
    ASSERT_EQ(insertAscii(dateOnly, "exif:GPSDateStamp", "2010:05:06"), kErrorNone);
    // A date with no time before it is stored alone, still under the time's key.
    EXPECT_EQ(value(dateOnly, "exif:GPSTimeStamp"), "2010-05-06");
}

TEST(SubSeconds, JoinTheirDateOrAreDropped) {
    MetaData map;
    ASSERT_EQ(insertAscii(map, "exif:DateTimeOriginal", "2010:05:06 07:08:09"), kErrorNone);
    // The sub-seconds must follow their date, as they are appended to the stored text.
    // SubSecTimeOriginal extends exif:DateTimeOriginal, while SubSecTime extends xmp:ModifyDate.
    ASSERT_EQ(insertAscii(map, "exif:SubSecTimeOriginal", "25"), kErrorNone);
    EXPECT_EQ(value(map, "exif:DateTimeOriginal"), "2010-05-06T07:08:09.25");
    ASSERT_EQ(insertAscii(map, "xmp:ModifyDate", "2011:01:02 03:04:05"), kErrorNone);
    ASSERT_EQ(insertAscii(map, "exif:SubSecTime", "5"), kErrorNone);
    EXPECT_EQ(value(map, "xmp:ModifyDate"), "2011-01-02T03:04:05.5");
    EXPECT_FALSE(has(map, "exif:SubSecTimeOriginal"));
    EXPECT_FALSE(has(map, "exif:SubSecTime"));

    // Without its date, a sub-second text makes no entry (and no bogus date).
    MetaData alone;
    for (const char* subSeconds : {"25", "2500"}) {
        EXPECT_EQ(insertAscii(alone, "exif:SubSecTimeDigitized", subSeconds), kErrorNone);
    }
    EXPECT_TRUE(keys(alone).empty());
}

TEST(Dates, ConvertedOrKeptAsFound) {
    MetaData map;
    // Neither text has seconds, so both stay unconverted, even the one with padded fields. The
    // second also replaces the first under the same key.
    for (const char* loose : {"2010:5:6 7:8", "2010:05:06 07:08"}) {
        EXPECT_EQ(insertAscii(map, "exif:DateTimeOriginal", loose), kErrorNone);
        EXPECT_EQ(value(map, "exif:DateTimeOriginal"), loose);
    }
    EXPECT_EQ(insertAscii(map, "photoshop:DateCreated", "20100506"), kErrorNone);
    EXPECT_EQ(value(map, "photoshop:DateCreated"), "2010-05-06") << "an IPTC date";
    ASSERT_EQ(insertAscii(map, "exif:DateTimeDigitized", "2010:05:06 07:08:09"), kErrorNone);
    ASSERT_EQ(insertAscii(map, "exif:DateTimeDigitized", "2012:05:06 07:08:09"), kErrorNone);
    EXPECT_EQ(value(map, "exif:DateTimeDigitized"), "2012-05-06T07:08:09") << "dates replace";

    // The raw insert stores what it cannot convert as it is.
    const std::string loose = "2010:5:6 7:8";
    // This overload gets a bare pointer, so the type and count alone say how much may be read. The
    // count of size() + 1 is covered because c_str() ends in a NUL.
    map.insert("xmp:ModifyDate", reinterpret_cast<const unsigned char*>(loose.c_str()), 2,
               static_cast<int>(loose.size() + 1), true, 0);
    EXPECT_EQ(value(map, "xmp:ModifyDate"), loose);
}

TEST(Replacement, FollowsTheKeysForm) {
    MetaData map;
    // Width and length are given in opposite orders, to show that the larger value stays whether
    // it comes first or second.
    insertElements(map, "tiff:ImageWidth", {"160"});
    insertElements(map, "tiff:ImageWidth", {"4000"});
    insertElements(map, "tiff:ImageLength", {"4000"});
    insertElements(map, "tiff:ImageLength", {"160"});
    insertElements(map, "tiff:Orientation", {"1"});
    insertElements(map, "tiff:Orientation", {"6"});
    insertElements(map, "tiff:Make", {"First"});
    insertElements(map, "tiff:Make", {"Second"});
    insertElements(map, "exif:SubjectArea", {"1", "2"});
    insertElements(map, "exif:SubjectArea", {"3", "4"});
    insertElements(map, "exif:Curve", {"1"});
    insertElements(map, "exif:Curve", {"2"});
    EXPECT_EQ(value(map, "tiff:ImageWidth"), "4000");
    EXPECT_EQ(value(map, "tiff:ImageLength"), "4000") << "the larger dimension wins";
    EXPECT_EQ(value(map, "tiff:Orientation"), "1");
    EXPECT_EQ(value(map, "tiff:Make"), "Second") << "simple";
    EXPECT_EQ(value(map, "exif:SubjectArea"),
              "1\x1f"
              "2")
        << "an unordered array keeps the first";
    EXPECT_EQ(value(map, "exif:Curve"), "1") << "no form keeps the first";
}

TEST(MultipleElements, JoinedOrConcatenated) {
    MetaData map;
    // Type 3 holds 16-bit values, so the six bytes are 1, 2 and 3 in big-endian order.
    ASSERT_EQ(insertBytes(map, "tiff:BitsPerSample", 3, 3, {0, 1, 0, 2, 0, 3}), kErrorNone);
    EXPECT_EQ(value(map, "tiff:BitsPerSample"),
              "1\x1f"
              "2\x1f"
              "3");
    // The version keys run their elements together without a separator. Character bytes such as
    // '0' are kept as they are.
    ASSERT_EQ(insertBytes(map, "exif:ExifVersion", 7, 4, {'0', '2', '3', '0'}), kErrorNone);
    EXPECT_EQ(value(map, "exif:ExifVersion"), "0230");
    ASSERT_EQ(insertBytes(map, "exif:FlashpixVersion", 1, 4, {0, 1, 0, 0}), kErrorNone);
    EXPECT_EQ(value(map, "exif:FlashpixVersion"), "0100") << "bytes 0 to 9 become digits";
    // The temporary Bytes lives until the end of this statement, so its pointer is valid only
    // during the call.
    map.insert("tiff:YCbCrSubSampling", Bytes{0, 2, 0, 1}.data(), 3, 2, true, 0);
    EXPECT_EQ(value(map, "tiff:YCbCrSubSampling"),
              "2\x1f"
              "1")
        << "the raw insert";
}

TEST(Counts, LimitsAndEmptyEntries) {
    MetaData map;
    // An excessive count is an error even though the element itself is fine. The empty cases below
    // report success and store nothing, which the final check confirms for all of them together.
    EXPECT_EQ(map.insert("tiff:Make", "x", 0, 100000, true), kErrorBadLength);
    EXPECT_EQ(insertBytes(map, "tiff:Make", 2, 100000, {'x', 0}), kErrorBadLength);
    EXPECT_EQ(map.insert("tiff:Make", "x", 0, 0, true), kErrorNone);
    EXPECT_EQ(insertBytes(map, "tiff:BitsPerSample", 3, 0, {}), kErrorNone);
    EXPECT_EQ(map.insert("", "x", 0, 1, true), kErrorNone);
    EXPECT_EQ(map.insert("tiff:Make", "", 0, 1, true), kErrorNone);
    // With a count of 1 the only index in range is 0.
    EXPECT_EQ(map.insert("tiff:Make", "x", 1, 1, true), kErrorNone) << "index past the count";
    EXPECT_TRUE(keys(map).empty());
}

TEST(Failures, ReportTheFirstErrorAndDropTheEntry) {
    MetaData map;
    // Three rationals announced, two present: the third cannot be read.
    const Bytes two = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1};
    // The third rational would need bytes 16 to 23, but the buffer ends after 16. The two elements
    // already read must not remain as a partial entry.
    EXPECT_EQ(insertBytes(map, "tiff:ReferenceBlackWhite", 5, 3, two), kErrorOutOfRange);
    EXPECT_FALSE(has(map, "tiff:ReferenceBlackWhite"));
    // The next entry holds only its own elements.
    ASSERT_EQ(insertBytes(map, "tiff:BitsPerSample", 3, 2, {0, 8, 0, 8}), kErrorNone);
    EXPECT_EQ(value(map, "tiff:BitsPerSample"),
              "8\x1f"
              "8");

    // A stored value stays when the entry that would replace it fails halfway.
    insertElements(map, "exif:GPSTimeStamp", {"14/1", "5/1", "30/1"});
    EXPECT_EQ(insertBytes(map, "exif:GPSTimeStamp", 5, 3, two), kErrorOutOfRange);
    EXPECT_EQ(value(map, "exif:GPSTimeStamp"), "14:05:30");

    EXPECT_EQ(insertBytes(map, "tiff:Make", 0, 1, {1}), kErrorUnsupported);
    // Type 11 is a 4-byte float, so three bytes give a length error. The 8-byte rational below,
    // cut to six bytes, gives a range error instead.
    EXPECT_EQ(insertBytes(map, "tiff:Make", 11, 1, {1, 2, 3}), kErrorBadLength);
    EXPECT_EQ(insertBytes(map, "exif:FNumber", 5, 1, {0, 0, 0, 28, 0, 0}), kErrorOutOfRange);

    // Elements the parser abandoned before the last are dropped when the next
    // entry starts.
    map.insert("exif:SubjectLocation", "1", 0, 2, true);
    insertElements(map, "exif:ISOSpeedRatings", {"100"});
    EXPECT_EQ(value(map, "exif:ISOSpeedRatings"), "100");
    EXPECT_FALSE(has(map, "exif:SubjectLocation"));
}

TEST(Failures, EmptyLastElementCompletesTheEntry) {
    MetaData map;
    // The empty third element adds no text and no separator, but it still counts as the last one.
    // The entry is therefore stored at once and nothing is left over for the next key.
    insertElements(map, "dc:subject", {"a", "b", ""});
    insertElements(map, "photoshop:City", {"Paris"});
    EXPECT_EQ(value(map, "dc:subject"),
              "a\x1f"
              "b");
    EXPECT_EQ(value(map, "photoshop:City"), "Paris");
}

// The bytes start with an 8-byte character code, followed by the comment text. A std::string can
// hold the NULs inside them, provided it is built with an explicit length.
struct CommentCase {
    const char* name;
    std::string bytes;
    bool bigEndian;
    std::string text;
};

// Found by GoogleTest through the type's namespace, so messages show the case name instead of the
// raw bytes.
void PrintTo(const CommentCase& c, std::ostream* out) { *out << c.name; }

class UserComment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(UserComment, ReadByItsCharacterCode) {
    const CommentCase& c = GetParam();
    MetaData map;
    const Bytes bytes(c.bytes.begin(), c.bytes.end());
    ASSERT_EQ(
        insertBytes(map, "exif:UserComment", 7, static_cast<int>(bytes.size()), bytes, c.bigEndian),
        kErrorNone);
    // An expected empty text means that the entry exists and is empty; a missing one would read as
    // "<absent>".
    EXPECT_EQ(value(map, "exif:UserComment"), c.text);
}

// The length is needed because the constructor without it stops at the first NUL and would keep
// five characters, not eight.
const std::string kAscii("ASCII\0\0\0", 8);
const std::string kUnicode("UNICODE\0", 8);

// D83D DE00 is the pair for U+1F600, four bytes in UTF-8. D8 00 41 00 fails as big-endian but
// reads as U+00D8 and "A" in little-endian order. DC DC is a lone surrogate either way, so the
// text is empty. A leftover odd byte is dropped.
INSTANTIATE_TEST_SUITE_P(
    Codes, UserComment,
    ::testing::Values(
        CommentCase{"Ascii", kAscii + "Hello", true, "Hello"},
        CommentCase{"UnicodeLittleEndian", kUnicode + std::string("H\0i\0", 4), false, "Hi"},
        CommentCase{"UnicodeBigEndian", kUnicode + std::string("\0H\0i", 4), true, "Hi"},
        CommentCase{"UnicodeSurrogatePair", kUnicode + std::string("\xd8\x3d\xde\x00", 4), true,
                    "\xf0\x9f\x98\x80"},
        // A lone surrogate in the file's order: the other order is tried.
        CommentCase{"BrokenPairDecodesInTheOtherOrder", kUnicode + std::string("\xd8\0A\0", 4),
                    true,
                    "\xc3\x98"
                    "A"},
        CommentCase{"BrokenInBothOrders", kUnicode + std::string("\xdc\xdc", 2), true, ""},
        CommentCase{"UnicodeOddLength", kUnicode + std::string("\0H\0", 3), true, "H"},
        CommentCase{"UnicodeCodeAlone", kUnicode + "x", true, ""},
        CommentCase{"UndefinedCode", std::string(8, '\0') + "text", true, ""},
        CommentCase{"JisCode", std::string("JIS\0\0\0\0\0", 8) + "text", true, ""},
        CommentCase{"EightCharactersOrFewer", kAscii, true, ""}),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.name); });

TEST(VectorizeString, Pieces) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Empty pieces at the start or in the middle are kept, but a separator at the end adds none,
    // and an empty text gives no pieces at all.
    const Case cases[] = {
        {"a\x1f"
         "b",
         {"a", "b"}},
        {"a\x1f\x1f"
         "b",
         {"a", "", "b"}},
        {"a\x1f", {"a"}},
        {"\x1f"
         "a",
         {"", "a"}},
        {"", {}},
        {"plain", {"plain"}},
    };
    for (const Case& c : cases) {
        // The vector starts with an element to show that pieces are appended and earlier contents
        // stay.
        std::vector<std::string> pieces = {"kept"};
        MetaData::vectorizeString(c.text, &pieces, '\x1f');
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

TEST(MapAccess, ReadReplaceAndIterate) {
    MetaData map;
    insertElements(map, "tiff:Make", {"Acme"});
    std::string out = "x";
    // The return value is the length of the text, 4 for "Acme". For a missing key it is 0, and the
    // old contents of the output string are cleared.
    EXPECT_EQ(map.getStringFromTag("tiff:Make", &out, 0), 4u);
    EXPECT_EQ(out, "Acme");
    EXPECT_EQ(map.getStringFromTag("tiff:Model", &out, 0), 0u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(map.getXMPType("exif:Flash"), kXmpFlash);
    EXPECT_EQ(map.getXMPType("dc:subject"), kXmpSeq);

    MetaData::Map* live = nullptr;
    // The pointer refers to the map's own storage, so the entry written through it shows up in the
    // iteration below.
    map.getMetadata(&live);
    (*live)["tiff:Model"] = "M1";
    EXPECT_EQ(std::distance(map.metaMapBegin(), map.metaMapEnd()), 2);
    // Source and target are the same object here. Clearing the target before copying would lose
    // both entries.
    map.setMetadata(live);
    EXPECT_EQ(keys(map).size(), 2u) << "setting the map itself changes nothing";
    const MetaData::Map other = {{"dc:title", "T"}};
    // A different map replaces the whole contents; earlier entries are not merged in.
    map.setMetadata(&other);
    EXPECT_EQ(keys(map), other);
}

}  // namespace
}  // namespace kav::metadata
