#pragma once

#include <QQuickAsyncImageProvider>
#include <boost/signals2/connection.hpp>
#include <memory>

#include "logic/IProcessingEngine.h"

namespace ui::preset {
class IPresetParametersSource;
}

namespace ui::image {

class ThumbnailRequests;

// The QML image provider of preset thumbnails ("thumbnail-image_" followed by the preset's name):
// the loaded photograph rendered with each preset's parameters. Requests return a waiting response
// at once; the engine's render finishes it on the GUI thread.
class AsyncPixmapProvider : public QQuickAsyncImageProvider {
public:
    // To be created on the GUI thread.
    AsyncPixmapProvider(std::shared_ptr<kav::plugin::logic::IProcessingEngine> processingEngine,
                        std::shared_ptr<const ui::preset::IPresetParametersSource> presetsSource);
    // Responses still waiting are left to QML; no result reaches them afterwards.
    ~AsyncPixmapProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

private:
    // Deletes the requests on their own thread, wherever the provider is destroyed.
    struct RequestsDeleter {
        void operator()(ThumbnailRequests* requests) const;
    };

    std::unique_ptr<ThumbnailRequests, RequestsDeleter> requests;
    boost::signals2::scoped_connection resultConnection;
};

}  // namespace ui::image
