#pragma once

#include <memory>

#include "filter/BurnEdgesCorrectionModel.h"
#include "filter/IBurnEdgesController.h"

namespace ui {

// The burn edges of a correction model with all four sides: the side selection and the values
// of every side, published to QML with the slider model of the selected side.
class BurnEdgesController : public IBurnEdgesController {
    Q_OBJECT
public:
    explicit BurnEdgesController(BurnEdgesCorrectionModel::SideMap sides);
    ~BurnEdgesController() override;

    QVariant getParameterFieldById(const QString& sideModelName, unsigned int row,
                                   int role) const override;
    Qel::Dictionary getDictionary() const override;
    void resetSelectedSide() override;
    // Publishes the controller under `name` and its model as "BurnEdgesCorrectionModel".
    void registerProperties(QQmlApplicationEngine& engine, const QString& name) override;
    void reset() override;
    void setParameters(const Qel::Dictionary& values) override;
    // Stores a slider value of a side and reports the change; a value equal to the selected
    // side's current one changes nothing.
    void setValue(int idx, double value, const QString& modelName) override;
    void selectSide(const QString& sideModelName) override;
    QString burnEdgesKey() const override;

private:
    std::unique_ptr<BurnEdgesCorrectionModel> model;
};

}  // namespace ui
