#pragma once

#include <cstdint>

namespace Qel::Engine::Internal {

// Plain sizes and rectangles in pixels; kept free of framework types so that the geometry can
// be tested on its own.
struct Extent {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Extent&) const = default;
};

struct Box {
    int32_t x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Box&) const = default;
};

// The largest scale exponent accepted; 2^30 already shrinks any image to one pixel.
constexpr unsigned kMaxScale = 30;

// Quarter turns applied to the input to give the output: 0 none, 1 right (clockwise),
// 2 reverse, 3 left. Anything else is treated as 0.
int normalizedRotation(int rotation);

// Size after turning by `rotation`.
Extent rotatedExtent(Extent input, int rotation);

// Size at `scale`: each side divided by 2^scale and rounded up, at least 1 x 1.
Extent scaledExtent(Extent full, unsigned scale);

// Scales a rectangle down to `scale` (origin rounded down, far edge rounded up) and clips it to
// `bounds`. Returns an empty box when nothing of it is left.
Box scaleDownBox(const Box& area, unsigned scale, Extent bounds);

// Moves a rectangle that sticks out of `bounds` back inside. Returns an empty box when the
// rectangle is empty, lies wholly outside, or is larger than `bounds`.
Box shiftInside(const Box& area, Extent bounds);

// The input rectangle whose pixels, turned by `rotation`, form the output rectangle `out`.
// `input` is the size of the whole (unturned) input at the same scale.
Box outputBoxToInput(const Box& out, int rotation, Extent input);

// Where input pixel (x, y) lands in the output, for an input of size `input`.
inline void inputPixelToOutput(int rotation, Extent input, int32_t x, int32_t y, int32_t& ox,
                               int32_t& oy) {
    switch (rotation) {
        case 1:
            ox = input.height - 1 - y;
            oy = x;
            break;
        case 2:
            ox = input.width - 1 - x;
            oy = input.height - 1 - y;
            break;
        case 3:
            ox = y;
            oy = input.width - 1 - x;
            break;
        default:
            ox = x;
            oy = y;
            break;
    }
}

// Normalised output coordinates (u', v') to normalised input coordinates, and back.
void outputNormalizedToInput(int rotation, float& u, float& v);
void inputNormalizedToOutput(int rotation, float& u, float& v);

}  // namespace Qel::Engine::Internal
