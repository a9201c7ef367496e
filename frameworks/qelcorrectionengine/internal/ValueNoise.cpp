#include "qelcorrectionengine/internal/ValueNoise.h"

#include <cmath>
#include <vector>

namespace Qel::Engine::Internal {

namespace {

// The interpolation of smoothNoise between the corners a, b (row above) and c, d (row below).
inline float blend(float a, float b, float c, float d, float tx, float ty) {
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

inline float smoothed(float t) { return t * t * (3.0f - 2.0f * t); }

float smoothNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    const float a = latticeValue(ix, iy, seed), b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed), d = latticeValue(ix + 1, iy + 1, seed);
    return blend(a, b, c, d, smoothed(x - fx), smoothed(y - fy));
}

// smoothNoise of the points (xs[i], y), xs rising, with each lattice corner hashed once. Where the
// points use nearly every lattice column they span (a cell of a pixel or more), the two lattice
// rows are hashed over that span in one pass; where they skip columns, a corner is hashed when a
// point first needs it and taken over by the next point that shares it.
void smoothNoiseRow(const float* xs, int32_t count, float y, uint32_t seed, float* out) {
    const float fy = std::floor(y);
    const auto iy = static_cast<int32_t>(fy);
    const float ty = smoothed(y - fy);
    const auto first = static_cast<int32_t>(std::floor(xs[0]));
    const int32_t span = static_cast<int32_t>(std::floor(xs[count - 1])) - first + 2;
    if (span <= 2 * count + 2) {
        thread_local std::vector<float> above, below;
        above.resize(static_cast<std::size_t>(span));
        below.resize(static_cast<std::size_t>(span));
        for (int32_t k = 0; k < span; ++k) {
            above[static_cast<std::size_t>(k)] = latticeValue(first + k, iy, seed);
            below[static_cast<std::size_t>(k)] = latticeValue(first + k, iy + 1, seed);
        }
        for (int32_t i = 0; i < count; ++i) {
            const float fx = std::floor(xs[i]);
            const auto k = static_cast<std::size_t>(static_cast<int32_t>(fx) - first);
            out[i] =
                blend(above[k], above[k + 1], below[k], below[k + 1], smoothed(xs[i] - fx), ty);
        }
        return;
    }
    int32_t last = 0;
    float a = 0, b = 0, c = 0, d = 0;  // the corners of the cell at column `last`
    for (int32_t i = 0; i < count; ++i) {
        const float fx = std::floor(xs[i]);
        const auto ix = static_cast<int32_t>(fx);
        if (i == 0 || ix != last) {
            if (i > 0 && ix == last + 1) {
                a = b;
                c = d;
            } else {
                a = latticeValue(ix, iy, seed);
                c = latticeValue(ix, iy + 1, seed);
            }
            b = latticeValue(ix + 1, iy, seed);
            d = latticeValue(ix + 1, iy + 1, seed);
            last = ix;
        }
        out[i] = blend(a, b, c, d, smoothed(xs[i] - fx), ty);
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
