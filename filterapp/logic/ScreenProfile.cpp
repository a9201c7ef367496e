/*
 * Fetches the display's ICC profile from the X server over XCB, and stores such bytes in a new
 * temporary file. The read goes through connection, screen, atom and property in turn, each
 * needing the one before; a failure at any of them fills `why` and returns nothing. The two public
 * functions share no state.
 */
#include "logic/ScreenProfile.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "logic/SiblingFile.h"

namespace kav::plugin::logic {

namespace {

// Profiles are a few kilobytes to a few megabytes; the property is read in
// 32-bit units.
constexpr uint32_t kMaximumProfileWords = 16U * 1024U * 1024U / 4U;

// XCB replies are allocated with malloc and belong to the caller, so they are released with free,
// on early returns too.
template <class T>
using CPtr = std::unique_ptr<T, decltype(&std::free)>;

// The process id separates running processes, and the counter separates two calls of one process
// that read the same clock tick.
std::string uniqueName() {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::to_string(::getpid()) + "-" + std::to_string(now) + "-" + std::to_string(counter++);
}

}  // namespace

std::optional<std::vector<unsigned char>> readScreenProfile(std::string& why) {
    if (std::getenv("DISPLAY") == nullptr) {
        why = "DISPLAY is not set";
        return std::nullopt;
    }
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), xcb_disconnect);
    // xcb_connect returns a connection object even when it fails, so this check, not a null test,
    // finds the failure.
    if (xcb_connection_has_error(connection.get()) != 0) {
        why = "the X server cannot be reached";
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The number comes from DISPLAY: for ":0.1" it is 1, and the iterator moves one step, to the
    // second screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        why = "the X server has no such screen";
        return std::nullopt;
    }
    // The 1 passed to xcb_intern_atom asks only for an existing atom, so looking does not create
    // the name on the server; sizeof minus 1 leaves out the terminating zero.
    const char kAtomName[] = "_ICC_PROFILE";
    CPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection.get(),
            xcb_intern_atom(connection.get(), 1, sizeof(kAtomName) - 1, kAtomName), nullptr),
        std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        why = "the root window has no _ICC_PROFILE property";
        return std::nullopt;
    }
    CPtr<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, screens.data->root, atom->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kMaximumProfileWords),
                               nullptr),
        std::free);
    if (!property || property->format != 8 || xcb_get_property_value_length(property.get()) <= 0) {
        why = "the root window has no _ICC_PROFILE property";
        return std::nullopt;
    }
    const auto* bytes = static_cast<const unsigned char*>(xcb_get_property_value(property.get()));
    return std::vector<unsigned char>(bytes, bytes + xcb_get_property_value_length(property.get()));
}

std::optional<std::string> writeScreenProfileFile(const std::vector<unsigned char>& profile) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    const std::string path = (folder / (uniqueName() + "-CurrentScreenProfile.icc")).string();
    const bool written = writeThroughSiblingFile(path, [&profile](const std::string& temporary) {
        std::ofstream out = openSiblingFile(temporary);
        out.write(reinterpret_cast<const char*>(profile.data()),
                  static_cast<std::streamsize>(profile.size()));
        // Closing flushes the stream's buffer, so a late write error shows in good() and the
        // target is not replaced.
        out.close();
        return out.good();
    });
    return written ? std::optional<std::string>(path) : std::nullopt;
}

}  // namespace kav::plugin::logic
