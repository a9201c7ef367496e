// libFuzzer target: container recognition over any bytes. The cursor's position
// never moves, a known result is kept for every longer input that starts the same
// way, and with 15 bytes or more (the longest magic) no read leaves the data.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "metadata/FileTypeRecognition.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact heap copy, so that AddressSanitizer sees any read past the end.
    const std::vector<unsigned char> bytes(data, data + size);
    const kav::binary_parse::RangeCheckedBytePtr cursor(bytes.data(), bytes.size());
    const kav::metadata::FileFormat format = kav::metadata::recognizeFileType(cursor);
    check(format >= kav::metadata::kUnknownFormat && format <= kav::metadata::kRafFormat);
    check(cursor.offsetInArray() == 0);
    if (size >= 15) check(!cursor.failed());
    if (format != kav::metadata::kUnknownFormat && !cursor.failed()) {
        std::vector<unsigned char> longer = bytes;
        longer.resize(size + 16, 0xEE);
        const kav::binary_parse::RangeCheckedBytePtr more(longer.data(), longer.size());
        check(kav::metadata::recognizeFileType(more) == format);
    }
    return 0;
}
