#pragma once

// What the filter stages of one parameter tree share: the input's size and EXIF orientation,
// the prepared statistics, the control points with their reference colours, and the source's
// tone curve. Built once per tree, read by every band.

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// Calls visit(index, weight) for each pixel of the band inside the point's circle whose weight is
// not 0, row by row; `index` counts row-major within the band, and the weight is taken from the
// pixel's colour in the band. Pixels outside the square around the circle are not looked at, so
// that the cost follows the area the point covers rather than the band's.
template <class Visit>
void forEachWeightedPixel(const PointWeight& weight, const WorkingBand& band, Visit&& visit) {
    const float unit = static_cast<float>(1u << band.scale);
    // Band column or row of a full-resolution coordinate, with a pixel to spare on either side
    // of the rounding.
    const auto first = [unit](float at, int32_t origin) {
        return static_cast<int64_t>(std::floor(at / unit - 0.5f)) - origin - 1;
    };
    const auto last = [unit](float at, int32_t origin) {
        return static_cast<int64_t>(std::ceil(at / unit - 0.5f)) - origin + 1;
    };
    const int64_t i0 =
        std::max<int64_t>(0, first(weight.centerX() - weight.radius(), band.region.x));
    const int64_t i1 = std::min<int64_t>(band.region.w - 1,
                                         last(weight.centerX() + weight.radius(), band.region.x));
    const int64_t j0 =
        std::max<int64_t>(0, first(weight.centerY() - weight.radius(), band.region.y));
    const int64_t j1 = std::min<int64_t>(band.region.h - 1,
                                         last(weight.centerY() + weight.radius(), band.region.y));
    for (int64_t j = j0; j <= j1; ++j) {
        const float fy = fullY(band, static_cast<int32_t>(j));
        const float* row = band.row(static_cast<int32_t>(j));
        for (int64_t i = i0; i <= i1; ++i) {
            const float w = weight(fullX(band, static_cast<int32_t>(i)), fy, row + 3 * i);
            if (w != 0.0f)
                visit(static_cast<std::size_t>(j) * static_cast<std::size_t>(band.region.w) +
                          static_cast<std::size_t>(i),
                      w);
        }
    }
}

// The points of a tree that take effect, each with its weight and its values of a set of local
// sliders (0 for a slider a point does not name), in list order. Made once per tree, so that a
// band only tests which points reach it.
class LocalPoints {
public:
    LocalPoints() = default;  // no points
    LocalPoints(const FilterContext& context, const std::vector<std::string>& sliders);

private:
    friend class LocalField;
    // A slider value a point sets to other than 0: only those add to the sums.
    struct Value {
        std::size_t slider;
        float value;
    };
    std::size_t m_sliders = 0;
    std::vector<PointWeight> m_weights;
    std::vector<Value> m_values;       // point after point, in slider order
    std::vector<std::size_t> m_first;  // where each point's values start, and one past the last
};

// The per-pixel local values of a set of sliders inside one band:
// value(x) = sum_i w_i(x) v_i / max(1, sum_i w_i(x)) over the points that reach the band.
// The weights are taken from the band's pixels as they are when the field is built.
class LocalField {
public:
    LocalField() = default;  // no points
    LocalField(const LocalPoints& points, const WorkingBand& band);
    bool empty() const { return m_totals.empty(); }
    // Writes one value per slider for pixel `index` (row-major within the band).
    void at(std::size_t index, float* out) const;

private:
    std::size_t m_sliders = 0;
    // Per pixel, summed over the points in list order: the weights, and the weighted values of
    // each slider (pixel-major). Empty when no point reaches the band.
    std::vector<float> m_totals;
    std::vector<float> m_sums;
};

}  // namespace Qel::Engine::Internal
