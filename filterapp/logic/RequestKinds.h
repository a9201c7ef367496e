#pragma once

#include <cstdint>
#include <iosfwd>

namespace kav::plugin::logic {

// Which image a request produces.
enum class ImageType : int32_t {
    Input = 0,
    Output = 1,
    Result = 2,
    Loupe = 3,
    Navigator = 4,
    Histogram = 5,
    Temporary = 6,
};

// Which engine target computes a request.
enum class ProcessingTargets : int32_t {
    Input = 0,
    Output = 1,
    Geometry = 2,
    Histogram = 3,
    Temporary = 4,
};

// The quarter turns that the parameter key "OutputRotation" carries as an int.
enum class RotationDirection : int32_t {
    NoRotation = 0,
    Right = 1,
    Reverse = 2,
    Left = 3,
};

std::ostream& operator<<(std::ostream& out, ImageType type);
std::ostream& operator<<(std::ostream& out, ProcessingTargets target);
std::ostream& operator<<(std::ostream& out, RotationDirection rotation);

}  // namespace kav::plugin::logic
