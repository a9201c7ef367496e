/*
 * Converts pixel buffers one sample at a time, as a plain model to hold the library's converter
 * against. referenceConvert finds each pixel through its strides, maps the stored samples to
 * logical red, green, blue and alpha, and writes them in the order of the destination layout. Each
 * value passes through referenceConvertSample, which picks a rule from the pair of sample types.
 * Samples travel between these steps as raw bits in the low bytes of a 32-bit number.
 */
#include "ConversionReference.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "HalfReference.h"

namespace kav::test {

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows.
const std::vector<FormatInfo>& referenceFormats() {
    using S = SampleType;
    using L = Layout;
    // In each row the last number equals channels times bytesPerSample, for example 3 * 2 = 6 for
    // RGB16f. The A formats use the Single layout just like the R formats, so their one sample is
    // handled as red and not as alpha.
    static const std::vector<FormatInfo> formats = {
        {0x9081, "R8u", S::U8, 1, L::Single, 1},
        {0x9101, "R16u", S::U16, 1, L::Single, 2},
        {0x9102, "R16f", S::Half, 1, L::Single, 2},
        {0x9201, "R32u", S::U32, 1, L::Single, 4},
        {0x9202, "R32f", S::Float, 1, L::Single, 4},
        {0x3B081, "RGB8u", S::U8, 3, L::Rgb, 3},
        {0x3B101, "RGB16u", S::U16, 3, L::Rgb, 6},
        {0x3B102, "RGB16f", S::Half, 3, L::Rgb, 6},
        {0x3B201, "RGB32u", S::U32, 3, L::Rgb, 12},
        {0x3B202, "RGB32f", S::Float, 3, L::Rgb, 12},
        {0x41081, "A8u", S::U8, 1, L::Single, 1},
        {0x41101, "A16u", S::U16, 1, L::Single, 2},
        {0x41102, "A16f", S::Half, 1, L::Single, 2},
        {0x41201, "A32u", S::U32, 1, L::Single, 4},
        {0x41202, "A32f", S::Float, 1, L::Single, 4},
        {0x7C081, "RGBA8u", S::U8, 4, L::Rgba, 4},
        {0x7C101, "RGBA16u", S::U16, 4, L::Rgba, 8},
        {0x7C102, "RGBA16f", S::Half, 4, L::Rgba, 8},
        {0x7C201, "RGBA32u", S::U32, 4, L::Rgba, 16},
        {0x7C202, "RGBA32f", S::Float, 4, L::Rgba, 16},
        {0x81081, "L8u", S::U8, 1, L::Luminance, 1},
        {0x81101, "L16u", S::U16, 1, L::Luminance, 2},
        {0x81102, "L16f", S::Half, 1, L::Luminance, 2},
        {0x81201, "L32u", S::U32, 1, L::Luminance, 4},
        {0x81202, "L32f", S::Float, 1, L::Luminance, 4},
        {0x17C081, "ABGR8u", S::U8, 4, L::Abgr, 4},
    };
    return formats;
}

int bytesPerSample(SampleType type) {
    switch (type) {
        case SampleType::U8:
            return 1;
        case SampleType::U16:
        case SampleType::Half:
            return 2;
        case SampleType::U32:
        case SampleType::Float:
            return 4;
    }
    // Reached only by a value outside the enum; the switch covers each enumerator.
    return 0;
}

namespace {

bool isUnsigned(SampleType t) {
    return t == SampleType::U8 || t == SampleType::U16 || t == SampleType::U32;
}

// The value that stands for 1.0 in an unsigned type. It is a double because a float cannot hold
// 4294967295 and would round it to 4294967296.
double maxOf(SampleType t) {
    switch (t) {
        case SampleType::U8:
            return 255.0;
        case SampleType::U16:
            return 65535.0;
        case SampleType::U32:
            return 4294967295.0;
        default:
            return 1.0;
    }
}

// Unsigned sample to float: F8, F16, F32 of the table.
float unsignedToFloat(SampleType from, std::uint32_t v) {
    switch (from) {
        case SampleType::U8:
            return static_cast<float>(v) / 255.0f;
        case SampleType::U16:
            return static_cast<float>(v) / 65535.0f;
        default:
            // The cast rounds to 24 significant bits, so 4294967295 becomes 2^32 and the product
            // is exactly 1.0. Scaling by a power of two adds no rounding of its own.
            return static_cast<float>(v) * std::ldexp(1.0f, -32);
    }
}

// Q(M): clamp to [0, 1] keeping NaN, then c * M + 0.5 in single precision, truncated;
// NaN gives 0 and a 32-bit result of 2^32 or more is stored as 4294967295.
std::uint32_t quantize(float x, SampleType to) {
    // Both comparisons are false for NaN, so it stays in `c` and is caught by the test below. That
    // test must come before the cast at the end, which is undefined for NaN.
    float c = x;
    if (x < 0.0f)
        c = 0.0f;
    else if (x > 1.0f)
        c = 1.0f;
    if (std::isnan(c)) return 0;
    // For U32 this rounds up to 4294967296, which is why an input of 1.0 needs the limit two lines
    // down.
    const float m = static_cast<float>(maxOf(to));
    // Adding 0.5 before truncating rounds to nearest: 0.5 as U8 gives 127.5 + 0.5 = 128.
    const float r = c * m + 0.5f;
    if (to == SampleType::U32 && r >= 4294967296.0f) return 4294967295u;
    return static_cast<std::uint32_t>(std::trunc(r));
}

}  // namespace

// Tries the rules from the most special to the most general: same type, unsigned to unsigned,
// unsigned to floating point, then floating point to anything else.
std::uint32_t referenceConvertSample(SampleType from, SampleType to, std::uint32_t bits) {
    // Equal types skip all arithmetic, so NaN bits and values outside [0, 1] survive unchanged.
    if (from == to) return bits;
    if (isUnsigned(from) && isUnsigned(to)) {
        // Widening repeats the byte pattern, which maps the maximum onto the maximum: 255 * 257 =
        // 65535 and 65535 * 65537 = 4294967295.
        if (bytesPerSample(to) > bytesPerSample(from)) {
            if (from == SampleType::U8 && to == SampleType::U16) return bits * 257u;
            if (from == SampleType::U8) return bits * 16843009u;
            return bits * 65537u;
        }
        // Narrowing truncates, so the grouping of these products matters. 2162721 is 33 * 65537,
        // yet as U32 to U16 it ends just below 33 and gives 32, the result ConversionTest expects.
        // A division in place of the inverse could change such values.
        const double inverse = 1.0 / maxOf(from);
        return static_cast<std::uint32_t>(static_cast<double>(bits) * inverse * maxOf(to));
    }
    if (isUnsigned(from)) {
        const float f = unsignedToFloat(from, bits);
        if (to == SampleType::Float) return std::bit_cast<std::uint32_t>(f);
        return glmHalfBits(f);
    }
    const float x = from == SampleType::Half
                        ? referenceHalfToFloat(static_cast<std::uint16_t>(bits))
                        : std::bit_cast<float>(bits);
    if (isUnsigned(to)) return quantize(x, to);
    if (to == SampleType::Float) return std::bit_cast<std::uint32_t>(x);
    // Only Float to Half is left here, since Half to Half returned at the top.
    return glmHalfBits(x);
}

namespace {

// Negative because 0 is a valid sample number.
constexpr int kNone = -1;

// Copying bytes works at any alignment, and clearing `v` first leaves the unused high bytes zero.
std::uint32_t readSample(const std::uint8_t* p, SampleType t) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, bytesPerSample(t));  // little-endian host
    return v;
}

void writeSample(std::uint8_t* p, SampleType t, std::uint32_t v) {
    std::memcpy(p, &v, bytesPerSample(t));
}

}  // namespace

// Touches only the first `width` pixels of a row, so row padding in the destination keeps its
// contents. The two buffers must not overlap: a sample is written before the next one of the same
// pixel is read.
void referenceConvert(const FormatInfo& dst, std::uint8_t* dstData, std::uint64_t dstStride,
                      const FormatInfo& src, const std::uint8_t* srcData, std::uint64_t srcStride,
                      std::uint64_t width, std::uint64_t height) {
    const int sb = bytesPerSample(src.sample);
    const int db = bytesPerSample(dst.sample);
    for (std::uint64_t y = 0; y < height; ++y) {
        for (std::uint64_t x = 0; x < width; ++x) {
            // Strides count samples, so the byte size is applied last. For RGB16u with stride 14,
            // pixel x = 2 in row y = 1 starts at (14 + 2 * 3) * 2 = 40 bytes.
            const std::uint8_t* sp = srcData + (srcStride * y + x * src.channels) * sb;
            std::uint8_t* dp = dstData + (dstStride * y + x * dst.channels) * db;
            // Logical R, G, B, A as source sample numbers (kNone: absent).
            int logical[4] = {kNone, kNone, kNone, kNone};
            // Luminance feeds red, green and blue from one sample, while Single feeds red alone.
            // In the Abgr layout red is sample 2 and blue sample 0, with alpha last.
            switch (src.layout) {
                case Layout::Luminance:
                    logical[0] = logical[1] = logical[2] = 0;
                    break;
                case Layout::Single:
                    logical[0] = 0;
                    break;
                case Layout::Rgb:
                    logical[0] = 0;
                    logical[1] = 1;
                    logical[2] = 2;
                    break;
                case Layout::Rgba:
                    logical[0] = 0;
                    logical[1] = 1;
                    logical[2] = 2;
                    logical[3] = 3;
                    break;
                case Layout::Abgr:
                    logical[0] = 2;
                    logical[1] = 1;
                    logical[2] = 0;
                    logical[3] = 3;
                    break;
            }
            auto value = [&](int channel, bool isAlpha) -> std::uint32_t {
                const int s = logical[channel];
                if (s == kNone) {
                    // A missing colour becomes 0 and a missing alpha becomes fully opaque: the
                    // maximum of an unsigned type, or 1.0 in Half and Float.
                    if (!isAlpha) return 0;  // zero in every sample type
                    switch (dst.sample) {
                        case SampleType::Half:
                            return 0x3C00;
                        case SampleType::Float:
                            return std::bit_cast<std::uint32_t>(1.0f);
                        default:
                            return static_cast<std::uint32_t>(maxOf(dst.sample));
                    }
                }
                return referenceConvertSample(src.sample, dst.sample,
                                              readSample(sp + s * sb, src.sample));
            };
            // Destinations with one channel take logical red without weighting. That holds for the
            // A formats too, so RGBA to A8u stores red and drops alpha.
            switch (dst.layout) {
                case Layout::Single:
                case Layout::Luminance:
                    writeSample(dp, dst.sample, value(0, false));
                    break;
                case Layout::Rgb:
                    for (int c = 0; c < 3; ++c)
                        writeSample(dp + c * db, dst.sample, value(c, false));
                    break;
                case Layout::Rgba:
                    for (int c = 0; c < 4; ++c)
                        writeSample(dp + c * db, dst.sample, value(c, c == 3));
                    break;
                case Layout::Abgr:
                    writeSample(dp, dst.sample, value(2, false));
                    writeSample(dp + db, dst.sample, value(1, false));
                    writeSample(dp + 2 * db, dst.sample, value(0, false));
                    writeSample(dp + 3 * db, dst.sample, value(3, true));
                    break;
            }
        }
    }
}

}  // namespace kav::test
