#pragma once
// Pixels computed while they are written: the rows of an image that is never held whole, made
// band by band from the top by the computation that defines them (the correction engine's
// full-size render, or the decoder of a file loaded with its pixels on demand) and handed to the
// file writer as they are finished.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "qelframework/Status.h"

namespace Qel {

// One pass over a source's rows, from the top. Destroying it before the last row stops the
// computation.
class RowReader {
public:
    virtual ~RowReader() = default;
    // The next rows: `count` (at least 1) rows of interleaved RGB samples at `rows`, `rowBytes`
    // apart, readable until the next call. False when the computation failed or was cancelled,
    // with the status saying which; also false, with the status OK, after the last row.
    virtual bool Next(const uint8_t*& rows, int& count, std::size_t& rowBytes,
                      ImageStatus& status) = 0;
};

class PixelSource {
public:
    virtual ~PixelSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int GetSampleType() const = 0;  // kSample8 or kSample16; always RGB interleaved
    // Starts a pass. Safe to call from any thread, also while another pass runs.
    virtual std::unique_ptr<RowReader> Read() const = 0;
    // The memory one pass holds at once beside the few bands it hands over: what its computation
    // needs whole before the first rows come out (a progressive JPEG's coefficients). A reader
    // that would run a second pass beside the first holds rows instead when they take less.
    virtual std::size_t PassBytes() const { return 0; }
    // Whether the rows a pass gives now are no longer those of the source when it was made: a
    // file decoded again at every pass that was changed since it was loaded (its passes fail).
    virtual bool Changed() const { return false; }
};

}  // namespace Qel
