/*
 * Moves the descriptive entries of a classic TIFF into a rewritten one, in three calls that share
 * a CarriedTiffMetadata. ReadCarriedTiffMetadata parses directory 0 and what it points to, sets
 * the IPTC, Photoshop and XMP blocks apart, and builds a small TIFF structure from the other
 * carried entries. DescribeRewrittenImage edits that structure and the XMP in place, so it has to
 * run before the structure is written as the start of the new file. JoinCarriedTiffMetadata reads
 * the new file back, merges the structure's directory with the image's, and appends the result.
 */
#include "imgio/carried_tiff_metadata.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "debug/Log.h"
#include "filesystem/RandomAccessFileStd.h"
#include "imgio/metadata.h"
#include "metadata/Conversions.h"
#include "metadata/FilePagedByteArray.h"
#include "metadata/RangeCheckedBytePtr.h"
#include "metadata/TiffEntry.h"
#include "text/Convert.h"

namespace kav::imgio::detail {

namespace {

using kav::binary_parse::RangeCheckedBytePtr;
using kav::debug::LogLevel;
using kav::filesystem::RandomAccessFile;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kSource = "imgio/carried_tiff_metadata";

constexpr std::uint16_t kOrientationTag = 274;
constexpr std::uint16_t kStripOffsetsTag = 273;
constexpr std::uint16_t kTileOffsetsTag = 324;
constexpr std::uint16_t kXmpTag = 700;
constexpr std::uint16_t kIptcTag = 33723;
constexpr std::uint16_t kPhotoshopTag = 34377;
constexpr std::uint16_t kExifTag = 34665;
constexpr std::uint16_t kGpsTag = 34853;
constexpr std::uint16_t kMakerNoteTag = 37500;
constexpr std::uint16_t kPixelXDimensionTag = 40962;
constexpr std::uint16_t kPixelYDimensionTag = 40963;
constexpr std::uint16_t kInteropTag = 40965;

constexpr std::uint16_t kLongType = 4;
constexpr std::uint16_t kByteType = 1;
constexpr std::uint16_t kUndefinedType = 7;

// Tags of directory 0 that say how the source stores its pixels (the saver
// writes its own), and the blocks that travel on their own; sorted.
constexpr std::uint16_t kNotCarried[] = {
    254, 255, 256, 257, 258, 259, 262, 263, 264, 265, 266, 273, 277,   278,   279,   280,  281, 284,
    290, 291, 292, 293, 317, 320, 322, 323, 324, 325, 330, 338, 339,   340,   341,   347,  512, 513,
    514, 515, 517, 518, 519, 520, 521, 529, 530, 531, 532, 700, 33723, 34377, 34675, 65006};

// Works by exclusion: a tag missing from the list is carried, so unknown tags travel too. The
// binary search relies on the list being in ascending order; a tag added out of place could be
// missed.
bool isCarried(std::uint16_t tag) {
    return !std::binary_search(std::begin(kNotCarried), std::end(kNotCarried), tag);
}

// The blocks of directory 0 that travel on their own.
bool isBlock(std::uint16_t tag) {
    return tag == kXmpTag || tag == kIptcTag || tag == kPhotoshopTag;
}

bool isPointer(std::uint16_t tag) {
    return tag == kExifTag || tag == kGpsTag || tag == kInteropTag;
}

// Two bytes of tag, two of type, four of count and four for the value or its offset.
constexpr std::size_t kEntryBytes = 12;
// Limits against damaged counts: a directory with more entries is refused whole, while a value
// above the byte limit costs only its own entry.
constexpr std::size_t kMaxEntries = 4096;
constexpr std::size_t kMaxValueBytes = 64 * 1024 * 1024;
constexpr int kMaxDepth = 4;

// One entry of a directory, its raw value bytes (in the file's byte order) and
// where they lay, or the directory it points to.
struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint8_t field[4] = {};  // the value or its offset, as stored
    // Filled only for entries that DirectoryReader::fill has read; it stays empty for pointers and
    // for entries kept as stored, which have just `field`.
    Bytes value;
    std::uint32_t valueAt = 0;  // 0: inline
    std::vector<Entry> directory;
    // When set, layOut writes `directory` and replaces type, count and offset; `value` is not
    // used.
    bool pointer = false;
};

// Reads and writes unsigned numbers of up to four bytes in the file's order, independent of the
// machine's. The value is 32 bits wide, so a larger byte count would shift too far. For example,
// 0x0102 put in two bytes gives 01 02 when big-endian and 02 01 otherwise.
class ByteOrder {
public:
    explicit ByteOrder(bool bigEndian) : _big(bigEndian) {}
    bool big() const { return _big; }
    void put(std::uint8_t* at, std::uint32_t value, std::size_t bytes) const {
        for (std::size_t i = 0; i < bytes; ++i) {
            at[_big ? bytes - 1 - i : i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    std::uint32_t get(const std::uint8_t* at, std::size_t bytes) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            value |= std::uint32_t{at[_big ? bytes - 1 - i : i]} << (8 * i);
        }
        return value;
    }
    void append(Bytes* out, std::uint32_t value, std::size_t bytes) const {
        out->resize(out->size() + bytes);
        put(out->data() + out->size() - bytes, value, bytes);
    }

private:
    bool _big;
};

// The error is dropped because callers test the result: 0, which a count of 0 also gives, means
// there is no usable value. Three SHORT values give 6, too many for an entry's own four bytes. The
// product is formed in size_t, since the count can be any 32-bit number.
std::size_t valueBytes(std::uint16_t type, std::uint32_t count) {
    kav::metadata::Error error = kav::metadata::kErrorNone;
    return std::size_t{kav::metadata::bytesPerFormat(type, &error)} * count;
}

// Reads directories of a classic TIFF through a bounded cursor.
class DirectoryReader {
public:
    DirectoryReader(const RangeCheckedBytePtr& file, ByteOrder order)
        : _file(file), _order(order) {}

    // The entries of the directory at `offset` (with `carriedOnly`, those that
    // travel with the metadata) and the next directory's offset. Damaged
    // entries are left out; false when the directory cannot be read.
    bool read(std::uint32_t offset, bool carriedOnly, int depth, std::vector<Entry>* entries,
              std::uint32_t* next = nullptr) {
        kav::metadata::Error error = kav::metadata::kErrorNone;
        const RangeCheckedBytePtr at = _file + offset;
        const std::size_t count = kav::metadata::get16u(at, _order.big(), &error);
        // Depths 0 to 4 pass. An offset below 8 would lie inside the header. The visit is recorded
        // last, once the other tests have passed, and a second visit to an offset fails, which
        // ends loops of pointers.
        if (depth > kMaxDepth || offset < 8 || error != kav::metadata::kErrorNone || count == 0 ||
            count > kMaxEntries || !_visited.insert(offset).second)
            return false;
        // Skips the two count bytes and takes the entries with the next directory's offset behind
        // them: 10 entries need 10 * 12 + 4 = 124 bytes. A shorter result means the directory runs
        // past the end of the file.
        const Bytes record = at.extractBytes(2, count * kEntryBytes + 4);
        if (record.size() != count * kEntryBytes + 4) return false;
        // Directory 0 itself is written anew: only what lies below it counts.
        if (depth > 0) note(offset, record.size() + 2);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* raw = record.data() + i * kEntryBytes;
            Entry entry;
            entry.tag = static_cast<std::uint16_t>(_order.get(raw, 2));
            entry.type = static_cast<std::uint16_t>(_order.get(raw + 2, 2));
            entry.count = _order.get(raw + 4, 4);
            std::memcpy(entry.field, raw + 8, 4);
            // Tags describing pixel storage are kept without reading their values, so these do not
            // push end() outwards, and JoinCarriedTiffMetadata gets them back with the field
            // unchanged.
            if (carriedOnly && !isCarried(entry.tag) && !isBlock(entry.tag)) {
                entries->push_back(entry);  // kept as stored
                continue;
            }
            if (fill(&entry, depth)) entries->push_back(std::move(entry));
        }
        if (next != nullptr) *next = _order.get(record.data() + count * kEntryBytes, 4);
        return true;
    }

    // The first byte after everything read.
    std::uint32_t end() const { return _end; }

private:
    bool fill(Entry* entry, int depth) {
        const std::uint32_t offset = _order.get(entry->field, 4);
        if (isPointer(entry->tag)) {
            entry->pointer = true;
            // Below directory 0 the tag list does not apply, so `carriedOnly` is false. A pointer
            // whose directory is unreadable or comes out empty is dropped along with it.
            return read(offset, false, depth + 1, &entry->directory) && !entry->directory.empty();
        }
        const std::size_t size = valueBytes(entry->type, entry->count);
        if (size == 0 || size > kMaxValueBytes) return false;
        // A value of up to four bytes sits in the field itself, starting at its first byte in
        // either byte order, so it is copied without conversion and `valueAt` stays 0.
        if (size <= 4) {
            entry->value.assign(entry->field, entry->field + size);
            return true;
        }
        entry->value = (_file + offset).extractBytes(0, size);
        if (entry->value.size() != size) return false;
        entry->valueAt = offset;
        // Values of directory 0 count here too, including the IPTC, Photoshop and XMP blocks, so a
        // block lying behind the pixels moves end() behind them as well.
        note(offset, size);
        return true;
    }

    void note(std::uint32_t offset, std::size_t size) {
        _end = std::max<std::uint64_t>(_end, std::uint64_t{offset} + size);
    }

    RangeCheckedBytePtr _file;
    ByteOrder _order;
    // Kept for the reader's whole life, so a directory reached by two pointers is read only for
    // the first.
    std::set<std::uint32_t> _visited;
    // Starts at 8 so that the header is counted even when nothing else is noted.
    std::uint64_t _end = 8;
};

// Moves the offsets of a maker note that starts with a directory whose values
// lie inside the note, counted from the TIFF header, from `from` to `to`, and
// the offset of itself that a Canon footer gives.
void moveMakerNote(Bytes* note, std::uint32_t from, std::uint32_t to, ByteOrder order) {
    if (note->size() < 2) return;
    // Notes that do not open with a plausible directory are left as they are: the whole table and
    // its next offset must fit. One entry needs at least 2 + 12 + 4 = 18 bytes.
    const std::size_t count = order.get(note->data(), 2);
    if (count == 0 || 2 + count * kEntryBytes + 4 > note->size()) return;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* raw = note->data() + 2 + i * kEntryBytes;
        const std::size_t size =
            valueBytes(static_cast<std::uint16_t>(order.get(raw + 2, 2)), order.get(raw + 4, 4));
        if (size == 0) return;  // no directory
        if (size <= 4) continue;
        const std::uint32_t offset = order.get(raw + 8, 4);
        // The order of the tests matters, as each subtraction is unsigned and would wrap without
        // the test before it. With `from` 1000 and a note of 500 bytes, a 20-byte value at 1200
        // lies inside, while one at 1490 would end 10 bytes too late.
        if (offset < from || offset - from > note->size() || size > note->size() - (offset - from))
            return;
        offsets.push_back(2 + i * kEntryBytes + 8);
    }
    // Changes begin only after every entry has passed, so a return above leaves the note untouched
    // rather than half moved. With `from` 1000 and `to` 600, an offset of 1200 becomes 800.
    for (std::size_t at : offsets) {
        order.put(note->data() + at, order.get(note->data() + at, 4) - from + to, 4);
    }
    // Canon's notes end in a footer, a TIFF header that gives the note's own offset: it moves too.
    const std::size_t footer = note->size() - 8;
    const std::uint8_t mark = order.big() ? 'M' : 'I';
    const std::uint8_t* end = note->data() + footer;
    // At least 18 bytes are certain by now, so `footer` did not wrap. The size test keeps the
    // footer from overlapping the directory, and comparing its offset with `from` avoids altering
    // data that merely resembles a header.
    if (note->size() >= 2 + count * kEntryBytes + 4 + 8 && end[0] == mark && end[1] == mark &&
        order.get(end + 2, 2) == 42 && order.get(end + 4, 4) == from) {
        order.put(note->data() + footer + 4, to, 4);
    }
}

void padToWord(Bytes* out) {
    if (out->size() % 2 != 0) out->push_back(0);
}

// Appends the directory and what lies below it to a TIFF structure; its offset.
std::uint32_t layOut(Bytes* out, std::vector<Entry> entries, ByteOrder order) {
    // TIFF wants the entries of a directory in ascending tag order; the stable sort keeps entries
    // with equal tags in their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    // TIFF puts directories and values on even offsets, hence the padding here and before each
    // value.
    padToWord(out);
    const auto at = static_cast<std::uint32_t>(out->size());
    // The room for the directory is taken first, so values and lower directories land behind it.
    // Three entries at offset 8 take 2 + 36 + 4 = 42 bytes, and the first value follows at 50. The
    // zero fill also leaves the next directory's offset at 0.
    out->resize(out->size() + 2 + entries.size() * kEntryBytes + 4, 0);
    order.put(out->data() + at, static_cast<std::uint32_t>(entries.size()), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        std::uint32_t field = 0;
        std::uint8_t inlineBytes[4] = {};
        if (entry.pointer) {
            entry.type = kLongType;
            entry.count = 1;
            field = layOut(out, entry.directory, order);
            order.put(inlineBytes, field, 4);
        } else if (entry.value.size() <= 4) {
            std::copy(entry.value.begin(), entry.value.end(), inlineBytes);
        } else {
            padToWord(out);
            field = static_cast<std::uint32_t>(out->size());
            // The note's new place is known only now, after padding, and its inner offsets count
            // from the TIFF header, so they are shifted just before the bytes are appended.
            if (entry.tag == kMakerNoteTag && entry.valueAt != 0) {
                moveMakerNote(&entry.value, entry.valueAt, field, order);
            }
            out->insert(out->end(), entry.value.begin(), entry.value.end());
            order.put(inlineBytes, field, 4);
        }
        // Computed anew for each entry, after its value or directory was appended, because growing
        // the vector may move its storage.
        std::uint8_t* raw = out->data() + at + 2 + i * kEntryBytes;
        order.put(raw, entry.tag, 2);
        order.put(raw + 2, entry.type, 2);
        order.put(raw + 4, entry.count, 4);
        std::memcpy(raw + 8, inlineBytes, 4);
    }
    return at;
}

Bytes header(ByteOrder order) {
    Bytes out = {order.big() ? std::uint8_t{'M'} : std::uint8_t{'I'},
                 order.big() ? std::uint8_t{'M'} : std::uint8_t{'I'}};
    order.append(&out, 42, 2);
    order.append(&out, 0, 4);
    return out;
}

// The directory record holding the entries as they were stored.
Bytes storedDirectory(const std::vector<Entry>& entries, std::uint32_t next, ByteOrder order) {
    Bytes out;
    order.append(&out, static_cast<std::uint32_t>(entries.size()), 2);
    for (const Entry& entry : entries) {
        order.append(&out, entry.tag, 2);
        order.append(&out, entry.type, 2);
        order.append(&out, entry.count, 4);
        // The field goes out unchanged, so an offset in it has to hold in the structure the record
        // joins. ReadCarriedTiffMetadata puts the record behind an exact copy of the source's
        // leading bytes, and JoinCarriedTiffMetadata uses entries of the very file it appends to.
        out.insert(out.end(), std::begin(entry.field), std::end(entry.field));
    }
    order.append(&out, next, 4);
    return out;
}

// Gives the lowest strip or tile offset, or UINT32_MAX when the directory has none. Offsets that
// cannot be read give 0, which makes the caller lay the directories out anew instead of copying
// the leading bytes.
std::uint32_t firstPixel(const std::vector<Entry>& directory, const RangeCheckedBytePtr& file,
                         ByteOrder order) {
    std::uint32_t first = UINT32_MAX;
    for (const Entry& entry : directory) {
        if (entry.tag != kStripOffsetsTag && entry.tag != kTileOffsetsTag) continue;
        const std::size_t size = valueBytes(entry.type, entry.count);
        const std::size_t step = entry.type == 3 ? 2 : 4;
        if (size == 0 || (entry.type != 3 && entry.type != kLongType)) return 0;
        // These entries were kept as stored, so their values are fetched here. Two SHORT offsets
        // fit in the field; two LONG ones take 8 bytes and lie at the offset the field holds.
        const Bytes values = size <= 4 ? Bytes(entry.field, entry.field + size)
                                       : (file + order.get(entry.field, 4)).extractBytes(0, size);
        if (values.size() != size) return 0;
        for (std::size_t at = 0; at < size; at += step) {
            first = std::min(first, order.get(values.data() + at, step));
        }
    }
    return first;
}

// The first entry with the tag wins; a missing tag gives an empty block, which
// JoinCarriedTiffMetadata later skips.
Bytes bytesOf(const std::vector<Entry>& directory, std::uint16_t tag) {
    for (const Entry& entry : directory) {
        if (entry.tag == tag) return entry.value;
    }
    return {};
}

// Sets an inline SHORT or LONG value of a directory in a TIFF structure (a
// SHORT too small for it becomes a LONG).
void setInlineValue(Bytes* structure, std::uint32_t directory, std::uint16_t tag,
                    std::uint32_t value, ByteOrder order) {
    // No bounds are tested here: `directory` must be the offset of a complete directory inside the
    // structure.
    const std::size_t count = order.get(structure->data() + directory, 2);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* raw = structure->data() + directory + 2 + i * kEntryBytes;
        const auto type = order.get(raw + 2, 2);
        if (order.get(raw, 2) != tag || order.get(raw + 4, 4) != 1 || (type != 3 && type != 4))
            continue;
        // A value that is already right leaves the entry, including its type, as it was.
        if (order.get(raw + 8, type == 3 ? 2 : 4) == value) return;
        // Either type fits the four-byte field, so widening moves nothing else. A width of 70000
        // turns a SHORT entry into a LONG; 4000 leaves it a SHORT. The field is cleared first
        // because a SHORT fills only two of its bytes.
        const bool wide = type == kLongType || value > 0xFFFF;
        std::memset(raw + 8, 0, 4);
        order.put(raw + 2, wide ? kLongType : 3, 2);
        order.put(raw + 8, value, wide ? 4 : 2);
    }
}

// The offset of the directory a pointer of the given directory leads to; 0 when none.
std::uint32_t pointedDirectory(const Bytes& structure, std::uint32_t directory, std::uint16_t tag,
                               ByteOrder order) {
    const std::size_t count = order.get(structure.data() + directory, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* raw = structure.data() + directory + 2 + i * kEntryBytes;
        if (order.get(raw, 2) == tag) return order.get(raw + 8, 4);
    }
    // Zero can stand for none because a directory cannot start inside the eight-byte header.
    return 0;
}

// The structure must not be empty; the caller returns early when it is.
bool isBigEndianStructure(const Bytes& structure) { return structure[0] == 'M'; }

}  // namespace

bool ReadCarriedTiffMetadata(RandomAccessFile* file, CarriedTiffMetadata* out) {
    std::int64_t size = 0;
    // The header alone takes 8 bytes, and classic TIFF offsets have 32 bits, so a larger file is
    // refused.
    if (!file->Size(&size) || size < 8 || size > INT64_C(0xFFFFFFFF)) return false;
    kav::binary_parse::FilePagedByteArray bytes(file, static_cast<std::size_t>(size));
    const RangeCheckedBytePtr data(&bytes);
    const Bytes head = data.extractBytes(0, 8);
    if (head.size() != 8 || (head[0] != head[1]) || (head[0] != 'I' && head[0] != 'M')) {
        return false;
    }
    const ByteOrder order(head[0] == 'M');
    // 42 marks a classic TIFF; BigTIFF has 43 here and is refused.
    if (order.get(head.data() + 2, 2) != 42) return false;
    DirectoryReader reader(data, order);
    std::vector<Entry> first;
    if (!reader.read(order.get(head.data() + 4, 4), true, 0, &first)) return false;

    *out = CarriedTiffMetadata{};
    // The returns above leave `out` as it was. From here on it is reset and filled, even if the
    // short read further down ends in false.
    out->iptc = bytesOf(first, kIptcTag);
    out->photoshop = bytesOf(first, kPhotoshopTag);
    const Bytes xmp = bytesOf(first, kXmpTag);
    out->xmp.assign(xmp.begin(), xmp.end());
    std::vector<Entry> carried;
    std::copy_if(first.begin(), first.end(), std::back_inserter(carried),
                 [](const Entry& entry) { return isCarried(entry.tag); });
    // With blocks alone `start` stays empty, and JoinCarriedTiffMetadata then takes directory 0 of
    // the new file as the image's.
    if (carried.empty()) return true;

    // Rounded up to an even offset because directory 0 will be placed there: 1001 becomes 1002.
    // The leading bytes are copied only if the first pixel data starts at or after that point, so
    // no pixels come along.
    const std::uint32_t end = reader.end() + reader.end() % 2;
    if (end <= firstPixel(first, data, order)) {
        // The leading bytes as they are, then directory 0 of the carried entries.
        out->start = data.extractBytes(0, end);
        if (out->start.size() != end) return false;
        // Points the copied header at the directory appended right behind the copied bytes, in
        // place of the source's directory 0.
        order.put(out->start.data() + 4, end, 4);
        const Bytes directory = storedDirectory(carried, 0, order);
        out->start.insert(out->start.end(), directory.begin(), directory.end());
    } else {
        out->start = header(order);
        order.put(out->start.data() + 4, layOut(&out->start, carried, order), 4);
    }
    return true;
}

void DescribeRewrittenImage(CarriedTiffMetadata* carried, std::uint32_t width,
                            std::uint32_t height) {
    const std::string w = kav::text::itostr(width, 10).c_str();
    const std::string h = kav::text::itostr(height, 10).c_str();
    if (!carried->xmp.empty() &&
        !UpdateXmpProperties(&carried->xmp, {{"tiff:Orientation", "1"},
                                             {"tiff:ImageWidth", w},
                                             {"tiff:ImageLength", h},
                                             {"exif:PixelXDimension", w},
                                             {"exif:PixelYDimension", h}})) {
        // A failed XMP update is only logged; the directories below are still updated.
        kav::debug::logf(kSource, __LINE__, LogLevel::Warning,
                         "The XMP packet could not be brought up to date; it stays as it was");
    }
    Bytes& start = carried->start;
    if (start.empty()) return;
    const ByteOrder order(isBigEndianStructure(start));
    const std::uint32_t first = order.get(start.data() + 4, 4);
    setInlineValue(&start, first, kOrientationTag, 1, order);
    const std::uint32_t exif = pointedDirectory(start, first, kExifTag, order);
    if (exif == 0) return;
    // Only entries already present are changed; a missing dimension is not added, so the structure
    // keeps its size.
    setInlineValue(&start, exif, kPixelXDimensionTag, width, order);
    setInlineValue(&start, exif, kPixelYDimensionTag, height, order);
}

bool JoinCarriedTiffMetadata(const kav::text::FastString<char>& path,
                             const CarriedTiffMetadata& carried) {
    // Takes the caller's line so that the log names the step that failed, and returns false so
    // that a failure can be returned in one statement.
    const auto fail = [&](int line, const char* reason) {
        kav::debug::logf(kSource, line, LogLevel::Error, "The metadata of %* was not written: %*") %
            path % reason;
        return false;
    };
    kav::filesystem::RandomAccessFileStd file;
    std::int64_t size = 0;
    if (!file.Open(path, kav::filesystem::ReadWrite) || !file.Size(&size) || size < 8) {
        return fail(__LINE__, "the file cannot be opened");
    }
    Bytes tail;
    std::map<std::uint16_t, Entry> entries;
    ByteOrder order(false);
    std::uint32_t next = 0;
    {
        // The paged view of the file lives only in this block and is gone before writing starts;
        // the entries, byte order and next offset outlast it.
        kav::binary_parse::FilePagedByteArray bytes(&file, static_cast<std::size_t>(size));
        const RangeCheckedBytePtr data(&bytes);
        const Bytes head = data.extractBytes(0, 8);
        if (head.size() != 8) return fail(__LINE__, "its header cannot be read");
        order = ByteOrder(head[0] == 'M');
        DirectoryReader reader(data, order);
        std::vector<Entry> start, image;
        std::uint32_t imageAt = order.get(head.data() + 4, 4);
        // With a carried structure, directory 0 is the carried one and its next offset leads to
        // the image directory. The saver must have set that link by now: a zero would make the
        // following read fail.
        if (!carried.start.empty() && !reader.read(imageAt, false, 0, &start, &imageAt)) {
            return fail(__LINE__, "the carried directory cannot be read");
        }
        // The image directory's own entries, as stored, then the carried ones.
        if (!reader.read(imageAt, true, 0, &image, &next)) {
            return fail(__LINE__, "the image directory cannot be read");
        }
        // Keying by tag leaves one entry for each tag and yields them in the ascending order TIFF
        // needs. Carried entries are put in second, so they replace the image's entries of the
        // same tag; their offsets stay valid because they already lie in this file.
        for (const Entry& entry : image) entries[entry.tag] = entry;
        for (const Entry& entry : start) {
            if (isCarried(entry.tag)) entries[entry.tag] = entry;
        }
    }
    // The file offset at which the next byte of `tail` will land: a file of 5000 bytes and 12
    // bytes of tail give 5012.
    const auto position = [&] { return static_cast<std::uint64_t>(size) + tail.size(); };
    const auto alignTail = [&] {
        if (position() % 2 != 0) tail.push_back(0);
    };
    const auto add = [&](std::uint16_t tag, std::uint16_t type, const Bytes& value) {
        // An empty block adds nothing, so an entry the image directory already has for that tag
        // stays.
        if (value.empty()) return;
        Entry entry;
        entry.tag = tag;
        entry.type = type;
        entry.count = static_cast<std::uint32_t>(value.size());
        if (value.size() <= 4) {
            std::copy(value.begin(), value.end(), entry.field);
        } else {
            alignTail();
            // The cast may cut off an offset beyond 32 bits, but position() only grows, so the
            // size test before writing then refuses the whole update.
            order.put(entry.field, static_cast<std::uint32_t>(position()), 4);
            tail.insert(tail.end(), value.begin(), value.end());
        }
        entries[tag] = entry;
    };
    // The IPTC datasets as they are: padded to LONG values they would no longer match the digest
    // the Photoshop resources keep of them.
    add(kIptcTag, kUndefinedType, carried.iptc);
    add(kPhotoshopTag, kByteType, carried.photoshop);
    add(kXmpTag, kByteType, Bytes(carried.xmp.begin(), carried.xmp.end()));
    alignTail();
    std::vector<Entry> sorted;
    for (const auto& item : entries) sorted.push_back(item.second);
    // Taken after aligning and before the directory is appended, so it is the directory's own
    // offset. Passing on `next` keeps directories after the image's reachable.
    const std::uint64_t directoryAt = position();
    const Bytes directory = storedDirectory(sorted, next, order);
    tail.insert(tail.end(), directory.begin(), directory.end());
    std::uint8_t pointer[4];
    order.put(pointer, static_cast<std::uint32_t>(directoryAt), 4);
    // The order protects the file: the tail goes behind the existing bytes first, and the header's
    // pointer at byte 4 is changed only after that write succeeded. Until then the header still
    // leads to the directories the saver wrote.
    if (position() > 0xFFFFFFFFull || !file.Seek(size, RandomAccessFile::Begin) ||
        file.Write(tail.size(), tail.data()) != tail.size() ||
        !file.Seek(4, RandomAccessFile::Begin) || file.Write(4, pointer) != 4 || !file.Close()) {
        return fail(__LINE__, "it cannot be written");
    }
    return true;
}

}  // namespace kav::imgio::detail
