#pragma once

// Where the scanline-to-tile converter puts each decoded pixel. The orientation
// index k (0 to 7) is the file's orientation (TIFF tag 274, 1 to 8) minus 1. A
// source of W × H pixels delivers rows r = 0 to H - 1 of W pixels x' each.
//
//   k  orientation  output  source row r becomes   pixel x' of that row goes to
//   0  1            W × H   output row r           column x'
//   1  2            W × H   output row r           column W - 1 - x'
//   2  3            W × H   output row H - 1 - r   column W - 1 - x'
//   3  4            W × H   output row H - 1 - r   column x'
//   4  5            H × W   output column r        row x'
//   5  6            H × W   output column H - 1 - r row x'
//   6  7            H × W   output column H - 1 - r row W - 1 - x'
//   7  8            H × W   output column r        row W - 1 - x'

#include "container/GenVec.h"

namespace kav::imgio::detail {

// The three independent parts of an orientation.
struct ScanlineOrientation {
    // Each source row fills an output column; the output is H wide and W high.
    bool transposed;
    // Source row r fills output line H - 1 - r instead of line r.
    bool reversedLines;
    // Pixel x' of a row lands at position W - 1 - x' along its output line.
    bool mirrored;
};

constexpr ScanlineOrientation scanlineOrientation(int k) {
    switch (k) {
        case 1:
            return {false, false, true};
        case 2:
            return {false, true, true};
        case 3:
            return {false, true, false};
        case 4:
            return {true, false, false};
        case 5:
            return {true, true, false};
        case 6:
            return {true, true, true};
        case 7:
            return {true, false, true};
        default:
            return {false, false, false};
    }
}

constexpr bool validOrientationIndex(int k) { return k >= 0 && k <= 7; }

// The output size of a source of `size` (W, H).
constexpr kav::math::GenVec<int, 2> orientedSize(int k, kav::math::GenVec<int, 2> size) {
    return scanlineOrientation(k).transposed ? kav::math::GenVec<int, 2>(size.y, size.x) : size;
}

// The output position (x, y) of source pixel x' of source row r.
constexpr kav::math::GenVec<int, 2> orientedPosition(int k, kav::math::GenVec<int, 2> size,
                                                     int column, int row) {
    const ScanlineOrientation o = scanlineOrientation(k);
    const int line = o.reversedLines ? size.y - 1 - row : row;
    const int along = o.mirrored ? size.x - 1 - column : column;
    return o.transposed ? kav::math::GenVec<int, 2>(line, along)
                        : kav::math::GenVec<int, 2>(along, line);
}

}  // namespace kav::imgio::detail
