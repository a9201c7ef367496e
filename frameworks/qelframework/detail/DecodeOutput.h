#pragma once
// Where a decoder writes an image's rows, band by band from the top: the held image's own
// buffer, written in place, or the bands of a pass over a file whose pixels are decoded again
// each time they are read, each band handed on as soon as it is full.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "qelframework/PixelData.h"
#include "qelframework/ProducedRows.h"
#include "qelframework/Status.h"

namespace Qel::detail {

// Rows in a band a decoder fills when the file's own layout does not set it.
constexpr uint32_t kDecodeBandRows = 16;

class DecodeOutput {
public:
    virtual ~DecodeOutput() = default;
    // Before the first row. False, with the status set, when the rows cannot be taken.
    virtual bool start(int width, int height, int sampleType, const std::string& path,
                       ImageStatus& status) = 0;
    // Memory for the `count` rows from row `first`, `rowBytes()` apart.
    virtual uint8_t* band(uint32_t first, uint32_t count) = 0;
    // The rows of the last band are written.
    virtual void bandDone() = 0;
    virtual std::size_t rowBytes() const = 0;
    // True when rows may be written in any order and more than once.
    virtual bool holdsWhole() const = 0;
};

// The whole image in a buffer of its own: the held load.
class HeldOutput final : public DecodeOutput {
public:
    // Runs short of memory with a status naming the image's size.
    bool start(int width, int height, int sampleType, const std::string& path,
               ImageStatus& status) override;
    uint8_t* band(uint32_t first, uint32_t count) override;
    void bandDone() override {}
    std::size_t rowBytes() const override { return m_pixels->RowBytes(); }
    bool holdsWhole() const override { return true; }
    std::unique_ptr<PixelData> takePixels() { return std::move(m_pixels); }

private:
    std::unique_ptr<PixelData> m_pixels;
};

// The bands of one pass, for an image of the size and sample type the load found.
class PassOutput final : public DecodeOutput {
public:
    PassOutput(ProducedRows::Bands& bands, int width, int height, int sampleType);
    // Refuses a file whose image is no longer the one loaded.
    bool start(int width, int height, int sampleType, const std::string& path,
               ImageStatus& status) override;
    uint8_t* band(uint32_t first, uint32_t count) override;
    void bandDone() override { m_bands.give(); }
    std::size_t rowBytes() const override { return m_rowBytes; }
    bool holdsWhole() const override { return false; }

private:
    ProducedRows::Bands& m_bands;
    const int m_width, m_height, m_sampleType;
    const std::size_t m_rowBytes;
};

// Bytes of one interleaved RGB row.
std::size_t rgbRowBytes(int width, int sampleType);

// For layouts whose rows are not written once from the top (planes one after another,
// interlaced passes): `decode` fills an output that holds the whole image, `out` itself when it
// does, else a buffer of its own whose rows are handed to `out` band by band once complete.
// `out` must be started. Returns what `decode` returns (1 done, 0 damaged, -1 cancelled), or -2
// with the status set when the memory for that buffer runs short.
int decodeWhole(DecodeOutput& out, int width, int height, int sampleType, const std::string& path,
                ImageStatus& status, const std::function<int(DecodeOutput&)>& decode);

}  // namespace Qel::detail
