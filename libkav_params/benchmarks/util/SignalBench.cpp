// Emitting a signal with three slots against boost::signals2.

#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>

#include "util/Bind.h"
#include "util/Signal.h"

namespace {

// Times one emission to three connected slots, with plain functions in one pair of benchmarks and
// member functions in the other. Slots are connected before the loop, so only emission is
// measured. The function slots share s_sink, which carries over between benchmarks, while the
// member slots write to local receivers.
int s_sink = 0;

void slotA(int v) { benchmark::DoNotOptimize(s_sink += v); }
void slotB(int v) { benchmark::DoNotOptimize(s_sink ^= v); }
void slotC(int v) { benchmark::DoNotOptimize(s_sink -= v); }

struct Receiver {
    int total = 0;
    void onValue(int v) { benchmark::DoNotOptimize(total += v); }
};

void BM_SignalEmitThreeFunctionSlots(benchmark::State& state) {
    kav::util::Signal1<int> signal;
    signal.connect(&slotA);
    signal.connect(&slotB);
    signal.connect(&slotC);
    for (auto _ : state) signal.emit(1);
}
BENCHMARK(BM_SignalEmitThreeFunctionSlots);

void BM_Signals2EmitThreeFunctionSlots(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    signal.connect(&slotA);
    signal.connect(&slotB);
    signal.connect(&slotC);
    // Slots run in connection order: from 0 the sink becomes 1, 0, -1, and the next emission gives
    // 0, 1, 0, so it stays bounded.
    for (auto _ : state) signal(1);
}
BENCHMARK(BM_Signals2EmitThreeFunctionSlots);

void BM_SignalEmitThreeMemberSlots(benchmark::State& state) {
    Receiver receivers[3];
    kav::util::Signal1<int> signal;
    for (Receiver& r : receivers)
        signal.connect(kav::util::bind(&Receiver::onValue, &r, kav::util::arg<1>()));
    for (auto _ : state) signal.emit(1);
}
BENCHMARK(BM_SignalEmitThreeMemberSlots);

void BM_Signals2EmitThreeMemberSlots(benchmark::State& state) {
    Receiver receivers[3];
    boost::signals2::signal<void(int)> signal;
    // The capture refers to the array element, not to the loop variable, so it stays valid after
    // the loop.
    for (Receiver& r : receivers) signal.connect([&r](int v) { r.onValue(v); });
    for (auto _ : state) signal(1);
}
BENCHMARK(BM_Signals2EmitThreeMemberSlots);

}  // namespace
