#include "qelcorrectionengine/internal/SourceWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "qelcorrectionengine/internal/SourcePyramid.h"
#include "qelframework/PixelData.h"

namespace Qel::Engine::Internal {

SourceWindow::SourceWindow(const PixelSource& source, int32_t capacity)
    : m_source(source),
      m_capacity(std::max(1, std::min(capacity, source.Height()))),
      m_sixteenBit(source.GetSampleType() == kSample16),
      m_rowBytes(static_cast<std::size_t>(source.Width()) * 3 * (m_sixteenBit ? 2 : 1)),
      m_reader(source.Read()),
      m_rows(m_rowBytes * static_cast<std::size_t>(m_capacity)) {}

void SourceWindow::advanceTo(int32_t end) {
    end = std::min(end, m_source.Height());
    while (m_end < end) {
        if (m_bandUsed == m_bandCount) {
            ImageStatus status;
            m_bandUsed = 0;
            // Rows are still to come here: a pass that gives none throws.
            if (!m_reader->Next(m_band, m_bandCount, m_bandRowBytes, status))
                checkPassEnded(status, m_end, m_source.Height());
            continue;
        }
        // Only the rows asked for are taken: the rest of the band waits in the reader, which
        // keeps it until the next one is asked for, so that the window never holds more.
        for (; m_bandUsed < m_bandCount && m_end < end; ++m_bandUsed, ++m_end) {
            const uint8_t* row = m_band + static_cast<std::size_t>(m_bandUsed) * m_bandRowBytes;
            std::copy(row, row + m_rowBytes,
                      m_rows.data() + static_cast<std::size_t>(m_end % m_capacity) * m_rowBytes);
        }
    }
}

void SourceWindow::readRows(int32_t x, int32_t y, int32_t width, int32_t rows, float* dst,
                            std::size_t dstStride) const {
    if (y < m_end - m_capacity || y + rows > m_end)
        throw std::logic_error("Rows " + std::to_string(y) + " to " + std::to_string(y + rows) +
                               " of the source are not held");
    const std::size_t offset = static_cast<std::size_t>(x) * 3 * (m_sixteenBit ? 2 : 1);
    const std::size_t count = static_cast<std::size_t>(width) * 3;
    for (int32_t r = 0; r < rows; ++r)
        samplesToFloats(
            m_rows.data() + static_cast<std::size_t>((y + r) % m_capacity) * m_rowBytes + offset,
            m_sixteenBit, count, dst + static_cast<std::size_t>(r) * dstStride);
}

}  // namespace Qel::Engine::Internal
