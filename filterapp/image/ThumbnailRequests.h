#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "logic/IProcessingEngine.h"

namespace ui::preset {
class IPresetParametersSource;
}

namespace ui::image {

class AsyncImageResponse;
class WaitingResponses;

// The preset thumbnails asked for and not yet delivered. Requests come from any thread; the
// preset lookup and the render request run on the GUI thread (the thread this object lives on),
// where presets change and the engine takes requests, and so does the delivery of results.
class ThumbnailRequests : public QObject {
    Q_OBJECT
public:
    ThumbnailRequests(std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
                      std::shared_ptr<const ui::preset::IPresetParametersSource> presetsSource);
    ~ThumbnailRequests() override;

    // Any thread: a new response that waits for the image `id`, rendered with the parameters of
    // the preset `presetName`. Each request asks for a render of its own.
    AsyncImageResponse* request(const QString& id, const QString& presetName,
                                const QSize& requestedSize);
    // GUI thread: a non-empty render finishes every response waiting for its image id whose
    // request came no later than the request the render was asked for. A render asked for an
    // earlier request may show another photograph than the one open at a later request.
    void deliver(const kav::plugin::logic::ProcessingResults& results);

private Q_SLOTS:
    void processQueued();

private:
    struct Lookup {
        QString presetName;
        std::string id;
        std::uint64_t request;
        AsyncImageResponse* response;
    };

    std::shared_ptr<kav::plugin::logic::IProcessingEngine> engine;
    std::shared_ptr<const ui::preset::IPresetParametersSource> presets;
    // Shared with the responses, which leave it when the reader cancels or deletes them.
    std::shared_ptr<WaitingResponses> waiting;
    std::atomic<std::uint64_t> lastRequest{0};
    std::mutex mutex;  // guards `queued`
    std::vector<Lookup> queued;
};

}  // namespace ui::image
