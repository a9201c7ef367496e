#pragma once

// Plain pixel buffers: typed, row-major, interleaved two-dimensional arrays of
// C samples of type T per pixel. Strides and offsets count samples, never
// bytes, and every row of a buffer this code allocates starts on a 32-byte
// boundary.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "Assert.h"
#include "container/GenRect.h"
#include "container/GenVec.h"
#include "memory/AlignedMemory.h"
#include "util/SharedPtr.h"

// Accounting hooks for heap pixel memory that a buffer record takes over or
// gives back; they record nothing.
void addUnmgdData(unsigned long bytes);
void removeUnmgdData(unsigned long bytes);

namespace kav::imaging {

// The row stride in samples: channels × width raised to the next multiple of
// the granule, the smallest whole number of pixels that fills a whole number
// of `alignment`-byte units (one unit when a sample is larger).
uint64_t computeStride(int width, unsigned int bytesPerSample, unsigned int channels,
                       int alignment);

// The record behind one GenImageData: the block and whether and how it is
// freed. Never shared between views, so its count is a plain integer.
template <typename T>
struct GenImageDataBuf {
    // An owned block of stride × height samples at 32-byte alignment; throws
    // std::bad_alloc when it cannot be had.
    GenImageDataBuf(size_t stride_, int height_)
        : ptr(nullptr), stride(stride_), height(height_), owns(true), aligned(true) {
        const uint64_t bytes = byteCount();
        addUnmgdData(bytes);
        ptr = bytes == 0 ? nullptr : static_cast<T*>(kav::memory::allocAligned(bytes, 32));
        if (bytes != 0 && !KAV_ASSERT(ptr)) {
            removeUnmgdData(bytes);
            throw std::bad_alloc();
        }
    }
    // A block that exists already; freed with array delete when owned.
    GenImageDataBuf(T* ptr_, size_t stride_, int height_, bool owns_)
        : ptr(ptr_), stride(stride_), height(height_), owns(owns_), aligned(false) {
        if (owns) {
            addUnmgdData(byteCount());
        }
    }
    GenImageDataBuf(const GenImageDataBuf&) = delete;
    GenImageDataBuf& operator=(const GenImageDataBuf&) = delete;

    void unref() {
        if (--referenceCount > 0) {
            return;
        }
        if (owns) {
            removeUnmgdData(byteCount());
            if (aligned) {
                kav::memory::freeAligned(ptr);
            } else {
                delete[] ptr;
            }
        }
        delete this;
    }

    uint64_t byteCount() const { return static_cast<uint64_t>(height) * stride * sizeof(T); }

    T* ptr;
    size_t stride;
    int32_t height;
    int32_t referenceCount = 1;
    bool owns;
    bool aligned;
};

// A view of pixels: size, row stride and the first sample, with the record of
// its block. Always made on the heap and held through Ref (writable) or RefR
// (read-only). Access outside the view is reported and refused: row and pixel
// access answer null, copies are clipped, crops left undone.
template <typename T, int C>
class GenImageData {
public:
    using Sample = T;
    static constexpr int kChannels = C;
    using Ref = kav::util::SharedPtr<GenImageData>;
    using RefR = kav::util::SharedPtr<const GenImageData>;

    // An owned, 32-byte-aligned buffer; the samples are not initialised.
    // Throws std::bad_alloc when the block cannot be had. A width or height
    // that is not positive is reported and gives an empty view.
    GenImageData(int width, int height) {
        const bool valid = KAV_ASSERT(width > 0) & KAV_ASSERT(height > 0);
        _width = valid ? width : 0;
        _height = valid ? height : 0;
        _stride = computeStride(_width, sizeof(T), C, 32);
        if (valid && static_cast<uint64_t>(_height) > UINT64_MAX / sizeof(T) / _stride) {
            throw std::bad_alloc();
        }
        _buf = new GenImageDataBuf<T>(_stride, _height);
        _data = _buf->ptr;
    }

    // A view of memory that exists already. A stride of 0 stands for
    // computeStride(width, sizeof(T), C, 32). With owns false the memory stays
    // the caller's, who keeps it valid while the view lives; with owns true
    // the view frees it with array delete. A width or height that is not
    // positive, or a null src, is reported and gives an empty view.
    GenImageData(int width, int height, T* src, size_t stride, bool owns) {
        const bool valid = KAV_ASSERT(width > 0) & KAV_ASSERT(height > 0) & KAV_ASSERT(src);
        _width = valid ? width : 0;
        _height = valid ? height : 0;
        _stride = stride != 0 ? stride : computeStride(_width, sizeof(T), C, 32);
        _buf = new GenImageDataBuf<T>(src, _stride, _height, owns);
        _data = src;
    }

    ~GenImageData() { _buf->unref(); }
    GenImageData(const GenImageData&) = delete;
    GenImageData& operator=(const GenImageData&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    size_t stride() const { return _stride; }
    T* data() { return _data; }
    const T* data() const { return _data; }

    // Row ln, or null outside the view.
    T* line(int ln) {
        return KAV_ASSERT(ln >= 0 && ln < _height) ? _data + static_cast<size_t>(ln) * _stride
                                                   : nullptr;
    }
    const T* line(int ln) const {
        return KAV_ASSERT(ln >= 0 && ln < _height) ? _data + static_cast<size_t>(ln) * _stride
                                                   : nullptr;
    }
    // The first sample of pixel (x, y), or null outside the view.
    T* pixel(int x, int y) {
        return const_cast<T*>(static_cast<const GenImageData*>(this)->pixel(x, y));
    }
    const T* pixel(int x, int y) const {
        const bool inside = KAV_ASSERT(x >= 0 && x < _width) & KAV_ASSERT(y >= 0 && y < _height);
        return inside ? _data + static_cast<size_t>(y) * _stride + static_cast<size_t>(x) * C
                      : nullptr;
    }

    // Copies srcrect of src (same T and C) to this view with its top-left
    // corner at dst, one memory copy per row. An empty rectangle copies
    // nothing. A rectangle or position outside either view is reported and
    // the copy is clipped to both views.
    void copySubImage(const kav::math::GenVec<int, 2>& dst, const RefR& src,
                      const kav::math::GenRect<int>& srcrect) {
        if (srcrect.xmin() >= srcrect.xmax() || srcrect.ymin() >= srcrect.ymax()) {
            return;
        }
        if (!KAV_ASSERT(src)) {
            return;
        }
        KAV_ASSERT(srcrect.xmin() >= 0 && srcrect.xmax() <= src->width());
        KAV_ASSERT(srcrect.ymin() >= 0 && srcrect.ymax() <= src->height());
        KAV_ASSERT(dst.x >= 0 && dst.x + srcrect.width() <= _width);
        KAV_ASSERT(dst.y >= 0 && dst.y + srcrect.height() <= _height);
        Span x = clip(srcrect.xmin(), srcrect.xmax(), dst.x, src->width(), _width);
        Span y = clip(srcrect.ymin(), srcrect.ymax(), dst.y, src->height(), _height);
        if (x.begin >= x.end || y.begin >= y.end) {
            return;
        }
        const size_t rowBytes = static_cast<size_t>(x.end - x.begin) * C * sizeof(T);
        for (int64_t r = y.begin; r < y.end; ++r) {
            const T* from = src->_data + static_cast<size_t>(r) * src->_stride +
                            static_cast<size_t>(x.begin) * C;
            T* to = _data + static_cast<size_t>(y.to + (r - y.begin)) * _stride +
                    static_cast<size_t>(x.to) * C;
            std::memmove(to, from, rowBytes);
        }
    }

    // Narrows the view to rect, sharing the block; the stride is kept. A
    // rectangle outside the view is reported and the view left as it was.
    void cropInPlace(const kav::math::GenRect<int>& rect) {
        const bool inside = KAV_ASSERT(rect.mins.x >= 0 && rect.maxs.x <= _width) &
                            KAV_ASSERT(rect.mins.y >= 0 && rect.maxs.y <= _height) &
                            KAV_ASSERT(rect.maxs.x >= 0 && rect.maxs.y >= 0);
        if (!inside) {
            return;
        }
        const int x0 = std::min(rect.mins.x, rect.maxs.x);
        const int y0 = std::min(rect.mins.y, rect.maxs.y);
        _data += static_cast<size_t>(y0) * _stride + static_cast<size_t>(x0) * C;
        _width = rect.maxs.x - x0;
        _height = rect.maxs.y - y0;
    }

private:
    // One axis of a copy: source samples [begin, end) land from `to` on.
    struct Span {
        int64_t begin;
        int64_t end;
        int64_t to;
    };
    static Span clip(int64_t begin, int64_t end, int64_t to, int64_t srcSize, int64_t dstSize) {
        if (begin < 0) {
            to -= begin;
            begin = 0;
        }
        if (to < 0) {
            begin -= to;
            to = 0;
        }
        end = std::min({end, srcSize, begin + (dstSize - to)});
        return {begin, end, to};
    }

    int32_t _width;
    int32_t _height;
    size_t _stride;
    GenImageDataBuf<T>* _buf;
    T* _data;
};

}  // namespace kav::imaging
