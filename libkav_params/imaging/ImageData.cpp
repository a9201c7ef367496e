/*
 * Works out row strides for pixel buffers, counted in samples, and defines the two accounting
 * hooks as empty functions.
 */
#include "imaging/ImageData.h"

void addUnmgdData(unsigned long /*bytes*/) {}

void removeUnmgdData(unsigned long /*bytes*/) {}

namespace kav::imaging {

uint64_t computeStride(int width, unsigned int bytesPerSample, unsigned int channels,
                       int alignment) {
    if (!KAV_ASSERT(bytesPerSample > 0 && channels > 0 && alignment > 0)) {
        return static_cast<uint64_t>(channels) * static_cast<uint32_t>(width);
    }
    const auto unitBytes = static_cast<unsigned int>(alignment);
    const unsigned int samplesPerUnit = bytesPerSample > unitBytes ? 1 : unitBytes / bytesPerSample;
    const bool powerOfTwo = (channels & (channels - 1)) == 0;
    unsigned int pixelsPerUnit = samplesPerUnit;
    // One-byte samples at 32-byte alignment: four channels need 32 / 4 = 8 pixels per unit, while
    // three never divide 32, so 32 pixels (96 samples) are taken and a width of 5 gives stride 96.
    if (powerOfTwo) {
        pixelsPerUnit = samplesPerUnit < channels ? 1 : samplesPerUnit / channels;
    }
    const uint64_t granule = static_cast<uint64_t>(pixelsPerUnit) * channels;
    const uint32_t samples = channels * static_cast<uint32_t>(width);
    return (samples + granule - 1) / granule * granule;
}

}  // namespace kav::imaging
