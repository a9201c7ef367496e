#pragma once
// Deterministic test pixels and comparisons.

#include <cstdint>

#include "qelframework/Image.h"
#include "qelframework/PixelData.h"

namespace qeltest {

// A smooth gradient with some texture, 8 or 16 bits (sample type 1 or 4).
Qel::PixelData* makeGradient(int width, int height, int sampleType);
// Wraps makeGradient in a new image (+1).
Qel::Image* makeGradientImage(int width, int height, int sampleType);

// True when both buffers have the same size, type and samples.
bool samePixels(const Qel::PixelData& a, const Qel::PixelData& b);
// Peak signal-to-noise ratio of two 8-bit buffers of the same size, in dB.
double psnr8(const Qel::PixelData& a, const Qel::PixelData& b);
// One sample, as stored.
uint32_t sampleAt(const Qel::PixelData& p, int x, int y, int channel);

}  // namespace qeltest
