/*
 * Renders the Palvex adjustments in two passes around a blur. The constructor turns the tree into
 * global slider values, lookup tables and curves; prepare then applies white balance and tone and
 * saves the resulting luma in plane 0. Once that plane has been blurred, finish applies structure,
 * colour and the curves. Bands that no control point reaches go through fast run-based loops with
 * the precomputed tables, while others combine global and local values for each pixel.
 */
#include "qelcorrectionengine/internal/PalvexStage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "qelcorrectionengine/internal/PixelMath.h"
#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelframework/ValueArray.h"

namespace Qel::Engine::Internal {

namespace {

constexpr float kStructureSigma = 0.004f;  // fraction of the input diagonal

// Approximate colour of a black body at `kelvin` (sRGB-encoded, 0..1), after Tanner Helland.
void blackBody(float kelvin, float* rgb) {
    // The fit works in hundreds of kelvin, so 5200 K gives t = 52. The branch for t <= 19 below
    // also keeps the logarithm of t - 10 away from its undefined range.
    const double t = std::clamp(static_cast<double>(kelvin), 1000.0, 40000.0) / 100.0;
    const double r = t <= 66 ? 255.0 : 329.698727446 * std::pow(t - 60, -0.1332047592);
    const double g = t <= 66 ? 99.4708025861 * std::log(t) - 161.1195681661
                             : 288.1221695283 * std::pow(t - 60, -0.0755148492);
    const double b =
        t >= 66 ? 255.0 : (t <= 19 ? 0.0 : 138.5177312231 * std::log(t - 10) - 305.0447927307);
    // The lower limit of 1 keeps each channel above zero, as the white balance divides by these
    // colours.
    rgb[0] = static_cast<float>(std::clamp(r, 1.0, 255.0) / 255.0);
    rgb[1] = static_cast<float>(std::clamp(g, 1.0, 255.0) / 255.0);
    rgb[2] = static_cast<float>(std::clamp(b, 1.0, 255.0) / 255.0);
}

float srgbToLinear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

PalvexStage::PalvexStage(const Dictionary& tree, std::shared_ptr<const FilterContext> context)
    : m_context(std::move(context)), m_local(*m_context, palvexSliderNames()) {
    const auto& names = palvexSliderNames();
    for (std::size_t k = 0; k < names.size(); ++k)
        m_global[k] = static_cast<float>(numberAt(tree, names[k], 0.0));
    m_selectiveTones = switchAt(tree, "SelectiveTonalControlActive", false);
    // Structure needs the plane and its blur if the global slider or any single point uses it, so
    // both are checked before blurs is asked.
    m_structureUsed = m_global[kPalvexStructure] != 0.0f;
    for (const ControlPoint& p : m_context->points) {
        const auto found = p.values.find("PalvexStructure");
        if (found != p.values.end() && found->second != 0.0f) m_structureUsed = true;
    }

    m_whiteBalance = switchAt(tree, "WhiteBalanceRGBActive", false);
    if (m_whiteBalance) {
        const SourceToneCurve& tone = m_context->tone;
        float gains[3] = {1.0f, 1.0f, 1.0f};  // linear-light gains
        bool ok = false;
        const ValueArray picked =
            tree.GetValueForKey("WhiteBalanceRGBColor", Value::InvalidValue()).AsValueArray(&ok);
        // Without a valid three-part colour the gains stay at 1 and only the temperature acts.
        if (ok && picked.Count() == 3) {
            float lin[3];
            for (int c = 0; c < 3; ++c)
                lin[c] = std::max(1e-4f,
                                  tone.toLinear(clamp01(static_cast<float>(
                                      picked.GetValueAtIndex(static_cast<size_t>(c)).AsDouble()))));
            for (int c = 0; c < 3; ++c) gains[c] = 1.0f / lin[c];
        }
        const auto kelvin = static_cast<float>(
            std::clamp(numberAt(tree, "WhiteBalanceRGBTemperature", 5200.0), 2000.0, 10000.0));
        float reference[3], wanted[3];
        blackBody(5200.0f, reference);
        blackBody(kelvin, wanted);
        // 5200 K is the neutral setting, as both colours are then equal and the ratio is 1. At
        // 3000 K the wanted blue is about 110 against the reference's 213, so blue is raised and
        // the picture turns cooler.
        for (int c = 0; c < 3; ++c)
            gains[c] *= srgbToLinear(reference[c]) / srgbToLinear(wanted[c]);
        // Dividing by the luma-weighted sum makes the weighted gains add up to 1, so that
        // balancing shifts colour without an overall gain in linear light.
        const float norm = kLumaR * gains[0] + kLumaG * gains[1] + kLumaB * gains[2];
        for (float& g : gains) g /= norm;
        // Each table folds decoding, gain and encoding into one lookup per channel. Lut1D clamps
        // its input, so values outside 0..1 are treated as the nearest end.
        for (std::size_t c = 0; c < 3; ++c)
            m_balance[c] =
                Lut1D([&](float v) { return tone.toEncoded(tone.toLinear(v) * gains[c]); });
    }

    m_globalColor = PalvexColor(m_global);
    // Tabulating pays off only for the global colour, which many pixels share; where points act,
    // finish builds a fresh PalvexColor for each pixel and computes warmth directly.
    m_globalColor.tabulateWarmth(m_context->tone);
    const PalvexValues global = m_global;
    const float pivot = m_context->stats.medianLuma;
    const bool selective = m_selectiveTones;
    // The tone steps depend on a pixel only through its luma, so running them on a grey pixel
    // records the whole chain as one table. It holds the global sliders alone and cannot serve
    // pixels with local values.
    m_toneLut = Lut1D([&](float y) {
        float grey[3] = {y, y, y};
        palvexTone(grey, global, pivot, selective);
        return grey[0];
    });
    m_curveRGB = curveFromTree(dictionaryAt(tree, {"PalvexLACPoints_RGB"}));
    m_curves[0] = curveFromTree(dictionaryAt(tree, {"PalvexLACPoints_Red"}));
    m_curves[1] = curveFromTree(dictionaryAt(tree, {"PalvexLACPoints_Green"}));
    m_curves[2] = curveFromTree(dictionaryAt(tree, {"PalvexLACPoints_Blue"}));
}

// Tying the blur to the diagonal keeps its look the same at every scale: a 4000 x 3000 input has
// diagonal 5000, giving sigma 20 at scale 0 and 5 at scale 2.
float PalvexStage::structureSigma(unsigned scale) const {
    const Extent in = m_context->inputSize;
    return kStructureSigma *
           std::hypot(static_cast<float>(in.width), static_cast<float>(in.height)) /
           static_cast<float>(1u << scale);
}

std::vector<PlaneBlur> PalvexStage::blurs(unsigned scale) const {
    // No blur is requested when structure is unused, and prepare and finish then leave the planes
    // untouched.
    if (!m_structureUsed) return {};
    return {{0, structureSigma(scale)}};
}

void PalvexStage::whiteBalance(float* rgb) const {
    for (std::size_t c = 0; c < 3; ++c) rgb[c] = m_balance[c](rgb[c]);
}

inline float PalvexStage::curved(int channel, float v) const {
    // The shared curve runs first and the channel's own curve takes its result, so the order
    // matters. An empty table means no change.
    if (!m_curveRGB.empty()) v = m_curveRGB(v);
    const Lut1D& own = m_curves[channel];
    return own.empty() ? v : own(v);
}

// Local values are offsets on the global ones: global 20 and local 30 give 50. The sum is not
// clamped here.
void PalvexStage::valuesAt(const LocalField& local, std::size_t index, PalvexValues& values) const {
    local.at(index, values.data());
    for (std::size_t k = 0; k < values.size(); ++k) values[k] += m_global[k];
}

void PalvexStage::prepare(WorkingBand& band, const BandPlanes& planes) const {
    const int32_t w = band.region.w, h = band.region.h;
    // Must be built before the loop changes any pixel, because the weights depend on the band's
    // colours.
    const LocalField local(m_local, band);
    const float pivot = m_context->stats.medianLuma;
    PalvexValues values = m_global;
    PixelRun run;
    for (int32_t j = 0; j < h; ++j) {
        float* row = band.row(j);
        float* base = m_structureUsed ? planes.row(0, j) : nullptr;
        if (local.empty()) {
            forEachRun(
                row, w, run, [&](PixelRun & r, int32_t i) __attribute__((always_inline)) {
                    prepareRun(r, base ? base + i : nullptr);
                });
            continue;
        }
        for (int32_t i = 0; i < w; ++i) {
            float* c = row + 3 * i;
            if (m_whiteBalance) whiteBalance(c);
            valuesAt(local, static_cast<std::size_t>(j) * w + i, values);
            palvexTone(c, values, pivot, m_selectiveTones);
            // Saved after the tone steps, so that finish compares the toned luma with its own
            // blurred surroundings.
            if (base) base[i] = luma(c);
        }
    }
}

// The run version of the loop above for global values only: the tone table replaces palvexTone.
// Splitting the work into short loops over the run's scratch arrays first and second lets them
// vectorise.
inline void PalvexStage::prepareRun(PixelRun& run, float* base) const {
    const int32_t n = run.length;
    if (m_whiteBalance)
        for (int32_t i = 0; i < n; ++i) {
            float c[3] = {run.r[i], run.g[i], run.b[i]};
            whiteBalance(c);
            run.r[i] = c[0];
            run.g[i] = c[1];
            run.b[i] = c[2];
        }
    for (int32_t i = 0; i < n; ++i) run.first[i] = luma(run.r[i], run.g[i], run.b[i]);
    for (int32_t i = 0; i < n; ++i) run.second[i] = m_toneLut(run.first[i]);
    for (int32_t i = 0; i < n; ++i) {
        // Through locals: on the arrays themselves the compiler makes the selects conditional
        // stores, and leaves the loop unvectorised.
        float r = run.r[i], g = run.g[i], b = run.b[i];
        moveLuma(r, g, b, run.first[i], run.second[i]);
        run.r[i] = r;
        run.g[i] = g;
        run.b[i] = b;
    }
    if (base)
        for (int32_t i = 0; i < n; ++i) base[i] = luma(run.r[i], run.g[i], run.b[i]);
}

void PalvexStage::finish(WorkingBand& band, const BandPlanes& planes, const BandPlanes& blurred,
                         const WorkingBand* input) const {
    const int32_t w = band.region.w, h = band.region.h;
    // By now the band holds toned colours, so the weights are taken from the input band to select
    // pixels by their original colour. With no input given the field is empty, and only the global
    // values apply.
    const LocalField local = input ? LocalField(m_local, *input) : LocalField();
    PalvexValues values = m_global;
    PixelRun run;
    for (int32_t j = 0; j < h; ++j) {
        float* row = band.row(j);
        const float* base = m_structureUsed ? planes.row(0, j) : nullptr;
        const float* around = m_structureUsed ? blurred.row(0, j) : nullptr;
        if (local.empty()) {
            forEachRun(
                row, w, run, [&](PixelRun & r, int32_t i) __attribute__((always_inline)) {
                    finishRun(r, base ? base + i : nullptr, around ? around + i : nullptr);
                });
            continue;
        }
        for (int32_t i = 0; i < w; ++i) {
            float* c = row + 3 * i;
            valuesAt(local, static_cast<std::size_t>(j) * w + i, values);
            const float t = values[kPalvexStructure] / 100.0f;
            // The planes may exist because of another point, while this pixel's sum is still 0, as
            // with global 30 and local -30; the step is then skipped.
            if (base && t != 0.0f) palvexStructure(c[0], c[1], c[2], base[i], around[i], t);
            palvexColor(c, values, m_context->tone);
            for (int k = 0; k < 3; ++k) c[k] = curved(k, c[k]);
        }
    }
}

// Follows the same order as the per-pixel branch of finish: structure, colour, curves. Changes to
// one must be made in the other, or bands with and without points would differ visibly.
inline void PalvexStage::finishRun(PixelRun& run, const float* base, const float* around) const {
    const int32_t n = run.length;
    const float t = m_global[kPalvexStructure] / 100.0f;
    if (base && t != 0.0f)
        for (int32_t i = 0; i < n; ++i)
            palvexStructure(run.r[i], run.g[i], run.b[i], base[i], around[i], t);
    m_globalColor.apply(run, m_context->tone);
    // With no curves set, the run is finished, which saves a pass of copying each value onto
    // itself.
    if (m_curveRGB.empty() && m_curves[0].empty() && m_curves[1].empty() && m_curves[2].empty())
        return;
    float* channels[3] = {run.r, run.g, run.b};
    for (int k = 0; k < 3; ++k)
        for (int32_t i = 0; i < n; ++i) channels[k][i] = curved(k, channels[k][i]);
}

}  // namespace Qel::Engine::Internal
