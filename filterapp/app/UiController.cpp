/*
 * Builds the application object, joins the processing engine, the controllers and the QML
 * interface, and decides from the command line whether the run pastes, serves a host plug-in or
 * opens files. The constructor's order matters: controllers first, then QML types, properties and
 * connections, then the root QML file, and only then the command line's work. Around each image
 * load some controllers are reset and their signals blocked, and the end of the load, good or bad,
 * frees them again. A host image is loaded on the thread pool, which goes back to the GUI thread
 * for the history and the filter. The destructor shuts out callers and waits for background work
 * before the objects they use go.
 */
#include "app/UiController.h"

#include <spdlog/spdlog.h>

#include <QCommandLineParser>
#include <QFileOpenEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QtQml>
#include <cstdio>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "app/PasteRun.h"
#include "app/QmlIncubation.h"
#include "app/Settings.h"
#include "common/ApplicationConfiguration.h"
#include "common/UICommon.h"
#include "curve/CurveQuickItem.h"
#include "curve/LACController.h"
#include "filter/KavCorrectionController.h"
#include "filter/LastEditUIController.h"
#include "filter/colorPicker/ColorPickerController.h"
#include "filter/controlPoint/ControlPoint.h"
#include "filter/controlPoint/ControlPointClicks.h"
#include "histogram/HistogramQuickItem.h"
#include "history/HistoryCommandController.h"
#include "host/HostApplicationControl.h"
#include "image/AsyncPixmapProvider.h"
#include "image/ClippingColorsUIController.h"
#include "image/EventFilter.h"
#include "image/GlobalEventNotifier.h"
#include "image/ImageContainerUIController.h"
#include "image/ImageOptions.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"
#include "image/NavigatorUIController.h"
#include "image/PixmapImageProvider.h"
#include "image/RingMouseArea.h"
#include "image/SaveAsGuard.h"
#include "image/SubImageUIController.h"
#include "image/UnsavedEditsGuard.h"
#include "image/ZoomUIController.h"
#include "logic/KavPlugin.h"
#include "logic/RelativeProgress.h"
#include "logic/ValueJson.h"
#include "platform/LocalFileUrl.h"
#include "platform/Locations.h"
#include "preset/MaskPresetManager.h"
#include "preset/PresetQmlTypes.h"
#include "preset/PresetsController.h"
#include "preview/PreviewZone.h"
#include "qelframework/PixelData.h"
#include "settings/Languages.h"
#include "settings/SettingsPropertyController.h"
#include "statistics/MixpanelEventSender.h"
#include "uitest/ServerStartError.h"
#include "uitest/UiTestServer.h"
#include "window/KeyScope.h"
#include "window/PopupController.h"
#include "window/PopupKeys.h"
#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"

namespace ui {

namespace {

using common::ApplicationConfiguration;
using kav::plugin::logic::ImageType;

// In milliseconds, like the two values below. QML receives the same number as
// DOUBLE_CLICK_INTERVAL, so its own timing can agree with Qt's.
constexpr int kDoubleClickInterval = 300;
constexpr int kPressAndHoldInterval = 200;
// Counted from the latest file-open event, as each one restarts the timer: files announced at 0,
// 200 and 400 ms are handed over together at 900 ms.
constexpr int kFileOpenDelay = 500;
constexpr double kMaximumScaling = 3.0;
constexpr double kInitialScaling = 1.0;

const char* const kImageProviderName = "imageProviderMap";
const char* const kAsyncImageProviderName = "asyncImageProviderMap";

// The decimal text of the configuration's major version, "0" when it has none.
std::string pluginVersion(const ApplicationConfiguration& configuration) {
    const QVersionNumber version = configuration.getProductVersionNumber();
    return std::to_string(version.segmentCount() > 0 ? version.majorVersion() : 0);
}

}  // namespace

// Installs the translator while the members are being built, so the constructor's body and the QML
// files it loads already find translated texts. A failure is only logged, and the run goes on. The
// line is written at warning level for success as well.
UiController::TranslationInstaller::TranslationInstaller(TranslationController& translatorObject) {
    const bool installed = translatorObject.install();
    spdlog::warn("Translation installed: {}", installed);
}

// Many members take earlier ones by reference: the navigator needs the zoom and preview
// controllers, the settings need both of these and the background colours, and the usage sender
// needs the history and the settings' identifier. C++ builds members in the order the class
// declares them, not in the order of this list, so the declarations must keep that order. `argc`
// is a reference because Qt goes on using the caller's variable, which must outlive this object.
UiController::UiController(int& argc, char** argv, QSettings& store)
    : QGuiApplication(argc, argv),
      translator(language::currentLanguageCode(store)),
      translationInstaller(translator),
      context(this),
      facade(kav::plugin::logic::createKavPlugin(
          ApplicationConfiguration::get().getEngineConfiguration(),
          ApplicationConfiguration::get().appTitle().toUtf8().toStdString(),
          pluginVersion(ApplicationConfiguration::get()), context)),
      qmlEngine(std::make_shared<QQmlApplicationEngine>()),
      progressPopup(std::make_shared<window::ProgressBarPopupController>()),
      zoomUI(std::make_unique<image::ZoomUIController>(store, facade->getZoomController())),
      clippingColorsUI(
          std::make_unique<image::ClippingColorsUIController>(facade->getClippingColorsManager())),
      previewZone(std::make_unique<image::ImagePreviewZoneController>(store)),
      navigatorUI(std::make_unique<image::NavigatorUIController>(facade->getNavigatorController(),
                                                                 *zoomUI, *previewZone)),
      loupeUI(
          std::make_unique<image::SubImageUIController>(facade->getSubImageController(), *zoomUI)),
      imageOptions(std::make_unique<image::ImageOptions>(store)),
      luminance(std::make_unique<luminance::LuminanceController>(
          ApplicationConfiguration::get().getLuminanceParams())),
      maskPresetManager(std::make_unique<kav::preset::mask::MaskPresetManager>()),
      backgroundColors(store),
      settingsStore(store),
      settingsFacade(std::make_unique<settings::Settings>(store, backgroundColors, *previewZone,
                                                          *zoomUI, *imageOptions)),
      scaling(kMaximumScaling, kInitialScaling),
      eventNotifier(std::make_unique<common::GlobalEventNotifier>()),
      colorPicker(std::make_unique<colorPicker::ColorPickerController>(
          facade->getProcessingEngine(), facade->getImageContainer())),
      history(std::make_shared<history::HistoryCommandController>(
          facade->getProcessingEngine(), ApplicationConfiguration::get().getAvailableCategories())),
      usageSender(std::make_shared<common::MixpanelEventSender>(
          history, settingsFacade->usageIdentifier().toStdString(), false)) {
    // From here on notify passes events to the notifier. This plain pointer stands beside the
    // owning one so that the destructor can stop the flow before the notifier itself is destroyed.
    notifiedOfEvents = eventNotifier.get();
    ApplicationConfiguration& configuration = ApplicationConfiguration::get();
    // Checked before the body starts any thread or pool work: when a constructor throws, the
    // destructor's body does not run, so nothing would wait for that work.
    if (configuration.type() == ApplicationConfiguration::Invalid)
        throw std::runtime_error("Could not run with invalid application configuration");

    styleHints()->setMouseDoubleClickInterval(kDoubleClickInterval);
    styleHints()->setMousePressAndHoldInterval(kPressAndHoldInterval);
    // Qt's own file dialogs keep their state in the default settings store, which needs the
    // organisation; the program's own store names it explicitly.
    setOrganizationName(store.organizationName());

    // Parsed this early because whether the interface is shown decides if popups are enabled,
    // which root file is loaded and what the command line may ask for.
    const std::unique_ptr<QCommandLineParser> parser = parseCmdArgs();
    const bool showUI = commandline::isInterfaceShown(*parser);
    spdlog::debug("show UI: {}", showUI);

    window::PopupController::instance().enablePopup(showUI);
    window::PopupController::instance().setStorage(settingsStore);

    // The types must be known before the root file is loaded, since a QML file that imports an
    // unregistered module fails to load as a whole.
    registerQmlTypes();

    // The order from here follows the dependencies: the last-edit controller takes the filter
    // controller, the image container takes both, and the two guards and the host control take the
    // image container.
    filterController = std::make_shared<KavCorrectionController>(
        configuration.getGlobalFilterConfig(), facade, *zoomUI, *navigatorUI, history);
    facade->getLastEditController()->setLastEditFilePath(configuration.lastEditFilePath().string());
    lastEditUI = std::make_shared<filter::LastEditUIController>(facade->getLastEditController(),
                                                                filterController);
    imageContainerUI = std::make_shared<image::ImageContainerUIController>(
        facade->getImageContainer(), progressPopup, facade->getProcessingEngine(),
        facade->getExifDecoder(), *imageOptions, filterController, lastEditUI, usageSender,
        history);
    // A step apart from construction: no shared_ptr owns an object while its constructor runs, so
    // weak pointers to it can be made only after make_shared has returned.
    filterController->InitWeakPointers();
    unsavedEditsGuard = std::make_unique<image::UnsavedEditsGuard>(*imageContainerUI);
    saveAsGuard = std::make_unique<image::SaveAsGuard>(*imageContainerUI);
    // The save dialogs start next in the folder of the last file they wrote.
    connect(saveAsGuard.get(), &image::SaveAsGuard::savedInto, settingsFacade.get(),
            &settings::Settings::setLastSaveDialogPath);
    hostControl = std::make_unique<common::HostApplicationControl>(
        facade, progressPopup, filterController, usageSender, imageContainerUI);
    presets = std::make_shared<preset::PresetsController>(facade, filterController, history,
                                                          *maskPresetManager, settingsStore);

    // The QML engine owns the providers from here on.
    qmlEngine->addImageProvider(
        QLatin1String(kImageProviderName),
        new image::PixmapImageProvider(facade->getImageContainer(), *zoomUI, *navigatorUI, history,
                                       luminance->getLuminanceDrawer()));
    // Both providers are in place before the root file is loaded, because its items may ask for
    // images as soon as they are created. This one needs the presets controller, which is why they
    // are registered only now.
    qmlEngine->addImageProvider(
        QLatin1String(kAsyncImageProviderName),
        new image::AsyncPixmapProvider(facade->getProcessingEngine(), presets));

    // Set before the root file is loaded, so that bindings find these names when they are first
    // evaluated. The connections follow for the same reason: a signal raised during loading
    // already reaches its handler.
    registerQMLProperties();
    setupSignalConnectionsForUIControllers();
    // Registered ahead of the root file, so that its first texts are laid out with these fonts.
    fonts::registerApplicationFonts();

    // Platforms without a display (offscreen, minimal) offer no OpenGL: the scene graph then
    // draws in software.
    if (platformName() == QLatin1String("offscreen") || platformName() == QLatin1String("minimal"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    // A run without an interface loads a root file too, so the check for a failed root below
    // covers both kinds of run.
    const QUrl rootUrl(showUI ? QStringLiteral("qrc:/res/qml/main.qml")
                              : QStringLiteral("qrc:/res/qml/noUImain.qml"));
    // Connected before load, which reports a root it could not create through a null object. The
    // address is compared because the signal is sent for each file the engine loads. The call is
    // queued because the event loop has not started yet: a failure during load waits in the queue
    // and ends the run once the loop is running.
    connect(
        qmlEngine.get(), &QQmlApplicationEngine::objectCreated, this,
        [rootUrl](QObject* object, const QUrl& url) {
            if (object == nullptr && url == rootUrl) {
                spdlog::error("The main QML file {} could not be created",
                              rootUrl.toString().toStdString());
                endRun(RunStatus::NoMainWindow);
            }
        },
        Qt::QueuedConnection);
    // Only created here; processCmdLineArgs starts it as its last step. That it exists also tells
    // processCmdLineArgs that a run without an interface has something to drive it.
    if (parser->isSet(QStringLiteral("test")))
        testServer = std::make_unique<uitest::UiTestServer>(*qmlEngine);
    qmlEngine->load(rootUrl);

    // Queued, so the host control returns from its own work before the run is ended. True ends the
    // run as Done, false as HostRunFailed.
    connect(
        hostControl.get(), &common::HostApplicationControl::applicationExitRequested, this,
        [](bool resultHandedOver) {
            endRun(resultHandedOver ? RunStatus::Done : RunStatus::HostRunFailed);
        },
        Qt::QueuedConnection);

    // Keeps everything that depends on the screen in step when the window moves to another one:
    // the interface scaling, the colour profile and the zoom's pixel ratio. The screen can be
    // null; then there is no ratio to read and the zoom keeps the one it has.
    connect(&screenWatcher, &window::ScreenChangedWatcher::screenChanged, &scaling,
            [this](QScreen* screen) {
                scaling.screenChanged(screen);
                facade->getColorProfileManager()->setupColorProfileFromWindow(
                    reinterpret_cast<void*>(screenWatcher.getWindowID()));
                if (screen != nullptr) zoomUI->setDevicePixelRatio(screen->devicePixelRatio());
            });
    // Started after the connection is made and the root file is loaded, so that a change reported
    // at once is not missed.
    screenWatcher.startMonitoring(QStringLiteral("ApplicationWindow"));

    processCmdLineArgs(*parser, showUI);

    // The session's start is reported, and the update check started, beside the event loop.
    QThread* startUp = QThread::create([this, showUI] { runStartUpWork(showUI); });
    // The thread object is deleted by the event loop after the work ends, and startUpThread then
    // reads as null. The destructor relies on this to tell whether there is still a thread to wait
    // for.
    connect(startUp, &QThread::finished, startUp, &QObject::deleteLater);
    startUpThread = startUp;
    startUp->start(QThread::InheritPriority);
}

// Works from the outside in: first whatever can call into the program, then the running threads,
// then QML, and the controllers last, as members, after this body. A new member used by background
// work or by QML must fit into this order.
UiController::~UiController() {
    // No remote call may reach the window while it is taken down.
    testServer.reset();
    // The steps below still deliver events, through sendPostedEvents for example, and each passes
    // through notify. With the pointer null, notify skips the notifier.
    notifiedOfEvents = nullptr;
    // A load still running ends while the controllers go: its reports reach none of them.
    processingConnections.clear();
    disconnect(imageContainerUI.get(), nullptr, this, nullptr);
    // Work on the thread pool and the start-up work use the objects below; they end before
    // those go.
    if (startUpThread) {
        // Waiting has to come before the deletion, because Qt aborts the program when a QThread is
        // destroyed while it still runs. For a thread that has already finished, wait returns at
        // once.
        startUpThread->wait();
        // Its own deletion is queued behind the event loop, which has ended.
        delete startUpThread.data();
    }
    poolWork.finishAll();
    // It holds the controllers below.
    pasteRun.reset();
    // What is left for deletion (a file-open timer that has fired) goes while all else exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&translator);
    qmlEngine->removeImageProvider(QLatin1String(kImageProviderName));
    qmlEngine->removeImageProvider(QLatin1String(kAsyncImageProviderName));
    // A provider the image reader released last handed its requests to this thread for deletion;
    // deleted now, while the reader still runs, they end their waiting responses, which the
    // reader then deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finishIncubation(*qmlEngine);
    // Let go here and not with the other members, because QML items and bindings refer to
    // controllers that must still exist while the items are destroyed.
    qmlEngine.reset();
    // Removes every slot from the signal, including those connected elsewhere and not only the one
    // kept in processingConnections, so a result finished from now on calls nobody while the
    // members go.
    if (facade) {
        if (const auto engine = facade->getProcessingEngine())
            engine->processingFinished.disconnect_all_slots();
    }
    // The timer has no parent, so one still waiting for its delay is deleted by hand. Its
    // destroyed handler sets fileOpenTimer to null during this call. After a completed handover
    // the pointer is null already, and deleting null does nothing.
    delete fileOpenTimer;
}

// Qt calls this for every event it delivers. The notifier sees the event before its receiver does,
// and as no result is taken from it, the event goes on to the receiver in either case.
bool UiController::notify(QObject* receiver, QEvent* event) {
    if (notifiedOfEvents) notifiedOfEvents->newEventReceived(receiver, event);
    return QGuiApplication::notify(receiver, event);
}

// These registrations belong to the process and not to one engine. The types registered as
// uncreatable are there for their enumerations and for typed properties; an attempt to create one
// in QML fails with the given message. Module names and version numbers must match the import
// lines of the QML files.
void UiController::registerQmlTypes() {
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Geometry.qml")), "Geometry", 1, 0,
                             "Geometry");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Fonts.qml")), "Fonts", 1, 0,
                             "Fonts");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Shortcuts.qml")), "Shortcuts", 1, 0,
                             "Shortcuts");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/KeyboardHandler.qml")),
                             "KeyboardHandler", 1, 0, "KeyboardHandler");
    // QEvent is a gadget and not a QObject, so QML gets its enumerations through the meta object.
    qmlRegisterUncreatableMetaObject(QEvent::staticMetaObject, "QEvent", 1, 0, "QEvent",
                                     QStringLiteral("Cannot create a QEvent instance."));
    qmlRegisterType<customQmlTypes::EventFilter>("EventFilter", 1, 0, "EventFilter");
    customQmlTypes::PreviewZone::registerType();
    qmlRegisterType<customQmlTypes::RingMouseArea>("RingMouseArea", 1, 0, "RingMouseArea");
    qmlRegisterType<curve::CurveQuickItem>("CurveQuickItem", 1, 0, "CurveQuickItem");
    qmlRegisterType<histogram::HistogramQuickItem>("HistogramQuickItem", 1, 0,
                                                   "HistogramQuickItem");
    qRegisterMetaType<history::HistoryCommandController::CommandID>(
        "ui::history::HistoryCommandController::CommandID");
    qmlRegisterUncreatableType<curve::LACController>(
        "LACHandleType", 1, 0, "LACHandleType",
        QStringLiteral("Can not create LACHandleType in QML"));
    // Qt looks up an argument's type by the text written in the signal or slot declaration. The
    // full and the short spelling are therefore two names, and each needs an entry of its own.
    qRegisterMetaType<image::ZoomUIController::ZoomLevel>("ui::image::ZoomUIController::ZoomLevel");
    qRegisterMetaType<image::ZoomUIController::ZoomLevel>("ZoomLevel");
    qmlRegisterUncreatableType<image::ZoomUIController>(
        "ZoomLevel", 1, 0, "ZoomLevel", QStringLiteral("Can not create ZoomLevel in QML"));
    qmlRegisterUncreatableType<image::SubImageUIController>(
        "PinState", 1, 0, "PinState", QStringLiteral("Can not create PinState in QML"));
    qmlRegisterUncreatableType<image::ImagePreviewZoneController>(
        "PreviewZoneMode", 1, 0, "PreviewZoneMode",
        QStringLiteral("Can not create PreviewZoneMode in QML"));
    qmlRegisterUncreatableType<common::UICommon>("ui.common", 1, 0, "UICommon",
                                                 QStringLiteral("Error: only enums"));
    qmlRegisterUncreatableType<ApplicationConfiguration>("ui.appconfig", 1, 0, "Config",
                                                         QStringLiteral("Error: only enums"));
    qmlRegisterUncreatableMetaObject(hostDetector::HostInfo::staticMetaObject, "HostInfo", 1, 0,
                                     "HostInfo", QStringLiteral("Error: only enums"));
    qmlRegisterUncreatableType<settings::SettingsPropertyController>(
        "SettingsPropertyController", 1, 0, "SettingsPropertyController",
        QStringLiteral("Can not create SettingsPropertyController in QML"));
    qmlRegisterUncreatableMetaObject(window::PopupContent::staticMetaObject, "PopupContent", 1, 0,
                                     "PopupContent",
                                     QStringLiteral("Can not create PopupContent in QML"));
    qmlRegisterUncreatableType<window::PopupController>(
        "PopupButtonRoles", 1, 0, "PopupButtonRoles",
        QStringLiteral("Can not create PopupButtonRoles in QML"));
    // "PresetType" and "PresetMask", with their enumerations' meta types under the full names.
    preset::registerPresetQmlTypes();
    qmlRegisterUncreatableMetaObject(controlPoint::ControlPoint::staticMetaObject,
                                     "ControlPointType", 1, 0, "ControlPointType",
                                     QStringLiteral("Can not create ControlPointType enum in QML"));
    qmlRegisterUncreatableType<history::HistoryCommandController>(
        "ui.history", 1, 0, "Command", QStringLiteral("Can not create CommandID in QML"));
    qmlRegisterUncreatableType<colorPicker::ColorPickerController>(
        "ColorDropperMode", 1, 0, "ColorDropperMode", QStringLiteral("Error: only enums"));
    qmlRegisterUncreatableMetaObject(window::PopupInfo::staticMetaObject, "PopupInfo", 1, 0,
                                     "PopupInfo", QStringLiteral("Error: only enums"));
    // As with ZoomLevel above, these add the short spellings to the full names entered by
    // registerPresetQmlTypes.
    qRegisterMetaType<preset::PresetMask>("PresetMask");
    qRegisterMetaType<preset::Preset::Type>("Preset::Type");
    // What clicks with modifier keys do to the control points, and where their keys act.
    controlPoint::ControlPointClicks::registerType();
    window::KeyScope::registerType();
}

// Makes the controllers visible to QML under fixed names, so a name changed here must be changed
// in the QML files as well. setContextProperty takes no ownership: the objects stay with this
// class and have to outlive the engine.
void UiController::registerQMLProperties() {
    QQmlContext* root = qmlEngine->rootContext();
    root->setContextProperty(QStringLiteral("DOUBLE_CLICK_INTERVAL"), kDoubleClickInterval);
    navigatorUI->registerProperties(*qmlEngine, QStringLiteral("NavigatorController"));
    loupeUI->registerProperties(*qmlEngine, QStringLiteral("SubImageController"));
    ApplicationConfiguration::get().registerProperties(*qmlEngine);
    scaling.registerProperties(*qmlEngine, QStringLiteral("ScalingProvider"));
    settingsFacade->registerProperties(*qmlEngine, QStringLiteral("Settings"));
    imageOptions->registerProperties(*qmlEngine, QStringLiteral("ImageOptions"));
    luminance->registerProperties(*qmlEngine, QStringLiteral("LuminanceController"));
    backgroundColors.registerProperties(*qmlEngine, QStringLiteral("BackgroundColorManager"));
    imageContainerUI->registerProperties(*qmlEngine, QStringLiteral("ImageContainer"));
    unsavedEditsGuard->registerProperties(*qmlEngine, QStringLiteral("UnsavedEditsGuard"));
    saveAsGuard->registerProperties(*qmlEngine, QStringLiteral("SaveAsGuard"));
    clippingColorsUI->registerProperties(*qmlEngine, QStringLiteral("ClippingColorsController"));
    zoomUI->registerProperties(*qmlEngine, QStringLiteral("ZoomController"));
    previewZone->registerProperties(*qmlEngine, QStringLiteral("PreviewZoneController"));
    filterController->registerProperties(*qmlEngine);
    progressPopup->registerProperties(*qmlEngine, QStringLiteral("ProgressBarPopupController"));
    eventNotifier->registerProperties(*qmlEngine, QStringLiteral("GlobalEventNotifier"));
    root->setContextProperty(QStringLiteral("HostAppControl"), hostControl.get());
    root->setContextProperty(QStringLiteral("LastEditController"), lastEditUI.get());
    colorPicker->registerProperties(*qmlEngine, QStringLiteral("ColorPickerController"));
    presets->registerProperties(*qmlEngine);
    rightPanelFocus.registerProperties(*qmlEngine, QStringLiteral("RightPanelFocus"));
    window::PopupController::instance().registerProperties(*qmlEngine,
                                                           QStringLiteral("PopupController"));
    keySequenceText.registerProperties(*qmlEngine, QStringLiteral("KeySequences"));
}

void UiController::setupSignalConnectionsForUIControllers() {
    // After the navigator, which sizes the preview for the new mode before the zoom follows it.
    zoomUI->followPreviewModes(*previewZone);
    // The three signals mark the stages of a load: about to begin, image data present, and first
    // images rendered. Connected without a fixed type, they bring a handler to this object's
    // thread when they are emitted from another one, as loadHostImage does from the pool.
    connect(imageContainerUI.get(), &image::ImageContainerUIController::aboutToLoadImage, this,
            &UiController::prepareForImageLoading);
    connect(imageContainerUI.get(), &image::ImageContainerUIController::imageLoadedChanged, this,
            &UiController::processImageDataLoaded);
    connect(imageContainerUI.get(), &image::ImageContainerUIController::imagePreprocessed, this,
            &UiController::handleImagePreprocessed);
    // Direct, so the navigator already has the new scale when the code that changed the scaling
    // goes on.
    connect(
        &scaling, &window::ScalingProvider::scalingChanged, this,
        [this] { navigatorUI->setScreenScaling(scaling.scaling()); }, Qt::DirectConnection);
    // These are not Qt signals: their slots run on whichever thread emits them, without passing
    // through the event queue. Emitting aboutToLoadImage from the slot turns the start of a load
    // into a Qt signal, which brings prepareForImageLoading to the GUI thread. The connections are
    // kept so that the destructor can cut them.
    const auto container = facade->getImageContainer();
    processingConnections.emplace_back(
        container->loadStarted.connect([this] { Q_EMIT imageContainerUI->aboutToLoadImage(); }));
    processingConnections.emplace_back(container->loadFinished.connect(
        [this](const std::string& record) { handleLoadFinished(record); }));
    processingConnections.emplace_back(facade->getProcessingEngine()->processingFinished.connect(
        [this](kav::plugin::logic::ProcessingResults results) {
            handleProcessingFinished(std::move(results));
        }));
    processingConnections.emplace_back(luminance->getLuminanceDrawer()->overlayChanged.connect(
        [this] { handleOverlayChanged(); }));
    // A load that brought no image sends no imagePreprocessed: what it blocked is freed here.
    connect(imageContainerUI.get(), &image::ImageContainerUIController::imageLoadFailed, this,
            &UiController::unblockAfterLoad);
}

// Clears what belongs to the last image and blocks signals until the load ends. Each call needs
// unblockAfterLoad as its counterpart, reached through handleImagePreprocessed when the load
// succeeds and through imageLoadFailed when it brings no image; otherwise the history and the
// filter would stay silent.
void UiController::prepareForImageLoading() {
    // Makes the next output with pixels count as the new image's first in
    // handleProcessingFinished.
    imageLoaded = false;
    clippingColorsUI->reset(true);
    history->blockSignals(true);
    // The new image's history replaces the last one's while its signals are blocked, so the
    // presets controller does not hear of it: without this, choosing the preset applied to the
    // last image, before the new one's previews are ready, was taken as already applied.
    presets->setCurrentPresetIndex(-1);
    navigatorUI->reset();
    loupeUI->forgetImage();
    luminance->reset();
    // The filter is blocked after its reset and not before, so this block does not hold back
    // signals that the reset itself sends.
    filterController->reset(false, std::make_shared<Qel::Progress>(), true, true);
    filterController->blockAllSignals(true);
    // The plug-in's image size is known before the image arrives.
    if (hostLinked()) {
        const qel::kav4::rpc::PhotoshopImageInfo info = hostControl->getPhotoshopImageInfo();
        zoomUI->setOriginalImageSize(QSize(info.width(), info.height()));
    }
}

// Takes the size after automatic rotation: a photo stored as 6000 by 4000 pixels and turned by a
// quarter counts as 4000 by 6000. In a host run this replaces the size that prepareForImageLoading
// set in advance.
void UiController::processImageDataLoaded() {
    Q_EMIT previewZone->inputImageUpdated();
    const Qel::Size rotated = facade->getCoordinateConverter()->getAutoRotatedInputImageSize();
    zoomUI->setOriginalImageSize(QSize(rotated.width, rotated.height));
    // The level stays the same but is applied again, because the image size it works with has just
    // changed.
    zoomUI->zoom(zoomUI->zoomLevel(), false);
    Q_EMIT presets->imageProportionChanged();
}

// Ends a successful load. Signals are freed and the engine's are set up before the navigator and
// the loupe ask for their images; otherwise the answers could arrive while nobody listens. The
// loupe starts at the navigator's centre when the navigator is enabled, else at the zoom's.
void UiController::handleImagePreprocessed() {
    unblockAfterLoad();
    facade->getProcessingEngine()->setupSignals();
    navigatorUI->loadBackgroundImage();
    // Asked for once the engine listens again: the loupe shows the new image.
    loupeUI->loadRect(navigatorUI->enabled() ? navigatorUI->imageCenter() : zoomUI->imageCenter());
}

// Serves both ends of a load. The history's model is refreshed explicitly because changes made
// while its signals were blocked were announced to no one.
void UiController::unblockAfterLoad() {
    history->blockSignals(false);
    history->updateUIModel();
    clippingColorsUI->blockSignals(false);
    filterController->blockAllSignals(false);
}

// The host type alone is not enough, since it can name Photoshop although no link was made, and
// then there is no plug-in to ask for image data.
bool UiController::hostLinked() const {
    return ApplicationConfiguration::get().host().type() == hostDetector::HostInfo::Photoshop &&
           hostControl->linked();
}

// Runs on the thread that emits loadFinished. The loaded image is announced first and its history
// made active, so that what the host hands in is applied on top of them.
void UiController::handleLoadFinished(const std::string& record) {
    Q_EMIT imageContainerUI->imageLoadedChanged();
    imageContainerUI->activateImageRelatedHistory(record);
    // Without a link to the plug-in (a host-named parent that did not start a host run) the
    // load goes on as a stand-alone one.
    if (!hostLinked()) return;
    // The preset comes before the parameters below, so when the host supplies both, the parameters
    // are applied last.
    if (hostControl->runnedFromSelectiveTool()) {
        const std::string preset = hostControl->presetName();
        if (!preset.empty()) presets->applyPreset(QString::fromStdString(preset));
    }
    // The host's parameters are JSON text, and an empty text means there is no earlier edit to
    // bring back. loadHostImage has already refused text beyond the JSON limits before starting
    // the load.
    const std::string parameters = hostControl->getPhotoshopImageInfo().params().data();
    if (!parameters.empty())
        filterController->applyLastEditCommand(
            kav::ValueFromJson(parameters).AsDictionary(nullptr));
}

// Passes each finished image on to the views that show it, by its type. It is called straight from
// the engine's signal, so it runs on the thread that emits it.
void UiController::handleProcessingFinished(kav::plugin::logic::ProcessingResults results) {
    switch (results.type) {
        case ImageType::Input:
            Q_EMIT previewZone->inputImageUpdated();
            break;
        case ImageType::Output:
            // An output without pixels brings nothing to show: the progress popup is hidden and
            // the views keep what they have. imageLoaded is left untouched, so a later output with
            // pixels can still be the first.
            if (!results.pixels || results.pixels->IsEmpty()) {
                progressPopup->setVisible(false);
                break;
            }
            // exchange returns the old value, false only for the first output after
            // prepareForImageLoading. That one fills the LACHistogram and frees the filter's
            // signals; later outputs find true and skip this. As it reads and sets in one atomic
            // step, two outputs arriving together cannot both be the first.
            if (!imageLoaded.exchange(true)) {
                filterController->updateHistogram(KavCorrectionController::LACHistogram,
                                                  results.options);
                filterController->blockAllSignals(false);
            }
            filterController->updateHistogram(KavCorrectionController::DynamicHistogram,
                                              results.options);
            // The loupe and the navigator show images of their own made from the output, so each
            // new output makes them ask again. Their results come back to this method as Loupe and
            // Navigator.
            loupeUI->reloadRect();
            Q_EMIT previewZone->outputImageUpdated();
            navigatorUI->loadBackgroundImage();
            break;
        case ImageType::Loupe:
            Q_EMIT loupeUI->subImageDataUpdated();
            break;
        case ImageType::Navigator:
            Q_EMIT navigatorUI->backgroundImageReady();
            break;
        default:
            break;
    }
}

// The output is announced as updated although its pixels are the same. The image provider was
// given the luminance drawer, so a view that fetches the image again can get it with the new
// overlay.
void UiController::handleOverlayChanged() {
    Q_EMIT previewZone->outputImageUpdated();
    navigatorUI->loadBackgroundImage();
}

// Runs on the start-up thread. Slow work here does not hold up the window, but it does delay the
// end of the program, because the destructor waits for this thread.
void UiController::runStartUpWork(bool showUI) {
    usageSender->sendSessionStartedMixpanelEvent(hostControl->getStartedFromMixpanelString(),
                                                 hostControl->getSTPreferencesMixpanelString(),
                                                 showUI);
    // Without an interface (a batch run, a host run applied at once) nothing is checked.
    if (showUI) settingsFacade->checkForUpdateAsync(false);
}

// Reads the arguments from Qt and not from argv: options that Qt handles itself, such as
// -platform, are already gone from that list.
std::unique_ptr<QCommandLineParser> UiController::parseCmdArgs() {
    auto parser = commandline::createParser();
    commandline::parse(*parser, QCoreApplication::arguments());
    return parser;
}

// Picks the run's task. Paste comes first and returns before the host option, the files and the
// test server are looked at. A run without an interface has to be left with something that can end
// it, or it is ended here.
void UiController::processCmdLineArgs(const QCommandLineParser& parser, bool showUI) {
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(QStringLiteral("paste"))) {
        const QUrl input = commandline::fileOptionUrl(parser, QStringLiteral("input"));
        const QUrl params = commandline::fileOptionUrl(parser, QStringLiteral("params"));
        const QUrl output = commandline::fileOptionUrl(parser, QStringLiteral("output"));
        // A paste needs all three files. With the output missing, for example, a run without a
        // window ends as BadCommandLine, while one with a window stays open.
        if (!input.isEmpty() && !params.isEmpty() && !output.isEmpty()) {
            handlePasteCommand(input, params, output);
            return;
        }
        spdlog::warn("Wrong params received.");
        // Without a window nothing would ever end the run.
        if (!showUI) requestEndOfRun(RunStatus::BadCommandLine);
        return;
    }

    const bool hostRun = parser.isSet(QStringLiteral("host"));
    if (hostRun) {
        runPhotoshopClient(
            commandline::hostTarget(parser.value(QStringLiteral("host")), dav::getHomeDir()),
            showUI);
    } else if (!positional.isEmpty()) {
        // Without a host the first file on the command line stands as the document. The host's own
        // document path is empty, and the name is made absolute because an argument may be
        // relative to the working folder.
        ApplicationConfiguration::get().setHostInfo(
            QString(), commandline::absoluteFileName(positional.front()), false);
    }

    // Files alone do not keep a run without an interface going; only a host run or the test server
    // does.
    if (!showUI && !hostRun && !testServer) {
        // Nothing would ever end the run.
        spdlog::warn("Nothing to do without an interface");
        // This still runs inside the constructor, before the event loop, so the end is requested
        // with requestEndOfRun; endRun is called from the queued handlers, which run inside the
        // loop.
        requestEndOfRun(RunStatus::BadCommandLine);
        return;
    }

    const QList<QUrl> files = commandline::filesToOpen(parser);
    if (!files.isEmpty()) imageContainerUI->setFilesPath(files);

    // Started last, so remote calls arrive only after the files have been handed over.
    if (testServer) runningSpix();
}

// A failed start is written to the standard error stream as well as to the log, so that whoever
// launched the run sees the reason without opening the log file.
void UiController::runningSpix() {
    try {
        testServer->start();
    } catch (const uitest::ServerStartError& error) {
        // A run asked for its server cannot go on without it: nothing could drive it.
        spdlog::critical("{}", error.what());
        std::fprintf(stderr, "%s\n", error.what());
        requestEndOfRun(RunStatus::BadCommandLine);
    }
}

void UiController::handlePasteCommand(const QUrl& input, const QUrl& params,
                                      const QUrl& outputUrl) {
    // The paste run follows the load by itself. With this connection left in place,
    // handleImagePreprocessed would free the blocked signals and ask for navigator and loupe
    // images in the middle of the paste.
    disconnect(imageContainerUI.get(), &image::ImageContainerUIController::imagePreprocessed, this,
               &UiController::handleImagePreprocessed);
    prepareForImageLoading();
    // Delivers the events queued so far, so that their handlers have run before the paste begins
    // and not in the middle of it.
    QCoreApplication::processEvents();
    pasteRun = std::make_unique<PasteRun>(PasteRun::Collaborators{
        facade, filterController, imageContainerUI, progressPopup, poolWork});
    pasteRun->start(input, params, outputUrl);
}

// Makes the link on the calling thread and leaves the loading to the pool, because loadHostImage
// waits for rendering and would freeze the window here.
void UiController::runPhotoshopClient(const std::string& target, bool showUI) {
    hostControl->connectToPhotoshop(target);
    usageSender->setSkipSendingParameter(
        hostControl->skipSendingStatisticForAutomaticRunOfSelectiveTool());
    // Only the popup below depends on this value, so false will do when the plug-in gives no
    // answer.
    bool smartLayer = false;
    try {
        smartLayer = hostControl->runnedFromSmartLayer();
    } catch (const std::exception& e) {
        // The load below asks again and ends the run when the plug-in does not answer.
        spdlog::error("The host plug-in did not tell whether the layer is a smart object: {}",
                      e.what());
    }
    if (smartLayer) {
        // The user can silence this notice, and the choice is kept under the key kSmartLayer. Its
        // handler is empty because OK only closes the notice and nothing depends on the answer.
        window::PopupController::instance().displayPopup(window::PopupContent(
            window::PopupContent::SHOW_AGAIN_POPUP, QGuiApplication::tr("Warning"), QString(),
            QGuiApplication::tr(
                "Plugin has identified that the active layer is a Smart Object and will "
                "now operate as a Smart Filter. The Brush will be deactivated, and the "
                "effect will be applied to the current layer."),
            window::popupKeys::kSmartLayer, {QGuiApplication::tr("OK")},
            [](const window::PopupInfo&) {}, QString(), QString(), false, false));
    }
    poolWork.run([this, showUI] { loadHostImage(showUI); });
}

// Runs on a pool thread. A refused step or a std::exception from a request to the plug-in is
// logged and ends the run as HostRunFailed, since a host run without its image has nothing to hand
// back.
void UiController::loadHostImage(bool showUI) {
    try {
        const qel::kav4::rpc::PhotoshopImageInfo info = hostControl->getPhotoshopImageInfo();
        // The edit the plug-in hands in is applied once the image is loaded; one beyond the
        // limits of every JSON the program reads ends the run before anything is loaded.
        const std::string outsideLimits = kav::jsonLimitProblem(info.params().data());
        if (!outsideLimits.empty()) {
            spdlog::error("The parameters of the host plug-in cannot be used: {}", outsideLimits);
            requestEndOfRun(RunStatus::HostRunFailed);
            return;
        }
        // Asked for before the load, because the plug-in delivers the profile apart from the pixel
        // file, and the size and depth come from it as well; the load takes them all in one call.
        const qel::kav4::rpc::PhotoshopColorProfileInfo profile =
            hostControl->getPhotoshopColorProfileInfo();
        const QString documentPath = QString::fromStdString(info.original_image_path());
        if (!facade->getImageContainer()->loadRawByteImage(
                info.filepath(), info.width(), info.height(), info.depth(), profile.filepath())) {
            spdlog::error("The image of the host plug-in ({}) was not loaded", info.filepath());
            requestEndOfRun(RunStatus::HostRunFailed);
            return;
        }
        const QString loadingText = QGuiApplication::tr("Loading...");
        auto progress = std::make_shared<UIProgress>(loadingText, progressPopup);
        progressPopup->displayProgressBar(loadingText, true);
        // Both stages report into one progress, each for half of it: an input image 40 percent
        // done with the output not yet begun makes 0.4 x 0.5, or 20 percent of the whole.
        const auto inputHalf =
            std::make_shared<kav::plugin::logic::RelativeProgress>(progress, 0.5);
        const auto outputHalf =
            std::make_shared<kav::plugin::logic::RelativeProgress>(progress, 0.5);
        const auto engine = facade->getProcessingEngine();
        // The history and the filter controller belong to the GUI thread.
        context.postSync([&] {
            // Capturing by reference works here because postSync returns only after this function
            // has run. The two calls start the rendering; the wait for its end comes below, on the
            // pool thread, so the GUI thread stays free.
            engine->requestInputImageUpdate(history->getComparisonCommand(), inputHalf);
            filterController->updateEngineParameters(outputHalf);
        });
        // Blocks until the progress shared by both halves ends. An outcome other than Completed
        // counts as a failure.
        if (progress->wait() != WaitingProgress::Outcome::Completed) {
            spdlog::error("The image of the host plug-in ({}) could not be rendered",
                          info.filepath());
            requestEndOfRun(RunStatus::HostRunFailed);
            return;
        }
        // Emitted on the pool thread, so handleImagePreprocessed is queued to the GUI thread and
        // may not have run yet when the next lines do.
        Q_EMIT imageContainerUI->imagePreprocessed();
        // Set only after the images are rendered, so a load that fails leaves the configuration's
        // host information as it was.
        ApplicationConfiguration::get().setHostInfo(documentPath,
                                                    QString::fromStdString(info.filepath()),
                                                    hostControl->runnedFromSmartLayer());
        usageSender->sendImageLoadedPSMixpanelEvent(info.original_image_path());
        // The control reads the filter's corrections, which live on the GUI thread.
        if (!showUI)
            QMetaObject::invokeMethod(
                hostControl.get(), [this] { hostControl->apply(false, true); },
                Qt::QueuedConnection);
    } catch (const std::exception& e) {
        spdlog::error("The image of the host plug-in could not be loaded: {}", e.what());
        requestEndOfRun(RunStatus::HostRunFailed);
    }
}

// The system announces opened files one event at a time (macOS does so for files opened from the
// Finder). The addresses are collected and handed over together once no further event has come for
// kFileOpenDelay.
bool UiController::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        if (fileOpenTimer == nullptr) {
            auto* timer = new QTimer;
            connect(
                timer, &QObject::destroyed, timer,
                [this, timer] {
                    // A new burst may have made another timer before this one is deleted, so the
                    // pointer is cleared only while it still names this timer.
                    if (fileOpenTimer == timer) fileOpenTimer = nullptr;
                },
                Qt::DirectConnection);
            connect(
                timer, &QTimer::timeout, timer, [this] { handOverOpenedFiles(); },
                Qt::DirectConnection);
            timer->setSingleShot(true);
            fileOpenTimer = timer;
        }
        pendingOpenedFiles.append(static_cast<QFileOpenEvent*>(event)->url());
        // Starting a running timer begins its delay anew, which is what joins the events of one
        // burst.
        fileOpenTimer->start(kFileOpenDelay);
    }
    return QGuiApplication::event(event);
}

// Runs when the delay has passed without another event. As on the command line, the first file
// stands as the document.
void UiController::handOverOpenedFiles() {
    if (!pendingOpenedFiles.isEmpty())
        ApplicationConfiguration::get().setHostInfo(
            QString(), pendingOpenedFiles.front().toLocalFile(), false);
    // Goes through the guard and not straight to the image container as at start, because by now
    // an image with unsaved edits may be open.
    unsavedEditsGuard->openFiles(pendingOpenedFiles);
    pendingOpenedFiles.clear();
    // Forgotten at once, so that an event arriving before the deletion starts a new burst.
    std::exchange(fileOpenTimer, nullptr)->deleteLater();
}

}  // namespace ui
