#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include "logic/IImageContainer.h"
#include "settings/SettingsPropertyController.h"

class QQmlEngine;

namespace ui::image {

// The user's choices for written images: the JPEG quality in percent, the TIFF compression and
// the TIFF layout. Each is kept in the settings store and takes part in the settings window's
// confirm, cancel and reset cycle; a TIFF choice counts for saving once it is confirmed, the JPEG
// quality as soon as it changes.
class ImageOptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(ui::settings::SettingsPropertyController* tiffCompression READ
                   tiffCompressionController NOTIFY tiffCompressionControllerChanged)
    Q_PROPERTY(ui::settings::SettingsPropertyController* tiffType READ tiffTypeController NOTIFY
                   tiffTypeControllerChanged)
    Q_PROPERTY(unsigned int jpegQualityPercentValue READ jpegQualityPercentValue WRITE
                   setJpegQualityPercentValue NOTIFY jpegQualityPercentValueChanged)
public:
    explicit ImageOptions(QSettings& settings);
    ~ImageOptions() override;

    void registerProperties(QQmlEngine& engine, const QString& name);

    unsigned int jpegQualityPercentValue() const;
    // Values above 100 count as 100.
    void setJpegQualityPercentValue(unsigned int quality);

    // Takes the stored "JpegQuality" as the confirmed quality (a stored value above 100 is used
    // as 100); nothing is stored: nothing changes.
    void restoreJpegQualitySetting();
    void saveJpegQualitySetting() const;
    void confirmJpegQuality();
    // Returns to the confirmed quality.
    void rollbackJpegQualitySetting();
    // Returns to 80; the confirmed quality stays.
    void resetJpegQualitySetting();

    ui::settings::SettingsPropertyController* tiffCompressionController() const;
    ui::settings::SettingsPropertyController* tiffTypeController() const;

    // The confirmed TIFF choices and the current JPEG quality; the options never come from the
    // source files.
    kav::plugin::logic::IImageContainer::SaveOptions prepareSaveOptions() const;

Q_SIGNALS:
    void jpegQualityPercentValueChanged(int jpegQualityPercentValue);
    // Declared for QML; the controllers never change.
    void tiffCompressionControllerChanged();
    void tiffTypeControllerChanged();

private Q_SLOTS:
    void tiffCompressionSettingConfirmed(int index, const QVariant& value);
    void tiffTypeSettingConfirmed(int index, const QVariant& value);

private:
    void setQuality(unsigned int quality);

    QSettings& settings;
    ui::settings::SettingsPropertyController* compressionController;
    ui::settings::SettingsPropertyController* layoutController;
    int tiffCompression = 0;
    int tiffLayout = 0;
    unsigned int jpegQuality;
    unsigned int confirmedJpegQuality;
};

}  // namespace ui::image
