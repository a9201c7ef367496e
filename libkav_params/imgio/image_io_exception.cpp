/*
 * Passes the description on to the cloneable base class, with copying and destruction left at
 * their defaults.
 */
#include "imgio/image_io_exception.h"

namespace kav::imgio {

ImageIOException::ImageIOException(const std::string& description)
    : kav::CloneableException<ImageIOException>(description) {}

ImageIOException::ImageIOException(const ImageIOException& other) = default;

ImageIOException::~ImageIOException() = default;

}  // namespace kav::imgio
