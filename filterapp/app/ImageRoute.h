#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QUrl>
#include <memory>
#include <mutex>
#include <string>

#include "logic/IKavPlugin.h"

class QQmlApplicationEngine;

namespace Qel {
class Progress;
}

namespace ui {

class PoolWork;
class WaitingProgress;

// The way from the application object to the processing side for one image at a time: loads
// files into the image container, picks the preview's render level, renders and saves the
// full-size result, and tells QML when a rendered image has changed.
class ImageRoute : public QObject {
    Q_OBJECT
public:
    ImageRoute(std::shared_ptr<kav::plugin::logic::IKavPlugin> facade, PoolWork& poolWork,
               QQmlApplicationEngine& qmlEngine, std::string applicationTitle);

    // Loads the file on Qt's global pool. The container's load signals reach the GUI thread on
    // the way; once the image is in, `imagePreprocessed` is emitted. The future tells whether an
    // image arrived; an unsupported or unreadable file leaves none.
    QFuture<bool> load(const QUrl& url);
    // Files to edit: the first one is loaded.
    void setFilesPath(const QList<QUrl>& urls);
    QList<QUrl> filesPath() const;
    // Whether an image is loaded.
    bool hasImage() const;

    // Sets the engine's preview level to the one at which the loaded image fits the preview area,
    // which the window of a run without interface keeps hidden; leaves it as it is while there
    // is no area (or one not laid out yet). GUI thread.
    void fitPreviewLevel();
    // Renders the loaded image with its own record (the corrections stored in the file) at the
    // level that fits the preview area. GUI thread.
    void renderPreview();

    // Renders the full-size result of the corrections last applied under `processing` and
    // writes it to `path` (default save options) under `saving`. Blocks until done: not on the
    // GUI thread. False, with the reason in the log, when the render is cancelled or fails or
    // the file cannot be written; nothing is left at `path` then.
    bool saveWithProgress(const std::string& path, const Qel::Dictionary& corrections,
                          const std::shared_ptr<WaitingProgress>& processing,
                          Qel::Progress& saving);

Q_SIGNALS:
    void aboutToLoadImage();
    void imageLoadedChanged();
    void imagePreprocessed();
    // A new preview render of the input or the output image is in the container.
    void inputImageUpdated();
    void outputImageUpdated();

private:
    std::shared_ptr<kav::plugin::logic::IKavPlugin> facade;
    PoolWork& poolWork;
    QQmlApplicationEngine& qmlEngine;
    const std::string applicationTitle;
    mutable std::mutex mutex;
    QList<QUrl> files;
    std::string record;
};

}  // namespace ui
