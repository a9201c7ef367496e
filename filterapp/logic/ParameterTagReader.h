#pragma once

#include <string>

namespace kav {

// Exported by libkav_params: the text of private TIFF tag 65006 in directory
// `ifd` of the file, or an empty text whenever it cannot be had.
std::string readKavParameters(const std::string& path, unsigned int ifd);

}  // namespace kav

namespace kav::plugin::common {

// How the load functions read the parameter tag; kav::readKavParameters unless
// a caller passes another reader.
using ParameterTagReader = std::string (*)(const std::string& path, unsigned int ifd);

}  // namespace kav::plugin::common
