#pragma once

#include <string>

namespace kav::text::engineLike {

// The library's Base64 without "=" padding (standard alphabet, a last partial group filled with
// zero bits), in the form the engine's older records use.
std::string base64Encode(const std::string& bytes);

// "=" counts as six zero bits; left-over bits after the last whole byte are
// dropped. Any character outside the alphabet, and a length that leaves one
// character over a multiple of four, raise
// boost::archive::iterators::dataflow_exception.
std::string base64Decode(const std::string& text);

}  // namespace kav::text::engineLike
