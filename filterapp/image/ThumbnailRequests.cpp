#include "image/ThumbnailRequests.h"

#include <fmt/ostream.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "image/AsyncImageResponse.h"
#include "image/IPresetParametersSource.h"
#include "qelframework/PixelData.h"

namespace ui::image {

ThumbnailRequests::ThumbnailRequests(
    std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
    std::shared_ptr<const ui::preset::IPresetParametersSource> presetsSource)
    : engine(std::move(processingEngine)), presets(std::move(presetsSource)) {}

// The QML engine deletes a response only once it has reported its end, also one it has
// cancelled: the responses still waiting end without a picture, so that none is left behind
// when the engine's image reader stops.
ThumbnailRequests::~ThumbnailRequests() {
    std::vector<QPointer<AsyncImageResponse>> unfinished;
    {
        std::lock_guard lock(mutex);
        for (auto& entry : waiting)
            unfinished.insert(unfinished.end(), entry.second.begin(), entry.second.end());
        waiting.clear();
    }
    for (const QPointer<AsyncImageResponse>& response : unfinished)
        if (response) response->finishWithoutPicture();
}

AsyncImageResponse* ThumbnailRequests::request(const QString& id, const QString& presetName,
                                               const QSize& requestedSize) {
    auto* response = new AsyncImageResponse(id, requestedSize);
    const std::string key = id.toStdString();
    {
        // Recorded before its render is asked for, so that no result can miss it.
        std::lock_guard lock(mutex);
        waiting[key].push_back(response);
        queued.push_back(Lookup{presetName, key, response});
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
            if (withdraw(lookup.id, lookup.response)) {
                lookup.response->finishWithoutPicture();
            }
            continue;
        }
        engine->requestThumbnailImageProcessing(lookup.id, parameters);
    }
}

bool ThumbnailRequests::withdraw(const std::string& id, AsyncImageResponse* response) {
    std::lock_guard lock(mutex);
    std::vector<QPointer<AsyncImageResponse>>& responses = waiting[id];
    const auto found = std::find(responses.begin(), responses.end(), response);
    if (found == responses.end()) {
        return false;
    }
    responses.erase(found);
    return true;
}

void ThumbnailRequests::deliver(const kav::plugin::logic::ProcessingResults& results) {
    std::vector<QPointer<AsyncImageResponse>> finished;
    {
        std::lock_guard lock(mutex);
        const auto entry = waiting.find(results.id);
        if (entry == waiting.end()) {
            return;
        }
        spdlog::debug("AsyncPixmapProvider got result from ProcessingEngine: {}",
                      fmt::streamed(results));
        if (!results.pixels || results.pixels->IsEmpty()) {
            return;
        }
        finished.swap(entry->second);
    }
    for (const QPointer<AsyncImageResponse>& response : finished) {
        if (response) response->setupPixelData(results.pixels);
    }
}

}  // namespace ui::image
