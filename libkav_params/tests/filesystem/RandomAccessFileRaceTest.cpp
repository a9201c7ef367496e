/*
 * Checks that exclusive creation of a file holds up between threads, by letting two of them open
 * the same new path over many rounds and then reading what is left on disk.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>

#include "filesystem/RandomAccessFileStd.h"
#include "filesystem/TempDir.h"
#include "support/AssertionCapture.h"

namespace kav::filesystem {
namespace {

// Two threads race to create the same path with CreateNew: exactly one opens
// it, and the loser never truncates what the winner wrote.
TEST(RandomAccessFileStdRace, CreateNewHasExactlyOneWinner) {
    kav::test::TempDir dir;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        const std::string path = dir.file("race" + std::to_string(round));
        const kav::text::FastString<char> name(path.c_str());
        // The barrier releases both threads together, so that their Open calls overlap as closely
        // as possible.
        std::barrier start(2);
        std::atomic<int> winners{0};
        auto contender = [&](char mark) {
            RandomAccessFileStd file;
            start.arrive_and_wait();
            if (file.Open(name, CreateNew)) {
                ++winners;
                // Each thread writes only its own letter, so a mixed, shortened or emptied file
                // matches neither expected text below.
                const std::string content(64, mark);
                EXPECT_EQ(file.Write(content.size(), content.data()), content.size());
                EXPECT_TRUE(file.Close());
            }
        };
        std::thread first(contender, 'a');
        std::thread second(contender, 'b');
        first.join();
        second.join();
        EXPECT_EQ(winners.load(), 1) << path;
        const std::string content = kav::test::readFile(path);
        EXPECT_TRUE(content == std::string(64, 'a') || content == std::string(64, 'b')) << content;
    }
}

}  // namespace
}  // namespace kav::filesystem
