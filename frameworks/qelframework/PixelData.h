#pragma once
// A buffer of interleaved RGB pixels. Rows are tightly packed (row bytes =
// width x 3 x bytes per sample); 16-bit samples are in machine byte order.

#include <cstddef>
#include <memory>
#include <string>

namespace Qel {

enum SampleType { kSampleNone = 0, kSample8 = 1, kSample16 = 4 };
enum SampleLayout { kLayoutNone = 0, kLayoutRGBInterleaved = 9 };

class PixelData {
public:
    // True while the buffer holds no pixels. Kept as the first member: callers
    // test its byte directly.
    bool m_empty = true;

    // Width or height <= 0, or an unknown sample type or layout, gives an empty buffer.
    PixelData(int sampleType, int sampleLayout, int width, int height, const std::string& name);
    PixelData(const PixelData&) = delete;
    PixelData& operator=(const PixelData&) = delete;
    ~PixelData();

    // Wraps caller memory without taking ownership. Null when the arguments
    // do not describe a valid buffer or when `byteLength` is too short for
    // height rows of `rowBytes` (at least width x 3 x bytes per sample each).
    static std::unique_ptr<PixelData> CreateNoOwnership(int sampleType, int sampleLayout, int width,
                                                        int height, size_t rowBytes, void* data,
                                                        size_t byteLength);

    bool IsEmpty() const;
    int Width() const;  // as given, even for an empty buffer
    int Height() const;
    int GetSampleType() const;
    int GetSampleLayout() const;
    const std::string& GetName() const;
    size_t BytesPerSample() const;  // 1, 2, or 0 when empty
    size_t RowBytes(int plane = 0) const;
    size_t ByteCount() const;  // RowBytes x height
    void* Buffer(int plane);
    const void* Buffer(int plane) const;

private:
    PixelData() = default;
    int m_sampleType = kSampleNone;
    int m_sampleLayout = kLayoutNone;
    int m_width = 0;
    int m_height = 0;
    size_t m_rowBytes = 0;
    std::string m_name;
    unsigned char* m_data = nullptr;
    bool m_owned = false;
    size_t m_mappedBytes = 0;  // non-zero when the owned buffer is a private mapping
};

}  // namespace Qel
