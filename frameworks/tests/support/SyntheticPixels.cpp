/*
 * Makes repeatable interleaved RGB pixels and compares such buffers sample by sample. Rows are
 * reached through RowBytes, which may exceed the bytes the pixels use, and 16-bit samples go
 * through memcpy, so no alignment is assumed. The code expects three channels in plane 0 and
 * treats sample types other than kSample16 as one byte per sample.
 */
#include "support/SyntheticPixels.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace qeltest {

Qel::PixelData* makeGradient(int width, int height, int sampleType) {
    auto* p = new Qel::PixelData(sampleType, Qel::kLayoutRGBInterleaved, width, height, "gradient");
    const bool sixteen = sampleType == Qel::kSample16;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(p->Buffer(0)) + p->RowBytes() * y;
        for (int x = 0; x < width; ++x) {
            // Dividing by width - 1 makes the last column exactly 1.0; a single column or row
            // takes 0 to avoid dividing by zero.
            const double fx = width > 1 ? double(x) / (width - 1) : 0.0;
            const double fy = height > 1 ? double(y) / (height - 1) : 0.0;
            // The third channel stays between 0.25 and 0.75, so no value needs clamping.
            const double values[3] = {fx, fy, 0.5 + 0.25 * std::sin(fx * 6.0 + fy * 3.0)};
            for (int c = 0; c < 3; ++c) {
                if (sixteen) {
                    // Mixing in the low two bits of x adds fine texture that needs more than 8
                    // bits to survive. It cannot overflow: 65535 at x = 3 becomes 65532.
                    const uint16_t v =
                        static_cast<uint16_t>(std::lround(values[c] * 65535.0) ^ (x & 3));
                    std::memcpy(row + (x * 3 + c) * 2, &v, 2);
                } else {
                    row[x * 3 + c] = static_cast<uint8_t>(std::lround(values[c] * 255.0));
                }
            }
        }
    }
    return p;
}

Qel::Image* makeGradientImage(int width, int height, int sampleType) {
    Qel::PixelData* p = makeGradient(width, height, sampleType);
    Qel::Image* image = Qel::CreateImageFromPixelData(*p);
    // The buffer belongs to this function once makeGradient returns it; only the image goes to the
    // caller.
    delete p;
    return image;
}

bool samePixels(const Qel::PixelData& a, const Qel::PixelData& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() ||
        a.GetSampleType() != b.GetSampleType())
        return false;
    // Only the bytes of real samples are compared, so row padding may differ. Ten 16-bit pixels
    // give 10 * 3 * 2 = 60 bytes.
    const size_t rowBytes = static_cast<size_t>(a.Width()) * 3 * a.BytesPerSample();
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a.Buffer(0)) + a.RowBytes() * y,
                        static_cast<const uint8_t*>(b.Buffer(0)) + b.RowBytes() * y, rowBytes) != 0)
            return false;
    }
    return true;
}

// Coordinates are not checked: x and y must lie inside the buffer and channel must be 0 to 2.
uint32_t sampleAt(const Qel::PixelData& p, int x, int y, int channel) {
    const auto* row = static_cast<const uint8_t*>(p.Buffer(0)) + p.RowBytes() * y;
    if (p.GetSampleType() == Qel::kSample16) {
        uint16_t v;
        std::memcpy(&v, row + (x * 3 + channel) * 2, 2);
        return v;
    }
    return row[x * 3 + channel];
}

double psnr8(const Qel::PixelData& a, const Qel::PixelData& b) {
    double sum = 0.0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int c = 0; c < 3; ++c) {
                // Converting before subtracting matters, because the samples are unsigned and 10 -
                // 12 would wrap.
                const double d = double(sampleAt(a, x, y, c)) - double(sampleAt(b, x, y, c));
                sum += d * d;
            }
    // The loops follow the size of a, so b must be at least as large. If every sample differs by
    // 1, the mean is 1 and the result about 48.13 dB; identical buffers give infinity.
    const double mse = sum / (double(a.Width()) * a.Height() * 3);
    return mse == 0.0 ? std::numeric_limits<double>::infinity()
                      : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace qeltest
