#pragma once

#include <vector>

#include "KavExport.h"
#include "text/FastString.h"

// Pure path functions: they work on the text alone and never touch the disk.
// Slash and backslash both count as separators, except in pathJoin, which
// only knows the slash. Positions are byte positions in the UTF-8 text.
namespace kav::filesystem {

using Path = kav::text::FastString<char>;

// The text after the last separator; the whole path without one; empty when
// the path ends with a separator.
KAV_EXPORT Path leaf(const Path& path);
// The path unchanged.
KAV_EXPORT Path normalizePathUnix(const Path& path);
// The path with every slash replaced by a backslash.
KAV_EXPORT Path normalizePathWin(const Path& path);
// The path in this platform's form, which is the path unchanged.
KAV_EXPORT Path normalizePath(const Path& path);
// path1 and path2 joined by one slash: a slash at the end of path1 and one
// at the start of path2 are dropped first. One empty side gives the other.
KAV_EXPORT Path pathJoin(const Path& path1, const Path& path2);
// The last component, ignoring trailing separators ("a/b/c/" gives "c").
KAV_EXPORT Path folderName(const Path& path);
// The path before its last component ("a/b/c" gives "a/b", "/a" gives "/");
// a path without a parent is reported and returned unchanged.
KAV_EXPORT Path parentPath(const Path& path);
// The last component's extension with its dot (".tif"); empty when the
// component has none or starts with its only dot (".profile").
KAV_EXPORT Path extension(const Path& path);
// The path without the extension that extension() gives.
KAV_EXPORT Path truncateExtension(const Path& path);
// A name made safe for a file: leading and trailing spaces trimmed (one
// space is kept of a name of spaces), each of / \ : * ? " < > | and a dot in
// the first or last position replaced by replacement. The result is never
// "." or ".." (which would name a folder) and never empty for a non-empty
// name: such a result becomes "_".
KAV_EXPORT Path replaceSpecialChars(const Path& name, Path replacement);
// Splits a command line into arguments at unquoted, unescaped spaces;
// double quotes group (an empty pair gives an empty argument), a backslash
// escapes a space or a double quote.
KAV_EXPORT std::vector<Path> parseCommandArgument(const Path& commandLine);

}  // namespace kav::filesystem
