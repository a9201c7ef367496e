#pragma once

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <optional>
#include <string>
#include <vector>

#include "text/FastString.h"

// Small operations on named files inside folders. Failures are reported by the result and an
// error line on the default logger; no exception leaves these functions.
namespace dav::file {

// The file's content up to its first zero byte; absent when the file cannot be read or is no
// regular file of at most kav::filesystem::kMaximumSmallFileBytes (readSmallRegularFile).
std::optional<kav::text::FastString<char>> getFileContents(const boost::filesystem::path& file);

// Writes the text (up to its terminating zero) to folder / name, creating the folder when
// needed. The file is replaced atomically: a failed write leaves the previous file untouched.
bool writeFile(const std::wstring& name, const boost::filesystem::path& folder, const char* text);

bool renameFile(const std::wstring& oldName, const std::wstring& newName,
                const boost::filesystem::path& folder);

// Copies every entry of `source` into `destination` (not recursive).
bool copyDirectoryFilesTo(const boost::filesystem::path& source,
                          const boost::filesystem::path& destination,
                          boost::filesystem::copy_options option);

// Copies source / name to destination / name; fails when the target exists, unless `option`
// says to overwrite it.
bool copyFileTo(const std::wstring& name, const boost::filesystem::path& source,
                const boost::filesystem::path& destination);
bool copyFileTo(const std::string& name, const boost::filesystem::path& source,
                const boost::filesystem::path& destination,
                boost::filesystem::copy_options option = boost::filesystem::copy_options::none);

bool removeFile(const std::wstring& name, const boost::filesystem::path& folder);

// Full UTF-8 paths of the regular files below `folder` (sub-folders included, depth first) whose
// extension equals `extension` exactly; every regular file when `extension` is empty.
std::vector<std::string> getFilesInFolderUsingBoost(const boost::filesystem::path& folder,
                                                    const std::string& extension);

// UTF-8 form of a wide text; characters that are not valid code points become U+FFFD.
std::string toUtf8(const std::wstring& text);

}  // namespace dav::file
