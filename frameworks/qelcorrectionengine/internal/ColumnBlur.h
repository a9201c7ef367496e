#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qel::Engine::Internal {

// The columns a ColumnBlur of `sigma` blurs: every one, or every `columnStep(sigma)`-th column of
// the level (counted from the level's column 0, so that every render of a level blurs the same
// columns and fills the same ones between) for a wide blur. The rows it is given went through
// blurRow, whose three boxes of width w leave no row-to-row slope change above 4/w^2 of the
// plane's range; between columns s apart a straight line then misses by at most s^2/(2 w^2) of
// it. Steps of a sixteenth of the box radius keep that under 1/2000 of the plane's range, while
// the rows held shrink by the step: a wide image's blurs reach hundreds of rows. Blurs of up to
// 31 pixels' radius keep every column.
int32_t columnStep(float sigma);

// The vertical half of gaussianBlur for a plane whose rows arrive from top to bottom: the same
// three box passes, computed as the rows come and with the same sums in the same order, so that
// the result equals gaussianBlur's on the whole plane in every column blurred. With a step above
// 1, only the first column, every column whose level column is a multiple of the step, and the
// last are blurred, and those between are interpolated linearly. It keeps only the rows the passes
// still read, about twice the blur's reach plus one batch.
//
// The caller puts input rows in order (`putRow`), then lets the passes run on what arrived:
// `run` for each part of a partition of the blurred columns (`columns()`; the parts may run in
// parallel), then `commit` once, and again while `pending` says a step has more to do (each step
// moves every pass by at most one batch). Result rows come out in order, `reach()` rows behind
// the input (all of them once the last input row is in); each stays readable until `keptRows`
// further results have come out.
class ColumnBlur {
public:
    // `batchRows`: the most input rows put between two commits; `origin`: the level column of the
    // plane's column 0.
    ColumnBlur(int32_t width, int32_t height, float sigma, int32_t batchRows, int32_t keptRows,
               int32_t step, int32_t origin);

    int32_t reach() const { return 3 * m_radius; }
    int32_t columns() const { return m_columns; }
    // Takes input row `y`, `width` floats after blurRow. Rows of one batch may be put from
    // several threads.
    void putRow(int32_t y, const float* row);
    void run(int32_t filledRows, int32_t firstColumn, int32_t endColumn);
    void commit(int32_t filledRows);
    bool pending(int32_t filledRows) const { return reachable(filledRows) != m_next; }
    int32_t ready() const { return m_next[kPasses - 1]; }  // result rows [0, ready()) are out
    // Result rows [y, y + rows), plane columns [x, x + count), into `dst`, rows `dstStride`
    // floats apart.
    void readResult(int32_t y, int32_t rows, int32_t x, int32_t count, float* dst,
                    std::size_t dstStride) const;
    // The memory one holds, for the arguments of the constructor.
    static std::size_t bytesFor(int32_t width, int32_t height, float sigma, int32_t batchRows,
                                int32_t keptRows, int32_t step, int32_t origin);

private:
    static constexpr int kPasses = 3;
    struct Ring {
        std::vector<float> rows;
        int32_t capacity = 0;
        float* row(int32_t y, int32_t width) {
            return rows.data() +
                   static_cast<std::size_t>(y % capacity) * static_cast<std::size_t>(width);
        }
        const float* row(int32_t y, int32_t width) const {
            return rows.data() +
                   static_cast<std::size_t>(y % capacity) * static_cast<std::size_t>(width);
        }
    };
    // How far each pass gets in one step with `filledRows` input rows.
    std::array<int32_t, kPasses> reachable(int32_t filledRows) const;
    // The plane column of blurred column k, and the blurred column at or left of a plane column.
    int32_t columnAt(int32_t k) const {
        return k == 0 ? 0 : std::min(m_first + (k - 1) * m_step, m_width - 1);
    }
    int32_t blurredAtOrBefore(int32_t column) const {
        return column < m_first ? 0 : 1 + (column - m_first) / m_step;
    }

    int32_t m_width, m_height, m_batch, m_step;
    int32_t m_first;    // the first column after column 0 whose level column is a step multiple
    int32_t m_columns;  // blurred: 0, first, first + step, ... and the last
    int m_radius;
    float m_norm;
    // m_rings[p] holds the input of pass p; m_rings[kPasses] the result.
    std::array<Ring, kPasses + 1> m_rings;
    std::array<std::vector<float>, kPasses> m_sums;  // each pass's running sum per column
    std::array<int32_t, kPasses> m_next{};           // each pass's next output row
};

}  // namespace Qel::Engine::Internal
