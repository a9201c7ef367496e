/*
 * Tests the signatures in a fixed order and returns the first that matches. The order decides when
 * data fits two of them: the TIFF forms are tried before the longer "HEAP" check, which shares
 * their "MM" and "II" openings.
 */
#include "metadata/FileTypeRecognition.h"

namespace kav::metadata {

namespace {

bool bytesAre(const binary_parse::RangeCheckedBytePtr& data, unsigned char b0, unsigned char b1,
              unsigned char b2, unsigned char b3) {
    // The && stops at the first mismatch, so a later byte, perhaps outside the data, is read only
    // while the earlier ones match.
    return data[0] == b0 && data[1] == b1 && data[2] == b2 && data[3] == b3;
}

// The letters at `offset`, compared on a moved copy (which fails when fewer than
// `offset` bytes remain).
bool lettersAt(const binary_parse::RangeCheckedBytePtr& data, std::size_t offset,
               const char* letters) {
    return binary_parse::strcmp(data + offset, letters) == 0;
}

}  // namespace

FileFormat recognizeFileType(const binary_parse::RangeCheckedBytePtr& data) {
    if (bytesAre(data, 'M', 'M', 0x00, 0x2A) || bytesAre(data, 'I', 'I', 0x2A, 0x00)) {
        return kTiffFormat;
    }
    if (bytesAre(data, 'M', 'M', 0x00, 0x18) || bytesAre(data, 'I', 'I', 0x55, 0x00)) {
        return kTiffVariantFormat;
    }
    if (data[0] == 0xFF && data[1] == 0xD8) return kJpegFormat;
    const bool motorola = data[0] == 'M' && data[1] == 'M';
    if ((motorola || (data[0] == 'I' && data[1] == 'I')) && lettersAt(data, 6, "HEAP")) {
        return kCiffFormat;
    }
    // The leading 00 is required for "MRM" only; "MRI" is accepted after any first byte.
    if ((data[0] == 0x00 && lettersAt(data, 1, "MRM")) || lettersAt(data, 1, "MRI")) {
        return kMrwFormat;
    }
    if (bytesAre(data, 'M', 'M', 'O', 'R') || bytesAre(data, 'I', 'I', 'R', 'O')) {
        return kOrfFormat;
    }
    if (binary_parse::strcmp(data, "FOVb") == 0) return kX3fFormat;
    if (binary_parse::strcmp(data, "FUJIFILMCCD-RAW") == 0) return kRafFormat;
    return kUnknownFormat;
}

}  // namespace kav::metadata
