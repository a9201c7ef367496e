#pragma once

#include <boost/filesystem/path.hpp>
#include <vector>

#include "preset/IMaskPresetManager.h"
#include "preset/Preset.h"

namespace ui::preset {

class PresetsModel;

// The favourite presets and the recently used presets of each panel section, kept between runs
// in two list files by preset name. A list file that cannot be read as a list is moved aside to
// "<file>.damaged" (so that the next write does not destroy it) and read as empty.
class StoredPresetLists {
public:
    StoredPresetLists(kav::preset::mask::IMaskPresetManager& store,
                      boost::filesystem::path favoritesFile, boost::filesystem::path recentFile);

    // Marks the stored favourites on the presets (before the model exists).
    void markFavorites(std::vector<Preset>& presets) const;
    // Replays the stored recently used lists into the model, oldest first; a group of unknown
    // name goes to the DEFAULT section.
    void replayRecents(PresetsModel& model) const;
    // Writes every favourite, in row order; false when the file was not written.
    bool storeFavorites(const PresetsModel& model) const;
    // Writes the recently used list of each section, oldest first; false when not written.
    bool storeRecents(const PresetsModel& model) const;

private:
    kav::preset::mask::PresetMaskGroups read(const boost::filesystem::path& file) const;

    kav::preset::mask::IMaskPresetManager& store;
    boost::filesystem::path favoritesFile;
    boost::filesystem::path recentFile;
};

}  // namespace ui::preset
