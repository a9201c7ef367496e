#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "logic/RequestKinds.h"
#include "logic/TaskPriority.h"
#include "qelframework/Geometry.h"

namespace kav::plugin::logic {

// One render request of the processing thread.
struct RequestParams {
    ImageType type = ImageType::Input;
    ProcessingTargets target = ProcessingTargets::Input;
    uint32_t scale = 0;  // reduction by 2 to the power scale; 0 is full size
    Qel::Size size;      // buffer size of thumbnail renders
    Qel::Rect area;      // a width or height of 0 or less means the whole image
    std::string customID;
    TaskPriority priority = TaskPriority::Default;
};

// "Default(0)" … "ResultImage(10000)"; "Wrong Task priority" for other values.
std::ostream& operator<<(std::ostream& out, TaskPriority priority);
std::ostream& operator<<(std::ostream& out, const RequestParams& params);

}  // namespace kav::plugin::logic
