// The paging memory manager's costs against their natural peers:
//   - swap page-out and page-in rates of 256 KiB and 1 MiB objects against
//     fio's sequential write and random read with the same block size on the
//     same folder, both bypassing the page cache (fio runs in the same run);
//   - a lock and unlock of a resident object against an uncontended
//     std::mutex lock and unlock, on one thread and on eight threads with an
//     object each;
//   - the peak resident memory while 256 MiB of objects stream through the
//     manager's 32 MiB limit.
// The swap folder is $TMPDIR (else /tmp); a folder of its own is made there.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "memorymanager/CacheFile.h"
#include "memorymanager/CacheObject.h"
#include "memorymanager/System.h"
#include "memorymanager/nmManager.h"
#include "tests/filesystem/TempDir.h"

namespace {

namespace mm = kav::memorymanager;

constexpr uint64_t kMiB = 1048576;
constexpr uint64_t kVolume = 128 * kMiB;

// The benchmark's folder under $TMPDIR (else /tmp), removed when the
// process ends.
const std::string& swapFolder() {
    static const kav::test::TempDir folder;
    return folder.path();
}

// Objects of one size with RAM of their own and a pattern in it.
class Objects {
public:
    explicit Objects(uint64_t bytes) {
        mm::system::MemoryProvider::init();
        const uint64_t pages = bytes / mm::system::MemoryProvider::pageSize();
        for (uint64_t i = 0; i < kVolume / bytes; ++i) {
            auto object = std::make_unique<mm::CacheObject>(pages, bytes);
            object->data = mm::system::MemoryProvider::alloc(pages);
            std::memset(object->data, static_cast<int>(i), bytes);
            object->set(mm::CacheObject::kInMemory);
            _objects.push_back(std::move(object));
        }
    }
    ~Objects() {
        for (auto& object : _objects) {
            mm::system::MemoryProvider::free(object->data, object->pageCount);
        }
    }
    std::vector<std::unique_ptr<mm::CacheObject>>& all() { return _objects; }

private:
    std::vector<std::unique_ptr<mm::CacheObject>> _objects;
};

bool writeAll(mm::CacheFile& file, Objects& objects) {
    for (auto& object : objects.all()) {
        kav::thread::ScopedLock guard(object->mutex);
        file.bind(*object);
        if (!file.writeSync(*object)) {
            return false;
        }
    }
    return true;
}

// Page-out: every object written once to a new swap file, in order.
void BM_SwapPageOut(benchmark::State& state) {
    Objects objects(static_cast<uint64_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<mm::CacheFile>();
        file->setFolder(swapFolder().c_str());
        state.ResumeTiming();
        if (!writeAll(*file, objects)) {
            state.SkipWithError("swap write failed");
            break;
        }
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kVolume));
}

// Page-in: every object read back once, in random order.
void BM_SwapPageIn(benchmark::State& state) {
    Objects objects(static_cast<uint64_t>(state.range(0)));
    mm::CacheFile file;
    file.setFolder(swapFolder().c_str());
    if (!writeAll(file, objects)) {
        state.SkipWithError("swap write failed");
        return;
    }
    std::vector<size_t> order(objects.all().size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(7);
    for (auto _ : state) {
        std::shuffle(order.begin(), order.end(), random);
        for (size_t index : order) {
            mm::CacheObject& object = *objects.all()[index];
            kav::thread::ScopedLock guard(object.mutex);
            if (!file.readSync(object)) {
                state.SkipWithError("swap read failed");
                return;
            }
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kVolume));
}

// fio on the same folder with the same block size and volume, page cache
// bypassed; reported as the time the volume took at fio's rate.
void runFio(benchmark::State& state, const char* pattern, const char* direction) {
    const std::string command = "fio --name=kavbench --directory=" + swapFolder() +
                                " --rw=" + pattern + " --bs=" + std::to_string(state.range(0)) +
                                " --size=" + std::to_string(kVolume) +
                                " --direct=1 --ioengine=psync --unlink=1 --output-format=json";
    for (auto _ : state) {
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        size_t got = 0;
        while (pipe && (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, got);
        }
        if (!pipe || pclose(pipe) != 0) {
            state.SkipWithError("fio failed (is it installed?)");
            return;
        }
        const auto report = nlohmann::json::parse(output, nullptr, false);
        const double rate =
            report.is_discarded() ? 0 : report["jobs"][0][direction]["bw_bytes"].get<double>();
        if (rate <= 0) {
            state.SkipWithError("no rate in fio's report");
            return;
        }
        state.SetIterationTime(static_cast<double>(kVolume) / rate);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kVolume));
}

void BM_FioSequentialWrite(benchmark::State& state) { runFio(state, "write", "write"); }
void BM_FioRandomRead(benchmark::State& state) { runFio(state, "randread", "read"); }

// Three passes of the volume each, like fio's three runs; the disk is shared,
// so compare medians of repetitions run interleaved
// (--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true).
BENCHMARK(BM_SwapPageOut)->Arg(256 * 1024)->Arg(kMiB)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FioSequentialWrite)->Arg(256 * 1024)->Arg(kMiB)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SwapPageIn)->Arg(256 * 1024)->Arg(kMiB)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FioRandomRead)->Arg(256 * 1024)->Arg(kMiB)->UseManualTime()->Iterations(3);

// Lock and unlock of an object that stays in RAM; each thread has its own.
void BM_LockUnlockResident(benchmark::State& state) {
    void* handle = nullptr;
    void* data = nullptr;
    mm::nmAlloc(65536, 0, &handle, "bench");
    mm::nmLock(handle, mm::NM_LOCK_WRITE, &data);
    mm::nmUnlock(handle);
    for (auto _ : state) {
        mm::nmLock(handle, mm::NM_LOCK_READ, &data);
        benchmark::DoNotOptimize(data);
        mm::nmUnlock(handle);
    }
    state.SetItemsProcessed(state.iterations());
    mm::nmFree(handle);
}

void BM_StdMutexPair(benchmark::State& state) {
    std::mutex mutex;
    for (auto _ : state) {
        mutex.lock();
        benchmark::DoNotOptimize(&mutex);
        mutex.unlock();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_LockUnlockResident)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_StdMutexPair)->Threads(1)->UseRealTime();

// A "VmRSS" or "VmHWM" figure of this process in bytes.
uint64_t statusFigure(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name, 0) == 0) {
            return std::strtoull(line.c_str() + std::strlen(name) + 1, nullptr, 10) * 1024;
        }
    }
    return 0;
}

// 256 objects of 1 MiB are written one after another through the 32 MiB
// limit of a new manager; the peak resident memory above the start is the
// figure (budget: the limit, the one locked object and 8 MiB).
void BM_StreamPeakResident(benchmark::State& state) {
    constexpr int kObjects = 256;
    uint64_t peakAbove = 0;
    for (auto _ : state) {
        mm::nmRelease();
        mm::nmSetSwapPath(swapFolder().c_str());
        std::vector<void*> objects(kObjects);
        const uint64_t baseline = statusFigure("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        for (int i = 0; i < kObjects; ++i) {
            void* data = nullptr;
            mm::nmAlloc(kMiB, 0, &objects[i], "stream");
            mm::nmLock(objects[i], mm::NM_LOCK_WRITE, &data);
            std::memset(data, i, kMiB);
            mm::nmUnlock(objects[i]);
        }
        const uint64_t peak = statusFigure("VmHWM:");
        peakAbove = std::max(peakAbove, peak > baseline ? peak - baseline : 0);
        for (void* object : objects) {
            mm::nmFree(object);
        }
        mm::nmRelease();
    }
    state.counters["peak_above_start_MiB"] = static_cast<double>(peakAbove) / kMiB;
    state.counters["budget_MiB"] = 32 + 1 + 8;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kObjects * kMiB));
}

BENCHMARK(BM_StreamPeakResident)->Iterations(3)->UseRealTime();

}  // namespace
