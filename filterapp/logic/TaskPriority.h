#pragma once

#include <cstdint>

namespace kav::plugin::logic {

// Priorities of the processing thread; a higher value runs earlier.
enum class TaskPriority : uint16_t {
    Default = 0,
    SubImage = 1000,
    Thumnail = 1500,  // pending thumbnails are never replaced
    Navigator = 2000,
    InputImage = 2500,
    OuputImage = 5000,
    ResultImage = 10000,
    // The colour under a dropper's press: a few pixels, awaited by the user's click, so it runs
    // before any render and each press keeps its own (each is one edit).
    ColorPick = 20000,
};

// Whether a pending task of this priority stays when a newer one of the same priority arrives.
constexpr bool pendingTasksAreKept(TaskPriority priority) {
    return priority == TaskPriority::Thumnail || priority == TaskPriority::ColorPick;
}

}  // namespace kav::plugin::logic
