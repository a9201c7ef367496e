#pragma once

#include <functional>
#include <string>

namespace kav::plugin::logic {

// Writes a file without ever leaving it half-written, through the library's atomic replace:
// `write` is given a new path in the target's folder (same extension, so that writers which
// choose the format by extension behave the same) and the result replaces the target only when
// `write` returns true. A failure of the file system is logged at error level and gives false;
// the target is then left as it was.
bool writeThroughSiblingFile(const std::string& target,
                             const std::function<bool(const std::string&)>& write);

}  // namespace kav::plugin::logic
