// Photoshop image resources ("8BIM" blocks) and the IPTC-NAA datasets that one
// of them, or TIFF tag 33723, holds.

#include <algorithm>
#include <string>

#include "metadata/Conversions.h"
#include "metadata/MetaDataParser.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;

namespace {

constexpr std::uint16_t kThumbnailResource = 1036;
constexpr std::uint16_t kIptcResource = 1028;
constexpr std::uint32_t kLargestResource = 65535;

bool signatureAt(const RangeCheckedBytePtr& at) { return binary_parse::strcmp(at, "8BIM") == 0; }

}  // namespace

Error MetaDataParser::parse8BIM(const RangeCheckedBytePtr& file, unsigned long position,
                                unsigned long length) {
    // The run ends with its block: the count of tag 34377 or the APP13 segment.
    const std::size_t end = std::size_t{position} + length;
    std::size_t at = position;
    while (at < end) {
        if (end - at < 4) return kErrorNone;  // padding after the last resource
        if (!signatureAt(file + at)) {
            if (end - at < 5 || !signatureAt(file + (at + 1))) {
                return (file + at).bytesLeft() < 4 ? kErrorOutOfRange : kErrorNone;
            }
            ++at;
        }
        const RangeCheckedBytePtr resource = file + at;
        Error code = kErrorNone;
        // Photoshop writes its resources big-endian, in TIFF files of either order.
        const std::uint16_t id = get16u(resource + 4, true, &code);
        // A name of n bytes after its length byte, padded to an even count.
        const std::size_t nameBytes = (std::size_t{resource[6]} + 2) & ~std::size_t{1};
        const std::uint32_t size = get32u(resource + (6 + nameBytes), true, &code);
        if (code != kErrorNone || resource.failed()) return kErrorOutOfRange;
        if (size > kLargestResource) return kErrorNone;
        const std::size_t data = at + 6 + nameBytes + 4;
        if (data + size > end) return kErrorOutOfRange;
        if (id == kThumbnailResource) {
            insertThumbnailStart(file, data, std::min(file.bytesLeft(), end), size, true);
        } else if (id == kIptcResource) {
            skipped(parseIPTC(file, data), "IPTC data", data);
        }
        at = data + size;
    }
    return kErrorNone;
}

Error MetaDataParser::parseIPTC(const RangeCheckedBytePtr& file, unsigned long position) {
    if (file.bytesLeft() < position) return kErrorOutOfRange;
    Map* map = nullptr;
    _metadata.getMetadata(&map);
    std::size_t at = position;
    for (;;) {
        const RangeCheckedBytePtr dataset = file + at;
        const unsigned char marker = dataset[0];
        const unsigned char record = dataset[1];
        if (dataset.failed() || marker != 0x1C || record == 0) return kErrorNone;
        Error code = kErrorNone;
        const std::uint16_t tag = get16u(dataset + 1, true, &code);
        const std::uint16_t length = get16u(dataset + 3, true, &code);
        if (code != kErrorNone) return code;
        const std::string& key = _iptcTagMap[tag].name;
        // The first dataset of a repeated tag sets its key.
        if (map->count(key) == 0) {
            code = static_cast<Error>(
                _metadata.insert(key, dataset + 5, tiff_directory::kAscii, length, true, 0));
            if (code != kErrorNone) return code;
        }
        at += 5 + std::size_t{length};
    }
}

}  // namespace kav::metadata
