// The luminance hatch with all eleven zones marked, on the 2880 × 1920 display image of the
// preview, against the step that makes that image: the smooth scaling of the 3000 × 2000 RGB
// buffer the processing side renders. Compare real (wall-clock) times: the scaling waits for
// threads of Qt's pool.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QJsonDocument>
#include <QThreadPool>
#include <memory>

#include "common/ApplicationConfiguration.h"
#include "image/LuminanceController.h"
#include "image/LuminanceDrawer.h"

namespace {

const QSize kDisplaySize(2880, 1920);

// The sample photograph as the 3000 × 2000 preview buffer.
const QImage& renderedBuffer() {
    static const QImage buffer =
        QImage(KAV_SAMPLES_DIR "/coffee.jpg")
            .convertToFormat(QImage::Format_RGB888)
            .scaled(3000, 2000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return buffer;
}

QImage displayImage() {
    return renderedBuffer().scaled(kDisplaySize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void scaleRenderedBuffer(benchmark::State& state) {
    const QImage& buffer = renderedBuffer();
    for (auto _ : state) {
        QImage display = buffer.scaled(kDisplaySize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(display.constBits());
    }
}
BENCHMARK(scaleRenderedBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt spreads the smooth scaling over its global thread pool; with one pool thread the step
// costs what it costs on one core.
void scaleRenderedBufferOnOneThread(benchmark::State& state) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    scaleRenderedBuffer(state);
    pool->setMaxThreadCount(threads);
}
BENCHMARK(scaleRenderedBufferOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void overlayLuminanceAllZones(benchmark::State& state) {
    ui::luminance::LuminanceController controller(
        ui::common::ApplicationConfiguration::readJsonDocument(
            QStringLiteral(":/res/luminance/LuminanceParams.json")));
    for (int zone = 0; zone < 11; ++zone) controller.activateLuminance(zone, true);
    const std::shared_ptr<ui::image::LuminanceDrawer> drawer = controller.getLuminanceDrawer();
    for (auto _ : state) {
        // As in the preview path, each pass draws on a display image just made by the scaling.
        state.PauseTiming();
        QImage image = displayImage();
        state.ResumeTiming();
        drawer->overlayLuminance(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("display format %1").arg(displayImage().format()).toStdString());
}
BENCHMARK(overlayLuminanceAllZones)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
