#pragma once

#include <array>
#include <cstdint>

namespace Qel::Engine::Internal {

// Counts of the 8-bit output levels per channel, plus a luminance channel whose bin is
// round(0.2126 R + 0.7152 G + 0.0722 B). 16-bit output is counted at its nearest 8-bit level.
class HistogramCounts {
public:
    enum Channel { kRed = 0, kGreen = 1, kBlue = 2, kLuminance = 3 };

    void addPixels8(const uint8_t* rgb, int32_t pixels);
    void addPixels16(const uint16_t* rgb, int32_t pixels);
    void add(const HistogramCounts& other);

    const std::array<uint32_t, 256>& channel(Channel c) const { return m_bins[c]; }

    // The largest count over bins 1 to 254 of all four channels, at least 1. The two end bins
    // hold every clipped pixel and would flatten the rest of the graph.
    uint32_t peak() const;

private:
    void addPixel(uint32_t r, uint32_t g, uint32_t b);
    std::array<std::array<uint32_t, 256>, 4> m_bins{};
};

}  // namespace Qel::Engine::Internal
