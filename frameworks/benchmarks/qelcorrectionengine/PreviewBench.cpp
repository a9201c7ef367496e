// Preview and full-size renders of a 24-megapixel image through the engine, next to `vips shrink`
// doing the same 4 x 4 reduction on the same pixels. Run the executable; the ratio of
// BM_ScaleTwoPreview to BM_VipsShrink is the figure of interest. The vips figures include
// starting the process and writing its output file; BM_VipsCopy measures that part alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Engine.h"
#include "qelframework/Image.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

std::unique_ptr<Qel::PixelData> photoLikePixels() {
    auto pixels = std::make_unique<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved,
                                                   kWidth, kHeight, "bench");
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = static_cast<uint8_t*>(pixels->Buffer(0)) + pixels->RowBytes(0) * y;
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            row[x * 3 + 0] = static_cast<uint8_t>((x * 255 / kWidth + (noise >> 28)) & 0xff);
            row[x * 3 + 1] = static_cast<uint8_t>((y * 255 / kHeight + (noise >> 24 & 0xf)) & 0xff);
            row[x * 3 + 2] = static_cast<uint8_t>(((x + y) * 127 / kHeight) & 0xff);
        }
    }
    return pixels;
}

struct Fixture {
    Fixture() {
        auto configuration = std::make_shared<Qel::Engine::Configuration>();
        configuration->version = 2;
        Qel::Engine::Initialize(configuration);
        auto pixels = photoLikePixels();
        image = Qel::CreateImageFromPixelData(*pixels);
        folder = std::filesystem::temp_directory_path() / "qelengine-bench";
        std::filesystem::create_directories(folder);
        const auto ppm = folder / "source.ppm";
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
        out.write(static_cast<const char*>(pixels->Buffer(0)),
                  static_cast<std::streamsize>(pixels->ByteCount()));
        out.close();
        // vips' own format is memory-mapped, so its load costs next to nothing.
        vipsReady =
            std::system(
                ("vips copy " + ppm.string() + " " + (folder / "source.v").string()).c_str()) == 0;
    }
    ~Fixture() {
        image->Release();
        Qel::Engine::Finalize();
        std::filesystem::remove_all(folder);
    }
    Qel::Image* image = nullptr;
    std::filesystem::path folder;
    bool vipsReady = false;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A fresh agent each time: the scale-1 and scale-2 copies are built, then the preview rendered.
void BM_ScaleTwoPreview(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Qel::Agent agent(f.image);
        Qel::Target* target =
            agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
        Qel::Size size;
        target->ComputeScaledOutputSize(2, size);
        Qel::PixelData out(Qel::kSample8, Qel::kLayoutRGBInterleaved, size.width, size.height,
                           "preview");
        if (!target->ComputeScaledOutputImage(2, out, nullptr))
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out.Buffer(0));
    }
}
BENCHMARK(BM_ScaleTwoPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// Later previews of the same agent read the cached scale-2 copy.
void BM_ScaleTwoPreviewCached(benchmark::State& state) {
    Fixture& f = fixture();
    Qel::Agent agent(f.image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, {}, Qel::Filter::IdentityFilter());
    Qel::Size size;
    target->ComputeScaledOutputSize(2, size);
    Qel::PixelData out(Qel::kSample8, Qel::kLayoutRGBInterleaved, size.width, size.height,
                       "preview");
    target->EnsurePrepared(2);
    for (auto _ : state) {
        if (!target->ComputeScaledOutputImage(2, out, nullptr))
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out.Buffer(0));
    }
}
BENCHMARK(BM_ScaleTwoPreviewCached)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full-size result of an empty tree, as a saved result is rendered.
void BM_FullSizeResult(benchmark::State& state) {
    Fixture& f = fixture();
    Qel::Agent agent(f.image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, {}, Qel::Filter::IdentityFilter());
    Qel::PixelData out(Qel::kSample8, Qel::kLayoutRGBInterleaved, kWidth, kHeight, "result");
    for (auto _ : state) {
        if (!target->ComputeOutputImage(out, nullptr)) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out.Buffer(0));
    }
}
BENCHMARK(BM_FullSizeResult)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsShrink(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.vipsReady) {
        state.SkipWithError("vips is not installed (scripts/install-deps installs libvips-tools)");
        return;
    }
    const std::string command = "vips shrink " + (f.folder / "source.v").string() + " " +
                                (f.folder / "shrunk.v").string() + " 4 4";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("vips shrink failed");
}
BENCHMARK(BM_VipsShrink)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a vips run costs without the reduction (start, map the input, write the output), so
// that the reduction's own share of BM_VipsShrink can be told apart.
void BM_VipsCopy(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.vipsReady) {
        state.SkipWithError("vips is not installed (scripts/install-deps installs libvips-tools)");
        return;
    }
    const std::string command =
        "vips copy " + (f.folder / "source.v").string() + " " + (f.folder / "copy.v").string();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("vips copy failed");
}
BENCHMARK(BM_VipsCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
