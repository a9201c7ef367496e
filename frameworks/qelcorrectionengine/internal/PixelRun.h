#pragma once

// A run of pixels with their channels in separate arrays, so that a step applied to every pixel
// of the run is a plain loop the compiler vectorises. Stages copy a piece of a row in, run their
// steps one after the other over it (`runSteps`), and copy it back.

#include <algorithm>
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

// Whether the processor runs AVX2, asked once. The choice is made at the first call rather than
// by the loader (an ifunc resolver would run before a sanitizer's run time is ready).
inline bool hasAvx2() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}

template <class Steps>
__attribute__((target("avx2"))) void runStepsAvx2(const Steps& steps, PixelRun& run) {
    steps(run);
}
template <class Steps>
void runStepsBase(const Steps& steps, PixelRun& run) {
    steps(run);
}

// Calls `steps(run)` compiled for AVX2 (eight floats a vector) when the processor has it and
// for the base instruction set otherwise. Both give the same results: neither contracts a
// multiply and an add. `steps` and what it calls must be inlined into both (always_inline).
template <class Steps>
void runSteps(const Steps& steps, PixelRun& run) {
    hasAvx2() ? runStepsAvx2(steps, run) : runStepsBase(steps, run);
}

// Runs `steps(run, i)` over the `width` interleaved RGB pixels of `row`, a run at a time, `i`
// being the run's first pixel in the row, through `runSteps` (`steps` must be always_inline).
template <class Steps>
void forEachRun(float* row, int32_t width, PixelRun& run, const Steps& steps) {
    for (int32_t i = 0; i < width; i += PixelRun::kLength) {
        run.load(row + 3 * i, std::min(PixelRun::kLength, width - i));
        runSteps(
            [&](PixelRun & r) __attribute__((always_inline)) { steps(r, i); }, run);
        run.store(row + 3 * i);
    }
}

}  // namespace Qel::Engine::Internal
