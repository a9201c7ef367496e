// libFuzzer target: sequences of MetaData::insert calls as a parser makes them,
// with the keys whose rules are special (GPS, dates and sub-seconds, dimensions,
// versions, user comment, flash, CFA pattern) and any TIFF type, count, byte
// order and index. Value bytes sit in exact heap copies, so AddressSanitizer
// reports any read outside them; UBSan traps on overflow.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "metadata/MetaData.h"
#include "metadata/TiffDirectory.h"
#include "metadata/Types.h"

namespace km = kav::metadata;

namespace {

// The trap works in builds with NDEBUG too, where assert would vanish, and libFuzzer saves the
// input that caused it.
void check(bool condition) {
    if (!condition) __builtin_trap();
}

const char* const kKeys[] = {
    "exif:GPSLatitude",
    "exif:GPSLongitude",
    "exif:GPSLatitudeRef",
    "exif:GPSLongitudeRef",
    "exif:GPSVersionID",
    "exif:GPSTimeStamp",
    "exif:GPSDateStamp",
    "exif:SubSecTime",
    "exif:SubSecTimeOriginal",
    "exif:SubSecTimeDigitized",
    "exif:DateTimeOriginal",
    "xmp:ModifyDate",
    "tiff:ImageWidth",
    "tiff:ImageLength",
    "tiff:Orientation",
    "exif:ExifVersion",
    "exif:FlashpixVersion",
    "exif:UserComment",
    "exif:Flash",
    "exif:CFAPattern",
    "tiff:Make",
    "exif:SubjectArea",
    "photoshop:DateCreated",
    "dc:subject",
    "",
};

}  // namespace

// One MetaData object takes the inserts of the whole run, so a later call meets the keys and
// partial values that earlier ones left. The loop ends because each round uses up input, starting
// with ConsumeBool.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    km::MetaData map;
    while (input.remaining_bytes() > 0) {
        const std::string key = input.ConsumeBool() ? std::string(input.PickValueInArray(kKeys))
                                                    : input.ConsumeRandomLengthString(24);
        // The byte order is drawn for text as well, since all three forms of insert take it.
        const bool big = input.ConsumeBool();
        switch (input.ConsumeIntegralInRange<int>(0, 2)) {
            case 0: {  // text, element by element
                // The range runs just past the limit of 99999 elements: a count of 99999 must be
                // accepted, while 100000 and 100001 must give kErrorBadLength. The index is drawn
                // on its own, so it may lie beyond the count, such as index 5 of 0; the check
                // below expects the result to depend on the count alone.
                const auto count = input.ConsumeIntegralInRange<unsigned long>(0, 100001);
                const auto index = input.ConsumeIntegralInRange<unsigned long>(0, 5);
                const std::string value = input.ConsumeRandomLengthString(40);
                const int result = map.insert(key, value, index, count, big);
                check(result == (count > 99999 ? km::kErrorBadLength : km::kErrorNone));
                break;
            }
            case 1: {  // bounds-checked bytes
                // TIFF 6.0 defines types 1 to 12, so the ends of this range also try numbers
                // outside that list. A negative count is possible here because this form of insert
                // takes a signed one.
                const int type = input.ConsumeIntegralInRange<int>(0, 14);
                const int count = input.ConsumeIntegralInRange<int>(-2, 100001);
                const int index = input.ConsumeIntegralInRange<int>(0, 4);
                // The number of bytes has no tie to type and count: a count of 100001 may come
                // with 64 bytes or none. The cursor passed below knows the true size, so insert
                // has to notice the shortage itself.
                const std::vector<unsigned char> bytes =
                    input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange<int>(0, 64));
                const int result = map.insert(
                    key, kav::binary_parse::RangeCheckedBytePtr(bytes.data(), bytes.size()), type,
                    count, big, index);
                check(result == km::kErrorNone || result == km::kErrorInvalid ||
                      result == km::kErrorBadLength || result == km::kErrorUnsupported ||
                      result == km::kErrorOutOfRange);
                break;
            }
            default: {  // raw bytes, as many as the type and count need
                const int type = input.ConsumeIntegralInRange<int>(0, 14);
                const int count = input.ConsumeIntegralInRange<int>(0, 16);
                const int index = input.ConsumeIntegralInRange<int>(0, 4);
                // A raw pointer carries no length, so the buffer must cover the whole value. Type
                // 2 is text with one byte per character, set here without asking SizeOfType; a
                // type with 8-byte elements and a count of 16 needs 128 bytes.
                const std::size_t unit = type == 2 ? 1
                                                   : km::tiff_directory::SizeOfType(
                                                         static_cast<std::uint32_t>(type), nullptr);
                std::vector<unsigned char> bytes =
                    input.ConsumeBytes<unsigned char>(unit * static_cast<std::size_t>(count));
                // ConsumeBytes returns fewer bytes when the input runs out. Filling up with zeros
                // restores the promised size; without it a read past the end would be the
                // harness's fault and not insert's.
                bytes.resize(unit * static_cast<std::size_t>(count));
                // A count of 0 leaves the vector empty, and insert then gets a null pointer. The
                // result is not checked; this case relies on the sanitizers.
                map.insert(key, bytes.empty() ? nullptr : bytes.data(), type, count, big, index);
                break;
            }
        }
    }
    // The rule is tested once, on what all inserts together have stored: no entry may have an
    // empty key.
    km::MetaData::Map* keys = nullptr;
    map.getMetadata(&keys);
    for (const auto& [key, value] : *keys) {
        check(!key.empty());
        (void)value;
    }
    return 0;
}
