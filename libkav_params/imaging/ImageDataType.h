#pragma once

// Compile-time maps from a storage pixel format to its sample type and to
// the pixel buffers of its (sample type, channel count) pair.

#include "imaging/FormatTraits.h"
#include "imaging/ImageData.h"
#include "imaging/PixelFormat.h"

namespace kav::imaging {

template <RawPixelFormat F>
struct PixelFormatTraits {
    using DataType = typename FormatTraits<F>::Sample;
};

template <RawPixelFormat F>
struct ImageDataType {
    using Data = GenImageData<typename PixelFormatTraits<F>::DataType,
                              static_cast<int>(FormatTraits<F>::kChannels)>;
    using Ref = typename Data::Ref;
    using RefR = typename Data::RefR;
};

}  // namespace kav::imaging
