#include "qelcorrectionengine/internal/BlockRenderer.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "qelcorrectionengine/internal/HistogramCounts.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelcorrectionengine/internal/ThreadPool.h"

namespace Qel::Engine::Internal {

namespace {

constexpr int32_t kMinBandRows = 32;
// Columns per work item once a stage needs an apron, so that the float block of one item (and the
// planes stages keep beside it) stays a few megabytes however wide the image is.
constexpr int32_t kTileColumns = 1024;

// Scratch memory of one block, reused by the thread that renders it.
struct BlockScratch {
    std::vector<float> working;
    std::vector<uint16_t> wide;
    std::vector<uint8_t> encoded;
};

class Renderer {
public:
    Renderer(const RenderJob& job, const OutputBuffer& out)
        : m_job(job), m_out(out), m_encoder(job.encoding) {
        m_level = job.pyramid->levelExtent(job.scale);
        m_inputBox = outputBoxToInput(job.outputBox, job.rotation, m_level);
        for (const auto& stage : *job.stages) m_apron = std::max(m_apron, stage->apron(job.scale));
        m_bandRows = std::max(kMinBandRows, 8 * m_apron);
        m_tileColumns =
            m_apron > 0 ? std::max(kTileColumns, 4 * m_apron) : std::max(1, m_inputBox.w);
        m_tilesPerBand = (m_inputBox.w + m_tileColumns - 1) / m_tileColumns;
    }

    // Floats of one block and the planes beside it.
    std::size_t blockFloats() const {
        std::size_t perPixel = 3;
        for (const auto& stage : *m_job.stages)
            perPixel = std::max<std::size_t>(
                perPixel, 3 + static_cast<std::size_t>(stage->planeCount()) +
                              stage->blurs(m_job.scale).size() + (stage->needsInput() ? 3 : 0));
        const auto w =
            static_cast<std::size_t>(std::min(m_tileColumns, m_inputBox.w) + 2 * m_apron);
        const auto h = static_cast<std::size_t>(std::min(m_bandRows, m_inputBox.h) + 2 * m_apron);
        return w * h * perPixel;
    }

    std::size_t bandCount() const {
        return static_cast<std::size_t>((m_inputBox.h + m_bandRows - 1) / m_bandRows) *
               static_cast<std::size_t>(m_tilesPerBand);
    }

    // Item `index` covers one tile of columns of one band of rows.
    void renderBand(std::size_t index) const {
        thread_local BlockScratch scratch;
        const auto row = static_cast<int32_t>(index / static_cast<std::size_t>(m_tilesPerBand));
        const auto tile = static_cast<int32_t>(index % static_cast<std::size_t>(m_tilesPerBand));
        const int32_t y0 = m_inputBox.y + row * m_bandRows;
        const int32_t y1 = std::min(m_inputBox.y + m_inputBox.h, y0 + m_bandRows);
        const int32_t x0 = m_inputBox.x + tile * m_tileColumns;
        const int32_t x1 = std::min(m_inputBox.x + m_inputBox.w, x0 + m_tileColumns);
        // The block read, apron included, clipped to the image.
        Box block;
        block.x = std::max(0, x0 - m_apron);
        block.y = std::max(0, y0 - m_apron);
        block.w = std::min(m_level.width, x1 + m_apron) - block.x;
        block.h = std::min(m_level.height, y1 + m_apron) - block.y;

        const std::size_t stride = static_cast<std::size_t>(block.w) * 3;
        scratch.working.resize(stride * static_cast<std::size_t>(block.h));
        m_job.pyramid->readRows(m_job.scale, block.x, block.y, block.w, block.h,
                                scratch.working.data(), stride);

        WorkingBand band{scratch.working.data(), stride, block, m_job.scale, m_level,
                         m_job.inputSize};
        runStagesOnBlock(*m_job.stages, band, {x0 - block.x, y0 - block.y, x1 - x0, y1 - y0});

        HistogramCounts local;
        const int32_t width = x1 - x0;
        scratch.encoded.resize(static_cast<std::size_t>(width) * m_encoder.pixelBytes());
        for (int32_t y = y0; y < y1; ++y) {
            const float* src = band.row(y - block.y) + static_cast<std::size_t>(x0 - block.x) * 3;
            m_encoder.encode(src, width, scratch.encoded.data(), m_job.histogram ? &local : nullptr,
                             scratch.wide);
            writeRow(x0, width, y, scratch.encoded.data());
        }
        if (m_job.histogram) {
            std::lock_guard<std::mutex> lock(m_histogramMutex);
            m_job.histogram->add(local);
        }
    }

private:
    // Puts `width` encoded input pixels of row y, starting at column x0, into the output at their
    // turned positions.
    void writeRow(int32_t x0, int32_t width, int32_t y, const uint8_t* encoded) const {
        const std::size_t pixelBytes = m_encoder.pixelBytes();
        const Box& ob = m_job.outputBox;
        if (m_job.rotation == 0) {
            uint8_t* dst = m_out.data +
                           static_cast<std::size_t>(y - m_inputBox.y) * m_out.rowBytes +
                           static_cast<std::size_t>(x0 - m_inputBox.x) * pixelBytes;
            std::copy(encoded, encoded + static_cast<std::size_t>(width) * pixelBytes, dst);
            return;
        }
        for (int32_t i = 0; i < width; ++i) {
            int32_t ox = 0, oy = 0;
            inputPixelToOutput(m_job.rotation, m_level, x0 + i, y, ox, oy);
            uint8_t* dst = m_out.data + static_cast<std::size_t>(oy - ob.y) * m_out.rowBytes +
                           static_cast<std::size_t>(ox - ob.x) * pixelBytes;
            const uint8_t* src = encoded + static_cast<std::size_t>(i) * pixelBytes;
            std::copy(src, src + pixelBytes, dst);
        }
    }

    const RenderJob& m_job;
    OutputBuffer m_out;
    RowEncoder m_encoder;
    Extent m_level;
    Box m_inputBox;
    int m_apron = 0;
    int32_t m_bandRows = kMinBandRows;
    int32_t m_tileColumns = 1;
    int32_t m_tilesPerBand = 1;
    mutable std::mutex m_histogramMutex;
};

}  // namespace

std::size_t blockWorkingBytes(const RenderJob& job, unsigned threads) {
    return Renderer(job, {}).blockFloats() * sizeof(float) * threads;
}

bool renderBlocks(const RenderJob& job, const OutputBuffer& out, ThreadPool* pool,
                  const std::function<bool(double)>& poll) {
    const Renderer renderer(job, out);
    const std::size_t bands = renderer.bandCount();
    auto body = [&renderer](std::size_t i) { renderer.renderBand(i); };
    auto report = [&poll, bands](std::size_t done) {
        return poll(static_cast<double>(done) / static_cast<double>(bands));
    };
    if (!poll(0.0)) return false;
    if (pool) {
        if (!pool->parallelFor(bands, body, report)) return false;
    } else {
        for (std::size_t i = 0; i < bands; ++i) {
            if (i > 0 && !report(i)) return false;
            body(i);
        }
    }
    // The last report comes from the caller's thread even when the pool's workers rendered every
    // band before it polled; a cancel made then still ends the render as cancelled.
    return report(bands);
}

}  // namespace Qel::Engine::Internal
