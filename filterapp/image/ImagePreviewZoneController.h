#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

#include "settings/SettingsPropertyController.h"

class QQmlApplicationEngine;
class QSettings;

namespace ui::image {

// The preview mode (input, output, split, side by side), the "previewModeSetting" choice of the
// settings window, and the signals that tell the QML preview a new input or output image can be
// fetched.
class ImagePreviewZoneController : public QObject {
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(ui::settings::SettingsPropertyController* controller READ getController NOTIFY
                   controllerChanged)
public:
    enum class Mode {
        INPUT = 0,
        OUTPUT = 1,
        SPLIT_HORIZONTAL = 2,
        SPLIT_VERTICAL = 3,
        SIDE_BY_SIDE_HORIZONTAL = 4,
        SIDE_BY_SIDE_VERTICAL = 5
    };
    Q_ENUM(Mode)

    explicit ImagePreviewZoneController(QSettings& settings, QObject* parent = nullptr);
    ~ImagePreviewZoneController() override;

    void registerProperties(QQmlApplicationEngine& engine, const QString& name);

    Mode mode() const;
    // A different mode becomes current and is announced; modes outside the enumeration are
    // ignored with a warning.
    void setMode(ui::image::ImagePreviewZoneController::Mode mode);
    ui::settings::SettingsPropertyController* getController() const;

public Q_SLOTS:
    void settingConfirmed(int index, QVariant value);

Q_SIGNALS:
    void modeChanged(ui::image::ImagePreviewZoneController::Mode mode);
    void inputImageUpdated();
    void outputImageUpdated();
    void controllerChanged();

private:
    Mode currentMode = Mode::OUTPUT;
    std::unique_ptr<ui::settings::SettingsPropertyController> settingsController;
};

}  // namespace ui::image
