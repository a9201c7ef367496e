#include "app/Program.h"

#include <spdlog/spdlog.h>

#include <QSurfaceFormat>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/AddressSpaceLimit.h"
#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "app/LogInitializer.h"
#include "app/PasteRun.h"
#include "app/UiController.h"
#include "platform/CrashReporter.h"
#include "platform/HostInfo.h"
#include "platform/Locations.h"
#include "settings/Languages.h"
#include "window/PopupContent.h"

// Registers the compiled-in translations; outside any namespace, as the resource functions are.
static void initTranslationsResource() { Q_INIT_RESOURCE(translations); }

namespace ui {

namespace {

using common::ApplicationConfiguration;

void startCrashReporter(const char* productName) {
    const QVariant installPath =
        ApplicationConfiguration::getGlobalSettingsStorage().value(QStringLiteral("InstallPath"));
    if (!installPath.isValid()) return;
    const bool started = crashreporter::initializeCrashpad(
        boost::filesystem::path(installPath.toString().toStdString()), productName);
    spdlog::debug("Crash reporter started {}", started);
}

// Whether the user named the platform Qt runs on: in the environment or with Qt's own
// "-platform" argument.
bool platformNamed(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") return true;
    }
    return false;
}

// A run without a window needs no display: unless the user named a platform, it runs on Qt's
// offscreen platform, so that it also starts where there is no display (a service, a session
// over ssh, a container) or where DISPLAY names one that cannot be reached.
void runWindowlessRunsOffscreen(int argc, char** argv) {
    if (platformNamed(argc, argv)) return;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (!commandline::isInterfaceShown(arguments))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

}  // namespace

void registerMetaTypes() {
    // A control point's identifier and lists of them; the list also converts to QML's sequence
    // view.
    using ControlPointId = std::int32_t;
    qRegisterMetaType<ControlPointId>("ui::controlPoint::ControlPointID");
    qRegisterMetaType<std::vector<ControlPointId>>("std::vector<ui::controlPoint::ControlPointID>");
    qRegisterMetaType<hostDetector::HostInfo>("hostDetector::HostInfo");
    qRegisterMetaType<window::PopupInfo>("ui::window::PopupInfo");
    qRegisterMetaType<window::PopupContent>("ui::window::PopupContent");
}

int runProgram(int& argc, char** argv, const ProgramIdentity& identity) {
    // Qt's folders follow HOME and TMPDIR; without usable ones they would lie below "/".
    dav::exportHomeDir();
    dav::dropUnusableTemporaryFolder();
    runWindowlessRunsOffscreen(argc, argv);
    QSettings& store = ApplicationConfiguration::getSettingsStorage();
    const std::shared_ptr<logging::LogInitializer> logging = logging::LogInitializer::init(
        logging::LogInitializer::prepareLogFileName(argc > 0 ? argv[0] : ""), store);

    std::optional<UiController> application;
    try {
        requireAddressSpaceToStart();
        startCrashReporter(identity.crashReporterProductName);
        registerMetaTypes();
        spdlog::warn("Starting KAV application for branch {}, hash {}", identity.branch,
                     identity.commit);
        initTranslationsResource();
        QSurfaceFormat format;
        format.setSwapInterval(0);
        QSurfaceFormat::setDefaultFormat(format);
        ApplicationConfiguration::get().setApplicationType(identity.applicationType);
        fonts::preferFontsForLanguage(language::currentLanguageCode(store));
        application.emplace(argc, argv, store);
    } catch (const commandline::CommandLineError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return static_cast<int>(RunStatus::BadCommandLine);
    } catch (const std::exception& e) {
        spdlog::critical("Start-up failed: {}", e.what());
        std::fprintf(stderr, "Start-up failed: %s\n", e.what());
        return static_cast<int>(RunStatus::StartUpFailed);
    }
    const int status = application->exec();
    application.reset();
    return status;
}

}  // namespace ui
