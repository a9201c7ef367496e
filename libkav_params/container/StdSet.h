#pragma once

// Ordering by T's own operator< (object addresses for SharedPtr) and an ordered
// set of unique elements under such an ordering.

#include <set>

namespace kav::container {

template <typename T>
struct Less {
    bool operator()(const T& a, const T& b) const { return a < b; }
};

template <typename T, typename Compare = Less<T>>
using StdSet = std::set<T, Compare>;

}  // namespace kav::container
