#pragma once
// Conversion of a rectangle of pixels between any two of the convertible formats.

#include <cstdint>

#include "KavExport.h"
#include "imaging/PixelFormat.h"

namespace kav::imaging {

class KAV_EXPORT ImageDataConversion {
public:
    // One buffer's layout. The stride counts samples (every channel's sample) from the
    // start of one row to the start of the next.
    struct ImageDataFeature {
        RawPixelFormat format = PfInvalid;
        std::uint64_t stride = 0;
        std::uint64_t width = 0;
        std::uint64_t height = 0;
    };

    // Converts the source rectangle into the destination. Only the first `width` pixels
    // of the first `height` rows are read and written, except that equal formats with
    // equal strides are copied as one block, row padding included.
    //
    // Returns false, writing nothing, when the sizes differ, a block is null, a format
    // is not convertible or a stride is shorter than a row.
    static bool convert(const ImageDataFeature& dst, void* dstData, const ImageDataFeature& src,
                        const void* srcData);
};

}  // namespace kav::imaging
