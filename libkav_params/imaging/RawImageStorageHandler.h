#pragma once

#include "imaging/ImageStorageHandler.h"

namespace kav::imaging {

// The handler of the raw storage type. Raw storages are made by tiles
// themselves, never through the handler.
class RawImageStorageHandler : public ImageStorageHandler {
public:
    using ImageStorageHandler::createStorage;
    bool supportsReadBack() const override { return true; }
    // Reported: nothing makes a raw storage from a raw storage.
    kav::util::SharedPtr<ImageStorage> createStorage(
        const RawImageStorage* from, RawPixelFormat format,
        const kav::util::WeakSharedPtr<ImageTile>& tile, const DrawParameters& params) override;
};

}  // namespace kav::imaging
