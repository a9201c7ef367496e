#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelcorrectionengine/internal/WorkingStage.h"

namespace Qel::Engine::Internal {

class ColorTransform;
class HistogramCounts;
class SourcePyramid;
class ThreadPool;

// Where and how a render writes: interleaved RGB, 8 or 16 bits, rows `rowBytes` apart.
struct OutputBuffer {
    uint8_t* data = nullptr;
    std::size_t rowBytes = 0;
    bool sixteenBit = false;
};

// Everything one render needs; the pyramid level must exist.
struct RenderJob {
    const SourcePyramid* pyramid = nullptr;
    unsigned scale = 0;
    Extent inputSize;  // full-resolution input
    Box outputBox;     // the part of the turned, scaled output to produce
    int rotation = 0;  // quarter turns from input to output
    const StageList* stages = nullptr;
    const ColorTransform* transform = nullptr;  // null: the samples are written as they are
    bool markHighlights = false;                // paint pixels with a channel at full scale red
    bool markShadows = false;                   // paint pixels with a channel at zero blue
    HistogramCounts* histogram = nullptr;       // counted before the clipping marks
    OutputBuffer out;
};

// Renders the job in bands of input rows on the pool, the calling thread taking part.
// `poll(fraction)` runs on the calling thread between bands with the share done so far, and once
// more with 1.0 after the last band; when it returns false the remaining bands are skipped and
// the render returns false.
bool renderBands(const RenderJob& job, ThreadPool* pool, const std::function<bool(double)>& poll);

}  // namespace Qel::Engine::Internal
