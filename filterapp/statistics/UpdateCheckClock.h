#pragma once

#include <cstdint>
#include <functional>

namespace kav::checkforupdate {

// The time the update check works with: microseconds since 1970-01-01 UTC, from the system clock
// unless a test has set another clock.
std::int64_t currentTimeMicroseconds();

namespace testing {

// For tests only: the update check reads its time from `clock`; an empty function returns to the
// system clock.
void setClock(std::function<std::int64_t()> clock);

}  // namespace testing
}  // namespace kav::checkforupdate
