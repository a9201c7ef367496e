/*
 * Turns the image container's pixel buffers into pixmaps for QML. A request's id is looked up in a
 * small table that says which buffer to fetch, which scale to use and whether the luminance
 * overlay is drawn. The conversion then checks the buffer, wraps it without copying, scales it,
 * makes sure the result owns its pixels and draws the overlay last. A failed check ends in a null
 * pixmap, and no result is kept between requests.
 */
#include "image/PixmapImageProvider.h"

#include <spdlog/spdlog.h>

#include <QImage>
#include <array>
#include <cstddef>

#include "image/LuminanceDrawer.h"
#include "image/NavigatorUIController.h"
#include "image/SubImageUIController.h"
#include "image/ZoomUIController.h"
#include "logic/IImageContainer.h"
#include "qelframework/PixelData.h"

namespace ui::image {

namespace {

using kav::plugin::logic::ImageType;

constexpr std::size_t kBytesPerPixel = 3;

// Selects the factor in requestPixmap; a new value without a branch there gets the preview factor.
enum class Scale { Preview, Loupe, Navigator };

struct ImageId {
    const char* id;
    ImageType type;
    Scale scale;
    bool withLuminance;
};

// The ids are compared whole and case-sensitively. The array length is written out and has to grow
// with the rows. The input preview alone goes without the overlay.
constexpr std::array<ImageId, 4> kImageIds = {{
    {"preview-output", ImageType::Output, Scale::Preview, true},
    {"preview-input", ImageType::Input, Scale::Preview, false},
    {"subimage-loupe", ImageType::Loupe, Scale::Loupe, true},
    {"navigator-image", ImageType::Navigator, Scale::Navigator, true},
}};

// Whether the buffer holds `height` rows of `width` 8-bit R, G, B samples one stride apart.
bool holdsRgb8Rows(const Qel::PixelData& data) {
    const auto width = static_cast<std::size_t>(data.Width());
    // Must be at least 1, which convertPixelDataToPixmap checks first: for 0, the unsigned `height
    // - 1` below would wrap to a huge number.
    const auto height = static_cast<std::size_t>(data.Height());
    const std::size_t rowBytes = data.RowBytes(0);
    // The last row may end without its padding. For 10 x 4 pixels with 32 bytes a row, 3 × 32 + 30
    // = 126 bytes are enough, not 128.
    return data.GetSampleType() == Qel::kSample8 &&
           data.GetSampleLayout() == Qel::kLayoutRGBInterleaved &&
           rowBytes >= width * kBytesPerPixel &&
           data.ByteCount() >= (height - 1) * rowBytes + width * kBytesPerPixel;
}

}  // namespace

PixmapImageProvider::PixmapImageProvider(
    std::shared_ptr<kav::plugin::logic::IImageContainer> container, const ZoomUIController& zoom,
    const NavigatorUIController& navigator,
    std::shared_ptr<ui::history::HistoryCommandController> history,
    std::shared_ptr<LuminanceDrawer> luminance)
    : QQuickImageProvider(QQuickImageProvider::Pixmap),
      imageContainer(std::move(container)),
      zoomController(zoom),
      navigatorController(navigator),
      historyController(std::move(history)),
      luminanceDrawer(std::move(luminance)) {}

PixmapImageProvider::~PixmapImageProvider() = default;

QPixmap PixmapImageProvider::requestPixmap(const QString& id, QSize* /*size*/,
                                           const QSize& /*requestedSize*/) {
    // Multiplied by the device pixel ratio so that the pixmap has one pixel for each physical
    // screen pixel: a correction of 0.5 on a screen with ratio 2 gives factor 1.
    const auto previewFactor =
        static_cast<float>(static_cast<double>(zoomController.scaleCorrection()) *
                           zoomController.getDevicePixelRatio());
    for (const ImageId& row : kImageIds) {
        if (id != QLatin1String(row.id)) {
            continue;
        }
        float factor = previewFactor;
        if (row.scale == Scale::Loupe) {
            factor = SubImageUIController::LOUPE_SCALE_FACTOR;
        } else if (row.scale == Scale::Navigator) {
            factor = navigatorController.scaleCorrection();
        }
        return convertPixelDataToPixmap(imageContainer->getPixelData(row.type), factor,
                                        row.withLuminance);
    }
    if (id.startsWith(QLatin1String("thumbnail-image_"))) {
        // Only logs; the request then ends in a null pixmap like an unknown id.
        qWarning("Thumbnail was requested from wrong PixmapProvider!");
    }
    return {};
}

QPixmap PixmapImageProvider::convertPixelDataToPixmap(const std::shared_ptr<Qel::PixelData>& data,
                                                      float factor, bool withLuminance) const {
    if (!data) {
        spdlog::warn("Can not convert, because of empty data.");
        return {};
    }
    // The container's placeholder before the first render holds no pixels.
    if (data->IsEmpty() || data->Width() <= 0 || data->Height() <= 0 ||
        data->Buffer(0) == nullptr) {
        return {};
    }
    // Checked before the wrapper is built, because QImage takes the pointer and the row length on
    // trust and would read past the end of a shorter buffer.
    if (!holdsRgb8Rows(*data)) {
        spdlog::warn(
            "Can not convert a pixel buffer that is not 8-bit interleaved RGB rows: {} x {}, "
            "sample type {}, layout {}, {} bytes a row, {} bytes",
            data->Width(), data->Height(), data->GetSampleType(), data->GetSampleLayout(),
            data->RowBytes(0), data->ByteCount());
        return {};
    }
    // Read in place: the container does not write a buffer it has handed out.
    const QImage wrapped(static_cast<const uchar*>(data->Buffer(0)), data->Width(), data->Height(),
                         static_cast<qsizetype>(data->RowBytes(0)), QImage::Format_RGB888);
    // Truncated, not rounded: 333 pixels at factor 0.5 give 166. The two results form a box into
    // which the picture is fitted with its proportions kept, so one side can come out smaller
    // still.
    const auto width = static_cast<int>(static_cast<float>(data->Width()) * factor);
    const auto height = static_cast<int>(static_cast<float>(data->Height()) * factor);
    QImage scaled = wrapped.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        return {};
    }
    // At the buffer's own size Qt hands back the wrapper itself; the pixmap must not depend on
    // the container's memory.
    if (scaled.constBits() == wrapped.constBits()) {
        scaled = wrapped.copy();
    }
    // Drawn after scaling, so the overlay is not resized with the picture. By now `scaled` has its
    // own pixels, and the container's buffer stays as it was. Without a drawer the picture is
    // returned plain.
    if (withLuminance && luminanceDrawer) {
        luminanceDrawer->overlayLuminance(scaled);
    }
    return QPixmap::fromImage(scaled);
}

}  // namespace ui::image
