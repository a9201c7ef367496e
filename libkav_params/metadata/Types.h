#pragma once

// Types shared by the metadata readers, the metadata map and the XMP layer.

#include <cstdint>
#include <string>

namespace kav::metadata {

// Result of every read and conversion of metadata. The first non-zero code of a
// parse ends it and is returned unchanged.
enum Error : std::int32_t {
    kErrorNone = 0,
    kErrorInvalid = 1,        // a zero denominator, a date text of no known form
    kErrorLoop = 3,           // a directory chain that returns to a directory
    kErrorBadLength = 4,      // a count or length out of bounds
    kErrorUnknownFormat = 5,  // a container that is not recognised
    kErrorUnsupported = 6,    // a recognised container or a field type that is not read
    kErrorOutOfRange = 7,     // a read outside the data
    kErrorXmp = 8,            // an XMP packet the toolkit refuses
    kErrorIccLength = 10,     // an ICC profile of impossible length
};

// The XMP form of a key's value.
enum XMPTypes : std::int32_t {
    kXmpNone = 0,    // no form assigned: the map keeps the first value stored
    kXmpSimple = 1,  // simple text; also every key that no table holds
    kXmpLangAlt = 2,
    kXmpBag = 3,
    kXmpSeq = 4,
    kXmpFlash = 5,       // the structure "exif:Flash"
    kXmpDate = 6,        // a date and time in XMP form
    kXmpCfaPattern = 7,  // the structure "exif:CFAPattern"
};

// One row of a tag table: the field type of the tag's value (0 for IPTC), its XMP
// form and its key.
struct TagDescription {
    std::int32_t format = 0;
    XMPTypes xmpType = kXmpNone;
    std::string name;
};

// Joins the elements of a multi-valued metadata value (ASCII unit separator).
inline constexpr char kArrayDelimiter = 0x1F;

}  // namespace kav::metadata
