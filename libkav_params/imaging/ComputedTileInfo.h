#pragma once

#include "container/GenVec.h"
#include "text/FastString.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageSource;
class ImageTile;

// One report of a tile request to the caller's tile callback: a computed tile,
// or the end of the request for the caller's handle.
struct ComputedTileInfo {
    enum Kind : int {
        TileComputed = 0,
        RequestEnded = 1,
    };
    enum Status : int {
        Success = 0,
        Cancelled = 1,
        OutOfDate = 2,
        Failed = 3,
    };

    int kind = TileComputed;
    // A tile report always carries Success.
    int status = Success;
    // The tile's source; in an end report the request's source.
    kav::util::SharedPtr<ImageSource> source;
    // Null in an end report.
    kav::util::SharedPtr<const ImageTile> tile;
    // Column and row in the source's grid; (-1, -1) in an end report.
    kav::math::GenVec<int, 2> pos{-2, -2};
    // An ImagingException::Type and its text in a Failed end report.
    int errorType = 0;
    kav::text::FastString<char> errorMessage;
};

}  // namespace kav::imaging
