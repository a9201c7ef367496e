#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "KavExport.h"

// Replacing a file in one step: readers see either the old content or the new content in full,
// never a half-written file, whatever happens to the process or the machine in between.
namespace kav::filesystem {

// `write` fills a new file whose path it is handed: a temporary file in the target's folder
// (TemporaryFile.h) whose name ends in the target's extension, so that writers which choose a
// format by extension behave the same. The file exists and is empty: `write` should open it
// without creating it (TemporaryFile.h says why).
// It returns whether it wrote the file. The new file is then flushed to disk, given the
// permission bits of the file it replaces (or those of any new file of this process) and renamed
// over `target`.
//
// A target that is a symbolic link stays a link: the file it leads to (through any further links)
// is the one replaced, by a new file made beside it. A link that leads to no file or round in a
// loop, and a target that exists but is not a regular file or that this process may not write,
// are refused before `write` runs. Every failure of the file system throws FSException naming the
// path and the reason. When `write` returns false (it reports its own failure) the result is false;
// when it throws, the exception passes through. In every failed case the target is as it was and
// the new file is gone.
KAV_EXPORT bool replaceFile(const std::string& target,
                            const std::function<bool(const std::string& newFile)>& write);

// replaceFile with the bytes as the whole new content.
KAV_EXPORT void replaceFileContent(const std::string& target, std::string_view bytes);

}  // namespace kav::filesystem
