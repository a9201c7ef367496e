/*
 * Gives decoders memory for their rows, either in a whole image buffer or in the bands of a
 * running pass. A decoder calls start, then band and bandDone in turn. decodeWhole lets decoders
 * that write rows out of order serve a pass as well, by way of a temporary whole image.
 */
#include "qelframework/detail/DecodeOutput.h"

#include <algorithm>
#include <cstring>

#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

std::size_t rgbRowBytes(int width, int sampleType) {
    // The cast comes first so that the product is computed in size_t, not int. A 16-bit row of 100
    // pixels takes 100 * 3 * 2 = 600 bytes.
    return static_cast<std::size_t>(width) * 3 * (sampleType == kSample16 ? 2 : 1);
}

bool HeldOutput::start(int width, int height, int sampleType, const std::string& path,
                       ImageStatus& status) {
    m_pixels = allocatePixels(sampleType, width, height, path, status);
    return m_pixels != nullptr;
}

uint8_t* HeldOutput::band(uint32_t first, uint32_t) {
    return static_cast<uint8_t*>(m_pixels->Buffer(0)) + m_pixels->RowBytes() * first;
}

PassOutput::PassOutput(ProducedRows::Bands& bands, int width, int height, int sampleType)
    : m_bands(bands),
      m_width(width),
      m_height(height),
      m_sampleType(sampleType),
      m_rowBytes(rgbRowBytes(width, sampleType)) {}

bool PassOutput::start(int width, int height, int sampleType, const std::string& path,
                       ImageStatus& status) {
    if (width == m_width && height == m_height && sampleType == m_sampleType) return true;
    status.Set(ImageStatusCode::ReadError,
               "The file " + path + " holds another image than when it was loaded");
    return false;
}

uint8_t* PassOutput::band(uint32_t, uint32_t count) {
    // The first row is ignored: bands are taken one after another, so the decoder must ask for
    // them from the top without gaps.
    return m_bands.take(static_cast<int>(count));
}

int decodeWhole(DecodeOutput& out, int width, int height, int sampleType, const std::string& path,
                ImageStatus& status, const std::function<int(DecodeOutput&)>& decode) {
    if (out.holdsWhole()) return decode(out);
    HeldOutput whole;
    if (!whole.start(width, height, sampleType, path, status)) return -2;
    const int result = decode(whole);
    // A damaged or cancelled decode returns before any row has reached `out`.
    if (result != 1) return result;
    const std::size_t rowBytes = whole.rowBytes();
    const auto rows = static_cast<uint32_t>(height);
    for (uint32_t first = 0; first < rows; first += kDecodeBandRows) {
        // The last band may be shorter: 40 rows go out as 16, 16 and 8.
        const uint32_t count = std::min(kDecodeBandRows, rows - first);
        // One copy for the whole band needs both outputs to have the same distance between rows.
        std::memcpy(out.band(first, count), whole.band(first, count), rowBytes * count);
        out.bandDone();
    }
    return 1;
}

}  // namespace Qel::detail
