/*
 * Checks the assertion capture itself, using GoogleTest's failure interception to expect failures
 * without failing.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

#include "Assert.h"
#include "support/AssertionCapture.h"

namespace {
// KAV_ASSERT yields whether its condition held, so fails(1) reports and returns true.
bool fails(int x) { return !KAV_ASSERT(x == 42); }
}  // namespace

TEST(AssertionCapture, UnexpectedAssertionFailsTheTestOnAnyThread) {
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(fails(1), "x == 42");
    // The join keeps the thread's report inside the intercepted statement.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] { fails(2); }).join(), "x == 42");
}

TEST(AssertionCapture, GuardSwallowsMatchingReportsAndCountsThem) {
    kav::test::ExpectAssertion outer("x == 42");
    EXPECT_TRUE(fails(0));
    std::thread([] { fails(3); }).join();
    EXPECT_EQ(outer.count(), 2);
    EXPECT_FALSE(fails(42));
    EXPECT_EQ(outer.count(), 2);
}

TEST(AssertionCapture, GuardWithoutMatchingReportFailsTheTest) {
    // The inner braces destroy the guard, and so raise its failure, while interception is active.
    EXPECT_NONFATAL_FAILURE({ kav::test::ExpectAssertion unmet("never reported"); },
                            "never reported");
}
