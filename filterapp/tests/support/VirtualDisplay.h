#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace kavtest {

// An X server of the test's own (Xvfb) on a display number that nobody else uses: Xvfb picks a
// free number itself and reports it once it accepts connections; with `windowManager`, openbox
// manages its windows as a user's desktop does. Both are stopped with the object.
class VirtualDisplay {
public:
    // `screen` is Xvfb's screen geometry ("<width>x<height>x<depth>").
    explicit VirtualDisplay(const std::string& screen = "64x64x24", bool windowManager = false);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Whether the server runs and accepts connections (false without Xvfb on the machine) and,
    // when one was asked for, the window manager manages its windows.
    bool reachable() const;
    // The display name (":<number>"), empty when the server did not start.
    const std::string& name() const { return display; }

private:
    void startWindowManager();

    std::string display;
    pid_t pid = -1;
    pid_t windowManagerPid = -1;
    bool managed = true;
};

// Chooses the Qt platform of a test's windows before the application object exists: Qt's
// offscreen platform, or xcb on an X server of the test's own, started in `display` with the
// screen geometry `screen` (and openbox with `windowManager`). False when xcb was asked for and
// no X server could be started.
bool chooseQtPlatform(bool xcb, std::optional<VirtualDisplay>& display, const std::string& screen,
                      bool windowManager = false);

}  // namespace kavtest
