/*
 * Holds the process-wide switch between managed and heap image buffers, initially managed.
 */
#include "imaging/ImageDataAdapterConfig.h"

namespace kav::imaging {

std::atomic<bool> ImageDataAdapterConfig::imageDataIsManaged{true};

}  // namespace kav::imaging
