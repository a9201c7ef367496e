#pragma once

#include "container/GenVec.h"
#include "imaging/DrawParameters.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageStorage;
class ImageTile;
class RawImageStorage;

// The factory of one storage type, registered with the tile registry under
// the type's name (ImageTile::registerStorageTypeGeneric).
class ImageStorageHandler {
public:
    virtual ~ImageStorageHandler() = default;

    // Whether storages of the type can be read back into raw storages.
    virtual bool supportsReadBack() const = 0;
    // A new, empty storage of the type for the tile; the base answers empty.
    virtual kav::util::SharedPtr<ImageStorage> createStorage(
        kav::math::GenVec<int, 2> size, RawPixelFormat format,
        const kav::util::WeakSharedPtr<ImageTile>& tile, const DrawParameters& params) {
        (void)size, (void)format, (void)tile, (void)params;
        return {};
    }
    // A storage of the type made from the raw pixels of `from`.
    virtual kav::util::SharedPtr<ImageStorage> createStorage(
        const RawImageStorage* from, RawPixelFormat format,
        const kav::util::WeakSharedPtr<ImageTile>& tile, const DrawParameters& params) = 0;
    // A storage of the type made from another storage; the base answers empty.
    virtual kav::util::SharedPtr<ImageStorage> createStorage(
        const ImageStorage* from, RawPixelFormat format,
        const kav::util::WeakSharedPtr<ImageTile>& tile, const DrawParameters& params) {
        (void)from, (void)format, (void)tile, (void)params;
        return {};
    }
};

}  // namespace kav::imaging
