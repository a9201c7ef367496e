#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filter/KavParameterInfo.h"
#include "filter/ParameterRoles.h"
#include "qelframework/Dictionary.h"

// The list model behind one panel of sliders: one row per parameter of one model of the
// correction-model file. It keeps the current values keyed by parameter name, converts percent
// rows, clamps edits, keeps linked groups of parameters consistent and hands its values to the
// filter controller, which builds the engine's parameter tree from all models. Its roles are
// those of ParameterRoles. GUI thread only.
class KavCorrectionModel : public QAbstractListModel {
    Q_OBJECT
    // Whether the model's adjustments are switched on: the enable-all flag, which the switch of
    // the model's panel shows.
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
public:
    // Recomputes a linked group after one member changed: given the current values and the name
    // of the member just changed, the new values of the group's members. May throw.
    using LinkedGroupConverter =
        std::function<Qel::Dictionary(const Qel::Dictionary&, const std::string&)>;
    using LinkedGroupConverters = std::map<QString, LinkedGroupConverter>;

    // `converters` is owned by the filter controller and must outlive the model.
    KavCorrectionModel(const std::vector<KavParameterInfo>& parameters, const QString& enableKey,
                       const QString& modelName, const LinkedGroupConverters& converters);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Stores a value given in the row's display unit (percent for percent rows), clamped to the
    // row's range, and updates the row's linked group. Values that are not finite numbers and
    // rows that do not exist are ignored.
    void setFloatData(int row, double value);
    // The values, plus the enable key with the enable-all flag when the model has one.
    Qel::Dictionary getData() const;
    // Takes over the values of the rows whose names the tree holds, each within its row's range
    // (readSliderValue), and the enable-all flag when the tree holds the enable key as a Boolean.
    void setParameters(const Qel::Dictionary& values);
    // Sets every row back to its default as a change of the rows' values, not a reset of the
    // model: every tree applied (each history entry, undo and redo) passes through here, and the
    // views keep their sliders, so that a press that follows at once still lands on the slider
    // under the pointer rather than on one just made and not yet laid out.
    void resetValues();
    // Makes views read every row and the enable-all flag again.
    void invalidate();
    void setEnableAllParams(bool enabled);
    bool isEnabled() const;

    Q_INVOKABLE QString modelName() const;

Q_SIGNALS:
    void enabledChanged();

private:
    QVariant roleValue(const KavParameterInfo& parameter, int role) const;
    // Stores a finite number as a double under the parameter's name; false for anything else.
    bool storeNumber(const KavParameterInfo& parameter, const Qel::Value& value);
    // Rewrites the members of the changed row's linked group; returns the rows it rewrote.
    std::vector<int> updateLinkedGroup(const KavParameterInfo& changed);

    std::vector<KavParameterInfo> rows;
    Qel::Dictionary values;
    QString name;
    std::string enableKey;
    bool enableAll = true;
    const LinkedGroupConverters& converters;
};
