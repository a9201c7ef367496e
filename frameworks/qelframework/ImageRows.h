#pragma once
// An image's rows in order from the top, as a writer takes them: those of a pixel buffer, all at
// hand, or those of a pixel source, computed band by band while the writer works through the
// earlier ones.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "qelframework/Image.h"

namespace Qel {

class ImageRows {
public:
    explicit ImageRows(const PixelData& pixels);
    explicit ImageRows(const PixelSource& source);  // the pass starts at the first `Next`
    // The image's pixels, held or computed; the image must have pixels.
    static ImageRows Of(const Image& image);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int GetSampleType() const { return m_sampleType; }
    // Bytes of one row without padding.
    std::size_t LineBytes() const {
        return static_cast<std::size_t>(m_width) * 3 * (m_sampleType == kSample16 ? 2 : 1);
    }

    // The next `count` (at least 1) rows, `rowBytes` apart, readable until the next call. False
    // after the last row (status OK) or when the rows cannot be made (status set; a source that
    // ran out of memory says so and how much it needed).
    bool Next(const uint8_t*& rows, int& count, std::size_t& rowBytes, ImageStatus& status);

private:
    const PixelData* m_pixels = nullptr;
    const PixelSource* m_source = nullptr;
    std::unique_ptr<RowReader> m_reader;
    int m_width = 0;
    int m_height = 0;
    int m_sampleType = kSample8;
    int m_delivered = 0;
};

}  // namespace Qel
