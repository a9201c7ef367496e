#pragma once

#include "filter/whiteBalance/IWhiteBalanceController.h"

namespace ui::filter {

// Stands in for the white balance of a filter without one: every call is accepted and changes
// nothing, its data are empty, it publishes nothing to QML and never emits a signal.
class DummyWhiteBalanceController : public QObject, public IWhiteBalanceController {
    Q_OBJECT
    Q_INTERFACES(ui::filter::IWhiteBalanceController)
public:
    void setKavCorrectionController(
        const std::weak_ptr<KavCorrectionController>& controller) override;
    void registerProperties(QQmlApplicationEngine& engine, const QString& prefix) override;
    Qel::Dictionary getData() const override;
    Qel::Dictionary getUIData() const override;
    void applyData(const Qel::Dictionary& data) override;
    Q_INVOKABLE void reset(bool emitDataChanged) override;
    Q_INVOKABLE void storeHistoryCommand() override;
    void setTemperature(int temperature) override;
    int getColorPickerRadius() const override;
    void setColorPickerRadius(int radius) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    void applyColor(const QPointF& point) override;

Q_SIGNALS:
    void temperatureChanged() override;
    void colorPickerRadiusChanged() override;
    void enabledChanged() override;
    void dataChanged() override;
};

}  // namespace ui::filter
