/*
 * Checks the tables that tie metadata keys such as tiff:Make to tag numbers, value formats and XMP
 * types, and the helpers that size and decode single TIFF fields. The map tests read the tables
 * both ways, by key through getTagForString and getXMPTypeForString and by number through
 * operator[], and check that the two directions agree. Since operator[] adds a row for an absent
 * tag, tests that index work on a non-const map of their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "metadata/IptcTagMap.h"
#include "metadata/TagMap.h"
#include "metadata/TiffEntry.h"
#include "support/AssertionCapture.h"

namespace kav::metadata {
namespace {

TEST(TagMap, LooksKeysUp) {
    const TagMap tiff;
    EXPECT_EQ(tiff.size(), 116u);
    EXPECT_EQ(tiff.getTagForString("tiff:Make"), 271);
    EXPECT_EQ(tiff.getTagForString("exif:GPSVersionID"), 0);
    EXPECT_EQ(tiff.getTagForString("exif:CR2Slices"), 0xC640);
    // 0xFFFF stands for "no such key". Zero could not, because exif:GPSVersionID really has tag 0.
    EXPECT_EQ(tiff.getTagForString("dc:title"), 0xFFFF) << "an IPTC-only key";
    EXPECT_EQ(tiff.getTagForString("kav:params"), 0xFFFF);
    EXPECT_EQ(tiff.getTagForString("TIFF:Make"), 0xFFFF) << "case-sensitive";
    EXPECT_EQ(tiff.getXMPTypeForString("exif:Flash"), kXmpFlash);
    // This key is in the table and yields kXmpNone, while an unknown key yields kXmpSimple, so the
    // type alone does not tell whether a key exists.
    EXPECT_EQ(tiff.getXMPTypeForString("exif:SubSecTime"), kXmpNone);
    EXPECT_EQ(tiff.getXMPTypeForString("xmp:ModifyDate"), kXmpDate);
    EXPECT_EQ(tiff.getXMPTypeForString("exif:CFAPattern"), kXmpCfaPattern);
    EXPECT_EQ(tiff.getXMPTypeForString("tiff:WhitePoint"), kXmpBag);
    EXPECT_EQ(tiff.getXMPTypeForString("exif:ISOSpeedRatings"), kXmpSeq);
    EXPECT_EQ(tiff.getXMPTypeForString("dc:rights"), kXmpLangAlt);
    EXPECT_EQ(tiff.getXMPTypeForString("nowhere:Key"), kXmpSimple);
    // The keys stand as the readers name them.
    EXPECT_EQ(tiff.getTagForString("tiff:PrimaryCromaticities"), 0x013F);
    EXPECT_EQ(tiff.getTagForString("tiff:YcbCrPositioning"), 0x0213);
    EXPECT_EQ(tiff.getTagForString("tiff:StripOffset"), 0x0111);
}

TEST(TagMap, RowsByNumber) {
    TagMap tiff;
    const TagDescription& make = tiff[0x010F];
    EXPECT_EQ(make.name, "tiff:Make");
    EXPECT_EQ(make.format, 2);
    EXPECT_EQ(make.xmpType, kXmpSimple);
    EXPECT_EQ(tiff[0x829A].format, 5);
    EXPECT_EQ(tiff[0x9201].format, 10);
    EXPECT_EQ(tiff[0x9286].format, 7);
    EXPECT_EQ(tiff[0x8832].format, 4);
    EXPECT_EQ(tiff[0x0000].format, 1);
    // An unknown tag gets an empty description in this map only.
    EXPECT_TRUE(tiff[0x1234].name.empty());
    // Indexing 0x1234 inserted a row, so 116 became 117, while a newly built map still has 116.
    EXPECT_EQ(tiff.size(), 117u);
    EXPECT_EQ(TagMap().size(), 116u);
}

TEST(TagMap, EveryRowHasAKnownFormatAndAUniqueKey) {
    TagMap tiff;
    std::set<std::string> keys;
    int gps = 0;
    // Indexing every number fills the map with empty rows, so size() says nothing afterwards. The
    // named rows are counted through the key set instead, which also exposes a key used twice.
    for (int tag = 0; tag <= 0xFFFF; ++tag) {
        const TagDescription& row = tiff[tag];
        if (row.name.empty()) continue;
        EXPECT_EQ(tiff.getTagForString(row.name), tag);
        EXPECT_TRUE(keys.insert(row.name).second) << row.name;
        EXPECT_TRUE(row.format == 1 || row.format == 2 || row.format == 3 || row.format == 4 ||
                    row.format == 5 || row.format == 7 || row.format == 10)
            << row.name;
        // The range 0 to 30 covers 31 numbers and 29 of them have a name, so two stay empty.
        if (tag <= 30) ++gps;
    }
    EXPECT_EQ(keys.size(), 116u);
    EXPECT_EQ(gps, 29);
}

TEST(IptcTagMap, LooksKeysUp) {
    const IptcTagMap iptc;
    EXPECT_EQ(iptc.size(), 24u);
    EXPECT_EQ(iptc.getTagForString("dc:title"), 517);
    EXPECT_EQ(iptc.getTagForString("tiff:Make"), 0xFFFF);
    EXPECT_EQ(iptc.getXMPTypeForString("dc:creator"), kXmpSeq);
    EXPECT_EQ(iptc.getXMPTypeForString("dc:title"), kXmpLangAlt);
    EXPECT_EQ(iptc.getXMPTypeForString("photoshop:DateCreated"), kXmpDate);
    EXPECT_EQ(iptc.getXMPTypeForString("Iptc4xmpCore:SubjectCode"), kXmpBag);
    IptcTagMap rows;
    EXPECT_EQ(rows[0x0278].name, "dc:description");
    EXPECT_EQ(rows[0x0278].format, 0);
}

TEST(XmpTypeOfKey, TakesTheMoreSpecificFormOfBothTables) {
    EXPECT_EQ(xmpTypeOfKey("dc:subject"), kXmpSeq) << "IPTC only";
    EXPECT_EQ(xmpTypeOfKey("dc:title"), kXmpLangAlt) << "IPTC only";
    EXPECT_EQ(xmpTypeOfKey("dc:creator"), kXmpSeq) << "simple in TIFF, an array in IPTC";
    EXPECT_EQ(xmpTypeOfKey("dc:rights"), kXmpLangAlt);
    EXPECT_EQ(xmpTypeOfKey("exif:SubSecTime"), kXmpNone);
    EXPECT_EQ(xmpTypeOfKey("tiff:Make"), kXmpSimple);
    EXPECT_EQ(xmpTypeOfKey("photoshop:City"), kXmpSimple);
    EXPECT_EQ(xmpTypeOfKey("nowhere:Key"), kXmpSimple);
}

TEST(BytesPerFormat, SizesAndUnknownTypes) {
    Error error = kErrorNone;
    EXPECT_EQ(bytesPerFormat(5, &error), 8u);
    EXPECT_EQ(bytesPerFormat(13, &error), 4u);
    EXPECT_EQ(error, kErrorNone);
    EXPECT_EQ(bytesPerFormat(0, &error), 0u);
    EXPECT_EQ(error, kErrorUnsupported);
    // A different error is set beforehand to show that a failing call does not overwrite it;
    // above, the same kind of failure did replace kErrorNone.
    error = kErrorOutOfRange;
    EXPECT_EQ(bytesPerFormat(14, &error), 0u);
    EXPECT_EQ(error, kErrorOutOfRange) << "an earlier error stays";
    EXPECT_EQ(bytesPerFormat(99, nullptr), 0u);
}

TEST(TiffEntry, DecodesInEitherByteOrder) {
    // The twelve bytes are tag (2), type (2), count (4) and value (4). The tag bytes 01 00 give 1
    // * 256 = 256 read big-endian (true) and 1 read little-endian (false).
    const TiffEntry entry{{0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78}};
    EXPECT_EQ(entry.tag(true), 256);
    EXPECT_EQ(entry.tag(false), 1);
    EXPECT_EQ(entry.type(true), 3);
    EXPECT_EQ(entry.count(true), 2u);
    EXPECT_EQ(entry.count(false), 0x02000000u);
    EXPECT_EQ(entry.value(true), 0x12345678u);
    EXPECT_EQ(entry.value(false), 0x78563412u);
}

}  // namespace
}  // namespace kav::metadata
