#pragma once

namespace dav {

// Maps a slider value in [minimum, maximum] to 0..100 (clamped). When minimum equals maximum
// every value maps to 0.
double recalcValueToPercents(double value, double minimum, double maximum);
// Maps 0..100 (clamped) back to [minimum, maximum].
double recalcPercentsToValue(double percents, double minimum, double maximum);

}  // namespace dav
