/*
 * Implements the burn-edges interface with empty bodies and empty results, so callers can use it
 * without a null check.
 */
#include "filter/BurnEdgesDummyController.h"

namespace ui {

QVariant BurnEdgesDummyController::getParameterFieldById(const QString&, unsigned int, int) const {
    return QVariant();
}

Qel::Dictionary BurnEdgesDummyController::getDictionary() const { return Qel::Dictionary(); }

void BurnEdgesDummyController::resetSelectedSide() {}

void BurnEdgesDummyController::registerProperties(QQmlApplicationEngine&, const QString&) {}

void BurnEdgesDummyController::reset() {}

void BurnEdgesDummyController::setParameters(const Qel::Dictionary&) {}

void BurnEdgesDummyController::setValue(int, double, const QString&) {}

void BurnEdgesDummyController::selectSide(const QString&) {}

// CorrectionModelParser takes the skeleton key from the controller it creates itself, so this key
// does not get into a skeleton that way.
QString BurnEdgesDummyController::burnEdgesKey() const {
    return QStringLiteral("SomeDummyBurnEdgesKey");
}

}  // namespace ui
