/*
 * Builds the exception from its kind and two texts, and maps kind codes to readable names.
 */
#include "imaging/ImagingException.h"

#include <string>

namespace kav::imaging {

ImagingException::ImagingException(Type type, const kav::text::FastString<char>& message,
                                   const kav::text::FastString<char>& detail)
    : kav::CloneableException<ImagingException>(std::string(message.data(), message.length())),
      _type(type),
      // A counted copy: the detail may only borrow its characters from the thrower.
      _detail(kav::text::FastString<char>::copyOf(detail.data(), detail.length())) {}

// Accepts a plain int, so a code outside the enum, such as 0 or 5, is valid input and gives
// "Unknown".
const char* ImagingException::typeName(int type) {
    switch (type) {
        case IO:
            return "IO";
        case GPUError:
            return "GPU error";
        case RenderingError:
            return "Rendering error";
        case OutOfMemory:
            return "Out of memory";
        default:
            return "Unknown";
    }
}

}  // namespace kav::imaging
