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

class WaitingResponses;

// One waiting preset thumbnail. It is created on the QML image reader thread, filled on the GUI
// thread, and read by the reader once it has reported `finished`.
class AsyncImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    // An invalid requested size keeps the rendered size. The response leaves `waitingList`, which
    // its creator puts it into, when it is cancelled or deleted; whoever takes it out of the list
    // reports its end, so it reports it once.
    AsyncImageResponse(const QString& id, const QSize& requestedSize,
                       std::shared_ptr<WaitingResponses> waitingList);
    ~AsyncImageResponse() override;

    // A new factory over the picture for the caller, who owns it; null while none has arrived.
    QQuickTextureFactory* textureFactory() const override;

    // Builds the picture from interleaved 8-bit RGB pixels, scaled to fit the requested size, and
    // reports `finished`.
    void setupPixelData(const std::shared_ptr<Qel::PixelData>& pixels);
    // Reports `finished` without a picture.
    void finishWithoutPicture();
    // The engine's image reader cancels the responses it still waits for when it stops, and
    // deletes a response only once that has reported `finished`: a cancelled one that still
    // waits leaves the waiting list and reports it at once, so that none is left behind. One
    // already taken out for its render is finished by that render.
    void cancel() override;

private:
    std::shared_ptr<WaitingResponses> waiting;
    QString imageId;
    QSize requestedSize;
    mutable std::mutex pictureMutex;
    QImage picture;
};

}  // namespace ui::image
