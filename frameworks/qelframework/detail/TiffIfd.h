#pragma once
// The directory layer of TIFF structures (TIFF files and the EXIF blocks of
// JPEG files): both byte orders and both layouts (classic TIFF and BigTIFF),
// read through a bounded ByteSource, and the number encoding the writers use.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qelframework/detail/ByteSource.h"

namespace Qel::detail {

// Tags the metadata code looks for.
constexpr uint16_t kTagSoftware = 0x0131;
constexpr uint16_t kTagStripOffsets = 0x0111;
constexpr uint16_t kTagTileOffsets = 0x0144;
constexpr uint16_t kTagXmp = 0x02BC;
constexpr uint16_t kTagIptc = 0x83BB;
constexpr uint16_t kTagPhotoshop = 0x8649;
constexpr uint16_t kTagIccProfile = 0x8773;
constexpr uint16_t kTagExifIfd = 0x8769;
constexpr uint16_t kTagGpsIfd = 0x8825;
constexpr uint16_t kTagInteropIfd = 0xA005;
constexpr uint16_t kTagPixelXDimension = 0xA002;
constexpr uint16_t kTagPixelYDimension = 0xA003;

struct TiffLayout {
    bool little = true;
    bool big = false;  // BigTIFF: 8-byte counts and offsets, 20-byte entries

    uint64_t headerSize() const { return big ? 16 : 8; }
    uint64_t entryCountSize() const { return big ? 8 : 2; }
    uint64_t entrySize() const { return big ? 20 : 12; }
    // Size of an entry's count, of its value field and of a directory's next offset.
    uint64_t wordSize() const { return big ? 8 : 4; }
};

struct IfdEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint64_t count = 0;
    std::array<uint8_t, 8> field{};  // the value, or its offset, as stored
};

struct Ifd {
    std::vector<IfdEntry> entries;
    uint64_t next = 0;
};

// Bytes per value of a TIFF field type (1 to 13, 16 to 18); 0 for any other.
uint32_t tiffTypeSize(uint16_t type);

class TiffReader {
public:
    // The structure whose header starts at `base` in `source`; offsets inside
    // it count from there.
    TiffReader(const ByteSource& source, uint64_t base) : m_source(source), m_base(base) {}

    // False (with a message) when there is no TIFF or BigTIFF header.
    bool readHeader(std::string& error);
    const TiffLayout& layout() const { return m_layout; }
    uint64_t firstIfd() const { return m_firstIfd; }

    // False when the directory lies outside the data or claims too many entries.
    bool readIfd(uint64_t offset, Ifd& ifd) const;
    // Size in bytes of the directory record at `offset` with `entries` entries.
    uint64_t ifdSize(uint64_t entries) const;

    // Byte length of the value (0 for an unknown type or an absurd count).
    uint64_t valueLength(const IfdEntry& entry) const;
    bool isInline(const IfdEntry& entry) const { return valueLength(entry) <= m_layout.wordSize(); }
    uint64_t valueOffset(const IfdEntry& entry) const { return word(entry.field.data()); }
    // The value bytes as stored (in the structure's byte order), at most
    // `limit` of them; false when it is longer or lies outside the data.
    bool value(const IfdEntry& entry, uint64_t limit, std::vector<uint8_t>& out) const;
    // The first value of an integer or directory-pointer entry.
    std::optional<uint64_t> unsignedValue(const IfdEntry& entry) const;
    // Every value of a SHORT, LONG or LONG8 entry (strip and tile offsets).
    std::vector<uint64_t> unsignedValues(const IfdEntry& entry, uint64_t limit) const;

    uint16_t u16(const uint8_t* p) const;
    uint32_t u32(const uint8_t* p) const;
    uint64_t u64(const uint8_t* p) const;
    // An offset or count field of the layout (4 or 8 bytes).
    uint64_t word(const uint8_t* p) const { return m_layout.big ? u64(p) : u32(p); }

private:
    const ByteSource& m_source;
    uint64_t m_base;
    TiffLayout m_layout;
    uint64_t m_firstIfd = 0;
};

// Stores `value` in `size` bytes at `at` in the given byte order.
void storeUnsigned(uint8_t* at, uint64_t value, uint64_t size, bool little);
// Appends `value` in `size` bytes in the given byte order.
void appendUnsigned(std::vector<uint8_t>& out, uint64_t value, uint64_t size, bool little);

// The bytes of one directory: its entry count, the entries in the order
// given and the next-directory offset, in the layout's form.
std::vector<uint8_t> encodeIfd(const std::vector<IfdEntry>& entries, uint64_t next,
                               const TiffLayout& layout);

}  // namespace Qel::detail
