/*
 * Decodes TIFF directories, classic or BigTIFF and in either byte order, and encodes them back to
 * bytes. readHeader has to succeed first, because it fills m_layout, which sets the byte order and
 * field widths for later reads, and m_firstIfd, where the directory chain starts. readIfd then
 * turns an offset into entries plus the offset of the next directory, and the value methods fetch
 * an entry's data from its own field or from the source. Offsets stored in the file are relative
 * to m_base, which is added at each read. Encoding needs no reader: it takes the layout as an
 * argument.
 */
#include "qelframework/detail/TiffIfd.h"

#include <algorithm>

namespace Qel::detail {

namespace {

// Bounds the buffer readIfd allocates, since the count comes straight from the file.
constexpr uint64_t kMaxEntries = 4096;

}  // namespace

// Bytes per element; 0 marks an unknown type, which callers must check before dividing by or
// stepping with the size.
uint32_t tiffTypeSize(uint16_t type) {
    switch (type) {
        case 1:  // BYTE
        case 2:  // ASCII
        case 6:  // SBYTE
        case 7:  // UNDEFINED
            return 1;
        case 3:  // SHORT
        case 8:  // SSHORT
            return 2;
        case 4:   // LONG
        case 9:   // SLONG
        case 11:  // FLOAT
        case 13:  // IFD
            return 4;
        case 5:   // RATIONAL
        case 10:  // SRATIONAL
        case 12:  // DOUBLE
        case 16:  // LONG8
        case 17:  // SLONG8
        case 18:  // IFD8
            return 8;
        default:
            return 0;
    }
}

bool TiffReader::readHeader(std::string& error) {
    uint8_t header[16];
    // Only the 8 bytes both formats share are read here; the other half of the buffer is filled
    // once the version proves to be 43.
    if (!m_source.read(m_base, header, 8)) {
        error = "the TIFF header is truncated";
        return false;
    }
    // The byte order must be settled before the version is read, because u16 and u32 consult
    // m_layout.little.
    if (header[0] == 'I' && header[1] == 'I') {
        m_layout.little = true;
    } else if (header[0] == 'M' && header[1] == 'M') {
        m_layout.little = false;
    } else {
        error = "the TIFF header has no byte-order mark";
        return false;
    }
    const uint16_t version = u16(header + 2);
    if (version == 42) {
        m_layout.big = false;
        m_firstIfd = u32(header + 4);
        return true;
    }
    // BigTIFF: offset size 8, a reserved zero, then the 8-byte first offset.
    if (version != 43 || !m_source.read(m_base + 8, header + 8, 8) || u16(header + 4) != 8 ||
        u16(header + 6) != 0) {
        error = "the TIFF header has no magic number 42 or 43";
        return false;
    }
    m_layout.big = true;
    m_firstIfd = u64(header + 8);
    return true;
}

// Entry count, entries and next offset together: 3 classic entries take 2 + 3 * 12 + 4 = 42 bytes.
uint64_t TiffReader::ifdSize(uint64_t entries) const {
    return m_layout.entryCountSize() + entries * m_layout.entrySize() + m_layout.wordSize();
}

bool TiffReader::readIfd(uint64_t offset, Ifd& ifd) const {
    ifd = Ifd{};
    uint8_t countBytes[8];
    // An offset inside the header cannot be a directory; this also rejects 0, which ends a chain.
    if (offset < m_layout.headerSize() ||
        !m_source.read(m_base + offset, countBytes, m_layout.entryCountSize()))
        return false;
    const uint64_t count = m_layout.big ? u64(countBytes) : u16(countBytes);
    if (count == 0 || count > kMaxEntries) return false;
    // One read covers all the entries and the next offset behind them.
    std::vector<uint8_t> bytes(ifdSize(count) - m_layout.entryCountSize());
    if (!m_source.read(m_base + offset + m_layout.entryCountSize(), bytes.data(), bytes.size()))
        return false;
    const uint64_t word = m_layout.wordSize();
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* e = bytes.data() + i * m_layout.entrySize();
        IfdEntry entry;
        entry.tag = u16(e);
        entry.type = u16(e + 2);
        entry.count = this->word(e + 4);
        // The field stays in file byte order, as it may hold either the value or an offset to it.
        std::copy(e + 4 + word, e + 4 + 2 * word, entry.field.begin());
        ifd.entries.push_back(entry);
    }
    ifd.next = this->word(bytes.data() + count * m_layout.entrySize());
    return true;
}

uint64_t TiffReader::valueLength(const IfdEntry& entry) const {
    const uint32_t size = tiffTypeSize(entry.type);
    // Dividing the 2^40-byte cap by the size keeps the product from overflowing; 8-byte elements
    // allow a count up to 2^37. A result of 0 means empty, unknown or too large.
    if (size == 0 || entry.count > (uint64_t{1} << 40) / size) return 0;
    return entry.count * size;
}

// The limit is in bytes. If the source read fails, out has already been resized, so its contents
// must not be used.
bool TiffReader::value(const IfdEntry& entry, uint64_t limit, std::vector<uint8_t>& out) const {
    const uint64_t length = valueLength(entry);
    if (length == 0 || length > limit) return false;
    out.resize(length);
    if (isInline(entry)) {
        std::copy(entry.field.begin(), entry.field.begin() + length, out.begin());
        return true;
    }
    return m_source.read(m_base + valueOffset(entry), out.data(), length);
}

// Decodes just the first element, whatever the count. Signed, rational, text and floating types
// yield nullopt.
std::optional<uint64_t> TiffReader::unsignedValue(const IfdEntry& entry) const {
    if (entry.count == 0) return std::nullopt;
    const uint32_t size = tiffTypeSize(entry.type);
    uint8_t bytes[8];
    if (size == 0 || size > 8) return std::nullopt;
    if (isInline(entry)) {
        std::copy(entry.field.begin(), entry.field.begin() + size, bytes);
    } else if (!m_source.read(m_base + valueOffset(entry), bytes, size)) {
        return std::nullopt;
    }
    switch (entry.type) {
        case 1:
        case 7:
            return bytes[0];
        case 3:
            return u16(bytes);
        case 4:
        case 13:
            return u32(bytes);
        case 16:
        case 18:
            return u64(bytes);
        default:
            return std::nullopt;
    }
}

// Accepts only SHORT, LONG and LONG8, and the limit counts bytes: 3 SHORTs need 6. Failure gives
// an empty vector.
std::vector<uint64_t> TiffReader::unsignedValues(const IfdEntry& entry, uint64_t limit) const {
    std::vector<uint8_t> bytes;
    const uint32_t size = tiffTypeSize(entry.type);
    if ((entry.type != 3 && entry.type != 4 && entry.type != 16) || !value(entry, limit, bytes))
        return {};
    std::vector<uint64_t> values;
    for (size_t at = 0; at + size <= bytes.size(); at += size)
        values.push_back(size == 2 ? u16(bytes.data() + at)
                                   : (size == 4 ? u32(bytes.data() + at) : u64(bytes.data() + at)));
    return values;
}

uint16_t TiffReader::u16(const uint8_t* p) const {
    return m_layout.little ? static_cast<uint16_t>(p[0] | p[1] << 8)
                           : static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Each byte is widened before shifting, since a promoted int would overflow at << 24 for values
// from 0x80 up.
uint32_t TiffReader::u32(const uint8_t* p) const {
    return m_layout.little ? (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24)
                           : (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 |
                              uint32_t{p[3]});
}

uint64_t TiffReader::u64(const uint8_t* p) const {
    const uint64_t first = u32(p), second = u32(p + 4);
    return m_layout.little ? (second << 32 | first) : (first << 32 | second);
}

// Writes the low size bytes and drops higher ones; size must not exceed 8. For 0x0102 in 2 bytes,
// little-endian shifts by 0 then 8 and stores 02 01, big-endian stores 01 02.
void storeUnsigned(uint8_t* at, uint64_t value, uint64_t size, bool little) {
    for (uint64_t i = 0; i < size; ++i) {
        const uint64_t shift = 8 * (little ? i : size - 1 - i);
        at[i] = static_cast<uint8_t>(value >> shift);
    }
}

void appendUnsigned(std::vector<uint8_t>& out, uint64_t value, uint64_t size, bool little) {
    out.resize(out.size() + size);
    // The pointer is taken after the resize, which may have moved the buffer.
    storeUnsigned(out.data() + out.size() - size, value, size, little);
}

// Entries are written in the order given, without sorting by tag.
std::vector<uint8_t> encodeIfd(const std::vector<IfdEntry>& entries, uint64_t next,
                               const TiffLayout& layout) {
    std::vector<uint8_t> out;
    appendUnsigned(out, entries.size(), layout.entryCountSize(), layout.little);
    for (const IfdEntry& e : entries) {
        appendUnsigned(out, e.tag, 2, layout.little);
        appendUnsigned(out, e.type, 2, layout.little);
        appendUnsigned(out, e.count, layout.wordSize(), layout.little);
        // Copied verbatim, so the field must already be in the layout's byte order.
        out.insert(out.end(), e.field.begin(), e.field.begin() + layout.wordSize());
    }
    appendUnsigned(out, next, layout.wordSize(), layout.little);
    return out;
}

}  // namespace Qel::detail
