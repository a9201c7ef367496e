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

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen) {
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
}

VirtualDisplay::~VirtualDisplay() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

bool VirtualDisplay::reachable() const {
    if (pid <= 0 || display.empty()) return false;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

bool chooseQtPlatform(bool xcb, std::optional<VirtualDisplay>& display, const std::string& screen) {
    if (!xcb) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return true;
    }
    display.emplace(screen);
    if (!display->reachable()) return false;
    ::setenv("DISPLAY", display->name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

}  // namespace kavtest
