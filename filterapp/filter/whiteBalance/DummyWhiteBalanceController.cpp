/*
 * Implements the white-balance interface with empty bodies and constant results, so that callers
 * can use it like a real one without a special case.
 */
#include "filter/whiteBalance/DummyWhiteBalanceController.h"

namespace ui::filter {

void DummyWhiteBalanceController::setKavCorrectionController(
    const std::weak_ptr<KavCorrectionController>&) {}

void DummyWhiteBalanceController::registerProperties(QQmlApplicationEngine&, const QString&) {}

// No entries at all, rather than entries with default values.
Qel::Dictionary DummyWhiteBalanceController::getData() const { return Qel::Dictionary(); }

Qel::Dictionary DummyWhiteBalanceController::getUIData() const { return Qel::Dictionary(); }

void DummyWhiteBalanceController::applyData(const Qel::Dictionary&) {}

void DummyWhiteBalanceController::reset(bool) {}

void DummyWhiteBalanceController::storeHistoryCommand() {}

void DummyWhiteBalanceController::setTemperature(int) {}

// Stays 0 whatever setColorPickerRadius was given.
int DummyWhiteBalanceController::getColorPickerRadius() const { return 0; }

void DummyWhiteBalanceController::setColorPickerRadius(int) {}

// Remains false even after setEnabled(true), as nothing is stored.
bool DummyWhiteBalanceController::isEnabled() const { return false; }

void DummyWhiteBalanceController::setEnabled(bool) {}

void DummyWhiteBalanceController::applyColor(const QPointF&) {}

}  // namespace ui::filter
