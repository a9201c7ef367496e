#pragma once

#include <cstdint>

#include "KavExport.h"
#include "filesystem/FSException.h"
#include "filesystem/PathFunctions.h"
#include "time/Timestamp.h"

// File-system operations on UTF-8 paths. Unless noted, a failure of the
// underlying call throws FSException with the path in double quotes and the
// system's error text.
namespace kav::filesystem {

// Renames or moves a file or folder.
KAV_EXPORT void move(const Path& src, const Path& dst);
// Copies a file; never overwrites: an existing dst makes it throw.
// Returns true (failure is an exception).
KAV_EXPORT bool copyFile(const Path& src, const Path& dst);
// Removes a file, or a folder with everything in it; a missing path is fine.
KAV_EXPORT void remove(const Path& path);
// Creates the folder and every missing parent; an existing folder is fine.
KAV_EXPORT void createDirectory(const Path& path);
KAV_EXPORT void createDirectories(const Path& path);
// The modification time (UTC).
KAV_EXPORT kav::time::Timestamp lastWriteTime(const Path& path);
// The birth time as local wall-clock time counted as if it were UTC; throws
// where the file system keeps no birth time.
KAV_EXPORT kav::time::Timestamp creationTime(const Path& path);
// Whether anything exists at the path; never throws (an error that hides
// the answer is logged as a warning and answered false).
KAV_EXPORT bool exists(const Path& path);
// Whether the path is a folder; false for a missing path.
KAV_EXPORT bool isDirectory(const Path& path);
// A folder without entries or a file of length 0.
KAV_EXPORT bool isDirectoryEmpty(const Path& path);
// Readable and not writable by this process; false when not readable.
KAV_EXPORT bool isReadOnly(const Path& path);
// The last component starts with a dot.
KAV_EXPORT bool isHidden(const Path& path);
KAV_EXPORT bool canAccessRW(const Path& path);
KAV_EXPORT bool canAccessR(const Path& path);
// The length of a file in bytes.
KAV_EXPORT uint64_t size(const Path& path);

// The platform layer below the operations above. The names are those of the
// library's interface; on Linux they are built on POSIX and statx. None of
// them throws: failure is false.
KAV_EXPORT bool copyFileMac(const Path& src, const Path& dst);
KAV_EXPORT bool creationTimeMac(const Path& path, kav::time::Timestamp& creation);
KAV_EXPORT bool isReadOnlyMac(const Path& path);
KAV_EXPORT bool isHiddenMac(const Path& path);
KAV_EXPORT bool canAccessRWMac(const Path& path);
KAV_EXPORT bool canAccessRMac(const Path& path);

}  // namespace kav::filesystem
