#include "imaging/TileCache.h"

#include "imaging/ImageTile.h"

namespace kav::imaging {

kav::util::SharedPtr<ImageTile> TileCache::allocTile(const kav::math::GenVec<int, 2>& size,
                                                     RawPixelFormat format,
                                                     const DrawParameters& params) {
    return ImageTile::createNonCached(size, format, params);
}

bool TileCache::freeStorageGen(const char* /*typeName*/) { return false; }

}  // namespace kav::imaging
