/*
 * Answers a request to make a raw storage from another raw storage by asserting and returning a
 * null pointer, ignoring its arguments.
 */
#include "imaging/RawImageStorageHandler.h"

#include "Assert.h"
#include "imaging/ImageStorage.h"

namespace kav::imaging {

kav::util::SharedPtr<ImageStorage> RawImageStorageHandler::createStorage(
    const RawImageStorage* /*from*/, RawPixelFormat /*format*/,
    const kav::util::WeakSharedPtr<ImageTile>& /*tile*/, const DrawParameters& /*params*/) {
    KAV_ASSERT(false);
    return {};
}

}  // namespace kav::imaging
