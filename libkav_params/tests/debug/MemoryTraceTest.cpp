/*
 * Checks the memory trace report, the order of its block records and its allocation functions. The
 * report is delivered through the log, so a RecordingWriter captures it line by line for
 * comparison with an expected list built here. The enable flag is shared process state, which the
 * first test switches on and then off again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debug/MemoryTrace.h"
#include "support/RecordingWriter.h"

using namespace kav::debug;

namespace {

std::vector<std::string> expectedEmptyReport() {
    const std::string rule(75, '=');
    std::vector<std::string> lines = {
        rule, "== kav::debug::memoryTracePrintAll start                                 ==", rule,
        "Memory allocation counts ordered by pool sizes:"};
    // Pool sizes are powers of two from 2 B to 16 MB. The unit changes only after a value of 1024:
    // i = 10 gives "1024 B", i = 11 "2 KB", i = 20 "1024 KB" and i = 21 "2 MB".
    for (int i = 1; i <= 24; ++i) {
        const unsigned long size = 1ul << i;
        const std::string shown = i <= 10 ? std::to_string(size) + " B"
                                          : (i <= 20 ? std::to_string(size / 1024) + " KB"
                                                     : std::to_string(size / 1048576) + " MB");
        lines.push_back("Pool " + shown + ": 0 allocations");
    }
    lines.push_back("Currently allocated memory blocks (0), 0 bytes:");
    lines.push_back("Currently allocated memory blocks2 (0), 0 bytes:");
    lines.push_back(rule);
    lines.push_back("== kav::debug::memoryTracePrintAll end                                   ==");
    lines.push_back(rule);
    return lines;
}

}  // namespace

// The trace state is process-wide and created once: one sequence.
TEST(MemoryTrace, ReportBeforeAndAfterEnablingAndTheEnableFlag) {
    {
        RecordingWriter writer;
        memoryTracePrintAll();
        EXPECT_TRUE(writer.messages().empty());
    }
    EXPECT_FALSE(isMemoryTraceEnabled());
    memoryTraceEnable();
    EXPECT_TRUE(isMemoryTraceEnabled());
    {
        RecordingWriter writer;
        memoryTracePrintAll();
        EXPECT_EQ(writer.texts(), expectedEmptyReport());
        const auto messages = writer.messages();
        // The opening rule is logged at Debug (1), while the heading of the pool counts, the
        // fourth line, is at Trace (0).
        EXPECT_EQ(messages.front().level, 1);
        EXPECT_EQ(messages[3].level, 0);
    }
    EXPECT_TRUE(isMemoryTraceEnabled());  // restored after the report
    memoryTraceDisable();
    // Printing after disabling must not leave tracing switched on.
    memoryTracePrintAll();
    EXPECT_FALSE(isMemoryTraceEnabled());
}

TEST(MemoryTrace, BlocksOrderBySizeThenByStack) {
    MemoryBlockInfo a{16, {}};
    MemoryBlockInfo b{16, {}};
    MemoryBlockInfo c{32, {}};
    // The sizes are equal and the first three stack entries are null in both, so the comparison
    // has to reach the fourth entry to tell a from b.
    b.stack[3] = reinterpret_cast<void*>(0x10);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // Size decides first: b has the greater stack but still sorts before c.
    EXPECT_TRUE(b < c);
    EXPECT_FALSE(a < a);
}

TEST(MemoryTrace, UntracedAllocatorAndPlainAllocation) {
    kav::container::CustomAllocator* allocator = getUntracedAllocator();
    ASSERT_NE(allocator, nullptr);
    void* p = allocator->allocate(64, allocator->context);
    ASSERT_NE(p, nullptr);
    // Writing all 64 bytes lets a memory checker notice a block that is too short.
    std::memset(p, 1, 64);
    allocator->release(p, allocator->context);
    void* q = memoryTraceAlloc(10);
    memoryTraceNotifyAlloc(q, 10);
    // The free is announced before the block is released, while its address cannot yet be handed
    // out again.
    memoryTraceNotifyFree(q);
    memoryTraceFree(q);
    memoryTraceFree(nullptr);
}
