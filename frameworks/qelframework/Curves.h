#pragma once
// Tone curves defined by a low point, a high point, a gamma and middle points.
// Points are (x, y) pairs in the normalised curve area [0, 1] x [0, 1].

#include <utility>
#include <vector>

namespace Qel {

using PointF = std::pair<float, float>;

// Normalised point -> curve coordinates in which the middle points are kept.
PointF NormCoordinatesToLACCoordinates(float gamma, PointF point, PointF low, PointF high);
// Curve coordinates -> normalised point; the inverse of the function above.
PointF LACCoordinatesToNormCoordinates(float gamma, PointF point, PointF low, PointF high);
// Fills the .second of every sample with the curve's output at its .first.
void ComputeLAC(float gamma, PointF low, PointF high, const std::vector<PointF>& middle,
                std::vector<PointF>& samples);

}  // namespace Qel
