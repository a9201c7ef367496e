#pragma once

// Value noise over full-resolution input coordinates: a hash of the lattice corners and a seed,
// smoothly interpolated, two octaves. The same position gives the same value in every tile and
// at every scale. Values are about -1..1 with zero mean.

#include <cstdint>

namespace Qel::Engine::Internal {

// `cell` is the lattice spacing in input pixels; `fineWeight` the share of the second octave
// (half the cell) in the sum.
float valueNoise(float x, float y, float cell, uint32_t seed, float fineWeight = 0.5f);
// valueNoise at the centres of `count` pixels of one row at `scale`, from column `firstColumn`
// (x = (firstColumn + i + 0.5) * 2^scale, as fullX gives them), all at height y: the same values,
// with each lattice corner hashed once for the row instead of once for every pixel that uses it.
void valueNoiseRow(int32_t firstColumn, int32_t count, unsigned scale, float y, float cell,
                   uint32_t seed, float fineWeight, float* out);
// A hash of an integer position and a seed, uniform in -1..1.
float latticeValue(int32_t x, int32_t y, uint32_t seed);

}  // namespace Qel::Engine::Internal
