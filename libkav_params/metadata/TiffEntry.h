#pragma once

#include <cstdint>

#include "metadata/Types.h"

namespace kav::metadata {

// The 12 raw bytes of one IFD entry as they stand in the file (read with
// RangeCheckedBytePtr::convert): tag, field type, count, value or value offset.
// The accessors decode them in the file's byte order.
struct TiffEntry {
    unsigned char bytes[12];

    std::uint16_t tag(bool bigEndian) const;
    std::uint16_t type(bool bigEndian) const;
    std::uint32_t count(bool bigEndian) const;
    std::uint32_t value(bool bigEndian) const;
};

static_assert(sizeof(TiffEntry) == 12);

// Bytes per value of a TIFF field type; 0 for a type outside 1 to 13, with
// kErrorUnsupported stored into an error that holds kErrorNone.
std::uint32_t bytesPerFormat(std::uint32_t format, Error* error);

}  // namespace kav::metadata
