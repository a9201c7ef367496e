/*
 * Feeds MetaDataParser files built byte by byte and checks the returned code together with the
 * keys it collected. The two are separate results: a broken branch sets an error while keys read
 * before and after it stay, so many tests expect both an error and values. TIFF fixtures are built
 * from the innermost directory outwards, because an entry needs the offset of what it points to;
 * where that is not possible, the value is patched in afterwards. A parser keeps state between
 * calls, so the helper parse() makes a new one each time, and tests that reuse one do so on
 * purpose.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ByteBuilders.h"
#include "XmpToolkitEnvironment.h"
#include "filesystem/TempDir.h"
#include "metadata/MetaDataParser.h"
#include "support/RecordingWriter.h"

namespace kav::metadata {
namespace {

using kav::test::TiffBuilder;
using kav::test::u16;
using kav::test::u32;
using Map = std::map<std::string, std::string>;

const std::uint8_t* bytesOf(const std::string& s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

// Returns a copy, so a map taken before another parse or load does not change with the parser.
Map keysOf(MetaDataParser& parser) {
    Map* map = nullptr;
    parser.getMetadata(&map);
    return *map;
}

struct Parsed {
    Error code;
    Map keys;
};

// For tests that need just the code and the keys; profiles, maker notes and image sizes have to be
// asked of a parser the test holds itself.
Parsed parse(const std::string& bytes) {
    MetaDataParser parser;
    const Error code = parser.parseHeader(bytesOf(bytes), bytes.size());
    return {code, keysOf(parser)};
}

// The default text tells a missing key from one that is present with an empty value.
std::string valueOr(const Map& keys, const std::string& key, const char* absent = "<absent>") {
    const auto it = keys.find(key);
    return it != keys.end() ? it->second : absent;
}

// The number of WARNING lines the parser logged.
std::size_t warnings(const RecordingWriter& log) {
    std::size_t n = 0;
    for (const auto& m : log.messages()) n += m.level == 3 ? 1 : 0;
    return n;
}

TEST(ParseHeader, CodesOfTheContainer) {
    // Eight header bytes whose first-directory offset is 0, which counts as a TIFF with nothing in
    // it and not as an error.
    const TiffBuilder empty(false);
    const struct {
        const char* name;
        std::string bytes;
        Error code;
    } cases[] = {
        {"one byte", "I", kErrorUnknownFormat},
        {"text", "hello, world", kErrorUnknownFormat},
        {"Sigma X3F", std::string("FOVb\x00\x00\x00\x00", 8), kErrorUnsupported},
        {"TIFF without directory", empty.bytes(), kErrorNone},
        {"TIFF cut after its magic", std::string("II*\0", 4), kErrorOutOfRange},
        {"TIFF whose directory lies beyond", std::string("MM\0*", 4) + u32(4000, true),
         kErrorOutOfRange},
        {"Minolta header only", std::string("\0MRM", 4), kErrorOutOfRange},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.bytes);
        EXPECT_EQ(parsed.code, c.code) << c.name;
        // Running out of data may leave keys that were set before the end was met; with the other
        // codes the map has to be empty.
        EXPECT_TRUE(parsed.keys.empty() || c.code == kErrorOutOfRange) << c.name;
    }
    // A null buffer and a file that cannot be opened give the same code, and neither leaves a key
    // in the shared parser.
    MetaDataParser parser;
    EXPECT_EQ(parser.parseHeader(nullptr, 10), kErrorBadLength);
    kav::test::TempDir dir;
    EXPECT_EQ(parser.parseHeader(dir.file("missing.tif")), kErrorBadLength);
    EXPECT_TRUE(keysOf(parser).empty());
}

TEST(ParseHeader, PathFormMapsTheFile) {
    TiffBuilder tiff(true);
    // The directory is added first, as the argument, and its offset then goes into the header;
    // until setFirst runs the header says there is no directory.
    tiff.setFirst(tiff.addDirectory({tiff.ascii(271, "Acme"), tiff.shorts(274, {6})}));
    kav::test::TempDir dir;
    kav::test::writeFile(dir.file("a.tif"), tiff.bytes());
    MetaDataParser parser;
    EXPECT_EQ(parser.parseHeader(dir.file("a.tif")), kErrorNone);
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:Make"), "Acme");
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:Orientation"), "6");
    std::uint8_t* data = nullptr;
    // The keys above are still readable although the file's bytes are gone, so they do not depend
    // on the mapping.
    EXPECT_EQ(parser.getBuffer(&data), 0u) << "closed again after the parse";
    EXPECT_EQ(data, nullptr);
}

// IFD0 of a camera-like TIFF: make, orientation, an EXIF pointer (value set by
// the test) and a GPS directory after it.
struct CameraTiff {
    TiffBuilder tiff;
    std::uint32_t ifd0 = 0;

    // The GPS directory is written first because IFD0 needs its offset. Inside IFD0 its pointer
    // comes after the EXIF one, so a latitude in the result proves that reading went on once the
    // EXIF branch had failed. The latitude 40, 26, 46 becomes 40 degrees and 26 + 46/60 = 26.76667
    // minutes.
    CameraTiff(bool big, std::uint32_t exifOffset) : tiff(big) {
        const std::uint32_t gps =
            tiff.addDirectory({tiff.ascii(1, "N"), tiff.rationals(2, {{40, 1}, {26, 1}, {46, 1}})});
        ifd0 = tiff.addDirectory({tiff.ascii(271, "Acme"), tiff.shorts(274, {6}),
                                  tiff.pointer(34665, exifOffset), tiff.pointer(34853, gps)});
        tiff.setFirst(ifd0);
    }
};

TEST(TiffDirectories, AFailingPointerCostsOnlyItsBranch) {
    for (const bool big : {false, true}) {
        // An EXIF pointer beyond the data.
        CameraTiff beyond(big, 1000000);
        Parsed parsed = parse(beyond.tiff.bytes());
        EXPECT_EQ(parsed.code, kErrorOutOfRange);
        EXPECT_EQ(valueOr(parsed.keys, "tiff:Make"), "Acme");
        EXPECT_EQ(valueOr(parsed.keys, "exif:GPSLatitude"), "40,26.76667N") << "read after it";

        // A chain of EXIF pointers far deeper than any file needs.
        CameraTiff deep(big, 0);
        TiffBuilder& t = deep.tiff;
        // The chain is built from its far end: the directory with the exposure time comes first,
        // and each of the 5000 later ones points to the one before it.
        std::uint32_t link = t.addDirectory({t.rationals(33434, {{1, 125}})});
        for (int i = 0; i < 5000; ++i) link = t.addDirectory({t.pointer(34665, link)});
        // Entry 2 of IFD0 is the EXIF pointer, counting from 0. It was written as 0 because the
        // chain's last link did not exist yet.
        t.setValue(deep.ifd0, 2, link);
        // Created before the parse so that it receives the warning logged when the walk gives up.
        RecordingWriter log;
        parsed = parse(t.bytes());
        EXPECT_EQ(parsed.code, kErrorLoop);
        EXPECT_EQ(valueOr(parsed.keys, "tiff:Orientation"), "6");
        EXPECT_EQ(valueOr(parsed.keys, "exif:GPSLatitude"), "40,26.76667N");
        EXPECT_EQ(valueOr(parsed.keys, "exif:ExposureTime"), "<absent>") << "below the limit";
        EXPECT_GE(warnings(log), 1u);
    }
}

TEST(TiffDirectories, AChainThatLoopsIsReadOnce) {
    TiffBuilder tiff(false);
    const std::uint32_t second = tiff.addDirectory({tiff.ascii(272, "Model")});
    const std::uint32_t first = tiff.addDirectory({tiff.ascii(271, "Acme")}, second);
    // Closes the ring. The second directory was written with no successor, since the first one's
    // offset was not known then.
    tiff.setNext(second, first);
    tiff.setFirst(first);
    const Parsed parsed = parse(tiff.bytes());
    EXPECT_EQ(parsed.code, kErrorLoop);
    EXPECT_EQ(valueOr(parsed.keys, "tiff:Make"), "Acme");
    EXPECT_EQ(valueOr(parsed.keys, "tiff:Model"), "Model");
}

// No directory is reached twice here, yet the code is kErrorLoop: the second page brings an EXIF
// directory when the first page's chain is already held. The keys of both pages are kept all the
// same, so this code does not mean that values were dropped.
TEST(TiffDirectories, TwoPagesWithEachAnExifDirectoryKeepEverything) {
    for (const bool big : {false, true}) {
        TiffBuilder tiff(big);
        const std::uint32_t exif2 = tiff.addDirectory({tiff.rationals(33434, {{1, 60}})});
        const std::uint32_t page2 = tiff.addDirectory({tiff.pointer(34665, exif2)});
        const std::uint32_t exif1 =
            tiff.addDirectory({tiff.ascii(36867, "2010:05:06 07:08"), tiff.shorts(40961, {1})});
        // Larger than the four bytes of an entry's value field, so the profile is stored behind
        // its directory and reached by offset.
        const std::string icc(3144, '\x42');
        const std::uint32_t page1 = tiff.addDirectory(
            {tiff.shorts(274, {6}), tiff.pointer(34665, exif1), tiff.undefined(34675, icc)}, page2);
        tiff.setFirst(page1);
        MetaDataParser parser;
        EXPECT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorLoop);
        const Map keys = keysOf(parser);
        EXPECT_EQ(valueOr(keys, "tiff:Orientation"), "6");
        EXPECT_EQ(valueOr(keys, "exif:DateTimeOriginal"), "2010:05:06 07:08") << "kept as found";
        EXPECT_EQ(valueOr(keys, "exif:ColorSpace"), "1");
        EXPECT_EQ(valueOr(keys, "exif:ExposureTime"), "1/60");
        EXPECT_EQ(parser.getIccProfileLength(), 3144u);
        // Tag 36867, the original date, is in the first page's EXIF directory and not in the
        // second's, so finding it shows which chain was kept.
        EXPECT_EQ(parser.GetExifData().Find(36867) != nullptr, true) << "the first chain stays";
    }
}

// Each directory has its own width, which shows the number it was given. The first one (10) is 0,
// its three sub-directories (11 to 13) are 1 to 3, and the next in the chain (14) is 4, so
// sub-directories are counted before the chain goes on.
TEST(TiffDirectories, SubDirectoriesAndTheChainShareOneCounter) {
    TiffBuilder tiff(true);
    std::vector<std::uint32_t> subs;
    for (std::uint32_t width : {11, 12, 13})
        subs.push_back(tiff.addDirectory({tiff.longs(256, {width})}));
    const std::uint32_t next = tiff.addDirectory({tiff.longs(256, {14})});
    const std::uint32_t first =
        tiff.addDirectory({tiff.longs(256, {10}), tiff.longs(330, subs)}, next);
    tiff.setFirst(first);
    MetaDataParser parser;
    ASSERT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorNone);
    for (int name = 0; name <= 4; ++name) {
        EXPECT_EQ(parser.ifdImage(static_cast<IfdName>(name)).width, 10u + name) << name;
    }
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:ImageWidth"), "14") << "the larger width wins";
}

// The magic 0x55 in place of 42 selects the variant format. The first directory's description (tag
// 270) is passed over and the EXIF directory's is used, while the make (tag 271) is still taken
// from the first.
TEST(TiffDirectories, VariantFormatSkipsTheFirstDirectorysBaselineTags) {
    TiffBuilder tiff(false, 0x55);
    const std::uint32_t exif = tiff.addDirectory({tiff.ascii(270, "in exif")});
    tiff.setFirst(tiff.addDirectory(
        {tiff.ascii(270, "in ifd0"), tiff.ascii(271, "Acme"), tiff.pointer(34665, exif)}));
    const Parsed parsed = parse(tiff.bytes());
    EXPECT_EQ(parsed.code, kErrorNone);
    EXPECT_EQ(valueOr(parsed.keys, "dc:description"), "in exif");
    EXPECT_EQ(valueOr(parsed.keys, "tiff:Make"), "Acme");
}

TEST(TiffDirectories, XmpOffsetIsReadInTheFilesByteOrder) {
    TiffBuilder tiff(false);
    const std::string packet = kav::test::xmpPacket("<photoshop:City>Paris</photoshop:City>");
    // The offset is fixed at 256 before the packet exists, and the padding below puts the packet
    // there. In little-endian order 256 is 00 01 00 00, which read big-endian would be 65536.
    const std::uint32_t first =
        tiff.addDirectory({tiff.pointer(700, 256, 7, static_cast<std::uint32_t>(packet.size()))});
    tiff.setFirst(first);
    tiff.addBlock(std::string(256 - tiff.bytes().size(), '\0'));
    ASSERT_EQ(tiff.addBlock(packet), 256u);
    // Large enough that 65536, the offset read the other way round, lies inside.
    tiff.addBlock(std::string(100000 - tiff.bytes().size(), ' '));
    const Parsed parsed = parse(tiff.bytes());
    EXPECT_EQ(parsed.code, kErrorNone);
    EXPECT_EQ(valueOr(parsed.keys, "photoshop:City"), "Paris");
}

TEST(TiffDirectories, PhotoshopBlockAtTheEndOfTheFileIsComplete) {
    for (const bool big : {false, true}) {
        TiffBuilder tiff(big);
        // Resource 1028 wraps an IPTC dataset 90, the city, so the value passes through the TIFF,
        // Photoshop and IPTC readers in turn.
        const std::string resources =
            kav::test::photoshopResource(1028, kav::test::iptcDataset(90, "Paris"));
        const std::uint32_t first = tiff.addDirectory(
            {tiff.ascii(271, "Acme"),
             tiff.pointer(34377, 0, 7, static_cast<std::uint32_t>(resources.size()))});
        tiff.setFirst(first);
        // The block goes in last, so its end is the end of the file. After the one resource the
        // reader is at the end of the data and has to stop there without an error.
        tiff.setValue(first, 1, tiff.addBlock(resources));
        ASSERT_EQ(tiff.bytes().size() % 2, 0u);
        const Parsed parsed = parse(tiff.bytes());
        EXPECT_EQ(parsed.code, kErrorNone) << "the run ends with its block";
        EXPECT_EQ(valueOr(parsed.keys, "photoshop:City"), "Paris");
    }
}

TEST(TiffDirectories, IccProfileAndMakerNoteAsBytes) {
    TiffBuilder tiff(true);
    const std::uint32_t exif = tiff.addDirectory({tiff.undefined(37500, "MAKERNOTE!")});
    std::string icc(3144, '\0');
    // As 7 is odd, the pattern runs through 256 different bytes before it repeats, so a shifted or
    // cut copy would not compare equal.
    for (std::size_t i = 0; i < icc.size(); ++i) icc[i] = static_cast<char>(i * 7);
    tiff.setFirst(tiff.addDirectory({tiff.pointer(34665, exif), tiff.undefined(34675, icc)}));
    MetaDataParser parser;
    ASSERT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorNone);
    ASSERT_EQ(parser.getIccProfileLength(), 3144u);
    std::vector<std::uint8_t> profile;
    parser.getIccProfile(&profile);
    EXPECT_EQ(std::string(profile.begin(), profile.end()), icc);
    std::vector<std::uint8_t> buffer(3144, 0xEE);
    std::uint8_t* out = buffer.data();
    // One byte short of the profile's length: the call reports the error and copies nothing. The
    // profile starts with 00, so the EE left in the buffer shows that even its first byte was not
    // written.
    EXPECT_EQ(parser.getIccProfile(&out, 3143), kErrorIccLength);
    EXPECT_EQ(buffer[0], 0xEE) << "untouched";
    EXPECT_EQ(parser.getIccProfile(&out, 3144), kErrorNone);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), icc);

    std::uint8_t* note = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
    parser.getMakernoteData(&note, &length, &offset);
    ASSERT_EQ(length, 10u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(note), length), "MAKERNOTE!");
    // The offset counts from the start of the file, so the same ten bytes are found there in the
    // input.
    EXPECT_EQ(tiff.bytes().substr(offset, 10), "MAKERNOTE!");

    // The three output variables still hold the values of the first parser, so the checks show
    // that a file with no maker note sets them back to null and 0.
    MetaDataParser none;
    const TiffBuilder empty(false);
    ASSERT_EQ(none.parseHeader(bytesOf(empty.bytes()), empty.bytes().size()), kErrorNone);
    none.getMakernoteData(&note, &length, &offset);
    EXPECT_EQ(note, nullptr);
    EXPECT_EQ(length + offset, 0u);
    EXPECT_EQ(none.getIccProfileLength(), 0u);
    EXPECT_EQ(none.getIccProfile(&out, 0), kErrorNone);
}

// The same bytes parse without error once and then report kErrorLoop, because the EXIF chain of
// the first parse is still in the parser. Use a new parser for each file.
TEST(TiffDirectories, ASecondParseOnOneParserMeetsItsExifChain) {
    TiffBuilder tiff(false);
    const std::uint32_t exif = tiff.addDirectory({tiff.shorts(40961, {1})});
    tiff.setFirst(tiff.addDirectory({tiff.pointer(34665, exif)}));
    MetaDataParser parser;
    EXPECT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorNone);
    EXPECT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorLoop);
}

// A JPEG whose APP1 EXIF block holds IFD0 (orientation, EXIF pointer) and a
// thumbnail directory, placed after an APP0 segment of `padding` bytes.
std::string jpegWithThumbnail(bool big, std::size_t padding, std::uint32_t thumbnailValue,
                              const std::string& after) {
    TiffBuilder tiff(big);
    // Tag 513 is the thumbnail's offset, counted from the TIFF header, and tag 514 its length.
    // This directory is built first so that IFD0 can name it as its next one.
    const std::uint32_t ifd1 =
        tiff.addDirectory({tiff.pointer(513, thumbnailValue), tiff.longs(514, {4})});
    tiff.setFirst(tiff.addDirectory({tiff.shorts(274, {3})}, ifd1));
    return kav::test::jpegStart() + kav::test::jpegSegment(0xE0, std::string(padding, 'p')) +
           kav::test::exifSegment(tiff.bytes()) + after + kav::test::jpegScanAndEnd();
}

TEST(JpegSegments, ThumbnailFoundRelativeToTheTiffHeader) {
    for (const bool big : {false, true}) {
        for (const std::size_t padding : {10, 400}) {
            // The thumbnail's FF D8 right after the EXIF segment, as a block of
            // its own segment; its position relative to the TIFF header.
            const std::string probe = jpegWithThumbnail(big, padding, 0, "");
            // The TIFF header follows the start marker (2), the APP0 marker and length (4), the
            // padding, and the EXIF segment's marker, length and "Exif" prefix (10). With padding
            // 10 it lies at 26.
            const std::size_t tiffBase = 2 + 2 + 2 + padding + 10;
            const std::size_t exifEnd = probe.size() - kav::test::jpegScanAndEnd().size();
            const std::string thumb =
                kav::test::jpegSegment(0xE3, std::string("\xFF\xD8\xFF\xD9", 4));
            // Skips the marker and length of the segment that carries the thumbnail. With padding
            // 10 the EXIF segment ends at 82, so the thumbnail is at 86; the entry stores 86 - 26
            // = 60, and the parser has to give 86 back.
            const std::size_t thumbAt = exifEnd + 4;
            const std::string file = jpegWithThumbnail(
                big, padding, static_cast<std::uint32_t>(thumbAt - tiffBase), thumb);
            ASSERT_EQ(file.substr(thumbAt, 2), "\xFF\xD8");
            const Parsed parsed = parse(file);
            EXPECT_EQ(parsed.code, kErrorNone);
            EXPECT_EQ(valueOr(parsed.keys, "exif:ThumbnailOffset"), std::to_string(thumbAt))
                << "padding " << padding;
            EXPECT_EQ(valueOr(parsed.keys, "exif:ThumbnailLength"), "4");
            EXPECT_EQ(valueOr(parsed.keys, "tiff:Orientation"), "3");
        }
    }
}

TEST(JpegSegments, ThumbnailOffsetBeyondTwoGigabytesLeavesTheWalkIntact) {
    const std::string packet = kav::test::xmpPacket("<photoshop:City>Paris</photoshop:City>");
    // The offset has its top bit set and would be negative as a signed 32-bit number. It is
    // reported as 0, and the segment walk must not be moved by it.
    const std::string file =
        jpegWithThumbnail(false, 4, 0x80000010u, kav::test::xmpSegment(packet));
    const Parsed parsed = parse(file);
    EXPECT_EQ(parsed.code, kErrorNone);
    EXPECT_EQ(valueOr(parsed.keys, "exif:ThumbnailOffset"), "0");
    EXPECT_EQ(valueOr(parsed.keys, "photoshop:City"), "Paris") << "the segment after it is read";
}

TEST(JpegSegments, WalkTable) {
    using kav::test::jpegSegment;
    using kav::test::jpegStart;
    TiffBuilder exifTiff(true);
    exifTiff.setFirst(exifTiff.addDirectory({exifTiff.shorts(274, {8})}));
    const std::string lowerExif = jpegSegment(0xE1, std::string("exif\0\0", 6) + exifTiff.bytes());
    const std::string packet = kav::test::xmpPacket("<photoshop:City>Paris</photoshop:City>");
    // A segment's length includes its own two bytes. Length 10 covers just "ICC_PROF", so "ILE"
    // stands where the next marker belongs and the city is not read. Length 15 ends exactly where
    // the XMP segment starts but is one byte short of the 14-byte ICC header, so the error is set
    // and the walk still goes on.
    const struct {
        const char* name;
        std::string bytes;
        Error code;
        Map expected;
    } cases[] = {
        {"scan at once", jpegStart() + std::string("\xFF\xDA\x00\x02", 4), kErrorNone, {}},
        {"no marker after SOI", jpegStart() + std::string(1, '\0'), kErrorNone, {}},
        {"lower-case exif",
         jpegStart() + lowerExif + kav::test::jpegScanAndEnd(),
         kErrorNone,
         {{"tiff:Orientation", "8"}}},
        {"short Exif segment is ordinary",
         jpegStart() + jpegSegment(0xE1, std::string("Exif\0\0MM\0*\0", 11)) +
             kav::test::xmpSegment(packet),
         kErrorNone,
         {{"photoshop:City", "Paris"}}},
        {"ICC segment of length 10",
         jpegStart() + std::string("\xFF\xE2\x00\x0AICC_PROFILE", 15) +
             kav::test::xmpSegment(packet),
         kErrorBadLength,
         {}},
        {"ICC segment shorter than its header, then XMP",
         jpegStart() + std::string("\xFF\xE2\x00\x0FICC_PROFILE\0\x01", 17) +
             kav::test::xmpSegment(packet),
         kErrorBadLength,
         {{"photoshop:City", "Paris"}}},
        {"Photoshop run filling its segment",
         jpegStart() +
             kav::test::app13Segment(kav::test::photoshopResource(
                 1028, kav::test::iptcDataset(90, "Lyon") + kav::test::iptcDataset(25, "kw"))) +
             kav::test::jpegScanAndEnd(),
         kErrorNone,
         {{"photoshop:City", "Lyon"}, {"dc:subject", "kw"}}},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.bytes);
        EXPECT_EQ(parsed.code, c.code) << c.name;
        // Compares the whole map, so a key that a case does not list also fails it.
        EXPECT_EQ(parsed.keys, c.expected) << c.name;
    }
}

TEST(JpegSegments, IccChunksJoinInFileOrder) {
    // The chunk numbered 2 of 2 comes first in the file and stays first in the joined profile: the
    // sequence numbers are not used for sorting.
    const std::string file = kav::test::jpegStart() + kav::test::iccSegment(2, 2, "second") +
                             kav::test::iccSegment(1, 2, "first") + kav::test::jpegScanAndEnd();
    MetaDataParser parser;
    ASSERT_EQ(parser.parseHeader(bytesOf(file), file.size()), kErrorNone);
    std::vector<std::uint8_t> profile;
    parser.getIccProfile(&profile);
    EXPECT_EQ(std::string(profile.begin(), profile.end()), "secondfirst");
}

TEST(JpegSegments, ExtendedXmpChunkCostsOnlyItself) {
    TiffBuilder tiff(false);
    tiff.setFirst(tiff.addDirectory({tiff.shorts(274, {6})}));
    const std::string packet = kav::test::xmpPacket("<photoshop:City>Paris</photoshop:City>");
    // The chunk consists of its name, a 32-character identifier, the full length (5000) and its
    // own offset (0), then just the first 120 characters of a packet, which are not a complete XMP
    // document.
    const std::string extension = std::string("http://ns.adobe.com/xmp/extension/\0", 35) +
                                  std::string(32, 'A') + u32(5000, true) + u32(0, true) +
                                  packet.substr(0, 120);
    const std::string file = kav::test::jpegStart() + kav::test::exifSegment(tiff.bytes()) +
                             kav::test::xmpSegment(packet) +
                             kav::test::jpegSegment(0xE1, extension) +
                             kav::test::iccSegment(1, 1, "icc") + kav::test::jpegScanAndEnd();
    RecordingWriter log;
    MetaDataParser parser;
    // The error is kept to the end of the parse, while the segments on both sides of the chunk
    // still give their values.
    EXPECT_EQ(parser.parseHeader(bytesOf(file), file.size()), kErrorXmp);
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:Orientation"), "6");
    EXPECT_EQ(valueOr(keysOf(parser), "photoshop:City"), "Paris");
    EXPECT_EQ(parser.getIccProfileLength(), 3u) << "a segment after the chunk";
    EXPECT_EQ(warnings(log), 1u);
}

TEST(PhotoshopResources, RunsWithinTheirBlock) {
    using kav::test::photoshopResource;
    const std::string iptc = kav::test::iptcDataset(90, "Paris");
    // A 28-byte header stands before the JPEG data, which is 2 + 20 = 22 bytes long. With the
    // resource's own 12 bytes in front, the thumbnail starts at 40.
    const std::string jfif = std::string(28, 'h') + "\xFF\xD8" + std::string(20, 'j');
    // The two wrong sizes end differently. 70000 is refused as too large and ends the run without
    // an error; 100 is accepted as a size, but the block has just 10 bytes left, so the result is
    // out of range. In the first case the three data bytes are followed by a padding byte that the
    // reader must skip to find the next resource.
    const struct {
        const char* name;
        std::string run;
        Error code;
        Map expected;
    } cases[] = {
        {"odd size, then IPTC",
         photoshopResource(1000, "abc") + photoshopResource(1028, iptc),
         kErrorNone,
         {{"photoshop:City", "Paris"}}},
        {"named resource",
         photoshopResource(1028, iptc, "Caption"),
         kErrorNone,
         {{"photoshop:City", "Paris"}}},
        {"thumbnail",
         photoshopResource(1036, jfif),
         kErrorNone,
         {{"exif:ThumbnailOffset", std::to_string(12 + 28)}, {"exif:ThumbnailLength", "22"}}},
        {"thumbnail without its marker",
         photoshopResource(1036, std::string(40, 'x')),
         kErrorNone,
         {}},
        {"too large a resource",
         "8BIM" + u16(1028, true) + std::string(2, '\0') + u32(70000, true) + iptc,
         kErrorNone,
         {}},
        {"no signature", "XXXX" + photoshopResource(1028, iptc), kErrorNone, {}},
        {"resource beyond its block",
         "8BIM" + u16(1028, true) + std::string(2, '\0') + u32(100, true) + iptc,
         kErrorOutOfRange,
         {}},
    };
    for (const auto& c : cases) {
        MetaDataParser parser;
        const kav::binary_parse::RangeCheckedBytePtr run(bytesOf(c.run), c.run.size());
        // The run is parsed without a file around it, so the offsets in the expected keys count
        // from the start of the run.
        EXPECT_EQ(parser.parse8BIM(run, 0, c.run.size()), c.code) << c.name;
        EXPECT_EQ(keysOf(parser), c.expected) << c.name;
    }
}

TEST(PhotoshopResources, IptcDatasets) {
    using kav::test::iptcDataset;
    // The six raw bytes look like a dataset 90 with the text "X", but begin with 00 and not 1C.
    // Reading stops there without an error, so the valid city after them is not found either. Of
    // the two keywords (dataset 25) the first is kept.
    const std::string data = iptcDataset(25, "first") + iptcDataset(25, "second") +
                             iptcDataset(5, "Title") + std::string("\x00\x02\x5A\x00\x01X", 6) +
                             iptcDataset(90, "never");
    MetaDataParser parser;
    const kav::binary_parse::RangeCheckedBytePtr bytes(bytesOf(data), data.size());
    EXPECT_EQ(parser.parseIPTC(bytes, 0), kErrorNone);
    EXPECT_EQ(keysOf(parser), (Map{{"dc:subject", "first"}, {"dc:title", "Title"}}));
    // A start exactly at the end means there is nothing to read; one byte further is an error.
    EXPECT_EQ(parser.parseIPTC(bytes, data.size()), kErrorNone);
    EXPECT_EQ(parser.parseIPTC(bytes, data.size() + 1), kErrorOutOfRange);
}

TEST(XmpPackets, FlatValuesPrecedenceAndStructuredArrays) {
    // TIFF data first: orientation 1, and an IPTC city that the packet replaces.
    TiffBuilder tiff(false);
    const std::string iptc = kav::test::iptcDataset(90, "Lyon");
    const std::uint32_t first =
        tiff.addDirectory({tiff.shorts(274, {1}),
                           tiff.pointer(33723, 0, 7, static_cast<std::uint32_t>(iptc.size()))});
    tiff.setFirst(first);
    // Fills in the IPTC entry's offset, which was written as 0 because the block lies behind the
    // directory.
    tiff.setValue(first, 1, tiff.addBlock(iptc));
    MetaDataParser parser;
    ASSERT_EQ(parser.parseHeader(bytesOf(tiff.bytes()), tiff.bytes().size()), kErrorNone);
    ASSERT_EQ(valueOr(keysOf(parser), "photoshop:City"), "Lyon");

    const std::string packet = kav::test::xmpPacket(R"(
 <tiff:Orientation>6</tiff:Orientation>
 <photoshop:City>Paris</photoshop:City>
 <dc:subject><rdf:Bag><rdf:li>a</rdf:li><rdf:li>b</rdf:li></rdf:Bag></dc:subject>
 <dc:title><rdf:Alt><rdf:li xml:lang="de">Titel</rdf:li><rdf:li xml:lang="x-default">Title</rdf:li></rdf:Alt></dc:title>
 <dc:rights><rdf:Alt><rdf:li xml:lang="fr">droits</rdf:li></rdf:Alt></dc:rights>
 <xmpMM:History><rdf:Seq>
  <rdf:li rdf:parseType="Resource"><stEvt:action>created</stEvt:action><stEvt:when>2010-05-06T07:08:09</stEvt:when></rdf:li>
  <rdf:li rdf:parseType="Resource"><stEvt:action>saved</stEvt:action><stEvt:when>2010-05-07T07:08:09</stEvt:when></rdf:li>
 </rdf:Seq></xmpMM:History>
 <xmpMM:DocumentID>doc-1</xmpMM:DocumentID>)");
    // Loads the packet into the parser that already holds the TIFF and IPTC keys, since the rules
    // tested here depend on where an existing value came from.
    ASSERT_EQ(parser.loadXMPData(packet), kErrorNone);
    const Map keys = keysOf(parser);
    EXPECT_EQ(valueOr(keys, "tiff:Orientation"), "1") << "XMP never overrides TIFF data";
    EXPECT_EQ(valueOr(keys, "photoshop:City"), "Paris") << "but replaces IPTC data";
    // Array items are joined with the byte 1F. The literal is split because "b" is a hex digit and
    // would become part of the escape.
    EXPECT_EQ(valueOr(keys, "dc:subject"),
              "a\x1f"
              "b");
    EXPECT_EQ(valueOr(keys, "dc:title"), "Title") << "the default language alone";
    EXPECT_EQ(valueOr(keys, "dc:rights"), "droits") << "no default: the first";
    EXPECT_EQ(valueOr(keys, "xmpMM:DocumentID"), "doc-1");
    // History is an array of structures, which has no flat text form, so nothing of it may show
    // up. A "?" marks a qualifier such as xml:lang in an XMP path and must not appear in a key.
    for (const auto& [key, value] : keys) {
        EXPECT_EQ(key.find("xmpMM:History"), std::string::npos) << key << " = " << value;
        EXPECT_EQ(key.find("?"), std::string::npos) << key;
    }

    MetaDataParser other;
    const std::string plain = "0123456789";
    // Text with no packet in it is not an error, whereas a packet that starts and is broken is
    // one; neither leaves a key behind.
    EXPECT_EQ(other.parseXMP(kav::binary_parse::RangeCheckedBytePtr(bytesOf(plain), 10), 0, 10),
              kErrorNone);
    EXPECT_EQ(other.loadXMPData("<x:xmpmeta broken"), kErrorXmp);
    EXPECT_TRUE(keysOf(other).empty());
}

// A CIFF file: "II", the header length, "HEAPCCDR", then the top-level heap.
std::string ciffFile(const std::string& heap) {
    // The length counts the whole header, 2 + 4 + 8 = 14, so the heap starts right behind it.
    const std::string header = std::string("II", 2) + u32(14, false) + "HEAPCCDR";
    return header + heap;
}

// A heap: its data, then its directory of (tag, size, offset) entries, then the
// directory's offset from the heap's start.
std::string ciffHeap(
    const std::string& data,
    const std::vector<std::tuple<std::uint16_t, std::uint32_t, std::uint32_t>>& entries,
    std::optional<std::uint32_t> directoryOffset = std::nullopt) {
    // An entry takes 10 bytes. With 14 bytes of data and two entries the heap is 14 + 2 + 20 + 4 =
    // 40 bytes long, and its last four bytes hold 14. A reader therefore needs the heap's exact
    // length to find the directory.
    std::string directory = u16(static_cast<std::uint32_t>(entries.size()), false);
    for (const auto& [tag, size, offset] : entries) {
        directory += u16(tag, false) + u32(size, false) + u32(offset, false);
    }
    return data + directory +
           u32(directoryOffset.value_or(static_cast<std::uint32_t>(data.size())), false);
}

TEST(RawContainers, CanonCiff) {
    const std::string names = std::string("Canon\0EOS 10D\0", 14);
    // 100 entries are read; the 101st is refused.
    for (const std::size_t count : {100u, 101u}) {
        std::vector<std::tuple<std::uint16_t, std::uint32_t, std::uint32_t>> entries(
            count, {0x0032, 0, 0});
        // Tag 2058 holds make and model as two zero-terminated texts, 6 + 8 = 14 bytes at offset
        // 0. It is the first entry, so its absence with 101 entries shows that the count is
        // checked before any entry is read.
        entries[0] = {2058, 14, 0};
        const Parsed parsed = parse(ciffFile(ciffHeap(names, entries)));
        EXPECT_EQ(parsed.code, count == 100 ? kErrorNone : kErrorInvalid);
        EXPECT_EQ(valueOr(parsed.keys, "tiff:Model"), count == 100 ? "EOS 10D" : "<absent>");
        EXPECT_EQ(valueOr(parsed.keys, "tiff:Make"), count == 100 ? "Canon" : "<absent>");
    }
    // A sub-heap whose directory offset leads back to its parent's directory.
    const std::string parentData = names;
    const std::uint32_t parentDirectory = static_cast<std::uint32_t>(parentData.size());
    // The sub-heap is the whole parent heap seen from offset 0 with a length that
    // ends on the parent's own directory-offset field.
    const std::string heap = ciffHeap(parentData, {{2058, 14, 0}, {0x300A, 0, 0}});
    std::string file = ciffFile(heap);
    // The sub-heap entry: offset 0, size = the whole heap, so its last four bytes
    // are the parent's directory offset.
    const std::size_t subEntry = 14 + parentDirectory + 2 + 10;
    file.replace(subEntry + 2, 4, u32(static_cast<std::uint32_t>(heap.size()), false));
    const Parsed loop = parse(file);
    EXPECT_EQ(loop.code, kErrorLoop);
    // The make was read before the sub-heap was entered and is kept despite the loop.
    EXPECT_EQ(valueOr(loop.keys, "tiff:Make"), "Canon");
}

// A Fuji RAF: header, the embedded JPEG at 108, the raw-data block after it.
std::string rafFile(const std::string& jpeg, const std::string& raw) {
    // The header is filled up to its fixed fields: the JPEG's offset and length at 84 and 88, the
    // raw block's at 100 and 104, all big-endian. It ends at 108, where the JPEG follows, so the
    // constant below must match this length.
    std::string header = "FUJIFILMCCD-RAW 0201FF383501";
    header.resize(84, '\0');
    const auto jpegAt = static_cast<std::uint32_t>(108);
    const auto rawAt = static_cast<std::uint32_t>(108 + jpeg.size());
    header += u32(jpegAt, true) + u32(static_cast<std::uint32_t>(jpeg.size()), true);
    header.resize(100, '\0');
    header += u32(rawAt, true) + u32(static_cast<std::uint32_t>(raw.size()), true);
    return header + jpeg + raw;
}

TEST(RawContainers, FujiRaf) {
    // The JPEG's EXIF data is little-endian and the raw block big-endian, so the byte order must
    // change between the two. Read the wrong way round, the width 4896 (0x1320) would be 8211
    // (0x2013).
    TiffBuilder exif(false);
    const std::uint32_t exifDir =
        exif.addDirectory({exif.longs(40962, {3000}), exif.longs(40963, {2000})});
    exif.setFirst(exif.addDirectory({exif.ascii(271, "FUJIFILM"), exif.pointer(34665, exifDir)}));
    const std::string jpeg =
        kav::test::jpegStart() + kav::test::exifSegment(exif.bytes()) + kav::test::jpegScanAndEnd();
    TiffBuilder raw(true);
    raw.setFirst(raw.addDirectory({raw.ascii(272, "X-T1"), raw.shorts(61441, {4896})}));
    ASSERT_EQ(raw.bytes().substr(4, 4), u32(8, true)) << "first directory at 8";
    MetaDataParser parser;
    const std::string file = rafFile(jpeg, raw.bytes());
    ASSERT_EQ(parser.parseHeader(bytesOf(file), file.size()), kErrorNone);
    // The size from the JPEG's EXIF directory (tags 40962 and 40963) is stored under kIfd1, and
    // the raw block's width (tag 61441) under kIfd2.
    EXPECT_EQ(parser.ifdImage(kIfd1).width, 3000u);
    EXPECT_EQ(parser.ifdImage(kIfd1).height, 2000u);
    EXPECT_EQ(parser.ifdImage(kIfd2).width, 4896u) << "raw block read big-endian";
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:Model"), "X-T1");
    EXPECT_EQ(valueOr(keysOf(parser), "tiff:Make"), "FUJIFILM");
}

TEST(RawContainers, MinoltaMrw) {
    // Twenty bytes are enough to be recognised as this format but not to be read to the end. The
    // thumbnail offset is still set, to 0, and the zero bytes at 16 give no firmware key.
    std::string tiny = std::string("\0MRM", 4);
    tiny.resize(20, '\0');
    Parsed parsed = parse(tiny);
    EXPECT_EQ(parsed.code, kErrorOutOfRange);
    EXPECT_EQ(parsed.keys, (Map{{"exif:ThumbnailOffset", "0"}}));

    std::string file = std::string("\0MRM", 4);
    file.resize(1002, '\0');
    file.replace(16, 4, "1.00");
    // The four characters at 16 are the firmware version. FF DB takes the last two bytes of the
    // data, so the thumbnail at 1000 is found only if the search goes right up to the end.
    file.replace(1000, 2, "\xFF\xDB");
    parsed = parse(file);
    EXPECT_EQ(parsed.code, kErrorNone);
    EXPECT_EQ(parsed.keys, (Map{{"aux:Firmware", "1.00"}, {"exif:ThumbnailOffset", "1000"}}));
}

}  // namespace
}  // namespace kav::metadata
