/*
 * Keeps the numbers behind one panel of sliders in a dictionary keyed by parameter name, while the
 * row descriptors supply order, range and unit. Stored numbers are in the unit of a parameter's
 * minValue and maxValue; percent rows are converted in roleValue on the way out and in
 * setFloatData on the way in. A slider edit is clamped, stored, passed through the converter of
 * its linked group, and announced by one dataChanged. Whole trees enter through setParameters,
 * which runs no group converter, and leave through getData.
 */
#include "filter/KavCorrectionModel.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "filter/FiniteNumber.h"
#include "filter/SliderRange.h"
#include "platform/Percentages.h"

namespace {

std::string keyOf(const KavParameterInfo& parameter) { return parameter.name.toStdString(); }

}  // namespace

KavCorrectionModel::KavCorrectionModel(const std::vector<KavParameterInfo>& parameters,
                                       const QString& enableKey, const QString& modelName,
                                       const LinkedGroupConverters& converters)
    : rows(parameters),
      name(modelName),
      enableKey(enableKey.toStdString()),
      converters(converters) {
    for (const KavParameterInfo& parameter : rows)
        values.SetValueForKey(keyOf(parameter), Qel::Value(parameter.defaultValue));
}

int KavCorrectionModel::rowCount(const QModelIndex& parent) const {
    // Counts dictionary entries, which equals the number of rows only while the parameter names
    // are distinct.
    return parent.isValid() ? 0 : static_cast<int>(values.Count());
}

QVariant KavCorrectionModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || !index.model() ||
        index.row() >= static_cast<int>(rows.size()))
        return QVariant();
    // The check treats the roles as one unbroken range, so a new role has to lie between these two
    // to reach roleValue.
    if (role < ParameterRoles::CurrentValue || role > ParameterRoles::DecimalFormat) {
        qDebug() << "Incorrect role asked from KavCorrectionModel";
        return QVariant();
    }
    return roleValue(rows[static_cast<std::size_t>(index.row())], role);
}

QVariant KavCorrectionModel::roleValue(const KavParameterInfo& parameter, int role) const {
    const bool percent = parameter.convertToPercents;
    const auto shown = [&](double value) {
        return percent ? dav::recalcValueToPercents(value, parameter.minValue, parameter.maxValue)
                       : value;
    };
    switch (role) {
        case ParameterRoles::CurrentValue: {
            const Qel::Value value = values.GetValueForKey(keyOf(parameter));
            if (value.IsDouble()) return shown(value.AsDouble());
            return value.AsInt();
        }
        case ParameterRoles::DisplayName:
            return parameter.uiName;
        // A percent row reports 0 to 100 whatever its own limits are, so that the range matches
        // the converted current and default values.
        case ParameterRoles::MinValue:
            return percent ? 0.0 : parameter.minValue;
        case ParameterRoles::MaxValue:
            return percent ? 100.0 : parameter.maxValue;
        case ParameterRoles::DefaultValue:
            return shown(parameter.defaultValue);
        default:
            return ParameterRoles::descriptorField(parameter, role);
    }
}

QHash<int, QByteArray> KavCorrectionModel::roleNames() const {
    return ParameterRoles::names(ParameterRoles::DecimalFormat);
}

void KavCorrectionModel::setFloatData(int row, double value) {
    // index() checks the row against rowCount, so negative and past-the-end rows both stop here,
    // before rows is indexed.
    if (!index(row, 0).isValid()) {
        qDebug() << "Tried to assign an float value to non-existing row!";
        return;
    }
    const KavParameterInfo& parameter = rows[static_cast<std::size_t>(row)];
    // Has to come before the clamp: NaN fails every ordered comparison, so limits alone cannot be
    // relied on to stop it.
    if (!std::isfinite(value)) {
        qDebug() << "Ignored a value that is not a finite number for" << parameter.name;
        return;
    }
    if (parameter.convertToPercents)
        value = dav::recalcPercentsToValue(value, parameter.minValue, parameter.maxValue);
    // Stored before the linked group is updated, because the converter reads the new value out of
    // the dictionary.
    values.SetValueForKey(keyOf(parameter), Qel::Value(clampedToSlider(value, parameter)));
    // One signal covers the span of all touched rows: an edit of row 4 that rewrites rows 2 and 6
    // announces 2 to 6, and the untouched rows between are merely read again.
    int first = row;
    int last = row;
    if (!parameter.linkedGroup.isEmpty()) {
        for (const int rewritten : updateLinkedGroup(parameter)) {
            first = std::min(first, rewritten);
            last = std::max(last, rewritten);
        }
    }
    Q_EMIT dataChanged(index(first, 0), index(last, 0), {});
}

// The converter finishes its whole result before anything is written, so when it throws, the other
// members keep their values and the edited row keeps its new one. The returned list is then empty
// and the caller announces just the edited row. A missing converter is thrown as an exception to
// end the same way.
std::vector<int> KavCorrectionModel::updateLinkedGroup(const KavParameterInfo& changed) {
    std::vector<int> rewritten;
    try {
        const auto converter = converters.find(changed.linkedGroup);
        if (converter == converters.end()) throw std::out_of_range("no converter for the group");
        const Qel::Dictionary group = converter->second(values, keyOf(changed));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const KavParameterInfo& member = rows[row];
            if (member.linkedGroup != changed.linkedGroup) continue;
            // Results are stored as the converter gave them, without clamping; a member whose
            // result is not a finite number keeps its old value and is not reported as rewritten.
            if (storeNumber(member, group.GetValueForKey(keyOf(member))))
                rewritten.push_back(static_cast<int>(row));
        }
    } catch (const std::exception& error) {
        qDebug().nospace() << "Error processing linked group '" << changed.linkedGroup
                           << "': " << error.what();
    }
    return rewritten;
}

bool KavCorrectionModel::storeNumber(const KavParameterInfo& parameter, const Qel::Value& value) {
    const std::optional<double> number = readFiniteNumber(value);
    if (!number) return false;
    values.SetValueForKey(keyOf(parameter), Qel::Value(*number));
    return true;
}

Qel::Dictionary KavCorrectionModel::getData() const {
    // The switch is added to a copy, since an extra entry in values would be counted as a row by
    // rowCount.
    Qel::Dictionary copy = values;
    if (!enableKey.empty()) copy.SetValueForKey(enableKey, Qel::Value(enableAll));
    return copy;
}

void KavCorrectionModel::setParameters(const Qel::Dictionary& tree) {
    const std::vector<std::string> keys = tree.GetKeys();
    // The switch travels with the values, so that a tree comes back as it was written.
    if (!enableKey.empty()) {
        // Only a Boolean moves the flag. It is announced before the rows below are updated, so a
        // directly connected listener still reads the old slider values.
        const Qel::Value enabled = tree.GetValueForKey(enableKey);
        if (enabled.GetKind() == Qel::Value::Kind::Bool) setEnableAllParams(enabled.AsBool());
    }
    int first = -1;
    int last = -1;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const KavParameterInfo& parameter = rows[row];
        const std::string key = keyOf(parameter);
        // Rows the tree does not name keep their values, so a caller that wants defaults for them
        // has to call resetValues first.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        const std::optional<double> number =
            readSliderValue(tree.GetValueForKey(key), key, parameter);
        if (!number) {
            qDebug() << "Kept the value of" << parameter.name
                     << "over a value that is not a finite number";
            continue;
        }
        values.SetValueForKey(key, Qel::Value(*number));
        // first stays -1 until a row takes a value, which suppresses the signal for a tree that
        // changed nothing here; rows 1 and 5 taken give the span 1 to 5.
        if (first < 0) first = static_cast<int>(row);
        last = static_cast<int>(row);
    }
    if (first >= 0) Q_EMIT dataChanged(index(first, 0), index(last, 0), {});
}

void KavCorrectionModel::resetValues() {
    for (const KavParameterInfo& parameter : rows)
        values.SetValueForKey(keyOf(parameter), Qel::Value(parameter.defaultValue));
    // Without rows there is no valid index to announce. The enable flag is not part of this reset.
    if (!rows.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {});
}

void KavCorrectionModel::invalidate() {
    beginResetModel();
    endResetModel();
    // The flag is a property with its own notify signal, which a model reset does not raise.
    Q_EMIT enabledChanged();
}

void KavCorrectionModel::setEnableAllParams(bool enabled) {
    if (enabled == enableAll) return;
    enableAll = enabled;
    Q_EMIT enabledChanged();
}

bool KavCorrectionModel::isEnabled() const { return enableAll; }

QString KavCorrectionModel::modelName() const { return name; }
