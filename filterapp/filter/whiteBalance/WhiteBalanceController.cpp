/*
 * Keeps the white-balance settings and turns edits into property signals, history entries and a
 * delayed dataChanged. Temperature and radius edits form a drag: the first one captures the state
 * before it, and storeHistoryCommand later records the whole drag as one entry. Switching, a reset
 * by the user and a picked colour are recorded at once. History states come from the filter
 * controller's full corrections, so that controller has to be set before edits can be recorded
 * with content. Applying data only takes values over, without history or dataChanged.
 */
#include "filter/whiteBalance/WhiteBalanceController.h"

#include <QDebug>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "filter/KavCorrectionController.h"
#include "history/HistoryCommandController.h"
#include "history/WhiteBalanceHistoryCommand.h"
#include "image/NavigatorUIController.h"
#include "logic/ColorValues.h"

namespace ui::filter {

namespace {

// The longest time, in milliseconds, that an edit waits for its dataChanged, apart from timer
// inaccuracy.
constexpr int kEditDelayMs = 50;
constexpr int kDefaultTemperature = kTemperatureRange.defaultValue;
constexpr int kDefaultRadius = kColorPickerRadiusRange.defaultValue;
constexpr const char* kActiveKey = "WhiteBalanceRGBActive";
constexpr const char* kTemperatureKey = "WhiteBalanceRGBTemperature";
constexpr const char* kColorKey = "WhiteBalanceRGBColor";
constexpr const char* kRadiusKey = "WhiteBalanceRGBRadius";
constexpr const char* kUIParams = "UIParams";

int clampTemperature(int value) { return kTemperatureRange.clamp(value); }
int clampRadius(int value) { return kColorPickerRadiusRange.clamp(value); }

}  // namespace

WhiteBalanceController::WhiteBalanceController(
    const ui::image::NavigatorUIController& navigator,
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine,
    const ui::image::ZoomUIController& /*zoom: the navigator maps preview points*/,
    std::shared_ptr<ui::history::HistoryCommandController> history, QObject* parent)
    : QObject(parent),
      navigator(navigator),
      engine(std::move(engine)),
      history(std::move(history)) {
    // Single shot: one run gives one dataChanged, and the next edit has to start the timer again.
    editTimer.setSingleShot(true);
    editTimer.setInterval(kEditDelayMs);
    connect(&editTimer, &QTimer::timeout, this, &WhiteBalanceController::dataChanged);
}

WhiteBalanceController::~WhiteBalanceController() = default;

void WhiteBalanceController::setKavCorrectionController(
    const std::weak_ptr<KavCorrectionController>& controller) {
    // Held weakly, so this object does not keep the filter controller alive.
    filterController = controller;
}

void WhiteBalanceController::registerProperties(QQmlApplicationEngine& qmlEngine,
                                                const QString& prefix) {
    qmlEngine.rootContext()->setContextProperty(prefix + QStringLiteral("Controller"), this);
}

Qel::Dictionary WhiteBalanceController::getData() const {
    Qel::Dictionary data{{kActiveKey, Qel::Value(enabled)},
                         {kTemperatureKey, Qel::Value(static_cast<int32_t>(temperature))}};
    // The colour entry exists only while a colour is picked; applyData reads a tree without it as
    // no colour.
    if (pickedColor)
        data.SetValueForKey(kColorKey, Qel::Value(kav::plugin::common::toValueArray(*pickedColor)));
    return data;
}

Qel::Dictionary WhiteBalanceController::getUIData() const {
    return Qel::Dictionary{{kRadiusKey, Qel::Value(static_cast<int32_t>(colorPickerRadius))}};
}

// Missing entries fall back to defaults: disabled, default temperature, default radius. Each
// signal goes out only when its value really changes.
void WhiteBalanceController::applyData(const Qel::Dictionary& data) {
    // Cleared first, so a tree without a usable colour does not leave the previous one in place.
    pickedColor.reset();
    const Qel::ValueArray color = data.GetValueForKey(kColorKey).AsValueArray();
    if (color.Count() == 1 || color.Count() == 2) {
        // A colour needs its three components; reading the missing ones as 0 would balance on a
        // colour nobody picked.
        qWarning() << "A white-balance colour of" << color.Count()
                   << "components is not a colour; ignored";
    } else if (!color.Empty()) {
        pickedColor = kav::plugin::common::toColor(color);
    }

    const bool active = data.GetValueForKey(kActiveKey, Qel::Value(false)).AsBool();
    if (active != enabled) {
        enabled = active;
        Q_EMIT enabledChanged();
    }
    // Clamped before the comparison, so an out-of-range value that lands on the current
    // temperature emits nothing.
    const int kelvin = clampTemperature(
        data.GetValueForKey(kTemperatureKey, Qel::Value(kDefaultTemperature)).AsInt());
    if (kelvin != temperature) {
        temperature = kelvin;
        Q_EMIT temperatureChanged();
    }
    const int radius = clampRadius(data.GetValueForKey(kUIParams)
                                       .AsDictionary()
                                       .GetValueForKey(kRadiusKey, Qel::Value(kDefaultRadius))
                                       .AsInt());
    if (radius != colorPickerRadius) {
        colorPickerRadius = radius;
        Q_EMIT colorPickerRadiusChanged();
    }
}

// Without `emitDataChanged` the values go back silently, apart from their property signals: no
// history entry and no dataChanged. The enabled switch is left as it is in both cases.
void WhiteBalanceController::reset(bool emitDataChanged) {
    // A reset the user asks for is an entry of its own, after the drag it may interrupt.
    if (emitDataChanged && pendingDrag) storeHistoryCommand();
    // Has to be captured before the first field changes, as it becomes the state that undo returns
    // to.
    const Qel::Dictionary before = emitDataChanged ? captureState() : Qel::Dictionary();
    pickedColor.reset();
    if (temperature != kDefaultTemperature) {
        temperature = kDefaultTemperature;
        Q_EMIT temperatureChanged();
    }
    if (colorPickerRadius != kDefaultRadius) {
        colorPickerRadius = kDefaultRadius;
        Q_EMIT colorPickerRadiusChanged();
    }
    if (!emitDataChanged) return;
    record(ui::history::HistoryCommandController::WHITE_BALANCE_RESET, before);
    startEditTimer();
}

void WhiteBalanceController::storeHistoryCommand() {
    if (!pendingDrag) {
        qCritical() << "Imposible to store empty command!";
        return;
    }
    // Moved out and cleared first, so no drag is pending any more while the history takes the
    // entry.
    const PendingDrag drag = std::move(*pendingDrag);
    pendingDrag.reset();
    record(drag.commandId, drag.before);
}

// Only the first edit of a drag captures anything. A drag from 5000 over 5100 to 5200, all within
// range, is stored as one step from 5000 to 5200. Call it before changing the value.
void WhiteBalanceController::startDrag(int commandId) {
    if (!pendingDrag) pendingDrag = PendingDrag{commandId, captureState()};
}

void WhiteBalanceController::setTemperature(int value) {
    // Comes before the comparison, so even an edit that changes nothing leaves a drag for
    // storeHistoryCommand to find.
    startDrag(ui::history::HistoryCommandController::WHITE_BALANCE_TEMPERATURE);
    const int kelvin = clampTemperature(value);
    if (kelvin == temperature) return;
    temperature = kelvin;
    Q_EMIT temperatureChanged();
    // A temperature set by hand replaces the picked colour, which getData then no longer includes.
    pickedColor.reset();
    startEditTimer();
}

int WhiteBalanceController::getColorPickerRadius() const { return colorPickerRadius; }

// Starts no edit timer: the radius matters only to the next colour pick, so the change causes no
// dataChanged.
void WhiteBalanceController::setColorPickerRadius(int value) {
    startDrag(ui::history::HistoryCommandController::WHITE_BALANCE_RADIUS);
    const int radius = clampRadius(value);
    if (radius == colorPickerRadius) return;
    colorPickerRadius = radius;
    Q_EMIT colorPickerRadiusChanged();
}

int WhiteBalanceController::temperatureScale() const { return temperatureToScale(temperature); }

void WhiteBalanceController::setTemperatureScale(int scale) {
    // Going through setTemperature gives the scale the same clamping, drag and timer.
    setTemperature(scaleToTemperature(scale));
}

bool WhiteBalanceController::isEnabled() const { return enabled; }

// Captures the state before the change and records at once, since a switch has no drag.
void WhiteBalanceController::setEnabled(bool value) {
    const Qel::Dictionary before = captureState();
    if (value == enabled) return;
    enabled = value;
    Q_EMIT enabledChanged();
    record(ui::history::HistoryCommandController::WHITE_BALANCE_ENABLED, before);
    startEditTimer();
}

void WhiteBalanceController::applyColor(const QPointF& point) {
    const QPointF global = navigator.getGlobalPoint(point);
    // The casts cut off the fraction: 12.9 becomes 12.
    const Qel::VecBase2D_T<int, Qel::Details::PointTag> imagePoint{static_cast<int>(global.x()),
                                                                   static_cast<int>(global.y())};
    // The colour arrives through a callback that may outlive this object; the QPointer turns null
    // when the object is destroyed, where a captured `this` would dangle.
    QPointer<WhiteBalanceController> self(this);
    engine->getColor(imagePoint, static_cast<float>(colorPickerRadius),
                     kav::plugin::logic::ProcessingTargets::Input, [self](Qel::Color color) {
                         if (!self) {
                             qDebug() << "A picked white-balance colour arrived after its "
                                         "controller was gone; dropped";
                             return;
                         }
                         self->takePickedColor(color);
                     });
}

// The temperature stays as it was, so getData carries both it and the colour from here on.
void WhiteBalanceController::takePickedColor(const Qel::Color& color) {
    const Qel::Dictionary before = captureState();
    pickedColor = color;
    record(ui::history::HistoryCommandController::WHITE_BALANCE_APPLY, before);
    startEditTimer();
}

// Yields an empty dictionary when no filter controller is set or it is already gone.
Qel::Dictionary WhiteBalanceController::captureState() const {
    const auto controller = filterController.lock();
    return controller ? controller->getCorrections(true) : Qel::Dictionary();
}

// Captures the state after the edit itself, so call it only once the fields hold their new values.
void WhiteBalanceController::record(int commandId, const Qel::Dictionary& before) {
    history->addHistoryCommand(new ui::history::WhiteBalanceHistoryCommand(
        static_cast<ui::history::HistoryCommandController::CommandID>(commandId), captureState(),
        before, filterController, *history));
}

// A running timer is not restarted, so a long drag still sends updates: edits at 0, 20 and 40 ms
// share the dataChanged at about 50 ms, and one at 60 ms leads to the next at about 110 ms.
void WhiteBalanceController::startEditTimer() {
    if (!editTimer.isActive()) editTimer.start();
}

}  // namespace ui::filter
