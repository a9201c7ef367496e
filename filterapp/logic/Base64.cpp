#include "logic/Base64.h"

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>
#include <boost/archive/iterators/transform_width.hpp>

namespace kav::text::engineLike {

namespace iterators = boost::archive::iterators;

std::string base64Encode(const std::string& bytes) {
    using Encoder = iterators::base64_from_binary<
        iterators::transform_width<std::string::const_iterator, 6, 8>>;
    return std::string(Encoder(bytes.begin()), Encoder(bytes.end()));
}

std::string base64Decode(const std::string& text) {
    using Decoder =
        iterators::transform_width<iterators::binary_from_base64<std::string::const_iterator>, 8,
                                   6>;
    // One character carries six bits, too few for a byte of its own.
    if (text.size() % 4 == 1) {
        throw iterators::dataflow_exception(
            iterators::dataflow_exception::invalid_base64_character);
    }
    // Exactly the whole bytes the characters hold, so the decoder never reads past the end.
    const size_t byteCount = text.size() * 6 / 8;
    std::string bytes;
    bytes.reserve(byteCount);
    Decoder decoder(text.begin());
    for (size_t i = 0; i < byteCount; ++i, ++decoder) {
        bytes.push_back(static_cast<char>(*decoder));
    }
    return bytes;
}

}  // namespace kav::text::engineLike
