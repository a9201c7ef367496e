#include "app/PreviewPixmapProvider.h"

#include <QImage>
#include <QPixmap>

#include "logic/IImageContainer.h"
#include "qelframework/PixelData.h"

namespace ui {

PreviewPixmapProvider::PreviewPixmapProvider(
    std::shared_ptr<kav::plugin::logic::IImageContainer> container)
    : QQuickImageProvider(QQuickImageProvider::Pixmap), imageContainer(std::move(container)) {}

QPixmap PreviewPixmapProvider::requestPixmap(const QString& id, QSize* size,
                                             const QSize& /*requestedSize*/) {
    kav::plugin::logic::ImageType type;
    if (id == QLatin1String("preview-output")) {
        type = kav::plugin::logic::ImageType::Output;
    } else if (id == QLatin1String("preview-input")) {
        type = kav::plugin::logic::ImageType::Input;
    } else {
        return {};
    }
    // The container publishes a buffer only once it is complete and never writes it again, so
    // it may be read here while the next render fills another one.
    const std::shared_ptr<Qel::PixelData> pixels = imageContainer->getPixelData(type);
    if (!pixels || pixels->IsEmpty() || pixels->GetSampleType() != Qel::kSample8) return {};
    const QImage view(static_cast<const uchar*>(pixels->Buffer(0)), pixels->Width(),
                      pixels->Height(), static_cast<qsizetype>(pixels->RowBytes(0)),
                      QImage::Format_RGB888);
    QPixmap pixmap = QPixmap::fromImage(view.copy());
    if (size) *size = pixmap.size();
    return pixmap;
}

}  // namespace ui
