#pragma once

#include <QPixmap>
#include <QQuickImageProvider>
#include <memory>

namespace Qel {
class PixelData;
}

namespace kav::plugin::logic {
class IImageContainer;
}

namespace ui::history {
class HistoryCommandController;
}

namespace ui::image {

class LuminanceDrawer;
class NavigatorUIController;
class ZoomUIController;

// The QML image provider of every rendered image but the preset thumbnails
// ("image://imageProviderMap/<id>"): the input and output previews, the loupe and the navigator
// thumbnail. Each request converts the image container's current 8-bit RGB buffer afresh, scaled
// for the zoom and the screen, with the luminance hatch where it applies. Synchronous: QML calls
// it on the GUI thread.
class PixmapImageProvider : public QQuickImageProvider {
public:
    // The two controllers are referenced and must outlive the provider. The history is only
    // held; the luminance drawer may be empty.
    PixmapImageProvider(std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer,
                        const ZoomUIController& zoomController,
                        const NavigatorUIController& navigatorController,
                        std::shared_ptr<ui::history::HistoryCommandController> historyController,
                        std::shared_ptr<LuminanceDrawer> luminanceDrawer);
    ~PixmapImageProvider() override;

    // A null pixmap for an unknown id or an image not rendered yet. Neither the size pointer nor
    // the requested size is used: QML sees the size of the returned pixmap.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The buffer scaled by `factor` (sides truncated), with the luminance hatch when asked for.
    // Null for an empty buffer, a buffer that is not 8-bit interleaved RGB or does not hold its
    // rows, and a factor that leaves a side of 0.
    QPixmap convertPixelDataToPixmap(const std::shared_ptr<Qel::PixelData>& data, float factor,
                                     bool withLuminance) const;

private:
    std::shared_ptr<kav::plugin::logic::IImageContainer> imageContainer;
    const ZoomUIController& zoomController;
    const NavigatorUIController& navigatorController;
    std::shared_ptr<ui::history::HistoryCommandController> historyController;
    std::shared_ptr<LuminanceDrawer> luminanceDrawer;
};

}  // namespace ui::image
