#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qel::Engine::Internal {

// The vertical half of gaussianBlur for a plane whose rows arrive from top to bottom: the same
// three box passes, computed as the rows come and with the same sums in the same order, so that
// the result equals gaussianBlur's on the whole plane. It keeps only the rows the passes still
// read, about twice the blur's reach plus one batch.
//
// The caller fills input rows in order (`inputRow`), then lets the passes run on what arrived:
// `run` for each part of a partition of the columns (the parts may run in parallel), then
// `commit` once, and again while `pending` says a step has more to do (each step moves every
// pass by at most one batch). Result rows come out in order, `reach()` rows behind the input
// (all of them once the last input row is in); each stays readable until `keptRows` further
// results have come out.
class ColumnBlur {
public:
    // `batchRows`: the most input rows filled between two commits.
    ColumnBlur(int32_t width, int32_t height, float sigma, int32_t batchRows, int32_t keptRows);

    int32_t reach() const { return 3 * m_radius; }
    float* inputRow(int32_t y);
    void run(int32_t filledRows, int32_t firstColumn, int32_t endColumn);
    void commit(int32_t filledRows);
    bool pending(int32_t filledRows) const { return reachable(filledRows) != m_next; }
    int32_t ready() const { return m_next[kPasses - 1]; }  // result rows [0, ready()) are out
    float* resultRow(int32_t y);
    // The memory one holds, for the arguments of the constructor.
    static std::size_t bytesFor(int32_t width, int32_t height, float sigma, int32_t batchRows,
                                int32_t keptRows);

private:
    static constexpr int kPasses = 3;
    struct Ring {
        std::vector<float> rows;
        int32_t capacity = 0;
        float* row(int32_t y, int32_t width) {
            return rows.data() +
                   static_cast<std::size_t>(y % capacity) * static_cast<std::size_t>(width);
        }
    };
    // How far each pass gets in one step with `filledRows` input rows.
    std::array<int32_t, kPasses> reachable(int32_t filledRows) const;

    int32_t m_width, m_height, m_batch;
    int m_radius;
    float m_norm;
    // m_rings[p] holds the input of pass p; m_rings[kPasses] the result.
    std::array<Ring, kPasses + 1> m_rings;
    std::array<std::vector<float>, kPasses> m_sums;  // each pass's running sum per column
    std::array<int32_t, kPasses> m_next{};           // each pass's next output row
};

}  // namespace Qel::Engine::Internal
