#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kavtest {

struct ProgramResult {
    int status = -1;     // the exit status (0-255), or 128 + the signal that ended it
    std::string output;  // standard output and standard error, interleaved
};

// Runs a program with its arguments in the test's environment and waits for it to end. A
// non-zero `addressSpaceLimit` caps the program's address space (RLIMIT_AS) at that many bytes.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::size_t addressSpaceLimit = 0);

// Runs a shell command; its standard output and standard error, and its exit status in
// `status`.
std::string runTool(const std::string& command, int* status = nullptr);

}  // namespace kavtest
