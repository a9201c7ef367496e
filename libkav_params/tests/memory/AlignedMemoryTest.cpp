/*
 * Checks aligned heap blocks and whole pages from the system. Good requests are filled to the last
 * byte and given back, while bad sizes and alignments must end in a defined way: a null pointer
 * from allocAligned, an exception from MemVirtual::Alloc. Tests that expect a report put an
 * ExpectAssertion in scope before the call that causes it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "memory/AlignedMemory.h"
#include "memory/MemVirtual.h"
#include "memory/SystemMem.h"
#include "support/AssertionCapture.h"

namespace kav::memory {
namespace {

TEST(AlignedMemory, BlocksAreAlignedAndHoldTheWholeSize) {
    const uint64_t alignments[] = {1, 2, 8, 16, 32, 64, 4096};
    const uint64_t sizes[] = {0, 1, 31, 32, 33, 1000, 65536};
    for (uint64_t alignment : alignments) {
        for (uint64_t size : sizes) {
            SCOPED_TRACE(testing::Message() << "alignment " << alignment << " size " << size);
            void* block = allocAligned(size, alignment);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
            // The sanitizer checks that every byte belongs to the block.
            std::memset(block, 0xA5, size);
            freeAligned(block);
        }
    }
}

TEST(AlignedMemory, SizesThatWrapRoundAreRefused) {
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    struct Case {
        uint64_t size;
        uint64_t alignment;
    };
    // Adding size and alignment can wrap: max - 8 + 32 leaves 23, and max / 2 + (max / 2 + 2) is
    // exactly 2^64, which leaves 0. With max - 40 and 32 the sum still fits, 8 below max, so a
    // check of that sum alone would not refuse it.
    for (const Case& c : {Case{max, 32}, Case{max - 8, 32}, Case{max - 40, 32}, Case{32, max},
                          Case{max / 2, max / 2 + 2}}) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.alignment);
        EXPECT_EQ(allocAligned(c.size, c.alignment), nullptr);
    }
}

TEST(AlignedMemory, ZeroAlignmentIsReportedAndRefused) {
    kav::test::ExpectAssertion expected("Alignment must be at least 1");
    EXPECT_EQ(allocAligned(16, 0), nullptr);
}

TEST(AlignedMemory, FreeingNullDoesNothing) { freeAligned(nullptr); }

TEST(MemVirtual, PagesAreWritableAndFreed) {
    const uint64_t size = uint64_t{1} << 20;
    auto* pages = static_cast<unsigned char*>(MemVirtual::Alloc(size, MemAccessReadWrite));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pages) % SystemMem::GetPageSize(), 0u);
    // Fresh pages read as zero; this has to be checked before the memset below overwrites them.
    EXPECT_EQ(pages[size - 1], 0);
    std::memset(pages, 1, size);
    EXPECT_TRUE(MemVirtual::Free(pages, size));
}

TEST(MemVirtual, ZeroSizeIsReportedAndThrows) {
    kav::test::ExpectAssertion expected("memSize > 0");
    EXPECT_THROW(MemVirtual::Alloc(0, MemAccessReadWrite), std::bad_alloc);
}

TEST(MemVirtual, NullFreeIsReported) {
    kav::test::ExpectAssertion expected("memAdr != NULL");
    // The null pointer is reported, yet the call still returns true.
    EXPECT_TRUE(MemVirtual::Free(nullptr, 4096));
}

}  // namespace
}  // namespace kav::memory
