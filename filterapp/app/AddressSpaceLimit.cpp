#include "app/AddressSpaceLimit.h"

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

constexpr std::size_t kThreadStackBytes = std::size_t{2} << 20;
// A paste run of a small photograph peaks at about 188 MB of address space once the reserves
// are fitted; at 190 MB and more it pastes or says what it ran short of.
constexpr std::size_t kLeastToStart = std::size_t{192} << 20;

// The limit in bytes, or 0 when there is none.
std::size_t addressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace

void fitReservesToAddressSpaceLimit() {
    if (addressSpaceLimit() == 0) return;
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) != 0) return;
    std::size_t stack = 0;
    if (pthread_attr_getstacksize(&defaults, &stack) == 0 && stack > kThreadStackBytes &&
        pthread_attr_setstacksize(&defaults, kThreadStackBytes) == 0)
        pthread_setattr_default_np(&defaults);
    pthread_attr_destroy(&defaults);
}

void requireAddressSpaceToStart() {
    const std::size_t limit = addressSpaceLimit();
    if (limit == 0 || limit >= kLeastToStart) return;
    throw std::runtime_error("not enough memory: the address space is limited to " +
                             std::to_string(limit >> 20) + " MB, the program needs " +
                             std::to_string(kLeastToStart >> 20) + " MB to start");
}

}  // namespace ui
