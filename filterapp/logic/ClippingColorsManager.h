/*
 * Holds two independent switches, both off at first, which injectClippingColorsOptions copies into
 * a parameter tree.
 */
#pragma once

#include "logic/IClippingColorsManager.h"
#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {

class ClippingColorsManager : public IClippingColorsManager {
public:
    void showClippingHighLights(bool show) override;
    void showClippingShadows(bool show) override;
    void reset(bool quiet) override;

    // Sets "ClippingHighlightActive" and "ClippingShadowActive" in the engine tree.
    void injectClippingColorsOptions(Qel::Dictionary& parameters) const;

private:
    // No lock guards these flags, so a write must not overlap a read on another thread.
    bool m_showHighlights = false;
    bool m_showShadows = false;
};

}  // namespace kav::plugin::logic
