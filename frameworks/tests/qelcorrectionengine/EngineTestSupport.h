/*
 * Gives engine tests a scoped engine, images with a predictable pattern and a way to read single
 * samples back. A test holds a RunningEngine, makes an image from patternSample values, renders
 * into a makeBuffer result and compares sampleAt with patternSample at the same position. The
 * pixel helpers all assume interleaved RGB in plane 0, so a change of layout has to be made in all
 * of them together.
 */
#pragma once

// Shared helpers of the engine tests: a running engine, synthetic images and pixel access.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "qelcorrectionengine/Engine.h"
#include "qelframework/Image.h"
#include "qelframework/PixelData.h"
#include "qelframework/Progress.h"

namespace enginetest {

// Starts the engine for one test and stops it afterwards.
class RunningEngine {
public:
    RunningEngine() {
        auto configuration = std::make_shared<Qel::Engine::Configuration>();
        configuration->version = 2;
        ok = Qel::Engine::Initialize(configuration);
    }
    ~RunningEngine() {
        // Finalising after a failed start would throw, and an exception leaving a destructor ends
        // the process.
        if (ok) Qel::Engine::Finalize();
    }
    bool ok = false;
};

// Images are reference counted, so the smart pointer gives up one reference instead of deleting;
// an agent holding another keeps the image alive.
struct ReleaseImage {
    void operator()(Qel::Image* image) const {
        if (image) image->Release();
    }
};
using ImagePtr = std::unique_ptr<Qel::Image, ReleaseImage>;

// Every sample differs from its neighbours, so a pixel moved or swapped shows.
inline uint32_t patternSample(int x, int y, int c, bool sixteenBit) {
    const uint32_t v = static_cast<uint32_t>(x * 37 + y * 101 + c * 53 + (x * y) % 17);
    // The 16-bit form multiplies modulo 2^32 and keeps the upper half, which spreads small sums
    // over the whole range; the 8-bit form keeps the remainder, so 946 gives 178.
    return sixteenBit ? (v * 2654435761u) >> 16 : v % 256;
}

inline std::unique_ptr<Qel::PixelData> makePixels(int width, int height, bool sixteenBit) {
    auto pixels =
        std::make_unique<Qel::PixelData>(sixteenBit ? Qel::kSample16 : Qel::kSample8,
                                         Qel::kLayoutRGBInterleaved, width, height, "test");
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by RowBytes, not width * 3, so padding at the end of a row does no
        // harm.
        auto* row = static_cast<uint8_t*>(pixels->Buffer(0)) + pixels->RowBytes(0) * y;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = patternSample(x, y, c, sixteenBit);
                if (sixteenBit)
                    reinterpret_cast<uint16_t*>(row)[x * 3 + c] = static_cast<uint16_t>(v);
                else
                    row[x * 3 + c] = static_cast<uint8_t>(v);
            }
    }
    return pixels;
}

inline ImagePtr makeSampleImage(int width, int height, bool sixteenBit) {
    return ImagePtr(Qel::CreateImageFromPixelData(*makePixels(width, height, sixteenBit)));
}

inline std::unique_ptr<Qel::PixelData> makeBuffer(int width, int height, bool sixteenBit = false) {
    return std::make_unique<Qel::PixelData>(sixteenBit ? Qel::kSample16 : Qel::kSample8,
                                            Qel::kLayoutRGBInterleaved, width, height, "out");
}

// Coordinates are not checked; the caller keeps x, y and c inside the buffer.
inline uint32_t sampleAt(const Qel::PixelData& p, int x, int y, int c) {
    const auto* row = static_cast<const uint8_t*>(p.Buffer(0)) + p.RowBytes(0) * y;
    if (p.GetSampleType() == Qel::kSample16)
        return reinterpret_cast<const uint16_t*>(row)[x * 3 + c];
    return row[x * 3 + c];
}

// Records every report; can block inside the first report until a test thread releases it.
class CountingProgress : public Qel::Progress {
public:
    void AddCurrentProgress(double amount) override {
        ++calls;
        total += amount;
        Qel::Progress::AddCurrentProgress(amount);
        // Runs on the reporting thread after the counters are updated, so blocking in it holds up
        // that thread. The test for an empty function matters because calling one throws.
        if (onFirstReport && calls == 1) onFirstReport();
    }
    int calls = 0;
    double total = 0.0;
    std::function<void()> onFirstReport;
};

}  // namespace enginetest
