// The TIFF-structured directories of a file: directory chains, the directories
// their pointers lead to, and the entries that become keys, image records, the
// ICC profile and the maker note.

#include <string>

#include "metadata/Conversions.h"
#include "metadata/MetaDataParser.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;
using tiff_directory::TiffDirectory;

namespace {

// Bounds the tile lists, whose count comes straight from the file and could otherwise ask for
// billions of items.
constexpr std::uint32_t kTileListLimit = 100000;

std::string decimal(std::uint64_t value) { return std::to_string(value); }

// The zero-terminated text at the cursor, bounded by the data.
std::string zeroTerminated(const RangeCheckedBytePtr& at) {
    return at.substr(0, binary_parse::strlen(at));
}

}  // namespace

// Follows a chain of directories from the given offset until a zero link. The entries go through
// parseEntry, which may call back here for the directories they point to. On an error, the
// directories read so far stay in the output.
Error MetaDataParser::parseTiffDir(const RangeCheckedBytePtr& file, unsigned long offset,
                                   IfdName name, unsigned long sizeLimit,
                                   std::vector<TiffDirectory>* out) {
    // Callers reuse one vector for several directories, so results of an earlier call must not
    // remain.
    out->clear();
    const Descent descent(_depth);
    if (descent.tooDeep()) return kErrorLoop;
    int current = name;
    const auto endian = _bigEndian ? tiff_directory::kEndianBig : tiff_directory::kEndianLittle;
    while (offset != 0) {
        // Added before the checks, so a directory that turns out to be unreadable still leaves an
        // empty element in the output.
        out->emplace_back(endian);
        const std::size_t position = std::size_t{offset} + _tiffBase;
        if (file.bytesLeft() < position) return kErrorOutOfRange;
        // Positions are absolute and shared with the CIFF reader. A directory that is reached a
        // second time, through a link or a pointer, is refused, which breaks cycles.
        if (!_visited.insert(file.offsetInArray() + position).second) return kErrorLoop;
        const RangeCheckedBytePtr directory = file + position;
        Error code = kErrorNone;
        const int count = get16u(directory, _bigEndian, &code);
        if (code != kErrorNone) return code;
        const RangeCheckedBytePtr entries = directory + 2;
        // In a JPEG, a directory with tag 513 describes the thumbnail. This pass runs ahead of the
        // main one because the role must already be set when entries placed before tag 513 are
        // read.
        if (_fileFormat == kJpegFormat) {
            for (int i = 0; i < count; ++i) {
                TiffEntry entry;
                if (!entries.convert(static_cast<std::size_t>(i), &entry)) return kErrorOutOfRange;
                if (entry.tag(_bigEndian) == 513) current = kIfdThumbnail;
            }
        }
        for (int i = 0; i < count; ++i) {
            // An entry that cannot be read ends its directory; a failing entry is
            // skipped.
            TiffEntry entry;
            if (!entries.convert(static_cast<std::size_t>(i), &entry)) return kErrorOutOfRange;
            // Two bytes of count come first, then 12 bytes per entry: in a directory at 8, entry 3
            // starts at 8 + 2 + 36 = 46.
            const std::size_t at = position + 2 + 12 * std::size_t(i);
            // The role is passed by address because entries that open sub-directories advance it,
            // and the entries after them then see the new role.
            skipped(parseEntry(file, entry, at, &current, sizeLimit, &out->back()), "TIFF entry",
                    at);
        }
        // With no entries there is no last one to look at, and count - 1 below would be negative.
        if (count == 0) return kErrorNone;
        const RangeCheckedBytePtr last = entries + 12 * std::size_t(count - 1);
        // If the tag and type of the last entry are all zero, the table is taken as padded and the
        // four bytes after it are not followed as a link.
        if (get32u(last, _bigEndian, nullptr) == 0) return kErrorNone;
        const std::uint32_t next = get32u(entries + 12 * std::size_t(count), _bigEndian, &code);
        if (code != kErrorNone) return code;
        // A limit of 0 means no limit. A link beyond a given limit ends the chain without an
        // error.
        if (sizeLimit != 0 && next > sizeLimit) return kErrorNone;
        const auto asShort = static_cast<std::int16_t>(current);
        // The following directory takes the next role number, so 3 becomes 4. From 9 on there is
        // no further numbered role and kIfdOther is used.
        current = next == 0 || asShort >= 9 ? kIfdOther : asShort + 1;
        offset = next;
    }
    return kErrorNone;
}

// Locates the value, stores its bytes in the directory and then offers the entry to the readers in
// turn: ICC profile, maker note, image record, pointer tags and finally the plain key. The first
// reader that claims the tag ends the chain, unless the image record asks for a key as well.
Error MetaDataParser::parseEntry(const RangeCheckedBytePtr& file, const TiffEntry& entry,
                                 std::size_t entryPosition, int* name, unsigned long sizeLimit,
                                 TiffDirectory* current) {
    const std::uint16_t tag = entry.tag(_bigEndian);
    const std::uint16_t type = entry.type(_bigEndian);
    const std::uint32_t count = entry.count(_bigEndian);
    if (type == tiff_directory::kIfd && tag != 61440) return kErrorNone;
    Error code = kErrorNone;
    const std::uint32_t bytesPerValue = bytesPerFormat(type, &code);
    // An entry of an unknown type is passed over as if it were read, so it does not count as
    // damage.
    if (code == kErrorUnsupported) return kErrorNone;
    if (code != kErrorNone) return code;
    // Computed in 64 bits: a count of 0x40000000 with 4 bytes per value would wrap to 0 in 32 bits
    // and pass for an inline value.
    const std::uint64_t size = std::uint64_t{bytesPerValue} * count;
    const std::size_t valuePosition =
        size < 5 ? entryPosition + 8 : std::size_t{entry.value(_bigEndian)} + _tiffBase;
    const RangeCheckedBytePtr value = file + valuePosition;
    // The bytes are stored if the whole value lies inside the data. Otherwise the entry still goes
    // on, and the readers below do their own checks.
    if (!value.failed() && value.bytesLeft() >= size) {
        current->AddEntry(tag, type, count, static_cast<std::uint32_t>(valuePosition),
                          value.extractBytes(0, static_cast<std::size_t>(size)));
    }

    switch (tag) {
        case 273:
        case 29184:
            code = insertText("exif:ThumbnailOffset", decimal(entry.value(_bigEndian)));
            break;
        case 279:
        case 514:
        case 29185:
            code = insertText("exif:ThumbnailLength", decimal(entry.value(_bigEndian)));
            break;
        case 513:
            // Relative to the TIFF header: inside a JPEG the thumbnail lies the
            // TIFF base further.
            insertThumbnailStart(file, std::size_t{entry.value(_bigEndian)} + _tiffBase,
                                 file.bytesLeft(), 0, false);
            break;
        default:
            break;
    }
    if (code != kErrorNone) return code;

    if (GetIccData(value, entry, &_tiffIccProfile, &code)) return code;
    if (GetMakernoteData(value, entry, &_makerNote, &_makerNoteOffset, &code)) return code;
    bool alsoKey = false;
    // The image record belongs to the role that is current now, so a role advanced by an earlier
    // entry sends the values to a different record.
    if (GetIfdImageTag(entry, value, &record(*name), &alsoKey, &code) && !alsoKey) return code;
    if (code != kErrorNone) return code;

    bool handled = false;
    code = parseTaggedPointer(file, entry, valuePosition, size, name, sizeLimit, &handled);
    if (handled) return code;
    return insertEntryKey(file, entry, value, size, name, sizeLimit, current);
}

// Handles the tags that need more than a plain insert. The handled flag starts as true and the
// default case clears it, so a new case needs no extra step to keep its tag away from
// insertEntryKey.
Error MetaDataParser::parseTaggedPointer(const RangeCheckedBytePtr& file, const TiffEntry& entry,
                                         std::size_t valuePosition, std::uint64_t size, int* name,
                                         unsigned long sizeLimit, bool* handled) {
    *handled = true;
    const RangeCheckedBytePtr value = file + valuePosition;
    const std::uint32_t offset = entry.value(_bigEndian);
    const int type = entry.type(_bigEndian);
    const bool big = _bigEndian;
    std::vector<TiffDirectory> directories;
    // The blocks of tags 33723, 34377 and 700 lie at the value's position, the
    // TIFF base included (inside a JPEG their offsets count from the TIFF header).
    const std::size_t block = valuePosition;
    switch (entry.tag(big)) {
        case 33421: {
            const Error code = static_cast<Error>(
                _metadata.insert("exif:CFAPattern/exif:Columns", value, type, 1, big, 0));
            if (code != kErrorNone) return code;
            return static_cast<Error>(
                _metadata.insert("exif:CFAPattern/exif:Rows", value + 2, type, 1, big, 0));
        }
        case 33422:
            return static_cast<Error>(_metadata.insert("exif:CFAPattern/exif:Values", value, type,
                                                       static_cast<int>(entry.count(big)), big, 0));
        case 33723:
            return parseIPTC(file, block);
        case 34377:
            return parse8BIM(file, block, static_cast<unsigned long>(size));
        case 34665: {
            const Error code = parseTiffDir(file, offset, kIfdExif, sizeLimit, &directories);
            if (code != kErrorNone) return code;
            // The first EXIF chain is kept and a second one is reported as a loop. The check comes
            // after the parse, so the keys of the second chain have been offered to the map by
            // then.
            if (!_exifDirectories.empty()) return kErrorLoop;
            _exifDirectories = std::move(directories);
            return kErrorNone;
        }
        case 34853:
            return parseTiffDir(file, offset, kIfdGps, sizeLimit, &directories);
        // Claimed without being read, so that no key is made from it.
        case 37724:
            return kErrorNone;
        case 40965:
            // A pointer beyond the limit is ignored without an error, as with the links between
            // directories.
            if (sizeLimit != 0 && offset > sizeLimit) return kErrorNone;
            return parseTiffDir(file, offset, kIfdInterop, sizeLimit, &directories);
        case 42036:
            return insertText("aux:Lens", zeroTerminated(value));
        case 50740: {
            // Just the form of four BYTEs, which fit in the entry, is followed as an offset; other
            // forms are passed over.
            if (type != tiff_directory::kByte || size != 4) return kErrorNone;
            if (static_cast<std::int16_t>(*name) > 8 || offset == 0) return kErrorNone;
            // This changes the caller's role too, so later entries and directories of the same
            // chain continue from the new number.
            ++*name;
            return parseTiffDir(file, offset, static_cast<IfdName>(*name), sizeLimit, &directories);
        }
        case 700:
            return parseXMP(file, block, static_cast<unsigned long>(size));
        case 29249:
            return parseTiffDir(file, offset, static_cast<IfdName>(*name), sizeLimit, &directories);
        case 61440: {
            Error code = kErrorNone;
            // The offset is read at the value's position and not from the entry's own field, so it
            // is also found when the value is stored outside the entry.
            const std::uint32_t next = get32u(value, big, &code);
            if (code != kErrorNone || next == 0) return code;
            return parseTiffDir(file, next, static_cast<IfdName>(*name), sizeLimit, &directories);
        }
        case 61454:
            return static_cast<Error>(_metadata.insert("fuji:WB", value, type,
                                                       static_cast<int>(entry.count(big)), big, 0));
        default:
            *handled = false;
            return kErrorNone;
    }
}

// The last step for an entry: tag 330 opens sub-directories, some roles restrict which tags become
// keys, and the rest are inserted under the name in the tag table.
Error MetaDataParser::insertEntryKey(const RangeCheckedBytePtr& file, const TiffEntry& entry,
                                     const RangeCheckedBytePtr& value, std::uint64_t size,
                                     int* name, unsigned long sizeLimit, TiffDirectory* current) {
    const bool big = _bigEndian;
    const std::uint16_t tag = entry.tag(big);
    const int type = entry.type(big);
    // The map takes the count as an int, so a larger count is capped to keep it from turning
    // negative.
    const auto count = static_cast<int>(std::min<std::uint32_t>(entry.count(big), 0x7FFFFFFF));
    if (size == 0 || (_fileFormat == kTiffVariantFormat && *name == kIfd0 && tag < 271)) {
        return kErrorNone;
    }
    if (tag == 330) {
        std::vector<TiffDirectory> directories;
        // Size is in bytes and an offset takes four: a count of 3 LONGs is 12 bytes, or three
        // sub-directories.
        for (std::uint64_t i = 0; i < size / 4; ++i) {
            Error code = kErrorNone;
            const std::uint32_t offset = get32u(value + 4 * i, big, &code);
            if (code != kErrorNone) return code;
            // Roles advance up to 9. After that, further offsets are skipped, as are zero offsets,
            // which point to nothing.
            if (static_cast<std::int16_t>(*name) > 8 || offset == 0) continue;
            // Sub-directories get a role of their own, so that their image records stay apart:
            // starting from role 2, three offsets use 3, 4 and 5.
            ++*name;
            code = parseTiffDir(file, offset, static_cast<IfdName>(*name), sizeLimit, &directories);
            // A failing sub-directory is logged here and not returned, so the offsets after it are
            // still followed.
            skipped(code, "sub-directory", std::size_t{offset} + _tiffBase);
            if (!directories.empty()) current->AddSubDirectory(directories.front());
        }
        return kErrorNone;
    }
    switch (*name) {
        case kIfdGps:
            if (tag == 1 || tag == 3) {
                // The reference first: the map ends the coordinate with its letter.
                return static_cast<Error>(
                    _metadata.insert(_tagMap[tag].name, value, type, count, big, 3));
            }
            break;
        // Entries of the thumbnail directory make no key here, which keeps them from mixing with
        // the values of the main image.
        case kIfdThumbnail:
            return kErrorNone;
        case kIfdInterop:
            if (tag == 1) return insertText("exif:InteroperabilityIndex", zeroTerminated(value));
            return kErrorNone;
        default:
            break;
    }
    const std::string& key = _tagMap[tag].name;
    // Tags for which the table has no name are dropped without an error.
    if (key.empty()) return kErrorNone;
    return static_cast<Error>(_metadata.insert(key, value, type, count, big, 0));
}

// Serves tag 513 and the Photoshop thumbnail resource, whose image data may start some bytes after
// the given position. The search finds where the JPEG really begins and stores that position.
void MetaDataParser::insertThumbnailStart(const RangeCheckedBytePtr& file, std::size_t start,
                                          std::size_t limit, std::size_t length, bool withLength) {
    // The JPEG start-of-image marker within 256 bytes, read on a copy of the
    // cursor so that a miss leaves the file's cursor usable.
    const RangeCheckedBytePtr scan = file;
    for (std::size_t k = 0; k < 256; ++k) {
        // Both bytes of the marker have to lie below the limit, so the second one is what is
        // tested.
        if (start + 1 + k >= limit) break;
        const RangeCheckedBytePtr at = scan + (start + k);
        if (at[0] == 0xFF && at[1] == 0xD8) {
            insertText("exif:ThumbnailOffset", decimal(start + k));
            // The bytes skipped before the marker come off the length: 5000 bytes with the marker
            // at 28 leave 4972. The test keeps the subtraction from wrapping.
            if (withLength && length >= k) insertText("exif:ThumbnailLength", decimal(length - k));
            return;
        }
        if (at.failed()) break;
    }
    // A miss for tag 513 is recorded as offset 0, while a Photoshop resource without a marker
    // leaves the existing keys as they are.
    if (!withLength) insertText("exif:ThumbnailOffset", "0");
}

// The return value says whether the tag was the ICC one, not whether the read succeeded; the
// outcome is in the error. A failed or empty value leaves the profile unchanged.
bool MetaDataParser::GetIccData(const RangeCheckedBytePtr& value, const TiffEntry& entry,
                                std::vector<std::uint8_t>* profile, Error* error) const {
    if (entry.tag(_bigEndian) != 34675) return false;
    *error = kErrorNone;
    const std::uint32_t count = entry.count(_bigEndian);
    if (count == 0) return true;
    if (value.failed() || value.bytesLeft() < count) {
        *error = kErrorBadLength;
        return true;
    }
    *profile = value.extractBytes(0, count);
    return true;
}

// Works like GetIccData, and also records where the note starts, counted from the start of the
// underlying array and not from the TIFF base.
bool MetaDataParser::GetMakernoteData(const RangeCheckedBytePtr& value, const TiffEntry& entry,
                                      std::vector<std::uint8_t>* bytes, std::size_t* offset,
                                      Error* error) const {
    if (entry.tag(_bigEndian) != 37500) return false;
    *error = kErrorNone;
    const std::uint32_t count = entry.count(_bigEndian);
    if (count == 0) return true;
    if (value.failed() || value.bytesLeft() < count) {
        *error = kErrorBadLength;
        return true;
    }
    *offset = value.offsetInArray();
    *bytes = value.extractBytes(0, count);
    return true;
}

// Returns true for a tag that belongs to the image record. The alsoKey flag then decides whether
// parseEntry goes on to make a map key from the same entry.
bool MetaDataParser::GetIfdImageTag(const TiffEntry& entry, const RangeCheckedBytePtr& value,
                                    IfdImage* record, bool* alsoKey, Error* error) const {
    const bool big = _bigEndian;
    const std::uint16_t tag = entry.tag(big);
    const std::uint16_t type = entry.type(big);
    const std::uint32_t count = entry.count(big);
    const auto u16 = [&] { return get16u(value, big, error); };
    const auto u32 = [&] { return get32u(value, big, error); };
    const auto dimension = [&] { return type == tiff_directory::kShort ? u16() : u32(); };
    // The entry's value, or the first of several offsets.
    const auto firstOffset = [&] {
        Error ignored = kErrorNone;
        // One LONG takes 4 bytes and is held in the entry's own field. Ten take 40, so the field
        // holds a position and the first of them is read at the cursor.
        return std::uint64_t{
            std::uint64_t{bytesPerFormat(type, &ignored)} * count > 4 ? u32() : entry.value(big)};
    };
    const auto list = [&](std::vector<std::int32_t>* out) {
        // A false result clears alsoKey, so a list that is too long or cut short makes no key
        // either. No error is reported for it.
        if (count > kTileListLimit) return false;
        Error status = kErrorNone;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t item = get32u(value + 4 * std::size_t{i}, big, &status);
            if (status != kErrorNone) return false;
            out->push_back(static_cast<std::int32_t>(item));
        }
        return true;
    };
    *alsoKey = false;
    switch (tag) {
        case 254:
            record->subfileTypes.push_back(static_cast<std::int32_t>(u32()));
            *alsoKey = true;
            return true;
        case 256:
            record->width = dimension();
            *alsoKey = true;
            return true;
        case 257:
            record->height = dimension();
            *alsoKey = true;
            return true;
        case 258:
            record->bitsPerSample = u16();
            *alsoKey = true;
            return true;
        case 259:
            record->compression = u16();
            return true;
        case 262:
            record->photometricInterpretation = u16();
            *alsoKey = true;
            return true;
        case 273:
        case 29184:
            record->offset = firstOffset();
            return true;
        case 274:
            record->orientation = u16();
            *alsoKey = true;
            return true;
        case 279:
        case 514:
        case 29185:
            record->length = firstOffset();
            return true;
        case 322:
            record->tileWidth = u32();
            *alsoKey = true;
            return true;
        case 323:
            record->tileLength = u32();
            *alsoKey = true;
            return true;
        case 324:
            *alsoKey = list(&record->tileOffsets);
            return true;
        case 325:
            *alsoKey = list(&record->tileByteCounts);
            return true;
        case 513:
            record->offset = entry.value(big);
            return true;
        case 29217:
            record->tag29217 = u32();
            return true;
        case 61441:
            record->width = dimension();
            return true;
        case 61442:
            record->height = dimension();
            return true;
        case 61443:
            record->bitsPerSample = u16();
            return true;
        // Moves the image start past a leading block: with offset 1000, length 5000 and a skip of
        // 200 the record becomes 1200 and 4800. It adjusts what the record holds, so the offset
        // and length entries must have been read before it.
        case 61447: {
            const std::uint32_t skip = u32();
            record->offset += skip;
            record->length -= skip;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kav::metadata
