#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelcorrectionengine/internal/RowEncoder.h"
#include "qelcorrectionengine/internal/WorkingStage.h"
#include "qelframework/PixelSource.h"

namespace Qel::Engine::Internal {

class HistogramCounts;
class SourcePyramid;
class ThreadPool;

// Everything one render needs; the pyramid level must exist, but for level 0 of a source read in
// passes, which a rolling render reads in a pass of its own from `passes`.
struct RenderJob {
    const SourcePyramid* pyramid = nullptr;
    const PixelSource* passes = nullptr;
    unsigned scale = 0;
    Extent inputSize;  // full-resolution input
    Box outputBox;     // the part of the turned, scaled output to produce
    int rotation = 0;  // quarter turns from input to output
    const StageList* stages = nullptr;
    OutputEncoding encoding;
    HistogramCounts* histogram = nullptr;  // counted before the clipping marks
};

// Output memory: rows of the output box, `rowBytes` apart.
struct OutputBuffer {
    uint8_t* data = nullptr;
    std::size_t rowBytes = 0;
};

// Takes the output box's rows as a render finishes them, in order from the top.
class RowSink {
public:
    virtual ~RowSink() = default;
    // Memory for `count` rows from row `first` of the output box (the call may wait for it).
    virtual OutputBuffer rows(int32_t first, int32_t count) = 0;
    // Those rows are written.
    virtual void done(int32_t first, int32_t count) = 0;
};

// Renders the job on the pool, the calling thread taking part. `poll(fraction)` runs on the
// calling thread between steps with the share done so far, and once more with 1.0 at the end;
// when it returns false the render stops and returns false. An exception of a worker (memory
// running out) ends the render and is rethrown here.
//
// renderBands fills a buffer holding the whole output box; renderRows hands the rows to `sink`
// from the top, so that only a few bands of them are ever held.
bool renderBands(const RenderJob& job, const OutputBuffer& out, ThreadPool* pool,
                 const std::function<bool(double)>& poll);
bool renderRows(const RenderJob& job, RowSink& sink, ThreadPool* pool,
                const std::function<bool(double)>& poll);

// About the memory renderRows holds for the job besides the source and the rows in the sink:
// what a message names when it runs short.
std::size_t renderWorkingBytes(const RenderJob& job);

}  // namespace Qel::Engine::Internal
