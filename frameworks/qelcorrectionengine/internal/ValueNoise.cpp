#include "qelcorrectionengine/internal/ValueNoise.h"

#include <cmath>
#include <vector>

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

// smoothNoise of the points (xs[i], y), xs rising: the lattice rows above and below y are hashed
// once over the columns the points span.
void smoothNoiseRow(const float* xs, int32_t count, float y, uint32_t seed, float* out) {
    thread_local std::vector<float> above, below;
    const float fy = std::floor(y);
    const auto iy = static_cast<int32_t>(fy);
    float ty = y - fy;
    ty = ty * ty * (3.0f - 2.0f * ty);
    const auto first = static_cast<int32_t>(std::floor(xs[0]));
    const auto columns =
        static_cast<std::size_t>(static_cast<int32_t>(std::floor(xs[count - 1])) - first + 2);
    above.resize(columns);
    below.resize(columns);
    for (std::size_t k = 0; k < columns; ++k) {
        above[k] = latticeValue(first + static_cast<int32_t>(k), iy, seed);
        below[k] = latticeValue(first + static_cast<int32_t>(k), iy + 1, seed);
    }
    for (int32_t i = 0; i < count; ++i) {
        const float fx = std::floor(xs[i]);
        const auto k = static_cast<std::size_t>(static_cast<int32_t>(fx) - first);
        float tx = xs[i] - fx;
        tx = tx * tx * (3.0f - 2.0f * tx);
        const float a = above[k], b = above[k + 1];
        const float c = below[k], d = below[k + 1];
        out[i] = (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }
}

}  // namespace

void valueNoiseRow(int32_t firstColumn, int32_t count, unsigned scale, float y, float cell,
                   uint32_t seed, float fineWeight, float* out) {
    if (count <= 0) return;
    thread_local std::vector<float> xs, coarse, fine;
    xs.resize(static_cast<std::size_t>(count));
    coarse.resize(xs.size());
    fine.resize(xs.size());
    const auto unit = static_cast<float>(1u << scale);
    for (int32_t i = 0; i < count; ++i)
        xs[static_cast<std::size_t>(i)] =
            (static_cast<float>(firstColumn + i) + 0.5f) * unit / cell;
    smoothNoiseRow(xs.data(), count, y / cell, seed, coarse.data());
    for (int32_t i = 0; i < count; ++i) {
        const float x = (static_cast<float>(firstColumn + i) + 0.5f) * unit;
        xs[static_cast<std::size_t>(i)] = 2.0f * x / cell + 17.3f;
    }
    smoothNoiseRow(xs.data(), count, 2.0f * y / cell + 5.1f, seed ^ 0x9e3779b9u, fine.data());
    for (std::size_t i = 0; i < xs.size(); ++i)
        out[i] = 1.6f * ((1.0f - fineWeight) * coarse[i] + fineWeight * fine[i]);
}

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
