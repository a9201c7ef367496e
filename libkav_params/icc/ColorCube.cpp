/*
 * Builds three-dimensional colour lookup tables by sampling a Little CMS transform between two
 * profiles. CreateColorCube lays the lattice points out as one flat array, converts it in a single
 * call and cuts the result into the cube's slabs. Filling and cutting walk the points in the same
 * order, which is what ties a converted colour to its lattice point.
 */
#include "icc/ColorCube.h"

#include <lcms2.h>

#include <algorithm>

#include "Assert.h"
#include "debug/Log.h"
#include "icc/ColorProfile.h"
#include "icc/ColorProfilePrivate.h"

namespace kav::icc {

ColorCube::ColorCube(kav::math::GenVec<int, 3> size_) : size(size_) {
    // Two points are the minimum because CreateColorCube divides by size - 1. The upper bound
    // keeps the lattice within 256 * 256 * 256 = 16777216 points, which fits the 32-bit count
    // given to cmsDoTransform.
    KAV_FATAL_CHECK(size[0] >= 2 && size[1] >= 2 && size[2] >= 2,
                    "Given color cube size is too small");
    KAV_FATAL_CHECK(size[0] <= 256 && size[1] <= 256 && size[2] <= 256,
                    "Given color cube size is too big");
    values.assign(static_cast<std::size_t>(size[0]),
                  std::vector<Color>(static_cast<std::size_t>(size[1]) * size[2], Color(0, 0, 0)));
}

namespace {

// Three consecutive floats, the layout TYPE_RGB_FLT describes, so arrays of Rgb can be handed to
// Little CMS directly.
struct Rgb {
    float r, g, b;
};

float clampUnit(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

}  // namespace

ColorCube* ColorProfile::CreateColorCube(const ColorProfile& source,
                                         const ColorProfile& destination,
                                         kav::math::GenVec<int, 3> size) {
    // Constructing first checks the size before anything is allocated for it.
    auto* cube = new ColorCube(size);
    const std::size_t n = static_cast<std::size_t>(size[0]) * size[1] * size[2];

    std::vector<Rgb> input(n, Rgb{0, 0, 0});
    std::size_t at = 0;
    for (int i = 0; i < size[0]; ++i)
        for (int j = 0; j < size[1]; ++j)
            for (int k = 0; k < size[2]; ++k)
                input[at++] = {static_cast<float>(i) / static_cast<float>(size[0] - 1),
                               static_cast<float>(j) / static_cast<float>(size[1] - 1),
                               static_cast<float>(k) / static_cast<float>(size[2] - 1)};

    std::vector<Rgb> output;
    // Compares handles, not bytes: one profile used for both ends yields the identity table
    // without a transform, while two profiles opened separately from equal bytes still go through
    // Little CMS.
    if (source.pimpl_->handle == destination.pimpl_->handle) {
        output = input;
    } else {
        cmsHTRANSFORM transform =
            cmsCreateTransform(source.pimpl_->handle, TYPE_RGB_FLT, destination.pimpl_->handle,
                               TYPE_RGB_FLT, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
        if (!transform) {
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Critical,
                             "Cannot create transform for converting from input profile %* (%*) "
                             "to output profile %* (%*)") %
                static_cast<const void*>(source.pimpl_->handle) % source.GetDescription().c_str() %
                static_cast<const void*>(destination.pimpl_->handle) %
                destination.GetDescription().c_str();
            // The result is not null in this case but the cube as constructed, with every entry
            // (0, 0, 0).
            return cube;
        }
        output.assign(n, Rgb{0, 0, 0});
        cmsDoTransform(transform, input.data(), output.data(), static_cast<cmsUInt32Number>(n));
        cmsDeleteTransform(transform);
    }

    // The index runs on across slabs: for size (2, 3, 4) slab 1 starts at output[12], and point
    // (1, 2, 3) is its element 11, taken from output[23].
    at = 0;
    for (int i = 0; i < size[0]; ++i) {
        auto& slab = cube->values[static_cast<std::size_t>(i)];
        for (std::size_t jk = 0; jk < slab.size(); ++jk, ++at) {
            const Rgb& c = output[at];
            slab[jk] = ColorCube::Color(clampUnit(c.r), clampUnit(c.g), clampUnit(c.b));
        }
    }
    return cube;
}

}  // namespace kav::icc
