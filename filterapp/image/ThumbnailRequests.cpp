#include "image/ThumbnailRequests.h"

#include <fmt/ostream.h>
#include <spdlog/spdlog.h>

#include <exception>
#include <optional>

#include "image/AsyncImageResponse.h"
#include "image/IPresetParametersSource.h"
#include "image/ThumbnailRenderId.h"
#include "image/WaitingResponses.h"
#include "qelframework/PixelData.h"

namespace ui::image {

ThumbnailRequests::ThumbnailRequests(
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
    std::shared_ptr<const ui::preset::IPresetParametersSource> presetsSource)
    : engine(std::move(processingEngine)),
      presets(std::move(presetsSource)),
      waiting(std::make_shared<WaitingResponses>()) {}

// The QML engine deletes a response only once it has reported its end, also one it has
// cancelled: the responses still waiting end without a picture, so that none is left behind
// when the engine's image reader stops.
ThumbnailRequests::~ThumbnailRequests() {
    for (AsyncImageResponse* response : waiting->takeEvery()) response->finishWithoutPicture();
}

AsyncImageResponse* ThumbnailRequests::request(const QString& id, const QString& presetName,
                                               const QSize& requestedSize) {
    auto* response = new AsyncImageResponse(id, requestedSize, waiting);
    const std::string key = id.toStdString();
    const std::uint64_t number = ++lastRequest;
    // Recorded before its render is asked for, so that no result can miss it.
    waiting->add(key, number, response);
    {
        std::lock_guard lock(mutex);
        queued.push_back(Lookup{presetName, key, number, response});
    }
    QMetaObject::invokeMethod(this, "processQueued", Qt::QueuedConnection);
    return response;
}

void ThumbnailRequests::processQueued() {
    std::vector<Lookup> lookups;
    {
        std::lock_guard lock(mutex);
        lookups.swap(queued);
    }
    for (const Lookup& lookup : lookups) {
        Qel::Dictionary parameters;
        try {
            parameters = presets->getPresetParameters(lookup.presetName);
        } catch (const std::exception& error) {
            spdlog::error("No thumbnail for preset {}: {}", lookup.presetName.toStdString(),
                          error.what());
            // Unless the reader has cancelled it meanwhile (and may have deleted it).
            if (waiting->remove(lookup.response)) {
                lookup.response->finishWithoutPicture();
            }
            continue;
        }
        engine->requestThumbnailImageProcessing(ThumbnailRenderId{lookup.id, lookup.request}.text(),
                                                parameters);
    }
}

void ThumbnailRequests::deliver(const kav::plugin::logic::ProcessingResults& results) {
    if (!results.pixels || results.pixels->IsEmpty()) {
        return;
    }
    const std::optional<ThumbnailRenderId> render = ThumbnailRenderId::parse(results.id);
    if (!render) {
        return;
    }
    const std::optional<std::vector<AsyncImageResponse*>> finished =
        waiting->takeAnswered(render->imageId, render->request);
    if (!finished) {
        return;
    }
    spdlog::debug("AsyncPixmapProvider got result from ProcessingEngine: {}",
                  fmt::streamed(results));
    for (AsyncImageResponse* response : *finished) response->setupPixelData(results.pixels);
}

}  // namespace ui::image
