/*
 * Links QML's thumbnail requests to the engine's results: a request goes to `ThumbnailRequests`
 * under its preset name, and each finished processing result is handed to the same object through
 * the signal connection.
 */
#include "image/AsyncPixmapProvider.h"

#include <QThread>

#include "image/AsyncImageResponse.h"
#include "image/ThumbnailRequests.h"

namespace ui::image {

AsyncPixmapProvider::AsyncPixmapProvider(
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
    std::shared_ptr<const ui::preset::IPresetParametersSource> presetsSource)
    : requests(new ThumbnailRequests(processingEngine, std::move(presetsSource))) {
    ThumbnailRequests* pending = requests.get();
    resultConnection = processingEngine->processingFinished.connect(
        [pending](const kav::plugin::logic::ProcessingResults& results) {
            pending->deliver(results);
        });
}

// Disconnected before the members go, while the pointer held by the slot is still valid.
AsyncPixmapProvider::~AsyncPixmapProvider() { resultConnection.disconnect(); }

QQuickImageResponse* AsyncPixmapProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    // The preset's name follows the first underscore; the prefix "thumbnail-image_" holds no
    // other, so names keep theirs.
    const int separator = id.indexOf(QLatin1Char('_'));
    // "thumbnail-image_My_Preset" splits at index 15 and gives "My_Preset"; an id without an
    // underscore is used whole.
    const QString presetName = separator < 0 ? id : id.mid(separator + 1);
    return requests->request(id, presetName, requestedSize);
}

void AsyncPixmapProvider::RequestsDeleter::operator()(ThumbnailRequests* pending) const {
    if (QThread::currentThread() == pending->thread()) {
        delete pending;
    } else {
        // Leaves the deletion to the event loop of the object's own thread.
        pending->deleteLater();
    }
}

}  // namespace ui::image
