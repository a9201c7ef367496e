/*
 * Keeps two clipping flags and copies them into the engine parameters on request; a setter signals
 * even when the value is unchanged.
 */
#include "logic/ClippingColorsManager.h"

namespace kav::plugin::logic {

void ClippingColorsManager::showClippingHighLights(bool show) {
    m_showHighlights = show;
    clippingOptionsUpdate();
}

void ClippingColorsManager::showClippingShadows(bool show) {
    m_showShadows = show;
    clippingOptionsUpdate();
}

void ClippingColorsManager::reset(bool quiet) {
    m_showHighlights = false;
    m_showShadows = false;
    // Both flags are already cleared here, so slots see the final state and get one signal, not
    // two.
    if (!quiet) {
        clippingOptionsUpdate();
    }
}

void ClippingColorsManager::injectClippingColorsOptions(Qel::Dictionary& parameters) const {
    parameters.SetValueForKey("ClippingHighlightActive", Qel::Value(m_showHighlights));
    parameters.SetValueForKey("ClippingShadowActive", Qel::Value(m_showShadows));
}

}  // namespace kav::plugin::logic
