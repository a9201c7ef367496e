#pragma once

#include <QString>
#include <QStringList>
#include <boost/filesystem/path.hpp>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "preset/IMaskPresetManager.h"
#include "preset/Preset.h"

namespace ui::preset {

class PresetsModel;

// The favourite presets and the recently used presets of each panel section, kept between runs
// in two list files by preset name. A list file that cannot be read as a list is moved aside to
// "<file>.damaged" (so that the next write does not destroy it) and read as empty; one that is no
// list file at all (a FIFO, a device, a huge file) is left out with one warning and never written.
//
// A list is written only when this run changed it, and then merged with the file as it is on disk
// at that moment (mergedStoredList): a run that changed nothing (a paste run) writes nothing, and
// no run drops an entry whose preset it could not find, or one another run added meanwhile. Runs
// that end at once take turns at the read, merge and write (dav::file::FolderLock on the lists'
// folder).
class StoredPresetLists {
public:
    StoredPresetLists(kav::preset::mask::IMaskPresetManager& store,
                      boost::filesystem::path favoritesFile, boost::filesystem::path recentFile);

    // Marks the stored favourites on the presets (before the model exists).
    void markFavorites(std::vector<Preset>& presets);
    // Replays the stored recently used lists into the model, oldest first; a group of unknown
    // name goes to the DEFAULT section.
    void replayRecents(PresetsModel& model);
    // Writes the favourites when they changed since the start; false when they were not written.
    bool storeFavorites(const PresetsModel& model) const;
    // Writes the recently used lists when one changed since the start; false when not written.
    bool storeRecents(const PresetsModel& model) const;

private:
    // The groups of a list file; nothing when the file is there but no list file at all.
    std::optional<kav::preset::mask::PresetMaskGroups> read(
        const boost::filesystem::path& file) const;

    kav::preset::mask::IMaskPresetManager& store;
    boost::filesystem::path favoritesFile;
    boost::filesystem::path recentFile;
    // What this run found at its start: the presets the favourites file named, those each
    // section's recently used groups named, and each section's list once replayed.
    std::set<QString> favoritesFound;
    std::map<Preset::Type, std::set<QString>> recentsFound;
    std::map<Preset::Type, QStringList> recentsAtStart;
};

}  // namespace ui::preset
