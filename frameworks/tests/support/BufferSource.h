#pragma once
// A pixel source over a buffer held in memory: the rows handed out a band at a time, each band a
// copy of its own as a computation or a decoder hands it over, with a failure on demand.

#include <atomic>
#include <memory>

#include "qelframework/PixelData.h"
#include "qelframework/PixelSource.h"

namespace qeltest {

class BufferSource : public Qel::PixelSource {
public:
    enum class Failure { None, Status, Memory };
    // After `failAfter` rows (when not negative) the next band fails: by running out of memory
    // (Memory), else with a ReadError status saying "the computation broke down".
    BufferSource(std::shared_ptr<const Qel::PixelData> pixels, int band, int failAfter = -1,
                 Failure failure = Failure::None);

    int Width() const override;
    int Height() const override;
    int GetSampleType() const override;
    std::unique_ptr<Qel::RowReader> Read() const override;
    std::size_t PassBytes() const override { return m_passBytes; }
    // Passes started so far.
    int passes() const { return m_passes; }
    // What a pass is to say it holds at once, as a decoder that needs the whole image does.
    void setPassBytes(std::size_t bytes) { m_passBytes = bytes; }

private:
    class Reader;

    std::shared_ptr<const Qel::PixelData> m_pixels;
    int m_band;
    int m_failAfter;
    Failure m_failure;
    std::size_t m_passBytes = 0;
    mutable std::atomic<int> m_passes{0};
};

}  // namespace qeltest
