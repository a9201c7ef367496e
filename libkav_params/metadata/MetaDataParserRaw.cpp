// Camera raw containers: the CIFF heaps of Canon CRW files, the Fuji RAF
// container (an embedded JPEG and a TIFF-structured raw-data block) and the
// Minolta MRW container, of which the firmware text and the thumbnail position
// are taken.

#include <string>

#include "metadata/Conversions.h"
#include "metadata/MetaDataParser.h"
#include "text/Convert.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;
using tiff_directory::TiffDirectory;

namespace {

constexpr std::uint16_t kMaxCiffEntries = 100;
// The tag numbers include their type bits: 2058 >> 11 is 1, so its data is ASCII, and 6160 >> 11
// is 3, LONG.
constexpr std::uint16_t kMakeModel = 2058;
constexpr std::uint16_t kOwnerName = 2064;
constexpr std::uint16_t kImageInfo = 6160;
constexpr std::uint16_t kRawData = 8197;
constexpr std::uint16_t kJpegImage = 8199;

}  // namespace

// Masking with 7 after the shift drops the copies of the sign bit, so a tag above 0x7FFF that
// arrives as a negative short still gives its own type bits.
int getCrwFormat(short tag) {
    switch ((tag >> 11) & 7) {
        case 0:
            return tiff_directory::kByte;
        case 1:
            return tiff_directory::kAscii;
        case 2:
            return tiff_directory::kShort;
        case 3:
            return tiff_directory::kLong;
        case 5:
        case 6:
            return tiff_directory::kIfd;
        default:
            return 0;
    }
}

// Reads one heap, which keeps the offset of its directory in its last four bytes. Sub-heaps come
// back here through parseCiffEntry, so the depth count and the visited positions together bound
// the recursion.
Error MetaDataParser::parseCiff(const RangeCheckedBytePtr& file, unsigned long length, int start) {
    const Descent descent(_depth);
    if (descent.tooDeep()) return kErrorLoop;
    // A length below 4 would put the directory pointer before the heap.
    if (start < 0 || length < 4) return kErrorOutOfRange;
    const std::size_t heap = static_cast<std::size_t>(start);
    Error code = kErrorNone;
    // The stored offset counts from the heap's start: a heap at 26 with length 1000 has its
    // pointer at 1022, and a value of 900 there puts the directory at 926.
    const std::uint32_t offset = get32u(file + (heap + length - 4), _bigEndian, &code);
    if (code != kErrorNone) return code;
    const std::size_t directory = heap + offset;
    if (file.bytesLeft() <= directory) return kErrorOutOfRange;
    // Sub-heaps are read through a cursor that has been moved forward, so the position is taken
    // from the start of the array. Otherwise the same directory could appear under two numbers and
    // a cycle would be missed.
    if (!_visited.insert(file.offsetInArray() + directory).second) return kErrorLoop;
    const std::uint16_t count = get16u(file + directory, _bigEndian, &code);
    if (code != kErrorNone) return code;
    if (count > kMaxCiffEntries) return kErrorInvalid;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + 10 * std::size_t{i};
        // An entry takes 10 bytes: a tag of 2, a size of 4 and an offset of 4. A directory cut off
        // by the end of the data stops here, with the entries before it kept.
        if ((file + entry).bytesLeft() < 10) return kErrorOutOfRange;
        skipped(parseCiffEntry(file, entry, start), "CIFF entry", file.offsetInArray() + entry);
    }
    return kErrorNone;
}

Error MetaDataParser::parseCiffEntry(const RangeCheckedBytePtr& file, std::size_t entryPosition,
                                     int start) {
    const RangeCheckedBytePtr entry = file + entryPosition;
    Error code = kErrorNone;
    const std::uint16_t tag = get16u(entry, _bigEndian, &code);
    const std::uint32_t size = get32u(entry + 2, _bigEndian, &code);
    const std::uint32_t offset = get32u(entry + 6, _bigEndian, &code);
    if (code != kErrorNone) return code;
    const std::size_t heap = static_cast<std::size_t>(start);
    const RangeCheckedBytePtr data = file + (heap + offset);
    const int type = getCrwFormat(static_cast<short>(tag));
    const auto insertAt = [&](const char* key, const RangeCheckedBytePtr& at, int count) {
        return static_cast<Error>(_metadata.insert(key, at, type, count, _bigEndian, 0));
    };
    // The count is the length of the zero-terminated text, not the size in the entry, which may
    // cover more than one string.
    const auto asText = [&](const char* key, const RangeCheckedBytePtr& at) {
        return insertAt(key, at, static_cast<int>(binary_parse::strlen(at)));
    };
    switch (tag) {
        case kMakeModel: {
            code = asText("tiff:Make", data);
            if (code == kErrorNone) {
                // The model follows the zero that ends the make: after a make of 5 letters it
                // starts at data + 6.
                code = asText("tiff:Model", data + (binary_parse::strlen(data) + 1));
            }
            break;
        }
        case kOwnerName:
            code = asText("dc:creator", data);
            break;
        case kImageInfo: {
            // The numbers are byte offsets into the block. Its tag carries the LONG type, so one
            // value of four bytes is read at each of them.
            const std::pair<const char*, std::size_t> fields[] = {{"tiff:ImageWidth", 0},
                                                                  {"tiff:ImageLength", 4},
                                                                  {"tiff:Orientation", 12},
                                                                  {"tiff:BitsPerSample", 16}};
            for (const auto& [key, at] : fields) {
                code = insertAt(key, data + at, 1);
                if (code != kErrorNone) break;
            }
            break;
        }
        case kRawData:
        case kJpegImage: {
            // Where the image lies, from the start of this call's cursor (the
            // 32-bit sum, as the format's own readers take it).
            IfdImage& image = record(tag == kRawData ? kIfd2 : kIfd0);
            image.offset = static_cast<std::uint32_t>(start) + offset;
            image.length = size;
            if (tag == kRawData) {
                image.bitsPerSample = 12;
            } else {
                image.compression = 6;
            }
            break;
        }
        default:
            break;
    }
    if (code != kErrorNone) return code;
    if (type == tiff_directory::kIfd) {
        // parseCiff takes its start as an int, so an offset above 0x7FFFFFFF would turn negative
        // in the cast.
        if (offset > 0x7FFFFFFFu || heap > file.bytesLeft()) return kErrorOutOfRange;
        // The cursor moves to the start of this heap because the sub-heap's offset counts from
        // there. The entry's size becomes the length of the sub-heap, which locates its directory
        // pointer.
        return parseCiff(file + heap, size, static_cast<int>(offset));
    }
    return kErrorNone;
}

// Takes the positions of the embedded JPEG and of the raw block from big-endian header fields. The
// JPEG has to be parsed first, since the image and thumbnail records are filled from the keys it
// leaves in the map.
Error MetaDataParser::parseFuji(const RangeCheckedBytePtr& file) {
    Error code = kErrorNone;
    IfdImage& jpeg = record(kIfd1);
    jpeg.offset = get32u(file + 84, true, &code);
    jpeg.length = get32u(file + 88, true, &code);
    if (code != kErrorNone) return code;
    // A damaged preview is logged and does not stop the raw block from being read.
    skipped(parseJpeg(file, static_cast<unsigned long>(jpeg.offset)), "embedded JPEG",
            static_cast<std::size_t>(jpeg.offset));

    const auto number = [this](const char* key) {
        std::string text;
        getStringFromTag(std::string(key), &text);
        return text::strtoi(text);
    };
    jpeg.width = static_cast<std::uint32_t>(number("exif:PixelXDimension"));
    jpeg.height = static_cast<std::uint32_t>(number("exif:PixelYDimension"));
    jpeg.orientation = static_cast<std::uint32_t>(number("tiff:Orientation"));
    IfdImage& thumbnail = record(kIfd0);
    thumbnail.offset = static_cast<std::uint32_t>(number("exif:ThumbnailOffset"));
    thumbnail.length = static_cast<std::uint32_t>(number("exif:ThumbnailLength"));

    IfdImage& raw = record(kIfd2);
    raw.offset = get32u(file + 100, true, &code);
    raw.length = get32u(file + 104, true, &code);
    if (code != kErrorNone) return code;
    const RangeCheckedBytePtr block = file + static_cast<std::size_t>(raw.offset);
    code = getEndian(kRafFormat, block);
    if (code != kErrorNone) return code;
    // The Exif segment of the embedded JPEG may have left its own base here. Offsets in the raw
    // block count from the block, which the cursor passed below already starts at.
    _tiffBase = 0;
    std::vector<TiffDirectory> directories;
    // The first directory is read at 8, right after a TIFF header of 8 bytes. The block's length
    // serves as the limit for links to further directories.
    return parseTiffDir(block, 8, kIfd2, static_cast<unsigned long>(raw.length), &directories);
}

Error MetaDataParser::parseMinolta(const RangeCheckedBytePtr& file, unsigned long) {
    if (file.failed()) return kErrorOutOfRange;
    // A file too short for the firmware text leaves the scanning cursor failed,
    // and the marker search then finds nothing.
    const RangeCheckedBytePtr scan = file;
    const std::string firmware = scan.substr(16, 8);
    const Error code = insertText("aux:Firmware", firmware.substr(0, firmware.find('\0')));
    if (code != kErrorNone) return code;
    // The search looks for the byte pair FF DB when _bigEndian is set and for DB FF when it is
    // not.
    const unsigned char high = _bigEndian ? 0xFF : 0xDB;
    const unsigned char low = _bigEndian ? 0xDB : 0xFF;
    const std::size_t left = scan.bytesLeft();
    std::size_t k = 0;
    bool found = false;
    // Written as k + 1 < left so that the second byte of the pair stays inside the data and an
    // empty cursor skips the loop without an unsigned wrap.
    for (; k + 1 < left; ++k) {
        if (scan[k] == high && scan[k + 1] == low) {
            found = true;
            break;
        }
    }
    // Without a match the offset becomes the index of the last byte, so 10 bytes give 9, and the
    // return code tells this from a real hit.
    if (!found) k = left > 0 ? left - 1 : 0;
    insertText("exif:ThumbnailOffset", std::to_string(k));
    return found ? kErrorNone : kErrorOutOfRange;
}

}  // namespace kav::metadata
