#pragma once

// Palvex's per-pixel adjustments, shared by the rendering stage and the colour-picker solver so
// that both use one and the same colour model.

#include <array>
#include <string>
#include <vector>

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
// Steps after the structure: saturation, warmth, hue, channel gammas.
void palvexColor(float* rgb, const PalvexValues& v, const SourceToneCurve& tone);

}  // namespace Qel::Engine::Internal
