/*
 * Runs shell commands for tests and collects their output and exit code.
 */
#include "support/Commands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace qeltest {

CommandResult run(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    // The pipe is read to its end first, so that the child can't block on a full pipe while pclose
    // waits for it. A child ended by a signal reports -1.
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

void runTool(const std::string& command) {
    const CommandResult result = run(command);
    EXPECT_EQ(result.exitCode, 0) << command << "\n" << result.output;
}

// A quote inside closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quote(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

bool haveTool(const std::string& name) { return run("command -v " + quote(name)).exitCode == 0; }

}  // namespace qeltest
