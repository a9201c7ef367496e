#pragma once

// Unsigned numbers from bytes in either byte order (true: big-endian, the first
// byte most significant). The caller guarantees the bytes.

#include <cstdint>

namespace kav::binary_parse {

inline std::uint16_t load16(const unsigned char* bytes, bool bigEndian) {
    const unsigned int b0 = bytes[0];
    const unsigned int b1 = bytes[1];
    return static_cast<std::uint16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
}

inline std::uint32_t load32(const unsigned char* bytes, bool bigEndian) {
    const std::uint32_t b0 = bytes[0];
    const std::uint32_t b1 = bytes[1];
    const std::uint32_t b2 = bytes[2];
    const std::uint32_t b3 = bytes[3];
    return bigEndian ? (b0 << 24) | (b1 << 16) | (b2 << 8) | b3
                     : (b3 << 24) | (b2 << 16) | (b1 << 8) | b0;
}

}  // namespace kav::binary_parse
