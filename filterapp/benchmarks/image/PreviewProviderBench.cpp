// The preview image provider's answer to "preview-output" for a 3000 × 2000 render shown at the
// fit correction 0.6532 (a 6000 × 4000 photograph in a 1000 × 700 preview), against libvips'
// resize of the same buffer by the same factor with its linear kernel, in the same process.
// Both spread the work over threads: compare real (wall-clock) times.

#include <benchmark/benchmark.h>
#include <vips/vips.h>

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/ApplicationConfiguration.h"
#include "common/UIContext.h"
#include "image/ImagePreviewZoneController.h"
#include "image/LuminanceController.h"
#include "image/NavigatorUIController.h"
#include "image/PixmapImageProvider.h"
#include "image/ZoomUIController.h"
#include "logic/ImageContainer.h"
#include "logic/NavigatorController.h"
#include "logic/ZoomController.h"
#include "qelframework/PixelData.h"

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
// Takes 3000 × 2000 to about 1960 × 1306. The libvips benchmark uses it directly, while the
// provider's has to reach it through the zoom controller.
constexpr double kCorrection = 0.6532;

// The sample photograph as the engine's 3000 × 2000 RGB render.
std::shared_ptr<Qel::PixelData> renderedBuffer() {
    // RGB888 has three interleaved bytes per pixel, matching the layout of the buffer below.
    // Ignoring the aspect ratio guarantees exactly 3000 × 2000, so every row copied below exists
    // and is full width.
    const QImage photograph =
        QImage(KAV_SAMPLES_DIR "/coffee.jpg")
            .convertToFormat(QImage::Format_RGB888)
            .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto pixels = std::make_shared<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved,
                                                   kWidth, kHeight, "");
    auto* target = static_cast<uchar*>(pixels->Buffer(0));
    // Copied row by row because the two images may pad their rows differently. Each copy moves the
    // 9000 bytes of pixels (3000 × 3) and no padding.
    for (int y = 0; y < kHeight; ++y) {
        std::memcpy(target + y * pixels->RowBytes(0), photograph.constScanLine(y), kWidth * 3);
    }
    return pixels;
}

// The provider with what it reads, the zoom at "fit" in a 1000 × 700 preview.
struct Preview {
    // The members are built in the order they are declared, and later ones take earlier ones as
    // arguments: the settings need the folder, the navigator needs the zoom and the modes, and the
    // provider needs nearly all of them. Keep that order when adding a member.
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    QObject receiver;
    ui::UIContext context{&receiver};
    std::shared_ptr<kav::plugin::logic::ImageContainer> container =
        std::make_shared<kav::plugin::logic::ImageContainer>("Palvex", "3", context);
    ui::image::ZoomUIController zoom{settings,
                                     std::make_shared<kav::plugin::logic::ZoomController>(),
                                     nullptr, [] { return 2880.0; }};
    ui::image::ImagePreviewZoneController modes{settings};
    ui::image::NavigatorUIController navigator{
        std::make_shared<kav::plugin::logic::NavigatorController>(), zoom, modes};
    ui::luminance::LuminanceController luminance{
        ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/luminance/LuminanceParams.json"))};
    QQmlApplicationEngine engine;
    ui::image::PixmapImageProvider provider{container, zoom, navigator, nullptr,
                                            luminance.getLuminanceDrawer()};

    Preview() {
        // The zoom controller is registered with the engine before any QML is loaded into it.
        zoom.registerProperties(engine, QStringLiteral("ZoomController"));
        // The smallest scene that has a preview section of a known size. The fit correction
        // depends on this width and height, so changing them makes the check in
        // providerPreviewOutput() fail.
        engine.loadData(
            "import QtQuick 2.15\n"
            "Item { Item { objectName: \"InnerPreviewSection\"; width: 1000; height: 700 } }");
        // The size of the original photograph, twice the rendered buffer in each direction. It is
        // set before the zoom to "fit", which is worked out for this image in the preview.
        zoom.setOriginalImageSize(QSize(6000, 4000));
        zoom.zoom(ui::image::ZoomUIController::ZoomLevel::FIT, false);
        container->setPixelData(kav::plugin::logic::ImageType::Output, renderedBuffer());
    }
};

void providerPreviewOutput(benchmark::State& state) {
    Preview preview;
    // The comparison only means something if both sides scale by the same factor, so a different
    // zoom stops the run. A difference of 1e-4 is 0.3 pixel over a width of 3000.
    if (std::abs(preview.zoom.scaleCorrection() - kCorrection) > 1e-4) {
        state.SkipWithError("the zoom did not reach the fit correction");
        return;
    }
    QSize size;
    for (auto _ : state) {
        // The null pointer and the invalid QSize follow Qt's provider interface: the caller does
        // not want the original size back and asks for no particular size.
        const QPixmap pixmap =
            preview.provider.requestPixmap(QStringLiteral("preview-output"), nullptr, QSize());
        size = pixmap.size();
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    // The label shows the size actually produced, to be compared with the one vipsResizeLinear
    // reports.
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}
BENCHMARK(providerPreviewOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resizes the same pixels that the provider gets, without Qt or the controllers.
void vipsResizeLinear(benchmark::State& state) {
    const std::shared_ptr<Qel::PixelData> buffer = renderedBuffer();
    // libvips does not copy the memory but reads it whenever pixels are needed, so `buffer` has to
    // stay alive until `source` is released at the end. The 3 is the number of bands, one byte
    // each.
    VipsImage* source = vips_image_new_from_memory(buffer->Buffer(0), buffer->ByteCount(), kWidth,
                                                   kHeight, 3, VIPS_FORMAT_UCHAR);
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        VipsImage* resized = nullptr;
        // The options are a variable argument list of name and value pairs, which must end with a
        // null pointer.
        if (vips_resize(source, &resized, kCorrection, "kernel", VIPS_KERNEL_LINEAR, nullptr) !=
            0) {
            state.SkipWithError(vips_error_buffer());
            break;
        }
        // Computed into memory, as the pixmap is.
        std::size_t bytes = 0;
        // libvips works on demand: vips_resize() only sets up the operation, and the pixels are
        // computed by this call. Without it the loop would time almost nothing.
        void* pixels = vips_image_write_to_memory(resized, &bytes);
        width = vips_image_get_width(resized);
        height = vips_image_get_height(resized);
        benchmark::DoNotOptimize(pixels);
        // The array returned by vips_image_write_to_memory() belongs to the caller, and `resized`
        // holds a reference of its own. Both are released in each iteration, or memory would grow
        // with the iteration count.
        g_free(pixels);
        g_object_unref(resized);
    }
    g_object_unref(source);
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height));
}
BENCHMARK(vipsResizeLinear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    // Has to succeed before any other libvips call, including the cache setting below.
    if (VIPS_INIT(argv[0]) != 0) return 1;
    // vips caches operations; every iteration must do the work again.
    vips_cache_set_max(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the last benchmark, since libvips cannot be used once it has been shut down.
    vips_shutdown();
    return 0;
}
