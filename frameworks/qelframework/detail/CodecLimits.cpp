/*
 * Sets the bounds for decoding images and words the errors for those that do not fit. Dimensions
 * are judged by fixed limits, the memory budget comes from the machine and the process limits, and
 * a failed pixel allocation becomes a status instead of an exception.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <string>

#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

bool checkDimensions(uint64_t width, uint64_t height, ImageStatus& status) {
    if (width == 0 || height == 0) {
        status.Set(ImageStatusCode::ReadError, "The image has no pixels");
        return false;
    }
    // Sides are tested first, so the product is taken only of bounded numbers. By the limits in
    // the message, 30000 x 20000 passes on both sides but fails with 600 megapixels.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The image is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; at most 65535 pixels per side and 500 megapixels are supported");
        return false;
    }
    return true;
}

std::string megabytesText(uint64_t bytes) {
    // Rounds up to units of 1048576 bytes: 1 byte reads as 1 MB and 1048577 bytes as 2 MB.
    return std::to_string((bytes + (uint64_t{1} << 20) - 1) >> 20) + " MB";
}

// A quarter of physical memory, or half the address space limit if that is less. With 16 GiB of
// memory the budget is 4 GiB, and a 6 GiB limit lowers it to 3 GiB.
uint64_t decodeMemoryBudget() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 when it cannot tell; the budget then starts out unlimited.
    uint64_t budget = pages > 0 && pageSize > 0
                          ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / 4
                          : UINT64_MAX;
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        budget = std::min<uint64_t>(budget, limit.rlim_cur / 2);
    return budget;
}

std::string outOfMemoryText(int sampleType, int width, int height, const std::string& path) {
    // Starting with a 64-bit factor keeps the product out of int. At 16 bits, 6000 x 4000 pixels
    // take 144000000 bytes, shown as 138 MB.
    const uint64_t bytes = uint64_t{3} * (sampleType == kSample16 ? 2 : 1) *
                           static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    return "Not enough memory to load " + path + ": its " + std::to_string(width) + " x " +
           std::to_string(height) + " pixels need " + megabytesText(bytes);
}

std::unique_ptr<PixelData> allocatePixels(int sampleType, int width, int height,
                                          const std::string& path, ImageStatus& status) {
    try {
        // Only a failed allocation is turned into a status; other exceptions pass through to the
        // caller.
        return std::make_unique<PixelData>(sampleType, kLayoutRGBInterleaved, width, height, path);
    } catch (const std::bad_alloc&) {
        status.Set(ImageStatusCode::OutOfMemory, outOfMemoryText(sampleType, width, height, path));
        return nullptr;
    }
}

}  // namespace Qel::detail
