/*
 * Holds the JPEG quality and two TIFF choices that image saving reads through prepareSaveOptions.
 * The TIFF choices live in settings controllers, and their confirmation signals copy the chosen
 * value into plain integers here. The JPEG quality has no such controller: changes pass through
 * setQuality, while a second field remembers the value a rollback returns to. Saving to the store
 * and confirming are separate calls, so a caller that wants both must make both.
 */
#include "image/ImageOptions.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>

#include "settings/SettingsPropertyController.h"
#include "settings/SettingsPropertyModel.h"

namespace ui::image {

namespace {

// Every save the user starts passes the quality in use.
constexpr unsigned int kDefaultJpegQuality =
    kav::plugin::logic::IImageContainer::kDefaultJpegQuality;
constexpr unsigned int kMaximumJpegQuality = 100;
const QString kJpegQualityKey = QStringLiteral("JpegQuality");

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls back to
// the source text.
QString translated(const char* text) {
    return QCoreApplication::translate("ui::image::ImageOptions", text);
}

// A choice of two rows, stored as the row index under `key`, default row 0, resettable.
ui::settings::SettingsPropertyController* twoRowChoice(QSettings& settings, const QString& key,
                                                       const char* first, const char* second,
                                                       QObject* parent) {
    // Row and value are the same number, so the value handed to the confirmation slots can be used
    // directly as the option.
    auto* model = new ui::settings::SettingsPropertyModel(
        {{translated(first), QVariant(0)}, {translated(second), QVariant(1)}});
    return new ui::settings::SettingsPropertyController(settings, model, 0, key, true, parent);
}

}  // namespace

// The member settings is declared before the controllers and so is initialised first; twoRowChoice
// already uses it in this list.
ImageOptions::ImageOptions(QSettings& settingsStore)
    : settings(settingsStore),
      compressionController(
          twoRowChoice(settings, QStringLiteral("TiffCompression"),
                       QT_TRANSLATE_NOOP("ui::image::ImageOptions", "No Compression"),
                       QT_TRANSLATE_NOOP("ui::image::ImageOptions", "LZW"), this)),
      layoutController(twoRowChoice(settings, QStringLiteral("TiffSaveType"),
                                    QT_TRANSLATE_NOOP("ui::image::ImageOptions", "Strips"),
                                    QT_TRANSLATE_NOOP("ui::image::ImageOptions", "Tiles"), this)),
      jpegQuality(kDefaultJpegQuality),
      confirmedJpegQuality(kDefaultJpegQuality) {
    connect(compressionController, &ui::settings::SettingsPropertyController::currentIndexConfirmed,
            this, &ImageOptions::tiffCompressionSettingConfirmed);
    connect(layoutController, &ui::settings::SettingsPropertyController::currentIndexConfirmed,
            this, &ImageOptions::tiffTypeSettingConfirmed);
}

ImageOptions::~ImageOptions() = default;

void ImageOptions::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
}

unsigned int ImageOptions::jpegQualityPercentValue() const { return jpegQuality; }

void ImageOptions::setJpegQualityPercentValue(unsigned int quality) { setQuality(quality); }

// Clamping comes before the comparison: with 100 in use, a request for 150 becomes 100 and returns
// without a signal.
void ImageOptions::setQuality(unsigned int quality) {
    quality = std::min(quality, kMaximumJpegQuality);
    if (quality == jpegQuality) return;
    jpegQuality = quality;
    Q_EMIT jpegQualityPercentValueChanged(static_cast<int>(jpegQuality));
}

void ImageOptions::restoreJpegQualitySetting() {
    // The default -1 marks a missing key, so a stored 0 still counts as a quality.
    const int stored = settings.value(kJpegQualityKey, -1).toInt();
    if (stored < 0) return;
    // The confirmed value is kept unclamped: a stored 150 leaves 150 here and 100 in use, and a
    // later rollback is clamped to 100 again.
    confirmedJpegQuality = static_cast<unsigned int>(stored);
    setQuality(confirmedJpegQuality);
}

// Writes the quality in use, confirmed or not, and leaves the rollback value alone.
void ImageOptions::saveJpegQualitySetting() const {
    settings.setValue(kJpegQualityKey, jpegQuality);
}

void ImageOptions::confirmJpegQuality() { confirmedJpegQuality = jpegQuality; }

void ImageOptions::rollbackJpegQualitySetting() { setQuality(confirmedJpegQuality); }

void ImageOptions::resetJpegQualitySetting() { setQuality(kDefaultJpegQuality); }

ui::settings::SettingsPropertyController* ImageOptions::tiffCompressionController() const {
    return compressionController;
}

ui::settings::SettingsPropertyController* ImageOptions::tiffTypeController() const {
    return layoutController;
}

kav::plugin::logic::IImageContainer::SaveOptions ImageOptions::prepareSaveOptions() const {
    kav::plugin::logic::IImageContainer::SaveOptions options;
    options.tiffCompression = tiffCompression;
    options.tiffLayout = tiffLayout;
    options.jpegQuality = jpegQuality;
    options.optionsFromExif = false;
    return options;
}

// The value decides, not the row index; one that does not convert to a number keeps the previous
// compression.
void ImageOptions::tiffCompressionSettingConfirmed(int, const QVariant& value) {
    bool converted = false;
    const int compression = value.toInt(&converted);
    if (converted) tiffCompression = compression;
}

void ImageOptions::tiffTypeSettingConfirmed(int, const QVariant& value) {
    bool converted = false;
    const int layout = value.toInt(&converted);
    if (converted) tiffLayout = layout;
}

}  // namespace ui::image
