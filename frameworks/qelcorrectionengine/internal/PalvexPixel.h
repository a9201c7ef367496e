#pragma once

// Palvex's per-pixel adjustments, shared by the rendering stage and the colour-picker solver so
// that both use one and the same colour model.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelcorrectionengine/internal/PixelRun.h"
#include "qelcorrectionengine/internal/ToneCurves.h"

namespace Qel::Engine::Internal {

// The sliders a control point can carry, in this order. Values are the slider values
// (-100..100, hue in degrees).
enum PalvexSlider {
    kPalvexBrightness,
    kPalvexContrast,
    kPalvexSaturation,
    kPalvexStructure,
    kPalvexShadow,
    kPalvexWarmth,
    kPalvexHue,
    kPalvexRed,
    kPalvexGreen,
    kPalvexBlue,
    kPalvexHighlights,
    kPalvexMidTones,
    kPalvexShadows,
    kPalvexBlackPoint,
    kPalvexSliderCount
};
using PalvexValues = std::array<float, kPalvexSliderCount>;
const std::vector<std::string>& palvexSliderNames();

// Steps before the structure: brightness, contrast around `pivot`, shadows, selective tones
// (when `selectiveTones`) and the black point, on luma.
void palvexTone(float* rgb, const PalvexValues& v, float pivot, bool selectiveTones);

// The structure step of strength `t` (-1..1): the luma `y` after the tone steps moves away from
// its blurred surroundings `around`, most in the mid tones.
inline void palvexStructure(float& r, float& g, float& b, float y, float around, float t) {
    setLuma(r, g, b, y + 1.5f * t * (y - around) * 4.0f * y * (1.0f - y));
}

// Steps after the structure: saturation, warmth, hue, channel gammas, with what the slider
// values make of them worked out once; `apply` runs for every pixel of a render.
class PalvexColor {
public:
    explicit PalvexColor(const PalvexValues& v)
        : m_saturation(v[kPalvexSaturation] / 100.0f), m_warmth(v[kPalvexWarmth] / 100.0f) {
        m_warmRed = 1.0f + 0.15f * m_warmth;
        m_warmBlue = 1.0f - 0.15f * m_warmth;
        m_hue = v[kPalvexHue];
        if (m_hue != 0.0f) {
            const float a = m_hue * 3.14159265f / 180.0f;
            m_cos = std::cos(a);
            m_sin = std::sin(a);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            m_gamma[c] = v[kPalvexRed + c] / 100.0f;
            if (m_gamma[c] != 0.0f) m_power[c] = std::exp2(-0.5f * m_gamma[c]);
        }
    }

    void apply(float* rgb, const SourceToneCurve& tone) const {
        float &r = rgb[0], &g = rgb[1], &b = rgb[2];
        if (m_saturation != 0.0f) scaleChroma(r, g, b, 1.0f + m_saturation);
        if (m_warmth != 0.0f) {
            const float y = luma(r, g, b);
            warm(r, b, tone);
            setLuma(r, g, b, y);
        }
        if (m_hue != 0.0f) turnHue(r, g, b, m_cos, m_sin);
        for (std::size_t c = 0; c < 3; ++c)
            if (m_gamma[c] != 0.0f) rgb[c] = std::pow(clamp01(rgb[c]), m_power[c]);
    }
    // The same steps for every pixel of `run`, each step over the whole run; inlined into the
    // caller's `runSteps`.
    __attribute__((always_inline)) void apply(PixelRun& run, const SourceToneCurve& tone) const;
    // For a colour that many pixels share: folds the warmth and `tone` into one table for red
    // and one for blue, a lookup each in place of two.
    void tabulateWarmth(const SourceToneCurve& tone);

private:
    // Warmth in linear light: red up and blue down (or the reverse).
    void warm(float& r, float& b, const SourceToneCurve& tone) const {
        if (!m_warmTables[0].empty()) {
            r = m_warmTables[0](r);
            b = m_warmTables[1](b);
            return;
        }
        r = tone.toEncoded(tone.toLinear(r) * m_warmRed);
        b = tone.toEncoded(tone.toLinear(b) * m_warmBlue);
    }
    // Turns the chroma (B - Y, R - Y) by the angle of cosine `cos` and sine `sin`, keeping luma.
    static void turnHue(float& r, float& g, float& b, float cos, float sin) {
        const float y = luma(r, g, b);
        const float cb = b - y, cr = r - y;
        const float cb2 = cb * cos - cr * sin, cr2 = cb * sin + cr * cos;
        r = y + cr2;
        b = y + cb2;
        g = (y - kLumaR * r - kLumaB * b) / kLumaG;
        setLuma(r, g, b, y);
    }

    float m_saturation, m_warmth, m_warmRed = 1, m_warmBlue = 1;
    float m_hue = 0, m_cos = 1, m_sin = 0;
    float m_gamma[3] = {0, 0, 0}, m_power[3] = {1, 1, 1};
    Lut1D m_warmTables[2];  // red and blue, when tabulated
};

inline void PalvexColor::apply(PixelRun& run, const SourceToneCurve& tone) const {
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

inline void palvexColor(float* rgb, const PalvexValues& v, const SourceToneCurve& tone) {
    PalvexColor(v).apply(rgb, tone);
}

}  // namespace Qel::Engine::Internal
