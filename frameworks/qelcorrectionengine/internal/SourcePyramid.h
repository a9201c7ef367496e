#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "qelcorrectionengine/internal/Geometry.h"

namespace Qel::Engine::Internal {

class ThreadPool;

// The source pixels as the renders read them: three interleaved samples per pixel, 8 or 16
// bits, rows `rowBytes` apart. The memory belongs to the image the agent retains.
struct SourceView {
    const uint8_t* data = nullptr;
    Extent size;
    std::size_t rowBytes = 0;
    bool sixteenBit = false;
};

// Box-filtered copies of the source at every power-of-two scale. Level 0 is the source
// itself; level k is made from level k - 1 by averaging 2 x 2 blocks (blocks cut by the right
// or bottom edge average the pixels they have). A level is stored on first use and kept for the
// pyramid's life; the levels between it and the nearest stored one below are computed row by
// row on the way and not kept, so a preview at scale 3 never holds the large scale-1 copy.
// Stored levels hold RGB floats in 0..1, in the source's own encoding.
class SourcePyramid {
public:
    explicit SourcePyramid(const SourceView& base);

    Extent levelExtent(unsigned level) const { return scaledExtent(m_base.size, level); }

    // Stores `level` unless it exists; safe to call from any thread.
    void ensureLevel(unsigned level, ThreadPool* pool);

    // Copies `rows` rows of `width` pixels, starting at (x, y) of `level`, as RGB floats in 0..1
    // to `dst` (rows `dstStride` floats apart). The level must have been stored (or be 0) and the
    // block must lie inside it.
    void readRows(unsigned level, int32_t x, int32_t y, int32_t width, int32_t rows, float* dst,
                  std::size_t dstStride) const;

private:
    void buildLevel(unsigned level, ThreadPool* pool);
    bool stored(unsigned level) const {
        return level == 0 || m_stored[level].load(std::memory_order_acquire);
    }
    // One whole row of `level`, from the level itself when stored, else from the level below.
    void produceRow(unsigned level, int32_t y, float* dst) const;

    SourceView m_base;
    std::mutex m_buildMutex;
    std::array<std::atomic<bool>, kMaxScale + 1> m_stored{};
    // Left uninitialised on allocation: the threads that fill a level touch its pages first.
    std::array<std::unique_ptr<float[]>, kMaxScale + 1> m_levels;
};

}  // namespace Qel::Engine::Internal
