#pragma once
// Which of libjpeg's warnings mean that pixels of the image were lost. libjpeg does not stop at
// damaged image data: it fills what it could not decode grey, or decodes garbage, and goes on
// with a warning. A decode that saw such a warning is refused; the warnings that leave every
// pixel whole (bytes skipped after the image data, as some cameras write them, an unknown JFIF
// revision or Adobe transform, a damaged ICC marker) are not.

namespace Qel::detail {

// `code` is the warning's libjpeg message code, `marker` the marker that a warning of bytes
// skipped before a marker names (skipped before a restart marker, they were image data).
bool jpegWarningLosesPixels(int code, int marker);

// The same for a warning as libtiff's JPEG codec hands it over: libjpeg's formatted text. A text
// that is none of libjpeg's messages counts as lost pixels.
bool jpegWarningTextLosesPixels(const char* text);

}  // namespace Qel::detail
