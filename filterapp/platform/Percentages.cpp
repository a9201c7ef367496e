/*
 * Linear conversion between a slider's range and percents, clamping the input in both directions.
 */
#include "platform/Percentages.h"

#include <algorithm>

namespace dav {

double recalcValueToPercents(double value, double minimum, double maximum) {
    if (maximum == minimum) return 0.0;
    // std::clamp needs ordered bounds; with them a reversed range works too: 2.5 in 10..0 gives
    // -7.5 * 100 / -10 = 75.
    const double clamped =
        std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    return (clamped - minimum) * 100.0 / (maximum - minimum);
}

double recalcPercentsToValue(double percents, double minimum, double maximum) {
    return (maximum - minimum) * std::clamp(percents, 0.0, 100.0) / 100.0 + minimum;
}

}  // namespace dav
