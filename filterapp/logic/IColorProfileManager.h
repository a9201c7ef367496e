#pragma once

#include <boost/signals2/signal.hpp>

namespace kav::plugin::logic {

// The display's colour profile, which every render for the screen carries.
class IColorProfileManager {
public:
    virtual ~IColorProfileManager() = default;
    // Stores the path of an ICC file (empty: no display profile, sRGB) and
    // emits `colorProfileUpdate`, even when the path is unchanged.
    virtual void setupColorProfile(const char* path) = 0;
    // Installs the profile of the display that shows the application window.
    virtual void setupColorProfileFromWindow(void* nativeView) = 0;

    boost::signals2::signal<void()> colorProfileUpdate;
};

}  // namespace kav::plugin::logic
