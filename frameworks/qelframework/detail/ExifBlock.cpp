#include "qelframework/detail/ExifBlock.h"

#include <algorithm>
#include <iterator>

namespace Qel::detail {

namespace {

struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::vector<uint8_t> data;  // value bytes, little-endian
};

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Entry shortEntry(uint16_t tag, uint32_t value) {
    Entry e{tag, 3, 1, {}};
    put16(e.data, static_cast<uint16_t>(std::min<uint32_t>(value, 65535)));
    return e;
}

Entry longEntry(uint16_t tag, uint32_t value) {
    Entry e{tag, 4, 1, {}};
    put32(e.data, value);
    return e;
}

Entry rationalEntry(uint16_t tag, uint32_t numerator, uint32_t denominator) {
    Entry e{tag, 5, 1, {}};
    put32(e.data, numerator);
    put32(e.data, denominator);
    return e;
}

Entry undefinedEntry(uint16_t tag, const uint8_t (&bytes)[4]) {
    return Entry{tag, 7, 4, std::vector<uint8_t>(std::begin(bytes), std::end(bytes))};
}

Entry textEntry(uint16_t tag, const std::string& text) {
    Entry e{tag, 2, static_cast<uint32_t>(text.size() + 1), {}};
    e.data.assign(text.begin(), text.end());
    e.data.push_back(0);
    return e;
}

size_t ifdSize(const std::vector<Entry>& entries) {
    size_t size = 2 + entries.size() * 12 + 4;
    for (const Entry& e : entries)
        if (e.data.size() > 4) size += (e.data.size() + 1) & ~size_t{1};
    return size;
}

// Appends an IFD at offset `at` (relative to the TIFF header).
void writeIfd(std::vector<uint8_t>& tiff, const std::vector<Entry>& entries, uint32_t at) {
    uint32_t dataAt = at + 2 + static_cast<uint32_t>(entries.size()) * 12 + 4;
    std::vector<uint8_t> data;
    put16(tiff, static_cast<uint16_t>(entries.size()));
    for (const Entry& e : entries) {
        put16(tiff, e.tag);
        put16(tiff, e.type);
        put32(tiff, e.count);
        if (e.data.size() <= 4) {
            std::vector<uint8_t> inline4 = e.data;
            inline4.resize(4, 0);
            tiff.insert(tiff.end(), inline4.begin(), inline4.end());
        } else {
            put32(tiff, dataAt + static_cast<uint32_t>(data.size()));
            data.insert(data.end(), e.data.begin(), e.data.end());
            if (data.size() % 2) data.push_back(0);
        }
    }
    put32(tiff, 0);  // no next IFD
    tiff.insert(tiff.end(), data.begin(), data.end());
}

}  // namespace

std::vector<uint8_t> buildExifApp1(const ExifBlockValues& v) {
    const bool hasValues = (v.orientation >= 1 && v.orientation <= 8) || !v.make.empty() ||
                           !v.model.empty() || v.isoSpeed || v.pixelXDimension || v.pixelYDimension;
    if (!hasValues) return {};

    static constexpr uint8_t kExifVersion[4] = {'0', '2', '3', '1'};
    static constexpr uint8_t kFlashpixVersion[4] = {'0', '1', '0', '0'};
    static constexpr uint8_t kComponents[4] = {1, 2, 3, 0};  // Y Cb Cr
    std::vector<Entry> exif = {
        undefinedEntry(0x9000, kExifVersion), undefinedEntry(0x9101, kComponents),
        undefinedEntry(0xA000, kFlashpixVersion), shortEntry(0xA001, v.sRGB ? 1 : 0xFFFF)};
    if (v.isoSpeed) exif.push_back(shortEntry(0x8827, v.isoSpeed));
    if (v.pixelXDimension) exif.push_back(longEntry(0xA002, v.pixelXDimension));
    if (v.pixelYDimension) exif.push_back(longEntry(0xA003, v.pixelYDimension));

    std::vector<Entry> main = {rationalEntry(0x011A, 72, 1), rationalEntry(0x011B, 72, 1),
                               shortEntry(0x0128, 2), shortEntry(0x0213, 1)};
    if (!v.make.empty()) main.push_back(textEntry(0x010F, v.make));
    if (!v.model.empty()) main.push_back(textEntry(0x0110, v.model));
    if (v.orientation >= 1 && v.orientation <= 8) main.push_back(shortEntry(0x0112, v.orientation));
    main.push_back(longEntry(0x8769, 0));  // offset filled below; the largest tag, so it stays last

    auto byTag = [](const Entry& a, const Entry& b) { return a.tag < b.tag; };
    std::sort(main.begin(), main.end(), byTag);
    std::sort(exif.begin(), exif.end(), byTag);

    const uint32_t mainAt = 8;
    const uint32_t exifAt = mainAt + static_cast<uint32_t>(ifdSize(main));
    main.back().data.clear();
    put32(main.back().data, exifAt);
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0};
    put32(tiff, mainAt);
    writeIfd(tiff, main, mainAt);
    writeIfd(tiff, exif, exifAt);

    static constexpr uint8_t kHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    tiff.insert(tiff.begin(), std::begin(kHeader), std::end(kHeader));
    return tiff;
}

}  // namespace Qel::detail
