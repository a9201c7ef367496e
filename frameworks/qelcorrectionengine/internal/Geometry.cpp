/*
 * Maps sizes, rectangles and normalised coordinates between the turned output and the unturned
 * input, and between full resolution and a power-of-two reduction. Everything is stateless integer
 * or float arithmetic; sums that could pass 32 bits are widened in the scaling and shifting steps.
 * Rectangles are half-open, so the far edge is x + w, and an empty box stands for no overlap.
 */
#include "qelcorrectionengine/internal/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace Qel::Engine::Internal {

namespace {
int64_t floorDiv(int64_t v, unsigned scale) { return v >> scale; }  // arithmetic shift floors
// Negating before and after the flooring shift rounds up: 11 at scale 2 gives -((-11) >> 2) =
// -(-3) = 3.
int64_t ceilDiv(int64_t v, unsigned scale) { return -((-v) >> scale); }
}  // namespace

int normalizedRotation(int rotation) { return rotation >= 0 && rotation <= 3 ? rotation : 0; }

Extent rotatedExtent(Extent input, int rotation) {
    const int r = normalizedRotation(rotation);
    return (r == 1 || r == 3) ? Extent{input.height, input.width} : input;
}

Extent scaledExtent(Extent full, unsigned scale) {
    scale = std::min(scale, kMaxScale);
    // Negative sides count as 0, and the lower limit of 1 then keeps even an empty image at one
    // pixel.
    return {static_cast<int32_t>(std::max<int64_t>(1, ceilDiv(std::max(full.width, 0), scale))),
            static_cast<int32_t>(std::max<int64_t>(1, ceilDiv(std::max(full.height, 0), scale)))};
}

Box scaleDownBox(const Box& area, unsigned scale, Extent bounds) {
    if (area.empty()) return {};
    scale = std::min(scale, kMaxScale);
    // Rounding outwards keeps every reduced pixel the area touches: x = 5, w = 6 at scale 2 covers
    // 5 to 11, which becomes 1 to 3, so the width is 2. Scaling x and w separately could lose the
    // last column.
    int64_t x0 = floorDiv(area.x, scale), y0 = floorDiv(area.y, scale);
    int64_t x1 = ceilDiv(int64_t{area.x} + area.w, scale);
    int64_t y1 = ceilDiv(int64_t{area.y} + area.h, scale);
    x0 = std::max<int64_t>(x0, 0);
    y0 = std::max<int64_t>(y0, 0);
    x1 = std::min<int64_t>(x1, bounds.width);
    y1 = std::min<int64_t>(y1, bounds.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1 - x0),
            static_cast<int32_t>(y1 - y0)};
}

Box shiftInside(const Box& area, Extent bounds) {
    // The size is never changed, so a box larger than the bounds cannot be placed. This also keeps
    // the upper limit of the clamps below from going negative.
    if (area.empty() || area.w > bounds.width || area.h > bounds.height) return {};
    const int64_t x1 = int64_t{area.x} + area.w, y1 = int64_t{area.y} + area.h;
    if (x1 <= 0 || y1 <= 0 || area.x >= bounds.width || area.y >= bounds.height) return {};
    Box b = area;
    b.x = static_cast<int32_t>(std::clamp<int64_t>(area.x, 0, bounds.width - area.w));
    b.y = static_cast<int32_t>(std::clamp<int64_t>(area.y, 0, bounds.height - area.h));
    return b;
}

Box outputBoxToInput(const Box& out, int rotation, Extent input) {
    switch (normalizedRotation(rotation)) {
        case 1:
            // The output's x runs against the input's y, so the far edge sets the origin: with
            // input height 100, out {10, 20, 30, 40} comes from {20, 60, 40, 30}.
            return {out.y, input.height - out.x - out.w, out.h, out.w};
        case 2:
            return {input.width - out.x - out.w, input.height - out.y - out.h, out.w, out.h};
        case 3:
            return {input.width - out.y - out.h, out.x, out.h, out.w};
        default:
            return out;
    }
}

void outputNormalizedToInput(int rotation, float& u, float& v) {
    // Both coordinates are copied first because the turned cases overwrite one before reading the
    // other.
    const float a = u, b = v;
    switch (normalizedRotation(rotation)) {
        case 1:
            u = b;
            v = 1.0f - a;
            break;
        case 2:
            u = 1.0f - a;
            v = 1.0f - b;
            break;
        case 3:
            u = 1.0f - b;
            v = a;
            break;
        default:
            break;
    }
}

void inputNormalizedToOutput(int rotation, float& u, float& v) {
    const float a = u, b = v;
    switch (normalizedRotation(rotation)) {
        case 1:
            u = 1.0f - b;
            v = a;
            break;
        case 2:
            u = 1.0f - a;
            v = 1.0f - b;
            break;
        case 3:
            u = b;
            v = 1.0f - a;
            break;
        default:
            break;
    }
}

}  // namespace Qel::Engine::Internal
