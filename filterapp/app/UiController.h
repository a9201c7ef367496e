#pragma once

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <boost/signals2/connection.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/PoolWork.h"
#include "app/TranslationController.h"
#include "common/UIContext.h"
#include "logic/IKavPlugin.h"
#include "settings/BackgroundColorManager.h"
#include "window/KeySequenceText.h"
#include "window/RightPanelFocusController.h"
#include "window/ScalingProvider.h"
#include "window/ScreenChangedWatcher.h"

class KavCorrectionController;
class QCommandLineParser;
class QQmlApplicationEngine;
class QSettings;
class QTimer;

namespace kav::preset::mask {
class MaskPresetManager;
}
namespace ui::colorPicker {
class ColorPickerController;
}
namespace ui::common {
class GlobalEventNotifier;
class HostApplicationControl;
class MixpanelEventSender;
}  // namespace ui::common
namespace ui::filter {
class LastEditUIController;
}
namespace ui::history {
class HistoryCommandController;
}
namespace ui::image {
class ClippingColorsUIController;
class ImageContainerUIController;
class ImageOptions;
class ImagePreviewZoneController;
class NavigatorUIController;
class SubImageUIController;
class SaveAsGuard;
class UnsavedEditsGuard;
class ZoomUIController;
}  // namespace ui::image
namespace ui::luminance {
class LuminanceController;
}
namespace ui::preset {
class PresetsController;
}
namespace ui::settings {
class Settings;
}
namespace ui::window {
class ProgressBarPopupController;
}
namespace ui::uitest {
class UiTestServer;
}

namespace ui {

class PasteRun;

// The application object: owns everything the user interface consists of, builds every feature
// controller from the processing facade, publishes them to QML, wires them, loads the main QML
// file and starts the run mode that the command line asks for (an ordinary run with a window,
// the batch "paste" run, or the host plug-in run), with the UI-test server when asked for
// ("test"). The event loop's exit status is the program's, one of ui::RunStatus.
class UiController : public QGuiApplication {
    Q_OBJECT
public:
    // Throws ui::commandline::CommandLineError for a command line that cannot be parsed and
    // std::runtime_error for an application configuration without a valid filter.
    UiController(int& argc, char** argv, QSettings& store);
    ~UiController() override;
    UiController(const UiController&) = delete;
    UiController& operator=(const UiController&) = delete;

    // Publishes the types that the QML files name; process-wide, done once before QML loads.
    static void registerQmlTypes();

    // Every event goes to the global event notifier before its normal delivery.
    bool notify(QObject* receiver, QEvent* event) override;

public Q_SLOTS:
    // Before a load: the image-loaded flag clear, the view and the filter reset without a
    // render, the history's and the filter's signals blocked until the load is over.
    void prepareForImageLoading();
    // After the image data arrived: the zoom, the loupe and the presets learn its size.
    void processImageDataLoaded();
    // After the load's previews are ready: the signals unblocked and the engine set up.
    void handleImagePreprocessed();

protected:
    // Collects the files that the platform asks to open and hands them over 500 ms after the
    // last one of a burst.
    bool event(QEvent* event) override;

private:
    // Installs the translators into the application as soon as it exists.
    class TranslationInstaller {
    public:
        explicit TranslationInstaller(TranslationController& translator);
    };

    std::unique_ptr<QCommandLineParser> parseCmdArgs();
    void processCmdLineArgs(const QCommandLineParser& parser, bool showUI);
    void handlePasteCommand(const QUrl& input, const QUrl& params, const QUrl& outputUrl);
    void runPhotoshopClient(const std::string& target, bool showUI);
    void loadHostImage(bool showUI);
    void registerQMLProperties();
    void setupSignalConnectionsForUIControllers();
    // The end of a load that brought no image: what handleImagePreprocessed unblocks, without
    // the engine's set-up for a new image.
    void unblockAfterLoad();
    // The processing side's reports, on the GUI thread.
    void handleLoadFinished(const std::string& record);
    void handleProcessingFinished(kav::plugin::logic::ProcessingResults results);
    void handleOverlayChanged();
    // Whether the host run has linked the program to a host plug-in.
    bool hostLinked() const;
    void runStartUpWork(bool showUI);
    void handOverOpenedFiles();
    // Starts the UI-test server; when its port is taken, says so and ends the run with 1.
    void runningSpix();

    // The event notifier once it exists: events arrive while the members are still being built
    // (the translator's installation sends one) and while they go, also after a constructor
    // that threw.
    QPointer<common::GlobalEventNotifier> notifiedOfEvents;
    TranslationController translator;
    TranslationInstaller translationInstaller;
    UIContext context;
    PoolWork poolWork;
    std::shared_ptr<kav::plugin::logic::IKavPlugin> facade;
    std::shared_ptr<QQmlApplicationEngine> qmlEngine;
    std::shared_ptr<KavCorrectionController> filterController;
    // Only with "test"; stopped before anything it reaches goes.
    std::unique_ptr<uitest::UiTestServer> testServer;
    std::shared_ptr<window::ProgressBarPopupController> progressPopup;
    std::unique_ptr<image::ZoomUIController> zoomUI;
    std::unique_ptr<image::ClippingColorsUIController> clippingColorsUI;
    std::unique_ptr<image::ImagePreviewZoneController> previewZone;
    std::unique_ptr<image::NavigatorUIController> navigatorUI;
    std::unique_ptr<image::SubImageUIController> loupeUI;
    std::unique_ptr<image::ImageOptions> imageOptions;
    std::unique_ptr<luminance::LuminanceController> luminance;
    std::shared_ptr<image::ImageContainerUIController> imageContainerUI;
    // Asks before unsaved edits are dropped by opening other files or ending the program.
    std::unique_ptr<image::UnsavedEditsGuard> unsavedEditsGuard;
    // Asks before the program's own save dialog writes over a file.
    std::unique_ptr<image::SaveAsGuard> saveAsGuard;
    std::unique_ptr<kav::preset::mask::MaskPresetManager> maskPresetManager;
    common::BackgroundColorManager backgroundColors;
    QSettings& settingsStore;
    std::unique_ptr<settings::Settings> settingsFacade;
    window::ScreenChangedWatcher screenWatcher;
    window::ScalingProvider scaling;
    window::RightPanelFocusController rightPanelFocus;
    // The texts of the keys that the menus show.
    window::KeySequenceText keySequenceText;
    std::unique_ptr<common::GlobalEventNotifier> eventNotifier;
    std::atomic<bool> imageLoaded{false};
    std::unique_ptr<common::HostApplicationControl> hostControl;
    std::unique_ptr<colorPicker::ColorPickerController> colorPicker;
    std::shared_ptr<history::HistoryCommandController> history;
    std::shared_ptr<common::MixpanelEventSender> usageSender;
    std::shared_ptr<preset::PresetsController> presets;
    std::shared_ptr<filter::LastEditUIController> lastEditUI;
    QList<QUrl> pendingOpenedFiles;
    QTimer* fileOpenTimer = nullptr;
    // The processing side's signals to the handlers above; cut first at shutdown, when a load
    // that is still running ends while the controllers go.
    std::vector<boost::signals2::scoped_connection> processingConnections;
    // Deletes itself once its work is done.
    QPointer<QThread> startUpThread;
    // Only in the batch paste run.
    std::unique_ptr<PasteRun> pasteRun;
};

}  // namespace ui
