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
    // With structure: one plane, the luma after the tone steps, and its blur.
    int planeCount() const override { return m_structureUsed ? 1 : 0; }
    std::vector<PlaneBlur> blurs(unsigned scale) const override;
    bool needsInput() const override { return !m_context->points.empty(); }
    // White balance and the tone steps.
    void prepare(WorkingBand& band, const BandPlanes& planes) const override;
    // Structure, then colour and curves.
    void finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                const WorkingBand* input) const override;

private:
    float structureSigma(unsigned scale) const;
    void whiteBalance(float* rgb) const;
    // The RGB curve, then the curve of `channel` (0..2).
    __attribute__((always_inline)) float curved(int channel, float v) const;
    // Both passes over a run of pixels without control points: the global values throughout.
    // Inlined into the passes' `runSteps`.
    __attribute__((always_inline)) void prepareRun(PixelRun& run, float* base) const;
    __attribute__((always_inline)) void finishRun(PixelRun& run, const float* base,
                                                  const float* around) const;
    // The global values plus the control points' local values at pixel `index` of `local`.
    void valuesAt(const LocalField& local, std::size_t index, PalvexValues& values) const;

    std::shared_ptr<const FilterContext> m_context;
    LocalPoints m_local;  // the context's points with their values of the local sliders
    PalvexValues m_global{};
    bool m_selectiveTones = true;
    bool m_structureUsed = false;
    bool m_whiteBalance = false;
    Lut1D m_balance[3];  // the gains applied in linear light, on encoded values, a channel each
    Lut1D m_toneLut;     // steps 2..5 on luma for pixels without control points
    Lut1D m_curveRGB, m_curves[3];
    PalvexColor m_globalColor{PalvexValues{}};  // the colour steps of the global values
};

}  // namespace Qel::Engine::Internal
