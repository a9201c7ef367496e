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
// itself; level k is built from level k - 1 by averaging 2 x 2 blocks (blocks cut by the right
// or bottom edge average the pixels they have), on first use, and kept for the pyramid's life.
// Levels above 0 hold RGB floats in 0..1, in the source's own encoding.
class SourcePyramid {
 public:
  explicit SourcePyramid(const SourceView& base);

  Extent levelExtent(unsigned level) const { return scaledExtent(m_base.size, level); }

  // Builds every level up to `level` that does not exist yet; safe to call from any thread.
  void ensureLevel(unsigned level, ThreadPool* pool);

  // Copies `rows` rows of `width` pixels, starting at (x, y) of `level`, as RGB floats in 0..1
  // to `dst` (rows `dstStride` floats apart). The level must have been built and the block
  // must lie inside it.
  void readRows(unsigned level, int32_t x, int32_t y, int32_t width, int32_t rows, float* dst,
                std::size_t dstStride) const;

 private:
  void buildLevel(unsigned level, ThreadPool* pool);

  SourceView m_base;
  std::mutex m_buildMutex;
  std::atomic<unsigned> m_builtUpTo{0};
  std::array<std::vector<float>, kMaxScale + 1> m_levels;
};

}  // namespace Qel::Engine::Internal
