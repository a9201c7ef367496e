#pragma once
// A scalar model of the pixel-buffer conversion, written from the rules of the
// conversion tables one sample at a time, for comparison with the library.

#include <cstdint>
#include <string>
#include <vector>

namespace kav::test {

enum class SampleType { U8, U16, U32, Half, Float };
enum class Layout { Single, Luminance, Rgb, Rgba, Abgr };

struct FormatInfo {
    std::uint32_t value;
    const char* name;
    SampleType sample;
    int channels;
    Layout layout;
    int bytesPerPixel;
};

// The 26 convertible formats with their names and sizes.
const std::vector<FormatInfo>& referenceFormats();
int bytesPerSample(SampleType type);

// Converts one sample, given and returned as raw bits in the low bytes.
std::uint32_t referenceConvertSample(SampleType from, SampleType to, std::uint32_t bits);

// Converts the first `width` pixels of each row; strides count samples.
void referenceConvert(const FormatInfo& dst, std::uint8_t* dstData, std::uint64_t dstStride,
                      const FormatInfo& src, const std::uint8_t* srcData, std::uint64_t srcStride,
                      std::uint64_t width, std::uint64_t height);

}  // namespace kav::test
