/*
 * Gives the update check its time in microseconds, from the system clock or from a test's
 * replacement guarded by a mutex.
 */
#include "statistics/UpdateCheckClock.h"

#include <chrono>
#include <mutex>

namespace kav::checkforupdate {
namespace {

std::mutex clockMutex;
std::function<std::int64_t()> testClock;

}  // namespace

std::int64_t currentTimeMicroseconds() {
    {
        std::lock_guard lock(clockMutex);
        // Runs with the lock held, so a test clock must not call setClock or
        // currentTimeMicroseconds.
        if (testClock) return testClock();
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace testing {

void setClock(std::function<std::int64_t()> clock) {
    std::lock_guard lock(clockMutex);
    testClock = std::move(clock);
}

}  // namespace testing
}  // namespace kav::checkforupdate
