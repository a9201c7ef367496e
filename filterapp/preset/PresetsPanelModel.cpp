/*
 * Filters and sorts the presets model's rows through `rank`, a table from source row to display
 * position. `refresh` fills it from `getModelIndexes` and then invalidates the proxy, which makes
 * Qt call `filterAcceptsRow` and `lessThan` again; both only read the table. A change of section
 * or category, or a signal of the presets model, therefore takes effect by way of `refresh`.
 */
#include "preset/PresetsPanelModel.h"

#include "preset/PresetsModel.h"

namespace ui::preset {

PresetsPanelModel::PresetsPanelModel(PresetsModel& presetsModel, QObject* parent)
    : QSortFilterProxyModel(parent), presets(presetsModel) {
    setSourceModel(&presets);
    // Connected after the proxy's own handlers: the rows the presets model lists are renumbered
    // once the proxy has taken an insertion or a removal in.
    connect(&presets, &PresetsModel::maskAppliedChanged, this, &PresetsPanelModel::refresh);
    connect(&presets, &PresetsModel::presetUpdated, this, &PresetsPanelModel::refresh);
    connect(&presets, &QAbstractItemModel::rowsInserted, this, &PresetsPanelModel::refresh);
    connect(&presets, &QAbstractItemModel::rowsRemoved, this, &PresetsPanelModel::refresh);
    // `count` reads `rowCount`, which has no notify signal of its own, so bindings rely on these
    // four connections.
    connect(this, &QAbstractItemModel::rowsInserted, this, &PresetsPanelModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &PresetsPanelModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &PresetsPanelModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &PresetsPanelModel::countChanged);
    refresh();
    // A proxy keeps the source order until a sort column is set, and `lessThan` would not be used.
    sort(0);
}

int PresetsPanelModel::section() const { return shownSection; }

void PresetsPanelModel::setSection(int value) {
    if (value == shownSection) return;
    shownSection = static_cast<Preset::Type>(value);
    refresh();
    Q_EMIT sectionChanged();
}

QString PresetsPanelModel::category() const { return shownCategory; }

void PresetsPanelModel::setCategory(const QString& value) {
    if (value == shownCategory) return;
    shownCategory = value;
    refresh();
    Q_EMIT categoryChanged();
}

int PresetsPanelModel::sourceRow(int row) const { return mapToSource(index(row, 0)).row(); }

int PresetsPanelModel::rowOfSource(int row) const {
    return mapFromSource(presets.index(row, 0)).row();
}

bool PresetsPanelModel::filterAcceptsRow(int row, const QModelIndex& /*parent*/) const {
    const std::vector<Preset>& rows = presets.getCurrentPresetData();
    // A row just appended has no rank until `refresh` runs, so it is rejected at first and
    // accepted on the second pass.
    if (!rank.contains(row) || row < 0 || static_cast<size_t>(row) >= rows.size()) return false;
    const Preset& preset = rows[static_cast<size_t>(row)];
    if (preset.type != shownSection || !preset.masks.test(UIVisibleAppliedMask)) return false;
    // Categories group the built-in presets only.
    return shownSection != Preset::DEFAULT || shownCategory.isEmpty() ||
           preset.tags.contains(shownCategory);
}

bool PresetsPanelModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return rank.value(left.row()) < rank.value(right.row());
}

void PresetsPanelModel::refresh() {
    rank.clear();
    const QVariantList rows = presets.getModelIndexes();
    // For the list 7, 2 row 7 gets rank 0 and row 2 rank 1, so row 7 is shown first.
    for (int position = 0; position < rows.size(); ++position)
        rank.insert(rows[position].toInt(), position);
    invalidate();
}

}  // namespace ui::preset
