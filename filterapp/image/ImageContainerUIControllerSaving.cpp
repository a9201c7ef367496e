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

bool isTiff(const std::string& path) {
    return Qel::GetFileFormatFromPath(path) == Qel::kFileFormatTIFF;
}

bool contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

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

void ImageContainerUIController::saveBody(const QUrl& url, const SaveSettings& settings,
                                          bool smartCopyPaste) {
    const std::string path = localFilePath(url);
    // A file that holds what the result cannot keep (further pages, an alpha channel) is not
    // replaced: the user is told why before anything is rendered or written.
    const std::string loss = imageContainer->replacementLoss(path);
    bool saved = false;
    if (loss.empty()) {
        const auto resultProgress =
            std::make_shared<ui::UIProgress>(tr("Processing image"), progressPopup);
        const auto saveProgress =
            std::make_shared<ui::UIProgress>(tr("Saving image"), progressPopup);
        saved = renderAndSave(url, settings, resultProgress, saveProgress, smartCopyPaste);
    } else {
        spdlog::error("{} is not replaced: {}", path, loss);
    }
    progressPopup->hideProgressBarWindow();
    if (!saved)
        showWarningPopup(tr("Unable to save images"), {loss.empty() ? path : path + ": " + loss});
    if (smartCopyPaste) return;
    // Writing over the file shown (by its name, a link or another spelling) starts it afresh from
    // disk, with a fresh history.
    const bool reload =
        saved && settings.standalone && platform::sameLocalFile(url, settings.currentFile);
    gui.post([this, url, saved, reload, file = settings.fileShown, state = settings.historyState] {
        // Saved elsewhere, the edit shown is saved as it stands; written over, the file starts
        // afresh when it is opened again.
        if (saved && !reload) savedStates.record(file, state);
        // Another open file written over starts afresh too: its edits were made to the pixels
        // it had, and it shows the new ones from disk when it is shown again.
        const std::optional<unsigned int> written = saved ? navigator.indexOf(url) : std::nullopt;
        if (written && *written != file) history->clearStack(*written);
        Q_EMIT imagesSaved(saved);
        if (reload) Q_EMIT reloadSavedImage(false);
    });
}

bool ImageContainerUIController::saveWithProgress(
    const QUrl& url, const std::shared_ptr<ui::WaitingProgress>& resultProgress,
    const std::shared_ptr<ui::WaitingProgress>& saveProgress, bool smartCopyPaste) {
    SaveSettings settings;
    gui.postSync([this, &settings] { settings = readSaveSettings(); });
    return renderAndSave(url, settings, resultProgress, saveProgress, smartCopyPaste);
}

bool ImageContainerUIController::renderAndSave(
    const QUrl& url, const SaveSettings& settings,
    const std::shared_ptr<ui::WaitingProgress>& resultProgress,
    const std::shared_ptr<ui::WaitingProgress>& saveProgress, bool smartCopyPaste) {
    const std::string outputPath = localFilePath(url);
    bool nonDestructive = false;
    if (!smartCopyPaste && settings.nonDestructive) {
        nonDestructive = isTiff(outputPath) && isTiff(localFilePath(settings.currentFile));
        if (!nonDestructive) {
            qDebug("non destructive will not be applied as input or output filePath are no TIFF");
        }
    }
    processingEngine->prepareResultImage(resultProgress);
    if (resultProgress->wait() != ui::WaitingProgress::Outcome::Completed) {
        spdlog::error("The full-size result for {} could not be rendered", outputPath);
        return false;
    }
    bool saved = false;
    try {
        saved = nonDestructive ? imageContainer->saveNondestrImage(
                                     outputPath, ui::common::applicationTypeName(),
                                     settings.corrections, settings.options, *saveProgress)
                               : imageContainer->saveImage(outputPath, settings.options,
                                                           *saveProgress, settings.corrections);
    } catch (const std::exception& error) {
        spdlog::error("Saving {} failed: {}", outputPath, error.what());
    }
    if (!saved) {
        // A failed save may not have touched its progress: it is not waited for.
        spdlog::error("The result could not be written to {}", outputPath);
        return false;
    }
    saveProgress->Complete();
    statistics->sendImageExportedMixpanelEvent(outputPath, nonDestructive);
    return true;
}

void ImageContainerUIController::saveAll() {
    std::vector<Qel::Dictionary> trees = history->getCorrectionsOfEachStack();
    std::vector<std::string> paths;
    for (const QUrl& file : navigator.getFiles()) paths.push_back(localFilePath(file));
    if (trees.size() != paths.size()) {
        showWarningPopup(tr("Unable to save images"), paths);
        spdlog::error(
            "The number of open files is not equal to the number of dictionaries from history.");
        Q_EMIT imagesSaved(false);
        return;
    }
    progressPopup->displayProgressBar(tr("Saving %1 of %2").arg(1).arg(paths.size()), false);
    progressPopup->setProgress(0.0F);
    const auto overall = std::make_shared<ui::UIProgress>(progressPopup->text(), progressPopup);
    setActiveCommandToEmptyDicts(trees);
    saveThreads.start(
        [this, paths, trees = std::move(trees), overall, settings = readSaveSettings()]() mutable {
            saveAllBody(paths, std::move(trees), overall, settings);
        });
}

void ImageContainerUIController::saveKeepingLastEdit(const QUrl& url) {
    save(url);
    lastEdit->saveLastEdit();
}

void ImageContainerUIController::saveAllKeepingLastEdit() {
    saveAll();
    lastEdit->saveLastEdit();
}

void ImageContainerUIController::setActiveCommandToEmptyDicts(
    std::vector<Qel::Dictionary>& trees) const {
    const std::vector<unsigned> empty = history->getEmptyStacks();
    if (empty.empty()) return;
    const Qel::Dictionary shown = history->getActiveCommand();
    for (unsigned index : empty) {
        if (index < trees.size()) trees[index] = shown;
    }
}

void ImageContainerUIController::saveAllBody(const std::vector<std::string>& paths,
                                             std::vector<Qel::Dictionary> trees,
                                             const std::shared_ptr<ui::UIProgress>& overall,
                                             const SaveSettings& settings) {
    const double count = static_cast<double>(paths.size());
    std::vector<std::string> batchPaths = paths;
    std::vector<std::string> failed;
    const std::string current = localFilePath(settings.currentFile);
    const auto shown = std::find(batchPaths.begin(), batchPaths.end(), current);
    const bool currentAmongFiles = shown != batchPaths.end();
    if (currentAmongFiles) {
        // The file shown is rendered from the engine's live state, as the first of the files.
        trees.erase(trees.begin() + (shown - batchPaths.begin()));
        batchPaths.erase(shown);
        if (!renderAndSave(settings.currentFile, settings, std::make_shared<ui::WaitingProgress>(),
                           std::make_shared<ui::WaitingProgress>(), false)) {
            failed.push_back(current);
        }
        overall->AddCurrentProgress(1.0 / count);
    } else {
        // The batch counts a first file before its own; without one that step is done at once,
        // so that the batch still ends the progress at 1.0.
        overall->AddCurrentProgress(1.0 / (count + 1.0));
    }
    if (!batchPaths.empty()) {
        const std::vector<std::string> batchFailed =
            saveAllImpl(batchPaths, trees, overall, settings);
        failed.insert(failed.end(), batchFailed.begin(), batchFailed.end());
    }
    progressPopup->hideProgressBarWindow();
    if (!failed.empty()) showWarningPopup(tr("Unable to save images"), failed);

    std::vector<unsigned> saved;
    for (std::size_t i = 0; i < paths.size(); ++i) {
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

std::vector<std::string> ImageContainerUIController::saveAllImpl(
    const std::vector<std::string>& paths, const std::vector<Qel::Dictionary>& trees,
    const std::shared_ptr<ui::UIProgress>& overall, const SaveSettings& settings) {
    const std::string sourceName =
        settings.nonDestructive ? ui::common::applicationTypeName() : std::string();
    kav::plugin::logic::IImageContainer::SaveOptions options = settings.options;
    options.optionsFromExif = true;
    const auto failedFiles = std::make_shared<std::vector<std::string>>();
    processingEngine->requestToSaveBatchImages(overall, options, paths, trees, sourceName,
                                               failedFiles, tr("Saving %* of %*").toStdString());
    std::vector<std::string> failed;
    if (overall->wait() == ui::WaitingProgress::Outcome::Completed) {
        failed = *failedFiles;
    } else {
        // A cancelled batch may not have reached every file.
        spdlog::error("Saving the open files was cancelled");
        failed = paths;
    }
    for (const std::string& path : paths) {
        if (!contains(failed, path)) {
            statistics->sendImageExportedMixpanelEvent(path, !sourceName.empty() && isTiff(path));
        }
    }
    return failed;
}

}  // namespace ui::image
