/*
 * Gives tile storages their common base: lifetime, removal from the storage manager and default
 * answers for optional operations. setupSelfRef hands out the owning pointer, and when the last
 * strong reference goes, deleteStorage unregisters the storage and then deletes it. The optional
 * operations decline or do nothing here, so a subclass overrides just what it can do.
 */
#include "imaging/ImageStorage.h"

#include "Assert.h"
#include "imaging/ImageStorageManager.h"
#include "imaging/RawImageStorage.h"
#include "util/Bind.h"

namespace kav::imaging {

using kav::util::SharedPtr;

ImageStorage::ImageStorage(const kav::util::WeakSharedPtr<ImageTile>& parent) : _parent(parent) {}

ImageStorage::~ImageStorage() = default;

SharedPtr<ImageStorage> ImageStorage::setupSelfRef() {
    if (!KAV_ASSERT(_selfRef.empty())) {
        return _selfRef.lock();
    }
    SharedPtr<ImageStorage> self(
        this, kav::util::Function0<void>(kav::util::bind(&ImageStorage::deleteStorage, this)));
    _selfRef = self;
    return self;
}

void ImageStorage::deleteStorage(ImageStorage* storage) {
    // Must come before the delete because the call is virtual: once destruction has begun, a
    // subclass override would no longer be reached.
    storage->unregister();
    delete storage;
}

void ImageStorage::unregister() {
    const RawPixelFormat format = getCurrentPixelFormat();
    if (format != PfInvalid) {
        ImageStorageManager::instance()->unregisterStorage(_selfRef, format);
    }
}

SharedPtr<RawImageStorage> ImageStorage::readBack(RawPixelFormat /*format*/,
                                                  const SharedPtr<RawImageStorage>& /*target*/) {
    return SharedPtr<RawImageStorage>();
}

void ImageStorage::setDrawParameters(const DrawParameters& /*params*/) {}

void ImageStorage::updateMipmaps() {}

bool ImageStorage::writeRect(const ImageStorage* /*src*/,
                             const kav::math::GenRect<int>& /*srcRect*/,
                             kav::math::GenVec<int, 2> /*dstOffset*/, CopyFlippedMode /*mode*/) {
    return false;
}

bool ImageStorage::tryDiscardPixelFormat(RawPixelFormat /*format*/) { return false; }

unsigned long long ImageStorage::computeMemoryCost(unsigned long width, unsigned long height,
                                                   RawPixelFormat format) {
    if (format == PfInvalid) {
        return 0;
    }
    // The cast comes first so that the whole product is computed in unsigned long long. Format
    // fields of 4 and 1 with a 256 × 128 image give 131072 bytes.
    return static_cast<unsigned long long>(width) * height * ((format >> 7) & 0x1F) *
           ((format >> 12) & 7);
}

}  // namespace kav::imaging
