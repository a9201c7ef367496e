/*
 * Merges one run's preset list into the list on disk, comparing entries by the preset name they
 * stand for.
 */
#include "preset/StoredListMerge.h"

#include <string>

#include "preset/PresetConvertor.h"
#include "preset/PresetName.h"

namespace ui::preset {

using kav::preset::mask::PresetNames;

QString storedPresetName(const kav::text::FastString<char>& stored) {
    std::string name(stored.data(), static_cast<std::size_t>(stored.length()));
    kav::plugin::logic::presetConvertor::replaceProhibitedSymbols(name);
    return presetNameWithSafeCharacters(QString::fromStdString(name));
}

std::vector<PresetNames> mergedStoredList(const std::vector<PresetNames>& onDisk,
                                          const std::set<QString>& foundAtStart,
                                          const std::vector<PresetNames>& current) {
    // With `foundAtStart` {A, B}, `current` B, C and A, B, D on disk, `decided` is {A, B, C}. Only
    // D is kept from disk and the result is D, B, C: A, which this run removed, does not come
    // back.
    std::set<QString> decided = foundAtStart;
    for (const PresetNames& entry : current) decided.insert(storedPresetName(entry.name));
    std::vector<PresetNames> merged;
    for (const PresetNames& entry : onDisk) {
        if (decided.count(storedPresetName(entry.name)) == 0) merged.push_back(entry);
    }
    merged.insert(merged.end(), current.begin(), current.end());
    return merged;
}

}  // namespace ui::preset
