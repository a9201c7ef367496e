/*
 * Drives a metadata parse: it recognises the container, settles the byte order and hands the bytes
 * to the parser of that format. The path form maps the file, runs the same parse over the mapping
 * and unmaps it. Errors passed to skipped() are logged, and the first is kept in _firstError,
 * which parseHeader and loadXMPData return ahead of their own code. The getters answer from the
 * members afterwards.
 */
#include "metadata/MetaDataParser.h"

#include <algorithm>
#include <cstring>

#include "debug/Log.h"
#include "metadata/Conversions.h"
#include "metadata/FileMapping.h"
#include "metadata/XMPInterface.h"

namespace kav::metadata {

using binary_parse::RangeCheckedBytePtr;
using tiff_directory::TiffDirectory;

// One record for each number from 0 to 19, so that a role serves directly as an index, including
// the numbers 12 to 16 that IfdName leaves unnamed.
MetaDataParser::MetaDataParser() : _ifdImages(kIfdNameCount) {}

MetaDataParser::~MetaDataParser() { closeFile(); }

int MetaDataParser::initXMP() { return XMPInterface::XMPinit(); }

void MetaDataParser::deinitXMP() { XMPInterface::XMPdeinit(); }

// The pointer handed out lies inside the mapping, so it ends with closeFile(), the next openFile()
// or the parser itself.
std::size_t MetaDataParser::openFile(const std::string& path, std::uint8_t** data) {
    closeFile();
    _path = path;
    _mapping = std::make_unique<FileMapping>(path);
    return getBuffer(data);
}

void MetaDataParser::closeFile() { _mapping.reset(); }

std::size_t MetaDataParser::getBuffer(std::uint8_t** data) {
    if (_mapping == nullptr || _mapping->data() == nullptr) {
        *data = nullptr;
        return 0;
    }
    // The mapping is read-only; the pointer type is the interface's.
    *data = const_cast<std::uint8_t*>(_mapping->data());
    return _mapping->size();
}

Error MetaDataParser::parseHeader(const RangeCheckedBytePtr& file) {
    _visited.clear();
    // Without this reset, an error kept from an earlier parse would be returned as the result of
    // this one.
    _firstError = kErrorNone;
    _depth = 0;
    _fileFormat = recognizeFileType(file);
    if (_fileFormat == kUnknownFormat) return kErrorUnknownFormat;
    // Must come before the switch, whose header reads depend on _bigEndian.
    Error code = getEndian(_fileFormat, file);
    if (code != kErrorNone) return code;
    switch (_fileFormat) {
        case kJpegFormat:
            code = parseJpeg(file, 0);
            break;
        case kTiffFormat:
        case kOrfFormat:
        case kTiffVariantFormat: {
            _tiffBase = 0;
            // Bytes 4 to 7 hold the offset of the first directory: 00 00 00 08 in big-endian order
            // gives 8.
            const std::uint32_t first = get32u(file + 4, _bigEndian, &code);
            if (code == kErrorNone) {
                code = parseTiffDir(file, first, kIfd0, file.bytesLeft(), &_mainDirectories);
            }
            break;
        }
        case kCiffFormat: {
            const std::uint32_t header = get32u(file + 2, _bigEndian, &code);
            if (code != kErrorNone) break;
            const std::size_t left = file.bytesLeft();
            // The comparison comes first because left - header is unsigned and would wrap. With
            // 1000 bytes and a header of 26, the block starts at 26 and is 974 bytes long.
            code = header > left ? kErrorOutOfRange
                                 : parseCiff(file, left - header, static_cast<int>(header));
            break;
        }
        case kMrwFormat:
            code = parseMinolta(file, 0);
            break;
        case kRafFormat:
            code = parseFuji(file);
            break;
        case kX3fFormat:
        // X3F is recognised but not parsed; the unknown format has already returned above.
        case kUnknownFormat:
            return kErrorUnsupported;
    }
    // A parse that went on after a skipped unit and ended well still reports that unit's error.
    return _firstError != kErrorNone ? _firstError : code;
}

Error MetaDataParser::parseHeader(const std::uint8_t* data, std::size_t length) {
    if (data == nullptr) return kErrorBadLength;
    return parseHeader(RangeCheckedBytePtr(data, length));
}

Error MetaDataParser::parseHeader(const std::string& path) {
    std::uint8_t* data = nullptr;
    const std::size_t size = openFile(path, &data);
    const Error code = data == nullptr ? kErrorBadLength : parseHeader(data, size);
    // Unmapped before returning, whatever the result, so no pointer into the file's bytes may be
    // used after this call.
    closeFile();
    return code;
}

Error MetaDataParser::getEndian(FileFormat format, const RangeCheckedBytePtr& at) {
    if (format == kMrwFormat) {
        if (at.bytesLeft() < 4) return kErrorBadLength;
        // The fourth byte tells the two signatures apart: "MRI" at offset 1 means little-endian,
        // "MRM" big-endian.
        _bigEndian = at[3] != 'I';
        return kErrorNone;
    }
    if (at.bytesLeft() < 2) return kErrorBadLength;
    // Everything but "II" counts as big-endian. That covers JPEG, which starts with FF D8 and
    // stores its segment lengths in that order.
    _bigEndian = !(at[0] == 'I' && at[1] == 'I');
    return kErrorNone;
}

void MetaDataParser::getMetadata(Map** out) { _metadata.getMetadata(out); }

MetaDataParser::Map::iterator MetaDataParser::metaMapBegin() { return _metadata.metaMapBegin(); }

MetaDataParser::Map::iterator MetaDataParser::metaMapEnd() { return _metadata.metaMapEnd(); }

std::size_t MetaDataParser::getStringFromTag(int tag, std::string* out) {
    return getStringFromTag(_tagMap[tag].name, out);
}

std::size_t MetaDataParser::getStringFromTag(const std::string& key, std::string* out) {
    return _metadata.getStringFromTag(key, out, 0);
}

Error MetaDataParser::loadXMPData(const std::string& packet) {
    _firstError = kErrorNone;
    const auto* bytes = reinterpret_cast<const unsigned char*>(packet.data());
    const Error code = parseXMP(RangeCheckedBytePtr(bytes, packet.size()), 0, packet.size());
    return _firstError != kErrorNone ? _firstError : code;
}

bool MetaDataParser::setMetadata(const Map* map, const std::string& path, bool flag) {
    // The map in memory is replaced first and stays replaced even when the XMP steps below fail.
    setMetadata(map);
    XMPInterface xmp;
    if (xmp.init("") != kErrorNone) return false;
    // All three run whatever the others answer: a file without XMP still gets one.
    const bool loaded = xmp.loadXMP(path);
    const bool merged = xmp.setMetadata(map);
    const bool saved = xmp.saveXMP(path, flag);
    return loaded && merged && saved;
}

void MetaDataParser::setMetadata(const Map* map) { _metadata.setMetadata(map); }

// A profile from TIFF wins over one from JPEG. The two getIccProfile forms choose the same way, so
// this length fits what they copy.
std::size_t MetaDataParser::getIccProfileLength() const {
    return !_tiffIccProfile.empty() ? _tiffIccProfile.size() : _jpegIccProfile.size();
}

void MetaDataParser::getIccProfile(std::vector<std::uint8_t>* out) const {
    *out = !_tiffIccProfile.empty() ? _tiffIccProfile : _jpegIccProfile;
}

Error MetaDataParser::getIccProfile(std::uint8_t** buffer, std::size_t length) const {
    const std::vector<std::uint8_t>& profile =
        !_tiffIccProfile.empty() ? _tiffIccProfile : _jpegIccProfile;
    // The caller's buffer must be exactly getIccProfileLength() bytes; any other length copies
    // nothing.
    if (length != profile.size()) return kErrorIccLength;
    if (length > 0) std::memcpy(*buffer, profile.data(), length);
    return kErrorNone;
}

// Lends the parser's own buffer: the caller must not free it, and the pointer lasts only as long
// as _makerNote is unchanged.
void MetaDataParser::getMakernoteData(std::uint8_t** data, std::size_t* length,
                                      std::size_t* offset) {
    if (_makerNote.empty()) {
        *data = nullptr;
        *length = 0;
        *offset = 0;
        return;
    }
    *data = _makerNote.data();
    *length = _makerNote.size();
    *offset = _makerNoteOffset;
}

RangeCheckedBytePtr MetaDataParser::getMakernoteData(std::size_t* offset) {
    if (_makerNote.empty()) {
        *offset = 0;
        return RangeCheckedBytePtr::invalidPointer();
    }
    *offset = _makerNoteOffset;
    // The cursor covers the note alone, so positions in it count from the note's first byte, not
    // from *offset.
    return RangeCheckedBytePtr(_makerNote.data(), _makerNote.size());
}

const TiffDirectory& MetaDataParser::GetExifData() const {
    static const TiffDirectory empty(tiff_directory::kEndianLittle);
    // Answers only when there is exactly one EXIF directory; none or several give the shared empty
    // one, which is static so that the reference stays valid.
    return _exifDirectories.size() == 1 ? _exifDirectories.front() : empty;
}

const IfdImage& MetaDataParser::ifdImage(IfdName name) const {
    // Numbers outside the range land on the nearest end: 25 gives record 19 and -3 gives record 0.
    return _ifdImages[static_cast<std::size_t>(std::clamp<int>(name, 0, kIfdNameCount - 1))];
}

IfdImage& MetaDataParser::record(int name) {
    return _ifdImages[static_cast<std::size_t>(std::clamp(name, 0, kIfdNameCount - 1))];
}

Error MetaDataParser::insertText(const std::string& key, const std::string& value) {
    // Sent as element 0 of 1, so an ordinary key is complete at once. An empty value stores
    // nothing and still returns kErrorNone.
    return static_cast<Error>(_metadata.insert(key, value, 0, 1, true));
}

// Callers can pass any result, since kErrorNone does nothing. Later errors are logged but do not
// displace the first.
void MetaDataParser::skipped(Error code, const char* unit, std::size_t position) {
    if (code == kErrorNone) return;
    debug::logf(__FILE__, __LINE__, debug::LogLevel::Warning,
                "Metadata: %* at %* skipped, error code %*") %
        unit % static_cast<unsigned long>(position) % static_cast<int>(code);
    if (_firstError == kErrorNone) _firstError = code;
}

}  // namespace kav::metadata
