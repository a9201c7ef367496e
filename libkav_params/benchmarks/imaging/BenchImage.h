/*
 * Gives the benchmarks a common image size and a generator of sample data that starts from a fixed
 * seed, so repeated calls with the same arguments yield the same input.
 */
#pragma once
// The benchmark image: 4096 x 4096 pixels filled with a reproducible pattern.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace kav::bench {

inline constexpr std::size_t kSide = 4096;
inline constexpr std::size_t kPixels = kSide * kSide;

template <typename T>
std::vector<T> randomSamples(std::size_t count, T low, T high) {
    std::mt19937 random(12345);
    std::vector<T> samples(count);
    if constexpr (std::is_floating_point_v<T>) {
        std::uniform_real_distribution<T> dist(low, high);
        for (T& s : samples) s = dist(random);
    } else {
        // Drawn as 32-bit values because the standard distribution does not support 8-bit types.
        // Both bounds are included here, while the floating-point branch leaves out the upper one.
        std::uniform_int_distribution<std::uint32_t> dist(low, high);
        for (T& s : samples) s = static_cast<T>(dist(random));
    }
    return samples;
}

}  // namespace kav::bench
