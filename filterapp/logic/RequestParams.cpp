/*
 * Formats a render request and its priority as one line of text; the request operator calls the
 * priority operator here and the enum operators of RequestKinds.cpp.
 */
#include "logic/RequestParams.h"

#include <ostream>

namespace kav::plugin::logic {

std::ostream& operator<<(std::ostream& out, TaskPriority priority) {
    const char* word = nullptr;
    switch (priority) {
        case TaskPriority::Default:
            word = "Default(";
            break;
        case TaskPriority::SubImage:
            word = "SubImage(";
            break;
        case TaskPriority::Thumnail:
            word = "Thumnail(";
            break;
        case TaskPriority::Navigator:
            word = "Navigator(";
            break;
        case TaskPriority::InputImage:
            word = "InputImage(";
            break;
        case TaskPriority::OuputImage:
            word = "OuputImage(";
            break;
        case TaskPriority::ResultImage:
            word = "ResultImage(";
            break;
        case TaskPriority::ColorPick:
            word = "ColorPick(";
            break;
    }
    // The word is still null when no case matched, and the text then leaves the number out.
    if (word == nullptr) {
        return out << "Wrong Task priority";
    }
    // The cast picks the integer overload; streaming the priority itself would call this operator
    // again without end.
    return out << word << static_cast<uint16_t>(priority) << ")";
}

// Scale and size are not printed, so two requests that differ only there give the same text.
std::ostream& operator<<(std::ostream& out, const RequestParams& params) {
    return out << "Params: [ type: " << params.type << " priority: " << params.priority
               << " target: " << params.target << " customID: " << params.customID
               << " area: (x=" << params.area.x << ", y=" << params.area.y
               << ", w=" << params.area.w << ", h=" << params.area.h << ") ]";
}

}  // namespace kav::plugin::logic
