#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kav::test {

// Runs `checks` in a forked child and returns what the child reported as wrong: the text
// `checks` returned, plus a note when the child did not end normally. Empty when all held.
// With `dropRoot` the child gives up root first, since permission bits mean nothing to root.
template <typename Checks>
std::string inChild(Checks checks, bool dropRoot = false) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string problems;
        if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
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

template <typename Checks>
std::string inUnprivilegedChild(Checks checks) {
    return inChild(checks, true);
}

}  // namespace kav::test
