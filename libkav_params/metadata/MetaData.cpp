#include "metadata/MetaData.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "metadata/Converter.h"
#include "metadata/RationalHelper.h"
#include "metadata/StringConverter.h"
#include "metadata/TagTables.h"
#include "metadata/TiffDirectory.h"
#include "metadata/TiffEntry.h"
#include "metadata/Types.h"
#include "text/Convert.h"
#include "text/Utf.h"

namespace kav::metadata {

namespace {

constexpr unsigned long kMaxCount = 99999;
constexpr int kAscii = tiff_directory::kAscii;

bool isGpsCoordinateKey(const std::string& key) {
    return key == "exif:GPSLatitude" || key == "exif:GPSLongitude" ||
           key == "exif:GPSLatitudeRef" || key == "exif:GPSLongitudeRef";
}

// The number a rational or decimal text stands for.
double numberOf(const std::string& text) {
    RationalHelper rational;
    rational = text;
    if (rational.denominator != 0 && rational.value == 0.0) {
        return static_cast<double>(rational.numerator) / static_cast<double>(rational.denominator);
    }
    return rational.value;
}

// UTF-16 code units to UTF-8, or nothing when a surrogate is unpaired (so that the
// caller can try the other byte order).
std::optional<std::string> strictUtf16ToUtf8(const std::string& bytes, bool bigEndian) {
    std::vector<unsigned short> units(bytes.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] =
            static_cast<unsigned short>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
        const bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
        if (low) return std::nullopt;
        if (high) {
            if (i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) {
                return std::nullopt;
            }
            ++i;
        }
    }
    if (units.empty()) return std::string();
    const text::Utf8String utf8 =
        text::utf16_to_utf8(text::Utf16String(units.data(), units.size()));
    return std::string(utf8.data(), utf8.length());
}

// The user comment after its 8-byte character code: ASCII, or UTF-16 in the flag's
// byte order (else the other). Anything else, or a failed conversion, is empty.
std::string userComment(const std::string& raw, bool bigEndian) {
    if (raw.size() <= 8) return std::string();
    const std::string body = raw.substr(8);
    if (raw[0] == 'A') return body;
    if (raw[0] != 'U') return std::string();
    if (auto text = strictUtf16ToUtf8(body, bigEndian)) return *text;
    if (auto text = strictUtf16ToUtf8(body, !bigEndian)) return *text;
    return std::string();
}

// The date key a sub-second text belongs to; null for other keys.
const char* dateOfSubSeconds(const std::string& key) {
    if (key == "exif:SubSecTime") return "xmp:ModifyDate";
    if (key == "exif:SubSecTimeDigitized") return "exif:DateTimeDigitized";
    if (key == "exif:SubSecTimeOriginal") return "exif:DateTimeOriginal";
    return nullptr;
}

}  // namespace

MetaData::MetaData() = default;

MetaData::~MetaData() = default;

int MetaData::getXMPType(const std::string& key) const { return xmpTypeOfKey(key); }

void MetaData::vectorizeString(std::string text, std::vector<std::string>* out, char delimiter) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            out->push_back(text.substr(start));
            break;
        }
        out->push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int MetaData::insert(const std::string& key, const std::string& value, unsigned long index,
                     unsigned long count, bool bigEndian) {
    if (count > kMaxCount) return kErrorBadLength;
    if (key.empty()) return kErrorNone;
    const bool last = index < count && index + 1 == count;
    if (value.empty()) {
        // An empty element is not collected, but an empty last element still
        // completes the elements before it (they must not join the next entry).
        if (!last || index == 0 || _pending.empty() || isGpsCoordinateKey(key)) {
            return kErrorNone;
        }
    } else if (isGpsCoordinateKey(key) && _map.count(key) == 0) {
        insertGpsCoordinate(key, value, index);
        return kErrorNone;
    } else if (key == "exif:GPSVersionID") {
        insertGpsVersion(value, index);
        return kErrorNone;
    } else {
        if (index >= count) return kErrorNone;
        // A new entry starts at element 0: what an abandoned one left is dropped.
        if (index == 0) _pending.clear();
        _pending.push_back(value);
        if (!last) return kErrorNone;
    }
    // The entry is complete. A simple or date key takes the new value; the old one
    // goes only now, so that an entry that fails halfway loses nothing.
    if (key != "tiff:Orientation" && key != "tiff:ImageWidth" && key != "tiff:ImageLength") {
        const int type = getXMPType(key);
        if (type == kXmpSimple || type == kXmpDate) _map.erase(key);
    }
    std::string text;
    if (key == "exif:UserComment") {
        text = userComment(join(""), bigEndian);
    } else {
        text = completeEntry(key);
    }
    _map.emplace(key, std::move(text));
    return kErrorNone;
}

void MetaData::insertGpsCoordinate(const std::string& key, const std::string& value,
                                   unsigned long index) {
    switch (index) {
        case 0: {
            // Whole degrees; a fraction of a degree is carried into the minutes.
            const double degrees = numberOf(value);
            const double whole = std::trunc(degrees);
            _gpsCoordinate = RoundToString(whole, 0, false);
            _gpsCarriedMinutes = std::isfinite(degrees) ? (degrees - whole) * 60.0 : 0.0;
            break;
        }
        case 1: {
            RationalHelper rational;
            rational = value;
            const bool whole = rational.denominator == 1 && _gpsCarriedMinutes == 0.0;
            _gpsCoordinate +=
                "," + RoundToString(numberOf(value) + _gpsCarriedMinutes, whole ? 0 : 5, false);
            break;
        }
        case 2: {
            // Seconds only refine whole minutes, as five digits of a minute.
            if (_gpsCoordinate.find('.') == std::string::npos) {
                const std::string fraction = RoundToString(numberOf(value) / 60.0, 5, false);
                const std::size_t point = fraction.find('.');
                _gpsCoordinate +=
                    "." + (point != std::string::npos ? fraction.substr(point + 1) : std::string());
            }
            // Only the reference of this coordinate gives its letter, and only once.
            if (_gpsReferenceCoordinate == key) {
                _gpsCoordinate += _gpsReference;
                _gpsReference.clear();
                _gpsReferenceCoordinate.clear();
            }
            _map.emplace(key, _gpsCoordinate);
            break;
        }
        case 3:
            _gpsReference = value;
            _gpsReferenceCoordinate = key.substr(0, key.size() - (key.ends_with("Ref") ? 3 : 0));
            break;
        default:
            break;
    }
}

void MetaData::insertGpsVersion(const std::string& value, unsigned long index) {
    if (index == 0) {
        _gpsVersion = value;
        return;
    }
    _gpsVersion += "." + value;
    if (index == 3) _map.emplace("exif:GPSVersionID", _gpsVersion);
}

std::string MetaData::completeEntry(const std::string& key) {
    if (key == "exif:GPSTimeStamp" && _pending.size() == 3) {
        int parts[3];
        for (int i = 0; i < 3; ++i) {
            parts[i] = text::strtoi(RoundRationalToString(_pending[i], 0, false)) % 100;
        }
        _pending.clear();
        char buffer[16];
        std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", parts[0], parts[1], parts[2]);
        return buffer;
    }
    if (key == "tiff:ImageWidth" || key == "tiff:ImageLength") {
        std::string text = join(std::string(1, kArrayDelimiter));
        const std::string* stored = find(key);
        if (stored != nullptr && text::strtoi(*stored) < text::strtoi(text)) _map.erase(key);
        return text;
    }
    if (key == "exif:ExifVersion" || key == "exif:FlashpixVersion") return join("");
    return join(std::string(1, kArrayDelimiter));
}

std::string MetaData::join(const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        if (i > 0) text += separator;
        text += _pending[i];
    }
    _pending.clear();
    return text;
}

int MetaData::insert(const std::string& key, const binary_parse::RangeCheckedBytePtr& data,
                     int type, int count, bool bigEndian, int index) {
    if (count > static_cast<int>(kMaxCount)) return kErrorBadLength;
    return insertValue(key, data, type, count, bigEndian, index, true);
}

void MetaData::insert(const std::string& key, const unsigned char* data, int type, int count,
                      bool bigEndian, int index) {
    // The caller guarantees the bytes; a cursor over exactly them runs the same
    // steps without reading anything else.
    std::size_t size = 0;
    if (count > 0) {
        size = static_cast<std::size_t>(count) *
               (type == kAscii
                    ? 1
                    : tiff_directory::SizeOfType(static_cast<std::uint32_t>(type), nullptr));
    }
    if (data == nullptr) size = 0;
    const unsigned char none = 0;
    insertValue(key, binary_parse::RangeCheckedBytePtr(data != nullptr ? data : &none, size), type,
                count, bigEndian, index, false);
}

int MetaData::insertValue(const std::string& key, const binary_parse::RangeCheckedBytePtr& data,
                          int type, int count, bool bigEndian, int index, bool strict) {
    StringConverter converter;
    if (type == kAscii) {
        std::string text;
        int one = count;
        const int result = converter.convert(data, kAscii, one, bigEndian, key, &text);
        if (result != kErrorNone) return result;
        return insertText(key, std::move(text), index);
    }
    const int xmpType = getXMPType(key);
    if (xmpType == kXmpFlash) return converter.convertFlashXMP(data, this, bigEndian);
    if (xmpType == kXmpCfaPattern) return converter.convertCFAXMP(data, count, this, bigEndian);
    binary_parse::RangeCheckedBytePtr element = data;
    for (int i = 0; i < count; ++i) {
        std::string text;
        int elements = count;
        int result = converter.convert(element, type, elements, bigEndian, key, &text);
        if (result == kErrorNone && xmpType == kXmpDate && key != "exif:GPSTimeStamp") {
            // A date of no known form is kept as found.
            converter.convertTimeXMP(text);
        }
        if (result == kErrorNone) {
            result = insert(key, text, static_cast<unsigned long>(i),
                            static_cast<unsigned long>(count), bigEndian);
        }
        Error sizeError = kErrorNone;
        const std::uint32_t size = bytesPerFormat(static_cast<std::uint32_t>(type), &sizeError);
        if (result == kErrorNone) result = sizeError;
        if (result == kErrorNone && (element.failed() || element.bytesLeft() < size)) {
            result = kErrorOutOfRange;
        }
        if (result != kErrorNone && (strict || sizeError != kErrorNone)) {
            // The elements collected so far must not join the next entry.
            _pending.clear();
            return result;
        }
        element += size;
    }
    return kErrorNone;
}

int MetaData::insertText(std::string key, std::string text, int index) {
    if (const char* date = dateOfSubSeconds(key)) {
        // Sub-seconds refine a stored date; without one they mean nothing.
        const std::string* stored = find(date);
        if (stored == nullptr || stored->empty()) return kErrorNone;
        text = *stored + "." + text;
        key = date;
    } else if (key == "exif:GPSDateStamp") {
        const std::string* time = find("exif:GPSTimeStamp");
        text += " " + (time != nullptr ? *time : std::string());
        key = "exif:GPSTimeStamp";
    }
    if (getXMPType(key) == kXmpDate) {
        // A date of no known form ("2010:05:06 07:08") is kept as found: losing
        // it, or the entry, would help nobody.
        StringConverter converter;
        converter.convertTimeXMP(text);
    }
    return insert(key, text, static_cast<unsigned long>(index), 1, true);
}

std::size_t MetaData::getStringFromTag(const std::string& key, std::string* out, int) const {
    const std::string* value = find(key);
    *out = value != nullptr ? *value : std::string();
    return out->size();
}

MetaData::Map::iterator MetaData::metaMapBegin() { return _map.begin(); }

MetaData::Map::iterator MetaData::metaMapEnd() { return _map.end(); }

void MetaData::getMetadata(Map** out) { *out = &_map; }

void MetaData::setMetadata(const Map* map) {
    if (map != &_map) _map = *map;
}

const std::string* MetaData::find(const std::string& key) const {
    const auto it = _map.find(key);
    return it != _map.end() ? &it->second : nullptr;
}

}  // namespace kav::metadata
