/*
 * Opens images and keeps the state of the current file for the user interface. setFilesPath()
 * sorts the chosen files and gives them to the navigator, whose signal calls load(). Requests wait
 * in a queue that one pool thread empties in runLoads(), one loadImpl() at a time; work that
 * belongs to the GUI thread is posted there and waited for. loadMutex guards the queue, the
 * running flag and the progress of the running load. The navigator's files, the undo stacks and
 * the saved states share one numbering.
 */
#include "image/ImageContainerUIController.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <chrono>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "common/ApplicationConfiguration.h"
#include "common/ApplicationTypeName.h"
#include "common/HelpAddress.h"
#include "history/HistoryCommandController.h"
#include "image/IImageCorrectionController.h"
#include "image/ImageOptions.h"
#include "logic/RelativeProgress.h"
#include "platform/LocalFileUrl.h"
#include "qelframework/Image.h"
#include "qelframework/PixelData.h"
#include "statistics/MixpanelEventSender.h"
#include "window/PopupController.h"
#include "window/PopupKeys.h"
#include "window/ProgressBarPopupController.h"
#include "window/WaitingProgress.h"

namespace ui::image {

namespace {

using kav::plugin::logic::RelativeProgress;

const QString kNonDestructiveWorkflowKey = QStringLiteral("nonDestructiveWorkflow");
constexpr int kMostRejectedNames = 10;
// A load has three parts: 0.1 for reading the file and 0.45 for each of the two requests that
// prepare the previews. 0.1 + 0.45 + 0.45 makes 1, so changing one share means changing another.
constexpr double kLoadShare = 0.1;
constexpr double kPreparationShare = 0.45;

// The root progress of a load: shows its value in the progress popup, which hides itself when
// the load is complete.
class LoadProgress : public ui::WaitingProgress {
public:
    explicit LoadProgress(std::shared_ptr<ui::window::ProgressBarPopupController> popup)
        : progressPopup(std::move(popup)) {}

protected:
    // The argument is ignored; the popup is given the value the root itself has reached.
    void onProgressAction(double) override {
        progressPopup->setProgress(static_cast<float>(ProgressValue()));
    }

private:
    std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup;
};

// A free function has no tr(), so the translation context of the button's text is named here.
void showMessage(const QString& title, const QString& text) {
    ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
        title, text, {QCoreApplication::translate("ui::image::ImageContainerUIController", "OK")}));
}

}  // namespace

ImageContainerUIController::ImageContainerUIController(
    std::shared_ptr<kav::plugin::logic::IImageContainer> container,
    std::shared_ptr<ui::window::ProgressBarPopupController> popup,
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine,
    std::shared_ptr<kav::plugin::logic::IExifDecoder> decoder, ImageOptions& options,
    std::shared_ptr<IImageCorrectionController> filter,
    std::shared_ptr<ILastEditKeeper> lastEditKeeper,
    std::shared_ptr<ui::common::MixpanelEventSender> statisticsSender,
    std::shared_ptr<ui::history::HistoryCommandController> historyController, QObject* parent)
    : QObject(parent),
      imageContainer(std::move(container)),
      progressPopup(std::move(popup)),
      exifDecoder(std::move(decoder)),
      processingEngine(std::move(engine)),
      imageOptions(options),
      filterController(std::move(filter)),
      lastEdit(std::move(lastEditKeeper)),
      statistics(std::move(statisticsSender)),
      history(std::move(historyController)) {
    // A missing setting reads as false, so the workflow is off until the user turns it on.
    nonDestructiveWorkflow = ui::common::ApplicationConfiguration::getSettingsStorage()
                                 .value(kNonDestructiveWorkflowKey, false)
                                 .toBool();
    // The handler runs inside the navigator's signal but does not hold it up, since load() without
    // waiting just queues the request.
    connect(
        &navigator, &FilesNavigator::currentFileChanged, this,
        [this] { load(navigator.getCurrentFile(), false); }, Qt::DirectConnection);
    // Queued, so the handler runs later from this object's event loop, whichever thread emits the
    // signal. The history is cleared before the load is requested.
    connect(
        this, &ImageContainerUIController::reloadSavedImage, this,
        [this](bool clearAll) {
            history->clearHistory(clearAll);
            load(currentFile, false);
        },
        Qt::QueuedConnection);
}

// Cancels the requests that wait, then the load that runs, and then waits for the load and the
// saves. They use the members of this object, which therefore must not go before they have ended.
ImageContainerUIController::~ImageContainerUIController() {
    {
        std::lock_guard lock(loadMutex);
        stopping = true;
        // A canceled future must be reported finished as well, or a caller blocked in load() would
        // never wake.
        for (LoadRequest& request : pendingLoads) {
            request.done.reportCanceled();
            request.done.reportFinished();
        }
        pendingLoads.clear();
        if (runningLoadProgress) runningLoadProgress->Cancel();
    }
    // The load and the saves call onto this thread while they end.
    const auto busy = [this] {
        std::lock_guard lock(loadMutex);
        return loadRunning || saveThreads.running();
    };
    // Blocking here would be a deadlock, because a thread inside postSync() waits for this thread
    // to run its function. Events are therefore processed until neither a load nor a save is
    // running.
    while (busy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // No save is running by now, so the join cannot block on one that still needs this thread.
    saveThreads.joinAll();
}

bool ImageContainerUIController::shuttingDown() const { return stopping.load(); }

void ImageContainerUIController::registerProperties(QQmlEngine& engine, const QString& name) {
    engine.rootContext()->setContextProperty(name, this);
    exifController.registerProperties(engine, QStringLiteral("exifController"));
    navigator.registerProperties(engine, QStringLiteral("FilesNavigator"));
}

// Queues the file and sees to it that a worker takes it. Without `wait` the caller gets the
// future; with it the call blocks until the request has ended and returns nothing. The GUI thread
// must not wait here, since a load needs that thread to get on. Once shutdown has begun, the
// request is canceled at once.
std::optional<QFuture<void>> ImageContainerUIController::load(const QUrl& url, bool wait) {
    QFutureInterface<void> done;
    done.reportStarted();
    const QFuture<void> future = done.future();
    bool startLoading = false;
    {
        std::lock_guard lock(loadMutex);
        if (stopping) {
            done.reportCanceled();
            done.reportFinished();
        } else {
            if (loadRunning) spdlog::debug("Waiting for previous load to finish");
            pendingLoads.push_back(LoadRequest{url, done});
            // Read before the flag is set: a first request finds it false and starts a worker,
            // while a second one made during that load finds it true and is left to the same
            // worker.
            startLoading = !loadRunning;
            loadRunning = true;
        }
    }
    if (startLoading) QThreadPool::globalInstance()->start([this] { runLoads(); });
    if (!wait) return future;
    QFuture<void>(future).waitForFinished();
    return std::nullopt;
}

void ImageContainerUIController::runLoads() {
    for (;;) {
        LoadRequest request;
        {
            std::lock_guard lock(loadMutex);
            // The queue is tested and the flag cleared under one lock. Otherwise a request added
            // between the two would count on a worker that is about to end, and stay in the queue.
            if (pendingLoads.empty()) {
                loadRunning = false;
                return;
            }
            request = pendingLoads.front();
            pendingLoads.pop_front();
        }
        std::string failure;
        // An exception must not leave the function of a pool thread, and a failed load must not
        // keep the requests behind it from their turn. Its text goes to the log, and the progress
        // popup is closed.
        try {
            loadImpl(request.url);
        } catch (const std::bad_alloc&) {
            failure = "not enough memory";
        } catch (const std::system_error& error) {
            // A thread the load needs (the render queue's) that the system cannot give.
            failure = error.code() == std::errc::resource_unavailable_try_again
                          ? std::string("not enough memory to start a thread: ") + error.what()
                          : error.what();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            spdlog::error("Loading {} failed: {}", ui::platform::localFilePath(request.url),
                          failure);
            progressPopup->hideProgressBarWindow();
        }
        {
            // The load is over, so the destructor has no progress to cancel until the next one
            // publishes its own.
            std::lock_guard lock(loadMutex);
            runningLoadProgress.reset();
        }
        // Reported after a refusal or a failure as well: the future tells that the load has ended,
        // not that it succeeded.
        request.done.reportFinished();
    }
}

// Runs on the worker thread: checks the file, decodes it, makes it the current file, requests the
// previews and waits for them. A failure after decoding began goes through endFailedLoad().
void ImageContainerUIController::loadImpl(const QUrl& url) {
    const std::string path = ui::platform::localFilePath(url);
    qDebug().noquote() << QStringLiteral("trying to load ") + QString::fromStdString(path);
    // A file refused here leaves the current image and file name as they are, since nothing has
    // been loaded yet.
    const kav::plugin::logic::ImageRefusal refusal = imageContainer->refusalOf(path);
    if (refusal.refused()) {
        const QString message = refusalMessage(url.fileName(), refusal);
        spdlog::warn("Unable to open image {}: {}", path, message.toStdString());
        showMessage(tr("Unable to open image"),
                    ui::window::popupText(QStringLiteral("%1"), {message}));
        return;
    }
    const auto root = std::make_shared<LoadProgress>(progressPopup);
    {
        // The test and the publishing share one lock with the destructor. Either `stopping` is
        // already set and the load ends here, or the destructor finds this progress and cancels
        // it.
        std::lock_guard lock(loadMutex);
        if (stopping) return;
        runningLoadProgress = root;
    }
    progressPopup->displayProgressBar(tr("Loading..."), true);
    std::string record;
    {
        RelativeProgress loading(root, kLoadShare);
        record = imageContainer->loadImage(path, ui::common::applicationTypeName(), loading);
    }
    // The pixels decide whether the load worked. The record cannot, as it is also empty for an
    // image that carries no stored parameters.
    if (!isImageLoaded()) {
        endFailedLoad(url, refusalMessage(url.fileName(), imageContainer->loadRefusal()));
        return;
    }

    bool tiff = false;
    // The type is copied out on the GUI thread, where setCurrentFilePath() determines it.
    // Capturing by reference works because postSync() returns after the function has run.
    gui.postSync([&] {
        setCurrentFilePath(url);
        tiff = currentFileIsTiff;
    });
    const std::shared_ptr<Qel::Exif> exif = imageContainer->exif();
    // An image without EXIF gives an empty dictionary, which clears the line left by the image
    // before it.
    exifController.updateExifString(exif ? exifDecoder->getExifInformation(exif)
                                         : Qel::Dictionary());
    // The history and the filter controller belong to the GUI thread.
    gui.postSync([&] {
        processingEngine->requestInputImageUpdate(
            history->getComparisonCommand(),
            std::make_shared<RelativeProgress>(root, kPreparationShare));
        filterController->updateEngineParameters(
            std::make_shared<RelativeProgress>(root, kPreparationShare));
    });
    statistics->sendImageLoadedMixpanelEvent(path, !record.empty());
    showFileKindInformation(tiff);

    // Holds the worker until the requested previews are done, so the next file in the queue does
    // not start before that. During shutdown an incomplete outcome is expected and gets no
    // message.
    if (root->wait() != ui::WaitingProgress::Outcome::Completed) {
        if (shuttingDown()) return;
        spdlog::error("The image {} was loaded but its previews could not be prepared", path);
        endFailedLoad(url, tr("The image %1 could not be prepared for editing. Please try "
                              "opening another image.")
                               .arg(url.fileName()));
        return;
    }
    gui.postSync([this] { Q_EMIT imagePreprocessed(); });
}

// The common end of a load that began but gave no usable image. During shutdown it stops after
// closing the progress popup, without a message or a signal.
void ImageContainerUIController::endFailedLoad(const QUrl& url, const QString& message) {
    progressPopup->hideProgressBarWindow();
    if (shuttingDown()) return;
    spdlog::error("Unable to open image {}: {}", ui::platform::localFilePath(url),
                  message.toStdString());
    showMessage(tr("Unable to open image"), ui::window::popupText(QStringLiteral("%1"), {message}));
    const std::shared_ptr<Qel::Exif> exif = imageContainer->exif();
    exifController.updateExifString(exif ? exifDecoder->getExifInformation(exif)
                                         : Qel::Dictionary());
    // The navigator and the history already name the file: so does the current file.
    gui.postSync([this, &url] {
        setCurrentFilePath(url);
        Q_EMIT imageLoadFailed(url);
    });
}

// Puts a refusal into words, both for one found before loading and for one left by a failed load.
QString ImageContainerUIController::refusalMessage(
    const QString& fileName, const kav::plugin::logic::ImageRefusal& refusal) {
    using Reason = kav::plugin::logic::ImageRefusal::Reason;
    switch (refusal.reason) {
        case Reason::NotJpegOrTiff:
            return tr("%1 is not a JPEG or TIFF file").arg(fileName);
        case Reason::TooSmall:
            // One arg() call fills all places in a single pass, so a file name that itself
            // contains "%2" stays intact. %4 stands twice because the same minimum applies to
            // width and height.
            return tr("%1 is %2 × %3 pixels; the smallest image this program edits is %4 × %4 "
                      "pixels")
                .arg(fileName, QString::number(refusal.width), QString::number(refusal.height),
                     QString::number(kav::plugin::logic::kMinimumImageSide));
        case Reason::OneSamplePerPixel:
            return tr("%1 is a TIFF of one sample per pixel (greyscale or palette colours), which "
                      "this program does not edit")
                .arg(fileName);
        case Reason::OutOfMemory:
            return tr("%1 could not be opened: %2")
                .arg(fileName, QString::fromStdString(refusal.decoderMessage));
        // None can get here when a load ended without pixels and no reason was recorded; it shares
        // the general message below.
        case Reason::Undecodable:
        case Reason::None:
            break;
    }
    return tr("%1 could not be decoded: %2")
        .arg(fileName, QString::fromStdString(refusal.decoderMessage));
}

void ImageContainerUIController::showFileKindInformation(bool tiff) const {
    const QString subject = tiff ? tr("Good to know before working with the TIFF file")
                                 : tr("Good to know before working with the JPEG file");
    const QString body =
        tiff ? tr("Since you've imported images in TIFF format, you have the ability to resume "
                  "editing later. Enable this option by clicking the checkbox next to the image "
                  "information.")
             : tr("You've imported at least one JPEG file. If you work with a TIFF file instead, "
                  "you will have the ability to resume editing later.");
    // The path goes through tr(), so a translation can lead to a page in its own language.
    const QUrl help = ui::common::helpAddress(tr("/en/redirect/kav4/help/non-destructive"));
    // Escaping keeps an ampersand or a quote in the address from breaking the link's markup.
    const QString link = QStringLiteral(" <a href=\"%1\">%2</a>")
                             .arg(help.toString().toHtmlEscaped(), tr("Learn more"));
    ui::window::PopupController::instance().displayPopup(ui::window::PopupContent(
        ui::window::PopupContent::SHOW_AGAIN_POPUP, tr("JPEG or TIFF"), subject, body + link,
        ui::window::popupKeys::kFileKind, {tr("OK")}, [](const ui::window::PopupInfo&) {},
        QString(), QString(), false, false));
}

// Sorts the chosen files into accepted and rejected ones, names the rejected in one popup and
// opens the rest in the order given.
void ImageContainerUIController::setFilesPath(const QList<QUrl>& paths) {
    QStringList rejected;
    std::vector<QUrl> accepted;
    QSet<QString> opened;
    for (const QUrl& url : paths) {
        const QString path = url.toLocalFile();
        const kav::plugin::logic::ImageRefusal refusal =
            imageContainer->refusalOf(path.toStdString());
        if (refusal.refused()) {
            // Ten messages are listed and the eleventh rejection adds "..."; after that the size
            // is 11, neither test holds and nothing more is added. Thirteen rejected files thus
            // give eleven lines.
            if (rejected.size() < kMostRejectedNames) {
                rejected.append(refusalMessage(url.fileName(), refusal));
            } else if (rejected.size() == kMostRejectedNames) {
                rejected.append(QStringLiteral("..."));
            }
            continue;
        }
        // One file opened twice would give two histories of one file, and be saved twice.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // A canonical path has its links and relative parts resolved, so two different paths to
        // one file compare equal.
        if (opened.contains(canonical)) {
            spdlog::debug("{} is opened once only", path.toStdString());
            continue;
        }
        opened.insert(canonical);
        accepted.push_back(url);
    }
    if (!rejected.empty()) {
        showWarningPopup(tr("Kav Collection does not support the format or size of these images"),
                         rejected);
    }
    history->createStacks(accepted.size());
    if (accepted.empty()) return;
    // The stacks and the saved states must have their new size before setFiles(), which announces
    // the first file and so requests its load at once. Entry i of both belongs to file i of the
    // navigator.
    savedStates.reset(accepted.size());
    navigator.setFiles(std::move(accepted));
}

void ImageContainerUIController::showWarningPopup(const QString& title,
                                                  const QStringList& lines) const {
    // The popup's text is rich text, where only a break tag ends a line.
    QString text = title.toHtmlEscaped() + QLatin1Char(':');
    for (const QString& line : lines) {
        text += QStringLiteral("<br>") + ui::window::popupText(QStringLiteral("%1"), {line});
    }
    showMessage(title, text);
}

// Going from a/x.tif to b/x.tif reports a new path but not a new name. `currentFile` is replaced
// before the signals, so a slot that asks for the path gets the new one.
void ImageContainerUIController::setCurrentFilePath(const QUrl& url) {
    if (url == currentFile) return;
    const QString previousName = currentFile.fileName();
    currentFile = url;
    Q_EMIT currentFilePathChanged(currentFile);
    if (currentFile.fileName() != previousName)
        Q_EMIT currentFileNameChanged(currentFile.fileName());
    // Another file of the same name may hold another kind of image.
    evaluateImageTypeTIFF();
}

void ImageContainerUIController::evaluateImageTypeTIFF() {
    // By the file's content, as it was loaded, whatever its name says.
    const bool tiff =
        Qel::GetFileFormat(ui::platform::localFilePath(currentFile)) == Qel::kFileFormatTIFF;
    if (tiff == currentFileIsTiff) return;
    currentFileIsTiff = tiff;
    Q_EMIT imageTypeTIFFChanged();
}

// Makes the undo stack of the navigator's current file the active one. An empty stack gets its
// first entries, and the state they end in is recorded as saved, so parameters restored from the
// record do not count as unsaved edits. A filled stack belongs to a file edited before, whose
// active command is applied again.
void ImageContainerUIController::activateImageRelatedHistory(const std::string& record) {
    history->setActiveStack(navigator.getCurrentIndex());
    if (history->isActiveStackEmpty()) {
        filterController->prepareInitialState(record);
        savedStates.record(navigator.getCurrentIndex(), history->getActiveCommand());
        return;
    }
    // With `false` the parameters are set but not sent to the engine; that takes a call of
    // updateEngineParameters(). The progress is a new one that nobody observes.
    filterController->applyCorrections(history->getActiveCommand(),
                                       std::make_shared<Qel::Progress>(), false);
}

// The saved states name changed files by stack number, which is turned into the navigator's URL
// here. A number beyond the open files is left out.
std::vector<QUrl> ImageContainerUIController::filesWithUnsavedEdits() const {
    std::vector<QUrl> files;
    const std::vector<QUrl>& open = navigator.getFiles();
    for (std::size_t file :
         savedStates.changed(history->getCorrectionsOfEachStack(), history->getEmptyStacks())) {
        if (file < open.size()) files.push_back(open[file]);
    }
    return files;
}

// A missing pixel buffer and an empty one both count as no image.
bool ImageContainerUIController::isImageLoaded() const {
    const std::shared_ptr<Qel::PixelData> input =
        imageContainer->getPixelData(kav::plugin::logic::ImageType::Input);
    return input && !input->IsEmpty();
}

bool ImageContainerUIController::imageTypeTIFF() const { return currentFileIsTiff; }

QUrl ImageContainerUIController::currentFilePath() const { return currentFile; }

QString ImageContainerUIController::currentFileName() const { return currentFile.fileName(); }

// For /photos/a.tif this is /photos; while no file is current it is an empty URL.
QUrl ImageContainerUIController::currentFileFolderPath() const {
    if (currentFile.isEmpty()) return {};
    return QUrl::fromLocalFile(QFileInfo(currentFile.toLocalFile()).path());
}

bool ImageContainerUIController::nonDestrWorkflow() const { return nonDestructiveWorkflow; }

// Stores the choice at once, and the constructor reads it at the next start. Setting the value
// already held neither writes nor signals, which keeps a two-way QML binding from going round in
// circles.
void ImageContainerUIController::setNonDestrWorkflow(bool nonDestr) {
    if (nonDestr == nonDestructiveWorkflow) return;
    nonDestructiveWorkflow = nonDestr;
    ui::common::ApplicationConfiguration::getSettingsStorage().setValue(kNonDestructiveWorkflowKey,
                                                                        nonDestr);
    Q_EMIT nonDestrWorkflowChanged();
}

const FilesNavigator* ImageContainerUIController::getFilesNavigator() const { return &navigator; }

FilesNavigator* ImageContainerUIController::getFilesNavigator() { return &navigator; }

const ExifController& ImageContainerUIController::getExifController() const {
    return exifController;
}

}  // namespace ui::image
