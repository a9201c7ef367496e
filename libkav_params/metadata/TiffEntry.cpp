/*
 * Decodes the fields of a raw 12-byte directory entry at their fixed offsets 0, 2, 4 and 8, and
 * gives the value size of a field type.
 */
#include "metadata/TiffEntry.h"

#include "metadata/Conversions.h"
#include "metadata/TiffDirectory.h"

namespace kav::metadata {

std::uint16_t TiffEntry::tag(bool bigEndian) const { return get16u(bytes, bigEndian); }

std::uint16_t TiffEntry::type(bool bigEndian) const { return get16u(bytes + 2, bigEndian); }

std::uint32_t TiffEntry::count(bool bigEndian) const { return get32u(bytes + 4, bigEndian); }

// Reads all four bytes as one number, even where a shorter value sits in them: a big-endian SHORT
// 5 stored in place gives 0x00050000.
std::uint32_t TiffEntry::value(bool bigEndian) const { return get32u(bytes + 8, bigEndian); }

std::uint32_t bytesPerFormat(std::uint32_t format, Error* error) {
    // Preset because SizeOfType only ever stores false.
    bool known = true;
    const auto size = static_cast<std::uint32_t>(tiff_directory::SizeOfType(format, &known));
    // An error already recorded is kept, so the first one survives.
    if (!known && error != nullptr && *error == kErrorNone) *error = kErrorUnsupported;
    return size;
}

}  // namespace kav::metadata
