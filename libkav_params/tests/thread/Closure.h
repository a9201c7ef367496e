#pragma once

// A library task body that runs a standard function, for the thread tests.

#include <functional>

#include "util/Function.h"

inline kav::util::Function0<void> closure(std::function<void()> f) {
    return kav::util::Function0<void>([f] { f(); });
}
