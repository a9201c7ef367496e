/*
 * Takes an image from its file to a preview and a full-size result through the facade's container,
 * zoom controller and processing engine. Loading runs as pool work and stores the corrections
 * record that the container returns; the preview later parses that record on the GUI thread, which
 * is why one mutex guards both the record and the file list. Saving starts the full-size render,
 * blocks until its progress ends, and only then writes the file.
 */
#include "app/ImageRoute.h"

#include <spdlog/spdlog.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "app/PoolWork.h"
#include "logic/ValueJson.h"
#include "qelframework/PixelData.h"
#include "qelframework/Progress.h"
#include "window/WaitingProgress.h"

namespace ui {

namespace {

using kav::plugin::logic::ImageType;

// Deepest engine level the preview may use.
constexpr uint32_t kMaximumPreviewLevel = 5;

// The preview area of the loaded root object in device pixels, shown or hidden (the window of a
// run without interface keeps one that is never shown); empty when there is none.
QSizeF previewArea(const QQmlApplicationEngine& engine) {
    // The first root object holding an item of this name decides. An area of 800 x 600 at a pixel
    // ratio of 2 gives 1600 x 1200; an item not yet in a window counts with ratio 1.
    for (QObject* root : engine.rootObjects()) {
        const auto* area = root->findChild<QQuickItem*>(QStringLiteral("InnerPreviewSection"));
        if (area == nullptr) continue;
        const qreal ratio = area->window() ? area->window()->devicePixelRatio() : 1.0;
        return QSizeF(area->width(), area->height()) * ratio;
    }
    return {};
}

}  // namespace

ImageRoute::ImageRoute(std::shared_ptr<kav::plugin::logic::IKavPlugin> facadeObject, PoolWork& work,
                       QQmlApplicationEngine& engine, std::string title)
    : facade(std::move(facadeObject)),
      poolWork(work),
      qmlEngine(engine),
      applicationTitle(std::move(title)) {}

QFuture<bool> ImageRoute::load(const QUrl& url) {
    // The path is copied into the task, but the task also uses `this`, so the route must live
    // until the task has ended.
    const std::string path = url.toLocalFile().toStdString();
    return poolWork.run([this, path] {
        const auto container = facade->getImageContainer();
        if (!container->isImageSupported(path)) {
            spdlog::error("Cannot open {}: not a JPEG or TIFF image the filter can edit", path);
            return false;
        }
        Qel::Progress progress;
        std::string text = container->loadImage(path, applicationTitle, progress);
        // loadImage returns the record, not a success flag, so the presence of input pixels tells
        // whether the load worked.
        if (!hasImage()) return false;
        {
            std::lock_guard lock(mutex);
            record = std::move(text);
        }
        // Emitted after the lock is released: a directly connected slot may call filesPath() or
        // renderPreview(), which take the same non-recursive mutex.
        Q_EMIT imagePreprocessed();
        return true;
    });
}

void ImageRoute::setFilesPath(const QList<QUrl>& urls) {
    {
        std::lock_guard lock(mutex);
        files = urls;
    }
    // The future is dropped; success shows through imagePreprocessed. An empty list replaces the
    // stored one and loads nothing.
    if (!urls.isEmpty()) load(urls.front());
}

QList<QUrl> ImageRoute::filesPath() const {
    std::lock_guard lock(mutex);
    return files;
}

bool ImageRoute::hasImage() const {
    const auto input = facade->getImageContainer()->getPixelData(ImageType::Input);
    return input && !input->IsEmpty();
}

void ImageRoute::fitPreviewLevel() {
    const QSizeF area = previewArea(qmlEngine);
    if (area.isEmpty()) return;
    // Negative sides are raised to 0 below, since the cast to uint32_t would turn -1 into
    // 4294967295.
    const Qel::Size image = facade->getCoordinateConverter()->getAutoRotatedInputImageSize();
    const auto zoom = facade->getZoomController();
    // The shorter side of the area bounds the image's longer side, so that it fits whole.
    zoom->zoomImage(
        zoom->closestZoomLevel(static_cast<uint32_t>(std::max(0, image.width)),
                               static_cast<uint32_t>(std::max(0, image.height)),
                               std::min(area.width(), area.height()), kMaximumPreviewLevel),
        nullptr);
}

void ImageRoute::renderPreview() {
    // The level is set before applyParameters, so that the render it asks for is made at that
    // level.
    fitPreviewLevel();
    std::string text;
    {
        std::lock_guard lock(mutex);
        // Copied under the lock so that parsing and the engine call run without it.
        text = record;
    }
    bool isDictionary = false;
    Qel::Dictionary corrections =
        text.empty() ? Qel::Dictionary() : kav::ValueFromJson(text).AsDictionary(&isDictionary);
    // An empty record, or one that is not a dictionary, renders the image with no corrections.
    if (!isDictionary) corrections = Qel::Dictionary();
    facade->getProcessingEngine()->applyParameters(std::move(corrections), nullptr);
}

bool ImageRoute::saveWithProgress(const std::string& path, const Qel::Dictionary& corrections,
                                  const std::shared_ptr<WaitingProgress>& processing,
                                  Qel::Progress& saving) {
    // `corrections` goes only to saveImage, not to the engine: the pixels follow what was last
    // applied there, so the caller must pass the matching set.
    facade->getProcessingEngine()->prepareResultImage(processing);
    if (processing->wait() != WaitingProgress::Outcome::Completed) {
        spdlog::error("The full-size result for {} could not be rendered", path);
        return false;
    }
    if (!facade->getImageContainer()->saveImage(path, {}, saving, corrections)) {
        spdlog::error("The result could not be written to {}", path);
        return false;
    }
    return true;
}

}  // namespace ui
