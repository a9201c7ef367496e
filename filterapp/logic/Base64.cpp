/*
 * Wraps the text library's Base64 with padding switched off for both directions, and turns its
 * failure result into an exception.
 */
#include "logic/Base64.h"

#include <boost/archive/iterators/dataflow_exception.hpp>

#include "text/Convert.h"

namespace kav::text::engineLike {

std::string base64Encode(const std::string& bytes) {
    return kav::text::base64Encode(bytes, kav::text::Base64Padding::Unpadded);
}

std::string base64Decode(const std::string& text) {
    std::string bytes;
    // Bytes decoded before a failure never reach the caller, because the throw leaves without
    // returning them.
    if (!kav::text::base64Decode(text, kav::text::Base64Padding::Unpadded, bytes)) {
        namespace iterators = boost::archive::iterators;
        throw iterators::dataflow_exception(
            iterators::dataflow_exception::invalid_base64_character);
    }
    return bytes;
}

}  // namespace kav::text::engineLike
