// The XMP toolkit token of the image metadata object: started once by the first
// load or save that brings no parser, kept for the rest of the process, and
// shared by threads that load and save at the same time. The toolkit's start and
// stop are counted through the linker's symbol wrapping (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "imgio/TiffFixtures.h"
#include "imgio/metadata.h"

namespace {

std::atomic<int> g_starts{0};
std::atomic<int> g_stops{0};

}  // namespace

extern "C" {
bool __real_xmp_init();
void __real_xmp_terminate();

bool __wrap_xmp_init() {
    ++g_starts;
    return __real_xmp_init();
}

void __wrap_xmp_terminate() {
    ++g_stops;
    __real_xmp_terminate();
}
}

namespace kav::imgio {
namespace {

using Text = Metadata::Text;

bool loadTitle(const std::string& path, std::string* title) {
    kav::filesystem::RandomAccessFileStd file(Text(path.c_str()), kav::filesystem::ReadOnly);
    Metadata metadata;
    if (!metadata.LoadFromFile(&file)) return false;
    Text value;
    if (!metadata.get(Text("dc:title"), &value)) return false;
    *title = std::string(value.data(), value.length());
    return true;
}

TEST(MetadataToolkit, StartedOnceAndSharedByThreads) {
    kav::test::TempDir dir;
    const std::string first = dir.file("first.tif");
    kav::test::writeTiff(first, {std::nullopt});
    ASSERT_EQ(g_starts.load(), 0);
    std::string title;
    EXPECT_FALSE(loadTitle(first, &title));
    EXPECT_FALSE(loadTitle(first, &title));
    EXPECT_EQ(g_starts.load(), 1) << "two loads, one start";
    EXPECT_EQ(g_stops.load(), 0) << "kept after the last parser is gone";

    constexpr int kThreads = 8;
    constexpr int kRounds = 4;
    std::vector<std::string> paths;
    for (int t = 0; t < kThreads; ++t) {
        paths.push_back(dir.file("t" + std::to_string(t) + ".tif"));
        kav::test::writeTiff(paths.back(), {std::nullopt});
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const std::string expected =
                    "thread " + std::to_string(t) + " round " + std::to_string(round);
                Metadata metadata;
                metadata.set(Text("dc:title"), Text(expected.c_str()));
                std::string read;
                if (!metadata.SaveToFile(Text(paths[t].c_str())) || !loadTitle(paths[t], &read) ||
                    read != expected) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(g_starts.load(), 1);
    EXPECT_EQ(g_stops.load(), 0);
}

}  // namespace
}  // namespace kav::imgio
