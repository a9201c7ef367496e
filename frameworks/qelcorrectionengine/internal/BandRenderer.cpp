#include "qelcorrectionengine/internal/BandRenderer.h"

#include <algorithm>
#include <mutex>

#include "qelcorrectionengine/internal/ColorTransform.h"
#include "qelcorrectionengine/internal/HistogramCounts.h"
#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelcorrectionengine/internal/ThreadPool.h"
#include "qelcorrectionengine/internal/WorkingStage.h"

namespace Qel::Engine::Internal {

namespace {

constexpr int32_t kMinBandRows = 32;
// Columns per work item once a stage needs an apron, so that the float block of one item (and the
// planes stages keep beside it) stays a few megabytes however wide the image is.
constexpr int32_t kTileColumns = 1024;

// NaN and values outside 0..1 are clamped; the comparison order sends NaN to 0.
inline uint32_t quantize(float v, float max) {
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return static_cast<uint32_t>(c * max + 0.5f);
}

template <class Sample>
void markClipping(Sample* rgb, int32_t pixels, uint32_t max, bool highlights, bool shadows) {
    const auto top = static_cast<Sample>(max);
    for (int32_t i = 0; i < pixels; ++i, rgb += 3) {
        const bool high = highlights && (rgb[0] == top || rgb[1] == top || rgb[2] == top);
        const bool low = !high && shadows && (rgb[0] == 0 || rgb[1] == 0 || rgb[2] == 0);
        if (high) {
            rgb[0] = top;
            rgb[1] = 0;
            rgb[2] = 0;
        }
        if (low) {
            rgb[0] = 0;
            rgb[1] = 0;
            rgb[2] = top;
        }
    }
}

// Scratch memory of one band, reused by the thread that renders it.
struct BandScratch {
    std::vector<float> working;
    std::vector<uint16_t> wide;
    std::vector<uint8_t> encoded;
};

class Renderer {
public:
    explicit Renderer(const RenderJob& job) : m_job(job) {
        m_level = job.pyramid->levelExtent(job.scale);
        m_inputBox = outputBoxToInput(job.outputBox, job.rotation, m_level);
        for (const auto& stage : *job.stages) m_apron = std::max(m_apron, stage->apron(job.scale));
        m_bandRows = std::max(kMinBandRows, 8 * m_apron);
        m_tileColumns =
            m_apron > 0 ? std::max(kTileColumns, 4 * m_apron) : std::max(1, m_inputBox.w);
        m_tilesPerBand = (m_inputBox.w + m_tileColumns - 1) / m_tileColumns;
    }

    std::size_t bandCount() const {
        return static_cast<std::size_t>((m_inputBox.h + m_bandRows - 1) / m_bandRows) *
               static_cast<std::size_t>(m_tilesPerBand);
    }

    // Item `index` covers one tile of columns of one band of rows.
    void renderBand(std::size_t index) const {
        thread_local BandScratch scratch;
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
        for (const auto& stage : *m_job.stages) stage->process(band);

        HistogramCounts local;
        const int32_t width = x1 - x0;
        const std::size_t samples = static_cast<std::size_t>(width) * 3;
        const bool wideOut = m_job.out.sixteenBit;
        scratch.encoded.resize(samples * (wideOut ? 2 : 1));
        scratch.wide.resize(samples);
        for (int32_t y = y0; y < y1; ++y) {
            const float* src = scratch.working.data() +
                               static_cast<std::size_t>(y - block.y) * stride +
                               static_cast<std::size_t>(x0 - block.x) * 3;
            encodeRow(src, width, scratch);
            if (m_job.histogram) {
                if (wideOut)
                    local.addPixels16(reinterpret_cast<const uint16_t*>(scratch.encoded.data()),
                                      width);
                else
                    local.addPixels8(scratch.encoded.data(), width);
            }
            if (m_job.markHighlights || m_job.markShadows) {
                if (wideOut)
                    markClipping(reinterpret_cast<uint16_t*>(scratch.encoded.data()), width, 65535,
                                 m_job.markHighlights, m_job.markShadows);
                else
                    markClipping(scratch.encoded.data(), width, 255, m_job.markHighlights,
                                 m_job.markShadows);
            }
            writeRow(x0, width, y, scratch.encoded.data());
        }
        if (m_job.histogram) {
            std::lock_guard<std::mutex> lock(m_histogramMutex);
            m_job.histogram->add(local);
        }
    }

private:
    void encodeRow(const float* src, int32_t width, BandScratch& scratch) const {
        const std::size_t samples = static_cast<std::size_t>(width) * 3;
        if (m_job.transform) {
            for (std::size_t i = 0; i < samples; ++i)
                scratch.wide[i] = static_cast<uint16_t>(quantize(src[i], 65535.0f));
            m_job.transform->apply(scratch.wide.data(), scratch.encoded.data(), width);
        } else if (m_job.out.sixteenBit) {
            auto* dst = reinterpret_cast<uint16_t*>(scratch.encoded.data());
            for (std::size_t i = 0; i < samples; ++i)
                dst[i] = static_cast<uint16_t>(quantize(src[i], 65535.0f));
        } else {
            for (std::size_t i = 0; i < samples; ++i)
                scratch.encoded[i] = static_cast<uint8_t>(quantize(src[i], 255.0f));
        }
    }

    // Puts `width` encoded input pixels of row y, starting at column x0, into the output at their
    // turned positions.
    void writeRow(int32_t x0, int32_t width, int32_t y, const uint8_t* encoded) const {
        const std::size_t pixelBytes = m_job.out.sixteenBit ? 6 : 3;
        const Box& ob = m_job.outputBox;
        if (m_job.rotation == 0) {
            uint8_t* dst = m_job.out.data +
                           static_cast<std::size_t>(y - m_inputBox.y) * m_job.out.rowBytes +
                           static_cast<std::size_t>(x0 - m_inputBox.x) * pixelBytes;
            std::copy(encoded, encoded + static_cast<std::size_t>(width) * pixelBytes, dst);
            return;
        }
        for (int32_t i = 0; i < width; ++i) {
            int32_t ox = 0, oy = 0;
            inputPixelToOutput(m_job.rotation, m_level, x0 + i, y, ox, oy);
            uint8_t* dst = m_job.out.data +
                           static_cast<std::size_t>(oy - ob.y) * m_job.out.rowBytes +
                           static_cast<std::size_t>(ox - ob.x) * pixelBytes;
            const uint8_t* src = encoded + static_cast<std::size_t>(i) * pixelBytes;
            std::copy(src, src + pixelBytes, dst);
        }
    }

    const RenderJob& m_job;
    Extent m_level;
    Box m_inputBox;
    int m_apron = 0;
    int32_t m_bandRows = kMinBandRows;
    int32_t m_tileColumns = 1;
    int32_t m_tilesPerBand = 1;
    mutable std::mutex m_histogramMutex;
};

}  // namespace

bool renderBands(const RenderJob& job, ThreadPool* pool, const std::function<bool(double)>& poll) {
    const Renderer renderer(job);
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
