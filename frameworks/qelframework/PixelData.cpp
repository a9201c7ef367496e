/*
 * Holds interleaved RGB samples in memory that is either owned or borrowed from a caller. Owned
 * memory starts zeroed and comes from a private mapping when large, from the heap otherwise; the
 * destructor picks the matching way to free it. Arguments that describe no pixels leave the
 * constructor's buffer empty, while the borrowing factory answers them with null.
 */
#include "qelframework/PixelData.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace Qel {

namespace {

constexpr size_t kMappedBytes = size_t{4} << 20;
constexpr size_t kPageBytes = 4096;

// The enum values are not sizes (kSample16 is 4 but takes 2 bytes). The 0 for an unknown type is
// what makes describesPixels reject it.
size_t bytesPerSample(int sampleType) {
    switch (sampleType) {
        case kSample8:
            return 1;
        case kSample16:
            return 2;
        default:
            return 0;
    }
}

bool describesPixels(int sampleType, int sampleLayout, int width, int height) {
    return bytesPerSample(sampleType) != 0 && sampleLayout == kLayoutRGBInterleaved && width > 0 &&
           height > 0;
}

}  // namespace

PixelData::PixelData(int sampleType, int sampleLayout, int width, int height,
                     const std::string& name)
    : m_sampleType(sampleType),
      m_sampleLayout(sampleLayout),
      m_width(width),
      m_height(height),
      m_name(name) {
    // Returning here leaves the data null, the row bytes 0 and the ownership flag false, so the
    // destructor has nothing to free.
    if (!describesPixels(sampleType, sampleLayout, width, height)) return;
    m_rowBytes = static_cast<size_t>(width) * 3 * bytesPerSample(sampleType);
    const size_t bytes = m_rowBytes * static_cast<size_t>(height);
    // At 1000 x 1000, 8-bit samples take 3,000,000 bytes and go to the heap; 16-bit samples take
    // 6,000,000, pass the 4,194,304 limit and are mapped as 1465 pages, 6,000,640 bytes.
    if (bytes >= kMappedBytes) {
        // Large buffers come zeroed from the kernel, in huge pages where the
        // system allows: touching a photograph's worth of 4 KiB pages one fault
        // at a time costs more than decoding it.
        m_mappedBytes = (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
        void* p = ::mmap(nullptr, m_mappedBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        ::madvise(p, m_mappedBytes, MADV_HUGEPAGE);
        m_data = static_cast<unsigned char*>(p);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment: 27 bytes become 32.
        const size_t rounded = (bytes + 15) / 16 * 16;
        m_data = static_cast<unsigned char*>(std::aligned_alloc(16, rounded));
        if (!m_data) throw std::bad_alloc();
        std::memset(m_data, 0, rounded);
    }
    m_owned = true;
    m_empty = false;
}

PixelData::~PixelData() {
    if (!m_owned) return;
    // A non-zero mapped size is the only record of which allocator was used, and munmap needs that
    // rounded size.
    if (m_mappedBytes)
        ::munmap(m_data, m_mappedBytes);
    else
        std::free(m_data);
}

std::unique_ptr<PixelData> PixelData::CreateNoOwnership(int sampleType, int sampleLayout, int width,
                                                        int height, size_t rowBytes, void* data,
                                                        size_t byteLength) {
    if (!data || !describesPixels(sampleType, sampleLayout, width, height)) return nullptr;
    const size_t minRow = static_cast<size_t>(width) * 3 * bytesPerSample(sampleType);
    if (rowBytes < minRow) return nullptr;
    // Checked before the product below is formed, which could otherwise wrap round and let a short
    // buffer through.
    if (rowBytes > std::numeric_limits<size_t>::max() / static_cast<size_t>(height)) return nullptr;
    // The last row counts with its padding: 4 rows 64 bytes apart need 256 bytes, even if each
    // holds only 60 bytes of samples.
    if (byteLength < rowBytes * static_cast<size_t>(height)) return nullptr;
    std::unique_ptr<PixelData> pixels(new PixelData());
    pixels->m_sampleType = sampleType;
    pixels->m_sampleLayout = sampleLayout;
    pixels->m_width = width;
    pixels->m_height = height;
    pixels->m_rowBytes = rowBytes;
    pixels->m_data = static_cast<unsigned char*>(data);
    pixels->m_owned = false;
    pixels->m_empty = false;
    return pixels;
}

bool PixelData::IsEmpty() const { return m_empty; }
int PixelData::Width() const { return m_width; }
int PixelData::Height() const { return m_height; }
int PixelData::GetSampleType() const { return m_sampleType; }
int PixelData::GetSampleLayout() const { return m_sampleLayout; }
const std::string& PixelData::GetName() const { return m_name; }
size_t PixelData::BytesPerSample() const { return m_empty ? 0 : bytesPerSample(m_sampleType); }
size_t PixelData::RowBytes(int plane) const { return plane == 0 ? m_rowBytes : 0; }
size_t PixelData::ByteCount() const {
    return m_empty ? 0 : m_rowBytes * static_cast<size_t>(m_height);
}
void* PixelData::Buffer(int plane) { return plane == 0 ? m_data : nullptr; }
const void* PixelData::Buffer(int plane) const { return plane == 0 ? m_data : nullptr; }

}  // namespace Qel
