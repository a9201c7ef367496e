#pragma once

#include <QString>
#include <set>
#include <vector>

#include "preset/PresetNames.h"
#include "text/FastString.h"

// Another run of the program (a second window) may write the favourites and recently used lists
// while this one runs, and a preset of a stored entry may be out of reach when this run starts (a
// folder being synchronised or moved): a run that writes a list applies its own changes to the
// list as it is on disk at that moment, instead of writing its view of it.
namespace ui::preset {

// The name of the preset a stored entry stands for: its name with the symbols replaced that names
// of converted older presets cannot hold, made safe as preset names are.
QString storedPresetName(const kav::text::FastString<char>& stored);

// The entries a list gets when this run writes it: those on disk now that this run does not
// decide, in their order, then `current`, this run's list. An entry on disk is this run's to
// decide when it stands for a preset of `current`, or for one of `foundAtStart` (the presets this
// run found in that list when it started): it is then kept only as `current` has it. Every other
// entry stays: one whose preset this run cannot find, one another run added meanwhile.
std::vector<kav::preset::mask::PresetNames> mergedStoredList(
    const std::vector<kav::preset::mask::PresetNames>& onDisk,
    const std::set<QString>& foundAtStart,
    const std::vector<kav::preset::mask::PresetNames>& current);

}  // namespace ui::preset
