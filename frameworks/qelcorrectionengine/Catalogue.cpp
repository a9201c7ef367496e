/*
 * Serves the filter panels: looks up built-in presets, balances the toning strengths, solves for
 * control-point sliders and converts older serialized settings. Preset lookups share one JSON tree
 * that is parsed once and then only read. The other functions keep nothing between calls except
 * constants and tables computed once, and none needs another to be called first. Results go into
 * the caller's containers or are returned by value, and a refused request is reported by false.
 */
#include "qelcorrectionengine/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "qelcorrectionengine/internal/GrainProfiles.h"
#include "qelcorrectionengine/internal/JsonDictionary.h"
#include "qelcorrectionengine/internal/LogModule.h"
#include "qelcorrectionengine/internal/PalvexPixel.h"
#include "qelcorrectionengine/internal/PresetCatalogueData.h"
#include "qelcorrectionengine/internal/TreeReading.h"
#include "qelframework/Logging.h"
#include "qelframework/ValueArray.h"

namespace Qel {

using namespace Engine::Internal;

namespace {

// The tree is parsed on the first call and lives until the process ends, so pointers into it stay
// valid. Text that is not valid JSON makes parse throw, and the next call then tries again.
const nlohmann::json& catalogue() {
    static const nlohmann::json parsed = nlohmann::json::parse(kPresetCatalogueJson);
    return parsed;
}

const nlohmann::json* presetList(const std::string& name) {
    const auto it = catalogue().find(name);
    return it == catalogue().end() ? nullptr : &*it;
}

}  // namespace

namespace GrainCorrection {
std::set<std::string> GetBlackAndWhiteFilmGrainIdentifiers() {
    std::set<std::string> names;
    for (const GrainProfile& p : grainProfiles()) names.insert(p.name);
    return names;
}
}  // namespace GrainCorrection

bool KavGetPartialPresetEntries(const std::string& list,
                                std::vector<KavPartialPresetEntry>& entries) {
    // Cleared before the lookup, so an unknown list leaves no entries from an earlier call.
    entries.clear();
    const nlohmann::json* found = presetList(list);
    if (!found) return false;
    for (const auto& e : found->at("entries"))
        entries.push_back({e.at("key").get<std::string>(), e.at("iconName").get<std::string>(),
                           e.at("header").get<std::string>()});
    return true;
}

bool KavGetPresetParameters(const std::string& correction, const std::string& group,
                            const std::string& list, const std::string& key, Dictionary& values) {
    const nlohmann::json* found = presetList(list);
    if (!found || found->at("group") != group || found->at("correction") != correction)
        return false;
    for (const auto& e : found->at("entries"))
        if (e.at("key") == key) {
            values.AddEntriesFromDictionary(jsonToDictionary(e.at("values")));
            return true;
        }
    return false;
}

bool KavGetUpdatedToningStrength(const Dictionary& input, const std::string& changedKey,
                                 Dictionary& output) {
    constexpr const char* kMaster = "toningStrength";
    constexpr const char* kLow = "toneStrengthLow";
    constexpr const char* kHigh = "toneStrengthHigh";
    const Dictionary group = dictionaryAt(
        input, {"QuillonParams", "FinishingAdjustments"});  // a copy: output may be input
    bool okMaster = false, okLow = false, okHigh = false;
    double master = group.GetValueForKey(kMaster, Value::InvalidValue()).AsDouble(&okMaster);
    double low = group.GetValueForKey(kLow, Value::InvalidValue()).AsDouble(&okLow);
    double high = group.GetValueForKey(kHigh, Value::InvalidValue()).AsDouble(&okHigh);
    // All three strengths must be finite numbers, because a NaN would pass through the clamping
    // into the stored values. Every refusal comes before the first write to output.
    if (!okMaster || !okLow || !okHigh || !std::isfinite(master) || !std::isfinite(low) ||
        !std::isfinite(high))
        return false;
    auto limit = [](double v) { return std::clamp(v, 0.0, 100.0); };
    if (changedKey == kMaster) {
        // Move both members by the same amount; where one stops at its limit the other takes the
        // rest, so that their mean stays the master.
        master = limit(master);
        const double sum = 2.0 * master;
        // With low 10, high 90 and a new master of 80, the mean of 50 asks for a shift of 30: low
        // becomes 40, high would be 120 and stops at 100, and the last line raises low to 60, so
        // that the mean is 80.
        low = limit(low + master - (low + high) / 2.0);
        high = limit(sum - low);
        low = limit(sum - high);
    } else if (changedKey == kLow || changedKey == kHigh) {
        low = limit(low);
        high = limit(high);
        master = (low + high) / 2.0;
    } else {
        return false;
    }
    // The nested dictionaries are copies, so each has to be stored back into its parent, innermost
    // first. Setting just the three keys keeps the other entries.
    Dictionary params = dictionaryAt(output, {"QuillonParams"});
    Dictionary finishing = dictionaryAt(params, {"FinishingAdjustments"});
    finishing.SetValueForKey(kMaster, Value(master));
    finishing.SetValueForKey(kLow, Value(low));
    finishing.SetValueForKey(kHigh, Value(high));
    params.SetValueForKey("FinishingAdjustments", Value(finishing));
    output.SetValueForKey("QuillonParams", Value(params));
    return true;
}

// Starts with all six sliders at zero and searches for values at which palvexTone and palvexColor
// carry the picked colour onto the target. When the limits put the target out of reach, the result
// is the closest setting the search found.
Dictionary ConvertPalvexColorPickerParameter(const Color& picked, const Color& target) {
    // Unknowns, in slider units: brightness, saturation, hue, red, green, blue.
    static const PalvexSlider kUnknowns[6] = {kPalvexBrightness, kPalvexSaturation, kPalvexHue,
                                              kPalvexRed,        kPalvexGreen,      kPalvexBlue};
    static const double kLimits[6] = {100, 100, 180, 100, 100, 100};
    float from[3], to[3];
    picked.ConvertedTo(ColorSpace::sRGBColorSpace()).GetRGB(from[0], from[1], from[2]);
    target.ConvertedTo(ColorSpace::sRGBColorSpace()).GetRGB(to[0], to[1], to[2]);
    static const SourceToneCurve tone = sourceToneCurve(std::string());

    auto apply = [&](const double* x, double* out) {
        PalvexValues v{};
        for (int k = 0; k < 6; ++k) v[kUnknowns[k]] = static_cast<float>(x[k]);
        float c[3] = {from[0], from[1], from[2]};
        palvexTone(c, v, 0.5f, false);
        palvexColor(c, v, tone);
        for (int k = 0; k < 3; ++k) out[k] = c[k] - to[k];
    };

    // Damped Gauss-Newton (Levenberg-Marquardt): the 3 x 6 system is solved through the 3 x 3
    // normal matrix J J^T + lambda I, which also picks the smallest change among the solutions.
    double x[6] = {0, 0, 0, 0, 0, 0};
    double residual[3];
    apply(x, residual);
    double lambda = 1e-3;
    auto cost = [](const double* r) { return r[0] * r[0] + r[1] * r[1] + r[2] * r[2]; };
    // Stops once the squared errors sum to 1e-10 or less, at most 1e-5 in a single channel, or
    // after 60 rounds.
    for (int iteration = 0; iteration < 60 && cost(residual) > 1e-10; ++iteration) {
        double J[3][6];
        for (int k = 0; k < 6; ++k) {
            double probe[6];
            std::copy(x, x + 6, probe);
            // Probes a quarter unit forward, but backward near the upper limit, so that the probe
            // stays in range: at brightness 100 it tries 99.75. Dividing by the signed step keeps
            // the sign of the slope right.
            const double step = x[k] < kLimits[k] - 0.5 ? 0.25 : -0.25;
            probe[k] += step;
            double r2[3];
            apply(probe, r2);
            for (int m = 0; m < 3; ++m) J[m][k] = (r2[m] - residual[m]) / step;
        }
        double A[3][3];
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                // Lambda on the diagonal keeps A invertible even when a channel responds to no
                // slider and its slopes are all zero.
                A[a][b] = a == b ? lambda : 0.0;
                for (int k = 0; k < 6; ++k) A[a][b] += J[a][k] * J[b][k];
            }
        // Solve A y = residual by Cramer's rule; the step is -J^T y.
        const double det = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) -
                           A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                           A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
        if (std::fabs(det) < 1e-300) break;
        double y[3];
        for (int col = 0; col < 3; ++col) {
            double M[3][3];
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) M[a][b] = b == col ? residual[a] : A[a][b];
            y[col] = (M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                      M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                      M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0])) /
                     det;
        }
        double candidate[6];
        for (int k = 0; k < 6; ++k) {
            double delta = 0.0;
            for (int m = 0; m < 3; ++m) delta -= J[m][k] * y[m];
            candidate[k] = std::clamp(x[k] + delta, -kLimits[k], kLimits[k]);
        }
        double r2[3];
        apply(candidate, r2);
        // Only a step that lowers the error is taken, so x is the best setting so far. Success
        // cuts lambda, for example from 1e-3 to 3e-4, for bolder steps; failure raises it to 1e-2,
        // and the next round retries from the same x with a shorter step.
        if (cost(r2) < cost(residual)) {
            std::copy(candidate, candidate + 6, x);
            std::copy(r2, r2 + 3, residual);
            lambda = std::max(1e-9, lambda * 0.3);
        } else {
            lambda *= 10.0;
        }
    }
    Dictionary result;
    const auto& names = palvexSliderNames();
    for (int k = 0; k < 6; ++k)
        result.SetValueForKey(names[static_cast<std::size_t>(kUnknowns[k])], Value(x[k]));
    return result;
}

// Expects a header line, then key=value lines. Blank lines and unknown keys are skipped, a
// repeated key keeps its last value, and a line without an equals sign refuses the whole text.
bool KavSerializedParamToFwkParam(const std::string& serialized, Dictionary& out) {
    std::istringstream in(serialized);
    std::string line;
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != "QELSERIAL 1") return false;
    std::string pluginName, version, name, engine;
    bool havePlugin = false, haveVersion = false, haveName = false, haveEngine = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) return false;
        // Splits at the first equals sign, so the JSON in a value may contain more of them.
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "pluginName") {
            pluginName = value;
            havePlugin = true;
        } else if (key == "Version") {
            version = value;
            haveVersion = true;
        } else if (key == "name") {
            name = value;
            haveName = true;
        } else if (key == "Engine") {
            engine = value;
            haveEngine = true;
        }
    }
    if (!havePlugin || !haveVersion || !haveName || !haveEngine) return false;
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // test catches together with arrays and plain values.
    const nlohmann::json parsed = nlohmann::json::parse(engine, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log(kLogModule, kLogWarning,
            "Older settings text not converted: its engine part is not a JSON object");
        return false;
    }
    Dictionary element{
        {"Info", Value(Dictionary{{"pluginName", Value(pluginName)}, {"Version", Value(version)}})},
        {"UI", Value(Dictionary{{"name", Value(name)}})},
        {"Engine", Value(jsonToDictionary(parsed))}};
    ValueArray array;
    array.Append(Value(element));
    // The first write to out, reached after all checks have passed.
    out.SetValueForKey("QelNonDestructiveData", Value(array));
    return true;
}

}  // namespace Qel
