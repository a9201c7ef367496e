#pragma once

#include <QFuture>
#include <QFutureInterface>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/UIContext.h"
#include "image/ExifController.h"
#include "image/FilesNavigator.h"
#include "image/SavedStates.h"
#include "image/WorkerThreads.h"
#include "logic/IExifDecoder.h"
#include "logic/IImageContainer.h"
#include "logic/IProcessingEngine.h"

class QQmlEngine;

namespace ui {
class UIProgress;
class WaitingProgress;
}  // namespace ui
namespace ui::common {
class MixpanelEventSender;
}
namespace ui::history {
class HistoryCommandController;
}
namespace ui::window {
class ProgressBarPopupController;
}

namespace ui::image {

class IImageCorrectionController;
class ILastEditKeeper;
class ImageOptions;

// The image being edited, as QML sees it: opens the files the user chooses (one history stack
// each), loads the current one on Qt's global thread pool, tells whether an image is loaded and
// whether it is a TIFF, keeps the non-destructive workflow setting, and saves the edit to one
// file or every open file with its own history, each save on a thread of its own; a save the user
// asks for also keeps the settings shown as the last edit.
//
// QObject state and every signal belong to the GUI thread; the load and save threads reach it
// through calls onto that thread. Loads never overlap: requests made while one runs are served
// in order. A failed load or save says so and leaves the file on disk, the history and the
// image shown as they were.
class ImageContainerUIController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool imageLoaded READ isImageLoaded NOTIFY imageLoadedChanged)
    Q_PROPERTY(bool nonDestrWorkflow READ nonDestrWorkflow WRITE setNonDestrWorkflow NOTIFY
                   nonDestrWorkflowChanged)
    Q_PROPERTY(bool imageTypeTIFF READ imageTypeTIFF NOTIFY imageTypeTIFFChanged)
    Q_PROPERTY(QUrl currentFilePath READ currentFilePath NOTIFY currentFilePathChanged)
    Q_PROPERTY(QString currentFileName READ currentFileName NOTIFY currentFileNameChanged)
public:
    ImageContainerUIController(
        std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer,
        std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup,
        std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
        std::shared_ptr<kav::plugin::logic::IExifDecoder> exifDecoder, ImageOptions& imageOptions,
        std::shared_ptr<IImageCorrectionController> filterController,
        std::shared_ptr<ILastEditKeeper> lastEdit,
        std::shared_ptr<ui::common::MixpanelEventSender> statistics,
        std::shared_ptr<ui::history::HistoryCommandController> history, QObject* parent = nullptr);
    // Cancels a running load, drops the loads not yet started, and lets the running load and
    // every save finish, serving their calls onto the GUI thread meanwhile.
    ~ImageContainerUIController() override;

    // Publishes the controller under the name, "exifController" and "FilesNavigator".
    void registerProperties(QQmlEngine& engine, const QString& name);

    // Loads the file on Qt's global pool after the loads requested before it. With `wait` it
    // returns once the load has ended (never on the GUI thread, which the load needs) and gives
    // no future; otherwise it gives the load's future. Any thread.
    std::optional<QFuture<void>> load(const QUrl& url, bool wait);
    // Opens the JPEG and TIFF files among the URLs (each file once), one history stack each, and
    // loads the first; the others are named in a warning.
    Q_INVOKABLE void setFilesPath(const QList<QUrl>& paths);
    void setCurrentFilePath(const QUrl& url);
    void evaluateImageTypeTIFF();
    // Called when a load has delivered its image (or found none), with the load's record text:
    // activates the current file's history, which starts from the record when the file has none
    // yet (which is then the state the file is saved in), and otherwise shows its last edit.
    void activateImageRelatedHistory(const std::string& record);
    // The open files whose edits are not saved yet: their history shows another state than the
    // one they were opened or last saved in.
    std::vector<QUrl> filesWithUnsavedEdits() const;

    bool isImageLoaded() const;
    bool imageTypeTIFF() const;
    QUrl currentFilePath() const;
    QString currentFileName() const;
    // The folder of the current file; empty without one.
    Q_INVOKABLE QUrl currentFileFolderPath() const;
    bool nonDestrWorkflow() const;
    Q_INVOKABLE void setNonDestrWorkflow(bool nonDestr);

    // A warning whose text is the title, a colon and the lines (outside texts, escaped), each on
    // a line of its own.
    void showWarningPopup(const QString& title, const QStringList& lines) const;
    const FilesNavigator* getFilesNavigator() const;
    FilesNavigator* getFilesNavigator();
    const ExifController& getExifController() const;

    // Saves the edit shown to the URL on a thread of its own; with `smartCopyPaste` it returns
    // once the save has ended, writes an ordinary file and announces nothing.
    Q_INVOKABLE void save(const QUrl& url, bool smartCopyPaste = false);
    // Renders the full-size result under `resultProgress` and writes it to the URL under
    // `saveProgress`; true when the file was written. Blocks: not on the GUI thread.
    bool saveWithProgress(const QUrl& url,
                          const std::shared_ptr<ui::WaitingProgress>& resultProgress,
                          const std::shared_ptr<ui::WaitingProgress>& saveProgress,
                          bool smartCopyPaste);
    // Saves every open file over itself with its own history's state on a thread of its own.
    Q_INVOKABLE void saveAll();
    // The saves the user asks for: save (to the URL) or saveAll, then the settings shown are kept
    // as the last edit, whether the save succeeds or not.
    Q_INVOKABLE void saveKeepingLastEdit(const QUrl& url);
    Q_INVOKABLE void saveAllKeepingLastEdit();
    // Gives each file without an edit the state shown now.
    void setActiveCommandToEmptyDicts(std::vector<Qel::Dictionary>& trees) const;

Q_SIGNALS:
    void aboutToLoadImage();
    void imageLoadedChanged();
    // The load's progress reached 1.0: the input preview and the engine's parameters are ready.
    void imagePreprocessed();
    // A load ended without an image, or without one ready to show; the load is over as after
    // imagePreprocessed.
    void imageLoadFailed(const QUrl& url);
    // Follows every save and save of all files, except the batch run's; false when a file was
    // not written.
    void imagesSaved(bool allSaved);
    // A save of the edit shown wrote the file at `url`; imagesSaved follows.
    void imageSavedTo(const QUrl& url);
    void reloadSavedImage(bool clearAll);
    void currentFilePathChanged(const QUrl& currentFilePath);
    void currentFileNameChanged(const QString& currentFileName);
    void nonDestrWorkflowChanged();
    void imageTypeTIFFChanged();

private:
    struct LoadRequest {
        QUrl url;
        QFutureInterface<void> done;
    };
    // What a save reads of the GUI thread's state, read there before the save starts.
    struct SaveSettings {
        QUrl currentFile;
        bool nonDestructive = false;
        bool standalone = false;
        kav::plugin::logic::IImageContainer::SaveOptions options;
        Qel::Dictionary corrections;
        // The file shown and the state its history shows, which a save makes its saved state.
        unsigned fileShown = 0;
        Qel::Dictionary historyState;
    };

    void runLoads();
    void loadImpl(const QUrl& url);
    // The message (plain text) of a load that gave no image ready to show.
    void endFailedLoad(const QUrl& url, const QString& message);
    // The message that names the file and says why it cannot be edited.
    static QString refusalMessage(const QString& fileName,
                                  const kav::plugin::logic::ImageRefusal& refusal);
    // The line that names a file not saved (its path) and says why.
    static QString saveFailureMessage(const std::string& path,
                                      const kav::plugin::logic::SaveFailure& failure);
    void showFileKindInformation(bool tiff) const;
    bool shuttingDown() const;

    SaveSettings readSaveSettings() const;
    // No failure when the file was written.
    kav::plugin::logic::SaveFailure renderAndSave(
        const QUrl& url, const SaveSettings& settings,
        const std::shared_ptr<ui::WaitingProgress>& resultProgress,
        const std::shared_ptr<ui::WaitingProgress>& saveProgress, bool smartCopyPaste);
    void saveBody(const QUrl& url, const SaveSettings& settings, bool smartCopyPaste);
    void saveAllBody(const std::vector<std::string>& paths, std::vector<Qel::Dictionary> trees,
                     const std::shared_ptr<ui::UIProgress>& overall, const SaveSettings& settings);
    // The batch part of saving all files; the files that were not written, and why.
    std::vector<kav::plugin::logic::FailedSave> saveAllImpl(
        const std::vector<std::string>& paths, const std::vector<Qel::Dictionary>& trees,
        const std::shared_ptr<ui::UIProgress>& overall, const SaveSettings& settings);

    std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer;
    QUrl currentFile;
    std::shared_ptr<ui::window::ProgressBarPopupController> progressPopup;
    ExifController exifController;
    std::shared_ptr<kav::plugin::logic::IExifDecoder> exifDecoder;
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine;
    bool nonDestructiveWorkflow = false;
    bool currentFileIsTiff = false;
    ImageOptions& imageOptions;
    std::shared_ptr<IImageCorrectionController> filterController;
    std::shared_ptr<ILastEditKeeper> lastEdit;
    std::shared_ptr<ui::common::MixpanelEventSender> statistics;
    FilesNavigator navigator;
    std::shared_ptr<ui::history::HistoryCommandController> history;
    SavedStates savedStates;
    ui::UIContext gui{this};

    mutable std::mutex loadMutex;
    std::deque<LoadRequest> pendingLoads;
    bool loadRunning = false;
    std::shared_ptr<ui::WaitingProgress> runningLoadProgress;
    std::atomic<bool> stopping{false};
    WorkerThreads saveThreads;
};

}  // namespace ui::image
