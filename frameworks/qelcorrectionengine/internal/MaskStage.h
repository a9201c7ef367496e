#pragma once

// The display of control-point masks: the pixels become the grey image of the combined weight
// of the listed points (white where a point takes full effect).

#include <memory>
#include <vector>

#include "qelcorrectionengine/internal/FilterContext.h"

namespace Qel::Engine::Internal {

class MaskStage : public WorkingStage {
public:
    // `context->points` are the points to show.
    explicit MaskStage(std::shared_ptr<const FilterContext> context)
        : m_context(std::move(context)) {}
    void prepare(WorkingBand&, const BandPlanes&) const override {}
    void finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                const WorkingBand* input) const override;

private:
    std::shared_ptr<const FilterContext> m_context;
};

}  // namespace Qel::Engine::Internal
