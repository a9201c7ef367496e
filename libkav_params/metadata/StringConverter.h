#pragma once

// Turns one element of a TIFF/EXIF entry (type code, count, raw bytes) into the
// text the metadata map stores, and expands the values that XMP represents
// differently: Flash into the fields of the XMP flash structure, the CFA pattern
// into columns, rows and values, and EXIF date texts into the XMP date form.
//
// Each conversion exists over a bounds-checked cursor (with an Error result) and
// over raw bytes (no result; the caller guarantees the bytes). Numbers are read in
// the byte order of the flag (true: big-endian) and written the same under every
// locale.

#include <string>

#include "metadata/RangeCheckedBytePtr.h"

namespace kav::metadata {

class MetaData;

class StringConverter {
public:
    virtual ~StringConverter();

    // "%.2d" of the value when `twoDigits` is set, else "%d".
    static std::string toString(int value, bool twoDigits);

    // The text of the element at the cursor; it goes to *out only on success.
    // BYTE and UNDEFINED give one character (0 to 9 become digits, except under
    // the key "exif:UserComment"); ASCII gives the text up to its first zero byte,
    // at most `count` characters, and sets `count` to 1; SHORT, LONG, SSHORT,
    // SLONG in decimal; RATIONAL and SRATIONAL as "n/d"; FLOAT and DOUBLE with up
    // to 16 significant digits; other types an empty text.
    // kErrorOutOfRange for a read outside the data, kErrorBadLength for a FLOAT or
    // DOUBLE that cannot be read in full.
    int convert(const binary_parse::RangeCheckedBytePtr& data, int type, int& count, bool bigEndian,
                const std::string& key, std::string* out);
    std::string convert(const unsigned char* data, int type, int& count, bool bigEndian,
                        const std::string& key);

    // Inserts the five fields of "exif:Flash" decoded from the 16-bit Flash value
    // (a value that is not one of the 22 EXIF Flash values gives the defaults),
    // unless the map already holds a non-empty "exif:Flash/exif:Fired".
    int convertFlashXMP(const binary_parse::RangeCheckedBytePtr& data, MetaData* map,
                        bool bigEndian);
    void convertFlashXMP(const unsigned char* data, MetaData* map, bool bigEndian);

    // Inserts "exif:CFAPattern/exif:Columns", "…/exif:Rows" (16-bit, always
    // big-endian, at offsets 0 and 2) and "…/exif:Values" (the bytes from offset 4
    // up to `byteCount`, joined by the array delimiter).
    int convertCFAXMP(const binary_parse::RangeCheckedBytePtr& data, int byteCount, MetaData* map,
                      bool bigEndian);
    void convertCFAXMP(const unsigned char* data, int byteCount, MetaData* map, bool bigEndian);

    // Rewrites an EXIF date text in place into the XMP form YYYY-MM-DDThh:mm:ss
    // (or YYYY-MM-DD). kErrorInvalid only for a loose date-time whose separators
    // are missing (the text is then unchanged); other unknown forms stay as they
    // are with kErrorNone.
    int convertTimeXMP(std::string& date);
};

}  // namespace kav::metadata
