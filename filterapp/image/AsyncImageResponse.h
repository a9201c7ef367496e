#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>
#include <memory>
#include <mutex>

namespace Qel {
class PixelData;
}

namespace ui::image {

// One waiting preset thumbnail. It is created on the QML image reader thread, filled on the GUI
// thread, and read by the reader once it has reported `finished`.
class AsyncImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    // An invalid requested size keeps the rendered size.
    AsyncImageResponse(const QString& id, const QSize& requestedSize);
    ~AsyncImageResponse() override;

    // A new factory over the picture for the caller, who owns it; null while none has arrived.
    QQuickTextureFactory* textureFactory() const override;

    // Builds the picture from interleaved 8-bit RGB pixels, scaled to fit the requested size, and
    // reports `finished`.
    void setupPixelData(const std::shared_ptr<Qel::PixelData>& pixels);
    // Reports `finished` without a picture.
    void finishWithoutPicture();

private:
    QString imageId;
    QSize requestedSize;
    mutable std::mutex pictureMutex;
    QImage picture;
};

}  // namespace ui::image
