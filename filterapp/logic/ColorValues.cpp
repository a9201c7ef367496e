/*
 * Translates between engine colours and plain arrays of numbers. Neither direction reports an
 * error: an unusable colour becomes an empty array, and unusable numbers become black.
 */
#include "logic/ColorValues.h"

#include <array>

#include "qelframework/ColorSpace.h"

namespace kav::plugin::common {

Qel::ValueArray toValueArray(const Qel::Color& color) {
    const Qel::ColorSpace* space = color.GetColorSpace();
    if (space == nullptr || !space->IsRGBProfile()) {
        return {};
    }
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    color.GetRGB(r, g, b);
    return Qel::ValueArray{Qel::Value(static_cast<double>(r)), Qel::Value(static_cast<double>(g)),
                           Qel::Value(static_cast<double>(b))};
}

Qel::Color toColor(const Qel::ValueArray& values) {
    const Qel::Color black(Qel::ColorSpace::sRGBColorSpace(), 0.0F, 0.0F, 0.0F);
    if (values.Empty() || values.Count() > 3) {
        return black;
    }
    // Starting from zeros fills in what a short array lacks: a single 0.5 gives (0.5, 0, 0).
    std::array<float, 3> components{0.0F, 0.0F, 0.0F};
    for (size_t i = 0; i < values.Count(); ++i) {
        bool isNumber = false;
        const double component = values.GetValueAtIndex(i).AsDouble(&isNumber);
        // The range test is written as a negation so that NaN, for which both comparisons are
        // false, is rejected too.
        if (!isNumber || !(component >= 0.0 && component <= 1.0)) {
            return black;
        }
        components[i] = static_cast<float>(component);
    }
    return Qel::Color(Qel::ColorSpace::sRGBColorSpace(), components[0], components[1],
                      components[2]);
}

}  // namespace kav::plugin::common
