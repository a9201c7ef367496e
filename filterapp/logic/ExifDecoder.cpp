/*
 * Picks a few EXIF values and formats them as display strings. Each value is checked for validity
 * first, so an absent one leaves its key out of the result instead of adding an empty text. The
 * exif pointer is used without a check and must not be null.
 */
#include "logic/ExifDecoder.h"

#include <cstdio>

#include "qelframework/Exif.h"

namespace kav::plugin::logic {

Qel::Dictionary ExifDecoder::getExifInformation(
    const std::shared_ptr<const Qel::Exif>& exif) const {
    Qel::Dictionary information;
    const Qel::Value width = exif->GetValue(Qel::Exif::kMetaDataExifImageWidthKey);
    if (width.IsValid()) {
        const Qel::Value height = exif->GetValue(Qel::Exif::kMetaDataExifImageHeightKey);
        if (height.IsValid()) {
            // Converting to double before multiplying avoids int overflow, which 60000 × 40000
            // would cause with 32-bit ints. For 6000 × 4000 the result is 24 and the text "24.0".
            const double megapixels = static_cast<double>(width.AsInt()) *
                                      static_cast<double>(height.AsInt()) / 1000000.0;
            char text[64];
            std::snprintf(text, sizeof(text), "%.1f", megapixels);
            information.SetValueForKey("exif_size", Qel::Value(std::string(text)));
        }
    }
    const Qel::Value iso = exif->GetValue(Qel::Exif::kMetaDataIsoSpeedRatingKey);
    if (iso.IsValid()) {
        // The number is stored as text, like the other entries.
        information.SetValueForKey("exif_iso", Qel::Value(std::to_string(iso.AsInt())));
    }
    const Qel::Value maker = exif->GetValue(Qel::Exif::kMetaDataMakerKey);
    if (maker.IsValid()) {
        information.SetValueForKey("exif_vendor", Qel::Value(maker.AsCStr()));
    }
    const Qel::Value model = exif->GetValue(Qel::Exif::kMetaDataModelKey);
    if (model.IsValid()) {
        information.SetValueForKey("exif_model", Qel::Value(model.AsCStr()));
    }
    return information;
}

}  // namespace kav::plugin::logic
