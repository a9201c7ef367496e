#pragma once

// Palvex, the colour filter: white balance, tone, structure, colour and curves, with control
// points changing the slider values locally.

#include <memory>

#include "qelcorrectionengine/internal/FilterContext.h"
#include "qelcorrectionengine/internal/PalvexPixel.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

class PalvexStage : public WorkingStage {
public:
    PalvexStage(const Dictionary& tree, std::shared_ptr<const FilterContext> context);
    int apron(unsigned scale) const override;
    void process(WorkingBand& band) const override;

private:
    float structureSigma(unsigned scale) const;
    void whiteBalance(float* rgb) const;

    std::shared_ptr<const FilterContext> m_context;
    PalvexValues m_global{};
    bool m_selectiveTones = true;
    bool m_structureUsed = false;
    bool m_whiteBalance = false;
    float m_gains[3] = {1.0f, 1.0f, 1.0f};  // linear-light white-balance gains
    Lut1D m_toneLut;                        // steps 2..5 on luma for pixels without control points
    Lut1D m_curveRGB, m_curves[3];
};

}  // namespace Qel::Engine::Internal
