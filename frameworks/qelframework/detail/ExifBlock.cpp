#include "qelframework/detail/ExifBlock.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "qelframework/Logging.h"

namespace Qel::detail {

namespace {

constexpr uint8_t kExifHeader[kExifHeaderSize] = {'E', 'x', 'i', 'f', 0, 0};
constexpr uint64_t kMaxValueBytes = 64 * 1024 * 1024;
constexpr int kMaxDepth = 4;

constexpr uint16_t kTagMakerNote = 0x927C;

// One tag of a directory tree: the entry with its value bytes (in the
// structure's byte order) and where they were, or with the directory it
// points to.
struct TiffTag {
    IfdEntry entry;
    std::vector<uint8_t> value;
    std::vector<TiffTag> directory;
    bool pointer = false;
    uint64_t valueOffset = 0;  // 0: inline, or made here
};

// A maker note that starts with a directory whose values lie inside the note
// at offsets counted from the TIFF header (Canon's, Sony's, Panasonic's) gets
// those offsets, and the offset of itself that a Canon footer gives, moved
// with it. Notes of any other form keep their bytes.
void moveMakerNote(std::vector<uint8_t>& note, uint64_t from, uint64_t to, bool little) {
    const auto read = [&](size_t at, size_t size) {
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value |= uint64_t{note[at + i]} << (8 * (little ? i : size - 1 - i));
        return value;
    };
    if (note.size() < 2) return;
    const uint64_t count = read(0, 2);
    if (count == 0 || 2 + count * 12 + 4 > note.size()) return;
    std::vector<size_t> fields;
    for (uint64_t i = 0; i < count; ++i) {
        const size_t at = 2 + i * 12;
        const uint64_t length =
            uint64_t{tiffTypeSize(static_cast<uint16_t>(read(at + 2, 2)))} * read(at + 4, 4);
        if (length == 0) return;  // not a directory
        if (length <= 4) continue;
        const uint64_t offset = read(at + 8, 4);
        if (offset < from || offset - from > note.size() || length > note.size() - (offset - from))
            return;
        fields.push_back(at + 8);
    }
    for (size_t field : fields)
        storeUnsigned(note.data() + field, read(field, 4) - from + to, 4, little);
    // Canon's notes end in a footer, a TIFF header that gives the note's own offset: it moves too.
    const size_t footer = note.size() - 8;
    const uint8_t mark = little ? 'I' : 'M';
    if (note.size() >= 2 + count * 12 + 4 + 8 && note[footer] == mark && note[footer + 1] == mark &&
        read(footer + 2, 2) == 42 && read(footer + 4, 4) == from)
        storeUnsigned(note.data() + footer + 4, to, 4, little);
}

bool isPointerTag(uint16_t tag) {
    return tag == kTagExifIfd || tag == kTagGpsIfd || tag == kTagInteropIfd;
}

// Reads directory trees, noting the furthest byte they use.
class TreeReader {
public:
    explicit TreeReader(const TiffReader& reader) : m_reader(reader) {
        m_end = reader.layout().headerSize();
    }

    // The tags of the directory at `offset` (only the descriptive ones when
    // `descriptiveOnly`), with the directories they point to. Damaged entries
    // and directories are left out, and counted.
    std::vector<TiffTag> read(uint64_t offset, bool descriptiveOnly, int depth = 0) {
        Ifd ifd;
        if (depth > kMaxDepth || !m_visited.insert(offset).second || !m_reader.readIfd(offset, ifd))
            return {};
        // IFD0 itself is written anew: only what lies below it counts.
        if (depth > 0) note(offset, m_reader.ifdSize(ifd.entries.size()));
        std::vector<TiffTag> tags;
        for (const IfdEntry& entry : ifd.entries) {
            if (descriptiveOnly && !isDescriptiveTag(entry.tag)) continue;
            TiffTag tag{entry, {}, {}, false, 0};
            if (isPointerTag(entry.tag)) {
                const auto sub = m_reader.unsignedValue(entry);
                if (!sub) continue;
                tag.pointer = true;
                tag.directory = read(*sub, false, depth + 1);
                if (tag.directory.empty()) {
                    ++m_leftOut;
                    continue;
                }
            } else {
                if (!m_reader.value(entry, kMaxValueBytes, tag.value)) {
                    // An entry of no known type or no values says nothing a reader would look
                    // for; one whose values cannot be had is left out.
                    if (m_reader.valueLength(entry) > 0) ++m_leftOut;
                    continue;
                }
                if (!m_reader.isInline(entry)) {
                    tag.valueOffset = m_reader.valueOffset(entry);
                    note(tag.valueOffset, tag.value.size());
                }
            }
            tags.push_back(std::move(tag));
        }
        return tags;
    }

    uint64_t end() const { return m_end; }
    // How many entries were left out because their values, or the directories they point to,
    // lie outside the data (or beyond the size a value may have).
    int leftOut() const { return m_leftOut; }

private:
    void note(uint64_t offset, uint64_t size) { m_end = std::max(m_end, offset + size); }

    const TiffReader& m_reader;
    std::set<uint64_t> m_visited;
    uint64_t m_end;
    int m_leftOut = 0;
};

void align(std::vector<uint8_t>& out) {
    if (out.size() % 2) out.push_back(0);
}

// Appends the directory and everything below it; returns its offset.
uint64_t writeDirectory(std::vector<uint8_t>& out, std::vector<TiffTag> tags,
                        const TiffLayout& layout) {
    std::stable_sort(tags.begin(), tags.end(),
                     [](const TiffTag& a, const TiffTag& b) { return a.entry.tag < b.entry.tag; });
    align(out);
    const uint64_t at = out.size();
    const uint64_t word = layout.wordSize();
    out.resize(at + layout.entryCountSize() + tags.size() * layout.entrySize() + word);
    std::vector<IfdEntry> entries;
    for (const TiffTag& tag : tags) {
        IfdEntry entry = tag.entry;
        entry.field.fill(0);
        if (tag.pointer) {
            entry.type = layout.big ? 18 : 4;  // IFD8 or LONG
            entry.count = 1;
            storeUnsigned(entry.field.data(), writeDirectory(out, tag.directory, layout), word,
                          layout.little);
        } else if (tag.value.size() <= word) {
            std::copy(tag.value.begin(), tag.value.end(), entry.field.begin());
        } else {
            align(out);
            std::vector<uint8_t> value = tag.value;
            if (tag.entry.tag == kTagMakerNote && tag.valueOffset)
                moveMakerNote(value, tag.valueOffset, out.size(), layout.little);
            storeUnsigned(entry.field.data(), out.size(), word, layout.little);
            out.insert(out.end(), value.begin(), value.end());
        }
        entries.push_back(entry);
    }
    const std::vector<uint8_t> record = encodeIfd(entries, 0, layout);
    std::copy(record.begin(), record.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    return at;
}

// A TIFF structure holding the tree under its IFD0.
std::vector<uint8_t> writeStructure(const std::vector<TiffTag>& ifd0, const TiffLayout& layout) {
    std::vector<uint8_t> out = {static_cast<uint8_t>(layout.little ? 'I' : 'M'),
                                static_cast<uint8_t>(layout.little ? 'I' : 'M')};
    appendUnsigned(out, layout.big ? 43 : 42, 2, layout.little);
    if (layout.big) {
        appendUnsigned(out, 8, 2, layout.little);
        appendUnsigned(out, 0, 2, layout.little);
    }
    const uint64_t firstAt = out.size();
    appendUnsigned(out, 0, layout.wordSize(), layout.little);
    const uint64_t ifd0At = writeDirectory(out, ifd0, layout);
    storeUnsigned(out.data() + firstAt, ifd0At, layout.wordSize(), layout.little);
    return out;
}

std::vector<uint8_t> withHeader(const std::vector<uint8_t>& structure) {
    if (structure.empty()) return {};
    std::vector<uint8_t> app1(std::begin(kExifHeader), std::end(kExifHeader));
    app1.insert(app1.end(), structure.begin(), structure.end());
    return app1;
}

// The IFD0 tree of a block, or nothing when it is not a readable block; `leftOut` counts the
// entries the tree leaves out.
bool readBlock(const std::vector<uint8_t>& app1, TiffLayout& layout, std::vector<TiffTag>& ifd0,
               int* leftOut = nullptr) {
    if (app1.size() <= kExifHeaderSize ||
        !std::equal(std::begin(kExifHeader), std::end(kExifHeader), app1.begin()))
        return false;
    MemorySource source(app1.data() + kExifHeaderSize, app1.size() - kExifHeaderSize);
    TiffReader reader(source, 0);
    std::string error;
    if (!reader.readHeader(error)) return false;
    layout = reader.layout();
    TreeReader tree(reader);
    ifd0 = tree.read(reader.firstIfd(), false);
    if (leftOut) *leftOut = tree.leftOut();
    return !ifd0.empty();
}

// The first byte of IFD0's pixel data (strips or tiles), or the end of the file.
uint64_t firstPixelOffset(const TiffReader& reader, const Ifd& ifd0, uint64_t fileSize) {
    uint64_t first = fileSize;
    for (const IfdEntry& entry : ifd0.entries) {
        if (entry.tag != kTagStripOffsets && entry.tag != kTagTileOffsets) continue;
        for (uint64_t offset : reader.unsignedValues(entry, kMaxValueBytes))
            first = std::min(first, offset);
    }
    return first;
}

TiffTag shortTag(uint16_t tag, uint32_t value) {
    TiffTag t{{tag, 3, 1, {}}, {}, {}, false, 0};
    appendUnsigned(t.value, std::min<uint32_t>(value, 65535), 2, true);
    return t;
}

TiffTag longTag(uint16_t tag, uint32_t value) {
    TiffTag t{{tag, 4, 1, {}}, {}, {}, false, 0};
    appendUnsigned(t.value, value, 4, true);
    return t;
}

TiffTag rationalTag(uint16_t tag, uint32_t numerator, uint32_t denominator) {
    TiffTag t{{tag, 5, 1, {}}, {}, {}, false, 0};
    appendUnsigned(t.value, numerator, 4, true);
    appendUnsigned(t.value, denominator, 4, true);
    return t;
}

TiffTag undefinedTag(uint16_t tag, const uint8_t (&bytes)[4]) {
    return TiffTag{
        {tag, 7, 4, {}}, std::vector<uint8_t>(std::begin(bytes), std::end(bytes)), {}, false, 0};
}

TiffTag textTag(uint16_t tag, const std::string& text) {
    TiffTag t{{tag, 2, text.size() + 1, {}}, {}, {}, false, 0};
    t.value.assign(text.begin(), text.end());
    t.value.push_back(0);
    return t;
}

}  // namespace

bool isDescriptiveTag(uint16_t tag) {
    switch (tag) {
        case 254:  // NewSubfileType
        case 255:  // SubfileType
        case 256:  // ImageWidth
        case 257:  // ImageLength
        case 258:  // BitsPerSample
        case 259:  // Compression
        case 262:  // PhotometricInterpretation
        case 263:  // Threshholding
        case 264:  // CellWidth
        case 265:  // CellLength
        case 266:  // FillOrder
        case 273:  // StripOffsets
        case 277:  // SamplesPerPixel
        case 278:  // RowsPerStrip
        case 279:  // StripByteCounts
        case 280:  // MinSampleValue
        case 281:  // MaxSampleValue
        case 284:  // PlanarConfiguration
        case 290:  // GrayResponseUnit
        case 291:  // GrayResponseCurve
        case 292:  // T4Options
        case 293:  // T6Options
        case 317:  // Predictor
        case 320:  // ColorMap
        case 322:  // TileWidth
        case 323:  // TileLength
        case 324:  // TileOffsets
        case 325:  // TileByteCounts
        case 330:  // SubIFDs
        case 338:  // ExtraSamples
        case 339:  // SampleFormat
        case 340:  // SMinSampleValue
        case 341:  // SMaxSampleValue
        case 347:  // JPEGTables
        case 529:  // YCbCrCoefficients
        case 530:  // YCbCrSubSampling
        case 531:  // YCbCrPositioning
        case 532:  // ReferenceBlackWhite
        case kTagXmp:
        case kTagIptc:
        case kTagPhotoshop:
        case kTagIccProfile:
        case 65006:  // the parameter tag
            return false;
        default:
            // 512 to 521: the old JPEG compression's tables and offsets.
            return tag < 512 || tag > 521;
    }
}

std::vector<uint8_t> buildExifApp1(const ExifBlockValues& v) {
    const bool hasValues = (v.orientation >= 1 && v.orientation <= 8) || !v.make.empty() ||
                           !v.model.empty() || v.isoSpeed || v.pixelXDimension || v.pixelYDimension;
    if (!hasValues) return {};

    static constexpr uint8_t kExifVersion[4] = {'0', '2', '3', '1'};
    static constexpr uint8_t kFlashpixVersion[4] = {'0', '1', '0', '0'};
    static constexpr uint8_t kComponents[4] = {1, 2, 3, 0};  // Y Cb Cr
    TiffTag exif{{kTagExifIfd, 4, 1, {}}, {}, {}, true, 0};
    exif.directory = {undefinedTag(0x9000, kExifVersion), undefinedTag(0x9101, kComponents),
                      undefinedTag(0xA000, kFlashpixVersion),
                      shortTag(0xA001, v.sRGB ? 1 : 0xFFFF)};
    if (v.isoSpeed) exif.directory.push_back(shortTag(0x8827, v.isoSpeed));
    if (v.pixelXDimension)
        exif.directory.push_back(longTag(kTagPixelXDimension, v.pixelXDimension));
    if (v.pixelYDimension)
        exif.directory.push_back(longTag(kTagPixelYDimension, v.pixelYDimension));

    std::vector<TiffTag> main = {rationalTag(0x011A, 72, 1), rationalTag(0x011B, 72, 1),
                                 shortTag(0x0128, 2), shortTag(0x0213, 1), exif};
    if (!v.make.empty()) main.push_back(textTag(0x010F, v.make));
    if (!v.model.empty()) main.push_back(textTag(0x0110, v.model));
    if (v.orientation >= 1 && v.orientation <= 8) main.push_back(shortTag(0x0112, v.orientation));
    return withHeader(writeStructure(main, TiffLayout{true, false}));
}

std::vector<uint8_t> exifApp1FromTiff(const ByteSource& file) {
    TiffReader reader(file, 0);
    std::string error;
    Ifd ifd0;
    if (!reader.readHeader(error) || !reader.readIfd(reader.firstIfd(), ifd0)) return {};
    TreeReader tree(reader);
    const std::vector<TiffTag> tags = tree.read(reader.firstIfd(), true);
    if (tags.empty()) return {};
    const TiffLayout& layout = reader.layout();
    const uint64_t end = tree.end() + tree.end() % 2;
    if (layout.big || end > firstPixelOffset(reader, ifd0, file.size())) {
        return withHeader(writeStructure(tags, TiffLayout{layout.little, false}));
    }
    // The leading bytes as they are, and a new IFD0 of the descriptive entries after them.
    std::vector<uint8_t> structure(end);
    if (!file.read(0, structure.data(), structure.size())) return {};
    std::vector<IfdEntry> entries;
    for (const TiffTag& tag : tags) entries.push_back(tag.entry);
    storeUnsigned(structure.data() + 4, structure.size(), 4, layout.little);
    const std::vector<uint8_t> record = encodeIfd(entries, 0, layout);
    structure.insert(structure.end(), record.begin(), record.end());
    return withHeader(structure);
}

std::vector<uint8_t> tiffStructureOfExifApp1(const std::vector<uint8_t>& app1, bool bigTiff) {
    TiffLayout layout;
    std::vector<TiffTag> ifd0;
    int leftOut = 0;
    if (!readBlock(app1, layout, ifd0, &leftOut)) return {};
    if (leftOut > 0) {
        // As it stands the structure would hand the entries on to every reader of the file.
        Log("QelFramework", kLogWarning,
            "%d entries of the EXIF block whose values lie outside it are left out", leftOut);
    }
    if (bigTiff || layout.big || leftOut > 0)
        return writeStructure(ifd0, TiffLayout{layout.little, bigTiff});
    std::vector<uint8_t> structure(app1.begin() + kExifHeaderSize, app1.end());
    MemorySource source(structure.data(), structure.size());
    TiffReader reader(source, 0);
    std::string error;
    Ifd first;
    if (!reader.readHeader(error) || !reader.readIfd(reader.firstIfd(), first)) return {};
    const uint64_t next = reader.firstIfd() + reader.ifdSize(first.entries.size()) - 4;
    storeUnsigned(structure.data() + next, 0, 4, layout.little);
    return structure;
}

std::vector<uint8_t> compactExifApp1(const std::vector<uint8_t>& app1) {
    TiffLayout layout;
    std::vector<TiffTag> ifd0;
    if (!readBlock(app1, layout, ifd0)) return {};
    return withHeader(writeStructure(ifd0, TiffLayout{layout.little, false}));
}

void setPixelDimensions(uint8_t* structure, size_t size, uint32_t width, uint32_t height) {
    MemorySource source(structure, size);
    TiffReader reader(source, 0);
    std::string error;
    Ifd ifd0, exif;
    if (!reader.readHeader(error) || !reader.readIfd(reader.firstIfd(), ifd0)) return;
    const auto pointer = std::find_if(ifd0.entries.begin(), ifd0.entries.end(),
                                      [](const IfdEntry& e) { return e.tag == kTagExifIfd; });
    if (pointer == ifd0.entries.end()) return;
    const auto exifAt = reader.unsignedValue(*pointer);
    if (!exifAt || !reader.readIfd(*exifAt, exif)) return;
    const TiffLayout& layout = reader.layout();
    for (size_t i = 0; i < exif.entries.size(); ++i) {
        const IfdEntry& entry = exif.entries[i];
        const uint32_t wanted = entry.tag == kTagPixelXDimension   ? width
                                : entry.tag == kTagPixelYDimension ? height
                                                                   : 0;
        if (wanted == 0 || entry.count != 1 || (entry.type != 3 && entry.type != 4)) continue;
        if (reader.unsignedValue(entry) == wanted) continue;
        uint8_t* at = structure + *exifAt + layout.entryCountSize() + i * layout.entrySize();
        const bool wide = entry.type == 4 || wanted > 0xFFFF;  // a SHORT too small: LONG
        storeUnsigned(at + 2, wide ? 4 : 3, 2, layout.little);
        storeUnsigned(at + 4 + layout.wordSize(), 0, layout.wordSize(), layout.little);
        storeUnsigned(at + 4 + layout.wordSize(), wanted, wide ? 4 : 2, layout.little);
    }
}

}  // namespace Qel::detail
