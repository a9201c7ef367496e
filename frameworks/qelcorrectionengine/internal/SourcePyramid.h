#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "qelcorrectionengine/internal/Geometry.h"
#include "qelframework/PixelSource.h"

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

// The full-size source could not be read (a pass over a source that is decoded again each time
// failed): the message says why.
class SourceUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Box-filtered copies of the source at every power-of-two scale. Level 0 is the source
// itself; level k is made from level k - 1 by averaging 2 x 2 blocks (blocks cut by the right
// or bottom edge average the pixels they have). A level is stored on first use and kept for the
// pyramid's life; the levels between it and the nearest stored one below are computed row by
// row on the way and not kept, so a preview at scale 3 never holds the large scale-1 copy.
// Stored levels hold RGB floats in 0..1, in the source's own encoding.
//
// The source is either held (its pixels are at hand) or read in passes: each pass decodes it
// again from the top. Then a stored level is built in one pass, and level 0 is held only when
// something asks for it by ensureLevel(0); a render that goes down the image once reads it in a
// pass of its own instead (SourceWindow).
class SourcePyramid {
public:
    explicit SourcePyramid(const SourceView& base);
    // `source` must outlive the pyramid.
    explicit SourcePyramid(const PixelSource& source);

    Extent levelExtent(unsigned level) const { return scaledExtent(m_base.size, level); }

    // Stores `level` unless it exists; safe to call from any thread. Throws SourceUnreadable when
    // a pass over the source fails and std::bad_alloc when memory runs out.
    void ensureLevel(unsigned level, ThreadPool* pool);

    // The source read in passes while level 0 is not held, else null.
    const PixelSource* passes() const { return stored(0) ? nullptr : m_passes; }

    // Copies `rows` rows of `width` pixels, starting at (x, y) of `level`, as RGB floats in 0..1
    // to `dst` (rows `dstStride` floats apart). The level must have been stored (level 0 of a
    // source read in passes too) and the block must lie inside it.
    void readRows(unsigned level, int32_t x, int32_t y, int32_t width, int32_t rows, float* dst,
                  std::size_t dstStride) const;

private:
    void buildLevel(unsigned level, ThreadPool* pool);
    // Builds `level` from one pass over the source, averaging the rows as they arrive.
    void buildLevelInOnePass(unsigned level);
    void holdSource();
    bool stored(unsigned level) const { return m_stored[level].load(std::memory_order_acquire); }
    // Whether `level` can be made row by row from a stored level below it.
    bool reachable(unsigned level) const;
    // One whole row of `level`, from the level itself when stored, else from the level below.
    void produceRow(unsigned level, int32_t y, float* dst) const;

    SourceView m_base;
    const PixelSource* m_passes = nullptr;
    std::unique_ptr<uint8_t[]> m_heldSource;  // level 0 of a source read in passes, once asked for
    std::mutex m_buildMutex;
    std::array<std::atomic<bool>, kMaxScale + 1> m_stored{};
    // Left uninitialised on allocation: the threads that fill a level touch its pages first.
    std::array<std::unique_ptr<float[]>, kMaxScale + 1> m_levels;
};

// Source samples of one row (`count` interleaved samples, 8 or 16 bits) as floats in 0..1.
void samplesToFloats(const uint8_t* row, bool sixteenBit, std::size_t count, float* dst);

// After a pass's reader gave no more rows, `rows` of the source's `height` having arrived: throws
// std::bad_alloc when the pass ran out of memory, SourceUnreadable with the reason when it failed
// or ended early; returns only for a pass that gave every row.
void checkPassEnded(const ImageStatus& status, int32_t rows, int32_t height);

// One row of a level from two rows (`r1` null: one row, the last of an odd height) of the level
// below, `srcWidth` pixels wide.
void halveRows(const float* r0, const float* r1, int32_t srcWidth, float* dst);

}  // namespace Qel::Engine::Internal
