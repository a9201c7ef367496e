/*
 * Converts premultiplied RGBA pixels to straight alpha inside the caller's buffer. The public
 * function works out how many whole pixels the buffer holds and picks a conversion by format:
 * integer and 32-bit float samples share one pixel loop with different division functions, while
 * half floats have their own loop and go through single precision. Both loops skip pixels with
 * zero or full alpha before dividing, and the division functions rely on that.
 */
#include "imgio/premultiplied_alpha.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Assert.h"
#include "debug/Log.h"

namespace kav::imgio::detail {

namespace {

using kav::math::Half;

// Unsigned samples: c × F / a in single precision, limited to F and rounded.
// The comparison keeps the conversion defined for 32-bit samples, where F + 0.5
// is no longer below 2^32 in single precision.
template <typename T>
T straightUnsigned(T colour, T alpha) {
    // Alpha must not be 0. For 8 bits, colour 64 with alpha 128 gives 127.5, plus 0.5 is 128;
    // colour 200 with alpha 100 gives 510, is limited to 255 and returns full.
    constexpr T full = std::numeric_limits<T>::max();
    constexpr float fullScale = static_cast<float>(full);
    const float value =
        std::min(static_cast<float>(colour) * fullScale / static_cast<float>(alpha), fullScale) +
        0.5f;
    return value >= fullScale ? full : static_cast<T>(value);
}

// Colour 0.25 with alpha 0.5 gives 0.5; 0.9 with 0.5 gives 1.8 and is clamped to 1.
float straightFloat(float colour, float alpha) {
    return std::min(std::max(colour / alpha, 0.0f), 1.0f);
}

// The pixels are read and written through memcpy: a strip buffer has no
// alignment for wider samples.
template <typename T, typename Convert>
void convertPixels(unsigned char* buffer, std::int64_t pixels, T full, Convert convert) {
    for (std::int64_t i = 0; i < pixels; ++i) {
        unsigned char* at = buffer + i * static_cast<std::int64_t>(4 * sizeof(T));
        T pixel[4];
        std::memcpy(pixel, at, sizeof(pixel));
        // Zero alpha would divide by zero, and full alpha would leave the colours as they are.
        if (pixel[3] == T(0) || pixel[3] == full) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            pixel[c] = convert(pixel[c], pixel[3]);
        }
        // Writes back three samples only, so the alpha bytes are never touched.
        std::memcpy(at, pixel, 3 * sizeof(T));
    }
}

// Half floats: alpha 0 and 1.0 are compared by value, so -0 counts as 0.
void convertHalfPixels(unsigned char* buffer, std::int64_t pixels) {
    for (std::int64_t i = 0; i < pixels; ++i) {
        // Four half floats of 2 bytes make 8 bytes per pixel.
        unsigned char* at = buffer + i * 8;
        Half pixel[4];
        std::memcpy(pixel, at, sizeof(pixel));
        const float alpha = kav::math::halfToFloat32(pixel[3]);
        if (alpha == 0.0f || alpha == 1.0f) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            pixel[c] = UnPremultiply(pixel[c], pixel[3]);
        }
        std::memcpy(at, pixel, 3 * sizeof(Half));
    }
}

}  // namespace

// Does not test for zero alpha itself; convertHalfPixels filters it out beforehand.
Half UnPremultiply(Half colour, Half alpha) {
    return kav::math::halfFromFloat(
        straightFloat(kav::math::halfToFloat32(colour), kav::math::halfToFloat32(alpha)));
}

void PremultipliedAlphaToStraightAlpha(unsigned char* buffer, std::int64_t length,
                                       kav::imaging::RawPixelFormat format) {
    using namespace kav::imaging;
    // RGBA16u gives 4 × 16 / 8 = 8 bytes, so a length of 20 yields 2 pixels and leaves 4 bytes
    // alone.
    const std::int64_t bytesPerPixel =
        pixelformat::channelCount(format) * pixelformat::bitsPerSample(format) / 8;
    // A negative length counts as empty, and a format of zero size does not cause a division by
    // zero.
    const std::int64_t pixels =
        bytesPerPixel > 0 ? std::max<std::int64_t>(length, 0) / bytesPerPixel : 0;
    switch (format) {
        case PfRGBA8u:
            convertPixels<std::uint8_t>(buffer, pixels, 0xFF, &straightUnsigned<std::uint8_t>);
            return;
        case PfRGBA16u:
            convertPixels<std::uint16_t>(buffer, pixels, 0xFFFF, &straightUnsigned<std::uint16_t>);
            return;
        case PfRGBA32u:
            convertPixels<std::uint32_t>(buffer, pixels, 0xFFFFFFFFu,
                                         &straightUnsigned<std::uint32_t>);
            return;
        case PfRGBA32f:
            convertPixels<float>(buffer, pixels, 1.0f, &straightFloat);
            return;
        case PfRGBA16f:
            convertHalfPixels(buffer, pixels);
            return;
        // RGB formats end up here too, as they have no alpha to divide by.
        default:
            KAV_ASSERT(false);
            kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Debug,
                             "Premultiplied alpha unsupported format.");
            return;
    }
}

}  // namespace kav::imgio::detail
