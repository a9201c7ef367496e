#include "qelcorrectionengine/internal/ValueNoise.h"

#include <cmath>

namespace Qel::Engine::Internal {

namespace {

float smoothNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

float latticeValue(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x7fffff) - 1.0f;
}

float valueNoise(float x, float y, float cell, uint32_t seed, float fineWeight) {
    const float coarse = smoothNoise(x / cell, y / cell, seed);
    const float fine =
        smoothNoise(2.0f * x / cell + 17.3f, 2.0f * y / cell + 5.1f, seed ^ 0x9e3779b9u);
    // Interpolated value noise has a smaller spread than its lattice values; 1.6 restores about
    // unit amplitude.
    return 1.6f * ((1.0f - fineWeight) * coarse + fineWeight * fine);
}

}  // namespace Qel::Engine::Internal
