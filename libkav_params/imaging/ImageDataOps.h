#pragma once

// Rectangle copies between pixel buffers of one sample type and channel count.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Assert.h"
#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/ImageData.h"

namespace kav::imaging {

// Bits of a rectangle copy: CopyMirrorRows writes each row's pixels in reverse
// order, CopyBottomUp takes the source rows from the bottom up.
enum CopyFlippedMode : int {
    CopyPlain = 0,
    CopyMirrorRows = 2,
    CopyBottomUp = 4,
    CopyMirrorBottomUp = 6,
};

namespace detail {

// The offsets j along one axis of a copy for which both target position
// to + j and source position (mirrored ? srcMax - 1 - j : srcMin + j) lie
// inside their buffers, as [first, last).
struct CopySpan {
    std::int64_t first;
    std::int64_t last;
};

inline CopySpan copySpan(std::int64_t srcMin, std::int64_t srcMax, std::int64_t to,
                         std::int64_t srcSize, std::int64_t dstSize, bool mirrored) {
    std::int64_t first = std::max<std::int64_t>(0, -to);
    std::int64_t last = std::min(srcMax - srcMin, dstSize - to);
    if (mirrored) {
        first = std::max(first, srcMax - srcSize);
        last = std::min(last, srcMax);
    } else {
        first = std::max(first, -srcMin);
        last = std::min(last, srcSize - srcMin);
    }
    return {first, last};
}

}  // namespace detail

// Copies srcrect of src into target with its top-left pixel at dst; the
// mode mirrors rows and/or takes them bottom-up. The samples of each pixel
// keep their order. An empty rectangle copies nothing. A rectangle or
// position that reaches outside either buffer is reported, and only the
// part that lies inside both is copied, each pixel where the full copy
// would have put it.
template <typename T, int C>
void copyFlipped(const typename GenImageData<T, C>::Ref& target,
                 const typename GenImageData<T, C>::RefR& src,
                 const kav::math::GenRect<int>& srcrect, const kav::math::GenVec<int, 2>& dst,
                 CopyFlippedMode mode) {
    if (srcrect.xmin() >= srcrect.xmax() || srcrect.ymin() >= srcrect.ymax()) {
        return;
    }
    KAV_ASSERT(srcrect.xmin() >= 0 && srcrect.xmax() <= src->width());
    KAV_ASSERT(srcrect.ymin() >= 0 && srcrect.ymax() <= src->height());
    KAV_ASSERT(dst.x >= 0 && dst.x + srcrect.width() <= target->width());
    KAV_ASSERT(dst.y >= 0 && dst.y + srcrect.height() <= target->height());

    const bool mirrored = (mode & CopyMirrorRows) != 0;
    const bool bottomUp = (mode & CopyBottomUp) != 0;
    const detail::CopySpan columns = detail::copySpan(srcrect.xmin(), srcrect.xmax(), dst.x,
                                                      src->width(), target->width(), mirrored);
    const detail::CopySpan rows = detail::copySpan(srcrect.ymin(), srcrect.ymax(), dst.y,
                                                   src->height(), target->height(), bottomUp);
    if (columns.first >= columns.last || rows.first >= rows.last) {
        return;
    }
    const std::size_t samples = static_cast<std::size_t>(columns.last - columns.first) * C;
    for (std::int64_t j = rows.first; j < rows.last; ++j) {
        const std::int64_t sourceRow = bottomUp ? srcrect.ymax() - 1 - j : srcrect.ymin() + j;
        const T* from = src->line(static_cast<int>(sourceRow));
        T* to = target->line(static_cast<int>(dst.y + j)) + (dst.x + columns.first) * C;
        if (!mirrored) {
            std::memcpy(to, from + (srcrect.xmin() + columns.first) * C, samples * sizeof(T));
            continue;
        }
        for (std::int64_t k = columns.first; k < columns.last; ++k, to += C) {
            std::memcpy(to, from + (srcrect.xmax() - 1 - k) * C, C * sizeof(T));
        }
    }
}

}  // namespace kav::imaging
