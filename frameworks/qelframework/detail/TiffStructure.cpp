#include "qelframework/detail/TiffStructure.h"

#include <set>

namespace Qel::detail {

namespace {

constexpr uint16_t kTagImageWidth = 0x0100;
constexpr uint16_t kTagImageLength = 0x0101;
constexpr uint16_t kTagCompression = 0x0103;
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagModel = 0x0110;
constexpr uint16_t kTagOrientation = 0x0112;
constexpr uint16_t kTagSamplesPerPixel = 0x0115;
constexpr uint16_t kTagICCProfile = 0x8773;
constexpr uint16_t kTagExifIFD = 0x8769;
constexpr uint16_t kTagISO = 0x8827;
constexpr uint16_t kTagMakerNote = 0x927C;
constexpr uint16_t kTagColorSpace = 0xA001;
constexpr uint16_t kTagPixelX = 0xA002;
constexpr uint16_t kTagPixelY = 0xA003;
constexpr uint16_t kTagInteropIFD = 0xA005;
constexpr uint16_t kTagInteropIndex = 0x0001;

constexpr uint32_t kMaxEntries = 4096;
constexpr uint32_t kMaxTextBytes = 64 * 1024;
constexpr uint32_t kMaxBlobBytes = 64 * 1024 * 1024;

enum class Ifd { Main, Exif, Interop };

class Walker {
public:
    Walker(const ByteSource& source, uint64_t base, bool keepMakerNote, TiffFields& fields)
        : m_source(source), m_base(base), m_keepMakerNote(keepMakerNote), m_fields(fields) {}

    bool run(std::string& error) {
        uint8_t header[8];
        if (!m_source.read(m_base, header, 8)) {
            error = "the TIFF header is truncated";
            return false;
        }
        if (header[0] == 'I' && header[1] == 'I') {
            m_little = true;
        } else if (header[0] == 'M' && header[1] == 'M') {
            m_little = false;
        } else {
            error = "the TIFF header has no byte-order mark";
            return false;
        }
        if (u16(header + 2) != 42) {
            error = "the TIFF header has no magic number 42";
            return false;
        }
        if (!walk(u32(header + 4), Ifd::Main)) {
            error = "IFD0 lies outside the data";
            return false;
        }
        return true;
    }

private:
    uint16_t u16(const uint8_t* p) const {
        return m_little ? static_cast<uint16_t>(p[0] | p[1] << 8)
                        : static_cast<uint16_t>(p[0] << 8 | p[1]);
    }
    uint32_t u32(const uint8_t* p) const {
        return m_little ? (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                           uint32_t{p[3]} << 24)
                        : (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 |
                           uint32_t{p[3]});
    }

    static uint32_t typeSize(uint16_t type) {
        switch (type) {
            case 1:
            case 2:
            case 6:
            case 7:
                return 1;
            case 3:
            case 8:
                return 2;
            case 4:
            case 9:
            case 11:
            case 13:
                return 4;
            case 5:
            case 10:
            case 12:
                return 8;
            default:
                return 0;
        }
    }

    // Reads the value bytes of an entry (inline or at its offset), bounded.
    bool valueBytes(const uint8_t* entry, uint32_t limit, std::vector<uint8_t>& out) const {
        const uint16_t type = u16(entry + 2);
        const uint32_t count = u32(entry + 4);
        const uint32_t size = typeSize(type);
        if (size == 0 || count == 0 || count > limit / size) return false;
        const uint32_t bytes = count * size;
        out.resize(bytes);
        if (bytes <= 4) {
            std::copy(entry + 8, entry + 8 + bytes, out.begin());
            return true;
        }
        return m_source.read(m_base + u32(entry + 8), out.data(), bytes);
    }

    std::optional<uint32_t> integer(const uint8_t* entry) const {
        std::vector<uint8_t> bytes;
        if (!valueBytes(entry, kMaxTextBytes, bytes)) return std::nullopt;
        switch (u16(entry + 2)) {
            case 1:
            case 7:
                return bytes[0];
            case 3:
                return u16(bytes.data());
            case 4:
            case 13:
                return u32(bytes.data());
            default:
                return std::nullopt;
        }
    }

    std::optional<std::string> text(const uint8_t* entry) const {
        std::vector<uint8_t> bytes;
        if (u16(entry + 2) != 2 && u16(entry + 2) != 7) return std::nullopt;
        if (!valueBytes(entry, kMaxTextBytes, bytes)) return std::nullopt;
        std::string s(bytes.begin(), bytes.end());
        const auto nul = s.find('\0');
        if (nul != std::string::npos) s.resize(nul);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    bool walk(uint32_t offset, Ifd kind) {
        if (!m_visited.insert(offset).second) return false;  // loops
        uint8_t countBytes[2];
        if (offset < 8 || !m_source.read(m_base + offset, countBytes, 2)) return false;
        const uint32_t count = u16(countBytes);
        if (count == 0 || count > kMaxEntries) return false;
        std::vector<uint8_t> entries(static_cast<size_t>(count) * 12);
        if (!m_source.read(m_base + offset + 2, entries.data(), entries.size())) return false;
        for (uint32_t i = 0; i < count; ++i) entry(entries.data() + i * 12, kind);
        return true;
    }

    void entry(const uint8_t* e, Ifd kind) {
        const uint16_t tag = u16(e);
        if (kind == Ifd::Main) {
            switch (tag) {
                case kTagOrientation: {
                    const auto o = integer(e);
                    if (o && *o >= 1 && *o <= 8) m_fields.orientation = *o;
                    return;
                }
                case kTagImageWidth:
                    m_fields.imageWidth = integer(e);
                    return;
                case kTagImageLength:
                    m_fields.imageLength = integer(e);
                    return;
                case kTagSamplesPerPixel:
                    m_fields.samplesPerPixel = integer(e);
                    return;
                case kTagCompression:
                    m_fields.compression = integer(e);
                    return;
                case kTagMake:
                    m_fields.make = text(e);
                    return;
                case kTagModel:
                    m_fields.model = text(e);
                    return;
                case kTagICCProfile: {
                    if (u16(e + 2) == 7 || u16(e + 2) == 1)
                        valueBytes(e, kMaxBlobBytes, m_fields.iccProfile);
                    return;
                }
                case kTagExifIFD: {
                    const auto sub = integer(e);
                    if (sub) walk(*sub, Ifd::Exif);
                    return;
                }
                default:
                    return;
            }
        }
        if (kind == Ifd::Exif) {
            switch (tag) {
                case kTagISO:
                    m_fields.isoSpeed = integer(e);
                    return;
                case kTagPixelX:
                    m_fields.pixelXDimension = integer(e);
                    return;
                case kTagPixelY:
                    m_fields.pixelYDimension = integer(e);
                    return;
                case kTagColorSpace:
                    m_fields.exifColorSpace = integer(e);
                    return;
                case kTagMakerNote:
                    if (m_keepMakerNote) valueBytes(e, kMaxBlobBytes, m_fields.makerNote);
                    return;
                case kTagInteropIFD: {
                    const auto sub = integer(e);
                    if (sub) walk(*sub, Ifd::Interop);
                    return;
                }
                default:
                    return;
            }
        }
        if (kind == Ifd::Interop && tag == kTagInteropIndex) m_fields.interopIndex = text(e);
    }

    const ByteSource& m_source;
    uint64_t m_base;
    bool m_keepMakerNote;
    TiffFields& m_fields;
    bool m_little = true;
    std::set<uint32_t> m_visited;
};

}  // namespace

bool readTiffStructure(const ByteSource& source, uint64_t base, bool keepMakerNote,
                       TiffFields& fields, std::string& error) {
    fields = TiffFields{};
    return Walker(source, base, keepMakerNote, fields).run(error);
}

}  // namespace Qel::detail
