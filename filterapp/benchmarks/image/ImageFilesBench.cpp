// Loading and saving through the image files' controller on the real processing side, against
// command-line tools doing the comparable work on the same 24-megapixel photograph: a load from
// the request to the prepared previews against `djpeg`, and a save (full-size render and a JPEG
// at quality 90) against `vips copy`. The peers run as child processes (process start included);
// wall-clock times.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "ImageFilesFixture.h"
#include "ProgramRun.h"
#include "TestHome.h"
#include "common/ApplicationConfiguration.h"

namespace {

// The photograph (6000 × 4000, JPEG quality 90) and the controller, made once.
struct Setup {
    // Declared first because the next member's initialiser builds its path from it. The directory
    // is deleted with this object.
    QTemporaryDir folder;
    std::string photograph = folder.filePath(QStringLiteral("photo.jpg")).toStdString();
    // Held by pointer so that it can be made after the photograph exists, and destroyed by main
    // before the application object goes.
    std::unique_ptr<filestest::FilesStack> stack;

    Setup() {
        // The '!' makes convert produce exactly 6000 × 4000 whatever the sample's proportions; the
        // single quotes keep the shell from interpreting it.
        int status = 0;
        const std::string output = kavtest::runTool(
            "convert '" KAV_SAMPLES_DIR "/coffee.jpg' -resize '6000x4000!' -quality 90 '" +
                photograph + "'",
            &status);
        if (status != 0) throw std::runtime_error("convert failed: " + output);
        stack = std::make_unique<filestest::FilesStack>();
        stack->options.setJpegQualityPercentValue(90);
    }
};

// Built on first use, which lets main create the application object and set the application type
// beforehand. If the constructor throws, the next call tries again.
Setup& setup() {
    static Setup instance;
    return instance;
}

// A non-zero exit status marks the benchmark as failed, with the command line as its message.
void run(benchmark::State& state, const std::string& command) {
    if (std::system(command.c_str()) != 0) state.SkipWithError(command.c_str());
}

void BM_LoadToPrepared(benchmark::State& state) {
    Setup& s = setup();
    const QUrl photograph = QUrl::fromLocalFile(QString::fromStdString(s.photograph));
    for (auto _ : state) {
        // Read before the request, so that the wait below is for this load and not for an earlier
        // one.
        const int before = s.stack->loadsEnded();
        s.stack->files->load(photograph, false);
        if (!s.stack->waitForLoadsEnded(before + 1) || s.stack->loadFailed.count() > 0) {
            state.SkipWithError("the photograph did not load");
            break;
        }
        // Clearing the popups is housekeeping between loads and stays out of the measured time.
        state.PauseTiming();
        s.stack->takePopups();
        state.ResumeTiming();
    }
}
// Real time is needed because the work happens outside the benchmark's own thread, where its CPU
// time would not show it.
BENCHMARK(BM_LoadToPrepared)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Djpeg(benchmark::State& state) {
    for (auto _ : state) run(state, "djpeg -outfile /dev/null '" + setup().photograph + "'");
}
BENCHMARK(BM_Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveJpeg90(benchmark::State& state) {
    Setup& s = setup();
    // The load benchmark normally leaves the photograph loaded. When this one is run alone through
    // a filter, it loads the photograph itself, before timing begins.
    if (!s.stack->files->isImageLoaded()) {
        const int before = s.stack->loadsEnded();
        s.stack->files->load(QUrl::fromLocalFile(QString::fromStdString(s.photograph)), false);
        s.stack->waitForLoadsEnded(before + 1);
        s.stack->takePopups();
    }
    const QUrl output = QUrl::fromLocalFile(s.folder.filePath(QStringLiteral("saved.jpg")));
    for (auto _ : state) {
        const int before = s.stack->saved.count();
        s.stack->files->save(output);
        // Waiting is not enough, since a failed save also ends: the first argument of the latest
        // `saved` signal tells whether it succeeded.
        if (!s.stack->waitForSaves(before + 1) || !s.stack->saved.last().first().toBool()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveJpeg90)->Unit(benchmark::kMillisecond)->UseRealTime();

// The [Q=90] suffix is a libvips save option, matching the quality set on the controller in Setup.
void BM_VipsCopy(benchmark::State& state) {
    const std::string output = setup().folder.filePath(QStringLiteral("vips.jpg")).toStdString();
    for (auto _ : state) {
        run(state, "vips copy '" + setup().photograph + "' '" + output + "[Q=90]'");
    }
}
BENCHMARK(BM_VipsCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    kavtest::TestHome home;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin while this object is constructed, so the variable is set just
    // before; the 0 keeps a value the caller has already set.
    QGuiApplication application(argc, argv);
    ui::common::ApplicationConfiguration::get().setApplicationType(
        ui::common::ApplicationConfiguration::Palvex);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static Setup outlives main, so its stack is destroyed here, while the application object
    // still exists.
    setup().stack.reset();
    // Pending settings are written out while `home` is still in scope.
    ui::common::ApplicationConfiguration::getSettingsStorage().sync();
    return 0;
}
