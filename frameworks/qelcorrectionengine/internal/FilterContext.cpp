/*
 * Maps orientations and coordinates to the display, and blends the slider values of control points
 * over a band of pixels. The point data is prepared once per slider list, then a field for each
 * band adds up weights and weighted values from the points touching it. Reading a pixel turns
 * those sums into one value per slider, in the order of the names given at preparation.
 */
#include "qelcorrectionengine/internal/FilterContext.h"

#include <algorithm>

namespace Qel::Engine::Internal {

// Orientations are paired four apart, so 2 and 6 both give one turn; 1, 5 and unknown values give
// none.
int rotationForOrientation(int orientation) {
    switch (orientation) {
        case 2:
        case 6:
            return 1;
        case 3:
        case 7:
            return 2;
        case 4:
        case 8:
            return 3;
        default:
            return 0;
    }
}

void inputToDisplay(int rotation, float u, float v, float& du, float& dv) {
    du = u;
    dv = v;
    inputNormalizedToOutput(rotation, du, dv);
}

Extent displayExtent(int rotation, Extent input) { return rotatedExtent(input, rotation); }

LocalPoints::LocalPoints(const FilterContext& context, const std::vector<std::string>& sliders)
    : m_sliders(sliders.size()) {
    m_weights.reserve(context.points.size());
    m_first.reserve(context.points.size() + 1);
    for (const ControlPoint& p : context.points) {
        m_weights.emplace_back(p, context.inputSize);
        // Values of all points lie in one array; point k owns the entries from m_first[k] up to
        // m_first[k + 1].
        m_first.push_back(m_values.size());
        for (std::size_t s = 0; s < m_sliders; ++s) {
            const auto found = p.values.find(sliders[s]);
            // Adding w x 0 leaves a sum as it is.
            if (found != p.values.end() && found->second != 0.0f)
                m_values.push_back({s, found->second});
        }
    }
    // The closing entry gives the last point an end too.
    m_first.push_back(m_values.size());
}

LocalField::LocalField(const LocalPoints& points, const WorkingBand& band)
    : m_sliders(points.m_sliders) {
    // Weights work in full-resolution pixels, so band coordinates are scaled up: at scale 2 one
    // band pixel spans 4.
    const auto unit = static_cast<float>(1u << band.scale);
    const float x0 = static_cast<float>(band.region.x) * unit,
                y0 = static_cast<float>(band.region.y) * unit;
    const float x1 = static_cast<float>(band.region.x + band.region.w) * unit;
    const float y1 = static_cast<float>(band.region.y + band.region.h) * unit;
    const std::size_t pixels = static_cast<std::size_t>(band.region.w) * band.region.h;
    // Each point adds its share to the pixels it reaches, the points in list order, so that every
    // pixel's sums are those of its weights taken one after the other.
    for (std::size_t k = 0; k < points.m_weights.size(); ++k) {
        const PointWeight& weight = points.m_weights[k];
        if (!weight.touches(x0, y0, x1, y1)) continue;
        // Allocated at the first point that touches the band, so an untouched band costs no
        // memory; its sums stay empty and must not be read through `at`.
        if (m_totals.empty()) {
            m_totals.assign(pixels, 0.0f);
            m_sums.assign(pixels * m_sliders, 0.0f);
        }
        const LocalPoints::Value* first = points.m_values.data() + points.m_first[k];
        const LocalPoints::Value* last = points.m_values.data() + points.m_first[k + 1];
        forEachWeightedPixel(weight, band, [&](std::size_t index, float w) {
            m_totals[index] += w;
            float* sums = &m_sums[index * m_sliders];
            for (const LocalPoints::Value* v = first; v != last; ++v)
                sums[v->slider] += w * v->value;
        });
    }
}

void LocalField::at(std::size_t index, float* out) const {
    const float* sums = &m_sums[index * m_sliders];
    const float total = m_totals[index];
    // Overlapping points are averaged only once their weights exceed 1. Weights 0.8 and 0.6 with
    // values 10 and 20 sum to 20, giving 20 / 1.4 = 14.3; a lone weight of 0.5 with value 10 stays
    // 5, so the effect fades towards the rim.
    for (std::size_t s = 0; s < m_sliders; ++s) out[s] = total > 1.0f ? sums[s] / total : sums[s];
}

}  // namespace Qel::Engine::Internal
