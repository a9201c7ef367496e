#include "qelcorrectionengine/internal/MaskStage.h"

#include <algorithm>

namespace Qel::Engine::Internal {

void MaskStage::finish(WorkingBand& band, const BandPlanes&, const BandPlanes&,
                       const WorkingBand*) const {
    std::vector<PointWeight> weights;
    for (const ControlPoint& p : m_context->points) weights.emplace_back(p, m_context->inputSize);
    for (int32_t j = 0; j < band.region.h; ++j) {
        float* row = band.pixels + static_cast<std::size_t>(j) * band.stride;
        const float fy = fullY(band, j);
        for (int32_t i = 0; i < band.region.w; ++i) {
            float* c = row + 3 * i;
            float total = 0.0f;
            for (const PointWeight& w : weights) total += w(fullX(band, i), fy, c);
            c[0] = c[1] = c[2] = std::min(1.0f, total);
        }
    }
}

}  // namespace Qel::Engine::Internal
