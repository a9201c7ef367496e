/*
 * Holds the dropper and picker state that QML binds to, and answers two colour questions about a
 * point. The rendered colour comes from the processing engine through a callback, while the input
 * colour comes straight from the image container and is turned into corrections at once. The two
 * use different coordinates, full-size pixels for the first and normalised ones for the second.
 */
#include "filter/colorPicker/ColorPickerController.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "image/ColorConversion.h"
#include "qelcorrectionengine/Catalogue.h"

namespace ui::colorPicker {

ColorPickerController::ColorPickerController(
    const std::shared_ptr<kav::plugin::logic::IProcessingEngine>& engine,
    const std::shared_ptr<kav::plugin::logic::IImageContainer>& container, QObject* parent)
    : QObject(parent), engine(engine), container(container) {}

void ColorPickerController::registerProperties(QQmlApplicationEngine& qmlEngine,
                                               const QString& name) {
    // The QML context does not take ownership of a context property, so this object has to outlive
    // its use by the engine.
    qmlEngine.rootContext()->setContextProperty(name, this);
}

void ColorPickerController::changeColorDropperMode(ColorDropperMode newMode) {
    if (newMode == mode) return;
    mode = newMode;
    Q_EMIT colorDropperModeChanged();
}

ColorPickerController::ColorDropperMode ColorPickerController::colorDropperMode() const {
    return mode;
}

bool ColorPickerController::isColorPickerEnabled() const { return colorPickerEnabled; }

void ColorPickerController::setIsColorPickerEnabled(bool enabled) {
    // Writing the current value emits nothing, which keeps a QML binding that writes back what it
    // reads from looping.
    if (enabled == colorPickerEnabled) return;
    colorPickerEnabled = enabled;
    Q_EMIT isColorPickerEnabledChanged();
}

void ColorPickerController::getPixelColorByCoordinate(
    const QPointF& point, const std::function<void(const QColor&)>& callback) const {
    // The cast drops the fraction, so 10.7 falls in pixel 10, the pixel that contains the point.
    const Qel::VecBase2D_T<int, Qel::Details::PointTag> pixel{static_cast<int>(point.x()),
                                                              static_cast<int>(point.y())};
    // The lambda holds its own copy of the callback, because the request can still be pending when
    // this method has returned and the caller's reference is gone.
    engine->getColor(
        pixel, 0.0F, kav::plugin::logic::ProcessingTargets::Output,
        [callback](Qel::Color color) { callback(ui::common::color::convertToQColor(color)); });
}

Qel::Dictionary ColorPickerController::getCorrectionsToConvertColor(const QPointF& point,
                                                                    const QColor& target) const {
    unsigned int pixelCount = 0;
    const Qel::Color picked = container->getInputColorAtPoint(
        static_cast<float>(point.x()), static_cast<float>(point.y()), 0.0F, pixelCount);
    // The count is filled in by the container call above; zero means no pixel was read. The
    // warning does not stop the conversion, which goes on with the colour returned.
    if (pixelCount == 0) qWarning("Provided contol point position is outside the image!");
    return Qel::ConvertPalvexColorPickerParameter(picked,
                                                  ui::common::color::convertToQelColor(target));
}

}  // namespace ui::colorPicker
