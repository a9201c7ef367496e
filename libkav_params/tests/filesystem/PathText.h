#pragma once

// A path's text as a standard string, for comparisons in the file system tests.

#include <string>

#include "filesystem/PathFunctions.h"

namespace kav::filesystem {

inline std::string str(const Path& path) { return std::string(path.data(), path.length()); }

}  // namespace kav::filesystem
