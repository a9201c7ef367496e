/*
 * Declares a decoder without state of its own, so one instance can serve many images.
 */
#pragma once

#include "logic/IExifDecoder.h"

namespace kav::plugin::logic {

class ExifDecoder : public IExifDecoder {
public:
    Qel::Dictionary getExifInformation(const std::shared_ptr<const Qel::Exif>& exif) const override;
};

}  // namespace kav::plugin::logic
