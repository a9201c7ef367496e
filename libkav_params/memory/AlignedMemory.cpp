#include "memory/AlignedMemory.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "Assert.h"

namespace kav {
namespace {

// An address as an integer, for alignment arithmetic.
uintptr_t uintptr(const void* address) { return reinterpret_cast<uintptr_t>(address); }

}  // namespace
}  // namespace kav

namespace kav::memory {

namespace {

// The original malloc address is kept in the bytes just before the block.
constexpr uint64_t kHeaderSize = sizeof(void*);

}  // namespace

void* allocAligned(uint64_t size, uint64_t alignment) {
    if (!KAV_ASSERT(alignment > 0 && "Alignment must be at least 1")) {
        return nullptr;
    }
    // Sizes come from image files: refuse a request whose total wraps round.
    const uint64_t maxTotal = std::numeric_limits<size_t>::max();
    if (size > maxTotal - kHeaderSize || maxTotal - kHeaderSize - size < alignment) {
        return nullptr;
    }
    char* raw = static_cast<char*>(std::malloc(size + alignment + kHeaderSize));
    if (!raw) {
        return nullptr;
    }
    const auto afterHeader = kav::uintptr(raw) + kHeaderSize;
    const uint64_t shift = alignment - afterHeader % alignment;
    char* alignedBlock = raw + kHeaderSize + shift;
    std::memcpy(alignedBlock - kHeaderSize, &raw, sizeof raw);
    KAV_ASSERT(kav::uintptr(alignedBlock) % alignment == 0);
    return alignedBlock;
}

void freeAligned(void* block) {
    if (!block) {
        return;
    }
    char* raw = nullptr;
    std::memcpy(&raw, static_cast<char*>(block) - kHeaderSize, sizeof raw);
    std::free(raw);
}

}  // namespace kav::memory
