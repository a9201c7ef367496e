#pragma once
// Internal helpers around lcms2 shared by colour, image and file code.

#include <lcms2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qel {
class ColorSpace;
}

namespace Qel::detail {

// The lcms context of the framework (created once, thread-safe to use).
cmsContext colorContext();

// What lcms last reported as wrong on this thread since the previous call;
// empty when it reported nothing.
std::string takeColorError();

// Opens the profile of a space (null or unspecified: sRGB). Caller closes.
cmsHPROFILE openProfile(const ColorSpace* space);

// Serialised bytes of an lcms profile; empty on failure.
std::vector<uint8_t> profileBytes(cmsHPROFILE profile);

// Converts `count` float RGB triples (0..1) in place from one space to the
// other (perceptual intent), clipped to 0..1. False when either profile is
// not usable.
bool convertFloatRGB(const ColorSpace* from, const ColorSpace* to, float* rgb, size_t count);

}  // namespace Qel::detail
