#pragma once

#include <string>

namespace kav::text::engineLike {

// Standard alphabet, a last partial group filled with zero bits, no "=" added.
std::string base64Encode(const std::string& bytes);

// "=" counts as six zero bits; left-over bits after the last whole byte are
// dropped. Any character outside the alphabet, and a length that leaves one
// character over a multiple of four, raise
// boost::archive::iterators::dataflow_exception.
std::string base64Decode(const std::string& text);

}  // namespace kav::text::engineLike
