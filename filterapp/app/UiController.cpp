#include "app/UiController.h"

#include <spdlog/spdlog.h>

#include <QCommandLineParser>
#include <QFileOpenEvent>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QtQml>
#include <cstdio>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "app/ImageRoute.h"
#include "app/Languages.h"
#include "app/PreviewPixmapProvider.h"
#include "common/ApplicationConfiguration.h"
#include "common/UICommon.h"
#include "curve/CurveQuickItem.h"
#include "curve/LACController.h"
#include "filter/KavCorrectionController.h"
#include "filter/LastEditUIController.h"
#include "histogram/HistogramQuickItem.h"
#include "history/HistoryCommandController.h"
#include "host/HostApplicationControl.h"
#include "image/ImageContainerUIController.h"
#include "image/ImageOptions.h"
#include "image/ImagePreviewZoneController.h"
#include "image/NavigatorUIController.h"
#include "image/ZoomUIController.h"
#include "logic/KavPlugin.h"
#include "logic/RelativeProgress.h"
#include "logic/ValueJson.h"
#include "platform/Locations.h"
#include "qelframework/PixelData.h"
#include "settings/SettingsPropertyController.h"
#include "statistics/MixpanelEventSender.h"
#include "uitest/ServerStartError.h"
#include "uitest/UiTestServer.h"
#include "window/PopupController.h"
#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"

namespace ui {

namespace {

using common::ApplicationConfiguration;
using kav::plugin::logic::ImageType;

constexpr int kDoubleClickInterval = 300;
constexpr int kPressAndHoldInterval = 200;
constexpr int kFileOpenDelay = 500;
constexpr double kMaximumScaling = 3.0;
constexpr double kInitialScaling = 1.0;

const char* const kImageProviderName = "imageProviderMap";

// Texts the application object shows, in its own translation context.
QString translated(const char* text) {
    return QCoreApplication::translate("QGuiApplication", text);
}

// The decimal text of the configuration's major version, "0" when it has none.
std::string pluginVersion(const ApplicationConfiguration& configuration) {
    const QVersionNumber version = configuration.getProductVersionNumber();
    return std::to_string(version.segmentCount() > 0 ? version.majorVersion() : 0);
}

}  // namespace

UiController::TranslationInstaller::TranslationInstaller(QTranslator* translatorObject) {
    const bool installed = QCoreApplication::installTranslator(translatorObject);
    spdlog::warn("Translation installed: {}", installed);
}

UiController::UiController(int& argc, char** argv, QSettings& store)
    : QGuiApplication(argc, argv),
      translator(language::currentLanguageCode(store)),
      translationInstaller(&translator),
      context(this),
      facade(kav::plugin::logic::createKavPlugin(
          ApplicationConfiguration::get().getEngineConfiguration(),
          ApplicationConfiguration::get().appTitle().toUtf8().toStdString(),
          pluginVersion(ApplicationConfiguration::get()), context)),
      qmlEngine(std::make_shared<QQmlApplicationEngine>()),
      progressPopup(std::make_shared<window::ProgressBarPopupController>()),
      zoomUI(std::make_unique<image::ZoomUIController>(store, facade->getZoomController())),
      previewZone(std::make_unique<image::ImagePreviewZoneController>(store)),
      navigatorUI(std::make_unique<image::NavigatorUIController>(facade->getNavigatorController(),
                                                                 *zoomUI, *previewZone)),
      imageOptions(std::make_unique<image::ImageOptions>(store)),
      backgroundColors(store),
      settingsStore(store),
      scaling(kMaximumScaling, kInitialScaling),
      history(std::make_shared<history::HistoryCommandController>(
          facade->getProcessingEngine(), ApplicationConfiguration::get().getAvailableCategories())),
      usageSender(std::make_shared<common::MixpanelEventSender>(history, false)) {
    ApplicationConfiguration& configuration = ApplicationConfiguration::get();
    if (configuration.type() == ApplicationConfiguration::Invalid)
        throw std::runtime_error("Could not run with invalid application configuration");

    styleHints()->setMouseDoubleClickInterval(kDoubleClickInterval);
    styleHints()->setMousePressAndHoldInterval(kPressAndHoldInterval);

    const std::unique_ptr<QCommandLineParser> parser = parseCmdArgs();
    const bool showUI = commandline::isInterfaceShown(*parser);
    spdlog::debug("show UI: {}", showUI);

    window::PopupController::instance().enablePopup(showUI);
    window::PopupController::instance().setStorage(settingsStore);

    registerQmlTypes();

    filterController = std::make_shared<KavCorrectionController>(
        configuration.getGlobalFilterConfig(), facade, *zoomUI, *navigatorUI, history);
    imageContainerUI = std::make_shared<image::ImageContainerUIController>(
        facade->getImageContainer(), progressPopup, facade->getProcessingEngine(),
        facade->getExifDecoder(), *imageOptions, filterController, usageSender, history);
    filterController->InitWeakPointers();
    hostControl = std::make_unique<common::HostApplicationControl>(
        facade, progressPopup, filterController, usageSender, imageContainerUI);
    imageRoute = std::make_shared<ImageRoute>(facade, poolWork, *qmlEngine,
                                              configuration.appTitle().toUtf8().toStdString());

    // The QML engine owns the provider from here on.
    qmlEngine->addImageProvider(QLatin1String(kImageProviderName),
                                new PreviewPixmapProvider(facade->getImageContainer()));

    facade->getLastEditController()->setLastEditFilePath(configuration.lastEditFilePath().string());
    lastEditUI = std::make_unique<filter::LastEditUIController>(facade->getLastEditController(),
                                                                filterController);

    registerQMLProperties();
    setupSignalConnectionsForUIControllers();
    fonts::registerApplicationFonts();

    // Platforms without a display (offscreen, minimal) offer no OpenGL: the scene graph then
    // draws in software.
    if (platformName() == QLatin1String("offscreen") || platformName() == QLatin1String("minimal"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    const QUrl rootUrl(showUI ? QStringLiteral("qrc:/res/qml/main.qml")
                              : QStringLiteral("qrc:/res/qml/noUImain.qml"));
    connect(
        qmlEngine.get(), &QQmlApplicationEngine::objectCreated, this,
        [rootUrl](QObject* object, const QUrl& url) {
            if (object == nullptr && url == rootUrl) {
                spdlog::error("The main QML file {} could not be created",
                              rootUrl.toString().toStdString());
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);
    if (parser->isSet(QStringLiteral("test")))
        testServer = std::make_unique<uitest::UiTestServer>(*qmlEngine);
    qmlEngine->load(rootUrl);

    connect(
        hostControl.get(), &common::HostApplicationControl::applicationExitRequested, this,
        [](int status) { QCoreApplication::exit(status); }, Qt::QueuedConnection);

    connect(&screenWatcher, &window::ScreenChangedWatcher::screenChanged, &scaling,
            [this](QScreen* screen) {
                scaling.screenChanged(screen);
                facade->getColorProfileManager()->setupColorProfileFromWindow(
                    reinterpret_cast<void*>(screenWatcher.getWindowID()));
            });
    screenWatcher.startMonitoring(QStringLiteral("ApplicationWindow"));

    processCmdLineArgs(*parser, showUI);
}

UiController::~UiController() {
    // No remote call may reach the window while it is taken down.
    testServer.reset();
    // Work on the thread pool uses the objects below; it ends before they go.
    poolWork.finishAll();
    // What is left for deletion (a file-open timer that has fired) goes while all else exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&translator);
    qmlEngine->removeImageProvider(QLatin1String(kImageProviderName));
    qmlEngine.reset();
    if (facade) {
        if (const auto engine = facade->getProcessingEngine())
            engine->processingFinished.disconnect_all_slots();
    }
    delete fileOpenTimer;
}

void UiController::registerQmlTypes() {
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Geometry.qml")), "Geometry", 1, 0,
                             "Geometry");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Fonts.qml")), "Fonts", 1, 0,
                             "Fonts");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/Shortcuts.qml")), "Shortcuts", 1, 0,
                             "Shortcuts");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/res/qml/KeyboardHandler.qml")),
                             "KeyboardHandler", 1, 0, "KeyboardHandler");
    qmlRegisterUncreatableMetaObject(QEvent::staticMetaObject, "QEvent", 1, 0, "QEvent",
                                     QStringLiteral("Cannot create a QEvent instance."));
    qmlRegisterType<curve::CurveQuickItem>("CurveQuickItem", 1, 0, "CurveQuickItem");
    qmlRegisterType<histogram::HistogramQuickItem>("HistogramQuickItem", 1, 0,
                                                   "HistogramQuickItem");
    qmlRegisterUncreatableType<curve::LACController>(
        "LACHandleType", 1, 0, "LACHandleType",
        QStringLiteral("Can not create LACHandleType in QML"));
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
    qmlRegisterUncreatableMetaObject(window::PopupInfo::staticMetaObject, "PopupInfo", 1, 0,
                                     "PopupInfo", QStringLiteral("Error: only enums"));
}

void UiController::registerQMLProperties() {
    QQmlContext* root = qmlEngine->rootContext();
    root->setContextProperty(QStringLiteral("DOUBLE_CLICK_INTERVAL"), kDoubleClickInterval);
    ApplicationConfiguration::get().registerProperties(*qmlEngine);
    scaling.registerProperties(*qmlEngine, QStringLiteral("ScalingProvider"));
    backgroundColors.registerProperties(*qmlEngine, QStringLiteral("BackgroundColorManager"));
    // The preview's refresh signals, until the image view's controllers publish their own.
    root->setContextProperty(QStringLiteral("ImageRoute"), imageRoute.get());
    progressPopup->registerProperties(*qmlEngine, QStringLiteral("ProgressBarPopupController"));
    root->setContextProperty(QStringLiteral("HostAppControl"), hostControl.get());
    root->setContextProperty(QStringLiteral("LastEditController"), lastEditUI.get());
    rightPanelFocus.registerProperties(*qmlEngine, QStringLiteral("RightPanelFocus"));
    window::PopupController::instance().registerProperties(*qmlEngine,
                                                           QStringLiteral("PopupController"));
}

void UiController::setupSignalConnectionsForUIControllers() {
    connect(imageRoute.get(), &ImageRoute::aboutToLoadImage, this,
            &UiController::prepareForImageLoading);
    connect(imageRoute.get(), &ImageRoute::imagePreprocessed, this,
            &UiController::handleImagePreprocessed);
    const auto container = facade->getImageContainer();
    container->loadStarted.connect([this] { Q_EMIT imageRoute->aboutToLoadImage(); });
    container->loadFinished.connect(
        [this](const std::string&) { Q_EMIT imageRoute->imageLoadedChanged(); });
    facade->getProcessingEngine()->processingFinished.connect(
        [this](const kav::plugin::logic::ProcessingResults& results) {
            handleProcessingFinished(results);
        });
}

void UiController::prepareForImageLoading() { imageLoaded = false; }

void UiController::handleImagePreprocessed() {
    facade->getProcessingEngine()->setupSignals();
    imageRoute->renderPreview();
}

void UiController::handleProcessingFinished(const kav::plugin::logic::ProcessingResults& results) {
    switch (results.type) {
        case ImageType::Input:
            Q_EMIT imageRoute->inputImageUpdated();
            break;
        case ImageType::Output:
            if (!results.pixels || results.pixels->IsEmpty()) {
                progressPopup->setVisible(false);
                break;
            }
            imageLoaded = true;
            Q_EMIT imageRoute->outputImageUpdated();
            break;
        default:
            break;
    }
}

std::unique_ptr<QCommandLineParser> UiController::parseCmdArgs() {
    auto parser = commandline::createParser();
    commandline::parse(*parser, QCoreApplication::arguments());
    return parser;
}

void UiController::processCmdLineArgs(const QCommandLineParser& parser, bool showUI) {
    const QString open = parser.value(QStringLiteral("open"));
    const QStringList positional = parser.positionalArguments();

    if (parser.isSet(QStringLiteral("paste"))) {
        const QString input = parser.value(QStringLiteral("input"));
        const QString params = parser.value(QStringLiteral("params"));
        const QString output = parser.value(QStringLiteral("output"));
        if (!input.isEmpty() && !params.isEmpty() && !output.isEmpty()) {
            handlePasteCommand(input, params, output);
            return;
        }
        spdlog::warn("Wrong params received.");
        // Without a window nothing would ever end the run.
        if (!showUI) requestExit(1);
        return;
    }

    const bool hostRun = parser.isSet(QStringLiteral("host"));
    if (hostRun) {
        runPhotoshopClient(
            commandline::hostTarget(parser.value(QStringLiteral("host")), dav::getHomeDir()),
            showUI);
    } else if (!positional.isEmpty()) {
        ApplicationConfiguration::get().setHostInfo(QString(), positional.front(), false);
    }

    if (!showUI && !hostRun && !testServer) {
        // Nothing would ever end the run.
        spdlog::warn("Nothing to do without an interface");
        requestExit(1);
        return;
    }

    QList<QUrl> files;
    for (const QString& file : positional) files.append(QUrl::fromLocalFile(file));
    if (!open.isEmpty()) files.prepend(QUrl::fromLocalFile(open));
    if (!files.isEmpty()) imageRoute->setFilesPath(files);

    if (testServer) runningSpix();
}

void UiController::runningSpix() {
    try {
        testServer->start();
    } catch (const uitest::ServerStartError& error) {
        // A run asked for its server cannot go on without it: nothing could drive it.
        spdlog::critical("{}", error.what());
        std::fprintf(stderr, "%s\n", error.what());
        requestExit(1);
    }
}

void UiController::handlePasteCommand(const QString& input, const QString& params,
                                      const QString& output) {
    disconnect(imageRoute.get(), &ImageRoute::imagePreprocessed, this,
               &UiController::handleImagePreprocessed);
    prepareForImageLoading();
    QCoreApplication::processEvents();

    const QJsonDocument document =
        ApplicationConfiguration::readJsonDocument(QUrl::fromLocalFile(params).toLocalFile());
    bool isDictionary = false;
    Qel::Dictionary corrections;
    if (!document.isEmpty())
        corrections = kav::ValueFromJson(document.toJson(QJsonDocument::Compact).toStdString())
                          .AsDictionary(&isDictionary);
    if (!isDictionary) {
        spdlog::warn("Bad params file content!");
        requestExit(-1);
        return;
    }

    auto* loadWatcher = new QFutureWatcher<bool>(this);
    auto* saveWatcher = new QFutureWatcher<bool>(this);
    const std::string outputPath = QUrl::fromLocalFile(output).toLocalFile().toStdString();
    connect(saveWatcher, &QFutureWatcherBase::finished, this, [saveWatcher, outputPath] {
        if (saveWatcher->result()) {
            QCoreApplication::exit(0);
            return;
        }
        spdlog::error("Nothing was written to {}", outputPath);
        QCoreApplication::exit(-3);
    });
    connect(
        loadWatcher, &QFutureWatcherBase::finished, this,
        [this, saveWatcher, corrections, outputPath] {
            if (!imageRoute->hasImage()) {
                spdlog::warn("Input image not loaded!");
                QCoreApplication::exit(-2);
                return;
            }
            // The engine takes the filter controller's form of the tree, in which some
            // parameters sit elsewhere than in the stored one.
            filterController->applyCorrections(corrections, std::make_shared<Qel::Progress>(),
                                               false);
            const Qel::Dictionary engineTree = filterController->getCorrectionsForEngine();
            // The preview render that the result waits for is never shown: it is made at the
            // level of the hidden preview area, and only the result at full size.
            imageRoute->fitPreviewLevel();
            const QString processingText = translated("Processing image");
            progressPopup->displayProgressBar(processingText, false);
            saveWatcher->setFuture(poolWork.run([this, corrections, engineTree, outputPath,
                                                 processingText] {
                try {
                    auto rendered = std::make_shared<WaitingProgress>();
                    facade->getProcessingEngine()->applyParameters(engineTree, rendered);
                    if (rendered->wait() != WaitingProgress::Outcome::Completed) {
                        spdlog::error("The corrections for {} could not be rendered", outputPath);
                        return false;
                    }
                    auto processing = std::make_shared<UIProgress>(processingText, progressPopup);
                    UIProgress saving(translated("Saving image"), progressPopup);
                    if (!imageRoute->saveWithProgress(outputPath, corrections, processing, saving))
                        return false;
                    spdlog::info("pasted to {}", outputPath);
                    return true;
                } catch (const std::exception& e) {
                    spdlog::error("Pasting to {} failed: {}", outputPath, e.what());
                    return false;
                }
            }));
        });
    loadWatcher->setFuture(imageRoute->load(QUrl::fromLocalFile(input)));
}

void UiController::runPhotoshopClient(const std::string& target, bool showUI) {
    hostControl->connectToPhotoshop(target);
    usageSender->setSkipSendingParameter(
        hostControl->skipSendingStatisticForAutomaticRunOfSelectiveTool());
    bool smartLayer = false;
    try {
        smartLayer = hostControl->runnedFromSmartLayer();
    } catch (const std::exception& e) {
        // The load below asks again and ends the run when the plug-in does not answer.
        spdlog::error("The host plug-in did not tell whether the layer is a smart object: {}",
                      e.what());
    }
    if (smartLayer) {
        window::PopupController::instance().displayPopup(window::PopupContent(
            window::PopupContent::SHOW_AGAIN_POPUP, translated("Warning"), QString(),
            translated("Plugin has identified that the active layer is a Smart Object and will "
                       "now operate as a Smart Filter. The Brush will be deactivated, and the "
                       "effect will be applied to the current layer."),
            QStringLiteral("showSmartLayerPopup"), {translated("OK")},
            [](const window::PopupInfo&) {}, QString(), QString(), false, false));
    }
    poolWork.run([this, showUI] { loadHostImage(showUI); });
}

void UiController::loadHostImage(bool showUI) {
    try {
        const qel::kav4::rpc::PhotoshopImageInfo info = hostControl->getPhotoshopImageInfo();
        const qel::kav4::rpc::PhotoshopColorProfileInfo profile =
            hostControl->getPhotoshopColorProfileInfo();
        const QString documentPath = QString::fromStdString(info.original_image_path());
        if (!facade->getImageContainer()->loadRawByteImage(
                info.filepath(), info.width(), info.height(), info.depth(), profile.filepath())) {
            spdlog::error("The image of the host plug-in ({}) was not loaded", info.filepath());
            requestExit(-1);
            return;
        }
        const QString loadingText = translated("Loading...");
        auto progress = std::make_shared<UIProgress>(loadingText, progressPopup);
        progressPopup->displayProgressBar(loadingText, true);
        const auto inputHalf =
            std::make_shared<kav::plugin::logic::RelativeProgress>(progress, 0.5);
        const auto outputHalf =
            std::make_shared<kav::plugin::logic::RelativeProgress>(progress, 0.5);
        facade->getProcessingEngine()->requestInputImageUpdate(history->getComparisonCommand(),
                                                               inputHalf);
        filterController->updateEngineParameters(outputHalf);
        if (progress->wait() != WaitingProgress::Outcome::Completed) {
            spdlog::error("The image of the host plug-in ({}) could not be rendered",
                          info.filepath());
            requestExit(-1);
            return;
        }
        Q_EMIT imageRoute->imagePreprocessed();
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
        requestExit(-1);
    }
}

bool UiController::event(QEvent* event) {
    if (event->type() == QEvent::FileOpen) {
        if (fileOpenTimer == nullptr) {
            auto* timer = new QTimer;
            connect(
                timer, &QObject::destroyed, timer,
                [this, timer] {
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
        fileOpenTimer->start(kFileOpenDelay);
    }
    return QGuiApplication::event(event);
}

void UiController::handOverOpenedFiles() {
    if (!pendingOpenedFiles.isEmpty())
        ApplicationConfiguration::get().setHostInfo(
            QString(), pendingOpenedFiles.front().toLocalFile(), false);
    imageRoute->setFilesPath(pendingOpenedFiles);
    pendingOpenedFiles.clear();
    // Forgotten at once, so that an event arriving before the deletion starts a new burst.
    std::exchange(fileOpenTimer, nullptr)->deleteLater();
}

void UiController::requestExit(int status) {
    QMetaObject::invokeMethod(
        this, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

}  // namespace ui
