/*
 * Supplies the slider keys, the luma-based tone steps and the warmth tables of the shared colour
 * model. The tone steps reduce a pixel to one luma, pass it through a chain of curves, and move
 * the pixel to the result.
 */
#include "qelcorrectionengine/internal/PalvexPixel.h"

#include <cmath>

#include "qelcorrectionengine/internal/PixelMath.h"

namespace Qel::Engine::Internal {

// The order must match the PalvexSlider values: readers store the value of name k at index k, and
// the steps fetch it by enumerator.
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
    // The curves start from a clamped luma, but y0 stays as measured, because moveLuma below needs
    // the pixel's actual starting luma. Sliders are divided by 100, so 50 acts as 0.5.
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
    // Zero warmth leaves the tables empty; the apply methods skip the warmth step then.
    if (m_warmth == 0.0f) return;
    const float factors[2] = {m_warmRed, m_warmBlue};
    // Capturing by reference is fine here because Lut1D calls the function only while it is being
    // constructed.
    for (std::size_t k = 0; k < 2; ++k)
        m_warmTables[k] =
            Lut1D([&](float v) { return tone.toEncoded(tone.toLinear(v) * factors[k]); });
}

}  // namespace Qel::Engine::Internal
