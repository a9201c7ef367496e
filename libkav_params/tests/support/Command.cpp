/*
 * Runs a command through popen, reading its output to the end before pclose collects the status.
 */
#include "support/Command.h"

#include <sys/wait.h>

#include <cstdio>

namespace kav::test {

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        result.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    // A command ended by a signal has no exit status and gives -1 too.
    result.exitCode = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kav::test
