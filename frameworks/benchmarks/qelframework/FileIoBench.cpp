// Loading and saving a 24-megapixel photograph through the framework, each
// next to the libjpeg-turbo / libtiff command-line tool doing the same work
// on the same file, so that one run gives the ratios.
//
//   LoadJpeg   vs djpeg (decode to PPM, written to /dev/null)
//   LoadTiff16 vs tiffcp -c none (decode the LZW 16-bit TIFF, write it raw to memory-backed
//   storage) SaveJpeg   vs cjpeg -quality 90 -sample 1x1 (the framework writes 4:4:4 at quality 90)
//   SaveTiffWithExif vs SaveTiff (the uncompressed TIFF save with a camera photograph's EXIF,
//   GPS, IPTC, XMP and maker note against the same save without them)

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "qelframework/ColorSpace.h"
#include "qelframework/Image.h"
#include "qelframework/ImageOptions.h"
#include "support/ImagePtr.h"
#include "support/SyntheticPixels.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using qeltest::ImagePtr;

// A photograph-like test image: smooth gradients with fine deterministic texture.
Qel::Image* photo(int sampleType) {
    std::unique_ptr<Qel::PixelData> pixels(qeltest::makeGradient(kWidth, kHeight, sampleType));
    uint32_t noise = 12345;
    const bool sixteen = sampleType == Qel::kSample16;
    auto* bytes = static_cast<uint8_t*>(pixels->Buffer(0));
    for (size_t i = 0; i < pixels->ByteCount(); i += sixteen ? 2 : 1) {
        noise = noise * 1664525u + 1013904223u;
        if (sixteen) {
            uint16_t v;
            std::memcpy(&v, bytes + i, 2);
            v = static_cast<uint16_t>(std::min(65535u, v + ((noise >> 24) & 0x3FF)));
            std::memcpy(bytes + i, &v, 2);
        } else {
            bytes[i] = static_cast<uint8_t>(std::min(255u, bytes[i] + ((noise >> 28) & 0x7)));
        }
    }
    return Qel::CreateImageFromPixelData(*pixels);
}

void runTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
}

// Files shared by all benchmarks, made once.
struct Fixture {
    qeltest::TempDir dir;
    std::string jpeg, tiff16, ppm, scratch;
    ImagePtr image8;
    ImagePtr image8WithExif;  // the same pixels with the metadata of a camera photograph

    Fixture() {
        jpeg = dir.file("photo.jpg");
        tiff16 = dir.file("photo16.tif");
        ppm = dir.file("photo.ppm");
        scratch = dir.file("scratch");
        image8.reset(photo(Qel::kSample8));
        Qel::ImageStatus status;
        Qel::Progress p1, p2;
        if (image8->Save(jpeg, -1, {{Qel::kImageSaveOptionJPEGQuality, Qel::Value(90u)}}, status,
                         p1) != 0)
            throw std::runtime_error(status.GetMessage());
        ImagePtr image16(photo(Qel::kSample16));
        if (image16->Save(tiff16, -1, {{Qel::kImageSaveOptionTIFFCompression, Qel::Value(true)}},
                          status, p2) != 0)
            throw std::runtime_error(status.GetMessage());
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
        out.write(static_cast<const char*>(image8->GetPixelData()->Buffer(0)),
                  static_cast<std::streamsize>(image8->GetPixelData()->ByteCount()));
        image8WithExif.reset(Qel::CreateImageFromPixelData(*image8->GetPixelData()));
        const Qel::Exif exif = cameraExif(dir.file("camera"));
        image8WithExif->SetExif(exif);
        // Its profile goes into the file too, as a save of a loaded photograph embeds it.
        Qel::ColorSpace* profile = exif.GetICCProfileCopy();
        image8WithExif->SetColorSpace(profile);
        if (profile) profile->Release();
    }

    // The metadata of scripts/camera-fixtures' JPEG, as a load attaches it.
    static Qel::Exif cameraExif(const std::string& folder) {
        runTool({"/usr/bin/python3", KAV_CAMERA_FIXTURES_SCRIPT, folder});
        Qel::Exif exif;
        Qel::ExifStatus status;
        exif.Load(folder + "/camera.jpg", -1,
                  {{Qel::kImageLoadOptionEXIFMakerNote, Qel::Value(true)}}, status, nullptr);
        if (!status.IsOK()) throw std::runtime_error(status.GetMessage());
        return exif;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void LoadJpeg(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr image(Qel::LoadFullImage(f.jpeg, -1, {}, status, progress));
        if (!image) state.SkipWithError(status.GetMessage().c_str());
    }
}

void Djpeg(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) runTool({"djpeg", "-outfile", "/dev/null", f.jpeg});
}

void LoadTiff16(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        ImagePtr image(Qel::LoadFullImage(f.tiff16, -1, {}, status, progress));
        if (!image) state.SkipWithError(status.GetMessage().c_str());
    }
}

void Tiffcp16(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        runTool({"tiffcp", "-c", "none", f.tiff16, f.scratch + ".tif"});
        state.PauseTiming();
        std::remove((f.scratch + ".tif").c_str());
        state.ResumeTiming();
    }
}

void SaveJpeg(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        if (f.image8->Save(f.scratch + ".jpg", -1,
                           {{Qel::kImageSaveOptionJPEGQuality, Qel::Value(90u)}}, status,
                           progress) != 0)
            state.SkipWithError(status.GetMessage().c_str());
    }
}

void Cjpeg(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        runTool(
            {"cjpeg", "-quality", "90", "-sample", "1x1", "-outfile", f.scratch + ".jpg", f.ppm});
}

void saveTiff(benchmark::State& state, const Qel::Image& image) {
    Fixture& f = fixture();
    for (auto _ : state) {
        Qel::ImageStatus status;
        Qel::Progress progress;
        if (image.Save(f.scratch + ".tif", -1, {}, status, progress) != 0)
            state.SkipWithError(status.GetMessage().c_str());
    }
}

void SaveTiff(benchmark::State& state) { saveTiff(state, *fixture().image8); }

void SaveTiffWithExif(benchmark::State& state) { saveTiff(state, *fixture().image8WithExif); }

BENCHMARK(LoadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(LoadTiff16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Tiffcp16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Cjpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SaveTiff)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SaveTiffWithExif)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
