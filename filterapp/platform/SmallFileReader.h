#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reads the small files a user names (an edit to paste, a preset to import) whole, and nothing
// else: a FIFO, a device or a folder under such a name is refused at once instead of blocking or
// being read without end.
namespace dav::file {

// The largest such file read. An edit with every control point in use takes a few tens of
// kilobytes; 4 MB leaves room for any real one while keeping a wrong file from filling memory.
constexpr std::size_t kMaximumSmallFileBytes = std::size_t{4} << 20;

// The content of the regular file at `path` (a symbolic link to one counts), when it holds at
// most kMaximumSmallFileBytes. Otherwise nothing, and `problem` says why, in words a user can act
// on ("not a regular file", "larger than 4 MB", the system's reason).
std::optional<std::string> readSmallRegularFile(const std::string& path, std::string& problem);

}  // namespace dav::file
