/*
 * Turns one row of float colours into output samples, then optionally counts them and paints the
 * clipped pixels. Counting and marking both work on the finished samples in the destination, so
 * they see clipping as the output has it, after any colour transform.
 */
#include "qelcorrectionengine/internal/RowEncoder.h"

#include "qelcorrectionengine/internal/ColorTransform.h"
#include "qelcorrectionengine/internal/HistogramCounts.h"

namespace Qel::Engine::Internal {

namespace {

// NaN and values outside 0..1 are clamped; the comparison order sends NaN to 0.
inline uint32_t quantize(float v, float max) {
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    // Adding a half before the cast rounds to nearest: 0.5 at 8 bits gives 127.5 + 0.5 = 128.
    return static_cast<uint32_t>(c * max + 0.5f);
}

template <class Sample>
void markClipping(Sample* rgb, int32_t pixels, uint32_t max, bool highlights, bool shadows) {
    const auto top = static_cast<Sample>(max);
    for (int32_t i = 0; i < pixels; ++i, rgb += 3) {
        const bool high = highlights && (rgb[0] == top || rgb[1] == top || rgb[2] == top);
        // Highlights win over shadows: with both marks on, (255, 0, 10) turns red. Both tests run
        // before any painting, so the zeros of a red mark are not taken for shadows.
        const bool low = !high && shadows && (rgb[0] == 0 || rgb[1] == 0 || rgb[2] == 0);
        if (high) {
            rgb[0] = top;
            rgb[1] = 0;
            rgb[2] = 0;
        }
        if (low) {
            rgb[0] = 0;
            rgb[1] = 0;
            rgb[2] = top;
        }
    }
}

}  // namespace

void RowEncoder::encode(const float* src, int32_t width, uint8_t* dst, HistogramCounts* counts,
                        std::vector<uint16_t>& wide) const {
    const std::size_t samples = static_cast<std::size_t>(width) * 3;
    auto* dst16 = reinterpret_cast<uint16_t*>(dst);
    if (m_encoding.transform) {
        // The transform takes 16-bit input whatever the output depth. It has to write samples of
        // the depth sixteenBit states, because the steps below read dst by that flag.
        wide.resize(samples);
        for (std::size_t i = 0; i < samples; ++i)
            wide[i] = static_cast<uint16_t>(quantize(src[i], 65535.0f));
        m_encoding.transform->apply(wide.data(), dst, width);
    } else if (m_encoding.sixteenBit) {
        for (std::size_t i = 0; i < samples; ++i)
            dst16[i] = static_cast<uint16_t>(quantize(src[i], 65535.0f));
    } else {
        for (std::size_t i = 0; i < samples; ++i)
            dst[i] = static_cast<uint8_t>(quantize(src[i], 255.0f));
    }
    if (counts) {
        if (m_encoding.sixteenBit)
            counts->addPixels16(dst16, width);
        else
            counts->addPixels8(dst, width);
    }
    if (m_encoding.markHighlights || m_encoding.markShadows) {
        if (m_encoding.sixteenBit)
            markClipping(dst16, width, 65535, m_encoding.markHighlights, m_encoding.markShadows);
        else
            markClipping(dst, width, 255, m_encoding.markHighlights, m_encoding.markShadows);
    }
}

}  // namespace Qel::Engine::Internal
