#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "qelframework/PixelSource.h"

namespace Qel::Engine::Internal {

// The full-size rows of a source read in passes, for a render that goes down the image once:
// one pass from the top, of which the last `capacity` rows are held.
class SourceWindow {
public:
    SourceWindow(const PixelSource& source, int32_t capacity);

    // Reads on until rows up to `end` have arrived, and no further. Throws SourceUnreadable
    // when the pass fails and std::bad_alloc when it ran out of memory.
    void advanceTo(int32_t end);

    // As SourcePyramid::readRows at level 0; the rows must be held. Safe from several threads
    // while no advanceTo runs.
    void readRows(int32_t x, int32_t y, int32_t width, int32_t rows, float* dst,
                  std::size_t dstStride) const;

private:
    const PixelSource& m_source;
    const int32_t m_capacity;
    const bool m_sixteenBit;
    const std::size_t m_rowBytes;
    std::unique_ptr<RowReader> m_reader;
    std::vector<uint8_t> m_rows;  // row y in slot y % capacity
    int32_t m_end = 0;            // rows taken into the window
    // The reader's last band and how many of its rows were taken.
    const uint8_t* m_band = nullptr;
    int m_bandCount = 0;
    int m_bandUsed = 0;
    std::size_t m_bandRowBytes = 0;
};

}  // namespace Qel::Engine::Internal
