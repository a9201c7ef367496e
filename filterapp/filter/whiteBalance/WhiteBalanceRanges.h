#pragma once

#include <QMetaType>
#include <QObject>
#include <algorithm>

namespace ui::filter {

// A range of whole numbers with its default value, as a slider shows it.
struct IntRange {
    Q_GADGET
    Q_PROPERTY(int from MEMBER from CONSTANT)
    Q_PROPERTY(int to MEMBER to CONSTANT)
    Q_PROPERTY(int defaultValue MEMBER defaultValue CONSTANT)
public:
    int from = 0;
    int to = 0;
    int defaultValue = 0;

    constexpr int clamp(int value) const { return std::clamp(value, from, to); }
};

// The white balance's values: the colour temperature in kelvin and the dropper's radius in
// pixels.
inline constexpr IntRange kTemperatureRange{2000, 10000, 5200};
inline constexpr IntRange kColorPickerRadiusRange{1, 50, 5};

// The scale on which the temperature slider shows the temperature: from -100 at the lowest
// temperature through 0 at the default one to 100 at the highest, linear on each side of 0.
inline constexpr IntRange kTemperatureScaleRange{-100, 100, 0};

// The point of the scale nearest to a temperature (limited to the temperature range first).
int temperatureToScale(int kelvin);
// The temperature at a point of the scale (limited to the scale first).
int scaleToTemperature(int scale);

}  // namespace ui::filter

Q_DECLARE_METATYPE(ui::filter::IntRange)
