#pragma once

#include <string>

#include "imgio/kav_param_extractor.h"

namespace kav::plugin::common {

// How the load functions read the parameter tag; kav::readKavParameters unless
// a caller passes another reader.
using ParameterTagReader = std::string (*)(const std::string& path, unsigned int ifd);

}  // namespace kav::plugin::common
