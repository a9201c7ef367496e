#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "filesystem/TempDir.h"
#include "imgio/TiffFixtures.h"
#include "imgio/kav_param_extractor.h"
#include "support/AssertionCapture.h"
#include "support/RecordingWriter.h"

namespace kav {
namespace {

// Several threads read several files at once, each thread starting at another
// file, from the first call in the process (which installs libtiff's
// process-wide handlers and the tag extender) onwards. A log writer is
// registered so that libtiff's messages for the non-TIFF file are delivered
// while other threads read.
TEST(ReadKavParametersConcurrency, ThreadsReadManyFilesAtOnce) {
    kav::test::TempDir dir;
    constexpr int kFiles = 6;
    std::vector<std::string> paths;
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int i = 0; i < kFiles; ++i) {
        paths.push_back(dir.file("file" + std::to_string(i) + ".tif"));
        first.push_back("first of " + std::to_string(i) +
                        std::string(static_cast<std::size_t>(i) * 100, 'x'));
        second.push_back("second of " + std::to_string(i));
        kav::test::writeTiff(paths.back(), {first.back(), second.back()});
    }
    const std::string notTiff = dir.file("notes.tif");
    kav::test::writeFile(notTiff, "not an image at all");
    RecordingWriter writer;

    constexpr int kThreads = 8;
    constexpr int kRounds = 20;
    std::barrier start(kThreads);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                const int f = (t + round) % kFiles;
                if (readKavParameters(paths[f], 0) != first[f]) ++mismatches;
                if (readKavParameters(paths[f], 1) != second[f]) ++mismatches;
                if (!readKavParameters(paths[f], 2).empty()) ++mismatches;
                if (!readKavParameters(notTiff, 0).empty()) ++mismatches;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    int refusals = 0;
    for (const auto& text : writer.texts()) refusals += text == "Tiff file could not be opened";
    EXPECT_EQ(refusals, kThreads * kRounds);
}

}  // namespace
}  // namespace kav
