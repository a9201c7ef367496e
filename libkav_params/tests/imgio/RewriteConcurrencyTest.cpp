// Concurrent rewrites of distinct files beside concurrent reads of others: each
// file ends with its own last text, pixels and one directory, and no read sees
// a text that was not written.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "filesystem/TempDir.h"
#include "imaging/SourceSupport.h"
#include "imgio/TiffFixtures.h"
#include "imgio/kav_param_extractor.h"
#include "thread/Watchdog.h"

namespace kav {
namespace {

using namespace std::chrono_literals;

class RewriteConcurrency : public kav::imaging::test::SourceTest {};

TEST_F(RewriteConcurrency, DistinctFilesAreRewrittenWhileOthersAreRead) {
    Watchdog watchdog("concurrent rewrites", 300s);
    kav::test::TempDir dir;
    constexpr int kWriters = 4;
    constexpr int kReaders = 3;
    constexpr int kRounds = 3;
    std::vector<std::string> written;
    std::vector<std::string> pixels;
    for (int i = 0; i < kWriters; ++i) {
        written.push_back(dir.file("photo" + std::to_string(i) + ".tif"));
        // The png: prefix stores PNG data under a .tif name, so each file first becomes a TIFF
        // through the rewrite. Widths of 20, 27, 34 and 41 pixels give every file a different
        // amount of pixel data, so a mix-up between files cannot pass the comparison at the end.
        kav::test::checkedCommandOutput(
            "convert -size " + std::to_string(20 + i * 7) +
            "x17 gradient:red-blue -depth 8 png:" + kav::test::quoted(written.back()));
        // The reference pixels are taken before any thread starts, as raw 8-bit RGB that does not
        // depend on the container.
        pixels.push_back(kav::test::checkedCommandOutput(
            "convert " + kav::test::quoted(written.back()) + " -depth 8 rgb:-"));
    }
    const std::string read = dir.file("read.tif");
    kav::test::writeTiff(read, {std::string("steady")});

    // Counts writers and readers together, so none begins until all seven threads exist; a
    // different number of threads would leave them waiting.
    std::barrier start(kWriters + kReaders);
    std::atomic<int> mismatches{0};
    std::atomic<bool> writing{true};
    std::atomic<int> writersLeft{kWriters};
    std::vector<std::thread> threads;
    for (int t = 0; t < kWriters; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                // Names both file and round, so a stale text or another file's text counts as a
                // mismatch.
                const std::string text =
                    "file " + std::to_string(t) + " round " + std::to_string(round);
                writeKavParameters(written[t], text, 0);
                if (readKavParameters(written[t], 0) != text) ++mismatches;
            }
            // The decrement is atomic and yields the new value, so exactly one writer sees 0 and
            // releases the readers.
            if (--writersLeft == 0) writing = false;
        });
    }
    for (int t = 0; t < kReaders; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            // Reads before testing the flag, so each reader checks at least once even if the
            // writers have already finished.
            do {
                if (readKavParameters(read, 0) != "steady") ++mismatches;
            } while (writing);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    for (int i = 0; i < kWriters; ++i) {
        EXPECT_EQ(kav::test::checkedCommandOutput("convert " + kav::test::quoted(written[i]) +
                                                  " -depth 8 rgb:-"),
                  pixels[i]);
        // Three rewrites must still leave one directory: each replaces the previous one instead of
        // adding to it. The expected text has a newline because grep prints its count as a line.
        EXPECT_EQ(kav::test::checkedCommandOutput("tiffdump " + kav::test::quoted(written[i]) +
                                                  " 2>/dev/null | grep -c '^Directory '"),
                  "1\n");
    }
}

}  // namespace
}  // namespace kav
