#pragma once
// Which of libjpeg's warnings mean that pixels of the image were lost. libjpeg does not stop at
// damaged image data: it fills what it could not decode grey, or decodes garbage, and goes on
// with a warning. A decode that saw such a warning is refused; the warnings that leave every
// pixel whole (a few bytes skipped after a scan's data, as some cameras pad it, an unknown JFIF
// revision or Adobe transform, a damaged ICC marker) are not. Shared by the library's JPEG
// loader and the framework's decoder.

#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "KavExport.h"

namespace kav {

// The most bytes skipped after a scan's data that still count as padding. Damaged image data
// leaves more: the decoder finishes its last block early, and the rest of the scan's data is
// skipped up to the next marker.
constexpr int kJpegPaddingAfterScan = 8;

// `code` is the warning's libjpeg message code. For bytes skipped before a marker, `count` is how
// many and `marker` which: skipped before a restart marker, they were image data; before the end
// marker, or any marker when `afterScan` says a scan's data came before them, more than the
// padding allowance were. Any warning this rule does not know counts as lost pixels.
KAV_EXPORT bool jpegWarningLosesPixels(int code, int count, int marker, bool afterScan);

// The same for the warning that `info` is emitting, a scan's data having come before the skipped
// bytes once a decompressor has read its first scan header.
KAV_EXPORT bool jpegWarningLosesPixels(j_common_ptr info);

// Whether a progressive file's scans leave a coefficient short of its full precision: scans are
// missing (cut off at a scan's end, where libjpeg sees no damage).
KAV_EXPORT bool jpegScansIncomplete(const jpeg_decompress_struct& info);

}  // namespace kav
