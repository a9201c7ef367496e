#pragma once

// Recognises the container of metadata bytes by their first bytes (magic numbers
// only; names play no part).

#include "metadata/RangeCheckedBytePtr.h"

namespace kav::metadata {

enum FileFormat : int {
    kUnknownFormat = 0,
    kTiffFormat = 1,         // "MM" 00 2A or "II" 2A 00 (also TIFF-based raw files)
    kJpegFormat = 2,         // FF D8
    kTiffVariantFormat = 3,  // "MM" 00 18 or "II" 55 00
    kCiffFormat = 4,         // "MM" or "II", and "HEAP" at offset 6 (Canon CRW)
    kMrwFormat = 5,          // 00 "MRM", or "MRI" at offset 1 (Minolta)
    kOrfFormat = 6,          // "MMOR" or "IIRO" (Olympus)
    kX3fFormat = 7,          // "FOVb" (Sigma)
    kRafFormat = 8,          // "FUJIFILMCCD-RAW" (Fujifilm)
};

// Offsets are relative to the cursor's position, which does not move. A byte
// read outside the data yields 0 and leaves the cursor in its error state, after
// which nothing can match; so short data gives kUnknownFormat, except that a
// missing fourth byte reads as 00 ("II" 2A gives kTiffFormat, "II" 55 gives
// kTiffVariantFormat, with the cursor left failed).
FileFormat recognizeFileType(const binary_parse::RangeCheckedBytePtr& data);

}  // namespace kav::metadata
