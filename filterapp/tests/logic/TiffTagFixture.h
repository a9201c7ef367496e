#pragma once
// Test fixtures: TIFF files written and read with libtiff directly, with the
// private parameter tag 65006 made known to libtiff.

#include <cstdint>
#include <string>

namespace logictest {

// An 8-bit RGB TIFF of one directory filled with one colour; `tagText`, when
// not empty, goes into tag 65006 of that directory.
void writeRgbTiff(const std::string& path, int width, int height, uint8_t red, uint8_t green,
                  uint8_t blue, const std::string& tagText);

// The text of tag 65006 in directory `directory`; empty when absent.
std::string readParameterTag(const std::string& path, unsigned int directory);

}  // namespace logictest
