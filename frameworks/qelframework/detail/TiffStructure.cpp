/*
 * Collects selected values from a TIFF structure into one TiffFields. The header is read first,
 * then IFD0, whose entries are sorted by tag; pointer entries lead on to the EXIF directory and
 * from there to the interoperability directory. A set of visited offsets is shared by the whole
 * walk, so no directory is read twice. Only a bad header or IFD0 fails the read; an unreadable
 * entry costs just its own field.
 */
#include "qelframework/detail/TiffStructure.h"

#include <set>

#include "qelframework/detail/TiffIfd.h"

namespace Qel::detail {

namespace {

constexpr uint16_t kTagImageWidth = 0x0100;
constexpr uint16_t kTagImageLength = 0x0101;
constexpr uint16_t kTagCompression = 0x0103;
constexpr uint16_t kTagMake = 0x010F;
constexpr uint16_t kTagModel = 0x0110;
constexpr uint16_t kTagOrientation = 0x0112;
constexpr uint16_t kTagSamplesPerPixel = 0x0115;
constexpr uint16_t kTagISO = 0x8827;
constexpr uint16_t kTagMakerNote = 0x927C;
constexpr uint16_t kTagColorSpace = 0xA001;
constexpr uint16_t kTagInteropIndex = 0x0001;

// Longer values are left out, not cut short: the reader returns false for them.
constexpr uint64_t kMaxTextBytes = 64 * 1024;
constexpr uint64_t kMaxBlobBytes = 64 * 1024 * 1024;

// Which directory is being read, since a tag number has its meaning only within its own kind of
// directory.
enum class Directory { Main, Exif, Interop };

class Walker {
public:
    Walker(const ByteSource& source, uint64_t base, bool keepMakerNote, TiffFields& fields)
        : m_reader(source, base), m_keepMakerNote(keepMakerNote), m_fields(fields) {}

    bool run(std::string& error) {
        if (!m_reader.readHeader(error)) return false;
        // Nothing has been visited yet, so false here means that readIfd refused the directory.
        if (!walk(m_reader.firstIfd(), Directory::Main)) {
            error = "IFD0 lies outside the data";
            return false;
        }
        return true;
    }

private:
    std::optional<uint32_t> integer(const IfdEntry& entry) const {
        const auto value = m_reader.unsignedValue(entry);
        // BigTIFF values can have 64 bits; one that does not fit is treated as absent instead of
        // being truncated.
        if (!value || *value > UINT32_MAX) return std::nullopt;
        return static_cast<uint32_t>(*value);
    }

    std::optional<std::string> text(const IfdEntry& entry) const {
        std::vector<uint8_t> bytes;
        // Type 2 is ASCII and type 7 UNDEFINED; text stored as any other type is ignored.
        if (entry.type != 2 && entry.type != 7) return std::nullopt;
        if (!m_reader.value(entry, kMaxTextBytes, bytes)) return std::nullopt;
        std::string s(bytes.begin(), bytes.end());
        // The cut at the first NUL comes before the trimming, because padding spaces may stand in
        // front of it: "ABC  " followed by two NULs becomes "ABC". A value of nothing but padding
        // gives an empty string, not nullopt.
        const auto nul = s.find('\0');
        if (nul != std::string::npos) s.resize(nul);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // Byte-type blocks (ICC profile, IPTC, resources, XMP); IPTC is also
    // stored as LONG values, whose bytes are the same datasets.
    void blob(const IfdEntry& entry, std::vector<uint8_t>& out) const {
        if (entry.type == 1 || entry.type == 7 || entry.type == 4)
            m_reader.value(entry, kMaxBlobBytes, out);
    }

    // Reads one directory and hands on its entries. The offset is recorded before the entries are
    // handled, so a pointer back to a directory still being read ends there. `ifd.next` is not
    // followed, so later directories of the file contribute nothing.
    bool walk(uint64_t offset, Directory kind) {
        if (!m_visited.insert(offset).second) return false;  // loops
        Ifd ifd;
        if (!m_reader.readIfd(offset, ifd)) return false;
        for (const IfdEntry& e : ifd.entries) entry(e, kind);
        return true;
    }

    void entry(const IfdEntry& e, Directory kind) {
        const uint16_t tag = e.tag;
        if (kind == Directory::Main) {
            switch (tag) {
                case kTagOrientation: {
                    const auto o = integer(e);
                    // Only 1 to 8 are defined orientations; a 0 or 9 leaves the field as it was.
                    if (o && *o >= 1 && *o <= 8) m_fields.orientation = *o;
                    return;
                }
                case kTagImageWidth:
                    // A repeated tag overwrites the earlier value, even with nullopt when the
                    // later one cannot be read.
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
                case kTagIccProfile:
                    blob(e, m_fields.iccProfile);
                    return;
                case kTagIptc:
                    blob(e, m_fields.iptc);
                    return;
                case kTagPhotoshop:
                    blob(e, m_fields.photoshop);
                    return;
                case kTagXmp:
                    blob(e, m_fields.xmp);
                    return;
                case kTagExifIfd: {
                    const auto sub = integer(e);
                    // The result is dropped so that a damaged EXIF directory does not cost the
                    // fields of IFD0.
                    if (sub) walk(*sub, Directory::Exif);
                    return;
                }
                default:
                    return;
            }
        }
        if (kind == Directory::Exif) {
            switch (tag) {
                case kTagISO:
                    m_fields.isoSpeed = integer(e);
                    return;
                case kTagPixelXDimension:
                    m_fields.pixelXDimension = integer(e);
                    return;
                case kTagPixelYDimension:
                    m_fields.pixelYDimension = integer(e);
                    return;
                case kTagColorSpace:
                    m_fields.exifColorSpace = integer(e);
                    return;
                case kTagMakerNote:
                    // Taken whatever its field type, unlike the blocks of IFD0.
                    if (m_keepMakerNote) m_reader.value(e, kMaxBlobBytes, m_fields.makerNote);
                    return;
                case kTagInteropIfd: {
                    const auto sub = integer(e);
                    if (sub) walk(*sub, Directory::Interop);
                    return;
                }
                default:
                    return;
            }
        }
        // Nothing is followed from here, so the recursion is at most three directories deep.
        if (kind == Directory::Interop && tag == kTagInteropIndex) m_fields.interopIndex = text(e);
    }

    TiffReader m_reader;
    bool m_keepMakerNote;
    TiffFields& m_fields;
    // Offsets of the directories entered so far, counted from the structure's base.
    std::set<uint64_t> m_visited;
};

}  // namespace

bool readTiffStructure(const ByteSource& source, uint64_t base, bool keepMakerNote,
                       TiffFields& fields, std::string& error) {
    // Cleared first, so values of an earlier read do not survive; after a failure the fields are
    // all empty, since no entry is handled before IFD0 has been read.
    fields = TiffFields{};
    return Walker(source, base, keepMakerNote, fields).run(error);
}

}  // namespace Qel::detail
