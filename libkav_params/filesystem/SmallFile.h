#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "KavExport.h"

// Reads the small files a program keeps or a user names (settings, lists, an edit to paste, a
// preset) whole, and nothing else: a FIFO, a device or a folder under such a name is refused at
// once instead of blocking or being read without end.
namespace kav::filesystem {

// The largest such file read. An edit with every control point in use takes a few tens of
// kilobytes; 4 MB leaves room for any real one while keeping a wrong file from filling memory.
constexpr std::size_t kMaximumSmallFileBytes = std::size_t{4} << 20;

// The content of the regular file at `path` (a symbolic link to one counts), when it holds at
// most kMaximumSmallFileBytes. Otherwise nothing, and `problem` says why, in words a user can act
// on ("not a regular file", "larger than 4 MB", the system's reason).
KAV_EXPORT std::optional<std::string> readSmallRegularFile(const std::string& path,
                                                           std::string& problem);

// Whether `path` names a regular file (a symbolic link to one counts) of at most
// kMaximumSmallFileBytes that this process may read, told from its status without opening it,
// for a reader that opens the file itself. When it does not, `problem` says why in the words of
// readSmallRegularFile, and is empty when nothing is there at all (a dangling link included).
KAV_EXPORT bool isSmallRegularFile(const std::string& path, std::string& problem);

}  // namespace kav::filesystem
