/*
 * Loads the favourite and recently used lists into the presets at start and writes them back when
 * they changed. `markFavorites` and `replayRecents` match stored entries to rows by name and
 * remember what they found; the store methods compare the model with that memory to decide whether
 * to write at all. A write holds the folder lock while it reads the file again, merges and saves.
 * `replayRecents` has to run before `storeRecents`, which looks up each section's starting list
 * and throws when there is none.
 */
#include "preset/StoredPresetLists.h"

#include <spdlog/spdlog.h>

#include <boost/filesystem/operations.hpp>
#include <exception>
#include <map>
#include <set>
#include <utility>

#include "platform/FolderLock.h"
#include "preset/PresetFile.h"
#include "preset/PresetName.h"
#include "preset/PresetsModel.h"
#include "preset/StoredListMerge.h"

namespace fs = boost::filesystem;

namespace ui::preset {
namespace {

using kav::preset::mask::PresetMaskGroups;
using kav::preset::mask::PresetNames;
using Text = kav::text::FastString<char>;

// The only group `storeFavorites` writes; `markFavorites` reads the entries of every group,
// whatever its name.
const char* const kFavoritesGroup = "DefaultFavoriteMask";

struct RecentGroup {
    Preset::Type section;
    const char* key;
};
// Used in both directions: `sectionOfGroup` maps a key read from the file to its section, and
// `storeRecents` takes from here the key it writes for a section.
constexpr RecentGroup kRecentGroups[] = {{Preset::DEFAULT, "DefaultRecentMask"},
                                         {Preset::CUSTOM, "CustomRecentMask"},
                                         {Preset::IMPORTED, "ImportRecentMask"}};

// Several groups can map to one section, since an unknown key falls back to DEFAULT;
// `storeRecents` therefore collects entries by section and not by key.
Preset::Type sectionOfGroup(const Text& key) {
    for (const RecentGroup& group : kRecentGroups) {
        if (key == group.key) return group.section;
    }
    return Preset::DEFAULT;
}

// The row of the first preset named as the stored entry stands for (storedPresetName); -1 when
// there is none.
int rowOfStoredName(const std::vector<Preset>& presets, const Text& stored) {
    const QString wanted = storedPresetName(stored);
    for (std::size_t row = 0; row < presets.size(); ++row) {
        if (presets[row].name == wanted) return static_cast<int>(row);
    }
    return -1;
}

// The sizes passed are UTF-8 byte counts, not character counts: a name of one "é" has size 2. The
// byte arrays are named locals so that their data outlives the calls that read it.
PresetNames namesOf(const Preset& preset) {
    const QByteArray name = preset.name.toUtf8();
    const QByteArray uiName = preset.uiName.toUtf8();
    return PresetNames{Text::copyOf(name.constData(), static_cast<std::uint64_t>(name.size())),
                       Text::copyOf(uiName.constData(), static_cast<std::uint64_t>(uiName.size()))};
}

// The first of "<file>.damaged", "<file>.damaged.1", ... that does not exist.
fs::path asideName(const fs::path& file) {
    // When "x.damaged" and "x.damaged.1" exist, the loop stops at "x.damaged.2". A free name is
    // needed because a rename can replace an existing file, which would lose a list set aside
    // earlier.
    fs::path aside = file.string() + ".damaged";
    for (int n = 1; isFileSystemEntry(aside); ++n)
        aside = file.string() + ".damaged." + std::to_string(n);
    return aside;
}

// The recently used list of a section, oldest first.
std::vector<PresetNames> recentOf(const PresetsModel& model, Preset::Type section) {
    const std::vector<Preset>& presets = model.getCurrentPresetData();
    std::vector<PresetNames> recent;
    // Both `at` calls throw std::out_of_range, for a section without a group in the model and for
    // a row past the end of the presets.
    for (int row : model.getRecentlyUsedGroups().at(section))
        recent.push_back(namesOf(presets.at(static_cast<std::size_t>(row))));
    return recent;
}

// Names are compared in the form `storedPresetName` gives, the same one used to match entries to
// rows and to merge lists.
QStringList namesIn(const std::vector<PresetNames>& entries) {
    QStringList names;
    for (const PresetNames& entry : entries) names.append(storedPresetName(entry.name));
    return names;
}

}  // namespace

StoredPresetLists::StoredPresetLists(kav::preset::mask::IMaskPresetManager& listStore,
                                     fs::path favorites, fs::path recent)
    : store(listStore), favoritesFile(std::move(favorites)), recentFile(std::move(recent)) {}

std::optional<PresetMaskGroups> StoredPresetLists::read(const fs::path& file) const {
    try {
        return store.getPresetMasks(file);
    } catch (const kav::preset::mask::UnusableListFile& error) {
        spdlog::warn("The preset list {} cannot be used: {}; it is left as it is", file.string(),
                     error.what());
        // No value is not the same as an empty result: the store methods give up on it without
        // saving, while empty groups let them go on and write the list.
        return std::nullopt;
    } catch (const std::exception& error) {
        const fs::path aside = asideName(file);
        boost::system::error_code moveError;
        // The overload with an error code keeps a failed move from throwing out of this handler;
        // it is logged instead.
        fs::rename(file, aside, moveError);
        if (moveError) {
            spdlog::error("Preset list {} is damaged ({}) and could not be moved aside: {}",
                          file.string(), error.what(), moveError.message());
        } else {
            spdlog::error(
                "Preset list {} is damaged ({}); it was moved to {} and the list starts "
                "empty",
                file.string(), error.what(), aside.string());
        }
        return PresetMaskGroups();
    }
}

void StoredPresetLists::markFavorites(std::vector<Preset>& presets) {
    // `value_or` returns an object of its own, which the range-for keeps alive for the whole loop.
    for (const auto& [group, entries] : read(favoritesFile).value_or(PresetMaskGroups())) {
        for (const PresetNames& entry : entries) {
            const int row = rowOfStoredName(presets, entry.name);
            // An entry without a preset is not recorded as found, and that is what makes
            // `mergedStoredList` keep it in the file later.
            if (row < 0) continue;
            presets[static_cast<std::size_t>(row)].masks.set(FavoriteAppliedMask, true);
            favoritesFound.insert(presets[static_cast<std::size_t>(row)].name);
        }
    }
}

void StoredPresetLists::replayRecents(PresetsModel& model) {
    for (const auto& [group, entries] : read(recentFile).value_or(PresetMaskGroups())) {
        const Preset::Type section = sectionOfGroup(group);
        for (const PresetNames& entry : entries) {
            const int row = rowOfStoredName(model.getCurrentPresetData(), entry.name);
            if (row < 0) continue;
            model.makeRecentlyUsed(row, section);
            // Recorded even if later entries push this one out of the model's bounded list; a
            // merge then drops it from the file instead of taking it for another run's entry.
            recentsFound[section].insert(
                model.getCurrentPresetData()[static_cast<std::size_t>(row)].name);
        }
    }
    // Taken from the model after the replay and not from the file, so that entries without a
    // preset, or ones pushed out by the capacity, do not count as a change. It also creates an
    // entry for every section of the table.
    for (const RecentGroup& group : kRecentGroups)
        recentsAtStart[group.section] = namesIn(recentOf(model, group.section));
}

bool StoredPresetLists::storeFavorites(const PresetsModel& model) const {
    std::vector<PresetNames> favorites;
    for (const Preset& preset : model.getCurrentPresetData()) {
        if (preset.masks.test(FavoriteAppliedMask)) favorites.push_back(namesOf(preset));
    }
    const QStringList names = namesIn(favorites);
    // Compared as sets, so order and duplicates do not matter: a favourite switched off and on
    // again in this run causes no write.
    if (std::set<QString>(names.begin(), names.end()) == favoritesFound) return true;
    // Has to be taken before the read and lives until the method returns. If another run could
    // write between the read and the save, its entries would be lost.
    const dav::file::FolderLock otherRunsWait(favoritesFile.parent_path());
    const std::optional<PresetMaskGroups> onDisk = read(favoritesFile);
    if (!onDisk) {
        spdlog::debug("Could not store favorite presets!");
        return false;
    }
    // Every group of the favourites file counts: all go into the one group written.
    std::vector<PresetNames> stored;
    for (const auto& [group, entries] : *onDisk)
        stored.insert(stored.end(), entries.begin(), entries.end());
    PresetMaskGroups groups;
    std::vector<PresetNames> merged = mergedStoredList(stored, favoritesFound, favorites);
    // With no entry left the group is omitted, and the file is saved without any group.
    if (!merged.empty()) groups.emplace(Text(kFavoritesGroup), std::move(merged));
    if (store.savePresetMasks(favoritesFile, groups)) return true;
    spdlog::debug("Could not store favorite presets!");
    return false;
}

bool StoredPresetLists::storeRecents(const PresetsModel& model) const {
    std::map<Preset::Type, std::vector<PresetNames>> changed;
    for (const RecentGroup& group : kRecentGroups) {
        std::vector<PresetNames> recent = recentOf(model, group.section);
        // This comparison is by order as well: A, B turned into B, A is a change, since the order
        // tells which preset was used last.
        if (namesIn(recent) != recentsAtStart.at(group.section))
            changed.emplace(group.section, std::move(recent));
    }
    if (changed.empty()) return true;
    const dav::file::FolderLock otherRunsWait(recentFile.parent_path());
    const std::optional<PresetMaskGroups> onDisk = read(recentFile);
    if (!onDisk) {
        spdlog::debug("Could not store recent presets!");
        return false;
    }
    // The groups of the sections this run left alone stay as they are on disk; those of a changed
    // section (every group that replays into it) become its one merged group.
    PresetMaskGroups groups;
    std::map<Preset::Type, std::vector<PresetNames>> stored;
    for (const auto& [group, entries] : *onDisk) {
        const Preset::Type section = sectionOfGroup(group);
        // A group of unknown name is thus copied under its own key while DEFAULT is unchanged;
        // once DEFAULT changed, its entries end up in "DefaultRecentMask".
        if (changed.count(section) == 0) {
            groups.emplace(group, entries);
        } else {
            stored[section].insert(stored[section].end(), entries.begin(), entries.end());
        }
    }
    for (const RecentGroup& group : kRecentGroups) {
        const auto recent = changed.find(group.section);
        if (recent == changed.end()) continue;
        const auto found = recentsFound.find(group.section);
        // `recentsFound` has a section only if the replay matched an entry for it, hence the empty
        // set as fallback. Entries kept from disk come first, as the oldest, so at the next replay
        // they are pushed out before this run's own.
        std::vector<PresetNames> merged = mergedStoredList(
            stored[group.section],
            found == recentsFound.end() ? std::set<QString>() : found->second, recent->second);
        if (!merged.empty()) groups.emplace(Text(group.key), std::move(merged));
    }
    if (store.savePresetMasks(recentFile, groups)) return true;
    spdlog::debug("Could not store recent presets!");
    return false;
}

}  // namespace ui::preset
