#include "qelcorrectionengine/internal/PalvexPixel.h"

#include <cmath>

#include "qelcorrectionengine/internal/PixelMath.h"

namespace Qel::Engine::Internal {

const std::vector<std::string>& palvexSliderNames() {
    static const std::vector<std::string> names{"PalvexBrightness",
                                                "PalvexContrast",
                                                "PalvexSaturation",
                                                "PalvexStructure",
                                                "PalvexShadow",
                                                "PalvexWarmth",
                                                "PalvexHue",
                                                "PalvexRed",
                                                "PalvexGreen",
                                                "PalvexBlue",
                                                "LightingV3Highlights",
                                                "LightingV3MidTones",
                                                "LightingV3Shadows",
                                                "LightingV3BlackPoint"};
    return names;
}

void palvexTone(float* rgb, const PalvexValues& v, float pivot, bool selectiveTones) {
    const float y0 = luma(rgb);
    float y = brightnessCurve(clamp01(y0), v[kPalvexBrightness] / 100.0f);
    y = contrastCurve(y, v[kPalvexContrast] / 100.0f, pivot, 8.0f);
    y = shadowCurve(y, v[kPalvexShadow] / 100.0f);
    if (selectiveTones) {
        y = toneZones(y, v[kPalvexHighlights] / 100.0f, v[kPalvexMidTones] / 100.0f,
                      v[kPalvexShadows] / 100.0f);
        y = blackPointCurve(y, v[kPalvexBlackPoint] / 100.0f);
    }
    moveLuma(rgb[0], rgb[1], rgb[2], y0, y);
}

void PalvexColor::tabulateWarmth(const SourceToneCurve& tone) {
    if (m_warmth == 0.0f) return;
    const float factors[2] = {m_warmRed, m_warmBlue};
    for (std::size_t k = 0; k < 2; ++k)
        m_warmTables[k] =
            Lut1D([&](float v) { return tone.toEncoded(tone.toLinear(v) * factors[k]); });
}

void PalvexColor::apply(PixelRun& run, const SourceToneCurve& tone) const {
    // The slider values are copied out first: the compiler cannot tell the run's stores from
    // writes to this object's members, and would otherwise reload them in every loop.
    const int32_t n = run.length;
    const float saturation = 1.0f + m_saturation, cos = m_cos, sin = m_sin;
    if (m_saturation != 0.0f)
        for (int32_t i = 0; i < n; ++i) scaleChroma(run.r[i], run.g[i], run.b[i], saturation);
    if (m_warmth != 0.0f) {
        for (int32_t i = 0; i < n; ++i) run.first[i] = luma(run.r[i], run.g[i], run.b[i]);
        for (int32_t i = 0; i < n; ++i) warm(run.r[i], run.b[i], tone);
        for (int32_t i = 0; i < n; ++i) setLuma(run.r[i], run.g[i], run.b[i], run.first[i]);
    }
    if (m_hue != 0.0f)
        for (int32_t i = 0; i < n; ++i) turnHue(run.r[i], run.g[i], run.b[i], cos, sin);
    float* channels[3] = {run.r, run.g, run.b};
    for (std::size_t c = 0; c < 3; ++c) {
        if (m_gamma[c] == 0.0f) continue;
        const float power = m_power[c];
        float* v = channels[c];
        for (int32_t i = 0; i < n; ++i) v[i] = std::pow(clamp01(v[i]), power);
    }
}

}  // namespace Qel::Engine::Internal
