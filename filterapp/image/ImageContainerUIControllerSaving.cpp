// The saving side of ImageContainerUIController: one file from the edit shown, or every open file
// with its own history's state.

#include <spdlog/spdlog.h>

#include <QDebug>
#include <algorithm>
#include <exception>
#include <optional>

#include "common/ApplicationConfiguration.h"
#include "common/ApplicationTypeName.h"
#include "history/HistoryCommandController.h"
#include "image/IImageCorrectionController.h"
#include "image/ILastEditKeeper.h"
#include "image/ImageContainerUIController.h"
#include "image/ImageOptions.h"
#include "platform/LocalFileUrl.h"
#include "qelframework/Image.h"
#include "statistics/MixpanelEventSender.h"
#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"

namespace ui::image {

namespace {

using ui::platform::localFilePath;

// Goes by the file name alone, whereas renderAndSave also checks the format of the source file
// itself. It suits files about to be written, whose format follows their name.
bool isTiff(const std::string& path) {
    return Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF;
}

using kav::plugin::logic::FailedSave;
using kav::plugin::logic::SaveFailure;

// Matches the path strings exactly, so both sides must come from localFilePath. saveAllBody and
// saveAllImpl use it to tell the files written from those that were not.
bool contains(const std::vector<FailedSave>& failed, const std::string& path) {
    return std::any_of(failed.begin(), failed.end(),
                       [&path](const FailedSave& file) { return file.path == path; });
}

}  // namespace

// Takes everything a save needs from GUI-thread state in one go, so it has to run on that thread.
// The save then works on this copy, and the user may switch files or edit on without changing
// which file and which history state the save reports at its end.
ImageContainerUIController::SaveSettings ImageContainerUIController::readSaveSettings() const {
    SaveSettings settings;
    settings.currentFile = currentFile;
    settings.nonDestructive = nonDestructiveWorkflow;
    settings.standalone = ui::common::ApplicationConfiguration::get().host().type() ==
                          hostDetector::HostInfo::Standalone;
    settings.options = imageOptions.prepareSaveOptions();
    settings.corrections = filterController->getCorrections(true);
    settings.fileShown = navigator.getCurrentIndex();
    settings.historyState = history->getActiveCommand();
    return settings;
}

// The snapshot is taken while the lambda is being built, on the calling thread and before any
// other thread exists. The body therefore owns its URL and settings and borrows nothing from this
// call.
void ImageContainerUIController::save(const QUrl& url, bool smartCopyPaste) {
    progressPopup->displayProgressBar(tr("Saving..."), false);
    progressPopup->setProgress(0.0F);
    auto body = [this, url, smartCopyPaste, settings = readSaveSettings()] {
        saveBody(url, settings, smartCopyPaste);
    };
    if (smartCopyPaste) {
        // Its thread calls nothing onto this one: waiting for it here cannot block it.
        std::thread(std::move(body)).join();
        return;
    }
    saveThreads.start(std::move(body));
}

// Runs off the GUI thread in three steps: check what replacing the target would lose, render and
// write, then post the outcome to the GUI thread. History, saved states and signals are touched
// only inside that posted call.
void ImageContainerUIController::saveBody(const QUrl& url, const SaveSettings& settings,
                                          bool smartCopyPaste) {
    const std::string path = localFilePath(url);
    // A file that holds what the result cannot keep (further pages, an alpha channel) is not
    // replaced: the user is told why before anything is rendered or written.
    const kav::plugin::logic::ReplacementLoss loss = imageContainer->replacementLoss(path);
    // Starts out as the refusal and is overwritten by the result of renderAndSave only when
    // nothing would be lost. A refused file thus reaches the warning below with its reason already
    // set.
    SaveFailure failure{SaveFailure::Reason::WouldLose, loss, {}};
    if (loss.empty()) {
        const auto resultProgress =
            std::make_shared<ui::UIProgress>(tr("Processing image"), progressPopup);
        const auto saveProgress =
            std::make_shared<ui::UIProgress>(tr("Saving image"), progressPopup);
        failure = renderAndSave(url, settings, resultProgress, saveProgress, smartCopyPaste);
    } else {
        spdlog::error("{} is not replaced: {}", path, loss.text());
    }
    progressPopup->hideProgressBarWindow();
    const bool saved = !failure.failed();
    if (!saved) showWarningPopup(tr("Unable to save images"), {saveFailureMessage(path, failure)});
    // Everything after this point changes histories or emits signals, which a smartCopyPaste save
    // must not do.
    if (smartCopyPaste) return;
    // Writing over the file shown (by its name, a link or another spelling) starts it afresh from
    // disk, with a fresh history.
    const bool reload =
        saved && settings.standalone && platform::sameLocalFile(url, settings.currentFile);
    // Uses the index and state read when the save began, as another file may be shown by now.
    // Example: with file 0 shown and the URL naming open file 2, state is recorded for 0, stack 2
    // is cleared and nothing is reloaded. When the URL is file 0 itself in the standalone
    // application, nothing is recorded or cleared here and reloadSavedImage is emitted last.
    gui.post([this, url, saved, reload, file = settings.fileShown, state = settings.historyState] {
        // Saved elsewhere, the edit shown is saved as it stands; written over, the file starts
        // afresh when it is opened again.
        if (saved && !reload) savedStates.record(file, state);
        // Another open file written over starts afresh too: its edits were made to the pixels
        // it had, and it shows the new ones from disk when it is shown again.
        const std::optional<unsigned int> written = saved ? navigator.indexOf(url) : std::nullopt;
        if (written && *written != file) history->clearStack(*written);
        if (saved) Q_EMIT imageSavedTo(url);
        Q_EMIT imagesSaved(saved);
        if (reload) Q_EMIT reloadSavedImage(false);
    });
}

bool ImageContainerUIController::saveWithProgress(
    const QUrl& url, const std::shared_ptr<ui::WaitingProgress>& resultProgress,
    const std::shared_ptr<ui::WaitingProgress>& saveProgress, bool smartCopyPaste) {
    SaveSettings settings;
    // The lambda fills a local by reference and the next line reads it, so this has to be the
    // blocking form of the call; a plain post would leave the settings unread and the reference
    // dangling.
    gui.postSync([this, &settings] { settings = readSaveSettings(); });
    return !renderAndSave(url, settings, resultProgress, saveProgress, smartCopyPaste).failed();
}

// Shared by single saves, saveWithProgress and the file shown in a save of all files. It renders
// first and writes second, so a render that does not complete returns before the output is
// touched. Failures come back as a value, including exceptions thrown while writing.
SaveFailure ImageContainerUIController::renderAndSave(
    const QUrl& url, const SaveSettings& settings,
    const std::shared_ptr<ui::WaitingProgress>& resultProgress,
    const std::shared_ptr<ui::WaitingProgress>& saveProgress, bool smartCopyPaste) {
    const std::string outputPath = localFilePath(url);
    bool nonDestructive = false;
    // Both ends must be TIFF for a non-destructive save; otherwise the file is still saved, as an
    // ordinary one. For example, a TIFF photograph saved under a .jpg name goes through saveImage.
    // With smartCopyPaste the workflow setting is ignored altogether.
    if (!smartCopyPaste && settings.nonDestructive) {
        // The result is written as its name says; the photograph is what its content is.
        nonDestructive =
            isTiff(outputPath) &&
            Qel::GetFileFormat(localFilePath(settings.currentFile)) == Qel::kFileFormatTIFF;
        if (!nonDestructive) {
            qDebug("non destructive will not be applied as input or output filePath are no TIFF");
        }
    }
    processingEngine->prepareResultImage(resultProgress);
    // The result is prepared asynchronously, so this wait is what guarantees that there is a
    // full-size image to write. Any outcome but Completed ends the save here.
    if (resultProgress->wait() != ui::WaitingProgress::Outcome::Completed) {
        spdlog::error("The full-size result for {} could not be rendered", outputPath);
        return {SaveFailure::Reason::NotRendered, {}, {}};
    }
    SaveFailure failure;
    try {
        if (nonDestructive) {
            imageContainer->saveNondestrImage(outputPath, ui::common::applicationTypeName(),
                                              settings.corrections, settings.options, *saveProgress,
                                              &failure);
        } else {
            imageContainer->saveImage(outputPath, settings.options, *saveProgress,
                                      settings.corrections, &failure);
        }
    } catch (const std::exception& error) {
        spdlog::error("Saving {} failed: {}", outputPath, error.what());
        // Replaces whatever the container had stored in the failure before it threw, so the
        // exception text is what the user gets to read.
        failure = {SaveFailure::Reason::NotWritten, {}, error.what()};
    }
    if (failure.failed()) {
        // A failed save may not have touched its progress: it is not waited for.
        spdlog::error("The result could not be written to {}", outputPath);
        return failure;
    }
    saveProgress->Complete();
    statistics->sendImageExportedMixpanelEvent(outputPath, nonDestructive);
    return {};
}

// Collects paths and history states on the GUI thread and hands them to saveAllBody. The two lists
// are matched by position: trees[i] is the state that paths[i] is saved with, and both follow the
// order of the open files.
void ImageContainerUIController::saveAll() {
    std::vector<Qel::Dictionary> trees = history->getCorrectionsOfEachStack();
    std::vector<std::string> paths;
    for (const QUrl& file : navigator.getFiles()) paths.push_back(localFilePath(file));
    // With unequal lengths the pairing by position is lost and a file could be written with
    // another file's edits, so nothing is saved and every open file is named in the warning.
    if (trees.size() != paths.size()) {
        QStringList names;
        for (const std::string& path : paths) names.append(QString::fromStdString(path));
        showWarningPopup(tr("Unable to save images"), names);
        spdlog::error(
            "The number of open files is not equal to the number of dictionaries from history.");
        Q_EMIT imagesSaved(false);
        return;
    }
    progressPopup->displayProgressBar(tr("Saving %1 of %2").arg(1).arg(paths.size()), false);
    progressPopup->setProgress(0.0F);
    // Takes its text from the popup, so the popup must already be showing the first "Saving 1 of
    // N" line.
    const auto overall = std::make_shared<ui::UIProgress>(progressPopup->text(), progressPopup);
    setActiveCommandToEmptyDicts(trees);
    saveThreads.start(
        [this, paths, trees = std::move(trees), overall, settings = readSaveSettings()]() mutable {
            saveAllBody(paths, std::move(trees), overall, settings);
        });
}

void ImageContainerUIController::saveKeepingLastEdit(const QUrl& url) {
    save(url);
    // Reached as soon as the save thread has been started, without waiting for it. The save is
    // unaffected, since it took its own settings inside save.
    lastEdit->saveLastEdit();
}

void ImageContainerUIController::saveAllKeepingLastEdit() {
    saveAll();
    lastEdit->saveLastEdit();
}

// Changes only the entries of files whose stack is empty. With three files and only stack 2 empty,
// trees[2] becomes the state shown while trees[0] and trees[1] stay as they are.
void ImageContainerUIController::setActiveCommandToEmptyDicts(
    std::vector<Qel::Dictionary>& trees) const {
    const std::vector<unsigned> empty = history->getEmptyStacks();
    if (empty.empty()) return;
    const Qel::Dictionary shown = history->getActiveCommand();
    for (unsigned index : empty) {
        if (index < trees.size()) trees[index] = shown;
    }
}

// Saves the file shown through renderAndSave and the remaining ones as an engine batch, then
// merges both failure lists into one warning and one posted outcome. The paths argument is left
// whole and a copy is shortened, because positions in it are the history indices cleared at the
// end.
void ImageContainerUIController::saveAllBody(const std::vector<std::string>& paths,
                                             std::vector<Qel::Dictionary> trees,
                                             const std::shared_ptr<ui::UIProgress>& overall,
                                             const SaveSettings& settings) {
    const double count = static_cast<double>(paths.size());
    std::vector<std::string> batchPaths = paths;
    std::vector<FailedSave> failed;
    const std::string current = localFilePath(settings.currentFile);
    const auto shown = std::find(batchPaths.begin(), batchPaths.end(), current);
    const bool currentAmongFiles = shown != batchPaths.end();
    if (currentAmongFiles) {
        // The file shown is rendered from the engine's live state, as the first of the files.
        trees.erase(trees.begin() + (shown - batchPaths.begin()));
        batchPaths.erase(shown);
        const SaveFailure failure =
            renderAndSave(settings.currentFile, settings, std::make_shared<ui::WaitingProgress>(),
                          std::make_shared<ui::WaitingProgress>(), false);
        if (failure.failed()) failed.push_back({current, failure});
        // Each step matches a batch that counts one file more than it is given. With 3 open files
        // including the one shown, this adds 1/3 and the batch gets 2 files; if the one shown is
        // not among them, the other branch adds 1/4 and the batch gets 3.
        overall->AddCurrentProgress(1.0 / count);
    } else {
        // The batch counts a first file before its own; without one that step is done at once,
        // so that the batch still ends the progress at 1.0.
        overall->AddCurrentProgress(1.0 / (count + 1.0));
    }
    // When the file shown was the only one open, the step above was 1/1 and the progress is
    // already complete, so no batch is requested.
    if (!batchPaths.empty()) {
        const std::vector<FailedSave> batchFailed =
            saveAllImpl(batchPaths, trees, overall, settings);
        failed.insert(failed.end(), batchFailed.begin(), batchFailed.end());
    }
    progressPopup->hideProgressBarWindow();
    if (!failed.empty()) {
        QStringList lines;
        for (const FailedSave& file : failed)
            lines.append(saveFailureMessage(file.path, file.failure));
        showWarningPopup(tr("Unable to save images"), lines);
    }

    std::vector<unsigned> saved;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The index is that of the full list, not of the shortened batch list, so it still names
        // the right history stack.
        if (!contains(failed, paths[i])) saved.push_back(static_cast<unsigned>(i));
    }
    const bool reload = settings.standalone && currentAmongFiles && !contains(failed, current);
    gui.post([this, saved, allSaved = failed.empty(), standalone = settings.standalone, reload] {
        Q_EMIT imagesSaved(allSaved);
        if (!standalone) return;
        // Only the files written start afresh; the others keep their histories.
        for (unsigned index : saved) history->clearStack(index);
        if (reload) Q_EMIT reloadSavedImage(false);
    });
}

// Requests the batch and blocks until its progress ends, so it belongs on a save thread. Returns
// the files not written and reports each of the others to the statistics.
std::vector<FailedSave> ImageContainerUIController::saveAllImpl(
    const std::vector<std::string>& paths, const std::vector<Qel::Dictionary>& trees,
    const std::shared_ptr<ui::UIProgress>& overall, const SaveSettings& settings) {
    const std::string sourceName =
        settings.nonDestructive ? ui::common::applicationTypeName() : std::string();
    kav::plugin::logic::IImageContainer::SaveOptions options = settings.options;
    options.optionsFromExif = true;
    // Shared ownership lets the request keep the list even after this function has returned. It is
    // read only once the progress has completed.
    const auto failedFiles = std::make_shared<std::vector<FailedSave>>();
    processingEngine->requestToSaveBatchImages(overall, options, paths, trees, sourceName,
                                               failedFiles, tr("Saving %* of %*").toStdString());
    std::vector<FailedSave> failed;
    if (overall->wait() == ui::WaitingProgress::Outcome::Completed) {
        failed = *failedFiles;
    } else {
        // A cancelled batch may not have reached every file.
        spdlog::error("Saving the open files was cancelled");
        // Every file of the batch is reported as failed, even one already written, so no history
        // is cleared on the strength of an unfinished batch.
        for (const std::string& path : paths)
            failed.push_back({path, {SaveFailure::Reason::NotRendered, {}, {}}});
    }
    for (const std::string& path : paths) {
        if (!contains(failed, path)) {
            statistics->sendImageExportedMixpanelEvent(path, !sourceName.empty() && isTiff(path));
        }
    }
    return failed;
}

// Cases that return give their own reason; those that break out of the switch share the general
// text at the end.
QString ImageContainerUIController::saveFailureMessage(const std::string& path,
                                                       const SaveFailure& failure) {
    using Reason = SaveFailure::Reason;
    using Loss = kav::plugin::logic::ReplacementLoss::Kind;
    const QString file = QString::fromStdString(path);
    switch (failure.reason) {
        case Reason::WouldLose:
            switch (failure.loss.kind) {
                case Loss::AlphaChannel:
                    return tr("%1 was not replaced: it holds an alpha channel, which the result, "
                              "RGB only, would not keep")
                        .arg(file);
                case Loss::ExtraChannel:
                    return tr("%1 was not replaced: it holds an extra channel, which the result, "
                              "RGB only, would not keep")
                        .arg(file);
                case Loss::Pages:
                    // Both values go into a single arg call, which fills the placeholders in one
                    // pass. With chained calls a file name that itself contains %2 would have the
                    // page count put into it.
                    return tr("%1 was not replaced: it holds %2 pages, and the result would keep "
                              "only the first")
                        .arg(file, QString::number(failure.loss.pages));
                case Loss::None:
                    break;
            }
            break;
        case Reason::Unreadable:
            return tr("%1 could not be read again to be saved: %2")
                .arg(file, QString::fromStdString(failure.message));
        case Reason::NotWritten:
            if (failure.message.empty()) break;
            return tr("%1 could not be saved: %2")
                .arg(file, QString::fromStdString(failure.message));
        case Reason::NotRendered:
        case Reason::None:
            break;
    }
    return tr("%1 could not be saved: its full-size result could not be rendered").arg(file);
}

}  // namespace ui::image
