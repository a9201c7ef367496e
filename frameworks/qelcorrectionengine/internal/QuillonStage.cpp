/*
 * Turns a color image into a finished black-and-white one in two passes around a blur done by the
 * caller. The constructor reads the settings tree once into fractions, curves and a tone table,
 * and the passes then only read them. prepare removes or adds haze in the band itself and writes
 * the toned grey to plane 0; blurs tells the caller which blurred copies of that plane finish
 * needs. finish sharpens the grey against those copies, limits its ends and hands each pixel to
 * finishPixel, which still needs the band's color for selective colorization. The plane order in
 * blurs and the plane numbers in finish must therefore agree.
 */
#include "qelcorrectionengine/internal/QuillonStage.h"

#include <algorithm>
#include <cmath>

#include "qelcorrectionengine/internal/GrainProfiles.h"
#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelcorrectionengine/internal/ValueNoise.h"

namespace Qel::Engine::Internal {

namespace {

constexpr float kStructureSigma = 0.004f;  // fraction of the input diagonal
constexpr float kFineSigma = 1.5f;         // full-resolution input pixels
constexpr uint32_t kFilmGrainSeed = 0x51f15eedu;
constexpr uint32_t kRealGrainSeed = 0x6a09e667u;
// The order matches the distances arrays in borderMask and finishPixel, and each name completes
// the keys for that side's burned edge.
const char* const kSideNames[4] = {"Left", "Top", "Right", "Bottom"};

// The fallback is in percent too, so 50.0 gives 0.5.
float percent(const Dictionary& d, const char* key, double fallback = 0.0) {
    return static_cast<float>(numberAt(d, key, fallback) / 100.0);
}

// Compresses values beyond 1 - k smoothly into 1 (and below k into 0), leaving the rest.
float softKneeHigh(float y, float k) {
    // The curve meets the straight part at the knee with slope 1 and approaches 1 without reaching
    // it. With k = 0.25 the knee is at 0.75, and y = 1 becomes 0.75 + 0.25 * (1 - 1/e), about
    // 0.908. The test for k also prevents a division by zero.
    if (k <= 0.0f || y <= 1.0f - k) return y;
    return 1.0f - k + k * (1.0f - std::exp(-(y - (1.0f - k)) / k));
}
float softKneeLow(float y, float k) {
    // Mirror image of the high knee: with k = 0.25, y = 0 is lifted to about 0.092, and negative
    // values approach 0.
    if (k <= 0.0f || y >= k) return y;
    return k - k * (1.0f - std::exp(-(k - y) / k));
}

float angularDistance(float a, float b) {
    // Adding 540, which is 360 + 180, keeps the argument of fmod positive for two hues within one
    // turn. For 350 and 10 it gives 880, the remainder is 160, and 160 - 180 yields a distance of
    // 20.
    const float d = std::fabs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f);
    return d;
}

}  // namespace

// The position in this list is the index into Values, so it must follow the Slider enum entry for
// entry. The constructor reads the global settings by it, and valuesAt adds the local values by
// it.
const std::vector<std::string>& QuillonStage::sliderNames() {
    static const std::vector<std::string> names{"brightness",
                                                "contrast",
                                                "structure",
                                                "adaptiveWP",
                                                "adaptiveBP",
                                                "fineStructure",
                                                "selectiveColorization",
                                                "LightingV3Highlights",
                                                "LightingV3MidTones",
                                                "LightingV3Shadows",
                                                "LightingV3BlackPoint"};
    return names;
}

// m_local is built from *m_context, not from the moved parameter, which relies on m_context being
// declared first in the class.
QuillonStage::QuillonStage(const Dictionary& tree, std::shared_ptr<const FilterContext> context)
    : m_context(std::move(context)), m_local(*m_context, sliderNames()) {
    m_selectiveTones = switchAt(tree, "SelectiveTonalControlActive", false);
    const Dictionary global = dictionaryAt(tree, {"QuillonParams", "GlobalAdjustments"});
    // With the main controls off the global values stay zero, while the control points still add
    // theirs.
    if (switchAt(global, "mainControlsEnabled", true)) {
        const auto& names = sliderNames();
        for (std::size_t k = 0; k < names.size(); ++k)
            m_global[k] = static_cast<float>(numberAt(global, names[k], 0.0));
        // The black point is moved to the root of the tree on its way to the engine.
        m_global[kBlackPoint] =
            static_cast<float>(numberAt(tree, "LightingV3BlackPoint", m_global[kBlackPoint]));
        m_global[kSelectiveColorization] = 0.0f;  // a local slider only
        m_structureZones[0] = percent(global, "structureHighlights");
        m_structureZones[1] = percent(global, "structureMidtones");
        m_structureZones[2] = percent(global, "structureShadows");
        m_dynamicBrightness = percent(global, "dynamicBrightness");
        m_softContrast = percent(global, "softContrast");
        m_amplifyWhites = percent(global, "amplifyWhites");
        m_amplifyBlacks = percent(global, "amplifyBlacks");
    }
    // Both contrast curves turn around the image's median luma, the same pivot that tone uses for
    // the dynamic brightness.
    const float pivot = m_context->stats.medianLuma;
    m_contrastCurve = Sigmoid(pivot, 8.0f);
    m_softContrastCurve = Sigmoid(pivot, 4.0f);
    m_dynamicPower = brightnessExponent(m_dynamicBrightness);
    m_structureUsed = m_global[kStructure] != 0.0f || m_structureZones[0] != 0.0f ||
                      m_structureZones[1] != 0.0f || m_structureZones[2] != 0.0f;
    m_fineUsed = m_global[kFineStructure] != 0.0f;
    // A single control point with a nonzero value is enough to request the blur. Without this,
    // finish would get no blurred plane and the point's structure would have no effect.
    for (const ControlPoint& p : m_context->points) {
        for (const auto& [name, value] : p.values) {
            if (value == 0.0f) continue;
            if (name == "structure") m_structureUsed = true;
            if (name == "fineStructure") m_fineUsed = true;
        }
    }

    // The sign selects the direction in prepare: positive values remove haze, negative ones add
    // it.
    if (switchAt(tree, "HazeRemovalActive", false)) m_haze = percent(tree, "DehazingValue");

    const Dictionary colorFilter = dictionaryAt(tree, {"QuillonParams", "ColorFilter"});
    if (switchAt(colorFilter, "colorFilterSectionEnabled", true)) {
        const float strength = percent(colorFilter, "colorFilterStrength");
        float hue[3];
        hueRGB(static_cast<float>(numberAt(colorFilter, "colorFilterHue", 0.0)), hue);
        // The weights move from the default luma weights towards the filter's color and are scaled
        // back to a sum of 1, so that neutral greys keep their brightness. If the hue's color is
        // (1, 0, 0), a strength of 0.5 gives about 0.606, 0.358 and 0.036. Should no weight
        // remain, the channels count equally.
        float sum = 0.0f;
        for (int c = 0; c < 3; ++c)
            sum += m_greyWeights[c] = std::max(0.0f, mix(m_greyWeights[c], hue[c], strength));
        for (float& w : m_greyWeights) w = sum > 0.0f ? w / sum : 1.0f / 3.0f;
    }

    const Dictionary film = dictionaryAt(tree, {"QuillonParams", "FilmTypes"});
    static const char* const kSensitivity[6] = {"sensitivityRed",   "sensitivityYellow",
                                                "sensitivityGreen", "sensitivityCyan",
                                                "sensitivityBlue",  "sensitivityViolet"};
    for (int k = 0; k < 6; ++k) {
        m_sensitivity[k] = percent(film, kSensitivity[k]);
        m_anySensitivity = m_anySensitivity || m_sensitivity[k] != 0.0f;
    }
    m_filmCurve = curveFromTree(dictionaryAt(film, {"lacdata"}));
    // This switch covers the film grain alone; the sensitivities and the film curve above are read
    // regardless.
    if (switchAt(film, "filmTypesSectionEnabled", true)) {
        m_filmGrain = percent(film, "filmGrain");
        m_filmSoftness = percent(film, "filmGrainSoftness", 50.0);
    }
    if (switchAt(tree, "GrainActive", false)) {
        const GrainProfile& profile =
            grainProfile(tree.GetValueForKey("GrainType", Value::InvalidValue()).AsString());
        m_realGrain = percent(tree, "GrainIntensity", 100.0);
        m_realCell = std::max(
            0.5f, static_cast<float>(numberAt(tree, "GrainSize", 1.0)) * profile.cellFactor);
        m_realFine = profile.fineWeight;
        m_realResponse = profile.toneResponse;
    }

    const Dictionary finishing = dictionaryAt(tree, {"QuillonParams", "FinishingAdjustments"});
    // This switch covers the toning alone. The vignette, burned edges and border come from the
    // same dictionary but do not depend on it.
    if (switchAt(finishing, "stylizingSectionEnabled", true)) {
        m_toningStrength = percent(finishing, "toningStrength");
        m_toneLow = percent(finishing, "toneStrengthLow");
        m_toneHigh = percent(finishing, "toneStrengthHigh");
        m_toneBalance = percent(finishing, "toneBalance");
        hueRGB(static_cast<float>(numberAt(finishing, "toneHueLow", 30.0)), m_tintLow);
        hueRGB(static_cast<float>(numberAt(finishing, "toneHueHigh", 200.0)), m_tintHigh);
        m_toning = m_toningStrength > 0.0f && (m_toneLow > 0.0f || m_toneHigh > 0.0f);
    }
    m_vigAmount = percent(finishing, "vigAmount");
    m_vigSize = percent(finishing, "vigSize", 50.0);
    // The shape is used as an exponent and as 1 / shape, so it must stay above zero. A value of 2
    // gives an ellipse, and larger values approach a rectangle.
    m_vigShape = std::clamp(static_cast<float>(numberAt(finishing, "vigShape", 3.0)), 1.0f, 8.0f);
    m_vigX = static_cast<float>(numberAt(finishing, "vignetteCenterX", 0.5));
    m_vigY = static_cast<float>(numberAt(finishing, "vignetteCenterY", 0.5));
    for (int s = 0; s < 4; ++s) {
        const std::string side = kSideNames[s];
        m_sides[static_cast<std::size_t>(s)] = {
            percent(finishing, ("beStrength" + side).c_str()),
            percent(finishing, ("beSize" + side).c_str()),
            percent(finishing, ("beTransition" + side).c_str())};
    }
    m_borderType = std::clamp(static_cast<int>(numberAt(finishing, "borderType", 0.0)), 0, 14);
    // The clamp comes before the cast because converting a negative double to an unsigned integer
    // is undefined.
    m_borderSeed =
        static_cast<uint32_t>(std::clamp(numberAt(finishing, "borderRandom", 0.0), 0.0, 9999.0));
    m_borderSize = percent(finishing, "borderSize", 25.0);
    m_borderSpread = percent(finishing, "borderSpread", 50.0);
    m_borderSoftness = percent(finishing, "borderSoftness", 30.0);
    const float globalPower = brightnessExponent(m_global[kBrightness] / 100.0f);
    // The table must come last, since tone reads the switches, powers and contrast curves set
    // above.
    m_globalTone = Lut1D([&](float y) { return tone(y, m_global, globalPower); });
}

// The sigma is in pixels of the reduced image, so the structure covers the same part of the
// picture at each scale. An input of 6000 x 4000 has a diagonal of about 7211, which gives 28.8 at
// scale 0 and 14.4 at scale 1.
float QuillonStage::structureSigma(unsigned scale) const {
    const Extent in = m_context->inputSize;
    return kStructureSigma *
           std::hypot(static_cast<float>(in.width), static_cast<float>(in.height)) /
           static_cast<float>(1u << scale);
}

std::vector<PlaneBlur> QuillonStage::blurs(unsigned scale) const {
    std::vector<PlaneBlur> blurs;
    if (m_structureUsed) blurs.push_back({0, structureSigma(scale)});
    if (m_fineUsed) blurs.push_back({0, kFineSigma / static_cast<float>(1u << scale)});
    return blurs;
}

// The sums are not clamped: a global 80 and a local 50 give 130, and the code that uses a value
// has to cope with that.
QuillonStage::Values QuillonStage::valuesAt(const LocalField& local, std::size_t index) const {
    Values v = m_global;
    if (local.empty()) return v;
    Values extra{};
    local.at(index, extra.data());
    for (std::size_t k = 0; k < v.size(); ++k) v[k] += extra[k];
    return v;
}

float QuillonStage::toGrey(const float* c) const {
    float grey = m_greyWeights[0] * c[0] + m_greyWeights[1] * c[1] + m_greyWeights[2] * c[2];
    const float chroma = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
    // A neutral pixel has no hue, so the sensitivities leave it alone.
    if (chroma > 0.0f && m_anySensitivity) {
        const float hue = hueOf(c);
        float sum = 0.0f;
        for (int k = 0; k < 6; ++k) {
            if (m_sensitivity[k] == 0.0f) continue;
            const float d = angularDistance(hue, 60.0f * static_cast<float>(k));
            // Each of the six colors acts within 60 degrees through a raised cosine, and two
            // neighbors' weights add up to 1. A hue of 20 gets 0.75 of the red and 0.25 of the
            // yellow sensitivity, so there is no step between colors.
            if (d < 60.0f)
                sum += m_sensitivity[k] * 0.5f * (1.0f + std::cos(3.14159265f * d / 60.0f));
        }
        // Scaling by chroma fades the effect out towards grey; a fully saturated pixel shifts by
        // at most half the weighted sensitivity.
        grey += 0.5f * sum * chroma;
    }
    grey = clamp01(grey);
    return m_filmCurve.empty() ? grey : m_filmCurve(grey);
}

// Serves both the global table and the pixels under control points, so a change here reaches both
// paths. The steps build on each other, and their order is part of the look.
float QuillonStage::tone(float y, const Values& v, float brightnessPower) const {
    const float pivot = m_context->stats.medianLuma;
    y = brightnessCurve(y, v[kBrightness] / 100.0f, brightnessPower);
    if (m_selectiveTones)
        y = blackPointCurve(
            toneZones(y, v[kHighlights] / 100.0f, v[kMidTones] / 100.0f, v[kShadows] / 100.0f),
            v[kBlackPoint] / 100.0f);
    // The effect is full at the median and fades with the distance from it: with a median of 0.4,
    // a y of 0.9 gets half of it.
    if (m_dynamicBrightness != 0.0f)
        y = mix(y, brightnessCurve(y, m_dynamicBrightness, m_dynamicPower),
                1.0f - std::fabs(y - pivot));
    y = contrastCurve(y, v[kContrast] / 100.0f, m_contrastCurve);
    y = contrastCurve(y, m_softContrast, m_softContrastCurve);
    // With an amount of 1, a y of 0.5 rises to 0.75 here, while the blacks' power below would
    // lower 0.5 to 0.25. Clamping first keeps pow from getting a negative base, which would give
    // NaN for a fractional exponent.
    if (m_amplifyWhites != 0.0f) y = 1.0f - std::pow(1.0f - clamp01(y), 1.0f + m_amplifyWhites);
    if (m_amplifyBlacks != 0.0f) y = std::pow(clamp01(y), 1.0f + m_amplifyBlacks);
    return y;
}

// Works in full-resolution pixels of the image as displayed, so the sides stay the viewer's sides
// after a rotation. The noise takes input coordinates, which keeps the outline in place whatever
// band is being drawn.
float QuillonStage::borderMask(float fx, float fy, unsigned scale) const {
    const Extent in = m_context->inputSize;
    const Extent display = displayExtent(m_context->displayRotation, in);
    float du = 0, dv = 0;
    inputToDisplay(m_context->displayRotation, fx / static_cast<float>(in.width),
                   fy / static_cast<float>(in.height), du, dv);
    const float dw = static_cast<float>(display.width), dh = static_cast<float>(display.height);
    const float distances[4] = {du * dw, dv * dh, (1.0f - du) * dw, (1.0f - dv) * dh};
    // Between 1 % and 10 % of the shorter side: a size of 0.25 on a side of 4000 pixels gives 130.
    const float thickness = std::min(dw, dh) * (0.01f + 0.09f * m_borderSize);
    // The first term is half an output pixel, so even a border with no softness gets a smoothed
    // edge.
    const float soft = 0.5f * static_cast<float>(1u << scale) + thickness * 0.3f * m_borderSoftness;
    const bool rough = m_borderType <= 12;
    const uint32_t seed = m_borderSeed * 7919u + static_cast<uint32_t>(m_borderType) * 104729u;
    const float cell = thickness * (0.15f + 0.05f * static_cast<float>(m_borderType % 5)) + 1.0f;
    float mask = 0.0f;
    for (int s = 0; s < 4; ++s) {
        float edge = thickness;
        if (rough) {
            edge *= 1.0f + 0.3f * latticeValue(m_borderType, s, 7u);
            edge *= 1.0f + 0.6f * m_borderSpread *
                               valueNoise(fx, fy, cell, seed + static_cast<uint32_t>(s));
        }
        // Taking the maximum rather than the sum keeps the mask within 1 where two sides meet in a
        // corner.
        mask = std::max(mask, 1.0f - smoothstep(edge - soft, edge + soft, distances[s]));
    }
    return mask;
}

void QuillonStage::finishPixel(float* c, float grey, const float* color, float colorization,
                               float fx, float fy, unsigned scale, const Grain& noise) const {
    c[0] = c[1] = c[2] = grey;
    if (colorization > 0.0f) {
        float tinted[3] = {color[0], color[1], color[2]};
        // The color takes on the grey's luma first, so that blending it in brings back color
        // without undoing the tone.
        setLuma(tinted, grey);
        for (int k = 0; k < 3; ++k) c[k] = mix(grey, tinted[k], std::min(1.0f, colorization));
    }
    if (m_toning) {
        // A positive balance moves the pixel towards the low tint: y = 0.5 with a balance of 0.4
        // counts as 0.3, for weights of 0.49 low and 0.09 high. The setLuma afterwards takes out
        // the brightness the tints added.
        const float y = clamp01(luma(c) - 0.5f * m_toneBalance);
        const float wLow = (1.0f - y) * (1.0f - y), wHigh = y * y;
        const float amount = 0.25f * m_toningStrength;
        for (int k = 0; k < 3; ++k)
            c[k] += (m_toneLow * wLow * m_tintLow[k] + m_toneHigh * wHigh * m_tintHigh[k]) * amount;
        setLuma(c, grey);
    }

    const Extent in = m_context->inputSize;
    const float u = fx / static_cast<float>(in.width), v = fy / static_cast<float>(in.height);
    float y = luma(c);
    const float y0 = y;
    if (m_vigAmount != 0.0f) {
        // The distance is 1 at the middle of each edge for a centered vignette. At the default
        // shape of 3 a corner lies at about 1.26. The falloff starts at m_vigSize and is complete
        // 0.6 further out; negative amounts darken, positive ones blend towards white.
        const float d = std::pow(std::pow(std::fabs(u - m_vigX) / 0.5f, m_vigShape) +
                                     std::pow(std::fabs(v - m_vigY) / 0.5f, m_vigShape),
                                 1.0f / m_vigShape);
        const float f = smoothstep(m_vigSize, m_vigSize + 0.6f, d);
        y = m_vigAmount < 0.0f ? y * (1.0f + m_vigAmount * f) : y + (1.0f - y) * m_vigAmount * f;
    }
    // Input pixels per output pixel. Grain finer than that would average out in a reduced image,
    // so its strength drops by cell / unit: a cell of 3 at scale 2 keeps 3/4. The factor 4y(1 - y)
    // leaves pure black and white without grain.
    const float unit = static_cast<float>(1u << scale);
    if (m_filmGrain > 0.0f) {
        y += 0.06f * m_filmGrain * std::min(1.0f, filmCell() / unit) * noise.film * 4.0f *
             clamp01(y) * (1.0f - clamp01(y));
    }
    if (m_realGrain > 0.0f) {
        const float spread = 4.0f * clamp01(y) * (1.0f - clamp01(y));
        // pow(x, 1) is x: the common response skips the call.
        const float response = m_realResponse == 1.0f ? spread : std::pow(spread, m_realResponse);
        y += 0.06f * m_realGrain * std::min(1.0f, m_realCell / unit) * noise.real * response;
    }
    bool burn = false;
    for (const Side& side : m_sides) burn = burn || (side.strength > 0.0f && side.size > 0.0f);
    if (burn) {
        float du = 0, dv = 0;
        inputToDisplay(m_context->displayRotation, u, v, du, dv);
        const float distances[4] = {du, dv, 1.0f - du, 1.0f - dv};
        for (int s = 0; s < 4; ++s) {
            const Side& side = m_sides[static_cast<std::size_t>(s)];
            if (side.strength <= 0.0f || side.size <= 0.0f) continue;
            // Full weight holds from the edge up to size * (1 - transition) and falls to zero at
            // size. The small offset keeps that interval from being empty when the transition is
            // 0. Sides multiply, so at full strength an edge keeps 10 % of its brightness and a
            // corner 1 %.
            const float w = 1.0f - smoothstep(side.size * (1.0f - side.transition) - 1e-4f,
                                              side.size, distances[s]);
            y *= 1.0f - 0.9f * side.strength * w;
        }
    }
    // Vignette, grain and burned edges change only y, and one setLuma applies them together. The
    // border follows so that none of them alters its ink.
    if (y != y0) setLuma(c, y);
    if (m_borderType > 0) {
        const float mask = borderMask(fx, fy, scale);
        const float ink = m_borderType == 14 ? 1.0f : 0.0f;
        for (int k = 0; k < 3; ++k) c[k] = mix(c[k], ink, mask);
    }
}

void QuillonStage::prepare(WorkingBand& band, const BandPlanes& planes) const {
    const int32_t w = band.region.w, h = band.region.h;
    const LocalField local(m_local, band);
    const HazeMap& haze = m_context->stats.haze;
    const Extent in = m_context->inputSize;
    for (int32_t j = 0; j < h; ++j) {
        float* row = band.row(j);
        float* grey = planes.row(0, j);
        const float fy = fullY(band, j);
        for (int32_t i = 0; i < w; ++i) {
            float* c = row + 3 * i;
            // Hazy light is modeled as c = J * t + A * (1 - t), solved here for the clear color J.
            // With c = 0.6, A = 0.8 and t = 0.5 the target is 0.4. The floor of 0.1 for t limits
            // the amplification to tenfold. A negative setting blends towards the airlight
            // instead, halfway at -1.
            if (m_haze != 0.0f) {
                const float* A = haze.airlight;
                const float t =
                    std::max(0.1f, haze.at(fullX(band, i) / static_cast<float>(in.width),
                                           fy / static_cast<float>(in.height)));
                for (int k = 0; k < 3; ++k) {
                    const float target = m_haze > 0.0f ? (c[k] - A[k]) / t + A[k] : A[k];
                    const float amount = m_haze > 0.0f ? m_haze : -0.5f * m_haze;
                    c[k] = clamp01(mix(c[k], target, amount));
                }
            }
            // Without local values the settings are the same for the whole band and the table
            // suffices. Otherwise each pixel has its own brightness, and its exponent has to be
            // worked out anew.
            if (local.empty()) {
                grey[i] = m_globalTone(toGrey(c));
            } else {
                const Values v = valuesAt(local, static_cast<std::size_t>(j) * w + i);
                grey[i] = tone(toGrey(c), v, brightnessExponent(v[kBrightness] / 100.0f));
            }
        }
    }
}

void QuillonStage::finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                          const WorkingBand* input) const {
    const int32_t w = band.region.w, h = band.region.h;
    // prepare has already changed the band's colors, so the control points are evaluated on input,
    // which must cover the same region because one index serves both. Without input the field is
    // empty and valuesAt returns the global values.
    const LocalField local = input ? LocalField(m_local, *input) : LocalField();
    // Each thread keeps its own buffers, so this const method shares no scratch memory between
    // threads. finishPixel reads a buffer only when its grain is on, so values left from an
    // earlier call do not matter.
    thread_local std::vector<float> filmNoise, realNoise;
    filmNoise.resize(static_cast<std::size_t>(w));
    realNoise.resize(static_cast<std::size_t>(w));
    const int coarsePlane = m_structureUsed ? 0 : -1;
    // The fine plane moves up to index 0 when the structure's blur was not requested, as in blurs.
    const int finePlane = m_fineUsed ? (m_structureUsed ? 1 : 0) : -1;
    for (int32_t j = 0; j < h; ++j) {
        float* row = band.row(j);
        const float* grey = planes.row(0, j);
        const float* coarse = coarsePlane >= 0 ? blurred.row(coarsePlane, j) : nullptr;
        const float* fine = finePlane >= 0 ? blurred.row(finePlane, j) : nullptr;
        const float fy = fullY(band, j);
        if (m_filmGrain > 0.0f)
            valueNoiseRow(band.region.x, w, band.scale, fy, filmCell(), kFilmGrainSeed,
                          0.5f * (1.0f - m_filmSoftness), filmNoise.data());
        if (m_realGrain > 0.0f)
            valueNoiseRow(band.region.x, w, band.scale, fy, m_realCell, kRealGrainSeed, m_realFine,
                          realNoise.data());
        for (int32_t i = 0; i < w; ++i) {
            const Values v = valuesAt(local, static_cast<std::size_t>(j) * w + i);
            float y = grey[i];
            if (coarse || fine) {
                const float mid = 4.0f * clamp01(y) * (1.0f - clamp01(y));
                // Both corrections start from the same y, so neither amplifies the other. With y =
                // 0.5, a coarse value of 0.4 and t = 1, the structure adds 0.15; mid brings the
                // effect to zero at black and white.
                float out = y;
                if (coarse) {
                    const float t = v[kStructure] / 100.0f +
                                    m_structureZones[0] * smoothstep(0.45f, 1.0f, y) +
                                    m_structureZones[1] * mid +
                                    m_structureZones[2] * (1.0f - smoothstep(0.0f, 0.55f, y));
                    out += 1.5f * t * (y - coarse[i]) * mid;
                }
                if (fine) out += 1.5f * v[kFineStructure] / 100.0f * (y - fine[i]) * mid;
                y = out;
            }
            // The knees follow the structure so that overshoot is compressed before the clamp cuts
            // it off: at a slider value of 100, k is 0.25 and 1.1 becomes about 0.94. Negative
            // slider values count as zero.
            y = softKneeHigh(y, 0.25f * std::max(0.0f, v[kAdaptiveWP]) / 100.0f);
            y = clamp01(softKneeLow(y, 0.25f * std::max(0.0f, v[kAdaptiveBP]) / 100.0f));
            float* c = row + 3 * i;
            // finishPixel overwrites c with the grey before it reads the color, so it needs a
            // copy.
            const float color[3] = {c[0], c[1], c[2]};
            finishPixel(
                c, y, color, v[kSelectiveColorization] / 100.0f, fullX(band, i), fy, band.scale,
                {filmNoise[static_cast<std::size_t>(i)], realNoise[static_cast<std::size_t>(i)]});
        }
    }
}

}  // namespace Qel::Engine::Internal
