#pragma once
// libjpeg's warnings as libtiff's JPEG codec hands them over: which mean that pixels of the image
// were lost, by the library's rule for warning codes (imgio/jpeg_damage.h).

namespace Qel::detail {

// `text` is libjpeg's formatted message. A text that is none of libjpeg's messages counts as lost
// pixels. The text does not say where the decoder was: bytes skipped before a marker count as
// image data only before a restart marker or, beyond the padding allowance, the end marker (where
// each strip or tile of a JPEG-compressed TIFF ends).
bool jpegWarningTextLosesPixels(const char* text);

}  // namespace Qel::detail
