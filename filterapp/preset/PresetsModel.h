#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <boost/circular_buffer.hpp>
#include <map>
#include <vector>

#include "common/AbstractListModel.h"
#include "preset/Preset.h"

class QQmlApplicationEngine;

namespace ui::preset {

namespace category {
class Category;
}

// The rows of the presets panel: every preset, the categories by tag, and per panel section the
// favourite and recently used filters it applies and its list of recently used presets (row
// numbers, oldest first, at most 10). The presets controller is its only writer; everything runs
// on the GUI thread.
class PresetsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using RecentlyUsedGroups = std::map<Preset::Type, boost::circular_buffer<int>>;

    static constexpr int kRecentlyUsedCapacity = 10;

    explicit PresetsModel(std::vector<Preset> presets);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Role name to value for the row; an empty map (and an error line) for a row past the end.
    Q_INVOKABLE QVariantMap getItem(int rowNumber) const;
    // The first row of exactly that name; -1 when there is none.
    Q_INVOKABLE int getIndexForPresetName(const QString& presetName) const;
    // The categories, "All" first; they stay owned by the model.
    Q_INVOKABLE QList<QObject*> getCategories() const;
    // The rows the current section shows, in order: its recently used rows newest first while it
    // applies the recent filter, otherwise every row.
    Q_INVOKABLE QVariantList getModelIndexes() const;

    // Appends the row; announces it with presetAdded unless its section filters it out.
    void insert(const Preset& preset);
    // Replaces the corrections of the row of that name.
    void update(const Preset& preset);
    // Gives the row of `oldName` the new name as name and display name, and its new file.
    void rename(const QString& oldName, const QString& newName,
                const boost::filesystem::path& newFile);
    // Removes the row of that name. The recently used lists keep naming the same presets: the
    // row leaves them and later rows are renumbered.
    void remove(const QString& name, const Preset::Type& type);

    void eraseRecentlyUsed(int row, const Preset::Type& type);
    void makeRecentlyUsed(int row, const Preset::Type& type);
    void makeFavorite(const QString& name);
    void updateElement(int row, PresetMask mask, bool on);
    void makePresetRecent(int row, bool on);
    void applyMask(PresetMask mask, bool on);
    bool isMaskApplied(PresetMask mask) const;
    void updateCurrentPresetSection(Preset::Type section);
    // No preset has the name, ignoring case.
    bool isPresetNameUnique(const QString& name) const;
    Preset::Type getPresetType(int row) const;
    // A copy of the corrections of the preset of that name; empty (and an error line) when there
    // is none. Throws std::runtime_error when the preset has no corrections.
    Qel::Dictionary getPresetParameters(const QString& name) const;
    const std::vector<Preset>& getCurrentPresetData() const;
    const RecentlyUsedGroups& getRecentlyUsedGroups() const;
    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

Q_SIGNALS:
    // A row's content or name changed; oldName is empty unless the name changed.
    void presetUpdated(const QString& name, const QString& oldName);
    void presetAdded(int type);
    void maskAppliedChanged();

private:
    bool isRow(int row) const;
    void buildCategories();

    ui::common::AbstractListModel<std::vector<Preset>> rows;
    QList<QObject*> categories;
    Preset::Type currentSection = Preset::DEFAULT;
    std::map<Preset::Type, PresetMasks> appliedMasks;
    RecentlyUsedGroups recentlyUsedGroups;
};

}  // namespace ui::preset
