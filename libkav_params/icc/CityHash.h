#pragma once
// CityHash64 as defined by CityHash 1.0 (later releases changed the output; stored
// identities depend on this exact definition).

#include <cstddef>
#include <cstdint>

namespace kav::icc::internal {

std::uint64_t cityHash64(const unsigned char* data, std::size_t length);

}  // namespace kav::icc::internal
