/*
 * Carries Apply, Brush and Cancel to the host and reports the end of the run to the application by
 * signal. A single-image Apply checks that the host takes a result, hands the parameters to the
 * plug-in if there is one, then renders and writes on a worker thread; several files open in
 * Lightroom or Bryndle are saved in place instead. Plug-in calls use a shared client pointer
 * copied under a mutex, and their results pass through one check that drops the client after a
 * missed deadline. Exits after a result or a failure go through the event queue, so the worker can
 * request them too.
 */
#include "host/HostApplicationControl.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <exception>
#include <stdexcept>

#include "common/ApplicationConfiguration.h"
#include "common/ApplicationTypeName.h"
#include "image/IImageCorrectionController.h"
#include "image/ImageContainerUIController.h"
#include "logic/IKavPlugin.h"
#include "logic/ValueJson.h"
#include "qelframework/Image.h"
#include "statistics/MixpanelEventSender.h"
#include "window/PopupController.h"
#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"

namespace ui::common {

namespace {

using hostDetector::HostInfo;
using qel::kav4::rpc::PhotoshopPluginClient;
using qel::kav4::rpc::RunOptions;

const QString kNonDestructiveWorkflowKey = QStringLiteral("nonDestructiveWorkflow");

// The plug-in's answer of a successful call; throws the message and the failure otherwise.
template <typename Answer>
Answer answered(const char* message, qel::kav4::rpc::CallResult<Answer> result) {
    // A failed call still carries a default answer, so the status is checked before the answer is
    // moved out; otherwise false or an empty text would pass for the plug-in's word.
    if (!result.ok()) throw std::runtime_error(std::string(message) + ": " + result.failure());
    return std::move(result.answer);
}

// The parameters as the plug-in takes them: Qt's indented JSON of the corrections. Throws when
// the corrections cannot be written as JSON (text that is not UTF-8).
std::string parametersJson(const Qel::Dictionary& corrections) {
    // The text is parsed by Qt and written out again, so the parse doubles as the validity check:
    // a null document means it failed, and the error object says why.
    const std::string json = kav::ValueToJson(corrections);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (document.isNull())
        throw std::runtime_error("the parameters are not valid JSON: " +
                                 error.errorString().toStdString());
    return document.toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

HostApplicationControl::HostApplicationControl(
    std::shared_ptr<kav::plugin::logic::IKavPlugin> kavPlugin,
    std::shared_ptr<ui::window::ProgressBarPopupController> popup,
    std::shared_ptr<ui::image::IImageCorrectionController> filter,
    std::shared_ptr<MixpanelEventSender> statisticsSender,
    std::shared_ptr<ui::image::ImageContainerUIController> imageController,
    std::chrono::milliseconds deadline)
    : facade(std::move(kavPlugin)),
      filterController(std::move(filter)),
      progressPopup(std::move(popup)),
      statistics(std::move(statisticsSender)),
      imageContainerController(std::move(imageController)),
      callDeadline(deadline) {
    // The panel texts depend on the host record and the number of open files, so a change of
    // either must raise panelChanged for the QML bindings to read them again.
    connect(imageContainerController.get(), &ui::image::ImageContainerUIController::imagesSaved,
            this, &HostApplicationControl::handleImagesSaved);
    connect(&ApplicationConfiguration::get(), &ApplicationConfiguration::hostInfoChanged, this,
            &HostApplicationControl::panelChanged);
    connect(imageContainerController->getFilesNavigator(),
            &ui::image::FilesNavigator::filesCountChanged, this,
            &HostApplicationControl::panelChanged);
}

HostApplicationControl::~HostApplicationControl() {
    // The worker uses this object's members, so it must end before they are destroyed. Destroying
    // a std::thread that is still joinable would also terminate the program.
    if (renderThread.joinable()) renderThread.join();
}

void HostApplicationControl::connectToPhotoshop(const std::string& target) {
    spdlog::debug("Connecting to the host plug-in at {}", target);
    // The client is built before the lock is taken, so other threads wait only for the swap. Calls
    // still running on an earlier client keep it alive through their own shared pointer. Clearing
    // linkEnd makes the new link forget why the last one ended.
    auto created = std::make_shared<const PhotoshopPluginClient>(target, callDeadline);
    std::lock_guard lock(clientMutex);
    client = std::move(created);
    linkEnd.clear();
}

bool HostApplicationControl::linked() const { return currentClient() != nullptr; }

// Returns a copy of the pointer, so a caller can finish its call outside the lock while another
// thread ends or replaces the link. The mutex must not be held during a call: watched() may enter
// endLink(), which locks it again.
std::shared_ptr<const PhotoshopPluginClient> HostApplicationControl::currentClient() const {
    std::lock_guard lock(clientMutex);
    return client;
}

// When several calls time out together, only the first finds a client and sets the reason; the
// others return early. It is const, working on mutable members, because the const getters reach it
// through watched().
void HostApplicationControl::endLink(const std::string& reason) const {
    std::lock_guard lock(clientMutex);
    if (!client) return;
    linkEnd = "The host plug-in is not called again: " + reason;
    client.reset();
    spdlog::error("{}", linkEnd);
}

// Only a missed deadline ends the link. Any other failure keeps the client, so a later Apply can
// try the plug-in again. The result is passed on unchanged either way, and the caller still has to
// check it.
template <typename Answer>
qel::kav4::rpc::CallResult<Answer> HostApplicationControl::watched(
    qel::kav4::rpc::CallResult<Answer> result) const {
    // Every further call would wait as long: none is made.
    if (result.status.error_code() == grpc::StatusCode::DEADLINE_EXCEEDED)
        endLink("it left " + std::string(result.method) + " unanswered until the deadline");
    return result;
}

// Common path of the throwing getters; the member pointer selects the client call to make. Without
// a client the exception carries linkEnd if a link was lost, otherwise the getter's message alone.
// The call that itself runs into the deadline still reports its own method and status, because
// these come from its result.
template <typename Answer>
Answer HostApplicationControl::answerOf(
    const char* message,
    qel::kav4::rpc::CallResult<Answer> (PhotoshopPluginClient::*call)() const) const {
    const auto current = currentClient();
    if (!current) {
        std::lock_guard lock(clientMutex);
        throw std::runtime_error(linkEnd.empty() ? std::string(message) : linkEnd);
    }
    return answered(message, watched(((*current).*call)()));
}

qel::kav4::rpc::PhotoshopImageInfo HostApplicationControl::getPhotoshopImageInfo() const {
    return answerOf(
        "Could not provide photoshop image info while not being connected to photoshop host",
        &PhotoshopPluginClient::getImageInfo);
}

qel::kav4::rpc::PhotoshopColorProfileInfo HostApplicationControl::getPhotoshopColorProfileInfo()
    const {
    return answerOf(
        "Could not provide photoshop color profile info while not being connected to photoshop "
        "host",
        &PhotoshopPluginClient::getColorProfileInfo);
}

bool HostApplicationControl::runnedFromSmartLayer() const {
    return answerOf(
        "Could not provide info about is runned from smart layer while not being connected to "
        "photoshop host",
        &PhotoshopPluginClient::isSmartLayer);
}

bool HostApplicationControl::runnedFromSelectiveTool() const {
    return answerOf(
        "Could not provide info about is runned from selective tool while not being connected "
        "to photoshop host",
        &PhotoshopPluginClient::isCalledBySTool);
}

std::string HostApplicationControl::presetName() const {
    return answerOf(
        "Could not provide info about preset name while not being connected to photoshop host",
        &PhotoshopPluginClient::presetName);
}

RunOptions HostApplicationControl::runOptions() const {
    // Usage statistics take a failed call (logged by the client) as the default options.
    const auto current = currentClient();
    return current ? watched(current->getRunOptions()).answer : RunOptions();
}

std::string HostApplicationControl::getStartedFromMixpanelString() const {
    if (!currentClient()) return {};
    return runOptions().is_called_by_stool() ? "Selective tool" : "Filter menu";
}

// Asks the plug-in twice, first whether the selective tool started the run and then for its mode.
// Nothing is cached, so a link that ends in between makes the second answer the default options.
std::string HostApplicationControl::getSTPreferencesMixpanelString() const {
    if (!currentClient() || !runOptions().is_called_by_stool()) return {};
    switch (runOptions().stool_mode()) {
        case RunOptions::LAST_EDIT_MODE:
            return "Last edit";
        case RunOptions::FAVORITES_MODE:
            return "Favorite";
        case RunOptions::PLUGIN_MODE:
            return "Plugin";
        default:
            return {};
    }
}

// The modes that getSTPreferencesMixpanelString() has a text for return false here; true is left
// for the remaining values, where that text is empty. A run without a plug-in also gives false.
bool HostApplicationControl::skipSendingStatisticForAutomaticRunOfSelectiveTool() const {
    if (!currentClient() || !runOptions().is_called_by_stool()) return false;
    if (runOptions().stool_mode() == RunOptions::LAST_EDIT_MODE) return false;
    if (runOptions().stool_mode() == RunOptions::FAVORITES_MODE) return false;
    return runOptions().stool_mode() != RunOptions::PLUGIN_MODE;
}

// Emits directly instead of queueing as requestExit() does, which relies on being called on the
// control's own thread.
void HostApplicationControl::cancel() { Q_EMIT applicationExitRequested(false); }

void HostApplicationControl::brush() {
    // The brush mode has to reach the plug-in before apply(), which may already end the run. If
    // the call fails, nothing is applied and the run stays open. Without a client this step is
    // skipped, and apply() decides whether the host takes a result.
    if (const auto current = currentClient()) {
        const auto result = watched(current->setupResult(true));
        if (!result.ok()) {
            failApply(tr("The host did not take the brush mode (%1).")
                          .arg(QString::fromStdString(result.failure())),
                      true);
            return;
        }
    }
    apply(true, true);
}

void HostApplicationControl::apply(bool showUI, bool async) {
    const HostInfo host = ApplicationConfiguration::get().host();
    const bool manyFiles = imageContainerController->getFilesNavigator()->getFilesCount() > 1;
    // Three files open in Lightroom are saved in place together; a single file, or any other host,
    // takes the single-image path.
    if ((host.type() == HostInfo::Lightroom || host.type() == HostInfo::Bryndle) && manyFiles) {
        applyAll();
        return;
    }
    applySingleImage(host, showUI, async);
}

void HostApplicationControl::applyAll() {
    // The flag is set before saveAll(), so that an imagesSaved signal raised during the call
    // already counts as the end of this Apply.
    awaitingSaveAll = true;
    imageContainerController->saveAll();
}

void HostApplicationControl::handleImagesSaved(bool allSaved) {
    // A save that Apply did not start must not end the run, so its signal is ignored. The flag is
    // cleared even when some file failed, which leaves the run open for another Apply.
    if (!awaitingSaveAll) return;
    awaitingSaveAll = false;
    // The files that were not written are named in the image controller's own popup.
    if (allSaved) requestExit(true);
}

void HostApplicationControl::applySingleImage(const HostInfo& host, bool showUI, bool async) {
    // The flag stays set until the worker is done, so a second click is dropped here instead of
    // blocking the interface in the join of startRender().
    if (rendering) {
        spdlog::warn("Apply requested while the result is still being handed to the host");
        return;
    }
    const auto current = currentClient();
    // Photoshop takes a result only while the plug-in client exists, so it is refused after a lost
    // link. Lightroom and Bryndle need no client.
    const bool takesResult = host.type() == HostInfo::Lightroom ||
                             host.type() == HostInfo::Bryndle ||
                             (host.type() == HostInfo::Photoshop && current);
    if (!takesResult) {
        refuseApply(host, showUI);
        return;
    }
    progressPopup->displayProgressBar(tr("Saving..."), false);
    // The corrections are read once, so the plug-in receives the same ones that are later passed
    // to the save of the file.
    RenderJob job{host, filterController->getCorrections(true), false, showUI};
    if (current) {
        // On failure handOverParameters() has already reported the error, and when no render is
        // needed it has already requested the exit, so both cases simply return.
        bool renderNeeded = true;
        if (!handOverParameters(*current, job.corrections, showUI, renderNeeded) || !renderNeeded)
            return;
    }
    const std::string path = host.currentFilePath().toStdString();
    // This needs both the setting, which is off by default, and a TIFF path: a JPEG is saved the
    // ordinary way even with the setting on. The Photoshop branch of render() does not use it.
    job.nonDestructive = ApplicationConfiguration::getSettingsStorage()
                             .value(kNonDestructiveWorkflowKey, false)
                             .toBool() &&
                         Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF;
    startRender(std::move(job), async);
}

// The parameters are sent before the options are asked for, so the plug-in already holds what it
// must render when the no-render exit is taken. The first failing call ends the sequence.
bool HostApplicationControl::handOverParameters(const PhotoshopPluginClient& current,
                                                const Qel::Dictionary& corrections, bool showUI,
                                                bool& renderNeeded) {
    std::string json;
    try {
        json = parametersJson(corrections);
    } catch (const std::exception& error) {
        spdlog::error("The parameters cannot be handed to the host: {}", error.what());
        failApply(tr("The parameters cannot be handed to the host."), showUI);
        return false;
    }
    const auto sent = watched(current.setFilterParameters(json));
    if (!sent.ok()) {
        failApply(tr("The host did not take the parameters (%1).")
                      .arg(QString::fromStdString(sent.failure())),
                  showUI);
        return false;
    }
    const auto options = watched(current.getRunOptions());
    if (!options.ok()) {
        failApply(
            tr("The host did not answer (%1).").arg(QString::fromStdString(options.failure())),
            showUI);
        return false;
    }
    // With the interface shown, the tool available, an ordinary layer and a start from the menu,
    // nothing is rendered here. A smart layer or a start by the selective tool keeps the render.
    if (showUI && options.answer.stool_available()) {
        const auto smartLayer = watched(current.isSmartLayer());
        if (!smartLayer.ok()) {
            failApply(tr("The host did not answer (%1).")
                          .arg(QString::fromStdString(smartLayer.failure())),
                      showUI);
            return false;
        }
        if (!smartLayer.answer && !options.answer.is_called_by_stool()) {
            // The plug-in renders the parameters itself.
            renderNeeded = false;
            statistics->sendImageExportedPSMixpanelEvent();
            requestExit(true);
        }
    }
    return true;
}

void HostApplicationControl::startRender(RenderJob job, bool async) {
    // A worker that has finished is still joinable until joined, and assigning a new thread over a
    // joinable one terminates the program.
    if (renderThread.joinable()) renderThread.join();
    rendering = true;
    // The result is rendered from the parameters the filter holds now, which are those handed to
    // the host, whatever the engine was last asked to show.
    const Qel::Dictionary parameters = filterController->getCorrectionsForEngine();
    // The job and parameters are captured by value because this function may return while the
    // worker runs; the destructor's join keeps the captured object alive long enough.
    renderThread = std::thread([this, job = std::move(job), parameters] {
        // A render of the same priority asked for while this one still waits in the queue takes
        // its place and ends its progress as cancelled before the parameters reached the engine,
        // as does a render of a preview area not laid out yet: they are handed over again.
        const bool taken = ui::completesWithinAttempts(
            3, [&](const std::shared_ptr<ui::WaitingProgress>& parametersApplied) {
                facade->getProcessingEngine()->applyParameters(parameters, parametersApplied);
            });
        bool handedOver = false;
        if (taken) {
            handedOver = render(job);
        } else {
            spdlog::error("The engine did not take the parameters of the result");
            failApply(tr("The result could not be rendered."), job.showUI);
        }
        // Cleared after success and failure alike and before the exit is requested, so a failed
        // run can be applied again.
        rendering = false;
        if (handedOver) requestExit(true);
    });
    // A synchronous caller continues once the file is written or the failure reported, but the
    // exit signal is only queued by then and follows when the event loop runs.
    if (!async) renderThread.join();
}

bool HostApplicationControl::render(const RenderJob& job) {
    const auto progress = std::make_shared<ui::UIProgress>(tr("Processing image"), progressPopup);
    facade->getProcessingEngine()->prepareResultImage(progress);
    // Blocks the worker until the engine ends the progress. Any outcome but Completed returns
    // before the host's file is touched.
    if (progress->wait() != ui::WaitingProgress::Outcome::Completed) {
        spdlog::error("The full-size result could not be rendered for the host");
        failApply(tr("The result could not be rendered."), job.showUI);
        return false;
    }
    const std::string path = job.host.currentFilePath().toStdString();
    const auto container = facade->getImageContainer();
    // Stays false when a save throws, so an exception and a save that returns false share the
    // failure path below.
    bool written = false;
    try {
        if (job.host.type() == HostInfo::Photoshop) {
            written = container->saveToRawByteImage(path);
        } else {
            kav::plugin::logic::IImageContainer::SaveOptions options;
            options.tiffCompression = 0;
            options.tiffLayout = 0;
            options.jpegQuality = 0;
            options.optionsFromExif = true;
            Qel::Progress saving;
            written = job.nonDestructive
                          ? container->saveNondestrImage(path, applicationTypeName(),
                                                         job.corrections, options, saving)
                          : container->saveImage(path, options, saving, job.corrections);
        }
    } catch (const std::exception& error) {
        spdlog::error("Writing the result to {} failed: {}", path, error.what());
    }
    if (!written) {
        spdlog::error("The result could not be written to the host's file {}", path);
        failApply(tr("The result could not be written to %1.").arg(job.host.currentFilePath()),
                  job.showUI);
        return false;
    }
    // Counted only after a successful write; the no-render exit sends its own event in
    // handOverParameters().
    if (job.host.type() == HostInfo::Photoshop) {
        statistics->sendImageExportedPSMixpanelEvent();
    } else {
        statistics->sendImageExportedMixpanelEvent(path, job.nonDestructive);
    }
    return true;
}

void HostApplicationControl::refuseApply(const HostInfo& host, bool showUI) {
    spdlog::warn("Requested host app control from application that should be standalone!");
    // Without the interface nobody could save the work: the run ends without a result.
    if (!showUI) {
        requestExit(false);
        return;
    }
    window::PopupController::instance().displayPopup(window::PopupContent(
        tr("Warning"),
        tr("The result cannot be handed back to %1. Save the image from the program instead.")
            .arg(host.name()),
        {tr("OK")}));
}

// The reason may contain a gRPC message or a file path, so it is escaped to keep characters such
// as < and & from being read as markup in the popup.
void HostApplicationControl::failApply(const QString& reason, bool showUI) {
    progressPopup->hideProgressBarWindow();
    window::PopupController::instance().displayPopup(window::PopupContent(
        tr("Error"),
        tr("The result was not handed to the host.") + QLatin1Char(' ') + reason.toHtmlEscaped(),
        {tr("OK")}));
    if (!showUI) requestExit(false);
}

// The lambda is queued to this object's thread, so the worker can call this while the signal is
// still emitted there. Even from that thread it is emitted only after the current handler has
// returned.
void HostApplicationControl::requestExit(bool resultHandedOver) {
    QMetaObject::invokeMethod(
        this, [this, resultHandedOver] { Q_EMIT applicationExitRequested(resultHandedOver); },
        Qt::QueuedConnection);
}

// Computed anew for each panel getter, so there is no stored copy to keep in step with the host
// record or the file count.
HostPanelState HostApplicationControl::panelState() const {
    return HostPanelState::of(ApplicationConfiguration::get().host(),
                              imageContainerController->getFilesNavigator()->getFilesCount());
}

QString HostApplicationControl::panelText() const { return panelState().text; }

bool HostApplicationControl::brushAvailable() const { return panelState().brushAvailable; }

QString HostApplicationControl::applyText() const { return panelState().applyText(); }

bool HostApplicationControl::savesLastEditFirst() const { return panelState().savesLastEditFirst; }

}  // namespace ui::common
