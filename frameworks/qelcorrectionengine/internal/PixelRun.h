#pragma once

// A run of pixels with their channels in separate arrays, so that a step applied to every pixel
// of the run is a plain loop the compiler vectorises. Stages copy a piece of a row in, run their
// steps one after the other over it, and copy it back.

#include <cstdint>

namespace Qel::Engine::Internal {

struct PixelRun {
    static constexpr int32_t kLength = 256;

    // Copies `count` (at most kLength) interleaved RGB pixels in.
    void load(const float* rgb, int32_t count) {
        length = count;
        for (int32_t i = 0; i < count; ++i) {
            r[i] = rgb[3 * i];
            g[i] = rgb[3 * i + 1];
            b[i] = rgb[3 * i + 2];
        }
    }
    void store(float* rgb) const {
        for (int32_t i = 0; i < length; ++i) {
            rgb[3 * i] = r[i];
            rgb[3 * i + 1] = g[i];
            rgb[3 * i + 2] = b[i];
        }
    }

    int32_t length = 0;
    float r[kLength], g[kLength], b[kLength];
    // Room for per-pixel values a step works out before it changes the channels.
    float first[kLength], second[kLength];
};

}  // namespace Qel::Engine::Internal
