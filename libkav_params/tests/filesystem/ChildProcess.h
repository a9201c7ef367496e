#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kav::test {

// Runs `checks` in a forked child and returns what the child reported as wrong: the text
// `checks` returned, plus a note when the child did not end normally. Empty when all held.
// With `dropRoot` the child gives up root first, since permission bits mean nothing to root.
// A non-empty `folder` becomes the child's working folder before that, so that it reaches the
// files there by relative names even below a temporary folder that only root may enter.
template <typename Checks>
std::string inChild(Checks checks, bool dropRoot = false, const std::string& folder = {}) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string problems;
        if (!folder.empty() && chdir(folder.c_str()) != 0) {
            problems = "cannot enter " + folder;
        } else if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            problems = "cannot drop root privileges";
        } else if (dropRoot && geteuid() == 0) {
            problems = "still root";
        } else {
            problems = checks();
        }
        if (!problems.empty() && write(channel[1], problems.data(), problems.size()) < 0) {
            _exit(2);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string problems;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        problems.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problems += "child ended abnormally";
    }
    return problems;
}

// In `folder`, without root.
template <typename Checks>
std::string inUnprivilegedChild(const std::string& folder, Checks checks) {
    return inChild(checks, true, folder);
}

}  // namespace kav::test
