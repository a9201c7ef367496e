#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <memory>

#include "qelframework/Dictionary.h"

class KavCorrectionController;
class QQmlApplicationEngine;

namespace ui::filter {

// The white balance of the filter: its values travel in every parameter tree the filter
// controller builds and come back with every tree it applies. Implementations derive from
// QObject first and from this interface second, and declare the four signals below as Qt
// signals.
class IWhiteBalanceController {
public:
    virtual ~IWhiteBalanceController() = default;
    virtual void setKavCorrectionController(
        const std::weak_ptr<KavCorrectionController>& controller) = 0;
    virtual void registerProperties(QQmlApplicationEngine& engine, const QString& prefix) = 0;
    // The tree's top-level white-balance entries.
    virtual Qel::Dictionary getData() const = 0;
    // The entries of the tree's "UIParams".
    virtual Qel::Dictionary getUIData() const = 0;
    virtual void applyData(const Qel::Dictionary& data) = 0;
    virtual void reset(bool emitDataChanged) = 0;
    virtual void storeHistoryCommand() = 0;
    virtual void setTemperature(int temperature) = 0;
    virtual int getColorPickerRadius() const = 0;
    virtual void setColorPickerRadius(int radius) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void applyColor(const QPointF& point) = 0;

    virtual void temperatureChanged() = 0;
    virtual void colorPickerRadiusChanged() = 0;
    virtual void enabledChanged() = 0;
    virtual void dataChanged() = 0;
};

}  // namespace ui::filter

Q_DECLARE_INTERFACE(ui::filter::IWhiteBalanceController, "IWhiteBalanceController")
