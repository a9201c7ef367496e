/*
 * Converts between kelvin and the slider's scale with a separate linear factor on each side of the
 * default, so that the default sits at 0 although the two sides span different numbers of kelvin.
 */
#include "filter/whiteBalance/WhiteBalanceRanges.h"

#include <cmath>

namespace ui::filter {

namespace {

// Kelvin per step of the scale below and above its default.
double kelvinPerStep(bool above) {
    const IntRange& t = kTemperatureRange;
    const IntRange& s = kTemperatureScaleRange;
    return above ? double(t.to - t.defaultValue) / (s.to - s.defaultValue)
                 : double(t.defaultValue - t.from) / (s.defaultValue - s.from);
}

}  // namespace

int temperatureToScale(int kelvin) {
    const int offset = kTemperatureRange.clamp(kelvin) - kTemperatureRange.defaultValue;
    // 7600 K has the offset 2400, which at 48 K per step gives 50; 3600 K has -1600, which at 32 K
    // per step gives -50.
    return kTemperatureScaleRange.defaultValue +
           static_cast<int>(std::lround(offset / kelvinPerStep(offset > 0)));
}

int scaleToTemperature(int scale) {
    const int offset = kTemperatureScaleRange.clamp(scale) - kTemperatureScaleRange.defaultValue;
    return kTemperatureRange.defaultValue +
           static_cast<int>(std::lround(offset * kelvinPerStep(offset > 0)));
}

}  // namespace ui::filter
