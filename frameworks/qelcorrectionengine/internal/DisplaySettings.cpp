/*
 * Extracts the display-only options from a parameter tree. Any mode but preview gets the defaults
 * at once, without the tree being read, so such keys can't alter a full-size result.
 */
#include "qelcorrectionengine/internal/DisplaySettings.h"

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

namespace {
bool flag(const Dictionary& parameters, const char* key) {
    bool ok = false;
    const bool value = parameters.GetValueForKey(key).AsBool(&ok);
    // A key that is missing or not convertible to a boolean counts as off.
    return ok && value;
}
}  // namespace

DisplaySettings readDisplaySettings(const Dictionary& parameters, CorrectionMode mode) {
    DisplaySettings settings;
    if (mode != kCorrectionModePreview) return settings;
    settings.convertForDisplay = true;
    bool ok = false;
    const int rotation = parameters.GetValueForKey("OutputRotation").AsInt(&ok);
    // Falls back to no rotation when the value isn't a number.
    settings.rotation = ok ? normalizedRotation(rotation) : 0;
    settings.outputProfilePath = parameters.GetValueForKey("OutputICCProfile").AsString();
    settings.histogram = flag(parameters, "HistogramActive");
    settings.markHighlights = flag(parameters, "ClippingHighlightActive");
    settings.markShadows = flag(parameters, "ClippingShadowActive");
    return settings;
}

}  // namespace Qel::Engine::Internal
