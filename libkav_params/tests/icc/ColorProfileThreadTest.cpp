#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "icc/ColorCube.h"
#include "icc/ColorProfile.h"

namespace {

using kav::icc::ColorProfile;

// Threads start together so that the first profile constructions (which install the
// Little CMS error handler) race; one shared profile is then read from every thread.
TEST(ColorProfileThreadTest, ConcurrentCreationAndSharedUse) {
    const int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<ColorProfile::Ptr> created(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (!go) std::this_thread::yield();
            created[t] = ColorProfile::Create(static_cast<kav::icc::StandardColorProfile>(t % 3));
        });
    }
    while (ready < kThreads) std::this_thread::yield();
    go = true;
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) ASSERT_TRUE(created[t]) << t;

    const ColorProfile::Ptr shared = created[0];
    std::atomic<int> equalCount{0};
    threads.clear();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const ColorProfile::Ptr mine = shared;  // copies of one pointer on many threads
            if (*mine == *created[t]) ++equalCount;
            EXPECT_EQ(mine->GetDescription(), "sRGB built-in");
            delete ColorProfile::CreateColorCube(*mine, *created[t], {3, 3, 3});
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(equalCount, 3);  // threads 0, 3 and 6 created sRGB
}

}  // namespace
