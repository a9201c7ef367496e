// The scanline-to-tile converter on a 24-megapixel RGB8u image (6000 × 4000):
// every source row handed over through GetScanline and FinishScanline and the
// image source made, for each orientation index, against memcpy of the same
// rows from the same row buffer into one fresh image-sized block (the speed of
// light of k = 0). Both sides write into memory they have just allocated.
// vips rot is measured outside, with hyperfine (BENCHMARKS.md).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "imaging/ImageSource.h"
#include "imgio/scanline_to_tile_converter.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr std::size_t kRowBytes = std::size_t(kWidth) * 3;

void BM_Converter(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    std::vector<unsigned char> pattern(kRowBytes);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<unsigned char>(i * 31);
    for (auto _ : state) {
        std::unique_ptr<kav::imgio::detail::TilingScanlineInterface> converter(
            kav::imgio::detail::TilingScanlineInterface::create(k, {kWidth, kHeight},
                                                                kav::imaging::PfRGB8u));
        unsigned char* buffer = nullptr;
        converter->GetScanline(0, &buffer);
        std::memcpy(buffer, pattern.data(), kRowBytes);
        for (int row = 0; row < kHeight; ++row) {
            converter->GetScanline(row, &buffer);
            converter->FinishScanline();
        }
        auto source = converter->CreateImageSource();
        benchmark::DoNotOptimize(source.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kHeight * kRowBytes);
}
BENCHMARK(BM_Converter)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyRows(benchmark::State& state) {
    std::vector<unsigned char> row(kRowBytes);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>(i * 31);
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> image(new unsigned char[kRowBytes * kHeight]);
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(image.get() + std::size_t(y) * kRowBytes, row.data(), kRowBytes);
        }
        benchmark::DoNotOptimize(image.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kHeight * kRowBytes);
}
BENCHMARK(BM_MemcpyRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
