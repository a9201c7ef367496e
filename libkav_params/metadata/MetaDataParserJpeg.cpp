// The marker segments of a JPEG stream up to the start of the scan: the TIFF
// block of an APP1 "Exif" segment, XMP packets in other APP1 segments, the
// chunks of an APP2 ICC profile and the Photoshop resources of APP13.

#include "metadata/Conversions.h"
#include "metadata/MetaDataParser.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;
using tiff_directory::TiffDirectory;

namespace {

constexpr std::uint16_t kSoi = 0xFFD8;
constexpr std::uint16_t kApp1 = 0xFFE1;
constexpr std::uint16_t kApp2 = 0xFFE2;
constexpr std::uint16_t kApp13 = 0xFFED;
constexpr std::uint16_t kSos = 0xFFDA;

// Restores the byte order of the JPEG stream when a TIFF block is left.
class ByteOrderScope {
public:
    // Holds a reference to the parser's own flag, so the destructor puts the old value back on
    // whichever return leaves the scope.
    explicit ByteOrderScope(bool& bigEndian) : _bigEndian(bigEndian), _saved(bigEndian) {}
    ~ByteOrderScope() { _bigEndian = _saved; }
    ByteOrderScope(const ByteOrderScope&) = delete;
    ByteOrderScope& operator=(const ByteOrderScope&) = delete;

private:
    bool& _bigEndian;
    bool _saved;
};

}  // namespace

// Steps from marker to marker by the segment lengths. A segment whose reader fails is logged and
// stepped over, but an unreadable marker or length ends the walk with its code, because the next
// segment can no longer be found.
Error MetaDataParser::parseJpeg(const RangeCheckedBytePtr& file, unsigned long position) {
    std::size_t at = position;
    for (;;) {
        const RangeCheckedBytePtr segment = file + at;
        Error code = kErrorNone;
        const std::uint16_t marker = get16u(segment, _bigEndian, &code);
        if (code != kErrorNone) return code;
        std::size_t next = at + 2;
        // The start-of-image marker has no length field, so the walk moves on by its two bytes
        // alone.
        if (marker != kSoi) {
            const bool exif = binary_parse::strcmp(segment + 4, "Exif") == 0 ||
                              binary_parse::strcmp(segment + 4, "exif") == 0;
            Error segmentCode = kErrorNone;
            // A length of 16 covers its own 2 bytes, the 6 of "Exif" with two zeros and an 8-byte
            // TIFF header. A shorter segment falls to the XMP branch.
            if (marker == kApp1 && exif && get16u(segment + 2, _bigEndian, nullptr) >= 16) {
                segmentCode = parseExifSegment(file, at);
            } else if (marker == kApp1) {
                const std::uint16_t length = get16u(segment + 2, _bigEndian, &code);
                if (code != kErrorNone) return code;
                segmentCode = parseXMP(file, at + 2, length);
            } else if (marker == kApp2) {
                if (segment.bytesLeft() < 4) return kErrorBadLength;
                if (binary_parse::strcmp(segment + 4, "ICC_PROFILE") == 0) {
                    segmentCode = appendIccChunk(segment);
                }
            } else if (marker == kApp13) {
                // The resources fill the segment after "Photoshop 3.0" and its zero.
                const std::uint16_t length = get16u(segment + 2, _bigEndian, &code);
                if (code != kErrorNone) return code;
                // The offset 18 passes the marker, the length and a 14-byte identifier. The length
                // counts itself, so a length of 100 leaves 84 bytes of resources.
                segmentCode = length < 16 ? kErrorBadLength : parse8BIM(file, at + 18, length - 16);
            }
            skipped(segmentCode, "JPEG segment", at);
            const std::uint16_t length = get16u(segment + 2, _bigEndian, &code);
            if (code != kErrorNone) return code;
            if (marker == kSos) return kErrorNone;
            // The length leaves out the marker: a segment at 2 with length 100 is followed by one
            // at 104.
            next = at + 2 + length;
        }
        if (file[next] != 0xFF || file.failed()) return kErrorNone;
        at = next;
    }
}

Error MetaDataParser::parseExifSegment(const RangeCheckedBytePtr& file, std::size_t at) {
    const bool streamOrder = _bigEndian;
    const ByteOrderScope scope(_bigEndian);
    const RangeCheckedBytePtr segment = file + at;
    Error code = getEndian(kJpegFormat, segment + 10);
    if (code != kErrorNone) return code;
    const std::uint32_t first = get32u(segment + 14, _bigEndian, &code);
    // getEndian has just switched to the byte order of the TIFF block, but this length belongs to
    // the JPEG stream.
    const std::uint16_t length = get16u(segment + 2, streamOrder, &code);
    if (code != kErrorNone) return code;
    // Offsets inside the block count from its TIFF header, 10 bytes after the marker; parseTiffDir
    // adds this base.
    _tiffBase = at + 10;
    std::vector<TiffDirectory> directories;
    return parseTiffDir(file, first, kIfdExif, length - 8u, &directories);
}

Error MetaDataParser::appendIccChunk(RangeCheckedBytePtr segment) {
    Error code = kErrorNone;
    const std::uint16_t length = get16u(segment + 2, true, &code);
    if (code != kErrorNone) return code;
    if (length < 16) return kErrorBadLength;
    const std::vector<std::uint8_t> chunk = segment.extractBytes(18, length - 16u);
    // The cursor was passed by value, so a failed read marks this copy and adds nothing to the
    // profile.
    if (segment.failed()) return kErrorBadLength;
    _jpegIccProfile.insert(_jpegIccProfile.end(), chunk.begin(), chunk.end());
    return kErrorNone;
}

}  // namespace kav::metadata
