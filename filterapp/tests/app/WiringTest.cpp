// The application object's wiring with the real controllers, in process on Qt's offscreen
// platform: what happens around a load (the signals blocked and freed, the zoom given the
// image, the preset applied before forgotten), which output renders feed which histogram, the
// luminance overlay's refresh, a failed load, and the enumeration types that invokables and
// properties spell.
//
// Arguments: <quillon|palvex>, then QtTest's own.

#include <QMetaType>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "ProgramRun.h"
#include "TestHome.h"
#include "WindowDriver.h"
#include "app/UiController.h"
#include "common/ApplicationConfiguration.h"
#include "filter/KavCorrectionController.h"
#include "history/HistoryCommandController.h"
#include "image/ImageContainerUIController.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "preset/PresetsController.h"
#include "preset/PresetsModel.h"
#include "window/PopupController.h"
#include "window/ProgressBarPopupController.h"

namespace {

using kavtest::window::evaluate;
using kavtest::window::published;
using ui::common::ApplicationConfiguration;

}  // namespace

class WiringTest : public QObject {
    Q_OBJECT
public:
    WiringTest(ui::UiController& application, const kavtest::TestHome& home)
        : application(application), home(home) {}

private:
    ui::UiController& application;
    const kavtest::TestHome& home;

    static ui::image::ImageContainerUIController* container() {
        return published<ui::image::ImageContainerUIController>("ImageContainer");
    }
    static KavCorrectionController* filter() {
        return published<KavCorrectionController>("FilterParametersControl");
    }
    static ui::window::ProgressBarPopupController* progressPopup() {
        return published<ui::window::ProgressBarPopupController>("ProgressBarPopupController");
    }
    static QAbstractItemModel* histogram(const char* name) {
        return published<QAbstractItemModel>(name);
    }
    static ui::history::HistoryCommandController* history() {
        return published<ui::history::HistoryCommandController>("HistoryCommandController");
    }
    // A slider model of the filter, whose signals follow the filter controller's blocking.
    static QObject* sliderModel() {
        return published<QObject>(ApplicationConfiguration::get().type() ==
                                          ApplicationConfiguration::Palvex
                                      ? "FilterParametersModelPalvexParams"
                                      : "FilterParametersModelToning");
    }

    // Opens `file` and waits until its load is over and its first output render has arrived.
    static void load(const QString& file, QSignalSpy& dynamicUpdates) {
        QSignalSpy preprocessed(container(),
                                &ui::image::ImageContainerUIController::imagePreprocessed);
        QSignalSpy popupShown(progressPopup(),
                              &ui::window::ProgressBarPopupController::visibleChanged);
        const int before = dynamicUpdates.count();
        container()->setFilesPath({QUrl::fromLocalFile(file)});
        QTRY_COMPARE_WITH_TIMEOUT(preprocessed.count(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(dynamicUpdates.count() > before, 60000);
        // The modal progress popup came with the load and went with its end.
        QVERIFY(!popupShown.isEmpty());
        QCOMPARE(popupShown.first().first().toBool(), true);
        QVERIFY(!progressPopup()->visible());
        QCOMPARE(popupShown.last().first().toBool(), false);
    }

    // Lets every queued render arrive: the popup hides once a render has ended.
    static void settle() {
        QTest::qWait(300);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void enumerationTypesUnderTheirSpelledNames() {
        for (const char* name :
             {"ui::history::HistoryCommandController::CommandID", "ZoomLevel",
              "ui::image::ZoomUIController::ZoomLevel", "PresetMask", "ui::preset::PresetMask",
              "Preset::Type", "ui::preset::Preset::Type"})
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
        QCOMPARE(QMetaType::type("ZoomLevel"),
                 QMetaType::type("ui::image::ZoomUIController::ZoomLevel"));
    }

    // The first output render after a load feeds both histograms, the next one only the
    // dynamic histogram; a second load feeds the curve's histogram again.
    void firstRenderOfEachLoadFeedsTheCurvesHistogram() {
        QSignalSpy lac(histogram("LACHistogramModel"), &QAbstractItemModel::dataChanged);
        QSignalSpy dynamic(histogram("DynamicHistogramModel"), &QAbstractItemModel::dataChanged);
        load(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), dynamic);
        settle();
        QCOMPARE(lac.count(), 1);
        const int afterLoad = dynamic.count();

        filter()->updateEngineParameters(std::make_shared<Qel::Progress>());
        QTRY_VERIFY_WITH_TIMEOUT(dynamic.count() > afterLoad, 30000);
        settle();
        QCOMPARE(lac.count(), 1);

        load(QStringLiteral(KAV_SAMPLES_DIR "/chelsea.jpg"), dynamic);
        settle();
        QCOMPARE(lac.count(), 2);
    }

    // Switching the luminance overlay on and off refreshes the preview's output and asks for
    // one navigator image each time, at once and without a render.
    void luminanceToggleRefreshesPreviewAndNavigatorOnce() {
        auto* luminance = published<ui::luminance::LuminanceController>("LuminanceController");
        auto* navigator = published<ui::image::NavigatorUIController>("NavigatorController");
        QSignalSpy outputs(published<QObject>("PreviewZoneController"),
                           SIGNAL(outputImageUpdated()));
        QSignalSpy backgrounds(navigator, &ui::image::NavigatorUIController::backgroundImageReady);
        for (const bool on : {true, false}) {
            const int before = outputs.count();
            const int backgroundsBefore = backgrounds.count();
            luminance->activateLuminance(0, on);
            QCOMPARE(outputs.count(), before + 1);
            QTRY_COMPARE_WITH_TIMEOUT(backgrounds.count(), backgroundsBefore + 1, 30000);
        }
        settle();
        QCOMPARE(outputs.count(), 2);
    }

    // Before a load: the filter back at its defaults without a render, the history's and the
    // filter's signals blocked; after the load's previews, both free again.
    void preparingBlocksAndPreprocessingUnblocks() {
        QVERIFY(evaluate(QStringLiteral("ImageContainer.imageLoaded")).toBool());
        QSignalSpy outputs(published<QObject>("PreviewZoneController"),
                           SIGNAL(outputImageUpdated()));
        const bool palvex =
            ApplicationConfiguration::get().type() == ApplicationConfiguration::Palvex;
        filter()->setValue(palvex ? 0 : 1, palvex ? 30 : 64,
                           palvex ? QStringLiteral("PalvexParams") : QStringLiteral("Toning"));
        QTRY_VERIFY_WITH_TIMEOUT(outputs.count() > 0, 30000);
        settle();
        const Qel::Dictionary edited = filter()->getCorrections(true);
        outputs.clear();

        application.prepareForImageLoading();
        QVERIFY(history()->signalsBlocked());
        QVERIFY(sliderModel()->signalsBlocked());
        const Qel::Dictionary reset = filter()->getCorrections(true);
        QVERIFY(!(reset == edited));
        settle();
        QCOMPARE(outputs.count(), 0);

        application.handleImagePreprocessed();
        QVERIFY(!history()->signalsBlocked());
        QVERIFY(!sliderModel()->signalsBlocked());
        QVERIFY(filter()->getCorrections(true) == reset);
    }

    // A new image has no preset applied yet: the preset applied to the last image, chosen again
    // as soon as the next one shows and before its previews are ready, is asked about instead
    // of being taken as already applied and ignored.
    void theLastImagesPresetIsAskedAboutForTheNext() {
        auto* presets = published<ui::preset::PresetsController>("PresetsController");
        auto* model = published<ui::preset::PresetsModel>("PresetsModel");
        QVERIFY(presets && model);
        const QString name = model->getItem(0).value(QStringLiteral("preset_name")).toString();
        QVERIFY(!name.isEmpty());
        // The popups are answered through their controller: this test's program links the
        // widgets, under which QtTest's mouse clicks take the application for a QApplication.
        auto& popups = ui::window::PopupController::instance();
        // The notices of the earlier cases' loads first.
        while (!popups.isQueueEmpty())
            popups.close(false, ui::window::PopupController::CLOSE_BUTTON);
        presets->applyPreset(name);
        QVERIFY(evaluate(QStringLiteral("PopupController.visible")).toBool());
        popups.close(false, ui::window::PopupController::DEFAULT_OK_BUTTON);
        QCOMPARE(presets->getCurrentPresetIndex(), model->getIndexForPresetName(name));

        application.prepareForImageLoading();
        QCOMPARE(presets->getCurrentPresetIndex(), -1);
        presets->applyPreset(name);
        QVERIFY(evaluate(QStringLiteral("PopupController.visible")).toBool());
        popups.close(false, ui::window::PopupController::CANCEL_BUTTON);  // "No"
        QVERIFY(popups.isQueueEmpty());
        application.handleImagePreprocessed();
    }

    // The zoom gets the size after the EXIF rotation.
    void loadedImageGivesTheZoomItsRotatedSize() {
        const QString rotated = QString::fromStdString(home.path("rotated.jpg").string());
        QFile::remove(rotated);
        QVERIFY(QFile::copy(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"), rotated));
        kavtest::runTool("exiftool -q -overwrite_original -n -Orientation=6 '" +
                         rotated.toStdString() + "'");
        QSignalSpy dynamic(histogram("DynamicHistogramModel"), &QAbstractItemModel::dataChanged);
        load(rotated, dynamic);
        auto* zoom = published<ui::image::ZoomUIController>("ZoomController");
        QCOMPARE(zoom->originalImageSize(), QSize(400, 600));
    }

    // A load that brings no image sends no imagePreprocessed; its failure frees the signals
    // that its start blocked all the same, so the panels go on reacting.
    void failedLoadUnblocks() {
        // A JPEG cut short in its image data: its header is whole (the file is long enough for
        // what it claims), so it is opened, but its picture cannot be decoded.
        const QString broken = QString::fromStdString(home.path("broken.jpg").string());
        QFile whole(QStringLiteral(KAV_SAMPLES_DIR "/coffee.jpg"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.read(whole.size() / 2));
        file.close();
        QSignalSpy started(container(), &ui::image::ImageContainerUIController::aboutToLoadImage);
        QSignalSpy failed(container(), &ui::image::ImageContainerUIController::imageLoadFailed);
        QSignalSpy preprocessed(container(),
                                &ui::image::ImageContainerUIController::imagePreprocessed);
        QSignalSpy popupShown(progressPopup(),
                              &ui::window::ProgressBarPopupController::visibleChanged);
        container()->setFilesPath({QUrl::fromLocalFile(broken)});
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(preprocessed.count(), 0);
        // The progress popup came with the load and is gone.
        QVERIFY(!popupShown.isEmpty());
        QCOMPARE(popupShown.first().first().toBool(), true);
        QVERIFY(!progressPopup()->visible());
        QVERIFY(!history()->signalsBlocked());
        QVERIFY(!sliderModel()->signalsBlocked());
    }
};

int main(int argc, char** argv) {
    bool palvex = false;
    const QStringList testArguments = kavtest::window::testArguments(argc, argv, palvex);
    kavtest::TestHome home;
    return kavtest::window::runInApplication(palvex, {QStringLiteral("filterapp")},
                                             [&](ui::UiController& application) {
                                                 WiringTest test(application, home);
                                                 return QTest::qExec(&test, testArguments);
                                             });
}

#include "WiringTest.moc"
