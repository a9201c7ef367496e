/*
 * Converts colours between Qt and Qel through float red, green and blue components.
 */
#include "image/ColorConversion.h"

#include "qelframework/ColorSpace.h"

namespace ui::common::color {

QColor convertToQColor(const Qel::Color& color) {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    color.GetRGB(red, green, blue);
    return QColor::fromRgbF(red, green, blue, 1.0);
}

Qel::Color convertToQelColor(const QColor& color) {
    // Alpha is not passed on, so a half-transparent colour comes back opaque after a round trip.
    return Qel::Color(Qel::ColorSpace::sRGBColorSpace(), static_cast<float>(color.redF()),
                      static_cast<float>(color.greenF()), static_cast<float>(color.blueF()));
}

}  // namespace ui::common::color
