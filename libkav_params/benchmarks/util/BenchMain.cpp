#include <benchmark/benchmark.h>

#include <thread>

int main(int argc, char** argv) {
    // The C++ runtime uses plain (non-atomic) reference counts for
    // std::shared_ptr while a process has never started a second thread. The
    // library's pointers are used in a threaded program, so start and join one
    // thread first to compare both under the same, atomic, conditions.
    std::thread([] {}).join();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
