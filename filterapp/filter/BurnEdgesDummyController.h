#pragma once

#include "filter/IBurnEdgesController.h"

namespace ui {

// Stands in for the burn edges of a filter without them: accepts every call, changes nothing,
// publishes nothing and never reports a change.
class BurnEdgesDummyController : public IBurnEdgesController {
    Q_OBJECT
public:
    QVariant getParameterFieldById(const QString& sideModelName, unsigned int row,
                                   int role) const override;
    Qel::Dictionary getDictionary() const override;
    void resetSelectedSide() override;
    void registerProperties(QQmlApplicationEngine& engine, const QString& name) override;
    void reset() override;
    void setParameters(const Qel::Dictionary& values) override;
    void setValue(int idx, double value, const QString& modelName) override;
    void selectSide(const QString& sideModelName) override;
    QString burnEdgesKey() const override;
};

}  // namespace ui
