#include "app/PasteRun.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <cstdio>
#include <exception>

#include "app/PoolWork.h"
#include "common/ApplicationConfiguration.h"
#include "common/ApplicationTypeName.h"
#include "filter/KavCorrectionController.h"
#include "image/ImageContainerUIController.h"
#include "logic/IKavPlugin.h"
#include "logic/ValueJson.h"
#include "platform/LocalFileUrl.h"
#include "window/ProgressBarPopupController.h"
#include "window/UIProgress.h"
#include "window/WaitingProgress.h"

namespace ui {

void endRun(RunStatus status) { QCoreApplication::exit(static_cast<int>(status)); }

void requestEndOfRun(RunStatus status) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [status] { endRun(status); }, Qt::QueuedConnection);
}

PasteRun::PasteRun(Collaborators runCollaborators) : collaborators(std::move(runCollaborators)) {
    connect(&saveWatcher, &QFutureWatcherBase::finished, this, [this] {
        if (saveWatcher.result()) {
            endRun(RunStatus::Done);
            return;
        }
        // A photograph written over while its result was rendered is not the one loaded: the
        // result would mix both, so it was not rendered.
        if (collaborators.facade->getImageContainer()->inputChanged()) {
            spdlog::error("{} changed while it was read: nothing was written to {}", inputPath,
                          outputPath);
            spdlog::warn("Input image not loaded!");
            endRun(RunStatus::InputNotLoaded);
            return;
        }
        spdlog::error("Nothing was written to {}", outputPath);
        endRun(RunStatus::OutputNotWritten);
    });
    connect(&loadWatcher, &QFutureWatcherBase::finished, this, [this] { handleLoaded(); });
}

void PasteRun::start(const QUrl& input, const QUrl& params, const QUrl& output) {
    paramsPath = ui::platform::localFilePath(params);
    QString problem;
    const QJsonDocument document =
        common::ApplicationConfiguration::readJsonFile(paramsPath, problem);
    if (!problem.isEmpty())
        spdlog::error("The parameters file {} cannot be used: {}", paramsPath,
                      problem.toStdString());
    bool isDictionary = false;
    if (!document.isEmpty())
        corrections = kav::ValueFromJson(document.toJson(QJsonDocument::Compact).toStdString())
                          .AsDictionary(&isDictionary);
    if (!isDictionary) {
        spdlog::warn("Bad params file content!");
        requestEndOfRun(RunStatus::BadParameters);
        return;
    }
    inputPath = ui::platform::localFilePath(input);
    outputUrl = output;
    outputPath = ui::platform::localFilePath(outputUrl);
    // The run renders the photograph once at full size: its pixels stay in the file, decoded
    // again for that render, so that a large photograph is never held whole.
    collaborators.facade->getImageContainer()->setPixelsOnDemand(true);
    loadWatcher.setFuture(*collaborators.imageContainerUI->load(input, false));
}

void PasteRun::handleLoaded() {
    if (!collaborators.imageContainerUI->isImageLoaded()) {
        const kav::plugin::logic::ImageRefusal refusal =
            collaborators.facade->getImageContainer()->loadRefusal();
        if (refusal.reason == kav::plugin::logic::ImageRefusal::Reason::OutOfMemory) {
            // A photograph too large for the memory left ends the run like any other that writes
            // nothing, saying how much it needed.
            spdlog::error("{}", refusal.decoderMessage);
            spdlog::error("Nothing was written to {}", outputPath);
            endRun(RunStatus::OutputNotWritten);
            return;
        }
        spdlog::warn("Input image not loaded!");
        endRun(RunStatus::InputNotLoaded);
        return;
    }
    const Qel::Dictionary before = collaborators.filterController->getCorrections(true);
    collaborators.filterController->applyCorrections(corrections, std::make_shared<Qel::Progress>(),
                                                     false);
    const EditKeyReview review = collaborators.filterController->reviewEdit(corrections, before);
    for (const std::string& line : review.ignored) spdlog::warn("{}", line);
    if (!corrections.GetKeys().empty() && !review.holdsFilterSetting) {
        // An edit of another filter, or of none: its result would be that of an empty edit.
        spdlog::error("The parameters file {} holds no setting of {}: nothing was written to {}",
                      paramsPath, common::applicationTypeName(), outputPath);
        endRun(RunStatus::BadParameters);
        return;
    }
    // The render the result waits for is made at the preview level that the load's zoom gave
    // for the hidden preview area; only the result is rendered at full size.
    const Qel::Dictionary engineCorrections =
        collaborators.filterController->getCorrectionsForEngine();
    const QString processingText = QGuiApplication::tr("Processing image");
    collaborators.progressPopup->displayProgressBar(processingText, false);
    saveWatcher.setFuture(collaborators.poolWork.run([this, engineCorrections, processingText] {
        return renderAndSave(engineCorrections, processingText);
    }));
}

bool PasteRun::renderAndSave(const Qel::Dictionary& engineCorrections,
                             const QString& processingText) {
    try {
        // A render of the same priority asked for while this one still waits in the queue (the
        // shown window's first zoom, an edit timer of the controllers just filled) takes its
        // place and ends its progress as cancelled before the corrections reached the engine:
        // they are then handed over again.
        const bool applied =
            completesWithinAttempts(3, [&](const std::shared_ptr<WaitingProgress>& rendered) {
                collaborators.facade->getProcessingEngine()->applyParameters(engineCorrections,
                                                                             rendered);
            });
        if (!applied) {
            spdlog::error("The corrections for {} could not be rendered", outputPath);
            return false;
        }
        auto processing = std::make_shared<UIProgress>(processingText, collaborators.progressPopup);
        auto saving = std::make_shared<UIProgress>(QGuiApplication::tr("Saving image"),
                                                   collaborators.progressPopup);
        if (!collaborators.imageContainerUI->saveWithProgress(outputUrl, processing, saving, true))
            return false;
        spdlog::info("pasted to {}", outputPath);
        // The run's one line on standard output, where the log does not write.
        std::printf("pasted to %s\n", outputPath.c_str());
        std::fflush(stdout);
        return true;
    } catch (const std::exception& e) {
        spdlog::error("Pasting to {} failed: {}", outputPath, e.what());
        return false;
    }
}

}  // namespace ui
