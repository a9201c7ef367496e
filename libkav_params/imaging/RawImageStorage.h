#pragma once

#include "container/GenRect.h"
#include "imaging/ImageDataAdapter.h"

namespace kav::imaging {

// The CPU pixels of one tile.
class RawImageStorage {
public:
    // Copies the whole of src into dst (at least as large), through a write
    // view of dst.
    template <typename T, int C>
    static void copyPixels(typename ImageDataAdapter<T, C>::Ref& dst,
                           const typename GenImageData<T, C>::RefR& src) {
        typename GenImageData<T, C>::Ref view = dst->writeView();
        view->copySubImage(
            kav::math::GenVec<int, 2>(0, 0), src,
            kav::math::GenRect<int>(kav::math::GenVec<int, 2>(0, 0),
                                    kav::math::GenVec<int, 2>(src->width(), src->height())));
    }
};

}  // namespace kav::imaging
