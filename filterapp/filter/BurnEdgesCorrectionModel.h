#pragma once

#include <QAbstractListModel>
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "filter/KavParameterInfo.h"
#include "filter/ParameterRoles.h"
#include "qelframework/Dictionary.h"

namespace ui {

// The burn-edges sliders: the rows are the parameters of the selected side, while the values of
// all four sides live in one flat dictionary keyed by parameter name, so that every side's values
// survive side switches and reach the engine. Its roles are those of ParameterRoles up to
// GradientType. GUI thread only.
class BurnEdgesCorrectionModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int selectedSideIndex READ selectedSideIndex NOTIFY selectedSideIndexChanged)
public:
    // One entry of the fixed side table: the side's model name in the correction model, its
    // display name (translated in the context "BurnEdge") and the position of its button.
    struct SideEntry {
        const char* modelName;
        const char* displayName;
        int sideIndex;
    };
    static const std::array<SideEntry, 4>& sideTable();
    // The table entry of a side model name, or null.
    static const SideEntry* findSide(const QString& sideModelName);

    struct SideInfo {
        const char* displayName;
        int sideIndex;
        std::vector<KavParameterInfo> parameters;
    };
    using SideMap = std::map<QString, SideInfo>;

    // `sides` must hold `initialSide`.
    BurnEdgesCorrectionModel(SideMap sides, const QString& initialSide);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The model name of the selected side.
    Q_INVOKABLE QString modelName() const;
    int selectedSideIndex() const;

    // Stores a value, clamped to the parameter's range, for a row of the named side.
    void setFloatData(int row, double value, const QString& sideModelName);
    void setParameters(const Qel::Dictionary& values);
    void selectSide(const QString& sideModelName);
    void resetSelectedSide();
    // Sets every side's values back to the defaults as a change of the rows' values, not a reset
    // of the model, as KavCorrectionModel::resetValues does: the sliders stay.
    void resetValues();
    QVariant getParameterFieldById(const QString& sideModelName, unsigned int row, int role) const;
    const Qel::Dictionary& getValues() const;

Q_SIGNALS:
    void selectedSideIndexChanged();

private:
    QVariant roleValue(const SideInfo& side, const KavParameterInfo& parameter, int role) const;
    void writeDefaults();
    void announceSelectedRows();

    SideMap sides;
    QString initialSide;
    SideMap::const_iterator selected;
    Qel::Dictionary values;
};

}  // namespace ui
