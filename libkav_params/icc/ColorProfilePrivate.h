#pragma once
// The private part of a colour profile, shared by the profile and colour-cube sources.

#include <lcms2.h>

#include <cstdint>
#include <vector>

#include "icc/ColorProfile.h"

namespace kav::icc {

struct ColorProfile::Private {
    cmsHPROFILE handle = nullptr;  // null only in a profile no Create filled
    std::uint64_t hash = 0;        // CityHash64 of the bytes; 0 only when never filled
    std::vector<unsigned char> bytes;
};

}  // namespace kav::icc
