/*
 * Keeps the out-of-line destructors of the two interfaces and the non-template half of
 * ExportData's type check, which turns the pixel format's name into the ImageIOException a writer
 * gets.
 */
#include "imgio/image_saver_interface.h"

#include "imgio/image_io_exception.h"

namespace kav::imgio {

ExportDataInterface::~ExportDataInterface() = default;

ImageSaverInterface::~ImageSaverInterface() = default;

namespace detail {

void throwWrongSampleType(kav::imaging::RawPixelFormat format) {
    throw ImageIOException(std::string("Scanlines of ") +
                           kav::imaging::pixelFormatString(format).c_str() +
                           " were asked for in another sample type");
}

}  // namespace detail

}  // namespace kav::imgio
