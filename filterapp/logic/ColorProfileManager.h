#pragma once

#include <mutex>
#include <string>

#include "logic/IColorProfileManager.h"
#include "qelframework/Dictionary.h"

namespace kav::plugin::logic {

class ColorProfileManager : public IColorProfileManager {
public:
    ColorProfileManager() = default;
    ColorProfileManager(const ColorProfileManager&) = delete;
    ColorProfileManager& operator=(const ColorProfileManager&) = delete;
    // Removes the display-profile file that it wrote itself.
    ~ColorProfileManager() override;

    void setupColorProfile(const char* path) override;
    // On X11 the display profile is the root window's "_ICC_PROFILE" property
    // of the display named by DISPLAY (the view pointer is not needed). It is
    // written to a new file in the temporary folder, which replaces (and
    // removes) the file of the previous call. Without X11 or without the
    // property the display is taken as sRGB.
    void setupColorProfileFromWindow(void* nativeView) override;

    // Sets "OutputICCProfile" to the stored path, when there is one.
    void injectColorProfile(Qel::Dictionary& parameters) const;
    std::string getColorProfilePath() const;

private:
    void replaceScreenProfileFile(const std::string& newFile);

    mutable std::mutex m_mutex;
    std::string m_profilePath;
    std::string m_screenProfileFile;  // written by setupColorProfileFromWindow
};

}  // namespace kav::plugin::logic
