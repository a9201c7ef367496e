// The TIFF loader (Init and GetImageSource, strips into managed tiles) against
// a plain libtiff loop that decodes every strip into one buffer (and the same
// loop keeping the whole image in one fresh block), on 24-megapixel
// RGB images (6000 × 4000) of a smooth gradient with noise in the low bits,
// written before the runs to files in TMPDIR: no compression, LZW and Deflate,
// 8 and 16 bits per sample, 64 rows per strip. Beside them, the metadata load
// alone on the same files (its share of a load).

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "filesystem/RandomAccessFileStd.h"
#include "imaging/ImageSource.h"
#include "imgio/metadata.h"
#include "imgio/tiff_image_loader.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kRowsPerStrip = 64;

const int kCompressions[] = {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE};

std::string folder() {
    const char* base = std::getenv("TMPDIR");
    return std::string(base != nullptr && *base != '\0' ? base : "/tmp");
}

// The file of a compression and depth, written once per process and removed
// at its end.
struct Files {
    std::map<std::pair<int, int>, std::string> paths;
    ~Files() {
        for (const auto& entry : paths) std::filesystem::remove(entry.second);
    }
};

const std::string& tiffFile(int compression, int bits) {
    static Files files;
    auto& path = files.paths[{compression, bits}];
    if (!path.empty()) return path;
    path = folder() + "/kav-tiff-bench-" + std::to_string(compression) + "-" +
           std::to_string(bits) + ".tif";
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (tif == nullptr) throw std::runtime_error("cannot write " + path);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
    if (compression != COMPRESSION_NONE) TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    std::mt19937 random(11);
    const std::size_t bytes = std::size_t(kWidth) * 3 * (bits / 8);
    std::vector<unsigned char> row(bytes);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned values[3] = {unsigned(x) * 65535u / (kWidth - 1),
                                        unsigned(y) * 65535u / (kHeight - 1),
                                        unsigned(x + y) * 65535u / (kWidth + kHeight - 2)};
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (values[c] & ~0x3FFu) | (random() & 0x3FFu);
                if (bits == 8) {
                    row[std::size_t(x) * 3 + c] = static_cast<unsigned char>(v >> 8);
                } else {
                    reinterpret_cast<std::uint16_t*>(row.data())[std::size_t(x) * 3 + c] =
                        static_cast<std::uint16_t>(v);
                }
            }
        }
        if (TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0) != 1) {
            throw std::runtime_error("cannot write " + path);
        }
    }
    TIFFClose(tif);
    return path;
}

void setLabel(benchmark::State& state, const std::string& path) {
    static const char* names[] = {"none", "LZW", "Deflate"};
    state.SetLabel(std::string(names[state.range(0)]) + " " + std::to_string(state.range(1)) +
                   " bit, " + std::to_string(std::filesystem::file_size(path) / 1000000) + " MB");
}

void BM_TiffLoader(benchmark::State& state) {
    const std::string& path =
        tiffFile(kCompressions[state.range(0)], static_cast<int>(state.range(1)));
    for (auto _ : state) {
        kav::filesystem::RandomAccessFileStd file(path.c_str(), kav::filesystem::ReadOnly);
        kav::imgio::TiffLoader loader(&file, "");
        if (!loader.Init()) throw std::runtime_error("Init failed");
        auto source = loader.GetImageSource();
        if (!source) throw std::runtime_error("no image");
        benchmark::DoNotOptimize(source.get());
    }
    setLabel(state, path);
}

// libtiff alone: every strip decoded into one strip buffer, or with
// `keepImage` into its place in one image-sized block allocated for each run,
// as the loader keeps its rows in fresh tiles.
void plainLibtiffLoop(benchmark::State& state, bool keepImage) {
    const std::string& path =
        tiffFile(kCompressions[state.range(0)], static_cast<int>(state.range(1)));
    for (auto _ : state) {
        TIFF* tif = TIFFOpen(path.c_str(), "rm");
        if (tif == nullptr) throw std::runtime_error("cannot open " + path);
        const auto stripBytes = static_cast<std::size_t>(TIFFStripSize(tif));
        const std::uint32_t strips = TIFFNumberOfStrips(tif);
        std::unique_ptr<unsigned char[]> buffer(
            new unsigned char[keepImage ? stripBytes * strips : stripBytes]);
        for (std::uint32_t s = 0; s < strips; ++s) {
            TIFFReadEncodedStrip(tif, s, buffer.get() + (keepImage ? s * stripBytes : 0),
                                 static_cast<tmsize_t>(stripBytes));
        }
        benchmark::DoNotOptimize(buffer.get());
        TIFFClose(tif);
    }
    setLabel(state, path);
}

void BM_PlainLibtiffLoop(benchmark::State& state) { plainLibtiffLoop(state, false); }
void BM_PlainLibtiffLoopToImage(benchmark::State& state) { plainLibtiffLoop(state, true); }

// The metadata load that Init makes, alone.
void BM_TiffMetadataLoad(benchmark::State& state) {
    const std::string& path =
        tiffFile(kCompressions[state.range(0)], static_cast<int>(state.range(1)));
    for (auto _ : state) {
        kav::filesystem::RandomAccessFileStd file(path.c_str(), kav::filesystem::ReadOnly);
        kav::imgio::Metadata metadata;
        benchmark::DoNotOptimize(metadata.LoadFromFile(&file));
    }
    setLabel(state, path);
}

void matrix(benchmark::internal::Benchmark* b) {
    for (int compression = 0; compression < 3; ++compression) {
        for (int bits : {8, 16}) b->Args({compression, bits});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_TiffLoader)->Apply(matrix);
BENCHMARK(BM_PlainLibtiffLoop)->Apply(matrix);
BENCHMARK(BM_PlainLibtiffLoopToImage)->Apply(matrix);
BENCHMARK(BM_TiffMetadataLoad)->Apply(matrix);

}  // namespace
