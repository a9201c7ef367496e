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

}  // namespace Qel::Engine::Internal
