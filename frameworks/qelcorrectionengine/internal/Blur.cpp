/*
 * Approximates a Gaussian by running the same box average three times, first along each row and
 * then along each column. The two radius functions turn sigma into the box size, and the blur
 * functions return early when that size is zero. Each pass reads one buffer and writes another,
 * then copies back, so the caller's data is both input and result.
 */
#include "qelcorrectionengine/internal/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Qel::Engine::Internal {

namespace {

constexpr int kPasses = 3;

// One box pass over `count` samples `step` apart, reading from `src` into `dst`.
void boxLine(const float* src, float* dst, int32_t count, std::size_t step, int radius) {
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    auto at = [&](int32_t i) {
        return src[static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * step];
    };
    float sum = 0.0f;
    for (int32_t i = -radius; i <= radius; ++i) sum += at(i);
    // Going from pixel i to i + 1 adds one sample and drops one, so the cost per pixel doesn't
    // grow with the radius. It needs `src` and `dst` to be separate, since samples behind i are
    // still read.
    for (int32_t i = 0; i < count; ++i) {
        dst[static_cast<std::size_t>(i) * step] = sum * norm;
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

int boxRadius(float sigma) {
    // Three passes of this radius have a variance of about sigma^2.
    const float width = std::sqrt(12.0f * sigma * sigma / kPasses + 1.0f);
    // Sigma 2 gives width sqrt(17) = 4.12 and radius 2, a reach of 6; sigma 0.5 rounds to radius
    // 0, no blur.
    return std::max(0, static_cast<int>(std::lround((width - 1.0f) / 2.0f)));
}

int blurReach(float sigma) { return kPasses * boxRadius(sigma); }

void blurRow(float* row, int32_t width, float sigma, float* line) {
    const int radius = boxRadius(sigma);
    if (radius == 0 || width <= 0) return;
    for (int pass = 0; pass < kPasses; ++pass) {
        boxLine(row, line, width, 1, radius);
        std::copy(line, line + width, row);
    }
}

void gaussianBlur(float* plane, int32_t width, int32_t height, float sigma) {
    const int radius = boxRadius(sigma);
    if (radius == 0 || width <= 0 || height <= 0) return;
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)));
    for (int32_t y = 0; y < height; ++y)
        blurRow(plane + static_cast<std::size_t>(y) * width, width, sigma, line.data());
    // Columns are gathered into contiguous memory, so the passes run with step 1.
    std::vector<float> column(static_cast<std::size_t>(height));
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y)
            column[static_cast<std::size_t>(y)] = plane[static_cast<std::size_t>(y) * width + x];
        for (int pass = 0; pass < kPasses; ++pass) {
            boxLine(column.data(), line.data(), height, 1, radius);
            std::copy(line.begin(), line.begin() + height, column.begin());
        }
        for (int32_t y = 0; y < height; ++y)
            plane[static_cast<std::size_t>(y) * width + x] = column[static_cast<std::size_t>(y)];
    }
}

}  // namespace Qel::Engine::Internal
