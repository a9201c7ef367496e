#pragma once

// Quillon, the black-and-white filter: haze, conversion to grey through a color filter and
// color sensitivities, the film curve, tone and structure, local adjustments, toning,
// vignette, grain, burn edges and borders.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "qelcorrectionengine/internal/FilterContext.h"
#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelframework/Dictionary.h"

namespace Qel::Engine::Internal {

class QuillonStage : public WorkingStage {
public:
    // The sliders that control points can carry, in this order.
    enum Slider {
        kBrightness,
        kContrast,
        kStructure,
        kAdaptiveWP,
        kAdaptiveBP,
        kFineStructure,
        kSelectiveColorization,
        kHighlights,
        kMidTones,
        kShadows,
        kBlackPoint,
        kSliderCount
    };
    using Values = std::array<float, kSliderCount>;
    static const std::vector<std::string>& sliderNames();

    QuillonStage(const Dictionary& tree, std::shared_ptr<const FilterContext> context);
    // One plane: the toned grey. Its blurs: the structure's, then the fine structure's, each
    // when used.
    int planeCount() const override { return 1; }
    std::vector<PlaneBlur> blurs(unsigned scale) const override;
    bool needsInput() const override { return !m_context->points.empty(); }
    // Haze, then the grey conversion and the tone.
    void prepare(WorkingBand& band, const BandPlanes& planes) const override;
    // Structure, the adaptive knees and the finishing steps.
    void finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                const WorkingBand* input) const override;

private:
    struct Side {
        float strength = 0, size = 0, transition = 0;
    };
    float structureSigma(unsigned scale) const;
    // The global values plus the control points' local values at pixel `index` of `local`.
    Values valuesAt(const LocalField& local, std::size_t index) const;
    float toGrey(const float* c) const;
    // `brightnessPower` is brightnessExponent of v's brightness, worked out by the caller.
    float tone(float y, const Values& v, float brightnessPower) const;
    // The two grains' noise at one pixel (valueNoiseRow), zero for a grain not in use.
    struct Grain {
        float film = 0, real = 0;
    };
    float filmCell() const { return 1.5f * (1.0f + 2.0f * m_filmSoftness); }
    void finishPixel(float* c, float grey, const float* color, float colorization, float fx,
                     float fy, unsigned scale, const Grain& noise) const;
    float borderMask(float fx, float fy, unsigned scale) const;

    std::shared_ptr<const FilterContext> m_context;
    LocalPoints m_local;  // the context's points with their values of the local sliders
    Values m_global{};
    bool m_selectiveTones = true;
    bool m_structureUsed = false, m_fineUsed = false;
    float m_structureZones[3] = {0, 0, 0};  // highlights, mid tones, shadows
    float m_dynamicBrightness = 0, m_softContrast = 0, m_amplifyWhites = 0, m_amplifyBlacks = 0;
    float m_dynamicPower = 1;  // brightnessExponent of the dynamic brightness
    Lut1D m_globalTone;        // tone with the global values, for pixels no control point reaches
    Sigmoid m_contrastCurve{0.5f, 8.0f}, m_softContrastCurve{0.5f, 4.0f};  // around the median
    float m_haze = 0;
    float m_greyWeights[3] = {0.2126f, 0.7152f, 0.0722f};
    float m_sensitivity[6] = {0, 0, 0, 0, 0, 0};
    bool m_anySensitivity = false;
    Lut1D m_filmCurve;
    bool m_toning = false;
    float m_toningStrength = 0, m_toneLow = 0, m_toneHigh = 0, m_toneBalance = 0;
    float m_tintLow[3] = {0, 0, 0}, m_tintHigh[3] = {0, 0, 0};
    float m_vigAmount = 0, m_vigSize = 0.5f, m_vigShape = 3.0f, m_vigX = 0.5f, m_vigY = 0.5f;
    float m_filmGrain = 0, m_filmSoftness = 0.5f;
    float m_realGrain = 0, m_realCell = 1.0f, m_realFine = 0.5f, m_realResponse = 1.0f;
    std::array<Side, 4> m_sides{};  // display left, top, right, bottom
    int m_borderType = 0;
    uint32_t m_borderSeed = 0;
    float m_borderSize = 0.25f, m_borderSpread = 0.5f, m_borderSoftness = 0.3f;
};

}  // namespace Qel::Engine::Internal
