#include "qelcorrectionengine/internal/BandRenderer.h"

#include <algorithm>
#include <thread>

#include "qelcorrectionengine/internal/BlockRenderer.h"
#include "qelcorrectionengine/internal/RollingRenderer.h"

namespace Qel::Engine::Internal {

namespace {

// Rows of a whole-output buffer, handed out where they already are.
class BufferSink : public RowSink {
public:
    explicit BufferSink(const OutputBuffer& out) : m_out(out) {}
    OutputBuffer rows(int32_t first, int32_t) override {
        return {m_out.data + static_cast<std::size_t>(first) * m_out.rowBytes, m_out.rowBytes};
    }
    void done(int32_t, int32_t) override {}

private:
    OutputBuffer m_out;
};

// Output rows per band when the rolling render cannot do a job: enough that the apron read
// above and below each band stays a small share of it.
int32_t blockBandRows(const RenderJob& job) {
    int apron = 0;
    for (const auto& stage : *job.stages) apron = std::max(apron, stage->apron(job.scale));
    return std::max(64, 8 * apron);
}

}  // namespace

std::size_t renderWorkingBytes(const RenderJob& job) {
    if (canRoll(job)) return rollingWorkingBytes(job);
    // The pool's workers and the calling thread.
    return blockWorkingBytes(job, std::thread::hardware_concurrency() + 1);
}

bool renderBands(const RenderJob& job, const OutputBuffer& out, ThreadPool* pool,
                 const std::function<bool(double)>& poll) {
    if (!canRoll(job)) return renderBlocks(job, out, pool, poll);
    BufferSink sink(out);
    return renderRolling(job, sink, pool, poll);
}

bool renderRows(const RenderJob& job, RowSink& sink, ThreadPool* pool,
                const std::function<bool(double)>& poll) {
    if (canRoll(job)) return renderRolling(job, sink, pool, poll);
    const Box& box = job.outputBox;
    const int32_t bandRows = blockBandRows(job);
    for (int32_t first = 0; first < box.h; first += bandRows) {
        const int32_t count = std::min(bandRows, box.h - first);
        RenderJob band = job;
        band.outputBox = {box.x, box.y + first, box.w, count};
        const auto share = [&](double fraction) {
            return poll((static_cast<double>(first) + fraction * count) / box.h);
        };
        if (!renderBlocks(band, sink.rows(first, count), pool, share)) return false;
        sink.done(first, count);
    }
    return true;
}

}  // namespace Qel::Engine::Internal
