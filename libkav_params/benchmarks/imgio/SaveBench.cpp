// The TIFF saver on a 24-megapixel RGB 8 image (6000 × 4000, a gradient with
// noise) held as ready 1024 × 1024 tiles, against libtiff loops writing the
// same pixels from one block of memory:
//   - strips through the save engine (one-row strips, no predictor) against a
//     TIFFWriteEncodedStrip loop of one-row strips, uncompressed, LZW and
//     Deflate;
//   - the same loop with 16 rows per strip and the horizontal predictor, for
//     the file sizes (counter "bytes");
//   - the tiled writer, uncompressed (compare with tiffcp -t -w 1024 -l 1024 in
//     BENCHMARKS.md).
// Files go to $TMPDIR (or /tmp) and are removed.

#include <benchmark/benchmark.h>
#include <tiffio.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "imaging/Image.h"
#include "imaging/TilingImageSource.h"
#include "imgio/tiff_saver.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using Data = kav::imaging::GenImageData<unsigned char, 3>;

const std::vector<unsigned char>& pixels() {
    static const std::vector<unsigned char> rgb = [] {
        std::vector<unsigned char> out(std::size_t(kWidth) * kHeight * 3);
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    out[(std::size_t(y) * kWidth + x) * 3 + c] = static_cast<unsigned char>(
                        (x * (c + 1) / 24 + y / 16 + static_cast<int>(random() % 8)) & 0xFF);
        return out;
    }();
    return rgb;
}

kav::imaging::Image::Ptr image() {
    static const kav::imaging::Image::Ptr tiled = [] {
        kav::util::SharedPtr<Data> data(new Data(kWidth, kHeight));
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(data->line(y), &pixels()[std::size_t(y) * kWidth * 3], kWidth * 3);
        return kav::imaging::Image::create(
            kav::imaging::TilingImageSource::createRGB(data, kav::imaging::DrawParameters()));
    }();
    return tiled;
}

std::string outputPath() {
    const char* base = std::getenv("TMPDIR");
    return std::string(base && *base ? base : "/tmp") + "/kav-save-bench.tif";
}

void reportSize(benchmark::State& state, const std::string& path) {
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 3);
    std::filesystem::remove(path);
}

const kav::imgio::TiffSaver::Compression kCompressions[] = {
    kav::imgio::TiffSaver::None, kav::imgio::TiffSaver::LZW, kav::imgio::TiffSaver::Deflate};
const std::uint16_t kTiffCompressions[] = {COMPRESSION_NONE, COMPRESSION_LZW,
                                           COMPRESSION_ADOBE_DEFLATE};

void saveThroughTheSaver(benchmark::State& state, kav::imgio::TiffSaver::BlockType blocks) {
    const std::string path = outputPath();
    const auto tiled = image();
    for (auto _ : state) {
        kav::imgio::TiffSaver saver(tiled, {}, {}, kCompressions[state.range(0)], blocks,
                                    kav::imgio::TiffSaver::Straight);
        if (saver.Save(kav::text::FastString<char>(path.c_str()), kav::imaging::PfRGB8u,
                       kav::text::FastString<char>("x"), {}, false) != 0) {
            state.SkipWithError("save failed");
        }
    }
    reportSize(state, path);
}

void BM_SaverStrips(benchmark::State& state) {
    saveThroughTheSaver(state, kav::imgio::TiffSaver::Strips);
}
BENCHMARK(BM_SaverStrips)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaverTiles(benchmark::State& state) {
    saveThroughTheSaver(state, kav::imgio::TiffSaver::Tiles);
}
BENCHMARK(BM_SaverTiles)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A libtiff loop: `rows` rows per strip, with or without the predictor.
void libtiffLoop(benchmark::State& state, int rows, bool predictor) {
    const std::string path = outputPath();
    const auto& rgb = pixels();
    for (auto _ : state) {
        TIFF* tif = TIFFOpen(path.c_str(), "w");
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, kTiffCompressions[state.range(0)]);
        if (predictor && state.range(0) != 0) TIFFSetField(tif, TIFFTAG_PREDICTOR, 2);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rows);
        const tmsize_t stripBytes = tmsize_t(kWidth) * 3 * rows;
        std::vector<unsigned char> strip(static_cast<std::size_t>(stripBytes));
        for (int y = 0, s = 0; y < kHeight; y += rows, ++s) {
            const int n = std::min(rows, kHeight - y);
            // libtiff's predictor works in place: hand it a copy, as the saver would.
            std::memcpy(strip.data(), &rgb[std::size_t(y) * kWidth * 3],
                        std::size_t(n) * kWidth * 3);
            TIFFWriteEncodedStrip(tif, s, strip.data(), tmsize_t(kWidth) * 3 * n);
        }
        TIFFClose(tif);
    }
    reportSize(state, path);
}

void BM_LibtiffOneRowStrips(benchmark::State& state) { libtiffLoop(state, 1, false); }
BENCHMARK(BM_LibtiffOneRowStrips)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibtiffSixteenRowsPredictor(benchmark::State& state) { libtiffLoop(state, 16, true); }
BENCHMARK(BM_LibtiffSixteenRowsPredictor)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
