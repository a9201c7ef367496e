/*
 * Fixes malloc's mmap threshold; setting it turns off glibc's own adjusting.
 */
#include "app/LargeBlocks.h"

#include <malloc.h>

namespace ui {

namespace {

constexpr int kMappedBlockBytes = 256 << 10;

}  // namespace

void returnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes); }

}  // namespace ui
