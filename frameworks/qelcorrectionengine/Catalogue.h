#pragma once

// The engine's catalogue of built-in presets and its helper calculations for the filter panels.
// They share the filter rendering's grain profiles and control-point colour model, so what a
// panel computes is what the engine renders.

#include <set>
#include <string>
#include <vector>

#include "qelframework/Color.h"
#include "qelframework/Dictionary.h"

namespace Qel {

namespace GrainCorrection {
// The film-grain identifiers, "Original" among them, in order.
std::set<std::string> GetBlackAndWhiteFilmGrainIdentifiers();
}  // namespace GrainCorrection

struct KavPartialPresetEntry {
    std::string key;
    std::string iconName;  // may be empty
    std::string header;
};

// The built-in presets of a list, in display order; false for an unknown list.
bool KavGetPartialPresetEntries(const std::string& presetList,
                                std::vector<KavPartialPresetEntry>& entries);

// Fills `values` with the preset's values, keyed like the group's parameters. False, leaving
// `values` alone, when the list, the key or the group does not match the catalogue.
bool KavGetPresetParameters(const std::string& correction, const std::string& group,
                            const std::string& presetList, const std::string& presetKey,
                            Dictionary& values);

// Recomputes the toning-strength group after `changedKey` changed. `input` and `output` may be
// the same dictionary.
bool KavGetUpdatedToningStrength(const Dictionary& input, const std::string& changedKey,
                                 Dictionary& output);

// The control-point values that turn the picked colour into the target colour (both sRGB).
Dictionary ConvertPalvexColorPickerParameter(const Color& picked, const Color& target);

// Converts the serialized parameter text of an older filter version; on success `out` holds
// "QelNonDestructiveData", otherwise the key stays absent.
bool KavSerializedParamToFwkParam(const std::string& serialized, Dictionary& out);

}  // namespace Qel
