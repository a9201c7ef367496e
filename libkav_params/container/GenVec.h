/*
 * Provides component-wise arithmetic, indexing, equality and a lexicographic order for coordinate
 * pairs and triples, usable in constant expressions. The two sizes are separate specialisations
 * with no shared base, so a change to one has to be repeated in the other.
 */
#pragma once

// Small fixed-size vectors of two or three components named x, y (and z).

#include <cstddef>

namespace kav::math {

// Left undefined, so that creating a vector with any N other than 2 or 3 fails to compile.
template <typename T, int N>
struct GenVec;

template <typename T>
struct GenVec<T, 2> {
    T x{};
    T y{};

    constexpr GenVec() = default;
    constexpr GenVec(T x_, T y_) : x(x_), y(y_) {}

    // The index is not checked: every value other than 0 yields y.
    constexpr T& operator[](std::size_t i) { return i == 0 ? x : y; }
    constexpr const T& operator[](std::size_t i) const { return i == 0 ? x : y; }

    // Types narrower than int are promoted by the addition, and the braces reject a narrowing
    // conversion, hence the cast back to T. With unsigned char, 200 + 100 gives 300, stored as 44.
    constexpr GenVec operator+(const GenVec& o) const { return {T(x + o.x), T(y + o.y)}; }
    constexpr GenVec operator-(const GenVec& o) const { return {T(x - o.x), T(y - o.y)}; }
    constexpr bool operator==(const GenVec&) const = default;
    // x first, y only when the x are equal.
    constexpr bool operator<(const GenVec& o) const { return x < o.x || (x == o.x && y < o.y); }
};

template <typename T>
struct GenVec<T, 3> {
    T x{};
    T y{};
    T z{};

    constexpr GenVec() = default;
    constexpr GenVec(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

    // An index of 2 or more yields z.
    constexpr T& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr const T& operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr GenVec operator+(const GenVec& o) const {
        return {T(x + o.x), T(y + o.y), T(z + o.z)};
    }
    constexpr GenVec operator-(const GenVec& o) const {
        return {T(x - o.x), T(y - o.y), T(z - o.z)};
    }
    constexpr bool operator==(const GenVec&) const = default;
    // x first, then y, then z.
    constexpr bool operator<(const GenVec& o) const {
        if (x != o.x) return x < o.x;
        if (y != o.y) return y < o.y;
        return z < o.z;
    }
};

using Vec2i = GenVec<int, 2>;
using Vec3i = GenVec<int, 3>;
using Vec3f = GenVec<float, 3>;

}  // namespace kav::math
