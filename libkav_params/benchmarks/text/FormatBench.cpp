// A three-argument log-style line: FormatStream against fmt::format and std::ostringstream.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sstream>
#include <string>

#include "text/FormatStream.h"

namespace {

// The three benchmarks build one line from the same two integers and C string, each making a new
// string in every pass. The counter done grows after each pass, so the text is not a constant that
// could be formed once and reused.
void BM_FormatStream(benchmark::State& state) {
    int done = 3;
    int total = 7;
    const char* name = "portrait.tif";
    for (auto _ : state) {
        auto text =
            (kav::text::FormatStream("Saving %* of %* to %*") % done % total % name).string();
        benchmark::DoNotOptimize(text.data());
        // DoNotOptimize only lets the pointer escape; ClobberMemory makes the compiler assume that
        // the characters behind it are read, so they must really be written.
        benchmark::ClobberMemory();
        ++done;
    }
}
BENCHMARK(BM_FormatStream);

void BM_FmtFormat(benchmark::State& state) {
    int done = 3;
    int total = 7;
    const char* name = "portrait.tif";
    for (auto _ : state) {
        std::string text = fmt::format("Saving {} of {} to {}", done, total, name);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
        ++done;
    }
}
BENCHMARK(BM_FmtFormat);

void BM_Ostringstream(benchmark::State& state) {
    int done = 3;
    int total = 7;
    const char* name = "portrait.tif";
    for (auto _ : state) {
        // The stream's construction is part of the measured time.
        std::ostringstream out;
        out << "Saving " << done << " of " << total << " to " << name;
        std::string text = out.str();
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
        ++done;
    }
}
BENCHMARK(BM_Ostringstream);

}  // namespace
