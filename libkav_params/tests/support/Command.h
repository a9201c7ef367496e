#pragma once
// Runs a shell command for checks by tools independent of the library
// (tiffdump, exiftool, getconf, stat, ...).

#include <string>

namespace kav::test {

struct CommandResult {
    int exitCode = -1;   // -1 when the command could not be started
    std::string output;  // its standard output
};

CommandResult runCommand(const std::string& command);

// Standard output only, whatever the exit code.
inline std::string commandOutput(const std::string& command) { return runCommand(command).output; }

// The path in single quotes for the shell (test folders hold no quotes).
inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace kav::test
