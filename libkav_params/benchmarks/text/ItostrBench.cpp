// itostr against std::to_chars for decimal integers of mixed magnitudes.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <vector>

#include "text/Convert.h"

namespace {

std::vector<long long> sampleValues() {
    std::mt19937_64 random(3);
    std::vector<long long> values(1024);
    for (auto& v : values)
        v = static_cast<long long>(random() >> (random() % 60)) * ((random() & 1) ? 1 : -1);
    return values;
}

void BM_Itostr(benchmark::State& state) {
    auto values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = kav::text::itostr(values[i++ & 1023], 10);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Itostr);

// The same result type as itostr: the digits in a new FastString.
void BM_ToCharsIntoFastString(benchmark::State& state) {
    auto values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), values[i++ & 1023]).ptr;
        auto text =
            kav::text::FastString<char>::copyOf(buffer, static_cast<std::uint64_t>(end - buffer));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ToCharsIntoFastString);

// to_chars alone, into a stack buffer (no string is made).
void BM_ToCharsIntoBuffer(benchmark::State& state) {
    auto values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), values[i++ & 1023]).ptr;
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(BM_ToCharsIntoBuffer);

}  // namespace
