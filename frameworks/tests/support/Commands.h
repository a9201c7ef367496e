#pragma once
// Runs an independent command-line tool and captures what it prints.

#include <string>

namespace qeltest {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs `command` through the shell. Arguments must be quoted by the caller
// (use quote()).
CommandResult run(const std::string& command);
std::string quote(const std::string& argument);
// Runs `command`, which must succeed: a failure fails the test, naming the command and what it
// printed.
void runTool(const std::string& command);
// True when the tool is on the PATH.
bool haveTool(const std::string& name);

}  // namespace qeltest
