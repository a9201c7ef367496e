#pragma once

#include <functional>
#include <string>

namespace kav::plugin::logic {

// Writes a file without ever leaving it half-written: `write` is given a new
// path in the target's folder (same extension, so that writers which choose
// the format by extension behave the same) and the result is renamed over the
// target only when `write` returns true. On failure the temporary file is
// removed and the target is left as it was.
bool writeThroughSiblingFile(const std::string& target,
                             const std::function<bool(const std::string&)>& write);

}  // namespace kav::plugin::logic
