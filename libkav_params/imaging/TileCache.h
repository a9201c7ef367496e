#pragma once

#include "container/GenVec.h"
#include "imaging/DrawParameters.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageTile;

// The tile cache's hooks into tile allocation and storage memory.
class TileCache {
public:
    // A new, uncached tile: nothing is pooled, so every call makes a new one.
    static kav::util::SharedPtr<ImageTile> allocTile(const kav::math::GenVec<int, 2>& size,
                                                     RawPixelFormat format,
                                                     const DrawParameters& params);
    // Asked when a storage of the type cannot get memory: whether cached
    // storage was freed. Frees nothing and answers false.
    static bool freeStorageGen(const char* typeName);
};

}  // namespace kav::imaging
