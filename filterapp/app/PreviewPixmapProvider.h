#pragma once

#include <QQuickImageProvider>
#include <memory>

namespace kav::plugin::logic {
class IImageContainer;
}

namespace ui {

// Hands the rendered preview images to QML ("image://imageProviderMap/<id>"): "preview-output"
// and "preview-input", each at the size of the image container's 8-bit buffer. Any other id, or
// a type not rendered yet, gives a null pixmap.
class PreviewPixmapProvider : public QQuickImageProvider {
public:
    explicit PreviewPixmapProvider(std::shared_ptr<kav::plugin::logic::IImageContainer> container);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer;
};

}  // namespace ui
