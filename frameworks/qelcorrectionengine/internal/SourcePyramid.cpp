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
  if (level <= m_builtUpTo.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(m_buildMutex);
  for (unsigned k = m_builtUpTo.load(std::memory_order_relaxed) + 1; k <= level; ++k) {
    buildLevel(k, pool);
    m_builtUpTo.store(k, std::memory_order_release);
  }
}

void SourcePyramid::buildLevel(unsigned level, ThreadPool* pool) {
  const Extent src = levelExtent(level - 1);
  const Extent dst = levelExtent(level);
  std::vector<float>& out = m_levels[level];
  out.assign(static_cast<std::size_t>(dst.width) * dst.height * 3, 0.0f);
  const std::size_t dstStride = static_cast<std::size_t>(dst.width) * 3;
  const std::size_t srcStride = static_cast<std::size_t>(src.width) * 3;

  auto buildRows = [&](std::size_t item) {
    std::vector<float> pair(srcStride * 2);
    const int32_t first = static_cast<int32_t>(item) * kRowsPerItem;
    const int32_t last = std::min(dst.height, first + kRowsPerItem);
    for (int32_t j = first; j < last; ++j) {
      const int32_t top = 2 * j;
      const int32_t rows = std::min(2, src.height - top);
      readRows(level - 1, 0, top, src.width, rows, pair.data(), srcStride);
      float* o = out.data() + static_cast<std::size_t>(j) * dstStride;
      for (int32_t i = 0; i < dst.width; ++i) {
        const int32_t left = 2 * i;
        const int32_t cols = std::min(2, src.width - left);
        const float weight = 1.0f / static_cast<float>(rows * cols);
        for (int c = 0; c < 3; ++c) {
          float sum = 0.0f;
          for (int32_t r = 0; r < rows; ++r)
            for (int32_t q = 0; q < cols; ++q)
              sum += pair[static_cast<std::size_t>(r) * srcStride +
                          static_cast<std::size_t>(left + q) * 3 + c];
          o[static_cast<std::size_t>(i) * 3 + c] = sum * weight;
        }
      }
    }
  };
  const std::size_t items = static_cast<std::size_t>((dst.height + kRowsPerItem - 1) / kRowsPerItem);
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
        const uint16_t* s = reinterpret_cast<const uint16_t*>(row) + static_cast<std::size_t>(x) * 3;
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
  const float* base = m_levels[level].data();
  for (int32_t r = 0; r < rows; ++r) {
    const float* s = base + (static_cast<std::size_t>(y + r) * e.width + x) * 3;
    std::copy(s, s + count, dst + static_cast<std::size_t>(r) * dstStride);
  }
}

}  // namespace Qel::Engine::Internal
