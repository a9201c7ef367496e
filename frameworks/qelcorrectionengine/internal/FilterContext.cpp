#include "qelcorrectionengine/internal/FilterContext.h"

#include <algorithm>

namespace Qel::Engine::Internal {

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
    m_values.reserve(context.points.size() * m_sliders);
    for (const ControlPoint& p : context.points) {
        m_weights.emplace_back(p, context.inputSize);
        for (const std::string& name : sliders) {
            const auto found = p.values.find(name);
            m_values.push_back(found == p.values.end() ? 0.0f : found->second);
        }
    }
}

LocalField::LocalField(const LocalPoints& points, const WorkingBand& band)
    : m_sliders(points.m_sliders) {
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
        if (m_totals.empty()) {
            m_totals.assign(pixels, 0.0f);
            m_sums.assign(pixels * m_sliders, 0.0f);
        }
        const float* values = &points.m_values[k * m_sliders];
        forEachWeightedPixel(weight, band, [&](std::size_t index, float w) {
            m_totals[index] += w;
            float* sums = &m_sums[index * m_sliders];
            for (std::size_t s = 0; s < m_sliders; ++s) sums[s] += w * values[s];
        });
    }
}

void LocalField::at(std::size_t index, float* out) const {
    const float* sums = &m_sums[index * m_sliders];
    const float total = m_totals[index];
    for (std::size_t s = 0; s < m_sliders; ++s) out[s] = total > 1.0f ? sums[s] / total : sums[s];
}

}  // namespace Qel::Engine::Internal
