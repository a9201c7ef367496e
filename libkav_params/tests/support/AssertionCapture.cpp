/*
 * Turns failed library assertions into outcomes of the running GoogleTest test. A mutex-guarded
 * list holds one entry for each live guard in construction order, and the installed callback
 * either adds to an entry's count or records a test failure. A guard's destructor removes its
 * entry before judging the count, so threads whose reports it should absorb must be joined while
 * it is still alive.
 */
#include "support/AssertionCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "Assert.h"

namespace kav::test {

namespace {

struct Expectation {
    const ExpectAssertion* guard;
    std::string substring;
    int count;
};

std::mutex s_mutex;
std::vector<Expectation> s_expectations;

void onReport(const char* message, kav::debug::LogLevel, void*) {
    std::string text = message != nullptr ? message : "";
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        // Newest entry first, and one report counts for one guard only: with guards "x" and then
        // "x == 42" alive, a report containing "x == 42" raises just the second count.
        for (auto it = s_expectations.rbegin(); it != s_expectations.rend(); ++it) {
            if (text.find(it->substring) != std::string::npos) {
                ++it->count;
                return;
            }
        }
    }
    // Reached after the inner block has released the mutex, so GoogleTest's failure handling does
    // not run under it.
    ADD_FAILURE() << "Unexpected failed library assertion: " << text;
}

class CaptureEnvironment : public ::testing::Environment {
public:
    void SetUp() override { installAssertionCapture(); }
    void TearDown() override { kav::debug::set_log_with_stacktrace_callback(nullptr, nullptr); }
};

// Registered during static initialisation of the test executable.
[[maybe_unused]] auto* const s_environment =
    ::testing::AddGlobalTestEnvironment(new CaptureEnvironment);

}  // namespace

ExpectAssertion::ExpectAssertion(std::string substring)
    : ExpectAssertion(std::move(substring), true) {}

ExpectAssertion::ExpectAssertion(std::string substring, bool required)
    : _substring(std::move(substring)), _required(required) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_expectations.push_back({this, _substring, 0});
}

ExpectAssertion::~ExpectAssertion() {
    int matched = 0;
    {
        // The entry is found by address, not popped from the end, because guards on different
        // threads may end in any order.
        std::lock_guard<std::mutex> lock(s_mutex);
        auto it = std::find_if(s_expectations.begin(), s_expectations.end(),
                               [this](const Expectation& e) { return e.guard == this; });
        if (it != s_expectations.end()) {
            matched = it->count;
            s_expectations.erase(it);
        }
    }
    if (!_required) {
        return;
    }
    EXPECT_GT(matched, 0) << "Expected a failed library assertion containing \"" << _substring
                          << "\"";
}

int ExpectAssertion::count() const {
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const auto& e : s_expectations) {
        if (e.guard == this) return e.count;
    }
    return 0;
}

void installAssertionCapture() { kav::debug::set_log_with_stacktrace_callback(&onReport, nullptr); }

}  // namespace kav::test
