#pragma once
// Which of libjpeg's warnings mean that pixels of the image were lost. libjpeg does not stop at
// damaged image data: it fills what it could not decode grey, or decodes garbage, and goes on
// with a warning. A decode that saw such a warning is refused; the warnings that leave every
// pixel whole (bytes skipped between marker segments, fill bytes after a scan's data as some
// encoders pad it, an unknown JFIF revision or Adobe transform, a damaged ICC marker) are not.
// Shared by the library's JPEG loader and the framework's decoder.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "KavExport.h"

namespace kav {

// What the bytes libjpeg skipped before a marker were.
enum class JpegSkippedBytes {
    // They follow a marker segment: no image data, and no pixel is lost.
    BetweenSegments,
    // They follow a scan's image data and are all 0x00 or 0xFF: an encoder's fill, which the
    // decoder did not need.
    Fill,
    // They are fill, but the run of fill reaches back into the scan's data further than the
    // decoder's read-ahead: the decoder took the run's start as image data (zeros decode as
    // valid codes), so it stands where image data was, as a file cut short on a preallocated
    // disk or overwritten with zeros leaves it, and the image ends in a flat band.
    DecodedFill,
    // They follow a scan's image data and hold other bytes: data the scan left undecoded, as a
    // hole or changed bytes leave it when the decoder finishes its last block early.
    ImageData,
    // Neither where they lie nor what they are is known (libtiff's JPEG codec hands over only
    // the message's text).
    Unseen,
};

// The most bytes skipped before an end marker that count as padding when the bytes themselves
// are unseen.
constexpr int kJpegPaddingAfterScan = 8;

// How far a run of fill may reach back beyond the bytes libjpeg skipped and still be padding: the
// bytes its Huffman decoder's bit buffer had taken (8 at most) and the few zero bytes a scan's own
// coded data may end in.
constexpr int kJpegFillBeforeSkipped = 16;

// `code` is the warning's libjpeg message code. For bytes skipped before a marker, `count` is how
// many (libjpeg leaves out what its bit buffer had already taken), `marker` which, and `skipped`
// what they were; unseen bytes lose pixels before a restart marker or, beyond the padding
// allowance, before the end marker (where each strip or tile of a JPEG-compressed TIFF ends).
// Any warning this rule does not know counts as lost pixels.
KAV_EXPORT bool jpegWarningLosesPixels(int code, int count, int marker, JpegSkippedBytes skipped);

// Reads the file a decompressor decodes back: up to `size` bytes at `offset` into `bytes`; how
// many were read.
using JpegFileReader =
    std::function<std::size_t(std::uint64_t offset, unsigned char* bytes, std::size_t size)>;

// What the `count` bytes libjpeg reported skipped after a scan's data, just before offset `end`,
// are: Fill when all of them are 0x00 or 0xFF, counted as libjpeg counts them (a 0xFF on its own
// is a marker's fill and not counted, 0xFF 0x00 counts two), and the run of fill goes back no
// more than kJpegFillBeforeSkipped counted bytes before them; DecodedFill when it goes back
// further; ImageData otherwise. `end` may lie inside the 0xFF bytes that start the marker. A byte
// that cannot be read back counts as image data.
KAV_EXPORT JpegSkippedBytes jpegSkippedBytesAfterScan(const JpegFileReader& read, std::uint64_t end,
                                                      std::uint64_t count);

// Follows the messages of one decompressor, which its message handler passes on (libjpeg's
// traces name each marker it reads), to tell what bytes it skipped were.
class KAV_EXPORT JpegMessageJudge {
public:
    // `position` gives the offset in the file of the next byte the decompressor's source hands
    // over; `read` reads the file back.
    JpegMessageJudge(std::function<std::uint64_t(const jpeg_decompress_struct&)> position,
                     JpegFileReader read);

    // Takes in a message of `level` that `info` emits; for a warning, whether pixels were lost.
    bool losesPixels(j_common_ptr info, int level);
    // What libjpeg's text of the last warning that lost pixels leaves unsaid, to follow it; empty
    // when it says it all.
    const char* lossDetail() const;

private:
    std::function<std::uint64_t(const jpeg_decompress_struct&)> _position;
    JpegFileReader _read;
    // The last marker read opened image data: a scan's header or a restart marker.
    bool _afterImageData = false;
    // What the bytes skipped before a marker last judged were.
    JpegSkippedBytes _lastSkipped = JpegSkippedBytes::BetweenSegments;
};

// Whether a progressive file's scans leave a coefficient short of its full precision: scans are
// missing (cut off at a scan's end, where libjpeg sees no damage).
KAV_EXPORT bool jpegScansIncomplete(const jpeg_decompress_struct& info);

}  // namespace kav
