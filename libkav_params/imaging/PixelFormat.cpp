#include "imaging/PixelFormat.h"

#include "Assert.h"
#include "text/Convert.h"

namespace kav::imaging {

using namespace pixelformat;

std::int32_t getBytesPerPixel(RawPixelFormat format) {
    // Bits 7-11 of the value are the bits per sample divided by 8.
    return static_cast<std::int32_t>(channelCount(format) * ((format >> 7) & 0x1F));
}

kav::text::FastString<char> pixelFormatString(RawPixelFormat format) {
    static constexpr struct {
        std::uint32_t bit;
        const char* letter;
    } kChannels[] = {
        {kChannelR, "R"}, {kChannelG, "G"}, {kChannelB, "B"}, {kChannelA, "A"}, {kChannelL, "L"}};
    constexpr int kCount = static_cast<int>(sizeof(kChannels) / sizeof(kChannels[0]));

    kav::text::FastString<char> name;
    const bool reversed = (format & kReversed) != 0;
    for (int i = 0; i < kCount; ++i) {
        const auto& channel = kChannels[reversed ? kCount - 1 - i : i];
        if (format & channel.bit) name += channel.letter;
    }
    name += kav::text::itostr(static_cast<int>(bitsPerSample(format)), 10);
    switch (kindOf(format)) {
        case kKindUnsigned:
            name += "u";
            break;
        case kKindFloat:
            name += "f";
            break;
        default:
            name += "?";
            break;
    }
    return name;
}

namespace {

// Unsigned samples into floats keep every value only where the float resolves each
// step of the integer scale and the conversion back rounds to the same integer:
// 8-bit into halves or floats, 16-bit into floats. The tests check each such pair
// over every source value. Floats into unsigned samples always lose something
// (negative values, values above 1, NaN).
bool losslessAcrossKinds(RawPixelFormat source, RawPixelFormat dest) {
    if (kindOf(source) != kKindUnsigned || kindOf(dest) != kKindFloat) return false;
    const std::uint32_t from = bitsPerSample(source);
    const std::uint32_t to = bitsPerSample(dest);
    return (from == 8 && to >= 16) || (from == 16 && to >= 32);
}

}  // namespace

bool losslessConversionPossible(RawPixelFormat source, RawPixelFormat dest) {
    KAV_ASSERT(source != PfInvalid && dest != PfInvalid);
    if (channelCount(dest) < channelCount(source)) return false;
    if (kindOf(source) != kindOf(dest)) return losslessAcrossKinds(source, dest);
    if (bitsPerSample(dest) < bitsPerSample(source)) return false;
    // 16-bit samples widened to 32 bits come back one step low for some values (the
    // narrowing truncates a product just below the integer), so that pair keeps its data.
    return !(kindOf(source) == kKindUnsigned && bitsPerSample(source) == 16 &&
             bitsPerSample(dest) == 32);
}

}  // namespace kav::imaging
