#pragma once

#include <cstdint>

#include "KavExport.h"
#include "imaging/Half.h"
#include "imaging/PixelFormat.h"

namespace kav::imgio::detail {

// Turns premultiplied (associated) alpha into straight alpha, in place: the
// three colour channels of every pixel are divided by its alpha and clamped to
// full scale (255, 65535, 4294967295, or 1.0 for float samples); integer
// results are rounded to the nearest value. Pixels whose alpha is 0 or full
// scale are left as they are, and so is the alpha channel.
//
// `buffer` holds `length` bytes of whole RGBA8u, RGBA16u, RGBA32u, RGBA16f or
// RGBA32f pixels, red first; a rest shorter than a pixel is left unchanged.
// Another format leaves the buffer unchanged and is reported. Exported: the framework's TIFF
// decoder straightens by the same rule.
KAV_EXPORT void PremultipliedAlphaToStraightAlpha(unsigned char* buffer, std::int64_t length,
                                                  kav::imaging::RawPixelFormat format);

// One half-float colour sample divided by a half-float alpha, clamped to 0 to 1.
kav::math::Half UnPremultiply(kav::math::Half colour, kav::math::Half alpha);

}  // namespace kav::imgio::detail
