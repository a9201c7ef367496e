/*
 * Shows one side's parameters as list rows while keeping the values of all sides in a single
 * dictionary. The `selected` iterator decides which side rowCount, data and modelName refer to,
 * and switching sides moves only that iterator. Writes reach any side by its model name or by
 * parameter name, but dataChanged is emitted only for rows of the selected side. Defaults are
 * written at construction, so each parameter has a value before the first read.
 */
#include "filter/BurnEdgesCorrectionModel.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "filter/SliderRange.h"

namespace ui {

namespace {

// Must match the context literal in the side table's QT_TRANSLATE_NOOP entries, or the lookup in
// roleValue misses the translations.
constexpr const char* kSideContext = "BurnEdge";

std::string keyOf(const KavParameterInfo& parameter) { return parameter.name.toStdString(); }

}  // namespace

// The macro only marks the names for translation and leaves them in the source language, so a
// language is applied when roleValue runs. The table is static, which keeps the pointers returned
// by findSide valid.
const std::array<BurnEdgesCorrectionModel::SideEntry, 4>& BurnEdgesCorrectionModel::sideTable() {
    static const std::array<SideEntry, 4> table{{
        {"BurnEdgesLeft", QT_TRANSLATE_NOOP("BurnEdge", "Left"), 0},
        {"BurnEdgesTop", QT_TRANSLATE_NOOP("BurnEdge", "Top"), 1},
        {"BurnEdgesRight", QT_TRANSLATE_NOOP("BurnEdge", "Right"), 2},
        {"BurnEdgesBottom", QT_TRANSLATE_NOOP("BurnEdge", "Bottom"), 3},
    }};
    return table;
}

const BurnEdgesCorrectionModel::SideEntry* BurnEdgesCorrectionModel::findSide(
    const QString& sideModelName) {
    for (const SideEntry& entry : sideTable())
        if (sideModelName == QLatin1String(entry.modelName)) return &entry;
    return nullptr;
}

// `sides` is declared before `selected` and so is initialised first, which the find() relies on.
// The map is not altered afterwards, so the iterator stays valid. An initial side that is absent
// would leave it at end(), which rowCount and data dereference without a check.
BurnEdgesCorrectionModel::BurnEdgesCorrectionModel(SideMap sideMap, const QString& initialSide)
    : sides(std::move(sideMap)), initialSide(initialSide), selected(sides.find(initialSide)) {
    writeDefaults();
}

// Parameter names have to differ between sides, because the dictionary has no side level: two
// parameters of one name would share one value, with the default of the later side in map order.
void BurnEdgesCorrectionModel::writeDefaults() {
    for (const auto& [name, side] : sides)
        for (const KavParameterInfo& parameter : side.parameters)
            values.SetValueForKey(keyOf(parameter), Qel::Value(parameter.defaultValue));
}

int BurnEdgesCorrectionModel::rowCount(const QModelIndex& parent) const {
    // A list has no child rows, hence 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(selected->second.parameters.size());
}

QVariant BurnEdgesCorrectionModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || !index.model()) return QVariant();
    if (index.row() >= rowCount()) {
        spdlog::warn("Incorrect index getting parameter data");
        return QVariant();
    }
    // The range test relies on the roles from CurrentValue to GradientType being consecutive.
    if (role < ParameterRoles::CurrentValue || role > ParameterRoles::GradientType) {
        spdlog::warn("Incorrect role asked from BurnEdgesCorrectionModel");
        return QVariant();
    }
    const SideInfo& side = selected->second;
    return roleValue(side, side.parameters[static_cast<std::size_t>(index.row())], role);
}

QVariant BurnEdgesCorrectionModel::roleValue(const SideInfo& side,
                                             const KavParameterInfo& parameter, int role) const {
    switch (role) {
        case ParameterRoles::CurrentValue: {
            const Qel::Value value = values.GetValueForKey(keyOf(parameter));
            // A value not stored as a double is read as an integer, so the variant's type follows
            // the dictionary.
            if (value.IsDouble()) return value.AsDouble();
            return value.AsInt();
        }
        case ParameterRoles::DisplayName:
            // A parameter "Size" on the left side reads "Size (Left)". Both texts go into one
            // arg() call, so a "%2" inside the parameter's name is not taken for a placeholder.
            return QStringLiteral("%1 (%2)").arg(
                parameter.uiName, QCoreApplication::translate(kSideContext, side.displayName));
        default:
            return ParameterRoles::descriptorField(parameter, role);
    }
}

QHash<int, QByteArray> BurnEdgesCorrectionModel::roleNames() const {
    return ParameterRoles::names(ParameterRoles::GradientType);
}

QString BurnEdgesCorrectionModel::modelName() const { return selected->first; }

int BurnEdgesCorrectionModel::selectedSideIndex() const { return selected->second.sideIndex; }

// Works on any side, selected or not. An unknown side, a row out of range or a non-finite value
// leaves the dictionary as it was.
void BurnEdgesCorrectionModel::setFloatData(int row, double value, const QString& sideModelName) {
    const auto side = sides.find(sideModelName);
    if (side == sides.end()) {
        spdlog::error("Tried to assign a float value to non-existing model: {}",
                      sideModelName.toStdString());
        return;
    }
    const std::vector<KavParameterInfo>& parameters = side->second.parameters;
    if (row < 0 || row >= static_cast<int>(parameters.size())) {
        spdlog::error("Tried to assign a float value to non-existing row: {}", row);
        return;
    }
    // Tested before clamping, so an infinity is refused rather than turned into an end of the
    // range.
    if (!std::isfinite(value)) {
        spdlog::debug("Ignored a burn-edges value that is not a finite number");
        return;
    }
    const KavParameterInfo& parameter = parameters[static_cast<std::size_t>(row)];
    values.SetValueForKey(keyOf(parameter), Qel::Value(clampedToSlider(value, parameter)));
    if (side == selected) Q_EMIT dataChanged(index(row, 0), index(row, 0), {});
}

// Merges a flat dictionary into the values: parameters missing from `tree` keep their value, and
// keys that belong to no parameter are ignored. All sides are updated, in one pass.
void BurnEdgesCorrectionModel::setParameters(const Qel::Dictionary& tree) {
    const std::vector<std::string> keys = tree.GetKeys();
    int first = -1;
    int last = -1;
    for (auto side = sides.cbegin(); side != sides.cend(); ++side) {
        const std::vector<KavParameterInfo>& parameters = side->second.parameters;
        for (std::size_t row = 0; row < parameters.size(); ++row) {
            const std::string key = keyOf(parameters[row]);
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            const std::optional<double> number =
                readSliderValue(tree.GetValueForKey(key), key, parameters[row]);
            if (!number) {
                spdlog::debug("Kept the value of {} over a value that is not a finite number", key);
                continue;
            }
            values.SetValueForKey(key, Qel::Value(*number));
            // Values of the other sides are stored silently, as no visible row shows them.
            if (side != selected) continue;
            // Rows come in ascending order, so `first` is set once and `last` keeps moving.
            // Writing rows 0 and 2 gives one signal for 0 to 2, which also covers the untouched
            // row 1.
            if (first < 0) first = static_cast<int>(row);
            last = static_cast<int>(row);
        }
    }
    if (first >= 0) Q_EMIT dataChanged(index(first, 0), index(last, 0), {});
}

void BurnEdgesCorrectionModel::selectSide(const QString& sideModelName) {
    const auto side = sides.find(sideModelName);
    if (side == sides.end()) {
        spdlog::error("modelName argument is unexpected: {}", sideModelName.toStdString());
        return;
    }
    // Selecting the current side again emits nothing.
    if (side == selected) return;
    selected = side;
    announceSelectedRows();
    Q_EMIT selectedSideIndexChanged();
}

void BurnEdgesCorrectionModel::resetSelectedSide() {
    selected = sides.find(initialSide);
    Q_EMIT selectedSideIndexChanged();
}

// Every side returns to its defaults, but only the selected rows are announced; the selection
// itself stays.
void BurnEdgesCorrectionModel::resetValues() {
    writeDefaults();
    announceSelectedRows();
}

void BurnEdgesCorrectionModel::announceSelectedRows() {
    // Without rows the last index would be row -1, so an empty side sends no signal.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {});
}

// Reads a side by name without touching the selection, so fields of hidden sides can be fetched
// too. The row is unsigned and needs only the upper bound check.
QVariant BurnEdgesCorrectionModel::getParameterFieldById(const QString& sideModelName,
                                                         unsigned int row, int role) const {
    const auto side = sides.find(sideModelName);
    if (side == sides.end()) return QVariant();
    const std::vector<KavParameterInfo>& parameters = side->second.parameters;
    if (row >= parameters.size()) {
        spdlog::warn("Incorrect index getting parameter field");
        return QVariant();
    }
    if (role < ParameterRoles::CurrentValue || role > ParameterRoles::GradientType)
        return QVariant();
    return roleValue(side->second, parameters[row], role);
}

// Refers to the live dictionary, so later writes show through it; a caller that needs a snapshot
// must copy it.
const Qel::Dictionary& BurnEdgesCorrectionModel::getValues() const { return values; }

}  // namespace ui
