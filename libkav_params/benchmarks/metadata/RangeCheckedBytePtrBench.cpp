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
std::uint32_t raw16(const unsigned char* data, std::size_t size, std::size_t at, bool big,
                    bool* ok) {
    if (at > size || size - at < 2) {
        *ok = false;
        return 0;
    }
    const std::uint32_t b0 = data[at];
    const std::uint32_t b1 = data[at + 1];
    return big ? (b0 << 8) | b1 : (b1 << 8) | b0;
}

std::uint32_t raw32(const unsigned char* data, std::size_t size, std::size_t at, bool big,
                    bool* ok) {
    if (at > size || size - at < 4) {
        *ok = false;
        return 0;
    }
    const std::uint32_t b0 = data[at];
    const std::uint32_t b1 = data[at + 1];
    const std::uint32_t b2 = data[at + 2];
    const std::uint32_t b3 = data[at + 3];
    return big ? (b0 << 24) | (b1 << 16) | (b2 << 8) | b3
               : (b3 << 24) | (b2 << 16) | (b1 << 8) | b0;
}

unsigned char rawByte(const unsigned char* data, std::size_t size, std::size_t at, bool* ok) {
    if (at >= size) {
        *ok = false;
        return 0;
    }
    return data[at];
}

void BM_CursorGet16u(benchmark::State& state) {
    const RangeCheckedBytePtr file(buffer().data(), kSize);
    const bool big = state.range(0) != 0;
    for (auto _ : state) {
        RangeCheckedBytePtr p = file;
        kav::binary_parse::MemoryStatus status = kav::binary_parse::kMemoryOk;
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < kSize / 2; ++k) {
            sum += kav::binary_parse::Get16u(p, big, &status);
            p += 2;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CursorGet16u)->Arg(0)->Arg(1);

void BM_RawGet16u(benchmark::State& state) {
    const unsigned char* data = buffer().data();
    const bool big = state.range(0) != 0;
    std::size_t size = kSize;
    benchmark::DoNotOptimize(size);
    for (auto _ : state) {
        bool ok = true;
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at + 2 <= kSize; at += 2) sum += raw16(data, size, at, big, &ok);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_RawGet16u)->Arg(0)->Arg(1);

void BM_CursorGet32u(benchmark::State& state) {
    const RangeCheckedBytePtr file(buffer().data(), kSize);
    const bool big = state.range(0) != 0;
    for (auto _ : state) {
        RangeCheckedBytePtr p = file;
        kav::binary_parse::MemoryStatus status = kav::binary_parse::kMemoryOk;
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < kSize / 4; ++k) {
            sum += kav::binary_parse::Get32u(p, big, &status);
            p += 4;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CursorGet32u)->Arg(0)->Arg(1);

void BM_RawGet32u(benchmark::State& state) {
    const unsigned char* data = buffer().data();
    const bool big = state.range(0) != 0;
    std::size_t size = kSize;
    benchmark::DoNotOptimize(size);
    for (auto _ : state) {
        bool ok = true;
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at + 4 <= kSize; at += 4) sum += raw32(data, size, at, big, &ok);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_RawGet32u)->Arg(0)->Arg(1);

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
