#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qel::Engine::Internal {

class ColorTransform;
class HistogramCounts;

// How a render turns working colours into output samples: quantised to 8 or 16 bits, or
// converted by a colour transform; counted for the histogram before the clipping marks
// (channels at full scale painted red, at zero blue).
struct OutputEncoding {
    bool sixteenBit = false;
    const ColorTransform* transform = nullptr;
    bool markHighlights = false;
    bool markShadows = false;
};

class RowEncoder {
public:
    explicit RowEncoder(const OutputEncoding& encoding) : m_encoding(encoding) {}
    // Bytes of one output pixel.
    std::size_t pixelBytes() const { return m_encoding.sixteenBit ? 6 : 3; }
    // Encodes `width` pixels of `src` into `dst`, counting them into `counts` when given.
    // `wide` is scratch the thread keeps between calls.
    void encode(const float* src, int32_t width, uint8_t* dst, HistogramCounts* counts,
                std::vector<uint16_t>& wide) const;

private:
    OutputEncoding m_encoding;
};

}  // namespace Qel::Engine::Internal
