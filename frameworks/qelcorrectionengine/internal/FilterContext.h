#pragma once

// What the filter stages of one parameter tree share: the input's size and EXIF orientation,
// the prepared statistics, the control points with their reference colours, and the source's
// tone curve. Built once per tree, read by every band.

#include <string>
#include <vector>

#include "qelcorrectionengine/internal/ControlPoints.h"
#include "qelcorrectionengine/internal/PreparedStatistics.h"
#include "qelcorrectionengine/internal/ToneCurves.h"
#include "qelcorrectionengine/internal/WorkingStage.h"

namespace Qel::Engine::Internal {

struct FilterContext {
    Extent inputSize;
    int displayRotation =
        0;  // quarter turns that show the input upright (from its EXIF orientation)
    PreparedStatistics stats;
    std::vector<ControlPoint> points;  // the points that take effect
    SourceToneCurve tone;
};

// The program's rotation for an EXIF orientation: 2, 6 right; 3, 7 reverse; 4, 8 left; else none.
// Mirrored orientations are only turned, as the program's previews show them.
int rotationForOrientation(int orientation);
// Normalised input coordinates to normalised display coordinates (the input turned upright).
void inputToDisplay(int rotation, float u, float v, float& du, float& dv);
Extent displayExtent(int rotation, Extent input);

// Position of a band pixel in full-resolution input pixels (its centre).
inline float fullX(const WorkingBand& band, int32_t i) {
    return (static_cast<float>(band.region.x + i) + 0.5f) * static_cast<float>(1u << band.scale);
}
inline float fullY(const WorkingBand& band, int32_t j) {
    return (static_cast<float>(band.region.y + j) + 0.5f) * static_cast<float>(1u << band.scale);
}

// The per-pixel local values of a set of sliders inside one band:
// value(x) = sum_i w_i(x) v_i / max(1, sum_i w_i(x)) over the points that reach the band.
// The weights are taken from the band's pixels as they are when the field is built.
class LocalField {
public:
    LocalField() = default;  // no points
    LocalField(const FilterContext& context, const WorkingBand& band,
               const std::vector<std::string>& sliders);
    bool empty() const { return m_values.empty(); }
    // Writes one value per slider for pixel `index` (row-major within the band).
    void at(std::size_t index, float* out) const;

private:
    std::size_t m_sliders = 0;
    std::size_t m_points = 0;
    std::vector<float> m_values;   // point-major, one row of slider values per point
    std::vector<float> m_weights;  // pixel-major, one weight per point
};

}  // namespace Qel::Engine::Internal
