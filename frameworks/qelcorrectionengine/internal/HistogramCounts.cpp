/*
 * Tallies output pixels into four sets of 256 bins; 16-bit samples are first reduced to 8 bits,
 * and separate tallies can be merged by adding them.
 */
#include "qelcorrectionengine/internal/HistogramCounts.h"

#include <algorithm>

namespace Qel::Engine::Internal {

// Levels index the bins unchecked, so they must not exceed 255. The luminance weights sum to
// 10000, which puts white exactly in bin 255.
void HistogramCounts::addPixel(uint32_t r, uint32_t g, uint32_t b) {
    ++m_bins[kRed][r];
    ++m_bins[kGreen][g];
    ++m_bins[kBlue][b];
    // Weights scaled by 10000 so that the rounding is exact integer arithmetic (halves up).
    ++m_bins[kLuminance][(2126 * r + 7152 * g + 722 * b + 5000) / 10000];
}

void HistogramCounts::addPixels8(const uint8_t* rgb, int32_t pixels) {
    for (int32_t i = 0; i < pixels; ++i, rgb += 3) addPixel(rgb[0], rgb[1], rgb[2]);
}

void HistogramCounts::addPixels16(const uint16_t* rgb, int32_t pixels) {
    // Adding half the divisor rounds to nearest: 32768 becomes 128. The largest product, 65535 *
    // 255, still fits 32 bits.
    auto to8 = [](uint32_t v) { return (v * 255 + 32767) / 65535; };
    for (int32_t i = 0; i < pixels; ++i, rgb += 3) addPixel(to8(rgb[0]), to8(rgb[1]), to8(rgb[2]));
}

void HistogramCounts::add(const HistogramCounts& other) {
    for (std::size_t c = 0; c < m_bins.size(); ++c)
        for (std::size_t i = 0; i < 256; ++i) m_bins[c][i] += other.m_bins[c][i];
}

uint32_t HistogramCounts::peak() const {
    uint32_t peak = 1;
    for (const auto& bins : m_bins)
        peak = std::max(peak, *std::max_element(bins.begin() + 1, bins.end() - 1));
    return peak;
}

}  // namespace Qel::Engine::Internal
