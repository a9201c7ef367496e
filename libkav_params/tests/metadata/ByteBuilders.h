#pragma once

// Byte-built metadata containers for the parser's tests: TIFF directory chains in
// either byte order, JPEG segment streams, Photoshop resources and IPTC datasets.
// Each builder writes exactly the bytes the test asks for, so a fixture shows the
// one fault it is about.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kav::test {

// Numbers as bytes in a byte order (true: big-endian).
inline std::string u16(std::uint32_t value, bool big) {
    std::string out(2, '\0');
    out[big ? 0 : 1] = static_cast<char>((value >> 8) & 0xFF);
    out[big ? 1 : 0] = static_cast<char>(value & 0xFF);
    return out;
}

inline std::string u32(std::uint32_t value, bool big) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        out[big ? 3 - i : i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// One directory entry. `data` holds the value's bytes in the file's byte order;
// when `pointer` is set the value field holds that number instead (an offset to a
// directory or block placed elsewhere).
struct TiffEntrySpec {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::string data;
    bool pointer = false;
    std::uint32_t value = 0;
};

class TiffBuilder {
public:
    explicit TiffBuilder(bool bigEndian, std::uint16_t magic = 42) : _big(bigEndian) {
        _bytes = (bigEndian ? "MM" : "II") + u16(magic, bigEndian) + u32(0, bigEndian);
    }

    bool big() const { return _big; }

    TiffEntrySpec shorts(std::uint16_t tag, const std::vector<std::uint32_t>& values) const {
        std::string data;
        for (const std::uint32_t v : values) data += u16(v, _big);
        return {tag, 3, static_cast<std::uint32_t>(values.size()), data};
    }
    TiffEntrySpec longs(std::uint16_t tag, const std::vector<std::uint32_t>& values) const {
        std::string data;
        for (const std::uint32_t v : values) data += u32(v, _big);
        return {tag, 4, static_cast<std::uint32_t>(values.size()), data};
    }
    TiffEntrySpec ascii(std::uint16_t tag, const std::string& text) const {
        return {tag, 2, static_cast<std::uint32_t>(text.size() + 1), text + std::string(1, '\0')};
    }
    TiffEntrySpec rationals(
        std::uint16_t tag,
        const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) const {
        std::string data;
        for (const auto& [n, d] : values) data += u32(n, _big) + u32(d, _big);
        return {tag, 5, static_cast<std::uint32_t>(values.size()), data};
    }
    TiffEntrySpec undefined(std::uint16_t tag, const std::string& bytes) const {
        return {tag, 7, static_cast<std::uint32_t>(bytes.size()), bytes};
    }
    // A LONG entry whose value is an offset (a directory, a block).
    TiffEntrySpec pointer(std::uint16_t tag, std::uint32_t offset, std::uint16_t type = 4,
                          std::uint32_t count = 1) const {
        return {tag, type, count, std::string(), true, offset};
    }

    // Appends a directory (its large values after it) and returns its offset. The
    // entries are written in the order given.
    std::uint32_t addDirectory(const std::vector<TiffEntrySpec>& entries, std::uint32_t next = 0) {
        align();
        const auto at = static_cast<std::uint32_t>(_bytes.size());
        std::size_t valuesAt = at + 2 + 12 * entries.size() + 4;
        std::string directory = u16(static_cast<std::uint32_t>(entries.size()), _big);
        std::string values;
        for (const TiffEntrySpec& e : entries) {
            directory += u16(e.tag, _big) + u16(e.type, _big) + u32(e.count, _big);
            if (e.pointer) {
                directory += u32(e.value, _big);
            } else if (e.data.size() <= 4) {
                directory += e.data + std::string(4 - e.data.size(), '\0');
            } else {
                directory += u32(static_cast<std::uint32_t>(valuesAt + values.size()), _big);
                values += e.data;
                if (values.size() % 2 != 0) values += '\0';
            }
        }
        directory += u32(next, _big);
        _bytes += directory + values;
        return at;
    }

    // Appends raw bytes (a block that an entry points to) and returns their offset.
    std::uint32_t addBlock(const std::string& block) {
        align();
        const auto at = static_cast<std::uint32_t>(_bytes.size());
        _bytes += block;
        return at;
    }

    void setFirst(std::uint32_t offset) { _bytes.replace(4, 4, u32(offset, _big)); }
    // Sets the next-directory offset of the directory at `directory`.
    void setNext(std::uint32_t directory, std::uint32_t next) {
        const std::size_t count = entryCount(directory);
        _bytes.replace(directory + 2 + 12 * count, 4, u32(next, _big));
    }
    // Sets the value field of entry `index` of the directory at `directory`.
    void setValue(std::uint32_t directory, std::size_t index, std::uint32_t value) {
        _bytes.replace(directory + 2 + 12 * index + 8, 4, u32(value, _big));
    }

    const std::string& bytes() const { return _bytes; }

private:
    void align() {
        if (_bytes.size() % 2 != 0) _bytes += '\0';
    }
    std::size_t entryCount(std::uint32_t directory) const {
        const auto b0 = static_cast<unsigned char>(_bytes[directory]);
        const auto b1 = static_cast<unsigned char>(_bytes[directory + 1]);
        return _big ? (b0 << 8) | b1 : (b1 << 8) | b0;
    }

    bool _big;
    std::string _bytes;
};

// A JPEG marker segment: FF, the marker, the big-endian length and the payload.
inline std::string jpegSegment(unsigned char marker, const std::string& payload) {
    return std::string("\xFF", 1) + static_cast<char>(marker) +
           u16(static_cast<std::uint32_t>(payload.size() + 2), true) + payload;
}

inline std::string jpegStart() { return std::string("\xFF\xD8", 2); }

// Start of scan, a little entropy-coded data and the end of the image.
inline std::string jpegScanAndEnd() {
    return jpegSegment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) +
           std::string("\x12\x34\xFF\xD9", 4);
}

inline std::string exifSegment(const std::string& tiff) {
    return jpegSegment(0xE1, std::string("Exif\0\0", 6) + tiff);
}

inline std::string iccSegment(int sequence, int count, const std::string& chunk) {
    return jpegSegment(0xE2, std::string("ICC_PROFILE\0", 12) + static_cast<char>(sequence) +
                                 static_cast<char>(count) + chunk);
}

inline std::string xmpSegment(const std::string& packet) {
    return jpegSegment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

// One Photoshop image resource (big-endian), its name a Pascal string padded to
// an even length and its data padded to an even length.
inline std::string photoshopResource(std::uint16_t id, const std::string& data,
                                     const std::string& name = std::string()) {
    std::string pascal = static_cast<char>(name.size()) + name;
    if (pascal.size() % 2 != 0) pascal += '\0';
    std::string out =
        "8BIM" + u16(id, true) + pascal + u32(static_cast<std::uint32_t>(data.size()), true) + data;
    if (data.size() % 2 != 0) out += '\0';
    return out;
}

inline std::string app13Segment(const std::string& resources) {
    return jpegSegment(0xED, std::string("Photoshop 3.0\0", 14) + resources);
}

// One IPTC-NAA dataset of record 2.
inline std::string iptcDataset(int dataset, const std::string& text) {
    return std::string("\x1C\x02", 2) + static_cast<char>(dataset) +
           u16(static_cast<std::uint32_t>(text.size()), true) + text;
}

// A minimal XMP packet around the given rdf:Description content.
inline std::string xmpPacket(const std::string& description) {
    return R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:tiff="http://ns.adobe.com/tiff/1.0/"
 xmlns:exif="http://ns.adobe.com/exif/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/" xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/"
 xmlns:stEvt="http://ns.adobe.com/xap/1.0/sType/ResourceEvent#">)" +
           description + R"(</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>)";
}

}  // namespace kav::test
