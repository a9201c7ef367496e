#pragma once

// Palvex's per-pixel adjustments, shared by the rendering stage and the colour-picker solver so
// that both use one and the same colour model.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/PixelMath.h"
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
// Steps after the structure: saturation, warmth, hue, channel gammas. Inline: it runs for every
// pixel of a render.
inline void palvexColor(float* rgb, const PalvexValues& v, const SourceToneCurve& tone) {
    const float saturation = v[kPalvexSaturation] / 100.0f;
    if (saturation != 0.0f) scaleChroma(rgb, 1.0f + saturation);

    const float warmth = v[kPalvexWarmth] / 100.0f;
    if (warmth != 0.0f) {
        const float y = luma(rgb);
        rgb[0] = tone.toEncoded(tone.toLinear(rgb[0]) * (1.0f + 0.15f * warmth));
        rgb[2] = tone.toEncoded(tone.toLinear(rgb[2]) * (1.0f - 0.15f * warmth));
        setLuma(rgb, y);
    }

    const float hue = v[kPalvexHue];
    if (hue != 0.0f) {
        const float y = luma(rgb);
        const float cb = rgb[2] - y, cr = rgb[0] - y;
        const float a = hue * 3.14159265f / 180.0f;
        const float ca = std::cos(a), sa = std::sin(a);
        const float cb2 = cb * ca - cr * sa, cr2 = cb * sa + cr * ca;
        rgb[0] = y + cr2;
        rgb[2] = y + cb2;
        rgb[1] = (y - kLumaR * rgb[0] - kLumaB * rgb[2]) / kLumaG;
        setLuma(rgb, y);
    }

    for (int c = 0; c < 3; ++c) {
        const float t = v[static_cast<std::size_t>(kPalvexRed + c)] / 100.0f;
        if (t != 0.0f) rgb[c] = std::pow(clamp01(rgb[c]), std::exp2(-0.5f * t));
    }
}

}  // namespace Qel::Engine::Internal
