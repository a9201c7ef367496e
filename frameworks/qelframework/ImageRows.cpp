/*
 * Gives a writer one way to walk rows from the top, whether they lie in a buffer or are computed.
 * A buffer goes out whole in a single step, while a source is read through a reader that lives for
 * one pass. The count of rows delivered decides when the walk is over.
 */
#include "qelframework/ImageRows.h"

#include <new>
#include <string>

namespace Qel {

ImageRows::ImageRows(const PixelData& pixels)
    : m_pixels(&pixels),
      m_width(pixels.Width()),
      m_height(pixels.Height()),
      m_sampleType(pixels.GetSampleType()) {}

ImageRows::ImageRows(const PixelSource& source)
    : m_source(&source),
      m_width(source.Width()),
      m_height(source.Height()),
      m_sampleType(source.GetSampleType()) {}

ImageRows ImageRows::Of(const Image& image) {
    if (const PixelSource* source = image.GetPixelSource()) return ImageRows(*source);
    return ImageRows(*image.GetPixelData());
}

bool ImageRows::Next(const uint8_t*& rows, int& count, std::size_t& rowBytes, ImageStatus& status) {
    // The end is judged by rows delivered, so a reader is not asked again after its last band.
    if (m_delivered >= m_height) return false;
    if (m_pixels) {
        rows = static_cast<const uint8_t*>(m_pixels->Buffer(0));
        count = m_height;
        rowBytes = m_pixels->RowBytes();
        m_delivered = m_height;
        return true;
    }
    try {
        if (!m_reader) m_reader = m_source->Read();
        if (!m_reader->Next(rows, count, rowBytes, status)) {
            // A reader that ends with an OK status while rows are missing must not pass for a
            // complete image: 64 rows delivered of 100 becomes a read error.
            if (status.IsOK())
                status.Set(ImageStatusCode::ReadError, "The pixels ended after " +
                                                           std::to_string(m_delivered) + " of " +
                                                           std::to_string(m_height) + " rows");
            m_reader.reset();
            return false;
        }
    } catch (const std::bad_alloc&) {
        status.Set(ImageStatusCode::OutOfMemory, "Not enough memory to compute the " +
                                                     std::to_string(m_width) + " x " +
                                                     std::to_string(m_height) + " pixels");
        m_reader.reset();
        return false;
    }
    m_delivered += count;
    return true;
}

}  // namespace Qel
