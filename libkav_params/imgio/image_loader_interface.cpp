/*
 * Supplies the default for loaders that never report an incomplete decode.
 */
#include "imgio/image_loader_interface.h"

namespace kav::imgio {

ImageLoaderInterface::~ImageLoaderInterface() = default;

bool ImageLoaderInterface::DecodeIncomplete() const { return false; }

}  // namespace kav::imgio
