#include "image/AsyncImageResponse.h"

#include <QQuickTextureFactory>

#include "image/WaitingResponses.h"
#include "qelframework/PixelData.h"

namespace ui::image {

AsyncImageResponse::AsyncImageResponse(const QString& id, const QSize& size,
                                       std::shared_ptr<WaitingResponses> waitingList)
    : waiting(std::move(waitingList)), imageId(id), requestedSize(size) {}

AsyncImageResponse::~AsyncImageResponse() { waiting->remove(this); }

QQuickTextureFactory* AsyncImageResponse::textureFactory() const {
    std::lock_guard lock(pictureMutex);
    return picture.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(picture);
}

void AsyncImageResponse::setupPixelData(const std::shared_ptr<Qel::PixelData>& pixels) {
    // Wraps the rendered pixels without copying them.
    QImage image(static_cast<const uchar*>(pixels->Buffer(0)), pixels->Width(), pixels->Height(),
                 static_cast<int>(pixels->RowBytes(0)), QImage::Format_RGB888);
    if (requestedSize.isValid()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    {
        // The texture's own copy, in the format it is drawn from, so that it no longer refers
        // to the rendered buffer.
        std::lock_guard lock(pictureMutex);
        picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    Q_EMIT finished();
}

void AsyncImageResponse::finishWithoutPicture() { Q_EMIT finished(); }

void AsyncImageResponse::cancel() {
    if (waiting->remove(this)) Q_EMIT finished();
}

}  // namespace ui::image
