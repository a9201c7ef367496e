/*
 * Turns the request enums into words for streams; the operator for RequestParams prints its type
 * and target through them. Every case returns, so the line after each switch is reached only by a
 * value outside the enumerators, such as one cast from an int.
 */
#include "logic/RequestKinds.h"

#include <ostream>

namespace kav::plugin::logic {

std::ostream& operator<<(std::ostream& out, ImageType type) {
    switch (type) {
        case ImageType::Input:
            return out << "Input";
        case ImageType::Output:
            return out << "Output";
        case ImageType::Result:
            return out << "Result";
        case ImageType::Loupe:
            return out << "Loupe";
        case ImageType::Navigator:
            return out << "Navigator";
        case ImageType::Histogram:
            return out << "Histogram";
        case ImageType::Temporary:
            return out << "Temporary";
    }
    return out << "Wrong Image Type";
}

// The two enums number the same words differently: Temporary is 4 here and 6 in ImageType, so
// neither value can be cast to the other enum.
std::ostream& operator<<(std::ostream& out, ProcessingTargets target) {
    switch (target) {
        case ProcessingTargets::Input:
            return out << "Input";
        case ProcessingTargets::Output:
            return out << "Output";
        case ProcessingTargets::Geometry:
            return out << "Geometry";
        case ProcessingTargets::Histogram:
            return out << "Histogram";
        case ProcessingTargets::Temporary:
            return out << "Temporary";
    }
    return out << "Wrong Processing Target";
}

std::ostream& operator<<(std::ostream& out, RotationDirection rotation) {
    switch (rotation) {
        case RotationDirection::NoRotation:
            return out << "No rotation";
        case RotationDirection::Right:
            return out << "Right";
        case RotationDirection::Reverse:
            return out << "Reverse";
        case RotationDirection::Left:
            return out << "Left";
    }
    // Turns are not reduced modulo 4: a value of 4 ends here, not at "No rotation".
    return out << "Wrong rotation provided";
}

}  // namespace kav::plugin::logic
