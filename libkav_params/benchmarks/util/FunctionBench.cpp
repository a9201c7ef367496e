// Calling a Function against calling a std::function holding the same callable.

#include <benchmark/benchmark.h>

#include <functional>

#include "util/Bind.h"
#include "util/Function.h"

namespace {

// Times one call per iteration through two kinds of callable, a bound addTo and a capturing
// lambda, each held once by Function1 and once by std::function. The wrappers are built before the
// timed loop, so their construction is not measured. Each result becomes the next argument, so x
// runs 0, 3, 6 and a call depends on the one before it.
int addTo(int base, int value) { return base + value; }

void BM_FunctionCallBinder(benchmark::State& state) {
    const kav::util::Function1<int, int> f = kav::util::bind(&addTo, 3, kav::util::arg<1>());
    int x = 0;
    for (auto _ : state) {
        x = f(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_FunctionCallBinder);

void BM_StdFunctionCallBind(benchmark::State& state) {
    const std::function<int(int)> f = std::bind(&addTo, 3, std::placeholders::_1);
    int x = 0;
    for (auto _ : state) {
        x = f(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_StdFunctionCallBind);

void BM_FunctionCallClosure(benchmark::State& state) {
    int base = 3;
    // Hides the 3 from the optimizer, so the lambda has to add a captured value instead of a known
    // constant.
    benchmark::DoNotOptimize(base);
    const kav::util::Function1<int, int> f = [base](int v) { return base + v; };
    int x = 0;
    for (auto _ : state) {
        x = f(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_FunctionCallClosure);

void BM_StdFunctionCallClosure(benchmark::State& state) {
    int base = 3;
    benchmark::DoNotOptimize(base);
    const std::function<int(int)> f = [base](int v) { return base + v; };
    int x = 0;
    for (auto _ : state) {
        x = f(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_StdFunctionCallClosure);

}  // namespace
