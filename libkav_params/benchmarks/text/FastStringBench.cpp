// FastString copy and substring against std::string, for texts of 120 and 4096
// characters (substrings of three quarters of the text).

#include <benchmark/benchmark.h>

#include <string>

#include "text/FastString.h"

namespace {

// Each benchmark builds its source once, before the loop, so an iteration covers one construction
// of the copy or substring and its destruction. The benchmark argument sets the text length, and
// each FastString benchmark has a std::string partner with the same arguments. Handing data() to
// DoNotOptimize keeps the compiler from dropping a string that nothing else reads.
std::string text(benchmark::State& state) {
    return std::string(static_cast<std::size_t>(state.range(0)), 'k');
}

void BM_FastStringCopy(benchmark::State& state) {
    const std::string t = text(state);
    kav::text::FastString<char> source(t.c_str());
    for (auto _ : state) {
        kav::text::FastString<char> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_FastStringCopy)->Arg(120)->Arg(4096);

void BM_StdStringCopy(benchmark::State& state) {
    const std::string source = text(state);
    for (auto _ : state) {
        std::string copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_StdStringCopy)->Arg(120)->Arg(4096);

void BM_FastStringSubstring(benchmark::State& state) {
    const std::string t = text(state);
    kav::text::FastString<char> source(t.c_str());
    const auto length = static_cast<std::uint64_t>(state.range(0)) * 3 / 4;
    for (auto _ : state) {
        kav::text::FastString<char> sub(source, 10, length);
        benchmark::DoNotOptimize(sub.data());
    }
}
BENCHMARK(BM_FastStringSubstring)->Arg(120)->Arg(4096);

void BM_StdStringSubstr(benchmark::State& state) {
    const std::string source = text(state);
    // substr throws if the start lies past the end and shortens a length that runs over. Neither
    // happens here: 10 + 90 = 100 of 120 characters, and 10 + 3072 = 3082 of 4096.
    const auto length = static_cast<std::size_t>(state.range(0)) * 3 / 4;
    for (auto _ : state) {
        std::string sub = source.substr(10, length);
        benchmark::DoNotOptimize(sub.data());
    }
}
BENCHMARK(BM_StdStringSubstr)->Arg(120)->Arg(4096);

}  // namespace
