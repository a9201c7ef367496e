// Reads through the bounds-checked cursor over a 1 MiB buffer against a loop over
// a raw pointer that tests the bounds of every read itself. The raw loop learns
// the data's size only at run time (as a parser does), so the compiler cannot
// prove its tests away and turn it into vector code.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "metadata/RangeCheckedBytePtr.h"

namespace {

using kav::binary_parse::RangeCheckedBytePtr;

constexpr std::size_t kSize = 1 << 20;

const std::vector<unsigned char>& buffer() {
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> b(kSize);
        for (std::size_t i = 0; i < kSize; ++i) b[i] = static_cast<unsigned char>(i * 131 + 7);
        return b;
    }();
    return bytes;
}

// The raw reads a parser without the cursor would write: every read tests that
// its bytes lie inside the data and reports a failure instead of reading.
template <std::size_t Width>
std::uint32_t rawNumber(const unsigned char* data, std::size_t size, std::size_t at, bool big,
                        bool* ok) {
    if (at > size || size - at < Width) {
        *ok = false;
        return 0;
    }
    return Width == 2 ? kav::binary_parse::load16(data + at, big)
                      : kav::binary_parse::load32(data + at, big);
}

unsigned char rawByte(const unsigned char* data, std::size_t size, std::size_t at, bool* ok) {
    if (at >= size) {
        *ok = false;
        return 0;
    }
    return data[at];
}

// Get16u (Width 2) or Get32u (Width 4) over the whole buffer, moving the cursor.
template <std::size_t Width>
void BM_CursorNumbers(benchmark::State& state) {
    const RangeCheckedBytePtr file(buffer().data(), kSize);
    const bool big = state.range(0) != 0;
    for (auto _ : state) {
        RangeCheckedBytePtr p = file;
        kav::binary_parse::MemoryStatus status = kav::binary_parse::kMemoryOk;
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < kSize / Width; ++k) {
            sum += Width == 2 ? kav::binary_parse::Get16u(p, big, &status)
                              : kav::binary_parse::Get32u(p, big, &status);
            p += Width;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CursorNumbers<2>)->Name("BM_CursorGet16u")->Arg(0)->Arg(1);
BENCHMARK(BM_CursorNumbers<4>)->Name("BM_CursorGet32u")->Arg(0)->Arg(1);

template <std::size_t Width>
void BM_RawNumbers(benchmark::State& state) {
    const unsigned char* data = buffer().data();
    const bool big = state.range(0) != 0;
    std::size_t size = kSize;
    benchmark::DoNotOptimize(size);
    for (auto _ : state) {
        bool ok = true;
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at + Width <= kSize; at += Width) {
            sum += rawNumber<Width>(data, size, at, big, &ok);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_RawNumbers<2>)->Name("BM_RawGet16u")->Arg(0)->Arg(1);
BENCHMARK(BM_RawNumbers<4>)->Name("BM_RawGet32u")->Arg(0)->Arg(1);

void BM_CursorIndexing(benchmark::State& state) {
    const RangeCheckedBytePtr p(buffer().data(), kSize);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < kSize; ++i) sum += p[i];
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(p.failed());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CursorIndexing);

void BM_RawIndexing(benchmark::State& state) {
    const unsigned char* data = buffer().data();
    std::size_t size = kSize;
    benchmark::DoNotOptimize(size);
    for (auto _ : state) {
        bool ok = true;
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < kSize; ++i) sum += rawByte(data, size, i, &ok);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_RawIndexing);

}  // namespace
