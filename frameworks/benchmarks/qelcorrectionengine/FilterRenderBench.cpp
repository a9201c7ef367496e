// Both filters rendering a 24-megapixel 16-bit image with a typical edit, next to `vips` running a
// comparable chain (a gamma, a linear contrast, a 3 x 3 sharpen and a saturation change in LCh) on
// the same pixels. Figures of interest: BM_PalvexFullSize and BM_QuillonFullSize against
// BM_VipsChain; the scale-2 previews against the full renders; and the "peak_extra_x" counter of
// BM_PeakMemory*, the memory a full render takes beyond its source and output buffers, as a
// multiple of the decoded image. The vips chain runs its steps as separate commands on vips'
// memory-mapped format in /dev/shm, so it includes process starts and intermediate files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "qelcorrectionengine/Agent.h"
#include "qelcorrectionengine/Engine.h"
#include "qelcorrectionengine/Filter.h"
#include "qelcorrectionengine/Target.h"
#include "qelframework/Image.h"
#include "qelframework/ValueArray.h"

namespace {

// At 3 samples of 2 bytes, 6000 x 4000 pixels come to 144,000,000 bytes for the source and again
// for each full-size output.
constexpr int kWidth = 6000, kHeight = 4000;

// Smooth gradients with texture and noise, in 16 bits.
std::unique_ptr<Qel::PixelData> photoLikePixels() {
    auto pixels = std::make_unique<Qel::PixelData>(Qel::kSample16, Qel::kLayoutRGBInterleaved,
                                                   kWidth, kHeight, "bench");
    // The fixed seed gives the same pixels in every run, so figures from different runs can be
    // compared.
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(pixels->Buffer(0)) +
                                                pixels->RowBytes(0) * y);
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // Cells of 7 x 5 pixels alternate between 0 and 2000, and the top ten bits of the
            // generator add 0 to 1023 on top.
            const uint32_t texture = ((x / 7 + y / 5) % 2) * 2000 + (noise >> 22);
            row[x * 3 + 0] = static_cast<uint16_t>(x * 50000 / kWidth + texture);
            row[x * 3 + 1] = static_cast<uint16_t>(y * 50000 / kHeight + texture);
            // Blue comes closest to the 16-bit limit: (5999 + 3999) * 25000 / 4000 is 62487, and
            // at most 3023 of texture makes 65510. Larger factors would wrap in the cast and put
            // hard edges into the gradient.
            row[x * 3 + 2] = static_cast<uint16_t>((x + y) * 25000 / kHeight + texture);
        }
    }
    return pixels;
}

// Wraps the given corrections in an entry with one positive control point. Radius and
// selectivities are fixed, so the points of both edits differ only in id, centre and corrections.
Qel::Dictionary point(const char* id, double x, double y, Qel::Dictionary corrections) {
    Qel::ValueArray center;
    center.Append(Qel::Value(x));
    center.Append(Qel::Value(y));
    Qel::ValueArray positives;
    positives.Append(Qel::Value(Qel::Dictionary{{"Center", Qel::Value(center)},
                                                {"Radius", Qel::Value(0.15)},
                                                {"LuminanceSelectivity", Qel::Value(50.0)},
                                                {"ChrominanceSelectivity", Qel::Value(50.0)}}));
    return {
        {"Id", Qel::Value(id)},
        {"Geometry", Qel::Value(Qel::Dictionary{{"Type", Qel::Value("ControlPoint")},
                                                {"PositiveControlPoints", Qel::Value(positives)}})},
        {"Options", Qel::Value(Qel::Dictionary{{"Disabled", Qel::Value(false)}})},
        {"Corrections", Qel::Value(corrections)}};
}

// Global settings plus two control points, so that a render has both global and local work to do.
// A point's corrections use the same flat keys as the top level of the tree.
Qel::Dictionary palvexEdit() {
    Qel::Dictionary tree{{"PalvexActive", Qel::Value(true)},
                         {"SelectiveTonalControlActive", Qel::Value(true)},
                         {"PalvexBrightness", Qel::Value(20.0)},
                         {"PalvexContrast", Qel::Value(30.0)},
                         {"PalvexStructure", Qel::Value(40.0)},
                         {"PalvexSaturation", Qel::Value(25.0)},
                         {"LocalParametersActive", Qel::Value(true)}};
    Qel::ValueArray points;
    points.Append(Qel::Value(point("1", 0.3, 0.4, {{"PalvexBrightness", Qel::Value(50.0)}})));
    points.Append(Qel::Value(point("2", 0.7, 0.6, {{"PalvexSaturation", Qel::Value(-50.0)}})));
    tree.SetValueForKey("LocalParameters", Qel::Value(points));
    return tree;
}

// The counterpart of palvexEdit, with the same two point centres but a nested layout: the global
// settings sit in sections under "QuillonParams", each with its own enabling key, while the grain
// keys stay at the top level. A point's corrections go under "QuillonLocalParams", not directly
// into the dictionary as in palvexEdit.
Qel::Dictionary quillonEdit() {
    Qel::Dictionary global{{"mainControlsEnabled", Qel::Value(true)},
                           {"brightness", Qel::Value(20.0)},
                           {"contrast", Qel::Value(30.0)},
                           {"structure", Qel::Value(40.0)}};
    Qel::Dictionary filter{{"colorFilterSectionEnabled", Qel::Value(true)},
                           {"colorFilterHue", Qel::Value(30.0)},
                           {"colorFilterStrength", Qel::Value(80.0)}};
    Qel::Dictionary finishing{{"stylizingSectionEnabled", Qel::Value(true)},
                              {"toningStrength", Qel::Value(50.0)},
                              {"toneStrengthLow", Qel::Value(60.0)},
                              {"toneStrengthHigh", Qel::Value(40.0)},
                              {"vigAmount", Qel::Value(-40.0)},
                              {"beStrengthLeft", Qel::Value(50.0)},
                              {"beSizeLeft", Qel::Value(20.0)},
                              {"beTransitionLeft", Qel::Value(60.0)}};
    Qel::Dictionary tree{{"QuillonActive", Qel::Value(true)},
                         {"SelectiveTonalControlActive", Qel::Value(true)},
                         {"GrainActive", Qel::Value(true)},
                         {"GrainIntensity", Qel::Value(100.0)},
                         {"LocalParametersActive", Qel::Value(true)},
                         {"QuillonParams", Qel::Value(Qel::Dictionary{
                                               {"GlobalAdjustments", Qel::Value(global)},
                                               {"ColorFilter", Qel::Value(filter)},
                                               {"FinishingAdjustments", Qel::Value(finishing)}})}};
    Qel::ValueArray points;
    points.Append(Qel::Value(point(
        "1", 0.3, 0.4,
        {{"QuillonLocalParams", Qel::Value(Qel::Dictionary{{"brightness", Qel::Value(50.0)}})}})));
    points.Append(Qel::Value(point(
        "2", 0.7, 0.6,
        {{"QuillonLocalParams", Qel::Value(Qel::Dictionary{{"contrast", Qel::Value(-50.0)}})}})));
    tree.SetValueForKey("LocalParameters", Qel::Value(points));
    return tree;
}

// What all the benchmarks share: the running engine, the source image, and the same pixels as a
// vips file.
struct Fixture {
    Fixture() {
        auto configuration = std::make_shared<Qel::Engine::Configuration>();
        configuration->version = 2;
        // Has to come before any agent is given a target: AddTarget returns null while no engine
        // is running, and the benchmarks use its result directly.
        Qel::Engine::Initialize(configuration);
        auto pixels = photoLikePixels();
        image = Qel::CreateImageFromPixelData(*pixels);
        // The process id keeps two runs at the same time from overwriting or deleting each other's
        // files.
        folder = std::filesystem::path("/dev/shm") /
                 ("qelengine-filter-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const auto ppm = folder / "source.ppm";
        {
            // The enclosing block closes the stream, so the whole file is written out before vips
            // reads it.
            std::ofstream out(ppm, std::ios::binary);
            out << "P6\n" << kWidth << " " << kHeight << "\n65535\n";
            const auto* samples = static_cast<const uint16_t*>(pixels->Buffer(0));
            // PPM samples with a maximum above 255 take two bytes, the high one first, so they are
            // swapped into a second buffer. The loop ignores row boundaries and so counts on rows
            // that follow each other without padding.
            std::string bigEndian(pixels->ByteCount(), '\0');
            for (std::size_t i = 0; i < pixels->ByteCount() / 2; ++i) {
                // For example 50000, which is 0xC350, is written as the bytes C3 50.
                bigEndian[2 * i] = static_cast<char>(samples[i] >> 8);
                bigEndian[2 * i + 1] = static_cast<char>(samples[i] & 0xff);
            }
            out.write(bigEndian.data(), static_cast<std::streamsize>(bigEndian.size()));
        }
        // The header gives width, height, scale and offset. The weights sum to 16 - 8 = 8 and are
        // divided by the scale 8, so a flat area keeps its value: (16 * 100 - 8 * 100) / 8 = 100.
        std::ofstream(folder / "sharpen.mat") << "3 3 8 0\n-1 -1 -1\n-1 16 -1\n-1 -1 -1\n";
        // False when vips is missing or fails; that skips BM_VipsChain alone, and the filter
        // benchmarks still run.
        vipsReady =
            std::system(
                ("vips copy " + ppm.string() + " " + (folder / "source.v").string()).c_str()) == 0;
        // /dev/shm is held in memory, so this gives back some 144 MB once the copy in vips' format
        // exists.
        std::filesystem::remove(ppm);
    }
    // Runs at process exit, since fixture() keeps the object in a static. The agents are locals of
    // the benchmark functions and are gone by then; the image is released while the engine is
    // still up.
    ~Fixture() {
        image->Release();
        Qel::Engine::Finalize();
        std::filesystem::remove_all(folder);
    }
    Qel::Image* image = nullptr;
    std::filesystem::path folder;
    bool vipsReady = false;
};

// Built on the first call, which each benchmark makes ahead of its timed loop, so the cost of the
// setup stays out of the figures.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Times the render alone: agent, target, output buffer and preparation are made once, before the
// loop.
void fullSize(benchmark::State& state, const Qel::Dictionary& tree) {
    Fixture& f = fixture();
    // The agent owns the target it returns, so it must outlive every use of the pointer below.
    Qel::Agent agent(f.image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
    Qel::PixelData out(Qel::kSample16, Qel::kLayoutRGBInterleaved, kWidth, kHeight, "result");
    // Without this the first iteration would also pay for the preparation.
    target->EnsurePrepared(0);
    for (auto _ : state) {
        if (!target->ComputeOutputImage(out, nullptr)) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out.Buffer(0));
    }
}

void preview(benchmark::State& state, const Qel::Dictionary& tree) {
    Fixture& f = fixture();
    Qel::Agent agent(f.image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModePreview, tree, Qel::Filter::IdentityFilter());
    Qel::Size size;
    // The target decides the size of a scaled result, so the buffer is made from its answer, not
    // from kWidth and kHeight.
    target->ComputeScaledOutputSize(2, size);
    Qel::PixelData out(Qel::kSample8, Qel::kLayoutRGBInterleaved, size.width, size.height,
                       "preview");
    // Must name the same scale as the render in the loop, or the preparation for that scale would
    // fall into the timing.
    target->EnsurePrepared(2);
    for (auto _ : state) {
        if (!target->ComputeScaledOutputImage(2, out, nullptr))
            state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out.Buffer(0));
    }
}

// Reads one field of the process status, in KiB. `field` includes the colon and must start the
// line; from "VmRSS:   204800 kB" strtol skips the blanks, stops at the unit and gives 204800. A
// field that isn't found gives 0.
long residentKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
    return 0;
}

// Resets the process's peak resident size, renders once, and reports the peak above what was
// resident before (source, output and pyramid included there) as a multiple of the decoded image.
void peakMemory(benchmark::State& state, const Qel::Dictionary& tree) {
    Fixture& f = fixture();
    Qel::Agent agent(f.image);
    Qel::Target* target =
        agent.AddTarget(Qel::kCorrectionModeFullSize, tree, Qel::Filter::IdentityFilter());
    Qel::PixelData out(Qel::kSample16, Qel::kLayoutRGBInterleaved, kWidth, kHeight, "result");
    target->EnsurePrepared(0);
    // Writing to the buffer makes its pages resident before the first reading. Otherwise the
    // render would be the first to touch them, and the output itself would add about 1.0 to the
    // result.
    std::memset(out.Buffer(0), 0, out.ByteCount());
    double extra = 0;
    for (auto _ : state) {
        // On Linux, writing 5 here lowers the recorded peak (VmHWM) to the current resident size.
        // The temporary stream is closed at the end of the statement, so the reset has happened
        // before the next line reads.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = residentKiB("VmRSS:");
        if (!target->ComputeOutputImage(out, nullptr)) state.SkipWithError("render failed");
        // Both readings are in KiB, hence the factor 1024. Each iteration overwrites the value, so
        // the counter reports the last one.
        extra = static_cast<double>(residentKiB("VmHWM:") - before) * 1024.0;
    }
    // The output has the size and sample type of the source, so its byte count stands for the
    // decoded image: 140625 KiB extra is 144,000,000 bytes and gives 1.0.
    state.counters["peak_extra_x"] = extra / static_cast<double>(out.ByteCount());
}

// In these wrappers the tree is built as an argument, before the helper starts its timed loop.
void BM_PalvexFullSize(benchmark::State& state) { fullSize(state, palvexEdit()); }
void BM_QuillonFullSize(benchmark::State& state) { fullSize(state, quillonEdit()); }
void BM_PalvexPreviewScale2(benchmark::State& state) { preview(state, palvexEdit()); }
void BM_QuillonPreviewScale2(benchmark::State& state) { preview(state, quillonEdit()); }
void BM_PeakMemoryPalvex(benchmark::State& state) { peakMemory(state, palvexEdit()); }
void BM_PeakMemoryQuillon(benchmark::State& state) { peakMemory(state, quillonEdit()); }

void BM_VipsChain(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.vipsReady) {
        state.SkipWithError("vips is not installed (scripts/install-deps installs libvips-tools)");
        return;
    }
    const std::string d = f.folder.string() + "/";
    // Joined with && so that a failing step ends the chain with a non-zero status. The first
    // linear maps 30000 to 1.2 * 30000 - 3000 = 33000; the blank inside ' -3000' keeps the number
    // from being parsed as an option. The second has one factor per LCh band and scales only the
    // chroma, by 1.3.
    const std::string chain =
        "vips gamma " + d + "source.v " + d + "t1.v --exponent 0.8 && vips linear " + d + "t1.v " +
        d + "t2.v 1.2 ' -3000' && vips conv " + d + "t2.v " + d + "t3.v " + d +
        "sharpen.mat --precision integer && vips colourspace " + d + "t3.v " + d +
        "t4.v lch && vips linear " + d + "t4.v " + d +
        "t5.v '1 1.3 1' '0 0 0' && vips colourspace " + d + "t5.v " + d + "t6.v rgb16";
    for (auto _ : state)
        if (std::system(chain.c_str()) != 0) state.SkipWithError("vips failed");
    // Done after the timing. A file that an aborted chain never wrote is no error for remove().
    // The inputs source.v and sharpen.mat stay, because the library may call this function again
    // with more iterations.
    for (int i = 1; i <= 6; ++i) std::filesystem::remove(d + "t" + std::to_string(i) + ".v");
}

// Wall-clock time is needed for a fair comparison: by default the library goes by the CPU time of
// the benchmark's thread, which leaves out the engine's pool threads and the vips processes.
BENCHMARK(BM_PalvexFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QuillonFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VipsChain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PalvexPreviewScale2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QuillonPreviewScale2)->Unit(benchmark::kMillisecond)->UseRealTime();
// One render is enough for a peak reading; without the fixed count the library would repeat it to
// fill its minimum time.
BENCHMARK(BM_PeakMemoryPalvex)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PeakMemoryQuillon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
