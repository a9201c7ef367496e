#pragma once
// Which of libjpeg's warnings mean that pixels of the image were lost. libjpeg does not stop at
// damaged image data: it fills what it could not decode grey, or decodes garbage, and goes on
// with a warning. A decode that saw such a warning is refused; the warnings that leave every
// pixel whole (bytes skipped after a scan's data, as some cameras write them, an unknown JFIF
// revision or Adobe transform, a damaged ICC marker) are not. Shared by the library's JPEG
// loader and the framework's decoder.

#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "KavExport.h"

namespace kav {

// `code` is the warning's libjpeg message code, `marker` the marker that a warning of bytes
// skipped before a marker names (skipped before a restart marker, they were image data). Any
// warning this rule does not know counts as lost pixels.
KAV_EXPORT bool jpegWarningLosesPixels(int code, int marker);

// Whether a progressive file's scans leave a coefficient short of its full precision: scans are
// missing (cut off at a scan's end, where libjpeg sees no damage).
KAV_EXPORT bool jpegScansIncomplete(const jpeg_decompress_struct& info);

}  // namespace kav
