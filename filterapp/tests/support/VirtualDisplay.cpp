#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <sstream>

namespace kavtest {

namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Whether a window manager following the common conventions runs on the display: it names its
// check window on the root window.
bool windowManaged(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool found = false;
    if (xcb_connection_has_error(connection) == 0) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root =
                xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            found = property && xcb_get_property_value_length(property) > 0;
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return found;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen, bool windowManager) {
    if (!onPath("Xvfb")) return;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        // The server ends with the test, even one that is killed, and keeps nothing of the
        // test's output streams open.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(pipeEnds[1]);
        // -noreset: what a test sets on the server survives the test's own connections.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                 "-screen", "0", screen.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipeEnds[0]);
    if (!number.empty()) display = ":" + number;
    if (windowManager && !display.empty()) startWindowManager();
}

void VirtualDisplay::startWindowManager() {
    managed = false;
    if (!onPath("openbox")) return;
    windowManagerPid = ::fork();
    if (windowManagerPid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::setenv("DISPLAY", display.c_str(), 1);
        // The window manager belongs to the desktop, not to the test's home: it takes its theme
        // and settings from the system's folders (it ends when it finds no theme).
        ::unsetenv("XDG_DATA_DIRS");
        ::unsetenv("XDG_CONFIG_DIRS");
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until it manages the display; a window shown before would be placed without it.
    for (int tries = 0; tries < 300 && !managed; ++tries) {
        managed = windowManaged(display);
        if (!managed) ::usleep(100 * 1000);
    }
}

VirtualDisplay::~VirtualDisplay() {
    if (windowManagerPid > 0) {
        ::kill(windowManagerPid, SIGTERM);
        ::waitpid(windowManagerPid, nullptr, 0);
    }
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

bool VirtualDisplay::reachable() const {
    if (pid <= 0 || display.empty() || !managed) return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

bool chooseQtPlatform(bool xcb, std::optional<VirtualDisplay>& display, const std::string& screen,
                      bool windowManager) {
    if (!xcb) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }
    display.emplace(screen, windowManager);
    if (!display->reachable()) return false;
    ::setenv("DISPLAY", display->name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

}  // namespace kavtest
