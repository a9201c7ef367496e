#pragma once
// Plain geometric value types used throughout the framework.

#include <cstdint>

namespace Qel {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

namespace Details {
// Tag that marks a two-component vector as a point (as opposed to an extent).
struct PointTag {};
}  // namespace Details

template <class T, class Tag>
struct VecBase2D_T {
    T x{};
    T y{};
    friend bool operator==(const VecBase2D_T&, const VecBase2D_T&) = default;
};

}  // namespace Qel
