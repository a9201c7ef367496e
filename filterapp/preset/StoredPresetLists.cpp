#include "preset/StoredPresetLists.h"

#include <spdlog/spdlog.h>

#include <boost/filesystem/operations.hpp>
#include <exception>

#include "preset/PresetConvertor.h"
#include "preset/PresetFile.h"
#include "preset/PresetName.h"
#include "preset/PresetsModel.h"

namespace fs = boost::filesystem;

namespace ui::preset {
namespace {

using kav::preset::mask::PresetMaskGroups;
using kav::preset::mask::PresetNames;
using Text = kav::text::FastString<char>;

const char* const kFavoritesGroup = "DefaultFavoriteMask";

struct RecentGroup {
    Preset::Type section;
    const char* key;
};
constexpr RecentGroup kRecentGroups[] = {{Preset::DEFAULT, "DefaultRecentMask"},
                                         {Preset::CUSTOM, "CustomRecentMask"},
                                         {Preset::IMPORTED, "ImportRecentMask"}};

Preset::Type sectionOfGroup(const Text& key) {
    for (const RecentGroup& group : kRecentGroups) {
        if (key == group.key) return group.section;
    }
    return Preset::DEFAULT;
}

// The row of the first preset whose name equals the stored name with the symbols replaced that
// names of converted older presets cannot hold; -1 when there is none.
int rowOfStoredName(const std::vector<Preset>& presets, const Text& stored) {
    std::string name(stored.data(), static_cast<std::size_t>(stored.length()));
    kav::plugin::logic::presetConvertor::replaceProhibitedSymbols(name);
    const QString wanted = presetNameWithSafeCharacters(QString::fromStdString(name));
    for (std::size_t row = 0; row < presets.size(); ++row) {
        if (presets[row].name == wanted) return static_cast<int>(row);
    }
    return -1;
}

PresetNames namesOf(const Preset& preset) {
    const QByteArray name = preset.name.toUtf8();
    const QByteArray uiName = preset.uiName.toUtf8();
    return PresetNames{Text::copyOf(name.constData(), static_cast<std::uint64_t>(name.size())),
                       Text::copyOf(uiName.constData(), static_cast<std::uint64_t>(uiName.size()))};
}

// The first of "<file>.damaged", "<file>.damaged.1", ... that does not exist.
fs::path asideName(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int n = 1; isFileSystemEntry(aside); ++n)
        aside = file.string() + ".damaged." + std::to_string(n);
    return aside;
}

}  // namespace

StoredPresetLists::StoredPresetLists(kav::preset::mask::IMaskPresetManager& listStore,
                                     fs::path favorites, fs::path recent)
    : store(listStore), favoritesFile(std::move(favorites)), recentFile(std::move(recent)) {}

PresetMaskGroups StoredPresetLists::read(const fs::path& file) const {
    try {
        return store.getPresetMasks(file);
    } catch (const std::exception& error) {
        const fs::path aside = asideName(file);
        boost::system::error_code moveError;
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
        return {};
    }
}

void StoredPresetLists::markFavorites(std::vector<Preset>& presets) const {
    for (const auto& [group, entries] : read(favoritesFile)) {
        for (const PresetNames& entry : entries) {
            const int row = rowOfStoredName(presets, entry.name);
            if (row >= 0)
                presets[static_cast<std::size_t>(row)].masks.set(FavoriteAppliedMask, true);
        }
    }
}

void StoredPresetLists::replayRecents(PresetsModel& model) const {
    for (const auto& [group, entries] : read(recentFile)) {
        const Preset::Type section = sectionOfGroup(group);
        for (const PresetNames& entry : entries) {
            const int row = rowOfStoredName(model.getCurrentPresetData(), entry.name);
            if (row >= 0) model.makeRecentlyUsed(row, section);
        }
    }
}

bool StoredPresetLists::storeFavorites(const PresetsModel& model) const {
    std::vector<PresetNames> favorites;
    for (const Preset& preset : model.getCurrentPresetData()) {
        if (preset.masks.test(FavoriteAppliedMask)) favorites.push_back(namesOf(preset));
    }
    PresetMaskGroups groups;
    if (!favorites.empty()) groups.emplace(Text(kFavoritesGroup), std::move(favorites));
    if (store.savePresetMasks(favoritesFile, groups)) return true;
    spdlog::debug("Could not store favorite presets!");
    return false;
}

bool StoredPresetLists::storeRecents(const PresetsModel& model) const {
    const std::vector<Preset>& presets = model.getCurrentPresetData();
    PresetMaskGroups groups;
    for (const RecentGroup& group : kRecentGroups) {
        std::vector<PresetNames> recent;
        for (int row : model.getRecentlyUsedGroups().at(group.section))
            recent.push_back(namesOf(presets.at(static_cast<std::size_t>(row))));
        if (!recent.empty()) groups.emplace(Text(group.key), std::move(recent));
    }
    if (store.savePresetMasks(recentFile, groups)) return true;
    spdlog::debug("Could not store recent presets!");
    return false;
}

}  // namespace ui::preset
