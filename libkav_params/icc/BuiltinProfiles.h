#pragma once
// The three RGB display profiles built into the library (ICC version 4.3, matrix and
// parametric tone curves): sRGB, a profile compatible with Adobe RGB (1998) and one
// compatible with ProPhoto RGB.

#include <cstdint>

#include "KavExport.h"

namespace kav::icc {

KAV_EXPORT extern const unsigned char kIccSrgb[];
KAV_EXPORT extern const std::uint64_t kIccSrgbLength;
KAV_EXPORT extern const unsigned char kIccAdobeRGB[];
KAV_EXPORT extern const std::uint64_t kIccAdobeRGBLength;
KAV_EXPORT extern const unsigned char kIccProPhoto[];
KAV_EXPORT extern const std::uint64_t kIccProPhotoLength;

}  // namespace kav::icc
