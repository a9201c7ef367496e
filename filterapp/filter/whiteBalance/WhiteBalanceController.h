#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "filter/whiteBalance/IWhiteBalanceController.h"
#include "filter/whiteBalance/WhiteBalanceRanges.h"
#include "logic/IProcessingEngine.h"
#include "qelframework/Color.h"

namespace ui::history {
class HistoryCommandController;
}

namespace ui::image {
class NavigatorUIController;
class ZoomUIController;
}  // namespace ui::image

namespace ui::filter {

// The white balance of Palvex: a colour temperature (2000 to 10000 K), an on/off switch and a
// neutral colour picked from the unedited image with a dropper of a chosen radius (1 to 50
// pixels). Temperature bursts, the switch, resets with a change signal and picks reach the
// engine once, 50 ms after the first change (dataChanged). A slider drag is one history entry,
// recorded when the slider is released (storeHistoryCommand); the switch, each pick and the
// section's reset are recorded at once. Published to QML as prefix + "Controller", with the ranges
// of its values and the temperature on the slider's scale (WhiteBalanceRanges.h). GUI thread only.
class WhiteBalanceController : public QObject, public IWhiteBalanceController {
    Q_OBJECT
    Q_INTERFACES(ui::filter::IWhiteBalanceController)
    Q_PROPERTY(int temperature MEMBER temperature WRITE setTemperature NOTIFY temperatureChanged)
    Q_PROPERTY(int colorPickerRadius READ getColorPickerRadius WRITE setColorPickerRadius NOTIFY
                   colorPickerRadiusChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int temperatureScale READ temperatureScale WRITE setTemperatureScale NOTIFY
                   temperatureChanged)
    Q_PROPERTY(ui::filter::IntRange temperatureRange READ temperatureRange CONSTANT)
    Q_PROPERTY(ui::filter::IntRange temperatureScaleRange READ temperatureScaleRange CONSTANT)
    Q_PROPERTY(ui::filter::IntRange colorPickerRadiusRange READ colorPickerRadiusRange CONSTANT)
public:
    WhiteBalanceController(const ui::image::NavigatorUIController& navigator,
                           std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine,
                           const ui::image::ZoomUIController& zoom,
                           std::shared_ptr<ui::history::HistoryCommandController> history,
                           QObject* parent = nullptr);
    ~WhiteBalanceController() override;

    void setKavCorrectionController(
        const std::weak_ptr<KavCorrectionController>& controller) override;
    void registerProperties(QQmlApplicationEngine& engine, const QString& prefix) override;
    Qel::Dictionary getData() const override;
    Qel::Dictionary getUIData() const override;
    // Takes the values of an applied tree; records nothing and sends nothing to the engine.
    void applyData(const Qel::Dictionary& data) override;
    // Drops the picked colour and returns temperature and radius to their defaults; the switch
    // stays. With `emitDataChanged` (the section's reset button) it is one history entry, after
    // the entry of a drag still pending.
    Q_INVOKABLE void reset(bool emitDataChanged) override;
    // Records the slider drag that started with the first temperature or radius change, under
    // the kind of the slider that started it.
    Q_INVOKABLE void storeHistoryCommand() override;
    void setTemperature(int temperature) override;
    int getColorPickerRadius() const override;
    void setColorPickerRadius(int radius) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    // Asks the engine for the unedited image's colour under a point of the preview item; the
    // answer becomes the picked colour. An answer that arrives after the controller is gone is
    // dropped.
    void applyColor(const QPointF& point) override;
    // The temperature on the slider's scale; a write sets the temperature at that point.
    int temperatureScale() const;
    void setTemperatureScale(int scale);
    static IntRange temperatureRange() { return kTemperatureRange; }
    static IntRange temperatureScaleRange() { return kTemperatureScaleRange; }
    static IntRange colorPickerRadiusRange() { return kColorPickerRadiusRange; }

Q_SIGNALS:
    void temperatureChanged() override;
    void colorPickerRadiusChanged() override;
    void enabledChanged() override;
    void dataChanged() override;

private:
    // The filter controller's full tree, or an empty one when it is gone.
    Qel::Dictionary captureState() const;
    void record(int commandId, const Qel::Dictionary& before);
    // Keeps the state before the first change of a drag of the slider of `commandId`'s kind.
    void startDrag(int commandId);
    void startEditTimer();
    void takePickedColor(const Qel::Color& color);

    const ui::image::NavigatorUIController& navigator;
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    std::weak_ptr<KavCorrectionController> filterController;
    int temperature = kTemperatureRange.defaultValue;
    int colorPickerRadius = kColorPickerRadiusRange.defaultValue;
    std::optional<Qel::Color> pickedColor;
    bool enabled = false;
    QTimer editTimer;
    // A slider drag not yet recorded: its kind and the state before its first change.
    struct PendingDrag {
        int commandId;
        Qel::Dictionary before;
    };
    std::optional<PendingDrag> pendingDrag;
};

}  // namespace ui::filter
