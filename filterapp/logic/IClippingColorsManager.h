#pragma once

#include <boost/signals2/signal.hpp>

namespace kav::plugin::logic {

// Whether the output image marks clipped highlights and clipped shadows.
class IClippingColorsManager {
public:
    virtual ~IClippingColorsManager() = default;
    virtual void showClippingHighLights(bool show) = 0;
    virtual void showClippingShadows(bool show) = 0;
    // Clears both flags; `quiet` true suppresses the change signal.
    virtual void reset(bool quiet) = 0;

    boost::signals2::signal<void()> clippingOptionsUpdate;
};

}  // namespace kav::plugin::logic
