#pragma once

#include <atomic>

namespace kav::imaging {

// Whether new pixel buffers of ImageDataAdapter::createManaged live in the
// paging memory manager (true from the start) or on the heap. Read without a
// lock; it must not change while buffers exist.
class ImageDataAdapterConfig {
public:
    static bool managingImageData() { return imageDataIsManaged.load(); }
    static void setManagingImageData(bool managed) { imageDataIsManaged.store(managed); }

private:
    static std::atomic<bool> imageDataIsManaged;
};

}  // namespace kav::imaging
