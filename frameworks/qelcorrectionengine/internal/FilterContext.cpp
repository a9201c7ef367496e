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

LocalField::LocalField(const FilterContext& context, const WorkingBand& band,
                       const std::vector<std::string>& sliders)
    : m_sliders(sliders.size()) {
    const auto unit = static_cast<float>(1u << band.scale);
    const float x0 = static_cast<float>(band.region.x) * unit,
                y0 = static_cast<float>(band.region.y) * unit;
    const float x1 = static_cast<float>(band.region.x + band.region.w) * unit;
    const float y1 = static_cast<float>(band.region.y + band.region.h) * unit;
    std::vector<PointWeight> weights;
    for (const ControlPoint& p : context.points) {
        PointWeight w(p, context.inputSize);
        if (!w.touches(x0, y0, x1, y1)) continue;
        weights.push_back(w);
        for (const std::string& name : sliders) {
            const auto found = p.values.find(name);
            m_values.push_back(found == p.values.end() ? 0.0f : found->second);
        }
    }
    m_points = weights.size();
    if (!m_points) return;
    const std::size_t pixels = static_cast<std::size_t>(band.region.w) * band.region.h;
    m_weights.resize(pixels * m_points);
    for (int32_t j = 0; j < band.region.h; ++j) {
        const float fy = fullY(band, j);
        const float* row = band.pixels + static_cast<std::size_t>(j) * band.stride;
        for (int32_t i = 0; i < band.region.w; ++i) {
            const std::size_t index = static_cast<std::size_t>(j) * band.region.w + i;
            for (std::size_t k = 0; k < m_points; ++k)
                m_weights[index * m_points + k] = weights[k](fullX(band, i), fy, row + 3 * i);
        }
    }
}

void LocalField::at(std::size_t index, float* out) const {
    std::fill(out, out + m_sliders, 0.0f);
    const float* w = &m_weights[index * m_points];
    float total = 0.0f;
    for (std::size_t k = 0; k < m_points; ++k) {
        if (w[k] == 0.0f) continue;
        total += w[k];
        const float* v = &m_values[k * m_sliders];
        for (std::size_t s = 0; s < m_sliders; ++s) out[s] += w[k] * v[s];
    }
    if (total > 1.0f)
        for (std::size_t s = 0; s < m_sliders; ++s) out[s] /= total;
}

}  // namespace Qel::Engine::Internal
