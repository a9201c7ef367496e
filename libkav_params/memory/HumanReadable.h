#pragma once

#include <cstdint>

#include "KavExport.h"
#include "text/FastString.h"

namespace kav::memory {

// A byte count as a short text with a binary unit: 512B, 1.5KB, 1GB, 2TB.
// Counts beyond the largest unit stay in that unit (2048PB).
KAV_EXPORT kav::text::FastString<char> humanReadable(uint64_t bytes);

}  // namespace kav::memory
