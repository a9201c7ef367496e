/*
 * Keeps an image at successively halved sizes and hands out rows of any stored level as floats.
 * The base is either pixels in memory, readable at once as level 0, or a source read in passes
 * from top to bottom, of which nothing is held until a level is asked for. ensureLevel must have
 * stored a level before readRows reads it. A level is computed from the nearest stored level below
 * it, or, when there is none, straight from a single pass over the source.
 */
#include "qelcorrectionengine/internal/SourcePyramid.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/ThreadPool.h"
#include "qelframework/PixelData.h"

namespace Qel::Engine::Internal {

namespace {
constexpr int32_t kRowsPerItem = 16;  // output rows built per work item
}

// `count` is in samples, three to a pixel. Full scale maps to about 1, so 8-bit and 16-bit sources
// give the same range.
void samplesToFloats(const uint8_t* row, bool sixteenBit, std::size_t count, float* dst) {
    if (sixteenBit) {
        const auto* s = reinterpret_cast<const uint16_t*>(row);
        constexpr float k = 1.0f / 65535.0f;
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<float>(s[i]) * k;
    } else {
        constexpr float k = 1.0f / 255.0f;
        for (std::size_t i = 0; i < count; ++i) dst[i] = static_cast<float>(row[i]) * k;
    }
}

// Averages blocks of two by two pixels into one. An odd last column is averaged only downwards,
// and a null `r1` (the last row of an odd height) only sideways, so edges keep their brightness.
// `dst` needs room for half the width rounded up: 5 pixels make 3.
void halveRows(const float* r0, const float* r1, int32_t srcWidth, float* dst) {
    const auto pairs = static_cast<std::size_t>(srcWidth / 2);  // pixels covering two columns
    if (r1) {
        for (std::size_t k = 0; k < pairs * 3; ++k) {
            // Index of the left pixel's sample, with its right neighbour 3 further on. For k = 4,
            // the second output pixel's green, this is 6 + 1 = 7, paired with 10.
            const std::size_t s0 = (k / 3) * 6 + k % 3;
            dst[k] = (r0[s0] + r0[s0 + 3] + r1[s0] + r1[s0 + 3]) * 0.25f;
        }
        if (srcWidth % 2)
            for (std::size_t c = 0; c < 3; ++c)
                dst[pairs * 3 + c] = (r0[pairs * 6 + c] + r1[pairs * 6 + c]) * 0.5f;
    } else {
        for (std::size_t k = 0; k < pairs * 3; ++k) {
            const std::size_t s0 = (k / 3) * 6 + k % 3;
            dst[k] = (r0[s0] + r0[s0 + 3]) * 0.5f;
        }
        if (srcWidth % 2)
            for (std::size_t c = 0; c < 3; ++c) dst[pairs * 3 + c] = r0[pairs * 6 + c];
    }
}

SourcePyramid::SourcePyramid(const SourceView& base) : m_base(base) {
    m_stored[0].store(true, std::memory_order_release);
}

// Only a pointer to the source is kept, so the source must outlive the pyramid. Level 0 is left
// unmarked until holdSource has copied the rows, which are packed without padding.
SourcePyramid::SourcePyramid(const PixelSource& source) : m_passes(&source) {
    m_base.size = {source.Width(), source.Height()};
    m_base.sixteenBit = source.GetSampleType() == kSample16;
    m_base.rowBytes = static_cast<std::size_t>(source.Width()) * 3 * (m_base.sixteenBit ? 2 : 1);
}

void SourcePyramid::ensureLevel(unsigned level, ThreadPool* pool) {
    level = std::min(level, kMaxScale);
    if (stored(level)) return;
    std::lock_guard<std::mutex> lock(m_buildMutex);
    // Another thread may have built the level while this one waited for the lock.
    if (stored(level)) return;
    if (level == 0)
        holdSource();
    else if (reachable(level))
        buildLevel(level, pool);
    else
        buildLevelInOnePass(level);
    // Set last and with release order, so that a thread seeing the flag through an acquiring load
    // also sees the finished level. If building throws, the flag stays false and a later call
    // tries again.
    m_stored[level].store(true, std::memory_order_release);
}

// produceRow recurses downwards until it meets a stored level; without one it would go past level
// 0, so this decides whether buildLevel may be used.
bool SourcePyramid::reachable(unsigned level) const {
    for (unsigned below = 0; below < level; ++below)
        if (stored(below)) return true;
    return false;
}

namespace {

// Reads a pass to its end, handing each row to `take`; throws when the pass fails.
template <typename Take>
void readPass(const PixelSource& source, Take take) {
    const std::unique_ptr<RowReader> reader = source.Read();
    int32_t y = 0;
    const uint8_t* rows = nullptr;
    int count = 0;
    std::size_t rowBytes = 0;
    ImageStatus status;
    while (reader->Next(rows, count, rowBytes, status))
        for (int r = 0; r < count && y < source.Height(); ++r, ++y)
            take(y, rows + static_cast<std::size_t>(r) * rowBytes);
    checkPassEnded(status, y, source.Height());
}

}  // namespace

void checkPassEnded(const ImageStatus& status, int32_t rows, int32_t height) {
    // Tested before the general error so that running out of memory surfaces as bad_alloc and not
    // as an unreadable source.
    if (status.GetCode() == ImageStatusCode::OutOfMemory) throw std::bad_alloc();
    if (status.IsError()) throw SourceUnreadable(status.GetMessage());
    if (rows < height)
        throw SourceUnreadable("The image ended after " + std::to_string(rows) + " of its " +
                               std::to_string(height) + " rows");
}

void SourcePyramid::holdSource() {
    const std::size_t rowBytes = m_base.rowBytes;
    m_heldSource.reset(new uint8_t[rowBytes * static_cast<std::size_t>(m_base.size.height)]);
    uint8_t* const held = m_heldSource.get();
    readPass(*m_passes, [&](int32_t y, const uint8_t* row) {
        std::copy(row, row + rowBytes, held + static_cast<std::size_t>(y) * rowBytes);
    });
    // Set only once the whole pass has succeeded, so a failed pass never leaves level 0 pointing
    // at partial rows.
    m_base.data = held;
}

// Builds a level of 1 or more while holding only a few rows of each level below it, instead of the
// whole source. Rows climb as they pair up: for level 2, source rows 0 and 1 make a level 1 row
// that waits, rows 2 and 3 make the next, and those two make the first output row.
void SourcePyramid::buildLevelInOnePass(unsigned level) {
    const Extent dst = levelExtent(level);
    const std::size_t dstStride = static_cast<std::size_t>(dst.width) * 3;
    m_levels[level].reset(new float[dstStride * static_cast<std::size_t>(dst.height)]);
    float* const out = m_levels[level].get();
    // For each level l up to `level`: the first of the two rows of level l - 1 that make its
    // next row, while it waits for the second; and the row of l on its way up.
    std::vector<std::vector<float>> first(level + 1);
    std::vector<bool> waiting(level + 1, false);
    std::vector<std::vector<float>> made(level + 1);
    // `level` itself needs no row here, as its rows are written straight into the result.
    for (unsigned l = 1; l < level; ++l)
        made[l].resize(static_cast<std::size_t>(levelExtent(l).width) * 3);
    int32_t done = 0;  // rows of `level`
    // A row of level l - 1 is complete: it waits for its partner, or makes a row of level l with
    // it (alone: the last row of an odd height, waiting already), which goes up in turn.
    const auto climb = [&](unsigned l, const float* row, bool alone) {
        for (;; ++l) {
            const int32_t below = levelExtent(l - 1).width;
            if (!alone && !waiting[l]) {
                first[l].assign(row, row + static_cast<std::size_t>(below) * 3);
                waiting[l] = true;
                return;
            }
            float* result =
                l == level ? out + static_cast<std::size_t>(done) * dstStride : made[l].data();
            halveRows(first[l].data(), alone ? nullptr : row, below, result);
            waiting[l] = false;
            if (l == level) {
                ++done;
                return;
            }
            row = result;
            // Only the row that started the climb lacked a partner; the row just made may still
            // pair with a waiting one or wait itself.
            alone = false;
        }
    };
    std::vector<float> row(static_cast<std::size_t>(m_base.size.width) * 3);
    readPass(*m_passes, [&](int32_t, const uint8_t* bytes) {
        samplesToFloats(bytes, m_base.sixteenBit, row.size(), row.data());
        climb(1, row.data(), false);
    });
    // Goes from the lowest level up, because flushing one level can leave a row waiting at the
    // next. With 5 source rows and level 2, row 4 alone makes the third level 1 row, which then
    // waits and is flushed alone as the second output row.
    for (unsigned l = 1; l <= level; ++l)
        if (waiting[l]) climb(l, nullptr, true);
    if (done != dst.height) throw std::logic_error("A pass made the wrong number of rows");
}

// Makes one row by recursion from the nearest stored level below, without storing the levels
// between. Each unstored level doubles the rows needed: from level 0, a row of level 2 takes up to
// four.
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
    // False for the last row of an odd height: with 5 rows below, y = 2 starts at row 4 and there
    // is no row 5.
    const bool twoRows = top + 1 < src.height;
    std::vector<float> pair(srcStride * (twoRows ? 2 : 1));
    produceRow(level - 1, top, pair.data());
    if (twoRows) produceRow(level - 1, top + 1, pair.data() + srcStride);

    halveRows(pair.data(), twoRows ? pair.data() + srcStride : nullptr, src.width, dst);
}

void SourcePyramid::buildLevel(unsigned level, ThreadPool* pool) {
    const Extent dst = levelExtent(level);
    const std::size_t dstStride = static_cast<std::size_t>(dst.width) * 3;
    m_levels[level].reset(new float[dstStride * static_cast<std::size_t>(dst.height)]);
    float* const out = m_levels[level].get();
    // Items write separate rows of `out` and only read stored levels, so they can run in parallel
    // without a lock. A height of 50 gives 4 items, the last with rows 48 and 49.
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

// The box must lie inside the level, as nothing here clips it. `dstStride` counts floats, not
// bytes.
void SourcePyramid::readRows(unsigned level, int32_t x, int32_t y, int32_t width, int32_t rows,
                             float* dst, std::size_t dstStride) const {
    level = std::min(level, kMaxScale);
    const std::size_t count = static_cast<std::size_t>(width) * 3;
    if (level == 0) {
        if (!stored(0)) throw std::logic_error("Level 0 of a source read in passes is not held");
        const std::size_t sampleBytes = m_base.sixteenBit ? 2 : 1;
        for (int32_t r = 0; r < rows; ++r)
            samplesToFloats(m_base.data + static_cast<std::size_t>(y + r) * m_base.rowBytes +
                                static_cast<std::size_t>(x) * 3 * sampleBytes,
                            m_base.sixteenBit, count,
                            dst + static_cast<std::size_t>(r) * dstStride);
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
