#pragma once

#include "icc/ColorProfile.h"
#include "imgio/metadata.h"
#include "util/Function.h"
#include "util/SharedPtr.h"

namespace kav::imaging {
class ImageSource;
}

namespace kav::imgio {

// An image file loader. It borrows an open file, which must stay open while the
// loader lives, and decodes the whole image in GetImageSource into an upright
// image of ready tiles. A loader is used by one thread at a time; its const
// members still read the file.
class ImageLoaderInterface {
public:
    using Progress = kav::util::Function1<void, double>;

    ImageLoaderInterface() = default;
    ImageLoaderInterface(const ImageLoaderInterface&) = delete;
    ImageLoaderInterface& operator=(const ImageLoaderInterface&) = delete;
    virtual ~ImageLoaderInterface();

    // A new copy of the file's metadata at every call.
    virtual kav::util::SharedPtr<Metadata> GetMetadata() const = 0;
    // Null when the file has none.
    virtual kav::util::SharedPtr<const kav::icc::ColorProfile> GetColorProfile() const = 0;
    // The whole decoded image, in display orientation; null when the file's
    // layout is not supported or its data cannot be decoded. `progress` (may be
    // empty) is called on the calling thread with fractions from 0 towards 1.
    virtual kav::util::SharedPtr<kav::imaging::ImageSource> GetImageSource(
        const Progress& progress) const = 0;
    // True when the last GetImageSource delivered an image the decoder had to
    // complete on its own (the file ended early, or its data was damaged):
    // such an image may be shown, but must not replace the file's pixels.
    virtual bool DecodeIncomplete() const;

    kav::util::SharedPtr<kav::imaging::ImageSource> GetImageSource() const {
        return GetImageSource(Progress());
    }
};

}  // namespace kav::imgio
