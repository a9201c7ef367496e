#pragma once

#include <cstdint>

namespace kav::plugin::logic {

// Priorities of the processing thread; a higher value runs earlier.
enum class TaskPriority : uint16_t {
    Default = 0,
    SubImage = 1000,
    Thumnail = 1500,  // the only priority whose pending tasks are never replaced
    Navigator = 2000,
    InputImage = 2500,
    OuputImage = 5000,
    ResultImage = 10000,
};

}  // namespace kav::plugin::logic
