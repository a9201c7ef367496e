#include <string>

#include "qelframework/detail/ImageCodecs.h"

namespace Qel::detail {

bool checkDimensions(uint64_t width, uint64_t height, ImageStatus& status) {
    if (width == 0 || height == 0) {
        status.Set(ImageStatusCode::ReadError, "The image has no pixels");
        return false;
    }
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        status.Set(ImageStatusCode::UnsupportedFormat,
                   "The image is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; at most 65535 pixels per side and 500 megapixels are supported");
        return false;
    }
    return true;
}

}  // namespace Qel::detail
