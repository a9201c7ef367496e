#pragma once

namespace ui::preset {

// Registers the presets' enumerations for QML: "PresetType" (DEFAULT, CUSTOM, IMPORTED) and
// "PresetMask" (FavoriteAppliedMask, RecentAppliedMask, ...), each as a module of that name.
void registerPresetQmlTypes();

}  // namespace ui::preset
