#include "qelcorrectionengine/internal/SourcePyramid.h"

#include <algorithm>

#include "qelcorrectionengine/internal/ThreadPool.h"

namespace Qel::Engine::Internal {

namespace {
constexpr int32_t kRowsPerItem = 16;  // output rows built per work item
}

SourcePyramid::SourcePyramid(const SourceView& base) : m_base(base) {}

void SourcePyramid::ensureLevel(unsigned level, ThreadPool* pool) {
    level = std::min(level, kMaxScale);
    if (stored(level)) return;
    std::lock_guard<std::mutex> lock(m_buildMutex);
    if (stored(level)) return;
    buildLevel(level, pool);
    m_stored[level].store(true, std::memory_order_release);
}

void SourcePyramid::produceRow(unsigned level, int32_t y, float* dst) const {
    const Extent dstExtent = levelExtent(level);
    if (stored(level)) {
        readRows(level, 0, y, dstExtent.width, 1, dst,
                 static_cast<std::size_t>(dstExtent.width) * 3);
        return;
    }
    const Extent src = levelExtent(level - 1);
    const std::size_t srcStride = static_cast<std::size_t>(src.width) * 3;
    const int32_t top = 2 * y;
    const bool twoRows = top + 1 < src.height;
    std::vector<float> pair(srcStride * (twoRows ? 2 : 1));
    produceRow(level - 1, top, pair.data());
    if (twoRows) produceRow(level - 1, top + 1, pair.data() + srcStride);

    const float* r0 = pair.data();
    const float* r1 = r0 + srcStride;
    const std::size_t pairs =
        static_cast<std::size_t>(src.width / 2);  // pixels covering two columns
    if (twoRows) {
        for (std::size_t k = 0; k < pairs * 3; ++k) {
            const std::size_t s0 = (k / 3) * 6 + k % 3;
            dst[k] = (r0[s0] + r0[s0 + 3] + r1[s0] + r1[s0 + 3]) * 0.25f;
        }
        if (src.width % 2)
            for (std::size_t c = 0; c < 3; ++c)
                dst[pairs * 3 + c] = (r0[pairs * 6 + c] + r1[pairs * 6 + c]) * 0.5f;
    } else {
        for (std::size_t k = 0; k < pairs * 3; ++k) {
            const std::size_t s0 = (k / 3) * 6 + k % 3;
            dst[k] = (r0[s0] + r0[s0 + 3]) * 0.5f;
        }
        if (src.width % 2)
            for (std::size_t c = 0; c < 3; ++c) dst[pairs * 3 + c] = r0[pairs * 6 + c];
    }
}

void SourcePyramid::buildLevel(unsigned level, ThreadPool* pool) {
    const Extent dst = levelExtent(level);
    const std::size_t dstStride = static_cast<std::size_t>(dst.width) * 3;
    m_levels[level].reset(new float[dstStride * static_cast<std::size_t>(dst.height)]);
    float* const out = m_levels[level].get();
    auto buildRows = [&](std::size_t item) {
        const int32_t first = static_cast<int32_t>(item) * kRowsPerItem;
        const int32_t last = std::min(dst.height, first + kRowsPerItem);
        for (int32_t j = first; j < last; ++j)
            produceRow(level, j, out + static_cast<std::size_t>(j) * dstStride);
    };
    const std::size_t items =
        static_cast<std::size_t>((dst.height + kRowsPerItem - 1) / kRowsPerItem);
    if (pool) {
        pool->parallelFor(items, buildRows, [](std::size_t) { return true; });
    } else {
        for (std::size_t i = 0; i < items; ++i) buildRows(i);
    }
}

void SourcePyramid::readRows(unsigned level, int32_t x, int32_t y, int32_t width, int32_t rows,
                             float* dst, std::size_t dstStride) const {
    level = std::min(level, kMaxScale);
    const std::size_t count = static_cast<std::size_t>(width) * 3;
    if (level == 0) {
        for (int32_t r = 0; r < rows; ++r) {
            const uint8_t* row = m_base.data + static_cast<std::size_t>(y + r) * m_base.rowBytes;
            float* d = dst + static_cast<std::size_t>(r) * dstStride;
            if (m_base.sixteenBit) {
                const uint16_t* s =
                    reinterpret_cast<const uint16_t*>(row) + static_cast<std::size_t>(x) * 3;
                constexpr float k = 1.0f / 65535.0f;
                for (std::size_t i = 0; i < count; ++i) d[i] = static_cast<float>(s[i]) * k;
            } else {
                const uint8_t* s = row + static_cast<std::size_t>(x) * 3;
                constexpr float k = 1.0f / 255.0f;
                for (std::size_t i = 0; i < count; ++i) d[i] = static_cast<float>(s[i]) * k;
            }
        }
        return;
    }
    const Extent e = levelExtent(level);
    const float* base = m_levels[level].get();
    for (int32_t r = 0; r < rows; ++r) {
        const float* s = base + (static_cast<std::size_t>(y + r) * e.width + x) * 3;
        std::copy(s, s + count, dst + static_cast<std::size_t>(r) * dstStride);
    }
}

}  // namespace Qel::Engine::Internal
