// What the filter controller's trees cost, against a JSON round trip of the same tree
// (kav::ValueToJson then kav::ValueFromJson), the form in which the tree is stored and handed to
// the history's peers.
//
// BM_GetCorrections: the tree with the control-point entries (getCorrections(true)).
// BM_GetCorrectionsForEngine: the same tree with the relocated parameters moved.
// BM_ApplyCorrections: the tree put back into every model, without a render.
// BM_JsonRoundTrip: the tree to JSON text and back.
// All on Quillon's default tree, the larger of the two filters.

#include <benchmark/benchmark.h>

#include "QuillonFilter.h"
#include "logic/ValueJson.h"

namespace {

using filterbench::Quillon;

// Made in main, after the application object, and gone before it.
Quillon* filter = nullptr;

Quillon& quillon() { return *filter; }

void BM_GetCorrections(benchmark::State& state) {
    const KavCorrectionController& controller = *quillon().controller;
    for (auto _ : state) benchmark::DoNotOptimize(controller.getCorrections(true));
}
BENCHMARK(BM_GetCorrections);

void BM_GetCorrectionsForEngine(benchmark::State& state) {
    const KavCorrectionController& controller = *quillon().controller;
    for (auto _ : state) benchmark::DoNotOptimize(controller.getCorrectionsForEngine());
}
BENCHMARK(BM_GetCorrectionsForEngine);

void BM_ApplyCorrections(benchmark::State& state) {
    KavCorrectionController& controller = *quillon().controller;
    const Qel::Dictionary tree = controller.getCorrections(true);
    for (auto _ : state)
        controller.applyCorrections(tree, std::make_shared<Qel::Progress>(), false);
}
BENCHMARK(BM_ApplyCorrections);

void BM_JsonRoundTrip(benchmark::State& state) {
    const Qel::Dictionary tree = quillon().controller->getCorrections(true);
    for (auto _ : state) benchmark::DoNotOptimize(kav::ValueFromJson(kav::ValueToJson(tree)));
}
BENCHMARK(BM_JsonRoundTrip);

}  // namespace

int main(int argc, char** argv) { return filterbench::runWithQuillon(argc, argv, filter); }
