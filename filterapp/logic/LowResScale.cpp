/*
 * Works out how often both sides of an image are halved for a given bound; 0 keeps the full size.
 */
#include "logic/LowResScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kav::plugin::logic {

namespace {
constexpr int64_t kMinimumSide = 64;
constexpr int64_t kMaximumPixels = 200000000;
}  // namespace

int calculateLowResScale(int width, int height, const Qel::Size& bound) {
    if (bound.width >= width && bound.height >= height) {
        return 0;
    }
    if (width <= 0 || height <= 0 || bound.width <= 0 || bound.height <= 0) {
        return 0;
    }
    // The stronger of the two ratios counts, rounded: 1.4 becomes 1, which leaves the image as it
    // is.
    const double factor = std::round(std::max(static_cast<double>(width) / bound.width,
                                              static_cast<double>(height) / bound.height));
    if (factor < 2.0) {
        return 0;
    }
    int k = 0;
    while (std::ldexp(1.0, k) < factor) {
        ++k;
    }
    // For 6000 x 4000 and a bound of 1000 x 800 the factor is 6 and k becomes 3; 6000 >> 3 is 750,
    // below 1000, so k falls to 2.
    if ((width >> k) < bound.width || (height >> k) < bound.height) {
        --k;
    }
    if (k < 2) {
        return k;
    }
    for (int n = k; n >= 0; --n) {
        const int64_t w = width >> n;
        const int64_t h = height >> n;
        if (w >= kMinimumSide && h >= kMinimumSide && w * h <= kMaximumPixels) {
            return n;
        }
    }
    // Only a side below 64 pixels gets here: no reduction.
    return 0;
}

}  // namespace kav::plugin::logic
