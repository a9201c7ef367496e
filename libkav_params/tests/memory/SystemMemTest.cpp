#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "memory/SystemMem.h"
#include "support/Command.h"

namespace kav::memory {
namespace {

// The figures are checked against the system's own tools rather than the
// calls the library makes.
using kav::test::commandOutput;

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
