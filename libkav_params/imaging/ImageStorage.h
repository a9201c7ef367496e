#pragma once

#include <cstdint>

#include "container/GenRect.h"
#include "container/GenVec.h"
#include "imaging/DrawParameters.h"
#include "imaging/ImageDataOps.h"
#include "imaging/PixelFormat.h"
#include "util/SharedPtr.h"

namespace kav::imaging {

class ImageTile;
class RawImageStorage;

// One tile's pixels in one place (CPU memory, a texture ...), in one or more
// pixel formats. Each storage class is a storage type, known by its run-time
// type name. A storage is shared only through the pointer that setupSelfRef
// makes, whose deleter unregisters the storage from the storage manager
// before destroying it.
class ImageStorage {
public:
    explicit ImageStorage(const kav::util::WeakSharedPtr<ImageTile>& parent);
    virtual ~ImageStorage();
    ImageStorage(const ImageStorage&) = delete;
    ImageStorage& operator=(const ImageStorage&) = delete;

    // The first strong pointer to the storage; a second call is reported and
    // returns the existing one.
    virtual kav::util::SharedPtr<ImageStorage> setupSelfRef();
    // Removes the storage's pairs from the storage manager. The base removes
    // (storage, getCurrentPixelFormat()).
    virtual void unregister();
    virtual RawPixelFormat getCurrentPixelFormat() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A raw storage holding these pixels in `format` (read into `target`
    // when given), or empty when the storage cannot be read back. The base
    // answers empty.
    virtual kav::util::SharedPtr<RawImageStorage> readBack(
        RawPixelFormat format, const kav::util::SharedPtr<RawImageStorage>& target);
    virtual void setDrawParameters(const DrawParameters& params);
    virtual void updateMipmaps();
    // Copies srcRect of src with its top-left pixel to dstOffset; false when
    // this storage cannot copy from such a source. The base answers false.
    virtual bool writeRect(const ImageStorage* src, const kav::math::GenRect<int>& srcRect,
                           kav::math::GenVec<int, 2> dstOffset, CopyFlippedMode mode);
    // Bytes held.
    virtual unsigned long long memoryConsumption() const = 0;
    // The storage manager's request to give up the memory of one registered
    // format; true when it was given up. The base answers false.
    virtual bool tryDiscardPixelFormat(RawPixelFormat format);

    const kav::util::WeakSharedPtr<ImageTile>& parent() const { return _parent; }
    const kav::util::WeakSharedPtr<ImageStorage>& selfRef() const { return _selfRef; }

    // width × height × bytes per pixel; 0 for PfInvalid.
    static unsigned long long computeMemoryCost(unsigned long width, unsigned long height,
                                                RawPixelFormat format);

private:
    static void deleteStorage(ImageStorage* storage);

    kav::util::WeakSharedPtr<ImageTile> _parent;
    kav::util::WeakSharedPtr<ImageStorage> _selfRef;
};

}  // namespace kav::imaging
