/*
 * Tracks the ICC file that renders name as their output profile, and owns the temporary copy of
 * the display's own profile. A profile read from the screen is written to a file, which takes the
 * place of the previous one, and its path then goes through setupColorProfile, which stores it and
 * signals the change. One mutex guards both stored paths.
 */
#include "logic/ColorProfileManager.h"

#include <spdlog/spdlog.h>

#include <cstdarg>
#include <filesystem>

#include "logic/ScreenProfile.h"
#include "qelframework/Logging.h"

namespace kav::plugin::logic {

namespace {

// Display-profile problems go to the framework log, module "KAV4", level 1.
void reportColorProfileError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void reportColorProfileError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Qel::Logv("KAV4", Qel::kLogDebug, format, args);
    va_end(args);
}

}  // namespace

ColorProfileManager::~ColorProfileManager() { replaceScreenProfileFile({}); }

void ColorProfileManager::setupColorProfile(const char* path) {
    {
        // The lock ends before the signal fires: a slot that calls injectColorProfile or
        // getColorProfilePath takes this same non-recursive mutex and would deadlock.
        std::lock_guard lock(m_mutex);
        m_profilePath = path != nullptr ? path : "";
    }
    colorProfileUpdate();
}

void ColorProfileManager::setupColorProfileFromWindow(void* /*nativeView*/) {
    std::string why;
    const auto profile = readScreenProfile(why);
    if (!profile) {
        spdlog::debug("No display colour profile ({}); rendering for sRGB", why);
        replaceScreenProfileFile({});
        setupColorProfile("");
        return;
    }
    const auto path = writeScreenProfileFile(*profile);
    if (!path) {
        std::error_code ignored;
        const std::string folder = std::filesystem::temp_directory_path(ignored).string();
        reportColorProfileError("%s:%d - unable to write ICC profile at %s", __FILE__, __LINE__,
                                folder.c_str());
        // The earlier path and file stay in use, and no signal is sent.
        return;
    }
    replaceScreenProfileFile(*path);
    setupColorProfile(path->c_str());
}

void ColorProfileManager::replaceScreenProfileFile(const std::string& newFile) {
    std::string oldFile;
    {
        // Only the swap of names needs the lock; the old file is deleted after it, so readers do
        // not wait for the disk.
        std::lock_guard lock(m_mutex);
        oldFile = std::exchange(m_screenProfileFile, newFile);
    }
    if (!oldFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(oldFile, ignored);
    }
}

void ColorProfileManager::injectColorProfile(Qel::Dictionary& parameters) const {
    std::lock_guard lock(m_mutex);
    // With no stored path the key is left untouched, so a value already in the tree survives.
    if (!m_profilePath.empty()) {
        parameters.SetValueForKey("OutputICCProfile", Qel::Value(m_profilePath));
    }
}

std::string ColorProfileManager::getColorProfilePath() const {
    std::lock_guard lock(m_mutex);
    return m_profilePath;
}

}  // namespace kav::plugin::logic
