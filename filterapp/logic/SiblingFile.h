#pragma once

#include <fstream>
#include <functional>
#include <string>

namespace kav::plugin::logic {

// Writes a file without ever leaving it half-written, through the library's atomic replace:
// `write` is given a new path in the target's folder (same extension, so that writers which
// choose the format by extension behave the same) and the result replaces the target only when
// `write` returns true. A failure of the file system is logged at error level and gives false;
// the target is then left as it was, and `reason`, when given, receives the system's reason (such
// as "Read-only file system"), or the whole message where the system gave none.
bool writeThroughSiblingFile(const std::string& target,
                             const std::function<bool(const std::string&)>& write,
                             std::string* reason = nullptr);

// The new file `write` is handed, opened for a stream to write into. It exists and is empty, and
// is opened without creating it: a terminating signal that removed it must not see it come back.
std::ofstream openSiblingFile(const std::string& newFile);

}  // namespace kav::plugin::logic
