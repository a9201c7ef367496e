// The rule for bytes libjpeg skips before a marker: what they are decides, counted as libjpeg
// counts them (a 0xFF on its own not at all, 0xFF 0x00 as two bytes), where they lie, and where
// the run of fill they end begins.

#include <gtest/gtest.h>
#include <jerror.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "imgio/jpeg_damage.h"

namespace kav {
namespace {

// A reader of `bytes`; none when `readable` is false.
JpegFileReader readerOf(const std::string& bytes, bool readable = true) {
    // The reader keeps a reference to `bytes`, so the string must outlive it. A read near the end
    // comes back short: 10 bytes asked for at offset 3 of a 5-byte string give 2.
    return [&bytes, readable](std::uint64_t offset, unsigned char* into, std::size_t size) {
        // The offset check comes first because `bytes.size() - offset` is unsigned and would wrap
        // for an offset past the end. An unreadable file answers as the end of a file does, with 0
        // bytes.
        if (!readable || offset >= bytes.size()) return std::size_t{0};
        const std::size_t count = std::min<std::size_t>(size, bytes.size() - offset);
        std::memcpy(into, bytes.data() + offset, count);
        return count;
    };
}

struct SkippedCase {
    const char* name;
    std::string bytes;  // the file up to `end`, its last bytes the skipped ones
    // May be less than the number of raw bytes: in 00 FF FF FF 00 00 the first zero counts one,
    // the last FF with its zero two and the final zero one, which makes 4 of 6.
    std::uint64_t count;
    JpegSkippedBytes skipped;
};

TEST(JpegSkippedBytes, AreFillWhenEveryCountedByteIsZeroOrFFAndTheRunStartsWithThem) {
    using enum JpegSkippedBytes;
    // None of these bytes is zero or 0xFF, so a run of fill followed backwards stops here.
    const std::string scanEnd = "\x12\x34\x56";
    const std::string zeros4096(4096, '\0');
    // The longest run of fill in front of the counted bytes that still gives Fill; one zero more
    // turns the result into DecodedFill.
    const std::string reach(kJpegFillBeforeSkipped, '\0');
    // Literals holding zeros are built with an explicit length, as they would otherwise end at the
    // first zero. In the long rows 4096 + 4096 + 10 zeros make 8202, so a count of 8203 takes in
    // the "!" before them.
    const SkippedCase cases[] = {
        {"zeros", scanEnd + std::string(13, '\0'), 13, Fill},
        {"data as the first counted byte", scanEnd + "!" + std::string(12, '\0'), 13, ImageData},
        {"data as the last counted byte", scanEnd + std::string(12, '\0') + "!", 13, ImageData},
        {"data just before the counted bytes", scanEnd + "!" + std::string(12, '\0'), 12, Fill},
        {"pairs of FF and zero count two", scanEnd + std::string("\xff\0\xff\0", 4), 4, Fill},
        {"a data byte within pairs", scanEnd + std::string("\xff\0!\xff\0", 5), 5, ImageData},
        {"FF bytes are not counted", scanEnd + std::string("\0\xff\xff\xff\0\0", 6), 4, Fill},
        {"the marker's own FF bytes", scanEnd + std::string("\0\0\xff\xff", 4), 2, Fill},
        {"zeros across blocks read back", "!" + zeros4096 + zeros4096 + std::string(10, '\0'), 8202,
         Fill},
        {"data at the far end of many zeros", "!" + zeros4096 + zeros4096 + std::string(10, '\0'),
         8203, ImageData},
        {"more counted than the file holds", std::string(5, '\0'), 6, ImageData},
        // Zeros the decoder took as image data before it skipped the rest: a zeroed tail.
        {"the run reaching as far back as the decoder may have read", scanEnd + reach + zeros4096,
         4096, Fill},
        {"the run reaching one byte further", scanEnd + reach + std::string(1, '\0') + zeros4096,
         4096, DecodedFill},
        {"the run reaching far into the scan's data", scanEnd + zeros4096 + zeros4096 + reach, 100,
         DecodedFill},
        {"pairs of FF and zero counted in the reach",
         scanEnd + std::string("\xff\0", 2) + std::string(kJpegFillBeforeSkipped - 1, '\0') +
             zeros4096,
         4096, DecodedFill},
        {"a run from the file's start", std::string(40, '\0'), 20, DecodedFill},
    };
    for (const SkippedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size of `bytes` is the offset where the skipped bytes end, so the count runs
        // backwards from there.
        EXPECT_EQ(jpegSkippedBytesAfterScan(readerOf(c.bytes), c.bytes.size(), c.count), c.skipped);
    }
    // With nothing but zeros here, only the failed read can account for ImageData.
    const std::string zeros(16, '\0');
    EXPECT_EQ(jpegSkippedBytesAfterScan(readerOf(zeros, false), zeros.size(), 8), ImageData)
        << "bytes that cannot be read back count as image data";
}

struct WarningCase {
    const char* name;
    int code;
    int count;
    // The marker libjpeg stopped at, which matters only for JWRN_EXTRANEOUS_DATA; the rows for
    // other warnings leave it and the count at 0.
    int marker;
    JpegSkippedBytes skipped;
    bool losesPixels;
};

// Once the kind of bytes is known, their number does not matter: 100000 bytes of fill lose
// nothing, one byte of image data does. For Unseen bytes the marker decides: one byte before a
// restart marker is a loss, 500 before a table are not, and before the end marker the limit is
// kJpegPaddingAfterScan.
TEST(JpegSkippedBytes, LosePixelsOnlyAsImageDataLeftUndecoded) {
    using enum JpegSkippedBytes;
    // One of the eight restart markers, 0xD3, taken from inside the range rather than its edge.
    const int rst = JPEG_RST0 + 3;
    // The marker of a Huffman table segment, standing for one that is neither a restart nor the
    // end.
    const int dht = 0xC4;
    const WarningCase cases[] = {
        {"between segments", JWRN_EXTRANEOUS_DATA, 12, JPEG_EOI, BetweenSegments, false},
        {"fill of any length", JWRN_EXTRANEOUS_DATA, 100000, JPEG_EOI, Fill, false},
        {"fill before a restart marker", JWRN_EXTRANEOUS_DATA, 40, rst, Fill, false},
        {"fill after zeros decoded as image data", JWRN_EXTRANEOUS_DATA, 40, JPEG_EOI, DecodedFill,
         true},
        {"one byte of image data", JWRN_EXTRANEOUS_DATA, 1, dht, ImageData, true},
        {"unseen before a restart marker", JWRN_EXTRANEOUS_DATA, 1, rst, Unseen, true},
        {"unseen padding before the end", JWRN_EXTRANEOUS_DATA, kJpegPaddingAfterScan, JPEG_EOI,
         Unseen, false},
        {"unseen beyond the padding", JWRN_EXTRANEOUS_DATA, kJpegPaddingAfterScan + 1, JPEG_EOI,
         Unseen, true},
        {"unseen before another marker", JWRN_EXTRANEOUS_DATA, 500, dht, Unseen, false},
        {"data cut short", JWRN_HIT_MARKER, 0, 0, Unseen, true},
        {"an Adobe transform", JWRN_ADOBE_XFORM, 0, 0, Unseen, false},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jpegWarningLosesPixels(c.code, c.count, c.marker, c.skipped), c.losesPixels);
    }
}

}  // namespace
}  // namespace kav
