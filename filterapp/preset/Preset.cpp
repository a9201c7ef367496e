/*
 * Builds presets, compares them and works out whether a preset shows under its section's filters.
 */
#include "preset/Preset.h"

namespace ui::preset {

Preset::Preset(const QString& presetName, const QString& displayName,
               const Qel::Dictionary& presetCorrections, Type presetType,
               const QStringList& presetTags)
    : name(presetName),
      uiName(displayName),
      corrections(presetCorrections),
      type(presetType),
      tags(presetTags) {}

Preset::Preset(const QString& presetName, const Qel::Dictionary& presetCorrections, Type presetType,
               const QStringList& presetTags)
    : Preset(presetName, presetName, presetCorrections, presetType, presetTags) {}

// Corrections, type, tags and file play no part, so presets with different settings can be equal.
bool Preset::operator==(const Preset& other) const {
    return name == other.name && uiName == other.uiName;
}

void Preset::updateMasks(const PresetMasks& appliedMasks) {
    // A filter that is not applied lets every preset pass. With both applied, a favourite that was
    // not recently used gives true and false, so it is hidden.
    const bool favoriteShown =
        !appliedMasks.test(FavoriteAppliedMask) || masks.test(FavoriteAppliedMask);
    const bool recentShown = !appliedMasks.test(RecentAppliedMask) || masks.test(RecentAppliedMask);
    masks.set(UIVisibleAppliedMask, favoriteShown && recentShown);
}

}  // namespace ui::preset
