#pragma once

#include <memory>

#include "qelframework/Dictionary.h"

namespace Qel {
class Exif;
}

namespace kav::plugin::logic {

// The short facts shown under the image: "exif_size" (megapixels with one
// decimal), "exif_iso", "exif_vendor", "exif_model", each only when its EXIF
// values are present.
class IExifDecoder {
public:
    virtual ~IExifDecoder() = default;
    virtual Qel::Dictionary getExifInformation(
        const std::shared_ptr<const Qel::Exif>& exif) const = 0;
};

}  // namespace kav::plugin::logic
