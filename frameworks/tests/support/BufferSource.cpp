/*
 * Hands out the rows of a pixel buffer in bands, optionally breaking off with a failure partway.
 * Read() counts a pass and starts a new Reader with its own position, so passes are independent;
 * each Reader refers back to its source, which must outlive it.
 */
#include "support/BufferSource.h"

#include <algorithm>
#include <new>
#include <vector>

namespace qeltest {

class BufferSource::Reader : public Qel::RowReader {
public:
    explicit Reader(const BufferSource& source) : m_source(source) {}
    // A false return means either the end or a read error, told apart by status.
    bool Next(const uint8_t*& rows, int& count, std::size_t& rowBytes,
              Qel::ImageStatus& status) override {
        const Qel::PixelData& pixels = *m_source.m_pixels;
        if (m_next >= pixels.Height()) return false;
        // Checked between bands only: with bands of 4 rows and a limit of 6, rows 0 to 7 of a
        // taller image go out before the failure.
        if (m_source.m_failAfter >= 0 && m_next >= m_source.m_failAfter) {
            if (m_source.m_failure == Failure::Memory) throw std::bad_alloc();
            status.Set(Qel::ImageStatusCode::ReadError, "the computation broke down");
            return false;
        }
        // The last band may be shorter: 10 rows in bands of 4 give 4, 4 and 2.
        count = std::min(m_source.m_band, pixels.Height() - m_next);
        rowBytes = pixels.RowBytes();
        const auto* first = static_cast<const uint8_t*>(pixels.Buffer(0)) + rowBytes * m_next;
        m_band.assign(first, first + rowBytes * static_cast<std::size_t>(count));
        rows = m_band.data();
        m_next += count;
        return true;
    }

private:
    const BufferSource& m_source;
    int m_next = 0;
    std::vector<uint8_t> m_band;  // kept by the reader until the next call
};

BufferSource::BufferSource(std::shared_ptr<const Qel::PixelData> pixels, int band, int failAfter,
                           Failure failure)
    : m_pixels(std::move(pixels)), m_band(band), m_failAfter(failAfter), m_failure(failure) {}

int BufferSource::Width() const { return m_pixels->Width(); }
int BufferSource::Height() const { return m_pixels->Height(); }
int BufferSource::GetSampleType() const { return m_pixels->GetSampleType(); }

std::unique_ptr<Qel::RowReader> BufferSource::Read() const {
    ++m_passes;
    return std::make_unique<Reader>(*this);
}

}  // namespace qeltest
