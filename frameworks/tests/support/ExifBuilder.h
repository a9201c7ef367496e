#pragma once
// Builds EXIF blocks ("Exif\0\0" + TIFF structure) entry by entry, in either
// byte order, including deliberately broken ones for hostile-input tests.

#include <cstdint>
#include <string>
#include <vector>

namespace qeltest {

class ExifBuilder {
public:
    explicit ExifBuilder(bool bigEndian = false) : m_bigEndian(bigEndian) {}

    ExifBuilder& mainShort(uint16_t tag, uint16_t value);
    ExifBuilder& mainText(uint16_t tag, const std::string& text);
    ExifBuilder& exifShort(uint16_t tag, uint16_t value);
    ExifBuilder& exifLong(uint16_t tag, uint32_t value);
    // An entry of IFD0 whose value offset points at `offset` (maybe far away).
    ExifBuilder& mainRaw(uint16_t tag, uint16_t type, uint32_t count, uint32_t offset);
    // Makes the EXIF sub-IFD pointer point back at IFD0 (a loop).
    ExifBuilder& loopExifPointer();

    // The APP1 payload.
    std::vector<uint8_t> build() const;

private:
    struct Entry {
        uint16_t tag, type;
        uint32_t count;
        std::vector<uint8_t> data;  // value bytes in file order; empty: `rawOffset`
        uint32_t rawOffset = 0;
    };
    std::vector<uint8_t> encode16(uint16_t v) const;
    std::vector<uint8_t> encode32(uint32_t v) const;
    bool m_bigEndian;
    bool m_loop = false;
    std::vector<Entry> m_main, m_exif;
};

}  // namespace qeltest
