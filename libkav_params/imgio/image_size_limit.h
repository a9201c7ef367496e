#pragma once

#include <cstdint>

namespace kav::imgio {

// The largest width and height, in pixels, of an image the loaders decode. A
// file that states a larger side is refused before any pixel memory is taken,
// so that a few header bytes cannot make a loader ask for terabytes.
inline constexpr std::uint32_t kDefaultMaxImageSide = 1u << 20;

std::uint32_t GetMaxImageSide();
// Replaces the limit for the whole process (fuzzers set a small one); 0
// restores the default.
void SetMaxImageSide(std::uint32_t side);

namespace detail {

// True when both sides lie in 1 to GetMaxImageSide(); otherwise logs at ERROR
// and returns false.
bool CheckImageSize(std::uint64_t width, std::uint64_t height);

}  // namespace detail

}  // namespace kav::imgio
