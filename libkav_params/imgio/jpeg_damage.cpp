/*
 * Decides from libjpeg's messages whether a decode lost pixels. JpegMessageJudge remembers from
 * the traces whether image data came last; when a warning then reports skipped bytes, it reads the
 * file backwards from the current position to classify them, and jpegWarningLosesPixels gives the
 * verdict. The judge therefore has to see traces as well as warnings, in the order libjpeg emits
 * them. Scans missing from a progressive file raise no warning, so a separate check looks at the
 * coefficient precision reached.
 */
#include "imgio/jpeg_damage.h"

#include <jerror.h>

#include <algorithm>
#include <utility>

namespace kav {

namespace {

bool isRestart(int marker) { return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7; }

// The bytes of a file read backwards, a block at a time.
class BackwardBytes {
public:
    explicit BackwardBytes(const JpegFileReader& read) : _read(read) {}

    // The byte at `offset`; -1 when it cannot be read.
    int at(std::uint64_t offset) {
        if (offset < _start || offset >= _start + _size) {
            // The block ends at the wanted byte, so the lower offsets asked for next are already
            // loaded: offset 9999 loads 5904 to 9999, offset 100 loads 0 to 100.
            _start = offset + 1 > kBlock ? offset + 1 - kBlock : 0;
            const auto wanted = static_cast<std::size_t>(offset + 1 - _start);
            _size = _read(_start, _bytes, wanted);
            // A short read is dropped whole, which leaves the window empty and makes the next call
            // read again.
            if (_size != wanted) _size = 0;
            if (_size == 0) return -1;
        }
        return _bytes[offset - _start];
    }

private:
    static constexpr std::size_t kBlock = 4096;
    const JpegFileReader& _read;
    unsigned char _bytes[kBlock];
    std::uint64_t _start = 0;
    std::size_t _size = 0;
};

}  // namespace

bool jpegWarningLosesPixels(int code, int count, int marker, JpegSkippedBytes skipped) {
    switch (code) {
        case JWRN_EXTRANEOUS_DATA:
            switch (skipped) {
                case JpegSkippedBytes::BetweenSegments:
                case JpegSkippedBytes::Fill:
                    return false;
                case JpegSkippedBytes::ImageData:
                case JpegSkippedBytes::DecodedFill:
                    return true;
                case JpegSkippedBytes::Unseen:
                    return isRestart(marker) ||
                           (marker == JPEG_EOI && count > kJpegPaddingAfterScan);
            }
            return true;
        case JWRN_ADOBE_XFORM:
        case JWRN_BOGUS_ICC:
        case JWRN_JFIF_MAJOR:
            return false;
        default:
            // Data cut short, damaged or out of place, and any warning this list does not know.
            return true;
    }
}

JpegSkippedBytes jpegSkippedBytesAfterScan(const JpegFileReader& read, std::uint64_t end,
                                           std::uint64_t count) {
    BackwardBytes bytes(read);
    const std::uint64_t reach = count + kJpegFillBeforeSkipped;
    std::uint64_t counted = 0;
    // With count 10, reach is 26: a data byte met after 6 counted bytes gives ImageData, after 20
    // gives Fill, and a run that passes 26 leaves the loop as DecodedFill.
    for (std::uint64_t offset = end; counted <= reach;) {
        if (offset == 0)
            return counted < count ? JpegSkippedBytes::ImageData : JpegSkippedBytes::DecodedFill;
        const int byte = bytes.at(--offset);
        if (byte == 0xFF) continue;
        // The -1 of an unreadable byte also lands here and ends the run.
        if (byte != 0x00) {
            return counted < count ? JpegSkippedBytes::ImageData : JpegSkippedBytes::Fill;
        }
        // A zero after 0xFF bytes was taken as the pair 0xFF 0x00.
        counted += offset > 0 && bytes.at(offset - 1) == 0xFF ? 2 : 1;
    }
    return JpegSkippedBytes::DecodedFill;
}

JpegMessageJudge::JpegMessageJudge(
    std::function<std::uint64_t(const jpeg_decompress_struct&)> position, JpegFileReader read)
    : _position(std::move(position)), _read(std::move(read)) {}

bool JpegMessageJudge::losesPixels(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level > 0) {
        // Every marker libjpeg reads is traced; a segment's details follow its own trace.
        _afterImageData = code == JTRC_SOS || code == JTRC_SOS_COMPONENT ||
                          code == JTRC_SOS_PARAMS || code == JTRC_RST;
        return false;
    }
    // The warning comes before the trace of the marker that follows the skipped bytes, so
    // _afterImageData still describes the marker before them.
    if (level < 0 && info->is_decompressor) {
        const int count = info->err->msg_parm.i[0];
        JpegSkippedBytes skipped = JpegSkippedBytes::BetweenSegments;
        if (code == JWRN_EXTRANEOUS_DATA && _afterImageData) {
            const auto& decompressor = *reinterpret_cast<j_decompress_ptr>(info);
            skipped = jpegSkippedBytesAfterScan(_read, _position(decompressor),
                                                static_cast<unsigned>(count));
        }
        const bool lost = jpegWarningLosesPixels(code, count, info->err->msg_parm.i[1], skipped);
        // Stored only for a loss, so a later harmless warning does not change what lossDetail
        // says.
        if (lost) _lastSkipped = skipped;
        return lost;
    }
    return false;
}

const char* JpegMessageJudge::lossDetail() const {
    return _lastSkipped == JpegSkippedBytes::DecodedFill
               ? ", after a run of zeros that stands where image data should be"
               : "";
}

bool jpegScansIncomplete(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode || !info.coef_bits) return false;
    for (int c = 0; c < info.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (info.coef_bits[c][k] != 0) return true;
    return false;
}

}  // namespace kav
