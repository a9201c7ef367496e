#pragma once

#include "Assert.h"
#include "imaging/ImageData.h"
#include "imaging/ImageDataAdapterConfig.h"
#include "imaging/ManagedImageData.h"
#include "util/SharedPtr.h"
#include "util/SharedPtrDebug.h"

namespace kav::imaging {

// Exactly one pixel buffer, managed or plain; it never changes after
// construction.
template <typename T, int C>
class ImageDataAdapter {
public:
    using Ref = kav::util::SharedPtr<ImageDataAdapter>;
    using Managed = ManagedImageData<T, C>;
    using View = GenImageData<T, C>;

    ImageDataAdapter(const kav::util::SharedPtr<Managed>& managed_,
                     const kav::util::SharedPtr<View>& unmanaged_)
        : managed(managed_), unmanaged(unmanaged_) {
        KAV_ASSERT((managed && !unmanaged) || (!managed && unmanaged));
    }

    ~ImageDataAdapter() {
        if (managed && !managed.unique()) {
            // Someone still holds the buffer (a live view, say): name them
            // where shared-pointer tracing records holders.
            kav::util::print_shared_pointer(managed.get());
        }
        unmanaged.reset();
        managed.reset();
    }

    ImageDataAdapter(const ImageDataAdapter&) = delete;
    ImageDataAdapter& operator=(const ImageDataAdapter&) = delete;

    // A buffer of the kind ImageDataAdapterConfig asks for; throws
    // std::bad_alloc.
    static Ref createManaged(int width, int height) {
        if (ImageDataAdapterConfig::managingImageData()) {
            return Ref(new ImageDataAdapter(Managed::create(width, height), nullptr));
        }
        return Ref(
            new ImageDataAdapter(nullptr, kav::util::SharedPtr<View>(new View(width, height))));
    }

    // The access rule of every reader and writer: a managed buffer is locked
    // for reading or writing, a plain one handed out as it is. Hold the view
    // only while the pixels are needed: while it lives the memory manager
    // keeps the buffer in RAM. Throws std::bad_alloc when the lock is refused.
    typename View::RefR readView() const {
        return managed ? typename View::RefR(managed->lock(true)) : typename View::RefR(unmanaged);
    }
    typename View::Ref writeView() const { return managed ? managed->lock(false) : unmanaged; }

    kav::util::SharedPtr<Managed> managed;
    kav::util::SharedPtr<View> unmanaged;
};

}  // namespace kav::imaging
