/*
 * Works as a stateless set of conversions from stored bytes to metadata text. The overloads taking
 * a bounds-checked cursor do the work and report an error code; those taking a raw pointer wrap
 * the bytes in such a cursor, call the first kind and drop the code. Single values come back as
 * strings, whereas the flash and CFA conversions write several fields straight into the caller's
 * map, one insert after another. Date rewriting touches neither bytes nor map and edits the
 * caller's string in place.
 */
#include "metadata/StringConverter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "metadata/Conversions.h"
#include "metadata/MetaData.h"
#include "metadata/TiffDirectory.h"
#include "metadata/Types.h"

namespace kav::metadata {

namespace {

using tiff_directory::kAscii;
using tiff_directory::kByte;
using tiff_directory::kDouble;
using tiff_directory::kFloat;
using tiff_directory::kLong;
using tiff_directory::kRational;
using tiff_directory::kShort;
using tiff_directory::kSLong;
using tiff_directory::kSRational;
using tiff_directory::kSShort;
using tiff_directory::kUndefined;

const std::string kUserComment = "exif:UserComment";

// The fields of the XMP flash structure, with their defaults.
struct Flash {
    std::string Fired = "False";
    std::string Return = "0";
    std::string Mode = "0";
    std::string Function = "False";
    std::string RedEyeMode = "False";
};

// The values of the EXIF table of Flash values; each decodes bit by bit.
constexpr std::uint16_t kFlashValues[] = {0x00, 0x01, 0x05, 0x07, 0x09, 0x0D, 0x0F, 0x10,
                                          0x18, 0x19, 0x1D, 0x1F, 0x20, 0x41, 0x45, 0x47,
                                          0x49, 0x4D, 0x4F, 0x59, 0x5D, 0x5F};

// Worked example: 0x59 is binary 0101 1001. Bit 0 gives Fired "True", bits 1-2 give Return "0",
// bits 3-4 give Mode "3", bit 5 gives Function "False" and bit 6 gives RedEyeMode "True".
Flash decodeFlash(std::uint16_t value) {
    Flash flash;
    // The whole value must be listed, not just its bits: 0x03 has bit 0 set but is absent from the
    // table, so Fired stays "False".
    if (std::find(std::begin(kFlashValues), std::end(kFlashValues), value) ==
        std::end(kFlashValues)) {
        return flash;
    }
    const auto flag = [value](int bit) { return (value >> bit) & 1 ? "True" : "False"; };
    flash.Fired = flag(0);
    flash.Return = std::to_string((value >> 1) & 3);
    flash.Mode = std::to_string((value >> 3) & 3);
    flash.Function = flag(5);
    flash.RedEyeMode = flag(6);
    return flash;
}

// Byte 5 becomes "5" and byte 0x41 stays "A". Under the user comment key a zero byte gives a
// string of length one holding that zero, not an empty string.
std::string byteText(unsigned char byte, const std::string& key) {
    if (byte <= 9 && key != kUserComment) return std::string(1, static_cast<char>('0' + byte));
    return std::string(1, static_cast<char>(byte));
}

// Up to 16 significant digits, the general form of printf's "%.16g" in the C locale.
std::string floatingText(double value) {
    // Sixteen digits with sign, point and a three-digit exponent need fewer than 30 characters, so
    // the conversion cannot run out of room and its error code is not examined. It writes no
    // terminating zero, hence the string is built from the end pointer.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 16);
    return std::string(buffer, result.ptr);
}

// The pair is written as stored, with no reduction and no test for a zero denominator: 10 and 20
// give "10/20", 0 and 0 give "0/0". Both arguments must have the same type, which also decides
// whether a minus sign can appear.
template <typename T>
std::string fraction(T numerator, T denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The `size` bytes at the cursor as an unsigned number in the flag's byte order;
// false (with the cursor failed) when they cannot all be read.
bool readUnsigned(const binary_parse::RangeCheckedBytePtr& data, std::size_t size, bool bigEndian,
                  std::uint64_t* value) {
    const std::vector<unsigned char> bytes = data.extractBytes(0, size);
    // The loop below indexes `size` bytes, so the check has to come before it; *value is left
    // alone on failure.
    if (data.failed()) return false;
    *value = 0;
    // Takes the most significant byte first in either order. Little-endian 00 00 80 3F is picked
    // from index 3 down to 0 and gives 0x3F800000, the bits of 1.0f.
    for (std::size_t i = 0; i < size; ++i) {
        *value = (*value << 8) | bytes[bigEndian ? i : size - 1 - i];
    }
    return true;
}

// A cursor over exactly the bytes the caller guarantees for a raw conversion.
binary_parse::RangeCheckedBytePtr rawBytes(const unsigned char* data, int size) {
    // A negative size becomes an empty range; cast directly to size_t it would turn into a huge
    // length.
    return binary_parse::RangeCheckedBytePtr(data, static_cast<std::size_t>(std::max(size, 0)));
}

int elementSize(int type) {
    return static_cast<int>(tiff_directory::SizeOfType(static_cast<std::uint32_t>(type), nullptr));
}

int insertField(MetaData* map, const char* key, const std::string& value) {
    return map->insert(key, value, 0, 1, true);
}

// Splits `text` at the first `separator` from `start`; false when there is none.
bool fieldUpTo(const std::string& text, std::size_t& start, char separator, std::string* field) {
    const std::size_t end = text.find(separator, start);
    // On failure neither `start` nor *field has changed; on success `start` moves past the
    // separator, so calls can be chained.
    if (end == std::string::npos) return false;
    *field = text.substr(start, end - start);
    start = end + 1;
    return true;
}

// "3" becomes "03"; empty fields and those of two or more characters pass unchanged.
std::string twoCharacters(const std::string& field) {
    return field.size() == 1 ? "0" + field : field;
}

}  // namespace

StringConverter::~StringConverter() = default;

std::string StringConverter::toString(int value, bool twoDigits) {
    char buffer[50];
    std::snprintf(buffer, sizeof(buffer), twoDigits ? "%.2d" : "%d", value);
    return buffer;
}

// The text is built in a local, so an early return leaves *out as it was. The integer and rational
// cases collect their failure in `error`, which is tested once after the switch; the others return
// at once.
int StringConverter::convert(const binary_parse::RangeCheckedBytePtr& data, int type, int& count,
                             bool bigEndian, const std::string& key, std::string* out) {
    Error error = kErrorNone;
    std::string text;
    switch (type) {
        case kByte:
        case kUndefined: {
            // The cursor reports a bad read through failed(), so the byte is read first and used
            // only after the check.
            const unsigned char byte = data[0];
            if (data.failed()) return kErrorOutOfRange;
            text = byteText(byte, key);
            break;
        }
        case kAscii: {
            if (data.failed()) return kErrorOutOfRange;
            // The entry's count bounds the text: a text stored without its zero
            // byte (IPTC datasets) must not run into the bytes that follow it.
            const std::size_t length =
                std::min(binary_parse::strlen(data), static_cast<std::size_t>(std::max(count, 0)));
            // With count 6 over the bytes "abc", zero, "xy", the length is min(3, 6) = 3; with
            // count 2 the text is cut to "ab". A count of zero or less gives an empty text.
            text = data.substr(0, length);
            if (data.failed()) return kErrorOutOfRange;
            count = 1;
            break;
        }
        case kShort:
            text = std::to_string(get16u(data, bigEndian, &error));
            break;
        case kLong:
            text = std::to_string(get32u(data, bigEndian, &error));
            break;
        case kRational: {
            // Reading the numerator in its own statement fixes the order of the two reads; as
            // arguments of one call their order would be unspecified.
            const std::uint32_t numerator = get32u(data, bigEndian, &error);
            text = fraction(numerator, get32u(data + 4, bigEndian, &error));
            break;
        }
        case kSShort:
            text = std::to_string(get16s(data, bigEndian, &error));
            break;
        case kSLong:
            text = std::to_string(get32s(data, bigEndian, &error));
            break;
        case kSRational: {
            const std::int32_t numerator = get32s(data, bigEndian, &error);
            text = fraction(numerator, get32s(data + 4, bigEndian, &error));
            break;
        }
        case kFloat: {
            std::uint64_t bits = 0;
            if (!readUnsigned(data, 4, bigEndian, &bits)) return kErrorBadLength;
            // The float is widened to double before printing, so its rounding shows at 16 digits:
            // 0.1f gives "0.1000000014901161".
            text = floatingText(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
            break;
        }
        case kDouble: {
            std::uint64_t bits = 0;
            if (!readUnsigned(data, 8, bigEndian, &bits)) return kErrorBadLength;
            text = floatingText(std::bit_cast<double>(bits));
            break;
        }
        default:
            break;  // SBYTE, IFD and unknown types have no text
    }
    // A type without text arrives here with no error, so it counts as success and *out becomes
    // empty.
    if (error != kErrorNone) return error;
    *out = std::move(text);
    return kErrorNone;
}

// For ASCII `count` is the byte length of the buffer; for other types just one element is covered,
// whatever the count. Since the error code is dropped, a failed conversion looks like an empty
// text.
std::string StringConverter::convert(const unsigned char* data, int type, int& count,
                                     bool bigEndian, const std::string& key) {
    std::string text;
    convert(rawBytes(data, type == kAscii ? count : elementSize(type)), type, count, bigEndian, key,
            &text);
    return text;
}

int StringConverter::convertFlashXMP(const binary_parse::RangeCheckedBytePtr& data, MetaData* map,
                                     bool bigEndian) {
    if (data.failed()) return kErrorOutOfRange;
    std::string fired;
    map->getStringFromTag("exif:Flash/exif:Fired", &fired, 0);
    // Fired acts as the marker for the whole structure: when it has text, the other four fields
    // are not looked at and nothing is written.
    if (!fired.empty()) return kErrorNone;
    Error error = kErrorNone;
    const std::uint16_t value = get16u(data, bigEndian, &error);
    if (error != kErrorNone) return error;
    const Flash flash = decodeFlash(value);
    // Each pair deduces to the same type because the key literals decay to pointers, whatever
    // their length. The second members point into `flash`, which outlives the loop.
    for (const auto& [key, field] : {std::pair{"exif:Flash/exif:Fired", &flash.Fired},
                                     std::pair{"exif:Flash/exif:Return", &flash.Return},
                                     std::pair{"exif:Flash/exif:Mode", &flash.Mode},
                                     std::pair{"exif:Flash/exif:Function", &flash.Function},
                                     std::pair{"exif:Flash/exif:RedEyeMode", &flash.RedEyeMode}}) {
        const int result = insertField(map, key, *field);
        if (result != kErrorNone) return result;
    }
    return kErrorNone;
}

void StringConverter::convertFlashXMP(const unsigned char* data, MetaData* map, bool bigEndian) {
    convertFlashXMP(rawBytes(data, 2), map, bigEndian);
}

// Bytes 00 02 00 02 00 01 01 02 with byteCount 8 give Columns "2", Rows "2" and Values 0, 1, 1, 2
// with the delimiter between them. Fields are inserted as soon as they are read, so an error later
// on leaves the earlier ones in the map. A byteCount of 4 or less yields an empty Values text.
int StringConverter::convertCFAXMP(const binary_parse::RangeCheckedBytePtr& data, int byteCount,
                                   MetaData* map, bool) {
    Error error = kErrorNone;
    const std::uint16_t columns = get16u(data, true, &error);
    if (error != kErrorNone) return error;
    int result = insertField(map, "exif:CFAPattern/exif:Columns", std::to_string(columns));
    if (result != kErrorNone) return result;
    const std::uint16_t rows = get16u(data + 2, true, &error);
    if (error != kErrorNone) return error;
    result = insertField(map, "exif:CFAPattern/exif:Rows", std::to_string(rows));
    if (result != kErrorNone) return result;
    std::string values;
    for (int offset = 4; offset < byteCount; ++offset) {
        int one = 1;
        std::string cell;
        // The empty key keeps the digit form for bytes 0 to 9. The count is taken by reference, so
        // a throwaway variable stands in for it.
        result = convert(data + static_cast<std::size_t>(offset), kByte, one, true, "", &cell);
        if (result != kErrorNone) return result;
        if (offset > 4) values += kArrayDelimiter;
        values += cell;
    }
    return insertField(map, "exif:CFAPattern/exif:Values", values);
}

void StringConverter::convertCFAXMP(const unsigned char* data, int byteCount, MetaData* map,
                                    bool bigEndian) {
    convertCFAXMP(rawBytes(data, byteCount), byteCount, map, bigEndian);
}

// The length of the text selects the expected form, and the separators are then checked at fixed
// positions; a text that already holds a 'T' skips the loose parsing at the end.
int StringConverter::convertTimeXMP(std::string& date) {
    const std::size_t n = date.size();
    if (n <= 4) {
        date = "0000-00-00T00:00:00";
    } else if (n == 8 && date.find('/') == std::string::npos) {
        // Inserting at the back first keeps index 4 valid: "20240315" becomes "202403-15", then
        // "2024-03-15".
        date.insert(6, "-");
        date.insert(4, "-");
    } else if (n == 10 || n == 11) {
        // Length 11 allows one trailing character, which the resize drops once the colons match.
        if (date[4] == ':' && date[7] == ':') {
            date[4] = '-';
            date[7] = '-';
            date.resize(10);
        }
    } else if (n == 9) {
        // Same form with a three-digit year: "024:03:15" becomes "024-03-15".
        if (date[3] == ':' && date[6] == ':') {
            date[3] = '-';
            date[6] = '-';
        }
    } else if (n == 19) {
        // "2024:03:15 10:20:30" becomes "2024-03-15T10:20:30"; position 10 is overwritten whatever
        // it held.
        if (date[4] == ':' && date[7] == ':' && date[13] == ':' && date[16] == ':') {
            date[4] = '-';
            date[7] = '-';
            date[10] = 'T';
        }
    } else if (date.find('T') == std::string::npos) {
        // A loose date-time "year:month:day hour:minutes:seconds" of any widths.
        std::size_t at = 0;
        // "2024:3:5 9:7:2" becomes "2024-03-05T09:07:02". The fields are parsed into locals, and
        // the date is assigned only once all separators were found.
        std::string year, month, day, hour, minutes;
        if (!fieldUpTo(date, at, ':', &year) || !fieldUpTo(date, at, ':', &month) ||
            !fieldUpTo(date, at, ' ', &day) || !fieldUpTo(date, at, ':', &hour) ||
            !fieldUpTo(date, at, ':', &minutes)) {
            return kErrorInvalid;
        }
        // Whatever follows the last colon is kept whole as the seconds.
        const std::string seconds = date.substr(at);
        date = year + "-" + twoCharacters(month) + "-" + twoCharacters(day) + "T" +
               twoCharacters(hour) + ":" + twoCharacters(minutes) + ":" + twoCharacters(seconds);
    }
    return kErrorNone;
}

}  // namespace kav::metadata
