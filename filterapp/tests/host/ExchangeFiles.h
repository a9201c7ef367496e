#pragma once

#include <filesystem>

namespace kavtest {

// A raw pixel file as a host's filter plug-in hands it over.
struct RawImage {
    std::filesystem::path path;
    int width = 0;
    int height = 0;
    int depth = 0;  // bits a sample
};

// Writes `photo` (upright, as a host shows it) with ImageMagick as headerless interleaved RGB at
// `depth` (8 or 16) bits a sample, 16-bit samples in the machine's byte order. Throws
// std::runtime_error when ImageMagick fails.
RawImage writeRawImage(const std::filesystem::path& photo, int depth,
                       const std::filesystem::path& file);

// Writes an sRGB ICC profile made by Little CMS. Throws std::runtime_error when it cannot.
void writeSrgbProfile(const std::filesystem::path& file);

}  // namespace kavtest
