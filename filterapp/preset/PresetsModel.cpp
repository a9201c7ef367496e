/*
 * Holds the presets of all sections in one row list for QML and keeps, per section, the recently
 * used rows and the filters that are switched on. Presets are looked up by name, but recently used
 * lists store row numbers, so removing a row also renumbers those lists. Each preset carries its
 * own favourite, recent and visible flags. Changing a flag goes through one function, which also
 * adjusts visibility while the matching filter is on. Filter state is read and written for the
 * current section, so the section has to be selected before a filter is applied or queried.
 */
#include "preset/PresetsModel.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>
#include <stdexcept>

#include "preset/Category.h"

namespace ui::preset {
namespace {

using Rows = ui::common::AbstractListModel<std::vector<Preset>>;

// The names here are what QML reads, and getItem uses the same names as its map keys. The last two
// roles expose single bits of the preset's masks.
std::vector<Rows::Role> roleTable() {
    return {
        {"preset_name", [](const Preset& p) { return QVariant(p.name); }},
        {"preset_ui_name", [](const Preset& p) { return QVariant(p.uiName); }},
        {"preset_type", [](const Preset& p) { return QVariant(static_cast<int>(p.type)); }},
        {"preset_tags", [](const Preset& p) { return QVariant(p.tags); }},
        {"ui_visible",
         [](const Preset& p) { return QVariant(p.masks.test(UIVisibleAppliedMask)); }},
        {"is_favorite",
         [](const Preset& p) { return QVariant(p.masks.test(FavoriteAppliedMask)); }},
    };
}

// Both per-section maps are filled from this list and later read with at(), which throws for a
// missing key, so a new preset type has to be added here too.
constexpr Preset::Type kSections[] = {Preset::DEFAULT, Preset::CUSTOM, Preset::IMPORTED};

}  // namespace

PresetsModel::PresetsModel(std::vector<Preset> presets) : rows(roleTable()) {
    for (Preset::Type section : kSections)
        recentlyUsedGroups.emplace(section, boost::circular_buffer<int>(kRecentlyUsedCapacity));
    rows.setItems(std::move(presets), *this);
    // Counts tags from the rows, so it has to follow setItems.
    buildCategories();
    for (Preset::Type section : kSections) appliedMasks.emplace(section, PresetMasks());
}

// Counts how many times each tag occurs and makes one category per tag. The map yields tags in
// sorted order, and the translated "All" is put in front of them. The categories are children of
// the model, which deletes them.
void PresetsModel::buildCategories() {
    std::map<QString, int> counts;
    for (const Preset& preset : rows.items()) {
        for (const QString& tag : preset.tags) ++counts[tag];
    }
    const QString all = tr("All");
    for (const auto& [tag, count] : counts) {
        auto* category = new category::Category(tag, count, this);
        if (tag == all) {
            categories.prepend(category);
        } else {
            categories.append(category);
        }
    }
}

int PresetsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : rows.rowCount();
}

QVariant PresetsModel::data(const QModelIndex& index, int role) const {
    return rows.data(index, role);
}

QHash<int, QByteArray> PresetsModel::roleNames() const { return rows.roleNames(); }

bool PresetsModel::isRow(int row) const { return row >= 0 && row < rows.rowCount(); }

QVariantMap PresetsModel::getItem(int rowNumber) const {
    QVariantMap item;
    if (rowNumber >= rows.rowCount()) {
        spdlog::error("Preset item doesn't exist for provided row number!");
        return item;
    }
    const QModelIndex row = index(rowNumber, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        item.insert(QString::fromUtf8(role.value()), data(row, role.key()));
    return item;
}

// Compares names exactly, including case, and returns the first match or -1.
int PresetsModel::getIndexForPresetName(const QString& presetName) const {
    const std::vector<Preset>& presets = rows.items();
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const Preset& p) { return p.name == presetName; });
    return found == presets.end() ? -1 : static_cast<int>(found - presets.begin());
}

QList<QObject*> PresetsModel::getCategories() const { return categories; }

// With the recent filter on, gives the current section's recently used rows, newest first: a
// stored list of 2, 7, 4 comes out as 4, 7, 2. Otherwise it gives the rows of all sections,
// without looking at their visible flag.
QVariantList PresetsModel::getModelIndexes() const {
    QVariantList shown;
    if (isMaskApplied(RecentAppliedMask)) {
        const boost::circular_buffer<int>& recent = recentlyUsedGroups.at(currentSection);
        for (auto row = recent.rbegin(); row != recent.rend(); ++row) shown.append(*row);
        return shown;
    }
    for (int row = 0; row < rows.rowCount(); ++row) shown.append(row);
    return shown;
}

void PresetsModel::insert(const Preset& preset) {
    rows.appendElem(preset, *this);
    if (preset.type == Preset::CUSTOM || preset.type == Preset::IMPORTED) {
        const PresetMasks& applied = appliedMasks.at(preset.type);
        // The row is added either way; only the signal is held back while the preset's own section
        // is filtered by favourites or recent use.
        if (applied.test(FavoriteAppliedMask) || applied.test(RecentAppliedMask)) return;
    }
    Q_EMIT presetAdded(preset.type);
}

// Replaces only the parameters; the name, tags, file and flags of the row stay as they were.
void PresetsModel::update(const Preset& preset) {
    const int row = getIndexForPresetName(preset.name);
    if (row < 0) {
        spdlog::error("Failed to update PresetsModel element");
        return;
    }
    rows.modifyElem(
        row, [&](Preset& stored) { stored.corrections = preset.corrections; }, *this);
    Q_EMIT presetUpdated(preset.name, QStringLiteral(""));
}

void PresetsModel::rename(const QString& oldName, const QString& newName,
                          const boost::filesystem::path& newFile) {
    const int row = getIndexForPresetName(oldName);
    if (row < 0) {
        spdlog::error("Failed to rename PresetsModel element");
        return;
    }
    rows.modifyElem(
        row,
        [&](Preset& stored) {
            stored.name = newName;
            stored.uiName = newName;
            stored.file = newFile;
        },
        *this);
    // The new name comes first, the old one second.
    Q_EMIT presetUpdated(newName, oldName);
}

void PresetsModel::remove(const QString& name, const Preset::Type& type) {
    const int row = getIndexForPresetName(name);
    if (row < 0) {
        spdlog::error("Failed to rename PresetsModel element");
        return;
    }
    // Runs while the preset still has its old row number, because clearing the recent flag
    // addresses the row by it.
    eraseRecentlyUsed(row, type);
    // The later rows move up by one; their entries follow them, and no section keeps the row.
    for (auto& [section, recent] : recentlyUsedGroups) {
        // Created with the old capacity, since a circular buffer of capacity zero would silently
        // discard each push_back. Example: removing row 3 turns 1, 3, 5 into 1, 4.
        boost::circular_buffer<int> renumbered(recent.capacity());
        for (int entry : recent) {
            if (entry != row) renumbered.push_back(entry > row ? entry - 1 : entry);
        }
        recent = std::move(renumbered);
    }
    rows.removeElems(row, row, *this);
}

void PresetsModel::eraseRecentlyUsed(int row, const Preset::Type& type) {
    boost::circular_buffer<int>& recent = recentlyUsedGroups.at(type);
    const auto kept = std::remove(recent.begin(), recent.end(), row);
    // Has to be worked out before the erase, which invalidates the iterator.
    const bool erased = kept != recent.end();
    recent.erase(kept, recent.end());
    if (row != -1 && erased) updateElement(row, RecentAppliedMask, false);
}

void PresetsModel::makeRecentlyUsed(int row, const Preset::Type& type) {
    if (!isRow(row)) {
        spdlog::error("No preset in row {} to mark as recently used", row);
        return;
    }
    boost::circular_buffer<int>& recent = recentlyUsedGroups.at(type);
    const auto found = std::find(recent.begin(), recent.end(), row);
    if (found != recent.end()) {
        // Moves the row to the newest end: using 4 turns 4, 7 into 7, 4. Its recent flag was set
        // when it entered the list, so the row itself does not change.
        recent.erase(found);
        recent.push_back(row);
        return;
    }
    // The list changes before the rows announce it, so that a view reading it then sees the
    // preset just used; a full list drops its oldest entry.
    const int dropped = recent.full() ? recent.front() : -1;
    recent.push_back(row);
    updateElement(row, RecentAppliedMask, true);
    if (dropped >= 0) updateElement(dropped, RecentAppliedMask, false);
}

// Toggles the favourite flag; an unknown name is ignored.
void PresetsModel::makeFavorite(const QString& name) {
    const int row = getIndexForPresetName(name);
    if (row < 0) return;
    updateElement(row, FavoriteAppliedMask,
                  !rows.items()[static_cast<std::size_t>(row)].masks.test(FavoriteAppliedMask));
}

// Sets one flag of a row. If the current section is filtered by that flag, visibility follows it:
// taking a preset out of the favourites while that filter is on hides it at once.
void PresetsModel::updateElement(int row, PresetMask mask, bool on) {
    if (!isRow(row)) {
        spdlog::error("No preset in row {} to change", row);
        return;
    }
    const bool filtered = appliedMasks.at(currentSection).test(mask);
    rows.modifyElem(
        row,
        [&](Preset& preset) {
            preset.masks.set(mask, on);
            if (filtered) preset.masks.set(UIVisibleAppliedMask, on);
        },
        *this);
    if (filtered) Q_EMIT maskAppliedChanged();
}

// Changes only the flag; the recently used list is left alone, unlike in makeRecentlyUsed.
void PresetsModel::makePresetRecent(int row, bool on) { updateElement(row, RecentAppliedMask, on); }

// Remembers the filter for the current section and recomputes the masks of that section's presets
// from all its filters. Presets of other sections keep theirs.
void PresetsModel::applyMask(PresetMask mask, bool on) {
    PresetMasks& applied = appliedMasks.at(currentSection);
    applied.set(mask, on);
    for (int row = 0; row < rows.rowCount(); ++row) {
        rows.modifyElem(
            row,
            [&](Preset& preset) {
                if (preset.type == currentSection) preset.updateMasks(applied);
            },
            *this);
    }
    Q_EMIT maskAppliedChanged();
}

bool PresetsModel::isMaskApplied(PresetMask mask) const {
    return appliedMasks.at(currentSection).test(mask);
}

void PresetsModel::updateCurrentPresetSection(Preset::Type section) {
    // Rejecting unknown sections here keeps the later at(currentSection) lookups from throwing.
    if (appliedMasks.count(section) == 0) {
        spdlog::error("Unknown preset section {}", static_cast<int>(section));
        return;
    }
    currentSection = section;
}

// Ignores case, unlike getIndexForPresetName: with "Sunset" present, "sunset" counts as taken.
bool PresetsModel::isPresetNameUnique(const QString& name) const {
    return std::none_of(rows.items().begin(), rows.items().end(), [&](const Preset& preset) {
        return preset.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

Preset::Type PresetsModel::getPresetType(int row) const {
    // Throws std::out_of_range for a row outside the list, including the -1 of a failed name
    // lookup, which the cast turns into a huge index.
    return rows.items().at(static_cast<std::size_t>(row)).type;
}

// An unknown name gives an empty tree, while a known preset without parameters throws, so callers
// have to handle both.
Qel::Dictionary PresetsModel::getPresetParameters(const QString& name) const {
    const int row = getIndexForPresetName(name);
    if (row < 0) {
        spdlog::error("Failed to update PresetsModel element");
        return {};
    }
    const Qel::Dictionary& corrections = rows.items()[static_cast<std::size_t>(row)].corrections;
    if (corrections.Count() == 0)
        throw std::runtime_error("Preset parameters for provided index is empty!");
    return corrections;
}

const std::vector<Preset>& PresetsModel::getCurrentPresetData() const { return rows.items(); }

const PresetsModel::RecentlyUsedGroups& PresetsModel::getRecentlyUsedGroups() const {
    return recentlyUsedGroups;
}

void PresetsModel::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    // The context does not take ownership, so the model has to outlive its use by QML.
    engine.rootContext()->setContextProperty(name, this);
}

}  // namespace ui::preset
