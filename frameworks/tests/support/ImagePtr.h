#pragma once
// Owns one reference to a framework image and releases it when it goes.

#include <memory>

#include "qelframework/Image.h"

namespace qeltest {

struct ImageReleaser {
    void operator()(Qel::Image* image) const {
        if (image) image->Release();
    }
};
using ImagePtr = std::unique_ptr<Qel::Image, ImageReleaser>;

}  // namespace qeltest
