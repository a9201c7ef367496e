/*
 * Passes calls from the burn-edges interface on to the one model it owns, which holds the side
 * selection and the values. A slider edit enters through setValue, is stored by the model and then
 * reported with valueChanged. Bulk changes through setParameters and reset emit no valueChanged
 * here.
 */
#include "filter/BurnEdgesController.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cmath>
#include <limits>

namespace ui {

// The starting side must be in `sides`, because the model reads its rows through the selected
// entry from the start.
BurnEdgesController::BurnEdgesController(BurnEdgesCorrectionModel::SideMap sides)
    : model(std::make_unique<BurnEdgesCorrectionModel>(std::move(sides),
                                                       QStringLiteral("BurnEdgesLeft"))) {}

BurnEdgesController::~BurnEdgesController() = default;

QVariant BurnEdgesController::getParameterFieldById(const QString& sideModelName, unsigned int row,
                                                    int role) const {
    return model->getParameterFieldById(sideModelName, row, role);
}

Qel::Dictionary BurnEdgesController::getDictionary() const { return model->getValues(); }

void BurnEdgesController::resetSelectedSide() {
    spdlog::trace("BurnEdgesController::resetSelectedSide");
    model->resetSelectedSide();
}

void BurnEdgesController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
    engine.rootContext()->setContextProperty(QStringLiteral("BurnEdgesCorrectionModel"),
                                             model.get());
}

void BurnEdgesController::reset() {
    spdlog::trace("BurnEdgesController::reset");
    model->resetValues();
}

void BurnEdgesController::setParameters(const Qel::Dictionary& values) {
    spdlog::trace("BurnEdgesController::setParameters");
    model->setParameters(values);
}

void BurnEdgesController::setValue(int idx, double value, const QString& modelName) {
    // Only the selected side can be compared, since data() reads its rows alone; values for other
    // sides go straight to the model.
    if (modelName == model->modelName()) {
        const QVariant current = model->data(model->index(idx, 0), ParameterRoles::CurrentValue);
        if (!current.isValid()) return;
        // The tolerance is absolute, about 2.2e-16: 0.1 + 0.2 against a stored 0.3 differs by
        // about 5.6e-17 and counts as unchanged.
        if (std::abs(current.toDouble() - value) < std::numeric_limits<double>::epsilon()) return;
    }
    model->setFloatData(idx, value, modelName);
    Q_EMIT valueChanged();
}

void BurnEdgesController::selectSide(const QString& sideModelName) {
    spdlog::trace("BurnEdgesController::selectSide {}", sideModelName.toStdString());
    model->selectSide(sideModelName);
}

QString BurnEdgesController::burnEdgesKey() const { return QStringLiteral("BurnEdges"); }

}  // namespace ui
