#pragma once

// Axis-aligned rectangles. A rectangle covers the points p with
// mins.x <= p.x < maxs.x and mins.y <= p.y < maxs.y (maxs is exclusive).
// Nothing normalises a rectangle: an empty intersection keeps its crossed
// coordinates.

#include "container/GenVec.h"

namespace kav::math {

template <typename T>
struct GenRect {
    using Vec = GenVec<T, 2>;

    Vec mins;
    Vec maxs;

    constexpr GenRect() = default;
    // From (0, 0) to size.
    constexpr explicit GenRect(const Vec& size) : mins(), maxs(size) {}
    constexpr GenRect(const Vec& mins_, const Vec& maxs_) : mins(mins_), maxs(maxs_) {}
    constexpr GenRect(T x, T y, T width, T height)
        : mins(x, y), maxs(T(x + width), T(y + height)) {}

    constexpr T xmin() const { return mins.x; }
    constexpr T ymin() const { return mins.y; }
    constexpr T xmax() const { return maxs.x; }
    constexpr T ymax() const { return maxs.y; }
    // Negative for an inverted rectangle.
    constexpr T width() const { return T(maxs.x - mins.x); }
    constexpr T height() const { return T(maxs.y - mins.y); }

    constexpr bool empty() const { return mins.x >= maxs.x || mins.y >= maxs.y; }

    // True when r lies inside; an empty r is not treated specially.
    constexpr bool contains(const GenRect& r) const {
        return mins.x <= r.mins.x && r.maxs.x <= maxs.x && mins.y <= r.mins.y && r.maxs.y <= maxs.y;
    }

    // The larger mins and the smaller maxs per axis, not normalised.
    constexpr GenRect operator&(const GenRect& r) const {
        return GenRect(
            Vec(mins.x > r.mins.x ? mins.x : r.mins.x, mins.y > r.mins.y ? mins.y : r.mins.y),
            Vec(maxs.x < r.maxs.x ? maxs.x : r.maxs.x, maxs.y < r.maxs.y ? maxs.y : r.maxs.y));
    }

    constexpr bool operator==(const GenRect&) const = default;
    // Lexicographic over mins.x, mins.y, maxs.x, maxs.y.
    constexpr bool operator<(const GenRect& r) const {
        if (mins.x != r.mins.x) return mins.x < r.mins.x;
        if (mins.y != r.mins.y) return mins.y < r.mins.y;
        if (maxs.x != r.maxs.x) return maxs.x < r.maxs.x;
        return maxs.y < r.maxs.y;
    }
};

using Recti = GenRect<int>;

}  // namespace kav::math
