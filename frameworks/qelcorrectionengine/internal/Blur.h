#pragma once

// Gaussian blur of one float plane, approximated by three box passes with running sums along
// rows and then along columns. Pixels beyond the plane's edges repeat the edge pixel. The
// result at a pixel depends only on pixels within `blurReach(sigma)` of it.

#include <cstddef>
#include <cstdint>

namespace Qel::Engine::Internal {

int blurReach(float sigma);
// The radius of each of the three box passes.
int boxRadius(float sigma);
void gaussianBlur(float* plane, int32_t width, int32_t height, float sigma);
// The horizontal half of gaussianBlur on one row, in place; `line` holds `width` floats.
void blurRow(float* row, int32_t width, float sigma, float* line);

}  // namespace Qel::Engine::Internal
