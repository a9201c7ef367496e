#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "memory/SystemMem.h"

namespace kav::memory {
namespace {

// Output of a shell command: the figures are checked against the system's
// own tools rather than the calls the library makes.
std::string commandOutput(const char* command) {
    std::string output;
    FILE* pipe = popen(command, "r");
    if (!pipe) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    pclose(pipe);
    return output;
}

TEST(SystemMem, FiguresAgreeWithTheSystemTools) {
    EXPECT_EQ(std::to_string(SystemMem::GetPageSize()) + "\n", commandOutput("getconf PAGESIZE"));
    const uint64_t total = SystemMem::GetTotalPhysicalMemorySize();
    EXPECT_EQ(std::to_string(total) + "\n", commandOutput("free -b | awk '/^Mem:/ {print $2}'"));
    const uint64_t available = SystemMem::GetAvailablePhysicalMemorySize();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, total);
}

}  // namespace
}  // namespace kav::memory
