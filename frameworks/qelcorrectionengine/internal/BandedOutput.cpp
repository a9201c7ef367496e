#include "qelcorrectionengine/internal/BandedOutput.h"

#include <exception>
#include <new>
#include <string>

#include "qelcorrectionengine/internal/AgentSource.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelcorrectionengine/internal/RollingRenderer.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelframework/PixelData.h"
#include "qelframework/ProducedRows.h"

namespace Qel::Engine::Internal {

namespace {

// Bands rendered but not yet read, besides the one the reader holds: enough that the pool
// renders the next bands while the writer compresses one.
constexpr std::size_t kBandsAhead = 3;

// Hands the render's bands to the pass's queue. A render may ask for several bands before it
// finishes the first (the last chunks of an image come out together); they are published in the
// order they were asked for.
class BandSink : public RowSink {
public:
    BandSink(ProducedRows::Bands& bands, std::size_t rowBytes)
        : m_bands(bands), m_rowBytes(rowBytes) {}
    OutputBuffer rows(int32_t, int32_t count) override { return {m_bands.take(count), m_rowBytes}; }
    void done(int32_t, int32_t) override { m_bands.give(); }

private:
    ProducedRows::Bands& m_bands;
    const std::size_t m_rowBytes;
};

// One pass: a thread of its own drives the render, which hands its bands over through a short
// queue; the reader takes them in order.
std::unique_ptr<RowReader> readBands(const RenderJob& job, std::shared_ptr<EngineState> engine) {
    const std::size_t rowBytes =
        static_cast<std::size_t>(job.outputBox.w) * RowEncoder(job.encoding).pixelBytes();
    const std::size_t bytes = renderWorkingBytes(job);
    std::string outOfMemory =
        "Not enough memory to render the " + std::to_string(job.outputBox.w) + " x " +
        std::to_string(job.outputBox.h) + " pixels: their bands need about " +
        std::to_string((bytes + (std::size_t{1} << 20) - 1) >> 20) + " MB besides the photograph";
    auto render = [job, engine = std::move(engine), rowBytes](ProducedRows::Bands& bands) {
        ImageStatus status;
        BandSink sink(bands, rowBytes);
        try {
            if (!renderRows(job, sink, &engine->pool(),
                            [&bands](double) { return !bands.stopped(); }))
                status.Set(ImageStatusCode::Cancelled, "The render was stopped");
        } catch (const std::bad_alloc&) {
            throw;  // the queue names the memory the bands need
        } catch (const std::exception& error) {
            status.Set(ImageStatusCode::ReadError,
                       std::string("The render failed: ") + error.what());
        }
        return status;
    };
    return std::make_unique<ProducedRows>(rowBytes, kBandsAhead, std::move(render),
                                          std::move(outOfMemory));
}

// A pass that fails at once.
class FailedReader : public RowReader {
public:
    explicit FailedReader(ImageStatus status) : m_status(std::move(status)) {}
    bool Next(const uint8_t*&, int&, std::size_t&, ImageStatus& status) override {
        status = m_status;
        return false;
    }

private:
    ImageStatus m_status;
};

}  // namespace

BandedOutput::BandedOutput(std::shared_ptr<AgentSource> source,
                           std::shared_ptr<const StageList> stages,
                           std::shared_ptr<const ColorTransform> transform, const RenderJob& job)
    : m_source(std::move(source)),
      m_stages(std::move(stages)),
      m_transform(std::move(transform)),
      m_job(job) {
    m_job.pyramid = &m_source->pyramid;
    m_job.stages = m_stages.get();
    m_job.encoding.transform = m_transform.get();
    m_job.histogram = nullptr;
}

int BandedOutput::GetSampleType() const { return m_job.encoding.sixteenBit ? kSample16 : kSample8; }

std::unique_ptr<RowReader> BandedOutput::Read() const {
    std::shared_ptr<EngineState> engine = runningEngine();
    if (!engine)
        return std::make_unique<FailedReader>(
            ImageStatus(ImageStatusCode::InvalidArgument,
                        "The correction engine is not initialised; nothing can be rendered"));
    RenderJob job = m_job;
    if (job.scale == 0 && m_source->pyramid.passes()) {
        if (canRoll(job)) {
            job.passes = m_source->pyramid.passes();
        } else {
            // A turned output reads the source out of order: the source is held for it.
            try {
                m_source->pyramid.ensureLevel(0, &engine->pool());
            } catch (const std::bad_alloc&) {
                return std::make_unique<FailedReader>(ImageStatus(
                    ImageStatusCode::OutOfMemory,
                    "Not enough memory to hold the " + std::to_string(m_source->inputSize.width) +
                        " x " + std::to_string(m_source->inputSize.height) + " photograph"));
            } catch (const SourceUnreadable& error) {
                return std::make_unique<FailedReader>(
                    ImageStatus(ImageStatusCode::ReadError, error.what()));
            }
        }
    }
    return readBands(job, std::move(engine));
}

}  // namespace Qel::Engine::Internal
