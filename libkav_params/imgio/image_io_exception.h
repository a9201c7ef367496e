#pragma once

#include <string>

#include "Exception.h"

namespace kav::imgio {

// The error of the image-file code. It carries only its description, and can be
// cloned and thrown again as itself on another thread (kav::CloneableException).
class ImageIOException : public kav::CloneableException<ImageIOException> {
public:
    explicit ImageIOException(const std::string& description);
    ImageIOException(const ImageIOException& other);
    ~ImageIOException() override;
};

}  // namespace kav::imgio
