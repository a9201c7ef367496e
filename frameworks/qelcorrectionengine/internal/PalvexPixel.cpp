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
    if (y != y0) setLuma(rgb, y);
}

void palvexColor(float* rgb, const PalvexValues& v, const SourceToneCurve& tone) {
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
