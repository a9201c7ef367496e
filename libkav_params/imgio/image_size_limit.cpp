/*
 * Holds one process-wide side limit in an atomic and checks stated image dimensions against it.
 */
#include "imgio/image_size_limit.h"

#include <atomic>

#include "debug/Log.h"

namespace kav::imgio {

namespace {

// Built on first use, so a caller running during static initialisation already finds the default
// in place.
std::atomic<std::uint32_t>& maxImageSide() {
    static std::atomic<std::uint32_t> side{kDefaultMaxImageSide};
    return side;
}

}  // namespace

std::uint32_t GetMaxImageSide() { return maxImageSide().load(std::memory_order_relaxed); }

void SetMaxImageSide(std::uint32_t side) {
    maxImageSide().store(side == 0 ? kDefaultMaxImageSide : side, std::memory_order_relaxed);
}

namespace detail {

bool CheckImageSize(std::uint64_t width, std::uint64_t height) {
    // Read once, so both comparisons and the log line use the same limit even if another thread
    // changes it meanwhile.
    const std::uint64_t limit = GetMaxImageSide();
    if (width >= 1 && height >= 1 && width <= limit && height <= limit) {
        return true;
    }
    kav::debug::logf(__FILE__, __LINE__, kav::debug::LogLevel::Error,
                     "Image size %*x%* refused: each side must lie in 1 to %* pixels") %
        static_cast<unsigned long>(width) % static_cast<unsigned long>(height) %
        static_cast<unsigned long>(limit);
    return false;
}

}  // namespace detail

}  // namespace kav::imgio
