#pragma once

#include "imaging/ImagingException.h"
#include "text/FastString.h"

namespace kav::imaging {

// A failure seen on a worker thread, kept until it can be thrown on the thread
// that waits for the work: whether one happened, its kind and its message.
struct ErrorDescription {
    bool failed = false;
    ImagingException::Type type = static_cast<ImagingException::Type>(0);
    kav::text::FastString<char> message;
};

}  // namespace kav::imaging
