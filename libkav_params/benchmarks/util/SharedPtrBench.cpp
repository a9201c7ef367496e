// SharedPtr copy and weak lock against std::shared_ptr and std::weak_ptr.

#include <benchmark/benchmark.h>

#include <memory>

#include "util/SharedPtr.h"

namespace {

// Measures gaining and dropping one extra owner, either by copying a strong pointer or by locking
// a weak one. The Payload is allocated once, before the timed loop. The library and standard
// versions run the same steps, so their times compare pairwise.
struct Payload {
    int value = 1;
};

void BM_SharedPtrCopy(benchmark::State& state) {
    const kav::util::SharedPtr<Payload> source(new Payload);
    for (auto _ : state) {
        kav::util::SharedPtr<Payload> copy(source);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SharedPtrCopy);

void BM_StdSharedPtrCopy(benchmark::State& state) {
    const std::shared_ptr<Payload> source(new Payload);
    for (auto _ : state) {
        // The copy dies at the end of each iteration, so the owner count goes from 1 to 2 and
        // back, and both steps are timed.
        std::shared_ptr<Payload> copy(source);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_StdSharedPtrCopy);

void BM_WeakSharedPtrLock(benchmark::State& state) {
    const kav::util::SharedPtr<Payload> source(new Payload);
    const kav::util::WeakSharedPtr<Payload> weak(source);
    for (auto _ : state) {
        kav::util::SharedPtr<Payload> locked = weak.lock();
        benchmark::DoNotOptimize(locked);
    }
}
BENCHMARK(BM_WeakSharedPtrLock);

void BM_StdWeakPtrLock(benchmark::State& state) {
    const std::shared_ptr<Payload> source(new Payload);
    const std::weak_ptr<Payload> weak(source);
    for (auto _ : state) {
        // While source owns the object, lock succeeds; the expired case is not timed.
        std::shared_ptr<Payload> locked = weak.lock();
        benchmark::DoNotOptimize(locked);
    }
}
BENCHMARK(BM_StdWeakPtrLock);

}  // namespace
