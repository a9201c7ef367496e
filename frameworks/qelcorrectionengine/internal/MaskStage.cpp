/*
 * Adds up the weights of the context's points for each pixel, then replaces the band's colours
 * with those sums as grey. It needs no planes, blur or input copy.
 */
#include "qelcorrectionengine/internal/MaskStage.h"

#include <algorithm>

namespace Qel::Engine::Internal {

void MaskStage::finish(WorkingBand& band, const BandPlanes&, const BandPlanes&,
                       const WorkingBand*) const {
    // The weights are all taken from the band's colours before any pixel turns grey.
    std::vector<float> totals(static_cast<std::size_t>(band.region.w) * band.region.h, 0.0f);
    for (const ControlPoint& p : m_context->points)
        forEachWeightedPixel(PointWeight(p, m_context->inputSize), band,
                             [&totals](std::size_t index, float w) { totals[index] += w; });
    for (int32_t j = 0; j < band.region.h; ++j) {
        float* row = band.row(j);
        for (int32_t i = 0; i < band.region.w; ++i) {
            float* c = row + 3 * i;
            // Overlapping points can sum past 1, so the sum is capped: weights 0.7 and 0.6 show as
            // white.
            c[0] = c[1] = c[2] =
                std::min(1.0f, totals[static_cast<std::size_t>(j) * band.region.w + i]);
        }
    }
}

}  // namespace Qel::Engine::Internal
