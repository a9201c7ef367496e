#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <functional>
#include <memory>

#include "logic/IImageContainer.h"
#include "logic/IProcessingEngine.h"
#include "qelframework/Dictionary.h"

class QQmlApplicationEngine;

namespace ui::colorPicker {

// The colour dropper of the preview and the colour field of control points: the dropper mode that
// tells the preview what a click does, the flag QML sets while its colour-picker box is open, the
// colour under a point of the rendered image, and the control-point corrections that turn the
// input image's colour at a point into a chosen one. GUI thread only.
class ColorPickerController : public QObject {
    Q_OBJECT
    Q_PROPERTY(ui::colorPicker::ColorPickerController::ColorDropperMode colorDropperMode READ
                   colorDropperMode NOTIFY colorDropperModeChanged)
    Q_PROPERTY(bool isColorPickerEnabled READ isColorPickerEnabled WRITE setIsColorPickerEnabled
                   NOTIFY isColorPickerEnabledChanged)
public:
    enum ColorDropperMode { Disabled = 0, ControlPoint = 1, WhiteBalance = 2 };
    Q_ENUM(ColorDropperMode)

    ColorPickerController(const std::shared_ptr<kav::plugin::logic::IProcessingEngine>& engine,
                          const std::shared_ptr<kav::plugin::logic::IImageContainer>& container,
                          QObject* parent = nullptr);

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    // Emits colorDropperModeChanged only when the mode changes.
    Q_INVOKABLE void changeColorDropperMode(
        ui::colorPicker::ColorPickerController::ColorDropperMode mode);

    ColorDropperMode colorDropperMode() const;
    bool isColorPickerEnabled() const;
    void setIsColorPickerEnabled(bool enabled);

    // Asks the engine for the colour of the rendered image under `point` (full-size image pixels)
    // and returns at once; `callback` runs later on the GUI thread with the colour, or never when
    // the engine has none. Whatever the callback refers to must outlive the request, or be
    // checked by it.
    void getPixelColorByCoordinate(const QPointF& point,
                                   const std::function<void(const QColor&)>& callback) const;
    // The control-point corrections that turn the input image's colour at `point` (normalised
    // image coordinates) into `target`. A point outside the image is warned about and read as
    // black.
    Qel::Dictionary getCorrectionsToConvertColor(const QPointF& point, const QColor& target) const;

Q_SIGNALS:
    void colorDropperModeChanged();
    void isColorPickerEnabledChanged();

private:
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    std::shared_ptr<kav::plugin::logic::IImageContainer> container;
    ColorDropperMode mode = Disabled;
    bool colorPickerEnabled = false;
};

}  // namespace ui::colorPicker
