#include "qelcorrectionengine/internal/BandedOutput.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "qelcorrectionengine/internal/AgentSource.h"
#include "qelcorrectionengine/internal/EngineState.h"
#include "qelcorrectionengine/internal/RollingRenderer.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelframework/PixelData.h"

namespace Qel::Engine::Internal {

namespace {

// Bands rendered but not yet read, besides the one the reader holds: enough that the pool
// renders the next bands while the writer compresses one.
constexpr std::size_t kBandsAhead = 3;

// Ends the render from inside the sink once the reader has gone.
struct ReadingStopped {};

// One pass: a thread of its own drives the render, which hands its bands over through a short
// queue; the reader takes them in order.
class BandReader : public RowReader, private RowSink {
public:
    BandReader(const RenderJob& job, std::shared_ptr<EngineState> engine)
        : m_job(job),
          m_engine(std::move(engine)),
          m_rowBytes(static_cast<std::size_t>(job.outputBox.w) *
                     RowEncoder(job.encoding).pixelBytes()) {
        m_thread = std::thread([this] { drive(); });
    }

    ~BandReader() override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    bool Next(const uint8_t*& rows, int& count, std::size_t& rowBytes,
              ImageStatus& status) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_reading) {
            m_spare.push_back(std::move(m_current.pixels));
            m_reading = false;
            m_changed.notify_all();
        }
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_ended; });
        if (m_ready.empty()) {
            status = m_failure;
            return false;
        }
        m_current = std::move(m_ready.front());
        m_ready.pop_front();
        m_reading = true;
        rows = m_current.pixels.data();
        count = m_current.count;
        rowBytes = m_rowBytes;
        return true;
    }

private:
    struct Band {
        std::vector<uint8_t> pixels;
        int32_t count = 0;
    };

    void drive() {
        ImageStatus failure;
        try {
            if (!renderRows(m_job, *this, &m_engine->pool(), [this](double) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    return !m_stopping;
                }))
                failure.Set(ImageStatusCode::Cancelled, "The render was stopped");
        } catch (const ReadingStopped&) {
            failure.Set(ImageStatusCode::Cancelled, "The render was stopped");
        } catch (const std::bad_alloc&) {
            const std::size_t bytes = renderWorkingBytes(m_job);
            failure.Set(ImageStatusCode::OutOfMemory,
                        "Not enough memory to render the " + std::to_string(m_job.outputBox.w) +
                            " x " + std::to_string(m_job.outputBox.h) +
                            " pixels: their bands need about " +
                            std::to_string((bytes + (std::size_t{1} << 20) - 1) >> 20) +
                            " MB besides the photograph");
        } catch (const std::exception& error) {
            failure.Set(ImageStatusCode::ReadError,
                        std::string("The render failed: ") + error.what());
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failure = failure;
        m_ended = true;
        m_changed.notify_all();
    }

    // A render may ask for several bands before it finishes the first (the last chunks of an
    // image come out together); they are published in the order they were asked for.
    OutputBuffer rows(int32_t, int32_t count) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopping || m_ready.size() < kBandsAhead; });
        if (m_stopping) throw ReadingStopped();
        Band band;
        if (!m_spare.empty()) {
            band.pixels = std::move(m_spare.back());
            m_spare.pop_back();
        }
        lock.unlock();
        band.pixels.resize(m_rowBytes * static_cast<std::size_t>(count));
        band.count = count;
        m_filling.push_back(std::move(band));
        return {m_filling.back().pixels.data(), m_rowBytes};
    }

    void done(int32_t, int32_t) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready.push_back(std::move(m_filling.front()));
        m_filling.pop_front();
        m_changed.notify_all();
    }

    const RenderJob m_job;
    std::shared_ptr<EngineState> m_engine;
    const std::size_t m_rowBytes;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Band> m_ready;                   // rendered, not yet read
    std::vector<std::vector<uint8_t>> m_spare;  // memory of bands read, for the next ones
    std::deque<Band> m_filling;                 // bands the render writes (render thread only)
    Band m_current;                             // the band the reader holds
    bool m_reading = false;
    bool m_stopping = false;
    bool m_ended = false;
    ImageStatus m_failure;
    std::thread m_thread;
};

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
    return std::make_unique<BandReader>(job, std::move(engine));
}

}  // namespace Qel::Engine::Internal
