#pragma once

#include <string>

#include "qelcorrectionengine/CorrectionMode.h"

namespace Qel {
class Dictionary;
}

namespace Qel::Engine::Internal {

// What the display-only keys of a parameter tree ask of a preview render. Full-size targets
// ignore these keys: their settings are always the defaults.
struct DisplaySettings {
    int rotation = 0;                // "OutputRotation", 0..3; other values count as 0
    bool convertForDisplay = false;  // previews are converted to the display profile
    std::string outputProfilePath;   // "OutputICCProfile"; empty means sRGB
    bool histogram = false;          // "HistogramActive"
    bool markHighlights = false;     // "ClippingHighlightActive"
    bool markShadows = false;        // "ClippingShadowActive"
};

DisplaySettings readDisplaySettings(const Dictionary& parameters, CorrectionMode mode);

}  // namespace Qel::Engine::Internal
