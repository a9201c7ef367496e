// FastString copy and substring against std::string, on a 120-character text.

#include <benchmark/benchmark.h>

#include <string>

#include "text/FastString.h"

namespace {

const std::string kText(120, 'k');

void BM_FastStringCopy(benchmark::State& state) {
    kav::text::FastString<char> source(kText.c_str());
    for (auto _ : state) {
        kav::text::FastString<char> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_FastStringCopy);

void BM_StdStringCopy(benchmark::State& state) {
    std::string source(kText);
    for (auto _ : state) {
        std::string copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_StdStringCopy);

void BM_FastStringSubstring(benchmark::State& state) {
    kav::text::FastString<char> source(kText.c_str());
    for (auto _ : state) {
        kav::text::FastString<char> sub(source, 10, 80);
        benchmark::DoNotOptimize(sub.data());
    }
}
BENCHMARK(BM_FastStringSubstring);

void BM_StdStringSubstr(benchmark::State& state) {
    std::string source(kText);
    for (auto _ : state) {
        std::string sub = source.substr(10, 80);
        benchmark::DoNotOptimize(sub.data());
    }
}
BENCHMARK(BM_StdStringSubstr);

}  // namespace
