#include "qelcorrectionengine/internal/ColumnBlur.h"

#include <algorithm>

#include "qelcorrectionengine/internal/Blur.h"

namespace Qel::Engine::Internal {

namespace {

constexpr int kStepsPerRadius = 16;

// Rows each pass keeps of its input: from one row above its window (the row leaving the sum)
// down to the window's end, while the previous pass may have written a whole batch beyond that;
// each pass lags the one before it by at most the radius.
int32_t passRows(int32_t height, int radius, int32_t batchRows) {
    return std::min(height, std::max(1, batchRows) + 2 * radius + 2);
}

int32_t resultRows(int32_t height, int32_t batchRows, int32_t keptRows) {
    return std::min(height, keptRows + std::max(1, batchRows));
}

// The first column after column 0 whose level column is a multiple of the step.
int32_t firstAligned(int32_t step, int32_t origin) {
    const int32_t past = origin % step;
    return past == 0 ? step : step - past;
}

// Column 0, the aligned columns before the last column, and the last.
int32_t blurredColumns(int32_t width, int32_t step, int32_t origin) {
    if (width <= 1) return width;
    const int32_t first = firstAligned(step, origin);
    return 2 + (width - 1 > first ? (width - 2 - first) / step + 1 : 0);
}

}  // namespace

int32_t columnStep(float sigma) { return std::max(1, boxRadius(sigma) / kStepsPerRadius); }

ColumnBlur::ColumnBlur(int32_t width, int32_t height, float sigma, int32_t batchRows,
                       int32_t keptRows, int32_t step, int32_t origin)
    : m_width(width),
      m_height(height),
      m_batch(std::max(1, batchRows)),
      m_step(std::max(1, step)),
      m_first(firstAligned(m_step, origin)),
      m_columns(blurredColumns(width, m_step, origin)),
      m_radius(boxRadius(sigma)) {
    m_norm = 1.0f / static_cast<float>(2 * m_radius + 1);
    for (int p = 0; p < kPasses; ++p) {
        m_rings[static_cast<std::size_t>(p)].capacity = passRows(height, m_radius, batchRows);
        m_sums[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(m_columns), 0.0f);
    }
    m_rings[kPasses].capacity = resultRows(height, batchRows, keptRows);
    for (Ring& ring : m_rings)
        ring.rows.resize(static_cast<std::size_t>(ring.capacity) *
                         static_cast<std::size_t>(m_columns));
}

std::size_t ColumnBlur::bytesFor(int32_t width, int32_t height, float sigma, int32_t batchRows,
                                 int32_t keptRows, int32_t step, int32_t origin) {
    const auto rows =
        static_cast<std::size_t>(kPasses) *
            static_cast<std::size_t>(passRows(height, boxRadius(sigma), batchRows) + 1) +
        static_cast<std::size_t>(resultRows(height, batchRows, keptRows));
    return rows * static_cast<std::size_t>(blurredColumns(width, std::max(1, step), origin)) *
           sizeof(float);
}

void ColumnBlur::putRow(int32_t y, const float* row) {
    float* to = m_rings[0].row(y, m_columns);
    if (m_step == 1) {
        std::copy(row, row + m_width, to);
        return;
    }
    for (int32_t k = 0; k < m_columns; ++k) to[k] = row[columnAt(k)];
}

void ColumnBlur::readResult(int32_t y, int32_t rows, int32_t x, int32_t count, float* dst,
                            std::size_t dstStride) const {
    for (int32_t j = 0; j < rows; ++j, dst += dstStride) {
        const float* samples = m_rings[kPasses].row(y + j, m_columns);
        if (m_step == 1) {
            std::copy(samples + x, samples + x + count, dst);
            continue;
        }
        for (int32_t i = 0; i < count; ++i) {
            const int32_t column = x + i;
            const int32_t k = blurredAtOrBefore(column);
            const int32_t left = columnAt(k);
            if (column == left) {
                dst[i] = samples[k];
                continue;
            }
            // Between blurred columns `left` and the next (the last column ends the last span).
            const float t =
                static_cast<float>(column - left) / static_cast<float>(columnAt(k + 1) - left);
            dst[i] = samples[k] * (1.0f - t) + samples[k + 1] * t;
        }
    }
}

std::array<int32_t, ColumnBlur::kPasses> ColumnBlur::reachable(int32_t filledRows) const {
    std::array<int32_t, kPasses> end{};
    int32_t available = filledRows;
    for (int p = 0; p < kPasses; ++p) {
        // Output o reads inputs up to o + radius, clamped to the last row.
        const int32_t next = m_next[static_cast<std::size_t>(p)];
        const int32_t last = available >= m_height ? m_height : available - m_radius;
        end[static_cast<std::size_t>(p)] = std::clamp(last, next, next + m_batch);
        available = end[static_cast<std::size_t>(p)];
    }
    return end;
}

void ColumnBlur::run(int32_t filledRows, int32_t firstColumn, int32_t endColumn) {
    const std::array<int32_t, kPasses> end = reachable(filledRows);
    const int32_t count = endColumn - firstColumn;
    for (int p = 0; p < kPasses; ++p) {
        Ring& in = m_rings[static_cast<std::size_t>(p)];
        Ring& out = m_rings[static_cast<std::size_t>(p) + 1];
        float* sum = m_sums[static_cast<std::size_t>(p)].data() + firstColumn;
        const auto at = [&](int32_t y) {
            return in.row(std::clamp(y, 0, m_height - 1), m_columns) + firstColumn;
        };
        for (int32_t o = m_next[static_cast<std::size_t>(p)]; o < end[static_cast<std::size_t>(p)];
             ++o) {
            float* result = out.row(o, m_columns) + firstColumn;
            if (m_radius == 0) {  // gaussianBlur leaves the plane as it is
                std::copy(at(o), at(o) + count, result);
                continue;
            }
            // The sums of gaussianBlur's box pass, in its order: the first window added up
            // from its top, then one row in and one out per step.
            if (o == 0) {
                std::fill(sum, sum + count, 0.0f);
                for (int32_t k = -m_radius; k <= m_radius; ++k) {
                    const float* row = at(k);
                    for (int32_t x = 0; x < count; ++x) sum[x] += row[x];
                }
            } else {
                const float* entering = at(o + m_radius);
                const float* leaving = at(o - 1 - m_radius);
                for (int32_t x = 0; x < count; ++x) sum[x] += entering[x] - leaving[x];
            }
            for (int32_t x = 0; x < count; ++x) result[x] = sum[x] * m_norm;
        }
    }
}

void ColumnBlur::commit(int32_t filledRows) { m_next = reachable(filledRows); }

}  // namespace Qel::Engine::Internal
