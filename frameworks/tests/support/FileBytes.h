#pragma once
// Whole-file reads and writes, and surgery on JPEG files for fixtures.

#include <cstdint>
#include <string>
#include <vector>

namespace qeltest {

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Inserts an APP1 segment with `payload` right after the SOI marker.
std::vector<uint8_t> insertApp1(const std::vector<uint8_t>& jpeg,
                                const std::vector<uint8_t>& payload);

}  // namespace qeltest
