#include "filter/VignetteController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <algorithm>
#include <cmath>

#include "filter/KavCorrectionController.h"
#include "filter/KavCorrectionModel.h"
#include "filter/ParameterRoles.h"
#include "history/FilterVignetteCenterCommand.h"
#include "history/HistoryCommandController.h"

namespace ui {

namespace {

// Equal up to the precision of the values: relatively for two non-zero values, absolutely when
// one of them is zero.
bool sameCoordinate(double a, double b) {
    if (a == 0.0 || b == 0.0) return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

}  // namespace

VignetteController::VignetteController(
    KavCorrectionModel& positionModel,
    const ui::image::NavigatorUIController& /*navigator: the preview item normalises its points*/,
    const std::shared_ptr<ui::history::HistoryCommandController>& history)
    : positionModel(positionModel), history(history) {}

void VignetteController::registerProperties(QQmlApplicationEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

void VignetteController::setKavCorrectionController(
    const std::weak_ptr<KavCorrectionController>& controller) {
    filterController = controller;
}

void VignetteController::enablePlacingVignetteCenterMode() {
    if (placing) return;
    placing = true;
    Q_EMIT isPlacingVignetteCenterEnabledChanged();
}

void VignetteController::disablePlacingVignetteCenterMode() {
    if (!placing) return;
    placing = false;
    Q_EMIT isPlacingVignetteCenterEnabledChanged();
}

bool VignetteController::getIsPlacingVignetteCenterEnabled() const { return placing; }

void VignetteController::setVignetteCenter(const QPointF& point) {
    const auto current = [this](int row) {
        return positionModel.data(positionModel.index(row, 0), ParameterRoles::CurrentValue)
            .toFloat();
    };
    // Compared in single precision, as the centre is read, so that a point set before counts as
    // the current one.
    if (sameCoordinate(static_cast<float>(point.x()), current(0)) &&
        sameCoordinate(static_cast<float>(point.y()), current(1)))
        return;

    const auto controller = filterController.lock();
    const Qel::Dictionary before =
        controller ? controller->getCorrections(true) : Qel::Dictionary();
    positionModel.setFloatData(0, point.x());
    positionModel.setFloatData(1, point.y());
    const Qel::Dictionary after = controller ? controller->getCorrections(true) : Qel::Dictionary();
    history->addHistoryCommand(
        new ui::history::FilterVignetteCenterCommand(*history, filterController, after, before));
    Q_EMIT vignetteCenterChanged();
}

}  // namespace ui
